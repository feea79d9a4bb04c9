#pragma once
// The Ohm's-law formula wheel (Electrical > Ohm's Law Calculations): the user picks the unknown
// on the wheel, by its quadrant letter or by one of the twelve formulas around it, types the known
// values into the boxes the pick labels, and Enter computes volts, amps, ohms or watts.
#include <QString>
#include <array>
#include <memory>

#include "shell/kit/kit_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvt {

class OhmsWheel;
class PlatformTimer;

class OHMS_LAW : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "OHMS_LAW";
    static constexpr char kMenuItem[] = "OhmsLaw";
    static constexpr int kHelpId = 1710;

    OHMS_LAW();
    ~OHMS_LAW() override;

    void Form_Load() override;

    // The quadrant letters.
    void txt_e_click();
    void txt_i_click();
    void txt_r_click();
    void txt_w_click();
    // Label1_Click ... Label17_Click, Label20_Click ... Label27_Click: a click on a piece of a
    // formula, by the label's number.
    void Label_Click(int label);
    void btn_calc_click();
    void Command2_Click();  // Clear
    void Command1_Click();  // Exit
    void btn_help_Click();
    void btn_print_Click();
    void Timer1_Timer();

    // "" until a quadrant or formula is picked, then "E", "I", "R" or "W".
    QString unknown_quantity;

    QLabel* txt_E;
    QLabel* txt_I;
    QLabel* txt_r;
    QLabel* txt_w;
    QLabel* Label31;  // "(Volts)"
    QLabel* Label32;  // "(Amps)"
    QLabel* Label33;  // "(Ohms)"
    QLabel* Label34;  // "(Watts)"
    // The formula pieces Label1 to Label17 and Label20 to Label27 (nullptr at 0, 18 and 19).
    std::array<QLabel*, 28> Label{};

    QLabel* lbl_1;
    QLabel* lbl_2;
    QLabel* lbl_3;
    QLabel* lbl_4;
    QLineEdit* Text1;                       // the first known value, captioned by lbl_1
    QLineEdit* Text2;                       // the second known value (lbl_2)
    QLineEdit* Text3;                       // the third known value (lbl_3)
    QLineEdit* Text4;                       // the result, the unknown the pick chose (lbl_4)
    QLabel* lbl_select;                     // "Click on a Formula", blinking until the first pick
    QPushButton* Command2;                  // "Clear"
    QPushButton* btn_help;                  // "Help"
    QPushButton* btn_print;                 // "Print"
    QPushButton* Command1;                  // "Exit"
    QPushButton* btn_calc;                  // hidden: the calculation is reached by Enter
    std::unique_ptr<PlatformTimer> Timer1;  // the blink of lbl_select, once a second

  private:
    void createControls();
    void createWheel();
    void layOut();
    void wireFields();

    void selectQuadrant(QChar quantity);
    void focusFirstInput();

    OhmsWheel* wheel_ = nullptr;
};

}  // namespace kvt
