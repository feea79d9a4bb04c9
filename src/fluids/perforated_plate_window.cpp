/*
 * Builds the window that turns a perforation pattern, an air velocity and a temperature into a
 * pressure drop, and routes its events to the calculation functions. The constructor creates the
 * controls first, because layout and binding use the pointers made there. An Enter opens an action
 * scope, settles refused entries, reads the boxes into a PerfTexts, computes, and writes the
 * results back. Enter in the flow or area box derives the velocity before that; picking a pattern
 * replaces the stored coefficients that later calculations use.
 */
#include "fluids/perforated_plate_window.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"

namespace kvt {

namespace {
constexpr int kBoxWidth = 100;
}  // namespace

perfloss::perfloss() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Air  Flow  Thru  Perforated  Plate"));
    createControls();
    layOut();
    wireFields();
}

void perfloss::createControls() {
    // The pattern list can be typed into; what is typed picks nothing.
    Combo1 = NewCombo(this, "Combo1", kHelpId, true);
    // A QComboBox that can be typed into appends the typed text on Enter by default. Such an entry
    // would sit at position 8, past the eight patterns, where CoefficientsOf returns zeros.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFixedWidth(kBoxWidth);
    // These starting texts are U.S. figures. Form_Load sets the entries again for the unit system
    // in use, and its first calculation writes the ratio.
    txt_sqft = NewBox(this, "txt_sqft", kHelpId, kBoxWidth, QStringLiteral("1"));
    txt_cfm = NewBox(this, "txt_cfm", kHelpId, kBoxWidth, QStringLiteral("1000"));
    txt_fpm = NewBox(this, "txt_fpm", kHelpId, kBoxWidth, QStringLiteral("1000"));
    txt_temp = NewBox(this, "txt_temp", kHelpId, kBoxWidth, QStringLiteral("70"));
    txt_density = NewBox(this, "txt_density", kHelpId, kBoxWidth, QStringLiteral(".075"));
    txt_atr = NewBox(this, "txt_atr", kHelpId, kBoxWidth, QStringLiteral("1"));
    txt_p_drop = NewBox(this, "txt_p_drop", kHelpId, kBoxWidth);
    for (QLineEdit* b : {txt_sqft, txt_cfm, txt_fpm, txt_temp, txt_density, txt_atr, txt_p_drop})
        b->setAlignment(Qt::AlignRight);

    Label1 = NewCaption(this, "Label1", QStringLiteral("Perf Pattern % Open Area"));
    Label2 = NewCaption(this, "Label2");
    Label4 = NewCaption(this, "Label4");
    Label5 = NewCaption(this, "Label5");
    Label6 = NewCaption(this, "Label6");
    Label7 = NewCaption(this, "Label7");
    Label9 = NewCaption(this, "Label9");
    Label10 = NewCaption(this, "Label10", QStringLiteral("Absolute Temp Ratio"));

    Command3 = NewButton(this, "Command3", QStringLiteral("Print"), kHelpId, &perfloss::Command3_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Help"), kHelpId, &perfloss::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &perfloss::Command1_Click);
}

void perfloss::layOut() {
    QGridLayout* grid = CaptionGrid({{Label1, Combo1},
                                     {Label2, txt_sqft},
                                     {Label4, txt_cfm},
                                     {Label5, txt_fpm},
                                     {Label6, txt_temp},
                                     RowGap(8),  // entries above, results below
                                     {Label10, txt_atr},
                                     {Label7, txt_density},
                                     {Label9, txt_p_drop}},
                                    10, 8);
    LayOutAboveButtons(this, grid, ButtonRow({Command3, Command2, Command1}, 84));
}

void perfloss::wireFields() {
    // Each pair ties a box to the member through which refusals, reads and writes name it. All the
    // members are QString, so a swapped pair would still compile and show a figure in the wrong
    // box.
    boxes = {{txt_sqft, &PerfTexts::sqft},   {txt_cfm, &PerfTexts::cfm},         {txt_fpm, &PerfTexts::fpm},
             {txt_temp, &PerfTexts::temp},   {txt_density, &PerfTexts::density}, {txt_atr, &PerfTexts::atr},
             {txt_p_drop, &PerfTexts::pDrop}};

    // Enter calculates, is swallowed, and the focus stays; no box selects its text on arrival.
    EnterFields(this, FieldKind::Plain, AfterEnter::NoTab,
                {{txt_cfm, &perfloss::txt_cfm_KeyPress},
                 {txt_sqft, &perfloss::txt_sqft_KeyPress},
                 {txt_fpm, &perfloss::txt_fpm_KeyPress},
                 {txt_temp, &perfloss::txt_temp_KeyPress}});
    // A pattern is picked from the list; Enter on a typed text picks nothing.
    ListEnterField(Combo1, {}, AfterEnter::NoTab);
    // The activated signal comes from a user's choice only, not from filling the list or setting
    // its position in code, which is why Form_Load calls Combo1_Click itself.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });

    SetTabOrder({Combo1, txt_sqft, txt_cfm, txt_fpm, txt_temp, txt_atr, txt_density, txt_p_drop, Command3,
                 Command2, Command1});
}

void perfloss::Form_Load() {
    SetCaptions(si(), {{Label2, kPerfAreaCaptionUs, kPerfAreaCaptionMetric},
                       {Label4, kPerfFlowCaptionUs, kPerfFlowCaptionMetric},
                       {Label5, kPerfVelocityCaptionUs, kPerfVelocityCaptionMetric},
                       {Label6, kPerfTempCaptionUs, kPerfTempCaptionMetric},
                       {Label7, "Air Density (lbs/ft3)", "Air Density (kg/m3)"},
                       {Label9, "Pressure Drop (in WC)", "Pressure Drop (Pa)"}});
    // The metric defaults are the U.S. ones converted: 1 ft2, 1000 cfm, 1000 fpm, 70 F.
    txt_sqft->setText(UnitText(si(), "1", "0.0929"));
    txt_cfm->setText(UnitText(si(), "1000", "0.472"));
    txt_fpm->setText(UnitText(si(), "1000", "5.08"));
    txt_temp->setText(UnitText(si(), "70", "21"));
    txt_density->setText(UnitText(si(), "0.075", "1.201923"));
    txt_p_drop->clear();

    // Emptied first, so that loading again does not list the eight patterns twice.
    Combo1->clear();
    for (const PerfPattern& p : kPerfPatterns) Combo1->addItem(QString::fromLatin1(p.entry));
    PickEntry(Combo1, 0);
    // The entry texts must be in place by now, as both calls read them from the boxes. With the
    // U.S. defaults the ratio is 530 / 530 = 1 and the 10 % curve gives 16.2 - 2 + 0.1714 = 14.371
    // inches of water.
    ActionWriter::Scope action(action_);
    Combo1_Click();
    CalcPressureDrop();
}

// PerfRefusal names one box at a time, in the order area, flow, velocity, temperature.
bool perfloss::settled(QString PerfTexts::*entered) {
    return boxes.settle([this](const PerfTexts& in) { return PerfRefusal(in, si()); }, entered);
}

void perfloss::CalcPressureDrop(QString PerfTexts::*entered) {
    ActionWriter::Scope action(action_);
    if (!settled(entered)) return;
    // The velocity counts as given, even where it disagrees with the flow and area boxes, which
    // the calculation does not read.
    calculate(true);
}

void perfloss::calculate(bool velocityKnown) {
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // hides the free one.
    PerfRun run = kvt::CalcPressureDrop(boxes.read(), coefficients, si());
    // The curve gives a drop even at velocity 0 (0.1714 inch for the 10 % pattern), so the drop
    // has to be cleared explicitly.
    if (!velocityKnown) run.texts.pDrop.clear();
    boxes.write(action_.writer(), run.texts, run.failed,
                {&PerfTexts::atr, &PerfTexts::density, &PerfTexts::pDrop});
}

void perfloss::Combo1_Click() {
    ActionWriter::Scope action(action_);
    // With no entry selected the position is -1 and the coefficients become 0; the curve then
    // gives 0, which is raised to the least drop of 0.1 inch.
    coefficients = CoefficientsOf(Combo1->currentIndex());
    CalcPressureDrop();
}

void perfloss::reconcileAndCalculate() {
    // The velocity has to be written to its box before calculate runs, because calculate reads the
    // boxes again. For 500 cfm and an area of 0, the area becomes 1 and the velocity 500.
    const PerfRun flow = ReconcileFlow(boxes.read());
    boxes.write(action_.writer(), flow.texts, flow.failed, {&PerfTexts::sqft, &PerfTexts::fpm});
    // A flow and area whose velocity has no value leave no drop beside the emptied velocity.
    calculate(!flow.failed);
}

void perfloss::txt_cfm_KeyPress() {
    // reconcileAndCalculate writes twice and opens no scope of its own, so its callers must hold
    // one.
    ActionWriter::Scope action(action_);
    if (!settled(&PerfTexts::cfm)) return;
    reconcileAndCalculate();
}

void perfloss::txt_sqft_KeyPress() {
    ActionWriter::Scope action(action_);
    if (!settled(&PerfTexts::sqft)) return;
    reconcileAndCalculate();
}

void perfloss::Command1_Click() { unloadSelf(); }

void perfloss::Command2_Click() { SendHelpKey(); }

void perfloss::Command3_Click() { PrintSelf(); }

}  // namespace kvt
