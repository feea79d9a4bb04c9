#pragma once
// The line-shaft sizing calculator (Mechanical > Lineshaft Sizing): a shaft loaded in torsion and,
// between two bearings, in bending. Its torsion side is the torsion solver (torsion_boxes.h);
// from the side load and the bearing distance it adds the bending moment, midpoint deflection and
// bending stress, and combines bending and torsion into the maximum combined stress
// (linshaft_calc.h). In the stress mode the diameter is given and the combined stress is the
// result; in the diameter mode the combined stress is given and the diameter is solved for it.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/input_set.h"
#include "mechanical/shafts/linshaft_calc.h"
#include "mechanical/shafts/torsion_boxes.h"

namespace kvt {

class linshaft : public TorsionBoxes {
    Q_OBJECT
  public:
    static constexpr char kName[] = "linshaft";
    static constexpr char kMenuItem[] = "Lineshaft";
    static constexpr int kHelpId = 1570;

    linshaft();

    void Form_Load() override;

    // The torsion solves, with the bending steps this window adds to them.
    void CalcFromDiameter() override;
    void txt_d_KeyPress() override;
    void txt_torque_KeyPress() override;
    void txt_twist_KeyPress() override;
    void txt_max_stress_KeyPress() override;
    // Enter in the window's own inputs.
    void txt_e_tensile_KeyPress();
    void txt_side_load_KeyPress();
    void txt_brg_dist_KeyPress();
    void txt_combined_stress_KeyPress();

    // Bending moment, deflection, bending stress and combined stress from the boxes.
    void calc_combined_stress();
    // The two solve modes, run when their option becomes selected (by a click or from code).
    void opt_stress_solve_click();
    void opt_dia_solve_click();
    // A change of keyway factor or load type reruns the selected solve mode.
    void chk_keyway_Click();
    void opt_steady_Click();
    void opt_minor_Click();
    void opt_heavy_Click();

    void Command1_Click();  // Exit
    void Command2_Click();  // Save
    void Command3_Click();  // Help
    void Command4_Click();  // Clear
    void Command5_Click();  // Print
    void Command6_Click();  // Load

    QLineEdit* txt_e_tensile;
    QLineEdit* txt_combined_stress;
    QLineEdit* txt_side_load;
    QLineEdit* txt_brg_dist;
    QLineEdit* txt_Bending_torque;
    QLineEdit* txt_defl_mid;
    QLineEdit* txt_side_stress;
    // The window's own seven boxes bound to their fields of LineshaftTexts (its torsion boxes are
    // bound in `boxes`): the steps read and write through both, tests too.
    BoxBinding<LineshaftTexts> bendingBoxes;

    // Captions beside the window's own boxes (those of the torsion boxes come with them).
    QLabel* Label18;  // "Tensile Modulus of Elasticity (psi)"
    QLabel* Label19;  // "Maximum Combined Stress (psi)"
    QLabel* Label14;  // "Total Side Load (lb)"
    QLabel* Label13;  // "Distance Between Bearings (in)"
    QLabel* Label15;  // "Maximum Bending Moment (in-lbs)"
    QLabel* Label16;  // "Deflection at Midpoint (in)"
    QLabel* Label17;  // "Bending Stress at Midpoint (psi)"

    QGroupBox* Frame2;  // "Load Type"
    QRadioButton* opt_steady;
    QRadioButton* opt_minor;
    QRadioButton* opt_heavy;
    QCheckBox* chk_keyway;
    QGroupBox* Frame1;  // the solve mode, no caption
    QRadioButton* opt_stress_solve;
    QRadioButton* opt_dia_solve;

    QPushButton* Command6;  // "Load"
    QPushButton* Command2;  // "Save"
    QPushButton* Command4;  // "Clear"
    QPushButton* Command3;  // "Help"
    QPushButton* Command5;  // "Print"
    QPushButton* Command1;  // "Exit"

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    // The texts of all seventeen boxes.
    LineshaftTexts lineshaftTexts() const;
    LineshaftFactors factors() const;
    void runLineshaftStep(LineshaftResult (*step)(const LineshaftTexts&, LineshaftFactors, bool));
    // Runs opt_stress_solve_click when the stress mode is selected, otherwise opt_dia_solve_click.
    void rerunSolveMode();
};

}  // namespace kvt
