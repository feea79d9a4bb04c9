/*
 * Builds the beam calculator's window and ties its boxes and options to the beam formulas. The
 * constructor makes the controls, lays them out, wires them and describes the set for Save and
 * Load; the later steps use the controls made by the first, so that order has to stay. Enter in an
 * input, a change of option, opening and the end of a load lead to calculate(), which has refused
 * entries settled and then lets writeResults() fill the result boxes. The flag loading_ keeps
 * refusals quiet while a saved set is applied, and action_ joins the calculations of one user
 * action.
 */
#include "mechanical/shafts/beams_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/refusal.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

namespace {

const QString kCopyCaption = QStringLiteral("<--------   Copy  to  Clipboard");
const QString kAtCentre = QStringLiteral("Concentrated at Center");
const QString kAtFreeEnd = QStringLiteral("Concentrated at Free End");

QString DeflectionCaption(bool freeEnd, bool si) {
    return freeEnd ? UnitText(si, "Deflection at Free End (in)", "Deflection at Free End (mm)")
                   : UnitText(si, "Deflection at Center (in)", "Deflection at Center (mm)");
}

// The registry holds this state under the window's name, so the file name is still there when the
// window has been closed and opened again. Callers change it in place through the reference.
BeamsState& State() {
    return WindowRegistry::instance().state<BeamsState>(QString::fromLatin1(beams::kName));
}

}  // namespace

beams::beams() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("STRESS  AND  DEFLECTION  -  BEAMS"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void beams::createControls() {
    L = NewBox(this, "L", kHelpId, 140);
    W = NewBox(this, "W", kHelpId, 140);
    I = NewBox(this, "I", kHelpId, 140);
    Z = NewBox(this, "Z", kHelpId, 140);
    E = NewBox(this, "E", kHelpId, 140);
    deflection = NewBox(this, "deflection", kHelpId, 140);
    max_stress = NewBox(this, "max_stress", kHelpId, 140);
    TORQUE = NewBox(this, "TORQUE", kHelpId, 140);
    Label1 = NewLabel(this, "Label1");
    Label2 = NewLabel(this, "Label2");
    Label3 = NewLabel(this, "Label3");
    Label5 = NewLabel(this, "Label5");
    Label6 = NewLabel(this, "Label6");
    lbl_deflection = NewLabel(this, "lbl_deflection");
    Label8 = NewLabel(this, "Label8");
    lbl_torque = NewLabel(this, "lbl_torque");

    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("Beam Type"));
    simple = NewOption(Frame1, "simple", QStringLiteral("Simply Supported"), kHelpId);
    rigid = NewOption(Frame1, "rigid", QStringLiteral("Rigidly Supported"), kHelpId);
    cantilevered = NewOption(Frame1, "cantilevered", QStringLiteral("Cantilevered"), kHelpId);
    Frame2 = NewOptionGroup(this, "Frame2", QStringLiteral("Load Type"));
    uniform = NewOption(Frame2, "uniform", QStringLiteral("Uniformly Distributed"), kHelpId);
    conc = NewOption(Frame2, "conc", kAtCentre, kHelpId);
    // Both are checked before wireFields() attaches the option handlers, so they start no
    // calculation. They agree with what layOut() and Form_Load() set up: torque row hidden,
    // deflection at the center.
    simple->setChecked(true);
    uniform->setChecked(true);

    btn_deflection_copy =
        NewButton(this, "btn_deflection_copy", kCopyCaption, kHelpId, &beams::btn_deflection_copy_Click);
    btn_stress_copy =
        NewButton(this, "btn_stress_copy", kCopyCaption, kHelpId, &beams::btn_stress_copy_Click);
    btn_torque_copy =
        NewButton(this, "btn_torque_copy", kCopyCaption, kHelpId, &beams::btn_torque_copy_Click);
    Command5 = NewButton(this, "Command5", QStringLiteral("Load"), kHelpId, &beams::Command5_Click);
    Command4 = NewButton(this, "Command4", QStringLiteral("Save"), kHelpId, &beams::Command4_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &beams::Command1_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &beams::Command3_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &beams::Command2_Click);
}

void beams::layOut() {
    // The captions that change with the support and the unit system keep room for their longest
    // text, so the window does not change size when they change.
    const QFontMetrics fm(font());
    int captionWidth = 0;
    for (const QString& c :
         {QString::fromUtf8(kElasticityCaptionUs), QString::fromUtf8(kInertiaCaptionMetric),
          DeflectionCaption(true, true), DeflectionCaption(true, false)})
        captionWidth = std::max(captionWidth, fm.horizontalAdvance(c));
    // What the option needs beyond its text, such as the round indicator. If the hint were 180 and
    // the text 150, the extra 30 would be added to the width of the other caption. The option must
    // still show kAtCentre here for the subtraction to hold.
    const int optionExtra = conc->sizeHint().width() - fm.horizontalAdvance(kAtCentre);
    conc->setMinimumWidth(fm.horizontalAdvance(kAtFreeEnd) + optionExtra);

    // Left: captions, boxes and copy buttons; the inputs in rows 0 to 4, a gap, the results in rows
    // 6 to 8 with their copy buttons. Every row is at least as high as a box.
    QGridLayout* grid = CaptionGrid({{Label1, L},
                                     {Label2, W},
                                     {Label3, I},
                                     {Label5, Z},
                                     {Label6, E},
                                     RowGap(8),
                                     {lbl_deflection, deflection},
                                     {Label8, max_stress},
                                     {lbl_torque, TORQUE}},
                                    12, 10);
    // Row 5 is left out because it is the gap, which a box's height would widen.
    for (int row : {0, 1, 2, 3, 4, 6, 7, 8}) grid->setRowMinimumHeight(row, L->sizeHint().height());
    grid->setColumnMinimumWidth(0, captionWidth + 8);
    grid->addWidget(btn_deflection_copy, 6, 2);
    grid->addWidget(btn_stress_copy, 7, 2);
    grid->addWidget(btn_torque_copy, 8, 2);
    grid->setColumnMinimumWidth(2, btn_deflection_copy->sizeHint().width());

    // Right: the two option groups; bottom: Load, Save, Print, Help, Exit from left to right.
    LayOutAboveButtons(this, Row(24, {grid, Column(12, {Frame1, Frame2, Stretch()})}),
                       ButtonRow({Command5, Command4, Command1, Command3, Command2}, 90));

    // The torque row keeps its place while hidden, so the window keeps its size.
    for (QWidget* w : torqueRow()) KeepPlaceWhenHidden(w);
    // Matches the simple support checked in createControls(), whose handler has not run.
    showTorqueRow(false);
}

void beams::wireFields() {
    // Pairs each box with its member of BeamTexts. The Enter handlers pass the same member
    // pointers to calculate() to say which box was entered, so a new input needs a pair here as
    // well as a handler.
    boxes = {
        {L, &BeamTexts::L}, {W, &BeamTexts::W}, {I, &BeamTexts::I}, {Z, &BeamTexts::Z}, {E, &BeamTexts::E}};
    for (QLineEdit* box : {deflection, max_stress, TORQUE}) SkipField(box);
    EnterFields(this, FieldKind::Plain, AfterEnter::Tab,
                {{L, &beams::L_KeyPress},
                 {W, &beams::W_KeyPress},
                 {I, &beams::I_KeyPress},
                 {Z, &beams::z_KeyPress},
                 {E, &beams::E_KeyPress}});

    // A click and a load both change the selection; the handler runs once per change.
    OptionHandlers(this, {{simple, &beams::simple_click},
                          {rigid, &beams::rigid_click},
                          {cantilevered, &beams::cantilevered_click},
                          {uniform, &beams::uniform_click},
                          {conc, &beams::conc_click}});

    // Print comes straight after E, which is why the step made by moveOnFromE() ends there.
    SetTabOrder({L,
                 W,
                 I,
                 Z,
                 E,
                 Command1,
                 Command2,
                 Command5,
                 Command4,
                 Command3,
                 simple,
                 rigid,
                 cantilevered,
                 uniform,
                 conc,
                 deflection,
                 btn_deflection_copy,
                 max_stress,
                 btn_stress_copy,
                 TORQUE,
                 btn_torque_copy});
}

void beams::describeInputSet() {
    inputSet.title = QStringLiteral("BEAMS");
    inputSet.defaultFileName = QStringLiteral("beams.dta");
    // The torque is a result, yet it is part of the set; the calculation after a load writes it
    // again when it yields one. The option labels are independent of the captions on screen: conc
    // changes its caption with the support but stays "Conc" here.
    inputSet.items = {
        Field(QStringLiteral("Span"), L),
        Field(QStringLiteral("Load"), W),
        Field(QStringLiteral("I"), I),
        Field(QStringLiteral("Z"), Z),
        MaskedField(QStringLiteral("E"), E, QStringLiteral("#")),
        Choice(QStringLiteral("Beam Type"), ChoiceStyle::A,
               {Option(QStringLiteral("Simple"), simple), Option(QStringLiteral("Rigid"), rigid),
                Option(QStringLiteral("Cantilevered"), cantilevered)}),
        Choice(QStringLiteral("Load Type"), ChoiceStyle::A,
               {Option(QStringLiteral("Uniform"), uniform), Option(QStringLiteral("Conc"), conc)}),
        Field(QStringLiteral("Torque"), TORQUE),
    };
    // Save and Load offer the last name chosen, for the whole run; "beams.dta" until then.
    inputSet.offeredName = [] {
        BeamsState& s = State();
        if (s.fileName.isEmpty()) s.fileName = QStringLiteral("beams.dta");
        return s.fileName;
    };
    inputSet.completed = [](const QString& path) { State().fileName = path; };
    // The flag goes up before the saved values are applied, since restoring an option runs its
    // handler while some boxes may still hold old values. It must be down again before afterLoad
    // calculates, or a refused entry would pass without its message.
    inputSet.beforeApply = [this] { loading_ = true; };
    inputSet.afterRead = [this](bool) { loading_ = false; };
    inputSet.afterLoad = [this] {
        // A loaded text the calculation cannot take is refused and its box shows what it showed
        // before the load; the results then follow what the boxes show.
        calculate();
        return true;
    };
}

// The captions are chosen for the unit system that si() reports. The deflection caption is the one
// for the center, in step with the simple support checked at construction.
void beams::Form_Load() {
    SetCaptions(si(), {{Label1, kSpanCaptionUs, kSpanCaptionMetric},
                       {Label2, kLoadCaptionUs, kLoadCaptionMetric},
                       {Label3, kInertiaCaptionUs, kInertiaCaptionMetric},
                       {Label5, kModulusCaptionUs, kModulusCaptionMetric},
                       {Label6, kElasticityCaptionUs, kElasticityCaptionMetric},
                       {Label8, "Maximum Stress (psi)", "Maximum Stress (MPa)"},
                       {lbl_torque, "Torque (in\u00B7lb)", "Torque (N\u00B7m)"}});
    setDeflectionCaption(false);
    CalcBeam();
    L->setFocus(Qt::OtherFocusReason);
}

beams* beams::beam_handoff(double momentOfInertia, double sectionModulus, double elasticModulus) {
    // The cast gives null when there is no window or it is of another class, and the hand-over
    // then ends before any box is touched.
    auto* w = qobject_cast<beams*>(ShowWindow(QString::fromLatin1(kName)));
    if (!w) return nullptr;
    w->I->setText(NumberText(momentOfInertia));
    w->Z->setText(NumberText(sectionModulus));
    w->E->setText(NumberText(elasticModulus));
    // Emptied before the calculation: should that refuse the new E, no result of the previous
    // section remains beside the new values.
    for (QLineEdit* box : {w->deflection, w->max_stress, w->TORQUE}) box->clear();
    w->E->setFocus(Qt::OtherFocusReason);
    // Enter in E: the calculation, then the focus moves on from E once this handler has returned.
    w->E_KeyPress();
    w->moveOnFromE();
    return w;
}

// The timer is created on first use and kept for later hand-overs. Its interval of 0 puts the step
// right after the handler in progress, once control is back in the event loop.
void beams::moveOnFromE() {
    if (!moveOn_) {
        moveOn_ = platform().createTimer();
        moveOn_->setInterval(0);
        // The move is made within this window, which may not be the active one yet.
        moveOn_->setCallback([this] {
            moveOn_->stop();
            // If the focus has already gone elsewhere, E no longer has it and the step is dropped.
            if (focusWidget() == E) focusNextChild();
        });
    }
    moveOn_->start();
}

BeamSupport beams::support() const {
    if (cantilevered->isChecked()) return BeamSupport::Cantilevered;
    if (rigid->isChecked()) return BeamSupport::Rigid;
    return BeamSupport::Simple;
}

// Concentrated covers both captions of conc; whether the force stands at the center or at the free
// end follows from support(), which goes to the calculation beside it.
BeamLoad beams::load() const { return conc->isChecked() ? BeamLoad::Concentrated : BeamLoad::Uniform; }

void beams::CalcBeam() { calculate(); }

// The two paths differ in what a refusal does. While a set is loading it only leaves the results
// alone. Otherwise settle() deals with it: Enter in L passes &BeamTexts::L, so a refused L ends
// the calculation, whereas an option click passes null and goes on with the accepted text put
// back.
void beams::calculate(QString BeamTexts::*entered) {
    ActionWriter::Scope action(action_);
    if (loading_) {
        if (!BeamRefusal(boxes.read(), si())) writeResults();
        return;
    }
    if (boxes.settle([this](const BeamTexts& in) { return BeamRefusal(in, si()); }, entered)) writeResults();
}

void beams::writeResults() {
    // The kvt:: is needed: inside the class a plain CalcBeam finds the member function, which
    // takes no arguments, and the call would not compile.
    const BeamResult r = kvt::CalcBeam(boxes.read(), support(), load(), si());
    if (r.refused) return;
    // A value with no result empties its box, with one beep for the action: a load runs the
    // calculation from each option it restores and once more at its end.
    ResultWriter& out = action_.writer();
    // The torque is optional in the result. Without one the box is not written; its row is hidden
    // for supports other than the cantilever.
    if (r.torque) out.writeText(TORQUE, *r.torque);
    out.writeTexts({{deflection, r.deflection}, {max_stress, r.maxStress}}, r.failed);
}

// Each of these handlers names its own box, so that a refusal of the entry just made stops the
// calculation while a refusal of another box does not.
void beams::L_KeyPress() { calculate(&BeamTexts::L); }
void beams::W_KeyPress() { calculate(&BeamTexts::W); }
void beams::I_KeyPress() { calculate(&BeamTexts::I); }
void beams::z_KeyPress() { calculate(&BeamTexts::Z); }
void beams::E_KeyPress() { calculate(&BeamTexts::E); }

void beams::showTorqueRow(bool on) {
    for (QWidget* w : torqueRow()) w->setVisible(on);
}

void beams::setDeflectionCaption(bool freeEnd) { lbl_deflection->setText(DeflectionCaption(freeEnd, si())); }

void beams::simple_click() {
    showTorqueRow(false);
    conc->setText(kAtCentre);
    setDeflectionCaption(false);
    CalcBeam();
}

// Simple and rigid supports look the same in the window: no torque row, and values at the center.
// The results can still differ, because the calculation asks support() for the option now checked.
void beams::rigid_click() { simple_click(); }

// This and simple_click() undo each other: what one of them sets, the other must set back, because
// either can follow the other.
void beams::cantilevered_click() {
    showTorqueRow(true);
    conc->setText(kAtFreeEnd);
    setDeflectionCaption(true);
    CalcBeam();
}

void beams::uniform_click() { CalcBeam(); }
void beams::conc_click() { CalcBeam(); }

void beams::btn_deflection_copy_Click() { platform().setClipboardText(deflection->text()); }
void beams::btn_stress_copy_Click() { platform().setClipboardText(max_stress->text()); }
void beams::btn_torque_copy_Click() { platform().setClipboardText(TORQUE->text()); }

void beams::Command1_Click() { PrintSelf(); }
void beams::Command2_Click() { unloadSelf(); }
void beams::Command3_Click() { SendHelpKey(); }
void beams::Command4_Click() { saveInputSet(); }
void beams::Command5_Click() {
    // Held open across the whole load, so the calculations run by restored options and the one
    // from afterLoad count as one action.
    ActionWriter::Scope action(action_);
    loadInputSet();
}

}  // namespace kvt
