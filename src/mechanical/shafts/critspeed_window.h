#pragma once
// The critical-speed calculator for an overhung shaft (Mechanical > Critical Speed): from the
// bearing spacing, overhang, diameter, modulus, impeller weight, bearing tolerance and support
// stiffness it gives the three deflections at the impeller, the critical speed and the maximum
// speed; Enter in a speed box searches the smallest standard diameter that reaches that speed.
// A sketch of the shaft marks a, L and d.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/input_set.h"
#include "common/typed_entry.h"
#include "mechanical/shafts/critspeed_calc.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class ResultWriter;
class ShaftSketch;

class crit_spd : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "crit_spd";
    static constexpr char kMenuItem[] = "CriticalSpeed";
    static constexpr int kHelpId = 1520;

    crit_spd();

    void Form_Load() override;

    // The calculation, run by Enter in the nine inputs and after a load.
    void btn_calc_click();

    // Enter in the inputs: the calculation, then a Tab (sent by the field filter).
    void txt_brg_spacing_KeyPress() { btn_calc_click(); }
    void txt_overhang_KeyPress() { btn_calc_click(); }
    void txt_shaft_dia_KeyPress() { btn_calc_click(); }
    void txt_shaft_weight_KeyPress();
    void txt_moment_i_KeyPress();
    void txt_elastic_mod_KeyPress() { btn_calc_click(); }
    void txt_impeller_wt_KeyPress() { btn_calc_click(); }
    void txt_brg_tolerance_KeyPress() { btn_calc_click(); }
    void txt_spring_constant_KeyPress() { btn_calc_click(); }
    // Enter in a speed box: the diameter search for that speed; the focus stays.
    void txt_critical_rpm_KeyPress();
    void txt_max_rpm_KeyPress();

    void Command5_Click();  // Load
    void Command4_Click();  // Save
    void Command3_Click();  // Help
    void Command1_Click();  // Print
    void Command2_Click();  // Exit

    QLineEdit* txt_brg_spacing;
    QLineEdit* txt_overhang;
    QLineEdit* txt_shaft_dia;
    QLineEdit* txt_shaft_weight;
    QLineEdit* txt_moment_i;
    QLineEdit* txt_elastic_mod;
    QLineEdit* txt_impeller_wt;
    QLineEdit* txt_brg_tolerance;
    QLineEdit* txt_spring_constant;
    QLineEdit* txt_brg_eccentricity;
    QLineEdit* txt_support_flex;
    QLineEdit* txt_static_deflection;
    QLineEdit* txt_critical_rpm;
    QLineEdit* txt_max_rpm;

    // Unit labels, in the order of the boxes above.
    QLabel* Label9;   // "(in)" / "(mm)": bearing spacing
    QLabel* Label10;  // "(in)" / "(mm)": overhang
    QLabel* Label11;  // "(in)" / "(mm)": shaft diameter
    QLabel* Label12;  // "(lb/in)" / "(kg/m)": shaft weight
    QLabel* Label31;  // "(in4)" / "(mm4)": moment of inertia
    QLabel* Label14;  // "(psi)" / "(MPa)": elastic modulus
    QLabel* Label13;  // "(lb)" / "(kg)": impeller weight
    QLabel* Label20;  // "(in)" / "(mm)": bearing tolerance
    QLabel* Label22;  // "(lb/in)" / "(N/mm)": support spring constant
    QLabel* Label29;  // "(in)" / "(mm)": deflection from the bearing tolerance
    QLabel* Label27;  // "(in)" / "(mm)": deflection from support flexure
    QLabel* Label24;  // "(in)" / "(mm)": static deflection
    QLabel* Label8;   // "(rpm)": critical speed
    QLabel* Label15;  // "(rpm)": maximum speed
    // Name labels, in the same order.
    QLabel* Label1;   // "a ="
    QLabel* Label2;   // "L ="
    QLabel* Label3;   // "d ="
    QLabel* Label5;   // "Shaft Weight"
    QLabel* Label30;  // "Moment of Inertia"
    QLabel* Label6;   // "Elastic Modulus"
    QLabel* Label4;   // "Impeller Weight"
    QLabel* Label21;  // "Bearing Tolerance"
    QLabel* Label23;  // "Support Spring Constant"
    QLabel* Label28;  // "Defl. (brg tolerance)"
    QLabel* Label26;  // "Defl. (support flexure)"
    QLabel* Label25;  // "Defl. (static deflection)"
    QLabel* Label7;   // "Critical Speed"
    QLabel* Label16;  // "Max Speed"
    // The sketch's marks.
    QLabel* Label17;  // "a"
    QLabel* Label18;  // "L"
    QLabel* Label19;  // "d"
    ShaftSketch* sketch;

    QPushButton* Command5;   // "Load"
    QPushButton* Command4;   // "Save"
    QPushButton* Command3;   // "Help"
    QPushButton* Command1;   // "Print"
    QPushButton* Command2;   // "Exit"
    QPushButton* btn_calc;   // hidden: its handler is the calculation
    QGroupBox* fra_inputs;   // "Shaft and Supports": the nine inputs
    QGroupBox* fra_results;  // "Deflection and Speed": the five results

    // Set by Enter in the shaft weight or the moment of inertia: the next calculation keeps the
    // typed value instead of computing it from the diameter, and clears the flag.
    bool shaft_weight_entered = false;
    bool moment_entered = false;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    CritSpeedInputs readInputs() const;
    void writeResults(ResultWriter& out, const CritSpeedResult& r);
    void diameterSearch(QLineEdit* targetBox, SpeedCriterion criterion);
    // Both speed boxes are results, and each is also the wanted speed of its search: a search
    // shows the speed it reached there, and a later search still reads the speed the user
    // entered, so that repeating it finds the same diameter. The calculation's own speeds (of the
    // diameter shown) are read as they stand.
    TypedEntry critical_entry_;
    TypedEntry max_entry_;
};

}  // namespace kvt
