#include "mechanical/shafts/torsion_fields.h"

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

TorsionBoxes::Action::~Action() {
    if (--boxes_.actionDepth_ == 0 && boxes_.actionFailed_) {
        boxes_.actionFailed_ = false;
        platform().beep();
    }
}

void TorsionBoxes::createTorsionBoxes(QWidget* window, int helpId) {
    txt_L = NewBox(window, "txt_L", helpId);
    txt_d = NewBox(window, "txt_d", helpId);
    txt_g = NewBox(window, "txt_g", helpId);
    txt_RPM = NewBox(window, "txt_RPM", helpId);
    txt_power = NewBox(window, "txt_power", helpId);
    txt_torque = NewBox(window, "txt_torque", helpId);
    txt_J = NewBox(window, "txt_J", helpId);
    txt_z = NewBox(window, "txt_z", helpId);
    txt_twist = NewBox(window, "txt_twist", helpId);
    txt_max_stress = NewBox(window, "txt_max_stress", helpId);
}

void TorsionBoxes::installTorsionFields() {
    // Each handler runs as one action, so a failed result beeps once whatever the handler adds.
    NumericField(txt_L, AsAction(this, &TorsionBoxes::txt_L_KeyPress));
    NumericField(txt_d, AsAction(this, &TorsionBoxes::txt_d_KeyPress));
    NumericField(txt_g, AsAction(this, &TorsionBoxes::txt_G_KeyPress));
    NumericField(txt_RPM, AsAction(this, &TorsionBoxes::txt_rpm_KeyPress));
    NumericField(txt_power, AsAction(this, &TorsionBoxes::txt_power_KeyPress));
    NumericField(txt_torque, AsAction(this, &TorsionBoxes::txt_torque_KeyPress));
    NumericField(txt_twist, AsAction(this, &TorsionBoxes::txt_twist_KeyPress));
    NumericField(txt_max_stress, AsAction(this, &TorsionBoxes::txt_max_stress_KeyPress));
    SkipField(txt_J);
    SkipField(txt_z);
}

TorsionTexts TorsionBoxes::torsionTexts() const {
    return {txt_d->text(),      txt_L->text(), txt_g->text(), txt_RPM->text(),   txt_power->text(),
            txt_torque->text(), txt_J->text(), txt_z->text(), txt_twist->text(), txt_max_stress->text()};
}

void TorsionBoxes::SetText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

void TorsionBoxes::showTorsionTexts(const TorsionTexts& t) {
    SetText(txt_d, t.d);
    SetText(txt_L, t.L);
    SetText(txt_g, t.g);
    SetText(txt_RPM, t.rpm);
    SetText(txt_power, t.power);
    SetText(txt_torque, t.torque);
    SetText(txt_J, t.J);
    SetText(txt_z, t.z);
    SetText(txt_twist, t.twist);
    SetText(txt_max_stress, t.max_stress);
}

void TorsionBoxes::runTorsionSolve(TorsionResult (*solve)(const TorsionTexts&, bool)) {
    Action action(*this);
    const TorsionResult r = solve(torsionTexts(), GENERAL().units_si);
    showTorsionTexts(r.texts);
    noteFailure(r.failed);
}

void TorsionBoxes::CalcFromDiameter() { runTorsionSolve(&kvt::CalcFromDiameter); }
void TorsionBoxes::txt_power_KeyPress() { runTorsionSolve(&PowerSolve); }
void TorsionBoxes::txt_rpm_KeyPress() { runTorsionSolve(&SpeedSolve); }
void TorsionBoxes::txt_torque_KeyPress() { runTorsionSolve(&TorqueSolve); }
void TorsionBoxes::txt_twist_KeyPress() { runTorsionSolve(&TwistSolve); }
void TorsionBoxes::txt_max_stress_KeyPress() { runTorsionSolve(&StressSolve); }

}  // namespace kvt
