/*
 * Shows one fan's operating point in two columns of boxes and, at an Enter, turns the boxes' texts
 * into new ones through a calculation that knows nothing of widgets. The constructor builds,
 * arranges and wires the controls; Form_Load then gives them captions and starting texts in the
 * current unit system. Each computing Enter reaches run with two things: the calculation for that
 * box and the field the box is bound to. From there the texts are read through the box binding,
 * checked, computed and written back the same way. The window keeps no numbers of its own, so what
 * a box shows is what the next Enter works from.
 */
#include "fluids/fan_law_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"

namespace kvt {

namespace {

constexpr int kBoxWidth = 90;  // every box, in pixels

}  // namespace

// The three steps must keep this order: the control pointers have no initial value in the class,
// layOut places the controls that createControls makes, and wireFields binds and connects them.
FanLawCalc::FanLawCalc() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("FAN  LAW  CALCULATOR"));
    createControls();
    layOut();
    wireFields();
}

void FanLawCalc::createControls() {
    // The boxes' texts come from FanLawDefaults as the window loads.
    rpm1 = NewBox(this, "rpm1", kHelpId, kBoxWidth);
    cfm1 = NewBox(this, "cfm1", kHelpId, kBoxWidth);
    txt_massflow1 = NewBox(this, "txt_massflow1", kHelpId, kBoxWidth);
    sp1 = NewBox(this, "sp1", kHelpId, kBoxWidth);
    hp1 = NewBox(this, "hp1", kHelpId, kBoxWidth);
    Hz1 = NewBox(this, "Hz1", kHelpId, kBoxWidth);
    txt_degf1 = NewBox(this, "txt_degf1", kHelpId, kBoxWidth);
    txt_degc1 = NewBox(this, "txt_degc1", kHelpId, kBoxWidth);
    txt_rpm2 = NewBox(this, "txt_rpm2", kHelpId, kBoxWidth);
    txt_cfm2 = NewBox(this, "txt_cfm2", kHelpId, kBoxWidth);
    txt_massflow2 = NewBox(this, "txt_massflow2", kHelpId, kBoxWidth);
    txt_sp2 = NewBox(this, "txt_sp2", kHelpId, kBoxWidth);
    txt_hp2 = NewBox(this, "txt_hp2", kHelpId, kBoxWidth);
    txt_hz2 = NewBox(this, "txt_hz2", kHelpId, kBoxWidth);
    txt_degf2 = NewBox(this, "txt_degf2", kHelpId, kBoxWidth);
    txt_degc2 = NewBox(this, "txt_degc2", kHelpId, kBoxWidth);
    txt_atr = NewBox(this, "txt_atr", kHelpId, kBoxWidth);

    // The columns' headings, bold and centred over their columns.
    Label1 = NewLabel(this, "Label1", FanColumnHeading(true));
    Label6 = NewLabel(this, "Label6", FanColumnHeading(false));
    // font() hands back a copy, so making it bold changes nothing on screen until setFont puts it
    // on both headings.
    QFont bold = Label1->font();
    bold.setBold(true);
    for (QLabel* heading : {Label1, Label6}) {
        heading->setAlignment(Qt::AlignHCenter);
        heading->setFont(bold);
    }
    // The captions get their text in Form_Load, since most depend on the unit system. Their
    // numbers follow no row order (Label18 is the base mass flow, Label17 the adjusted one), so
    // the pairings in layOut and Form_Load must agree, or a box would stand beside another
    // quantity's unit.
    Label2 = NewCaption(this, "Label2");
    Label7 = NewCaption(this, "Label7");
    Label3 = NewCaption(this, "Label3");
    Label8 = NewCaption(this, "Label8");
    Label18 = NewCaption(this, "Label18");
    Label17 = NewCaption(this, "Label17");
    Label4 = NewCaption(this, "Label4");
    Label9 = NewCaption(this, "Label9");
    Label5 = NewCaption(this, "Label5");
    Label10 = NewCaption(this, "Label10");
    Label14 = NewCaption(this, "Label14");
    Label12 = NewCaption(this, "Label12");
    Label13 = NewCaption(this, "Label13");
    Label11 = NewCaption(this, "Label11");
    Label16 = NewCaption(this, "Label16");
    Label15 = NewCaption(this, "Label15");
    Label19 = NewCaption(this, "Label19");

    Command4 = NewButton(this, "Command4", QStringLiteral("Clear"), kHelpId, &FanLawCalc::Command4_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &FanLawCalc::Command3_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &FanLawCalc::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &FanLawCalc::Command1_Click);
}

void FanLawCalc::layOut() {
    // Each column: its unit labels before its boxes, row for row; the ratio below the adjusted one.
    QGridLayout* base = CaptionGrid({{Label2, rpm1},
                                     {Label3, cfm1},
                                     {Label18, txt_massflow1},
                                     {Label4, sp1},
                                     {Label5, hp1},
                                     {Label14, Hz1},
                                     {Label13, txt_degf1},
                                     {Label16, txt_degc1}},
                                    10, 8);
    QGridLayout* adjusted = CaptionGrid({{Label7, txt_rpm2},
                                         {Label8, txt_cfm2},
                                         {Label17, txt_massflow2},
                                         {Label9, txt_sp2},
                                         {Label10, txt_hp2},
                                         {Label12, txt_hz2},
                                         {Label11, txt_degf2},
                                         {Label15, txt_degc2},
                                         {Label19, txt_atr}},
                                        10, 8);
    for (QGridLayout* grid : {base, adjusted}) grid->setColumnMinimumWidth(0, 48);
    // Each column in a ruled frame, its heading over a rule.
    const QMargins inside(14, 8, 14, 14);
    // The adjusted grid has nine rows to the base grid's eight, the ratio being the extra one. The
    // stretch under each grid takes up spare height, so that equal quantities stay level across
    // the two frames.
    LayOutAboveButtons(this,
                       Row(20, {NewRuledFrame(this, inside, 16, 8, {Label1, base, Stretch()}),
                                NewRuledFrame(this, inside, 16, 8, {Label6, adjusted, Stretch()})}),
                       ButtonRow({Command4, Command3, Command2, Command1}, 84));
}

void FanLawCalc::wireFields() {
    // This table alone ties a widget to its place in FanLawTexts. Every field is a QString, so two
    // swapped entries would still compile and quietly feed one quantity into another's formula.
    boxes = {{rpm1, &FanLawTexts::rpm1},
             {cfm1, &FanLawTexts::cfm1},
             {txt_massflow1, &FanLawTexts::massflow1},
             {sp1, &FanLawTexts::sp1},
             {hp1, &FanLawTexts::hp1},
             {Hz1, &FanLawTexts::hz1},
             {txt_degf1, &FanLawTexts::degf1},
             {txt_degc1, &FanLawTexts::degc1},
             {txt_rpm2, &FanLawTexts::rpm2},
             {txt_cfm2, &FanLawTexts::cfm2},
             {txt_massflow2, &FanLawTexts::massflow2},
             {txt_sp2, &FanLawTexts::sp2},
             {txt_hp2, &FanLawTexts::hp2},
             {txt_hz2, &FanLawTexts::hz2},
             {txt_degf2, &FanLawTexts::degf2},
             {txt_degc2, &FanLawTexts::degc2},
             {txt_atr, &FanLawTexts::atr}};

    // Base column: Enter ends with a Tab; only the flow and the temperatures compute.
    EnterFields(this, FieldKind::Numeric, AfterEnter::Tab,
                {{cfm1, &FanLawCalc::cfm1_KeyPress},
                 {txt_degf1, &FanLawCalc::txt_DegF1_KeyPress},
                 {txt_degc1, &FanLawCalc::txt_DegC1_KeyPress}});
    // These six have no calculation behind their Enter. The adjusted mass flow is among them
    // because it is a result of the other adjusted boxes, and no handler takes it as a starting
    // point.
    for (QLineEdit* b : {rpm1, sp1, hp1, Hz1, txt_massflow1, txt_massflow2}) NumericField(b);
    // Adjusted column: Enter computes and the focus stays.
    EnterFields(this, FieldKind::Numeric, AfterEnter::NoTab,
                {{txt_rpm2, &FanLawCalc::txt_rpm2_KeyPress},
                 {txt_cfm2, &FanLawCalc::txt_cfm2_KeyPress},
                 {txt_sp2, &FanLawCalc::txt_sp2_KeyPress},
                 {txt_hp2, &FanLawCalc::txt_hp2_KeyPress},
                 {txt_hz2, &FanLawCalc::txt_Hz2_KeyPress},
                 {txt_degf2, &FanLawCalc::txt_DegF2_KeyPress},
                 {txt_degc2, &FanLawCalc::txt_DegC2_KeyPress}});
    // The ratio is the program's to write: the focus passes straight on.
    SkipField(txt_atr);

    // Tab runs down the base column, then the adjusted one, then the buttons as Clear, Exit,
    // Print, Help, which is not their left-to-right order on screen.
    SetTabOrder({rpm1,      cfm1,      txt_massflow1, sp1,           hp1,      Hz1,      txt_degf1,
                 txt_degc1, txt_rpm2,  txt_cfm2,      txt_massflow2, txt_sp2,  txt_hp2,  txt_hz2,
                 txt_degf2, txt_degc2, txt_atr,       Command4,      Command1, Command2, Command3});
}

void FanLawCalc::Form_Load() {
    // The captions name the boxes in the calculation's messages too.
    const std::pair<FanQuantity, std::pair<QLabel*, QLabel*>> captions[] = {
        {FanQuantity::Speed, {Label2, Label7}},      {FanQuantity::Flow, {Label3, Label8}},
        {FanQuantity::MassFlow, {Label18, Label17}}, {FanQuantity::Pressure, {Label4, Label9}},
        {FanQuantity::Power, {Label5, Label10}},     {FanQuantity::Frequency, {Label14, Label12}},
        {FanQuantity::DegF, {Label13, Label11}},     {FanQuantity::DegC, {Label16, Label15}}};
    // One caption serves both columns, so a quantity cannot show different units on its two sides.
    // The ratio exists only once and is set apart below.
    for (const auto& [quantity, labels] : captions) {
        labels.first->setText(FanCaption(quantity, si()));
        labels.second->setText(FanCaption(quantity, si()));
    }
    Label19->setText(FanCaption(FanQuantity::Ratio, si()));
    boxes.write(FanLawDefaults(si()), false);
    rpm1->setFocus(Qt::OtherFocusReason);
}

// `entered` must name the box whose Enter `handler` computes, because a refusal there ends the run
// while one in another box does not.
void FanLawCalc::run(FanLawResult (*handler)(const FanLawTexts&, bool), QString FanLawTexts::*entered) {
    // The Enter's own refusals first (the entered box's stops it), then any other box's: a refused
    // box shows its accepted text again and the Enter goes on.
    const auto check = [this, handler](const FanLawTexts& in) {
        // The handler serves here as a trial: only its refusal is looked at, and the texts it
        // computed are dropped.
        const std::optional<BoxRefusal<FanLawTexts>> r = handler(in, si()).refused;
        return r ? r : FanLawRefusal(in, si());
    };
    // When settle returns false the Enter ends here, and no results are written.
    if (!boxes.settle(check, entered)) return;
    // The boxes are read afresh and the handler runs again, because settling may have put an
    // earlier text back in a box; results from the trial could belong to a figure no longer shown.
    boxes.write(handler(boxes.read(), si()));
}

void FanLawCalc::cfm1_KeyPress() { run(EnterInBaseFlow, &FanLawTexts::cfm1); }
void FanLawCalc::txt_DegF1_KeyPress() { run(EnterInDegF1, &FanLawTexts::degf1); }
void FanLawCalc::txt_DegC1_KeyPress() { run(EnterInDegC1, &FanLawTexts::degc1); }
// For example, with the ratio at 1, going from 1000 to 1200 RPM gives r = 1.2: flow times 1.2,
// static pressure times 1.44 and power times 1.728.
void FanLawCalc::txt_rpm2_KeyPress() { run(EnterInSpeed2, &FanLawTexts::rpm2); }
void FanLawCalc::txt_cfm2_KeyPress() { run(EnterInFlow2, &FanLawTexts::cfm2); }
void FanLawCalc::txt_sp2_KeyPress() { run(EnterInPressure2, &FanLawTexts::sp2); }
void FanLawCalc::txt_hp2_KeyPress() { run(EnterInPower2, &FanLawTexts::hp2); }
void FanLawCalc::txt_Hz2_KeyPress() { run(EnterInFrequency2, &FanLawTexts::hz2); }
// For example, 70 F at the base and 120 F here give a ratio of 579.7 / 529.7 = 1.094, so static
// pressure and power come to about 0.914 of their value at equal temperatures.
void FanLawCalc::txt_DegF2_KeyPress() { run(EnterInDegF2, &FanLawTexts::degf2); }
void FanLawCalc::txt_DegC2_KeyPress() { run(EnterInDegC2, &FanLawTexts::degc2); }

void FanLawCalc::Command1_Click() { unloadSelf(); }

void FanLawCalc::Command2_Click() { PrintSelf(); }

void FanLawCalc::Command3_Click() { SendHelpKey(); }

// Clear does not go through run, so no box is checked first and an impossible figure cannot hold
// it up. The captions stay as Form_Load set them.
void FanLawCalc::Command4_Click() { boxes.write(FanLawCleared(), false); }

}  // namespace kvt
