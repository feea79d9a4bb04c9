#include "mechanical/shafts/torsion_fields.h"

#include "common/fields.h"
#include "common/platform.h"
#include "common/tool_window.h"
#include "shell/general.h"

namespace kvt {

TorsionBoxes::Action::~Action() {
    if (--boxes_.actionDepth_ == 0 && boxes_.actionFailed_) {
        boxes_.actionFailed_ = false;
        platform().beep();
    }
}

void TorsionBoxes::createTorsionBoxes(QWidget* window, int helpId) {
    auto newBox = [window, helpId](const char* name) {
        auto* b = new QLineEdit(window);
        b->setObjectName(QString::fromLatin1(name));
        SetHelpContextId(b, helpId);
        return b;
    };
    txt_L = newBox("txt_L");
    txt_d = newBox("txt_d");
    txt_g = newBox("txt_g");
    txt_RPM = newBox("txt_RPM");
    txt_power = newBox("txt_power");
    txt_torque = newBox("txt_torque");
    txt_J = newBox("txt_J");
    txt_z = newBox("txt_z");
    txt_twist = newBox("txt_twist");
    txt_max_stress = newBox("txt_max_stress");
}

void TorsionBoxes::installTorsionFields() {
    // Each handler runs as one action, so a failed result beeps once whatever the handler adds.
    auto enter = [this](void (TorsionBoxes::*handler)()) {
        return [this, handler] {
            Action action(*this);
            (this->*handler)();
        };
    };
    NumericField(txt_L, enter(&TorsionBoxes::txt_L_KeyPress));
    NumericField(txt_d, enter(&TorsionBoxes::txt_d_KeyPress));
    NumericField(txt_g, enter(&TorsionBoxes::txt_G_KeyPress));
    NumericField(txt_RPM, enter(&TorsionBoxes::txt_rpm_KeyPress));
    NumericField(txt_power, enter(&TorsionBoxes::txt_power_KeyPress));
    NumericField(txt_torque, enter(&TorsionBoxes::txt_torque_KeyPress));
    NumericField(txt_twist, enter(&TorsionBoxes::txt_twist_KeyPress));
    NumericField(txt_max_stress, enter(&TorsionBoxes::txt_max_stress_KeyPress));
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
