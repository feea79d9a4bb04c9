#include "mechanical/shafts/beams_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/print/print_request.h"

namespace kvt {

namespace {

const QString kCopyCaption = QStringLiteral("<--------   Copy  to  Clipboard");
const QString kAtCentre = QStringLiteral("Concentrated at Center");
const QString kAtFreeEnd = QStringLiteral("Concentrated at Free End");

QString DeflectionCaption(bool freeEnd, bool si) {
    const QString where = freeEnd ? QStringLiteral("Free End") : QStringLiteral("Center");
    return QStringLiteral("Deflection at %1 (%2)")
        .arg(where, si ? QStringLiteral("mm") : QStringLiteral("in"));
}

BeamsState& State() {
    return WindowRegistry::instance().state<BeamsState>(QString::fromLatin1(beams::kName));
}

}  // namespace

beams::beams() : ToolWindow(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("STRESS  AND  DEFLECTION  -  BEAMS"));
    setHelpContextId(kHelpId);

    auto named = [](QWidget* w, const char* name) { SetNameAndHelp(w, QString::fromLatin1(name), kHelpId); };
    auto newBox = [this](const char* name) {
        auto* b = NewBox(this, name, kHelpId);
        b->setFixedWidth(140);
        return b;
    };

    L = newBox("L");
    W = newBox("W");
    I = newBox("I");
    Z = newBox("Z");
    E = newBox("E");
    deflection = newBox("deflection");
    max_stress = newBox("max_stress");
    TORQUE = newBox("TORQUE");
    Label1 = NewLabel(this, "Label1");
    Label2 = NewLabel(this, "Label2");
    Label3 = NewLabel(this, "Label3");
    Label5 = NewLabel(this, "Label5");
    Label6 = NewLabel(this, "Label6");
    lbl_deflection = NewLabel(this, "lbl_deflection");
    Label8 = NewLabel(this, "Label8");
    lbl_torque = NewLabel(this, "lbl_torque");

    Frame1 = new QGroupBox(QStringLiteral("Beam Type"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    simple = new QRadioButton(QStringLiteral("Simply Supported"), Frame1);
    rigid = new QRadioButton(QStringLiteral("Rigidly Supported"), Frame1);
    cantilevered = new QRadioButton(QStringLiteral("Cantilevered"), Frame1);
    Frame2 = new QGroupBox(QStringLiteral("Load Type"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    uniform = new QRadioButton(QStringLiteral("Uniformly Distributed"), Frame2);
    conc = new QRadioButton(kAtCentre, Frame2);
    named(simple, "simple");
    named(rigid, "rigid");
    named(cantilevered, "cantilevered");
    named(uniform, "uniform");
    named(conc, "conc");
    simple->setChecked(true);
    uniform->setChecked(true);
    for (QRadioButton* r : {simple, rigid, cantilevered, uniform, conc}) TabToSelectedOption(r);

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

    // The captions that change with the support and the unit system keep room for their longest
    // text, so the window does not change size when they change.
    const QFontMetrics fm(font());
    int captionWidth = 0;
    for (const QString& c :
         {QStringLiteral("Modulus of Elasticity (psi)"), QStringLiteral("Moment of Inertia (mm4)"),
          DeflectionCaption(true, true), DeflectionCaption(true, false)})
        captionWidth = std::max(captionWidth, fm.horizontalAdvance(c));
    const int optionExtra = conc->sizeHint().width() - fm.horizontalAdvance(kAtCentre);
    conc->setMinimumWidth(fm.horizontalAdvance(kAtFreeEnd) + optionExtra);

    // Left: captions, boxes and copy buttons; the inputs, then the results.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->setColumnMinimumWidth(0, captionWidth + 8);
    const std::pair<QLabel*, QLineEdit*> rows[] = {{Label1, L},          {Label2, W},
                                                   {Label3, I},          {Label5, Z},
                                                   {Label6, E},          {lbl_deflection, deflection},
                                                   {Label8, max_stress}, {lbl_torque, TORQUE}};
    // Inputs in rows 0 to 4, a gap, the results in rows 6 to 8 with their copy buttons.
    for (int i = 0; i < 8; ++i) {
        const int row = i < 5 ? i : i + 1;
        AddCaptionRow(grid, row, rows[i].first, rows[i].second);
        grid->setRowMinimumHeight(row, L->sizeHint().height());
    }
    grid->setRowMinimumHeight(5, 8);
    grid->addWidget(btn_deflection_copy, 6, 2);
    grid->addWidget(btn_stress_copy, 7, 2);
    grid->addWidget(btn_torque_copy, 8, 2);
    grid->setColumnMinimumWidth(2, btn_deflection_copy->sizeHint().width());

    // Right: the two option groups.
    auto* supports = new QVBoxLayout(Frame1);
    for (QRadioButton* r : {simple, rigid, cantilevered}) supports->addWidget(r);
    auto* loads = new QVBoxLayout(Frame2);
    for (QRadioButton* r : {uniform, conc}) loads->addWidget(r);
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(Frame1);
    right->addWidget(Frame2);
    right->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(24);
    top->addLayout(grid);
    top->addLayout(right);

    // Bottom: Load, Save, Print, Help, Exit from left to right.
    QHBoxLayout* buttons = ButtonRow({Command5, Command4, Command1, Command3, Command2}, 90);

    LayOutAboveButtons(this, top, buttons, QMargins(16, 16, 16, 16), 18);

    for (QLineEdit* box : {deflection, max_stress, TORQUE}) SkipField(box);
    FieldFilter::install(L, FieldKind::Plain, [this] { L_KeyPress(); });
    FieldFilter::install(W, FieldKind::Plain, [this] { W_KeyPress(); });
    FieldFilter::install(I, FieldKind::Plain, [this] { I_KeyPress(); });
    FieldFilter::install(Z, FieldKind::Plain, [this] { z_KeyPress(); });
    FieldFilter::install(E, FieldKind::Plain, [this] { E_KeyPress(); });

    // A click and a load both change the selection; the handler runs once per change.
    OnSelected(simple, this, &beams::simple_click);
    OnSelected(rigid, this, &beams::rigid_click);
    OnSelected(cantilevered, this, &beams::cantilevered_click);
    OnSelected(uniform, this, &beams::uniform_click);
    OnSelected(conc, this, &beams::conc_click);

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

    // The torque row keeps its place while hidden, so the window keeps its size.
    for (QWidget* w : {static_cast<QWidget*>(lbl_torque), static_cast<QWidget*>(TORQUE),
                       static_cast<QWidget*>(btn_torque_copy)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    showTorqueRow(false);

    inputSet_.title = QStringLiteral("BEAMS");
    inputSet_.defaultFileName = QStringLiteral("beams.dta");
    inputSet_.saveDialogTitle = QStringLiteral("Save as...");
    inputSet_.loadDialogTitle = QStringLiteral("Load data...");
    inputSet_.items = {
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
    inputSet_.offeredName = [] {
        BeamsState& s = State();
        if (s.fileName.isEmpty()) s.fileName = QStringLiteral("beams.dta");
        return s.fileName;
    };
    inputSet_.completed = [](const QString& path) { State().fileName = path; };
    inputSet_.beforeApply = [this] { loading_ = true; };
    inputSet_.afterRead = [this](bool) { loading_ = false; };
    inputSet_.afterLoad = [this] {
        CalcBeam();
        return true;
    };
}

void beams::Form_Load() {
    const bool si = GENERAL().units_si;
    Label1->setText(si ? QStringLiteral("Span Length (mm)") : QStringLiteral("Span Length (in)"));
    Label2->setText(si ? QStringLiteral("Total Load (N)") : QStringLiteral("Total Load (lb)"));
    Label3->setText(si ? QStringLiteral("Moment of Inertia (mm4)")
                       : QStringLiteral("Moment of Inertia (in4)"));
    Label5->setText(si ? QStringLiteral("Section Modulus (mm3)") : QStringLiteral("Section Modulus (in3)"));
    Label6->setText(si ? QStringLiteral("Modulus of Elasticity (MPa)")
                       : QStringLiteral("Modulus of Elasticity (psi)"));
    lbl_deflection->setText(DeflectionCaption(false, si));
    Label8->setText(si ? QStringLiteral("Maximum Stress (MPa)") : QStringLiteral("Maximum Stress (psi)"));
    lbl_torque->setText(si ? QStringLiteral("Torque (N\u00B7m)") : QStringLiteral("Torque (in\u00B7lb)"));
    CalcBeam();
    L->setFocus(Qt::OtherFocusReason);
}

beams* beams::beam_handoff(double momentOfInertia, double sectionModulus, double elasticModulus) {
    auto* w = qobject_cast<beams*>(ShowWindow(QString::fromLatin1(kName)));
    if (!w) return nullptr;
    w->I->setText(NumberText(momentOfInertia));
    w->Z->setText(NumberText(sectionModulus));
    w->E->setText(NumberText(elasticModulus));
    for (QLineEdit* box : {w->deflection, w->max_stress, w->TORQUE}) box->clear();
    w->E->setFocus(Qt::OtherFocusReason);
    // Enter in E: the calculation, then the focus moves on from E once this handler has returned.
    // The move is made within this window, which may not be the active one yet.
    w->E_KeyPress();
    QPointer<beams> guard(w);
    QTimer::singleShot(0, w, [guard] {
        if (guard && guard->focusWidget() == guard->E) guard->focusNextChild();
    });
    return w;
}

BeamSupport beams::support() const {
    if (cantilevered->isChecked()) return BeamSupport::Cantilevered;
    if (rigid->isChecked()) return BeamSupport::Rigid;
    return BeamSupport::Simple;
}

BeamLoad beams::load() const { return conc->isChecked() ? BeamLoad::Concentrated : BeamLoad::Uniform; }

QLabel* beams::labelOf(BeamBox box) const {
    switch (box) {
        case BeamBox::L:
            return Label1;
        case BeamBox::W:
            return Label2;
        case BeamBox::I:
            return Label3;
        case BeamBox::Z:
            return Label5;
        case BeamBox::E:
            return Label6;
    }
    return Label1;
}

void beams::CalcBeam() {
    const BeamResult r = kvt::CalcBeam({L->text(), W->text(), I->text(), Z->text(), E->text()}, support(),
                                       load(), GENERAL().units_si);
    if (r.refused) {
        // One warning naming the box; the results keep what they showed. During a load the
        // option handlers stay quiet and the calculation that ends the load warns.
        if (!loading_) {
            QLabel* label = labelOf(*r.refused);
            const QLineEdit* box = qobject_cast<QLineEdit*>(label->buddy());
            Warn(this, QStringLiteral("%1: \"%2\" is not a number.")
                           .arg(label->text(), box ? box->text() : QString()));
        }
        return;
    }
    if (r.torque) TORQUE->setText(*r.torque);
    deflection->setText(r.deflection);
    max_stress->setText(r.maxStress);
    if (r.overflow) platform().beep();
}

void beams::L_KeyPress() { CalcBeam(); }
void beams::W_KeyPress() { CalcBeam(); }
void beams::I_KeyPress() { CalcBeam(); }
void beams::z_KeyPress() { CalcBeam(); }
void beams::E_KeyPress() { CalcBeam(); }

void beams::showTorqueRow(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(lbl_torque), static_cast<QWidget*>(TORQUE),
                       static_cast<QWidget*>(btn_torque_copy)})
        w->setVisible(on);
}

void beams::setDeflectionCaption(bool freeEnd) {
    lbl_deflection->setText(DeflectionCaption(freeEnd, GENERAL().units_si));
}

void beams::simple_click() {
    showTorqueRow(false);
    conc->setText(kAtCentre);
    setDeflectionCaption(false);
    CalcBeam();
}

void beams::rigid_click() { simple_click(); }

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

void beams::Command1_Click() { PrintWindow(this); }
void beams::Command2_Click() { unloadSelf(); }
void beams::Command3_Click() { platform().postKey(Qt::Key_F1); }
void beams::Command4_Click() { SaveInputSet(this, inputSet_, GENERAL().data_path); }
void beams::Command5_Click() { LoadInputSet(this, inputSet_, GENERAL().data_path); }

}  // namespace kvt
