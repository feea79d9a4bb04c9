#pragma once
// The fluid-flow window (HVAC > Fluid Flow in Pipes): 34 boxes, the pipe and the fluid, the
// viscosity in five forms, sixteen kinds of fitting, and six results. Enter in any input computes
// the results at the flow typed; Enter in the head, pressure-drop or power box finds the flow that
// gives the value typed there. The window remembers in which box Enter was last pressed
// (`calc_mode`), so a Load repeats that kind of calculation, and the Saybolt value last entered.
// A search writes the value it reached into the box of its goal; while that box still shows it,
// the next search reaches for what the user typed there, so the same Enter gives the same flow.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "common/fields.h"
#include "common/input_set.h"
#include "common/typed_entry.h"
#include "fluids/fluid_flow_calc.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class flow_2 : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "flow_2";
    static constexpr char kMenuItem[] = "Fluid_flow";
    static constexpr int kHelpId = 1430;

    flow_2();

    void Form_Load() override;

    // The calculation (the hidden Calc button's click): run by every Enter and after a load, with
    // the current `calc_mode`. False when a value could not be represented.
    bool btn_calc_click();

    // Enter in an input box: the viscosity forms reconciled, the box's word stored, the
    // calculation run, the focus moved on (a Tab; the roughness and the last fitting jump).
    void Input_KeyPress(FlowBox box);
    // Enter in the head, pressure, power, Reynolds or velocity box: the word stored and the
    // calculation run; the focus stays.
    void Result_KeyPress(FlowBox box);

    void btn_clear_Click();
    void btn_print_Click();
    void btn_help_Click();
    void btn_exit_Click();
    void Command1_Click();  // Save
    void Command2_Click();  // Load

    // The boxes, in tab order.
    QLineEdit* txt_diameter;
    QLineEdit* txt_length;
    QLineEdit* txt_gpm;
    QLineEdit* txt_cfm;
    QLineEdit* txt_z;
    QLineEdit* txt_density;
    QLineEdit* txt_centipoise;
    QLineEdit* txt_centistokes;
    QLineEdit* txt_SSU;
    QLineEdit* txt_dynamic_viscosity;
    QLineEdit* txt_kinematic_viscosity;
    QLineEdit* txt_roughness;
    QLineEdit* txt_elbows90L;
    QLineEdit* txt_elbows90;
    QLineEdit* txt_elbows90st;
    QLineEdit* txt_elbows45;
    QLineEdit* txt_elbows45st;
    QLineEdit* txt_gvalves;
    QLineEdit* txt_gvalves75;
    QLineEdit* txt_gvalves50;
    QLineEdit* txt_gvalves25;
    QLineEdit* txt_globes;
    QLineEdit* txt_angles;
    QLineEdit* txt_bvalves;
    QLineEdit* txt_swing_checks;
    QLineEdit* txt_ball_checks;
    QLineEdit* txt_tee_run;
    QLineEdit* txt_tee_branch;
    QLineEdit* txt_feet;
    QLineEdit* txt_psi;
    QLineEdit* txt_reynolds;
    QLineEdit* txt_velocity;
    QLineEdit* txt_friction;
    QLineEdit* txt_hp;
    // The same boxes by their place in the calculation's table.
    std::array<QLineEdit*, kFlowBoxCount> boxes{};
    // The caption beside each box.
    std::array<QLabel*, kFlowBoxCount> captions{};

    QPushButton* btn_calc;  // hidden: its click is the calculation
    QPushButton* btn_clear;
    QPushButton* Command1;  // "Save"
    QPushButton* Command2;  // "Load"
    QPushButton* btn_print;
    QPushButton* btn_help;
    QPushButton* btn_exit;

    // The word of the box in which Enter was last pressed; "FORMLOAD" until then.
    QString calc_mode;
    // The Saybolt value last confirmed with Enter (0 until then; raised to 32 when below).
    float last_ssu = 0;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    FlowTexts texts() const;
    void forgetSearches();
    // The refusals the calculation in `mode` meets, settled (common/refusal.h): true when it may go
    // on; false when the box `entered` was refused, or a refused box cannot be put back.
    bool settled(const QString& mode, FlowBox entered = kFlowBoxCount);

    // The goals typed into the head, pressure-drop and power boxes.
    std::array<TypedEntry, kFlowBoxCount> searched_;

    // One writer per user action: the viscosity forms and the calculation of one Enter beep once.
    ActionWriter action_;
};

}  // namespace kvt
