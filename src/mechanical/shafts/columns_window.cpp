/*
 * Runs the column strength window: it reads the boxes and options, has ColumnStrength() compute,
 * and writes four results. Form_Load() fills the inputs with a sample column; Enter in an input, a
 * newly selected option and the end of a load start a calculation. calculate() has refused entries
 * settled before it reads the inputs it computes with. A new text in the safe load box posts a
 * Tab, so the focus moves on only when that result changes. The flag loading_ silences refusals
 * while a saved set is applied, and action_ groups the output of one user action.
 */
#include "mechanical/shafts/columns_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <limits>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/refusal.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

columns2::columns2() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Strength  of  Columns"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void columns2::createControls() {
    Command2 = NewButton(this, "Command2", QStringLiteral("Load"), kHelpId, &columns2::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Save"), kHelpId, &columns2::Command1_Click);
    btn_help = NewButton(this, "btn_help", QStringLiteral("Help"), kHelpId, &columns2::btn_help_Click);
    btn_print = NewButton(this, "btn_print", QStringLiteral("Print"), kHelpId, &columns2::btn_print_Click);
    btn_exit = NewButton(this, "btn_exit", QStringLiteral("Exit"), kHelpId, &columns2::btn_exit_Click);
    // Not for the user: the button is hidden and takes no focus. Its handler serves as the
    // calculation that afterLoad calls once a set has been applied.
    btn_calc = NewButton(this, "btn_calc", QStringLiteral("calc"), kHelpId, &columns2::btn_calc_click);
    btn_calc->setFocusPolicy(Qt::NoFocus);
    btn_calc->hide();

    // The inputs' texts depend on the unit system: set in Form_Load.
    txt_length = NewBox(this, "txt_length", kHelpId, 120);
    // The offset and the safety factor get their starting texts here because these are the same in
    // both unit systems. The offset is read and saved but enters no formula.
    txt_offset = NewBox(this, "txt_offset", kHelpId, 120, QStringLiteral("0"));
    txt_yield = NewBox(this, "txt_yield", kHelpId, 120);
    txt_E = NewBox(this, "txt_E", kHelpId, 120);
    txt_I = NewBox(this, "txt_I", kHelpId, 120);
    txt_area = NewBox(this, "txt_area", kHelpId, 120);
    txt_rad_gyr = NewBox(this, "txt_rad_gyr", kHelpId, 120);
    txt_safety_factor = NewBox(this, "txt_safety_factor", kHelpId, 120, QStringLiteral("5"));
    txt_slenderness_ratio = NewBox(this, "txt_slenderness_ratio", kHelpId, 80);
    txt_crit_stress = NewBox(this, "txt_crit_stress", kHelpId, 120);
    txt_crit_load = NewBox(this, "txt_crit_load", kHelpId, 120);
    txt_max_load = NewBox(this, "txt_max_load", kHelpId, 120);
    for (QLineEdit* box :
         {txt_length, txt_offset, txt_yield, txt_E, txt_I, txt_area, txt_rad_gyr, txt_safety_factor,
          txt_slenderness_ratio, txt_crit_stress, txt_crit_load, txt_max_load})
        box->setAlignment(Qt::AlignRight);

    Label1 = NewLabel(this, "Label1");
    lbl_offset = NewLabel(this, "lbl_offset");
    Label12 = NewLabel(this, "Label12");
    Label6 = NewLabel(this, "Label6");
    Label3 = NewLabel(this, "Label3");
    Label5 = NewLabel(this, "Label5");
    Label7 = NewLabel(this, "Label7");
    Label8 = NewLabel(this, "Label8", QStringLiteral("Safety Factor"));
    Label10 = NewLabel(this, "Label10", QStringLiteral(":1"));
    Label13 = NewLabel(this, "Label13", QStringLiteral("Slenderness Ratio "));
    Label14 = NewLabel(this, "Label14");
    lbl_deflection = NewLabel(this, "lbl_deflection");
    Label2 = NewLabel(this, "Label2");

    Frame2 = NewOptionGroup(this, "Frame2", QStringLiteral("End Conditions"));
    opt_both_fixed = NewOption(Frame2, "opt_both_fixed", QStringLiteral("Both Ends Fixed"), kHelpId);
    opt_1fixed_1rounded =
        NewOption(Frame2, "opt_1fixed_1rounded", QStringLiteral("One End Fixed - One End Rounded"), kHelpId);
    opt_both_rounded = NewOption(Frame2, "opt_both_rounded", QStringLiteral("Both Ends Rounded"), kHelpId);
    opt_1fixed_1free =
        NewOption(Frame2, "opt_1fixed_1free", QStringLiteral("One End Fixed - One end Free"), kHelpId);
    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("Formula"));
    opt_johnson = NewOption(Frame1, "opt_johnson", QStringLiteral("Johnson"), kHelpId);
    opt_area =
        NewOption(Frame1, "opt_area", QStringLiteral("American Railway Engineers Association"), kHelpId);
    opt_aisc =
        NewOption(Frame1, "opt_aisc", QStringLiteral("American Institute of Steel Construction"), kHelpId);
    opt_euler = NewOption(Frame1, "opt_euler", QStringLiteral("Euler Formula for Slender Columns"), kHelpId);
    opt_secant = NewOption(Frame1, "opt_secant", QStringLiteral("Secant Formula for Short Columns"), kHelpId);
    // Set before wireFields() connects the option handlers, so checking these two calculates
    // nothing. With both ends rounded C is 1, and the effective length is the length entered.
    opt_both_rounded->setChecked(true);
    opt_euler->setChecked(true);
}

void columns2::layOut() {
    // Left: labels and boxes, top to bottom; the results follow the inputs they come from, the
    // safety factor stands between the critical and the safe load.
    QGridLayout* grid = CaptionGrid({{Label1, txt_length},
                                     {lbl_offset, txt_offset},
                                     {Label12, txt_yield},
                                     {Label6, txt_E},
                                     {Label3, txt_I},
                                     {Label5, txt_area},
                                     {Label7, txt_rad_gyr},
                                     RowGap(10),  // inputs above, results below
                                     {Label14, txt_crit_stress},
                                     {lbl_deflection, txt_crit_load},
                                     {Label8, txt_safety_factor, Label10},  // ":1" beside it
                                     {Label2, txt_max_load}},
                                    10, 8);
    grid->setColumnMinimumWidth(2, 16);

    // Right: end conditions, the slenderness ratio, the formula.
    QVBoxLayout* right =
        Column(12, {Frame2, Row({Stretch(), Label13, txt_slenderness_ratio}), Frame1, Stretch()});
    LayOutAboveButtons(this, Row(24, {grid, right}),
                       ButtonRow({Command2, Command1, btn_help, btn_print, btn_exit}, 84));
}

void columns2::wireFields() {
    // Enter in an input calculates; the focus stays (the safe load's change may move it on). The
    // inputs do not select their text on focus.
    EnterFields(this, FieldKind::Plain, AfterEnter::NoTab,
                {{txt_length, &columns2::txt_length_KeyPress},
                 {txt_offset, &columns2::txt_offset_KeyPress},
                 {txt_yield, &columns2::txt_yield_KeyPress},
                 {txt_E, &columns2::txt_E_KeyPress},
                 {txt_I, &columns2::txt_I_KeyPress},
                 {txt_area, &columns2::txt_area_KeyPress},
                 {txt_rad_gyr, &columns2::txt_rad_gyr_KeyPress},
                 {txt_safety_factor, &columns2::txt_safety_factor_KeyPress}});
    SkipField(txt_crit_load);
    // Qt sends textChanged only when the text really differs, so a calculation that gives the same
    // safe load leaves the focus where it is. Emptying the box or typing in it counts as a change
    // too.
    connect(txt_max_load, &QLineEdit::textChanged, this, &columns2::txt_max_load_Change);

    // Of each option group only the selected option is a Tab stop; an option runs the calculation
    // when it becomes selected, by a click or by a load.
    OptionHandlers(this, {{opt_both_fixed, &columns2::opt_both_fixed_Click},
                          {opt_1fixed_1rounded, &columns2::opt_1fixed_1rounded_Click},
                          {opt_both_rounded, &columns2::opt_both_rounded_Click},
                          {opt_1fixed_1free, &columns2::opt_1fixed_1free_Click},
                          {opt_johnson, &columns2::opt_johnson_Click},
                          {opt_area, &columns2::opt_area_Click},
                          {opt_aisc, &columns2::opt_aisc_Click},
                          {opt_euler, &columns2::opt_euler_Click},
                          {opt_secant, &columns2::opt_secant_Click}});

    // This is not the order on screen. It decides where the Tab posted after a new safe load
    // leads: from txt_E to txt_I, for instance, and from there to txt_length.
    SetTabOrder({btn_exit,
                 btn_print,
                 txt_area,
                 txt_safety_factor,
                 txt_crit_load,
                 txt_E,
                 txt_I,
                 txt_length,
                 Command2,
                 Command1,
                 btn_help,
                 opt_both_fixed,
                 opt_1fixed_1rounded,
                 opt_both_rounded,
                 opt_1fixed_1free,
                 txt_max_load,
                 opt_johnson,
                 opt_area,
                 opt_euler,
                 txt_rad_gyr,
                 opt_secant,
                 txt_yield,
                 txt_offset,
                 opt_aisc,
                 txt_slenderness_ratio,
                 txt_crit_stress});
}

void columns2::describeInputSet() {
    inputSet.title = QStringLiteral("COLUMNS");
    inputSet.defaultFileName = QStringLiteral("columns.dta");
    // Inputs and options only: the four results are left out, because the calculation at the end
    // of a load makes them anew. The formulas stand in a different order here than in the option
    // group, so match them by button and not by position.
    inputSet.items = {
        Field(QStringLiteral("Length"), txt_length),
        Field(QStringLiteral("Offset"), txt_offset),
        Field(QStringLiteral("Yield"), txt_yield),
        Field(QStringLiteral("E"), txt_E),
        Field(QStringLiteral("I"), txt_I),
        Field(QStringLiteral("Area"), txt_area),
        Field(QStringLiteral("Radius of gyration"), txt_rad_gyr),
        Field(QStringLiteral("Safety factor"), txt_safety_factor),
        Choice(QStringLiteral("End conditions"), ChoiceStyle::B,
               {Option(QStringLiteral("Both fixed"), opt_both_fixed),
                Option(QStringLiteral("1 fixed 1 rounded"), opt_1fixed_1rounded),
                Option(QStringLiteral("Both rounded"), opt_both_rounded),
                Option(QStringLiteral("1 fixed 1 free"), opt_1fixed_1free)}),
        Choice(QStringLiteral("Formula"), ChoiceStyle::B,
               {Option(QStringLiteral("AISC"), opt_aisc), Option(QStringLiteral("AREA"), opt_area),
                Option(QStringLiteral("Johnson"), opt_johnson), Option(QStringLiteral("Euler"), opt_euler),
                Option(QStringLiteral("Secant"), opt_secant)}),
    };
    // After the choices are restored the calculation runs once more. It is called directly rather
    // than after the pending events: those are only the Tabs that earlier calculations of the load
    // queued, which move the focus and change no value the calculation reads.
    inputSet.beforeApply = [this] { loading_ = true; };
    // With the flag lowered, the calculation in afterLoad takes the ordinary path and can report a
    // refused value. Left raised, it would silence later entries as well. The argument is ignored:
    // the flag comes down in either case.
    inputSet.afterRead = [this](bool) { loading_ = false; };
    inputSet.afterLoad = [this] {
        btn_calc_click();
        return true;
    };
}

// The captions and the sample values follow si(), and the values replace whatever the seven boxes
// held. No calculation is called here, unlike in the beam window, so the results wait for an
// Enter, a change of option or a load.
void columns2::Form_Load() {
    SetCaptions(si(), {{Label1, kColumnLengthCaptionUs, kColumnLengthCaptionMetric},
                       {lbl_offset, "Eccentric Load Offset (in)", "Eccentric Load Offset (mm)"},
                       {Label12, kYieldCaptionUs, kYieldCaptionMetric},
                       {Label6, kColumnModulusCaptionUs, kColumnModulusCaptionMetric},
                       {Label3, kColumnInertiaCaptionUs, kColumnInertiaCaptionMetric},
                       {Label5, kColumnAreaCaptionUs, kColumnAreaCaptionMetric},
                       {Label7, kGyrationCaptionUs, kGyrationCaptionMetric},
                       {Label14, "Critical Unit Stress (psi)", "Critical Unit Stress (MPa)"},
                       {lbl_deflection, "Critical Load (lb)", "Critical Load (N)"},
                       {Label2, "Maximum Safe Load (lb)", "Maximum Safe Load (N)"}});
    // The column the window opens with, in its units: a steel section 102 in long (I .903 in4,
    // A 2.79 in2, r .569 in), its yield strength and modulus; in metric units the same column
    // converted and rounded.
    txt_length->setText(UnitText(si(), "102", "2591"));
    // At 145 psi to the MPa, 17000 psi is 117.2, rounded to 117, and the modulus of 29000000 psi
    // is exactly 200000.
    txt_yield->setText(UnitText(si(), "17000", "117"));
    txt_E->setText(UnitText(si(), "29000000", "200000"));
    txt_I->setText(UnitText(si(), ".903", "375857"));
    txt_area->setText(UnitText(si(), "2.79", "1800"));
    txt_rad_gyr->setText(UnitText(si(), ".569", "14.45"));
    btn_exit->setFocus(Qt::OtherFocusReason);
}

ColumnInputs columns2::inputs() const {
    auto read = [](const QLineEdit* box) { return ReadNumber(box->text()); };
    // The values are matched to ColumnInputs by position, so this list must keep the order of its
    // members: length, offset, yield, modulus, inertia, area, radius, safety factor. All are
    // doubles, and a swapped pair would compile without complaint.
    return {read(txt_length), read(txt_offset), read(txt_yield),   read(txt_E),
            read(txt_I),      read(txt_area),   read(txt_rad_gyr), read(txt_safety_factor)};
}

// The fixed and free case needs no test of its own: it is what remains when the other three
// options are unchecked.
EndCondition columns2::endCondition() const {
    if (opt_both_fixed->isChecked()) return EndCondition::BothFixed;
    if (opt_1fixed_1rounded->isChecked()) return EndCondition::FixedRounded;
    if (opt_both_rounded->isChecked()) return EndCondition::BothRounded;
    return EndCondition::FixedFree;
}

// opt_area stands for the railway association's formula and has nothing to do with the area in
// txt_area. Secant is what remains when no other option is checked.
ColumnFormula columns2::formula() const {
    if (opt_johnson->isChecked()) return ColumnFormula::Johnson;
    if (opt_area->isChecked()) return ColumnFormula::Railway;
    if (opt_aisc->isChecked()) return ColumnFormula::SteelConstruction;
    if (opt_euler->isChecked()) return ColumnFormula::Euler;
    return ColumnFormula::Secant;
}

// Turns the input named by a refusal into the box that shows it. The offset and the safety factor
// have no ColumnBox value, so ColumnRefusal() never names them.
QLineEdit* columns2::boxOf(ColumnBox box) const {
    switch (box) {
        case ColumnBox::Length:
            return txt_length;
        case ColumnBox::Yield:
            return txt_yield;
        case ColumnBox::Modulus:
            return txt_E;
        case ColumnBox::Inertia:
            return txt_I;
        case ColumnBox::Area:
            return txt_area;
        case ColumnBox::Radius:
            return txt_rad_gyr;
    }
    return txt_length;
}

// A refusal that cannot be settled ends the call with the results untouched, a missing or zero
// input empties all four, and otherwise all four are written. The parameter is the box whose Enter
// started the calculation, or null; SettleRefusals() gets it to tell that box from the others.
void columns2::calculate(QLineEdit* entered) {
    ActionWriter::Scope action(action_);
    if (loading_) {
        // While a set is loading, the refusal is only tested and its message dropped. The
        // calculation in afterLoad meets the same value again with loading_ lowered and reports it
        // then.
        if (ColumnRefusal(inputs(), si())) return;
    } else if (!SettleRefusals(
                   [this]() -> std::optional<EntryRefusal> {
                       // Reads the boxes anew at every call, so a text put back after one refusal
                       // is what the next check sees.
                       const std::optional<Refusal<ColumnBox>> r = ColumnRefusal(inputs(), si());
                       if (!r) return std::nullopt;
                       return EntryRefusal{boxOf(r->box), r->message};
                   },
                   entered)) {
        return;
    }
    // Read after settling, because that may have changed the text of a box; a copy taken at the
    // top could still carry the refused value.
    const ColumnInputs in = inputs();
    const ColumnFormula f = formula();
    std::optional<ColumnResult> r;
    if (f == ColumnFormula::Secant) {
        // The secant search goes through 5901 trial stresses. This object lives to the end of the
        // block, so whileSearching, called if it is set, still runs while it exists.
        BusyPointer busy;
        r = ColumnStrength(in, endCondition(), f, si());
        if (whileSearching) whileSearching();
    } else {
        r = ColumnStrength(in, endCondition(), f, si());
    }
    ResultWriter& out = action_.writer();
    // Emptying a filled safe load box is a change of its text as well, so this path can also post
    // the Tab.
    if (!r) {
        // An input missing or 0: no result can be computed, and none is left from an earlier
        // input. The four boxes are emptied, with one beep.
        for (QLineEdit* box : {txt_slenderness_ratio, txt_crit_stress, txt_crit_load, txt_max_load})
            out.write(box, std::numeric_limits<double>::quiet_NaN(), QStringLiteral("0"));
        return;
    }

    // A value this run did not compute is shown as zero; one with no result (beyond range, or the
    // safe load for a zero safety factor) leaves its box empty, with one beep for the action.
    out.write(txt_slenderness_ratio, r->slenderness, QStringLiteral("0"));
    out.write(txt_crit_stress, r->stress.value_or(0.0), QStringLiteral("0.0"));
    out.write(txt_crit_load, r->load.value_or(0.0), QStringLiteral("0.0"));
    // Written last, so the other three results already stand when its change posts the Tab. For
    // the U.S. sample column, with Euler and both ends rounded, the stress is about 8907 psi and
    // the load about 24850 lb; divided by the safety factor of 5, that gives a safe load of about
    // 4970 lb.
    out.write(txt_max_load, r->safeLoad, QStringLiteral("0.0"));
}

// The key is posted, not handled at once, so calculate() finishes before the focus moves.
void columns2::txt_max_load_Change() { platform().postKey(Qt::Key_Tab); }

void columns2::Command1_Click() { saveInputSet(); }

void columns2::Command2_Click() {
    // Joins the calculations of the load, from the restored options to the one in afterLoad, into
    // one action, so values with no result give one beep in all.
    ActionWriter::Scope action(action_);
    loadInputSet();
}

void columns2::btn_help_Click() { SendHelpKey(); }

void columns2::btn_print_Click() { PrintSelf(); }

void columns2::btn_exit_Click() { unloadSelf(); }

}  // namespace kvt
