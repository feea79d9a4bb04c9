#include "mechanical/drives/fastener_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/window_parts.h"

namespace kvt {

fastener::fastener() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Fastener  Torque  Requirements"));
    createControls();
    layOut();
    wireFields();
}

void fastener::createControls() {
    txt_stress = NewBox(this, "txt_stress", kHelpId, 110);
    txt_dia = NewBox(this, "txt_dia", kHelpId, 110);
    txt_friction = NewBox(this, "txt_friction", kHelpId, 110);
    txt_force = NewBox(this, "txt_force", kHelpId, 110);
    txt_torque = NewBox(this, "txt_torque", kHelpId, 110);

    Label1 = NewCaption(this, "Label1");
    Label2 = NewCaption(this, "Label2");
    Label3 = NewCaption(this, "Label3");
    Label5 = NewCaption(this, "Label5");
    Label6 = NewCaption(this, "Label6");

    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("Thread "));
    opt_coarse = NewOption(Frame1, "opt_coarse", QStringLiteral("Coarse"), kHelpId);
    opt_fine = NewOption(Frame1, "opt_fine", QStringLiteral("Fine"), kHelpId);
    opt_coarse->setChecked(true);

    btn_calc = NewButton(this, "btn_calc", QStringLiteral("calc"), kHelpId, &fastener::btn_calc_click);
    btn_calc->setFocusPolicy(Qt::NoFocus);
    btn_calc->hide();
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &fastener::Command2_Click);
    btn_exit = NewButton(this, "btn_exit", QStringLiteral("Exit"), kHelpId, &fastener::btn_exit_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Help"), kHelpId, &fastener::Command1_Click);
}

void fastener::layOut() {
    // Left: the three inputs, then the two results; right: the thread series.
    QGridLayout* grid = CaptionGrid({{Label1, txt_stress},
                                     {Label2, txt_dia},
                                     {Label3, txt_friction},
                                     RowGap(8),
                                     {Label5, txt_force},
                                     {Label6, txt_torque}},
                                    10, 10);

    LayOutAboveButtons(this, Row(24, {grid, Column({Frame1, Stretch()})}),
                       ButtonRow({Command2, btn_exit, Command1}, 84));
}

void fastener::wireFields() {
    boxes = {{txt_stress, &FastenerTexts::stress},
             {txt_dia, &FastenerTexts::dia},
             {txt_friction, &FastenerTexts::friction},
             {txt_force, &FastenerTexts::force},
             {txt_torque, &FastenerTexts::torque}};
    stress_entry_.attach(txt_stress);
    EnterFields(this, FieldKind::Numeric, AfterEnter::Tab,
                {{txt_stress, &fastener::txt_stress_KeyPress},
                 {txt_dia, &fastener::txt_dia_KeyPress},
                 {txt_friction, &fastener::txt_friction_KeyPress},
                 {txt_force, &fastener::txt_force_KeyPress}});
    EnterFields(this, FieldKind::Numeric, AfterEnter::NoTab, {{txt_torque, &fastener::txt_torque_KeyPress}});

    // A click on an option calculates, even on the option already selected (a fresh window's
    // first results may come from it); the arrow keys in the group click too.
    connect(opt_coarse, &QRadioButton::clicked, this, &fastener::opt_coarse_Click);
    connect(opt_fine, &QRadioButton::clicked, this, &fastener::opt_fine_Click);
    TabToSelectedOption(opt_coarse);
    TabToSelectedOption(opt_fine);

    SetTabOrder({txt_stress, txt_dia, txt_friction, txt_force, txt_torque, opt_coarse, opt_fine, Command2,
                 btn_exit, Command1});
}

void fastener::Form_Load() {
    SetCaptions(si(), {{Label1, "Allowable Stress (psi)", "Allowable Stress (MPa)"},
                       {Label2, "Fastener Nominal Dia (in)", "Fastener Nominal Dia (mm)"},
                       {Label3, "Coefficient of Friction", nullptr},
                       {Label5, "Max. Clamping Force (lb)", "Max. Clamping Force (N)"},
                       {Label6, "Assembly Torque (ft-lb)", "Assembly Torque (N-m)"}});
    txt_stress->setText(UnitText(si(), "30000", "200"));
    stress_entry_.forget();
    txt_dia->setText(UnitText(si(), "0.5", "12"));
    txt_friction->setText(QStringLiteral(".20"));
    txt_force->clear();
    txt_torque->clear();
    entry_mode_ = kModeDia;
    txt_stress->setFocus(Qt::OtherFocusReason);
}

void fastener::btn_calc_click() {
    // After a force search the stress box shows the stress reached; the calculation reads the
    // allowable the user entered.
    FastenerTexts in = boxes.read();
    in.stress = stress_entry_.read();
    const ThreadSeries series = opt_fine->isChecked() ? ThreadSeries::Fine : ThreadSeries::Coarse;
    boxes.write(CalcFastener(in, entry_mode_, series, si()));
    stress_entry_.wrote(in.stress);
}

void fastener::enterIn(const QString& mode) {
    entry_mode_ = mode;
    btn_calc_click();
}

void fastener::txt_dia_KeyPress() { enterIn(kModeDia); }
void fastener::txt_force_KeyPress() { enterIn(kModeForce); }
void fastener::txt_friction_KeyPress() { enterIn(kModeFriction); }
void fastener::txt_stress_KeyPress() { enterIn(kModeStress); }

void fastener::txt_torque_KeyPress() {
    enterIn(kModeTorque);
    txt_stress->setFocus(Qt::TabFocusReason);
}

void fastener::Command2_Click() { PrintSelf(); }

void fastener::btn_exit_Click() { unloadSelf(); }

void fastener::Command1_Click() { SendHelpKey(); }

}  // namespace kvt
