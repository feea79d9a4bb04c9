#pragma once
// The column-strength calculator (Mechanical > Stress and Deflection > Columns): slenderness
// ratio, critical unit stress, critical load and maximum safe load of a straight column by one of
// five formulas and four end conditions. Enter in an input, a click on an option and a load all
// run the hidden calculate button's handler; the window's state is its box texts and options.
// It opens with a steel column: in metric units its yield strength and modulus are in MPa.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "common/fields.h"
#include "common/input_set.h"
#include "mechanical/shafts/columns_calc.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class columns2 : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "columns2";
    static constexpr char kMenuItem[] = "column";
    static constexpr int kHelpId = 1550;

    columns2();

    void Form_Load() override;

    // The calculation, run by Enter in every input, by every option click and after a load.
    void btn_calc_click() { calculate(); }

    // Enter in the inputs (the key is swallowed; no Tab follows).
    void txt_length_KeyPress() { calculate(txt_length); }
    void txt_offset_KeyPress() { calculate(txt_offset); }
    void txt_yield_KeyPress() { calculate(txt_yield); }
    void txt_E_KeyPress() { calculate(txt_E); }
    void txt_I_KeyPress() { calculate(txt_I); }
    void txt_area_KeyPress() { calculate(txt_area); }
    void txt_rad_gyr_KeyPress() { calculate(txt_rad_gyr); }
    void txt_safety_factor_KeyPress() { calculate(txt_safety_factor); }
    // Any change of the safe load's text sends a Tab to the window.
    void txt_max_load_Change();
    // An option that becomes selected, by a click or by a load, calculates.
    void opt_both_fixed_Click() { btn_calc_click(); }
    void opt_1fixed_1rounded_Click() { btn_calc_click(); }
    void opt_both_rounded_Click() { btn_calc_click(); }
    void opt_1fixed_1free_Click() { btn_calc_click(); }
    void opt_johnson_Click() { btn_calc_click(); }
    void opt_area_Click() { btn_calc_click(); }
    void opt_aisc_Click() { btn_calc_click(); }
    void opt_euler_Click() { btn_calc_click(); }
    void opt_secant_Click() { btn_calc_click(); }

    void Command1_Click();  // Save
    void Command2_Click();  // Load
    void btn_help_Click();
    void btn_print_Click();
    void btn_exit_Click();

    // Inputs.
    QLineEdit* txt_length;
    QLineEdit* txt_offset;
    QLineEdit* txt_yield;
    QLineEdit* txt_E;
    QLineEdit* txt_I;
    QLineEdit* txt_area;
    QLineEdit* txt_rad_gyr;
    QLineEdit* txt_safety_factor;
    // Results.
    QLineEdit* txt_slenderness_ratio;
    QLineEdit* txt_crit_stress;
    QLineEdit* txt_crit_load;
    QLineEdit* txt_max_load;

    // Captions before the boxes (U.S. texts; metric in mm, MPa and N).
    QLabel* Label1;      // "Column Length (in)"
    QLabel* lbl_offset;  // "Eccentric Load Offset (in)"
    QLabel* Label12;     // "Yield Strength of Material (psi)"
    QLabel* Label6;      // "Modulus of Elasticity (psi)"
    QLabel* Label3;      // "Least Moment of Inertia (in4)"
    QLabel* Label5;      // "Cross Sectional Area (in2)"
    QLabel* Label7;      // "Least Radius of Gyration (in)"
    QLabel* Label8;      // "Safety Factor"
    QLabel* Label10;     // ":1" beside the safety factor
    QLabel* Label13;     // "Slenderness Ratio "
    QLabel* Label14;     // "Critical Unit Stress (psi)"
    // "Critical Load (lb)", before txt_crit_load: a load caption, whatever its name says.
    QLabel* lbl_deflection;
    QLabel* Label2;  // "Maximum Safe Load (lb)"

    QGroupBox* Frame2;  // "End Conditions"
    QRadioButton* opt_both_fixed;
    QRadioButton* opt_1fixed_1rounded;
    QRadioButton* opt_both_rounded;
    QRadioButton* opt_1fixed_1free;
    QGroupBox* Frame1;  // "Formula"
    QRadioButton* opt_johnson;
    QRadioButton* opt_area;  // the railway engineers' formula
    QRadioButton* opt_aisc;  // the steel-construction formula
    QRadioButton* opt_euler;
    QRadioButton* opt_secant;

    QPushButton* Command2;  // "Load"
    QPushButton* Command1;  // "Save"
    QPushButton* btn_help;
    QPushButton* btn_print;
    QPushButton* btn_exit;
    QPushButton* btn_calc;  // hidden: its handler is the calculation

    // Runs inside the secant search's busy section, while the hourglass shows (tests look at the
    // pointer there).
    std::function<void()> whileSearching;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    ColumnInputs inputs() const;
    QLineEdit* boxOf(ColumnBox box) const;
    // The calculation of an action: a refused box shows its accepted text again and the action
    // goes on with the boxes as they now show; `entered` is the box whose Enter it is, and its own
    // entry refused stops it. During a load a refused box stops it quietly: the calculation that
    // ends the load refuses it.
    void calculate(QLineEdit* entered = nullptr);
    bool loading_ = false;
    EndCondition endCondition() const;
    ColumnFormula formula() const;

    // A load runs the calculation once per restored choice and once after: one action, one beep.
    ActionWriter action_;
};

}  // namespace kvt
