#include "mechanical/shafts/hp_torque_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/window_parts.h"
#include "mechanical/shafts/hp_torque_sketch.h"

namespace kvt {

HP_TORQUE::HP_TORQUE() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("POWER  AND  TORQUE"));
    createControls();
    layOut();
    wireFields();
}

void HP_TORQUE::createControls() {
    // The buttons first: the window opens with the focus on Exit.
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &HP_TORQUE::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &HP_TORQUE::Command1_Click);

    FORCE = NewBox(this, "FORCE", kHelpId, 130);
    RADIUS = NewBox(this, "RADIUS", kHelpId, 130);
    TORQUE = NewBox(this, "TORQUE", kHelpId, 130);
    RPM = NewBox(this, "RPM", kHelpId, 130);
    HP = NewBox(this, "HP", kHelpId, 130);

    // Their texts depend on the unit system: set in Form_Load.
    Label7 = NewCaption(this, "Label7");
    txtRadius = NewCaption(this, "txtRadius");
    txtTorque = NewCaption(this, "txtTorque");
    txtRPM = NewCaption(this, "txtRPM");
    txtHP = NewCaption(this, "txtHP");

    // The formulas, a little larger than the captions, and their legend.
    Label1 = NewLabel(this, "Label1", QStringLiteral("M  =  F  x  r"));
    Label4 = NewLabel(this, "Label4", QStringLiteral("M  ="));
    Label5 = NewLabel(this, "Label5");
    Line2 = NewLine(this, "Line2", Qt::Horizontal, QFrame::Plain);
    Label6 = NewLabel(this, "Label6", QStringLiteral("RPM"));
    Label12 = NewLabel(this, "Label12", QStringLiteral("P  ="));
    Label13 = NewLabel(this, "Label13", QStringLiteral("F  x  r  x  RPM"));
    Line3 = NewLine(this, "Line3", Qt::Horizontal, QFrame::Plain);
    Label14 = NewLabel(this, "Label14");
    QFont formulaFont = font();
    formulaFont.setPointSizeF(formulaFont.pointSizeF() * 1.1);
    for (QLabel* l : {Label1, Label4, Label5, Label6, Label12, Label13, Label14}) l->setFont(formulaFont);
    Label15 = NewLabel(this, "Label15", QStringLiteral("Where:"));
    Label2 = NewLabel(this, "Label2");
    Label18 = NewLabel(this, "Label18");
    Label17 = NewLabel(this, "Label17");
    Label16 = NewLabel(this, "Label16");
    for (QLabel* l : {Label2, Label18, Label17, Label16}) l->setIndent(14);

    // The sketch's two marks stand on the sketch, placed by it.
    sketch_ = new WheelSketch(this);
    Label8 = NewLabel(sketch_, "Label8", QStringLiteral("r"));
    Label9 = NewLabel(sketch_, "Label9", QStringLiteral("F"));
    sketch_->placeMarks(Label8, Label9);
}

void HP_TORQUE::layOut() {
    // Left: the five boxes with their captions, then Print and Exit.
    QGridLayout* captioned = CaptionGrid(
        {{Label7, FORCE}, {txtRadius, RADIUS}, {txtTorque, TORQUE}, {txtRPM, RPM}, {txtHP, HP}}, 10, 12);
    QVBoxLayout* left = Column({captioned, Stretch(), Row({Stretch(), Command1, Command2})});

    // Middle: the formulas in their ruled frame, one row each, inset from the rules.
    const QMargins inset(12, 8, 12, 8);
    QWidget* formulas =
        NewRuledFrame(this, QMargins(1, 1, 1, 1), 0, 1,
                      {Inset(Row({Label1, Stretch()}), inset),
                       Inset(Row(10, {Label4, Fraction(Label5, Line2, Label6), Stretch()}), inset),
                       Inset(Row(10, {Label12, Fraction(Label13, Line3, Label14), Stretch()}), inset),
                       Inset(Column(3, {Label15, Label2, Label18, Label17, Label16}), inset)});

    // Right: the sketch.
    LayOutWindow(this, Row(20, {left, {formulas, Qt::AlignTop}, Column({sketch_, Stretch()})}),
                 QMargins(16, 16, 16, 16));
}

void HP_TORQUE::wireFields() {
    boxes = {{FORCE, &HpTorqueTexts::force},
             {RADIUS, &HpTorqueTexts::radius},
             {TORQUE, &HpTorqueTexts::torque},
             {RPM, &HpTorqueTexts::rpm},
             {HP, &HpTorqueTexts::hp}};
    EnterFields(this, FieldKind::Numeric, AfterEnter::Tab,
                {{FORCE, &HP_TORQUE::FORCE_KeyPress},
                 {RADIUS, &HP_TORQUE::RADIUS_KeyPress},
                 {TORQUE, &HP_TORQUE::TORQUE_KeyPress},
                 {RPM, &HP_TORQUE::rpm_KeyPress},
                 {HP, &HP_TORQUE::hp_KeyPress}});
    SetTabOrder({Command2, Command1, FORCE, RADIUS, TORQUE, RPM, HP});
}

void HP_TORQUE::Form_Load() {
    SetCaptions(si(), {{Label7, "Force (lb)", "Force (N)"},
                       {txtRadius, "Radius (in)", "Radius (m)"},
                       {txtTorque, "Torque (in-lb)", "Torque (N-m)"},
                       {txtRPM, "RPM", nullptr},
                       {txtHP, "Power (hp)", "Power (W)"},
                       {Label5, "P  x  63025", "P  x  9.55"},
                       {Label14, "63025", "9.55"},
                       {Label16, "F  =  Force (lb)", "F  =  Force (N)"},
                       {Label17, "r  =  Radius (in)", "r  =  Radius (m)"},
                       {Label18, "M  =  Torque (in-lb)", "M  =  Torque (N-m)"},
                       {Label2, "P  =  Power (hp)", "P  =  Power (W)"}});
    Command2->setFocus(Qt::OtherFocusReason);
}

void HP_TORQUE::FORCE_KeyPress() { boxes.write(EnterInForce(boxes.read(), si())); }
void HP_TORQUE::RADIUS_KeyPress() { boxes.write(EnterInRadius(boxes.read(), si())); }
void HP_TORQUE::TORQUE_KeyPress() { boxes.write(EnterInTorque(boxes.read(), si())); }
void HP_TORQUE::rpm_KeyPress() { boxes.write(EnterInRpm(boxes.read(), si())); }
void HP_TORQUE::hp_KeyPress() { boxes.write(EnterInHp(boxes.read(), si())); }

void HP_TORQUE::Command1_Click() { PrintSelf(); }

void HP_TORQUE::Command2_Click() { unloadSelf(); }

}  // namespace kvt
