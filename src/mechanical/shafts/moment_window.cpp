#include "mechanical/shafts/moment_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

MOMENT_I::MOMENT_I() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("MOMENT  OF INERTIA  &  SECTION  MODULUS"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void MOMENT_I::createControls() {
    T1 = NewBox(this, "T1", kHelpId, 130);
    T2 = NewBox(this, "T2", kHelpId, 130);
    T3 = NewBox(this, "T3", kHelpId, 130);
    T4 = NewBox(this, "T4", kHelpId, 130);
    L1 = NewCaption(this, "L1");
    L2 = NewCaption(this, "L2");
    L3 = NewCaption(this, "L3");
    L4 = NewCaption(this, "L4");
    txt_area = NewBox(this, "txt_area", kHelpId, 130);
    TXT_Y = NewBox(this, "TXT_Y", kHelpId, 130);
    txt_I = NewBox(this, "txt_I", kHelpId, 130);
    txt_z = NewBox(this, "txt_z", kHelpId, 130);
    TXT_K = NewBox(this, "TXT_K", kHelpId, 130);
    L5 = NewCaption(this, "L5");
    L6 = NewCaption(this, "L6");
    L7 = NewCaption(this, "L7");
    L8 = NewCaption(this, "L8");
    L9 = NewCaption(this, "L9");
    // The unit note, bold and centred under the dimensions.
    Label1 = NewLabel(this, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    QFont note = Label1->font();
    note.setBold(true);
    Label1->setFont(note);
    fields_ = {T1, T2, T3, T4};
    fieldLabels_ = {L1, L2, L3, L4};

    // The ten sections, Option1 to Option10, each captioned as its section.
    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("SELECT CROSS SECTION"));
    const auto newOption = [this](const char* name, Section s) {
        return NewOption(Frame1, name, LayoutOf(s).caption, kHelpId);
    };
    Option1 = newOption("Option1", Section::Rectangle);
    Option2 = newOption("Option2", Section::HollowRectangle);
    Option3 = newOption("Option3", Section::Round);
    Option4 = newOption("Option4", Section::HollowRound);
    Option5 = newOption("Option5", Section::TriangleCenter);
    Option6 = newOption("Option6", Section::TriangleBottom);
    Option7 = newOption("Option7", Section::Trapezoid);
    Option8 = newOption("Option8", Section::Angle);
    Option9 = newOption("Option9", Section::Channel);
    Option10 = newOption("Option10", Section::IBeam);
    options_ = {Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9, Option10};
    Option1->setChecked(true);

    // The picture box of the selected section's drawing, at its own fixed size.
    PIC = new SectionDrawing(this);
    PIC->setObjectName(QStringLiteral("PIC"));

    btn_load = NewButton(this, "btn_load", QStringLiteral("Load"), kHelpId, &MOMENT_I::btn_load_Click);
    btn_save = NewButton(this, "btn_save", QStringLiteral("Save"), kHelpId, &MOMENT_I::btn_save_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &MOMENT_I::Command3_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &MOMENT_I::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &MOMENT_I::Command2_Click);
}

void MOMENT_I::layOut() {
    // Left: the four dimension rows, 480 twips apart and fixed in place whichever are shown; the
    // unit note; the five results.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < 4; ++i) {
        AddCaptionRow(grid, i, fieldLabels_[i], fields_[i]);
        grid->setRowMinimumHeight(i, Px(480) - grid->verticalSpacing());
    }
    grid->addWidget(Label1, 4, 0, 1, 2);
    grid->setRowMinimumHeight(4, Px(480));
    const std::pair<QLabel*, QLineEdit*> results[] = {
        {L5, txt_area}, {L6, TXT_Y}, {L7, txt_I}, {L8, txt_z}, {L9, TXT_K}};
    for (int i = 0; i < 5; ++i) AddCaptionRow(grid, 5 + i, results[i].first, results[i].second);
    // The widest captions any section or unit system gives.
    const QFontMetrics fm(font());
    int captionWidth = fm.horizontalAdvance(QStringLiteral("Dist to Extreme Fiber (y)   (mm)"));
    captionWidth =
        std::max(captionWidth, fm.horizontalAdvance(QStringLiteral("Radius of Gyration (k)    (mm)")));
    grid->setColumnMinimumWidth(0, captionWidth + 6);

    // The options stand close together at the top of their frame.
    auto* options = qobject_cast<QBoxLayout*>(Frame1->layout());
    options->setSpacing(4);
    options->addStretch();

    // Bottom: Load, Save, Help, Print, Exit from left to right.
    // The window's size is fixed in Form_Load, once the captions of the unit system are in.
    setLayout(Inset(Column(12, {Row(16, {Column({grid, Stretch()}), {PIC, Qt::AlignTop}, Frame1}), Stretch(),
                                ButtonRow({btn_load, btn_save, Command3, Command1, Command2}, 84)}),
                    QMargins(14, 14, 14, 12)));
}

void MOMENT_I::wireFields() {
    EnterFields(this, FieldKind::Numeric, AfterEnter::Tab,
                {{T1, &MOMENT_I::T1_KeyPress},
                 {T2, &MOMENT_I::T2_KeyPress},
                 {T3, &MOMENT_I::T3_KeyPress},
                 {T4, &MOMENT_I::T4_KeyPress}});
    // The results select their text on the focus; nothing reads them and Enter there does nothing.
    for (QLineEdit* box : {txt_area, TXT_Y, txt_I, txt_z, TXT_K}) NumericField(box, {}, AfterEnter::NoTab);

    OptionHandlers(this, {{Option1, &MOMENT_I::Option1_Click},
                          {Option2, &MOMENT_I::Option2_Click},
                          {Option3, &MOMENT_I::Option3_Click},
                          {Option4, &MOMENT_I::Option4_Click},
                          {Option5, &MOMENT_I::Option5_Click},
                          {Option6, &MOMENT_I::Option6_Click},
                          {Option7, &MOMENT_I::Option7_Click},
                          {Option8, &MOMENT_I::Option8_Click},
                          {Option9, &MOMENT_I::Option9_Click},
                          {Option10, &MOMENT_I::Option10_Click}});

    SetTabOrder({T1,      T2,      T3,      T4,       Option1,  Option2,  Option3,  Option4,
                 Option5, Option6, Option7, Option8,  Option9,  Option10, txt_area, TXT_Y,
                 txt_I,   txt_z,   TXT_K,   btn_load, btn_save, Command3, Command1, Command2});
}

void MOMENT_I::describeInputSet() {
    inputSet.title = QStringLiteral("MOMENT OF INERTIA");
    inputSet.defaultFileName = QStringLiteral("moment.dta");
    // The section is written first but applied last, once the four fields hold the loaded texts.
    InputSetItem section = Value(
        QStringLiteral("X-section option"),
        [this] { return option(static_cast<int>(selectedSection()))->objectName(); },
        [this](const QString& name) { return selectByName(name); });
    section.applyAfterAll = true;
    section.check = [this](const QString& name) {
        for (int n = 1; n <= kSectionCount; ++n)
            if (option(n)->objectName() == name) return QString();
        return QStringLiteral("is not one of its options");
    };
    inputSet.items = {section, Field(QStringLiteral("DIM1"), T1), Field(QStringLiteral("DIM2"), T2),
                      Field(QStringLiteral("DIM3"), T3), Field(QStringLiteral("DIM4"), T4)};
    inputSet.beforeDeferred = [this] { loading_ = true; };
    // Whatever the file held (a section name that matches no option, a read error), the flag does
    // not outlive the load: the next section change empties the fields again.
    inputSet.afterRead = [this](bool) { loading_ = false; };
    inputSet.afterLoad = [this] {
        CalcSection();
        return true;
    };
}

void MOMENT_I::Form_Load() {
    loading_ = false;
    // The unit and, for the area, inertia and modulus, its power (written as a digit after it).
    SetCaptions(si(), {{L5, "Area  (in2)", "Area  (mm2)"},
                       {L6, "Dist to Extreme Fiber (y)   (in)", "Dist to Extreme Fiber (y)   (mm)"},
                       {L7, "Moment of Inertia (I)  (in4)", "Moment of Inertia (I)  (mm4)"},
                       {L8, "Section Modulus (Z)  (in3)", "Section Modulus (Z)  (mm3)"},
                       {L9, "Radius of Gyration (k)    (in)", "Radius of Gyration (k)    (mm)"},
                       {Label1, "All dimensions are in INCHES.", "All dimensions are in MILLIMETERS."}});
    Option1_Click();
    // The window's fixed height, or more where the fonts need it.
    FixedSizeAtLeast(this, 0, kHeightTwips);
}

Section MOMENT_I::selectedSection() const {
    for (int n = 1; n <= kSectionCount; ++n)
        if (option(n)->isChecked()) return static_cast<Section>(n);
    return Section::Rectangle;
}

void MOMENT_I::SelectSection() {
    if (!loading_)
        for (QLineEdit* box : {T1, T2, T3, T4, txt_area, TXT_Y, txt_I, txt_z, TXT_K}) box->clear();
    loading_ = false;
    const Section s = selectedSection();
    PIC->setSection(s);
    runSection(s);
    T1->setFocus(Qt::OtherFocusReason);
}

void MOMENT_I::CalcSection() { runSection(selectedSection()); }

void MOMENT_I::runSection(Section section) {
    const SectionLayout& layout = LayoutOf(section);
    for (int i = 0; i < 4; ++i) {
        const bool used = i < layout.fields.size();
        if (used) fieldLabels_[i]->setText(layout.fields[i]);
        fieldLabels_[i]->setVisible(used);
        fields_[i]->setVisible(used);
    }
    const SectionOutcome out = ComputeSection(section, {ReadNumber(T1->text()), ReadNumber(T2->text()),
                                                        ReadNumber(T3->text()), ReadNumber(T4->text())});
    // Dimensions that cannot form the section beep once for the action: a load computes the
    // section it selects and again at its end.
    ActionWriter::Scope action(action_);
    ResultWriter& writer = action_.writer();
    switch (out.status) {
        case SectionOutcome::Status::Silent:
            return;
        case SectionOutcome::Status::Beep:
            writer.fail();
            return;
        case SectionOutcome::Status::Computed:
            break;
    }
    const SectionTexts texts = FormatSection(out.properties);
    writer.writeTexts({{txt_area, texts.area},
                       {TXT_Y, texts.y},
                       {txt_I, texts.inertia},
                       {txt_z, texts.modulus},
                       {TXT_K, texts.gyration}},
                      texts.failed);
}

bool MOMENT_I::selectByName(const QString& name) {
    for (int n = 1; n <= kSectionCount; ++n) {
        QRadioButton* r = option(n);
        if (r->objectName() != name) continue;
        // Selecting the section already selected raises no change; it is selected again all the
        // same, so that a load always ends on the section's drawing with the focus in T1.
        if (r->isChecked())
            SelectSection();
        else
            r->setChecked(true);
        return true;
    }
    return true;  // a name that matches no option selects nothing
}

void MOMENT_I::T1_KeyPress() {
    CalcSection();
    T1->selectAll();
}
void MOMENT_I::T2_KeyPress() { CalcSection(); }
void MOMENT_I::T3_KeyPress() { CalcSection(); }
void MOMENT_I::T4_KeyPress() { CalcSection(); }

void MOMENT_I::Command1_Click() { PrintSelf(); }
void MOMENT_I::Command2_Click() { unloadSelf(); }
void MOMENT_I::Command3_Click() { SendHelpKey(); }
void MOMENT_I::btn_save_Click() { saveInputSet(); }
void MOMENT_I::btn_load_Click() {
    ActionWriter::Scope action(action_);
    loadInputSet();
}

}  // namespace kvt
