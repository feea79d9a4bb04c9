#pragma once
// Decimals - Fractions - Metric (Math > Decimals - Fractions - Metric): one length shown at once
// as decimal inches, as whole inches and a fraction in sixty-fourths, and as millimetres. The user
// types into a box and presses Enter, or steps a box with the small up and down buttons beside it;
// the other boxes follow. The texts of the three boxes are the window's whole state.
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "math/decfract_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class DecFract : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "DecFract";
    static constexpr char kMenuItem[] = "DecFracMet";
    static constexpr int kHelpId = 1230;

    DecFract();

    void Form_Load() override;

    // Key handlers; each returns true when it swallows the key. DEC_KeyPress runs for every
    // character key that reaches `dec`, before the key takes effect; the others for Enter only.
    bool DEC_KeyPress(bool enter);
    bool FRACTION_KeyPress();
    bool METRIC_KeyPress();

    void Spin1Up_Click();
    void Spin1dn_Click();
    void Spin2up_Click();
    void Spin2dn_Click();
    void Spin3up_Click();
    void Spin3dn_Click();
    // Any mouse button pressed on a step button shows its pressed face until its next click.
    void Spin1up_MouseDown();
    void Spin1dn_MouseDown();
    void Spin2up_MouseDown();
    void Spin2dn_MouseDown();
    void Spin3up_MouseDown();
    void Spin3dn_MouseDown();

    QLabel* Label1;  // "Decimal"
    QLabel* Label2;  // "Fraction"
    QLabel* Label3;  // "Metric"
    QLineEdit* dec;
    QLineEdit* FRACTION;
    QLineEdit* METRIC;
    // The step buttons beside each box, pictures clicked as buttons: up and down for the decimal
    // (1), the fraction (2) and the metric value (3).
    QLabel* Spin1up;
    QLabel* Spin1dn;
    QLabel* Spin2up;
    QLabel* Spin2dn;
    QLabel* Spin3up;
    QLabel* Spin3dn;
    QLabel* Label6;                   // "Inches"
    QLabel* Label5;                   // "Inches"
    QLabel* Label4;                   // "Millimeters"
    BoxBinding<DecFractTexts> boxes;  // the three boxes bound to their fields

    // The four button faces.
    QPixmap up;
    QPixmap dn;
    QPixmap up_pressed;
    QPixmap dn_pressed;

  private:
    void createControls();
    void layOut();
    void wireFields();

    void step(QLabel* button, const QPixmap& raised, DecFractResult (*stepper)(const DecFractTexts&, int),
              int direction);
};

}  // namespace kvt
