#pragma once
// Temperature Conversion (HVAC > Temperature Conversions): one temperature on four scales,
// Fahrenheit, Celsius, Rankine and Kelvin, each with a box and a scroll bar of whole degrees below
// it. Enter in a box, or a bar moved, writes the same temperature into the other boxes. The texts
// of the boxes and the values of the bars are the window's whole state; the bars are not kept in
// step with each other.
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <optional>

#include "common/fields.h"
#include "math/temp_cvt_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class TEMP_CVT : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "TEMP_CVT";
    static constexpr char kMenuItem[] = "TempConv";
    static constexpr int kHelpId = 1310;

    TEMP_CVT();

    // Enter in a box: the box's chain converts the text as typed, and the box's bar moves to the
    // nearest whole degree it has (its end, for a temperature beyond it) without rewriting any
    // box. A text that is no number, or a temperature below absolute zero, changes nothing and
    // beeps.
    void C_KeyPress();
    void F_KeyPress();
    void K_KeyPress();
    void R_KeyPress();
    // A bar's value changed (arrow, track, key, end of a drag, or the program), and its thumb
    // dragged to `value`.
    void CSlider_CHANGE(int value);
    void CSlider_SCROLL(int value);
    void FSlider_Change(int value);
    void FSlider_Scroll(int value);
    void rslider_Change(int value);
    void rslider_Scroll(int value);
    void kslider_Change(int value);
    void kslider_Scroll(int value);

    QLabel* Label1;  // "Fahrenheit"
    QLabel* Label2;  // "Celsius"
    QLabel* degr;    // "Rankine"
    QLabel* Label3;  // "Kelvin"
    QLineEdit* F;
    QLineEdit* C;
    QLineEdit* R;
    QLineEdit* K;
    QScrollBar* FSlider;
    QScrollBar* CSlider;
    QScrollBar* rslider;
    QScrollBar* kslider;
    BoxBinding<TempTexts> boxes;  // the four boxes bound to their scales

  private:
    void createControls();
    void layOut();
    void wireFields();

    QLineEdit* boxOf(TempScale scale) const;
    QScrollBar* barOf(TempScale scale) const;
    void enter(TempScale scale);
    void barMoved(TempScale scale, int value);
    // Every bar but the one moved (if any) to its scale's whole degree, within its range: the
    // degree its box shows, or, where the box shows no number (a temperature beyond any box),
    // temperature `t` of scale `from` converted, which puts the bar at its end.
    void followBars(TempScale from, double t, std::optional<TempScale> moved);

    ActionWriter action_;
};

}  // namespace kvt
