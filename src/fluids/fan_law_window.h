#pragma once
// The fan law calculator (HVAC > Fan Law Calculations): one fan's operating point twice, the
// initial conditions beside the adjusted ones. A new speed, flow, static pressure, power or motor
// frequency typed in the adjusted column gives the other adjusted quantities by the fan laws; a
// temperature gives its twin in the other scale, the air temperature ratio and the mass flows,
// and an adjusted temperature also the density-corrected pressure and power. The window's state
// is its box texts.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fluids/fan_law_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class FanLawCalc : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "FanLawCalc";
    static constexpr char kMenuItem[] = "FanLaws";
    static constexpr int kHelpId = 1320;

    FanLawCalc();

    void Form_Load() override;

    // Enter in the base column: the key is swallowed and a Tab follows.
    void cfm1_KeyPress();
    void txt_DegF1_KeyPress();
    void txt_DegC1_KeyPress();
    // Enter in the adjusted column: the focus stays.
    void txt_rpm2_KeyPress();
    void txt_cfm2_KeyPress();
    void txt_sp2_KeyPress();
    void txt_hp2_KeyPress();
    void txt_Hz2_KeyPress();
    void txt_DegF2_KeyPress();
    void txt_DegC2_KeyPress();
    // rpm1, sp1, hp1, Hz1, both mass flows and txt_atr only send the Tab.

    void Command1_Click();  // Exit
    void Command2_Click();  // Print
    void Command3_Click();  // Help
    void Command4_Click();  // Clear

    // Base column ("Initial Conditions").
    QLineEdit* rpm1;
    QLineEdit* cfm1;
    QLineEdit* txt_massflow1;
    QLineEdit* sp1;
    QLineEdit* hp1;
    QLineEdit* Hz1;
    QLineEdit* txt_degf1;
    QLineEdit* txt_degc1;
    // Adjusted column ("Adjusted Conditions") and the air temperature ratio.
    QLineEdit* txt_rpm2;
    QLineEdit* txt_cfm2;
    QLineEdit* txt_massflow2;
    QLineEdit* txt_sp2;
    QLineEdit* txt_hp2;
    QLineEdit* txt_hz2;
    QLineEdit* txt_degf2;
    QLineEdit* txt_degc2;
    QLineEdit* txt_atr;
    // The 17 boxes bound to their fields: the handlers read and write through it, tests too.
    BoxBinding<FanLawTexts> boxes;

    QLabel* Label1;  // "Initial Conditions"
    QLabel* Label6;  // "Adjusted Conditions"
    // Unit labels, base and adjusted.
    QLabel* Label2;   // RPM
    QLabel* Label7;   // RPM
    QLabel* Label3;   // volume flow
    QLabel* Label8;   // volume flow
    QLabel* Label18;  // mass flow
    QLabel* Label17;  // mass flow
    QLabel* Label4;   // static pressure
    QLabel* Label9;   // static pressure
    QLabel* Label5;   // power
    QLabel* Label10;  // power
    QLabel* Label14;  // Hz
    QLabel* Label12;  // Hz
    QLabel* Label13;  // Deg.F
    QLabel* Label11;  // Deg.F
    QLabel* Label16;  // Deg.C
    QLabel* Label15;  // Deg.C
    QLabel* Label19;  // ATR

    QPushButton* Command4;  // "Clear"
    QPushButton* Command3;  // "Help"
    QPushButton* Command2;  // "Print"
    QPushButton* Command1;  // "Exit"

  private:
    void createControls();
    void layOut();
    void wireFields();

    // An Enter: the refusals of the boxes `handler` reads settled, then its new texts written.
    void run(FanLawResult (*handler)(const FanLawTexts&, bool), QString FanLawTexts::*entered);
};

}  // namespace kvt
