#pragma once
// The belt conveyor window (Mechanical > Belt Conveyors): the drive end of a belt conveyor from
// its length, belt, product load, head sprocket and speed: belt length and expansion, tension,
// headshaft torque and speed, the chain or direct drive to the gearbox, and the headshaft's
// stress for a given diameter or the smallest diameter within an allowable stress. Its state is
// its box texts and options; every handler runs the whole calculation.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/fields.h"
#include "common/input_set.h"
#include "common/typed_entry.h"
#include "mechanical/drives/conveyor_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class CONVEYOR : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "CONVEYOR";
    static constexpr char kMenuItem[] = "Conveyors";
    static constexpr int kHelpId = 1580;

    CONVEYOR();

    void Form_Load() override;

    // The calculation every handler runs.
    void btn_calc_click() { calculate(); }
    void opt_chain_drive_Click();
    void opt_direct_drive_Click();
    void opt_dia_solve_click();
    void opt_stress_solve_click() { btn_calc_click(); }
    void opt_steady_Click() { btn_calc_click(); }
    void opt_minor_Click() { btn_calc_click(); }
    void opt_heavy_Click() { btn_calc_click(); }
    void chk_keyway_Click() { btn_calc_click(); }
    void CMB_RC_Click() { btn_calc_click(); }
    void cmb_headshaft_TEETH_Click() { btn_calc_click(); }
    void cmb_gearbox_teeth_Click() { btn_calc_click(); }
    // Enter in a teeth list calculates; no Tab follows.
    void cmb_headshaft_TEETH_KeyPress() { calculate(&ConveyorTexts::headshaft_teeth); }
    void cmb_gearbox_teeth_KeyPress() { calculate(&ConveyorTexts::gearbox_teeth); }
    // Enter in the stress or diameter box switches to the mode it is the input of, or calculates;
    // the focus stays, its text selected again.
    void txt_combined_stress_KeyPress();
    void txt_headshaft_dia_KeyPress();
    void Command1_Click();  // Save
    void Command5_Click();  // Load
    void Command2_Click();  // Print
    void Command3_Click();  // Exit
    void Command4_Click();  // Help

    // Inputs.
    QLineEdit* txt_Conveyor_Length;
    QLineEdit* txt_Belt_Width;
    QLineEdit* txt_belt_weight;
    QLineEdit* txt_friction_coef;
    QLineEdit* txt_conv_sprocket_dia;
    QLineEdit* txt_belt_speed;
    QLineEdit* txt_product_weight;
    QLineEdit* txt_operating_temp;
    QLineEdit* txt_expansion_coef;
    QComboBox* CMB_RC;
    QComboBox* cmb_headshaft_TEETH;
    QComboBox* cmb_gearbox_teeth;
    QRadioButton* opt_chain_drive;
    QRadioButton* opt_direct_drive;
    QGroupBox* Frame2;  // "Load Type"
    QRadioButton* opt_steady;
    QRadioButton* opt_minor;
    QRadioButton* opt_heavy;
    QCheckBox* chk_keyway;
    QGroupBox* Frame1;  // the solve mode, no caption
    QRadioButton* opt_stress_solve;
    QRadioButton* opt_dia_solve;
    QLineEdit* txt_headshaft_dia;
    QLineEdit* txt_combined_stress;

    // Results.
    QLineEdit* txt_belt_length;
    QLineEdit* txt_expansion;
    QLineEdit* txt_belt_tension;
    QLineEdit* txt_tension_per_foot;
    QLineEdit* txt_headshaft_torque;
    QLineEdit* txt_headshaft_rpm;
    QLineEdit* txt_headshaft_pd;
    QLineEdit* txt_gearbox_pd;
    QLineEdit* txt_gearbox_rpm;
    QLineEdit* txt_gearbox_torque;
    QLineEdit* txt_overhung_load;
    QLineEdit* txt_twist;
    QLineEdit* txt_deflection;

    // Captions: those with a unit change with the unit system.
    QLabel* Label1;   // length
    QLabel* Label7;   // width
    QLabel* Label2;   // belt weight
    QLabel* Label3;   // friction
    QLabel* Label4;   // sprocket diameter
    QLabel* Label10;  // belt speed
    QLabel* Label5;   // product weight
    QLabel* Label18;  // operating temperature
    QLabel* Label20;  // expansion coefficient
    QLabel* LBL_RC;   // chain size
    QLabel* Label21;  // headshaft sprocket teeth
    QLabel* Label23;  // gearbox sprocket teeth
    QLabel* Label6;   // headshaft pitch diameter
    QLabel* Label8;   // gearbox pitch diameter
    QLabel* Label17;  // belt length
    QLabel* Label19;  // expansion
    QLabel* Label9;   // tension
    QLabel* Label11;  // tension per width
    QLabel* Label12;  // headshaft torque
    QLabel* Label15;  // headshaft speed
    QLabel* Label16;  // gearbox speed
    QLabel* Label13;  // gearbox torque
    QLabel* Label14;  // overhung load
    QLabel* Label22;  // headshaft diameter
    QLabel* Label26;  // combined stress
    QLabel* Label24;  // twist
    QLabel* Label27;  // deflection

    QPushButton* btn_calc;  // hidden: its handler is the calculation
    QPushButton* Command1;  // "Save"
    QPushButton* Command5;  // "Load"
    QPushButton* Command2;  // "Print"
    QPushButton* Command3;  // "Exit"
    QPushButton* Command4;  // "Help"

    // The boxes and lists bound to their fields of ConveyorTexts: the calculation reads and writes
    // through it, tests too. The lists are read, never written; the stress box's field is read
    // through stress_entry_ in diameter mode.
    BoxBinding<ConveyorTexts> boxes;

  private:
    void createControls();
    void createCaptions();
    void layOut();
    void wireFields();
    void wireEnterKeys();
    void wireChoices();
    void describeInputSet();

    // The ten controls of the chain drive, shown under chain drive only.
    void showChainControls(bool show);
    ConveyorChoices choices() const;
    // The calculation of an action: a refused box shows its accepted text again and the action
    // goes on with the boxes as they now show; `entered` names the box whose Enter it is, and its
    // own entry refused stops it. During a load a refused box stops it quietly: the calculation
    // that ends the load refuses it.
    void calculate(QString ConveyorTexts::*entered = nullptr);
    // The refusals of the boxes as they show settled (common/refusal.h); a teeth list is refused in
    // its text box.
    bool settled(QString ConveyorTexts::*entered);
    QLineEdit* entryOf(QString ConveyorTexts::*field) const;
    bool loading_ = false;

    // The calculations of one action (a load, an Enter that switches the solve mode) share one
    // writer: one beep for the action.
    ActionWriter action_;
    // The allowable stress of diameter mode: the search shows the stress it reached in the stress
    // box, and the next search still reads the allowable the user entered (or the default).
    TypedEntry stress_entry_;
};

}  // namespace kvt
