#include "mechanical/shafts/critspeed_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <iterator>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/window_parts.h"
#include "mechanical/shafts/critspeed_sketch.h"
#include "shell/general.h"

namespace kvt {

namespace {

// The fourteen boxes: the nine inputs, then the five results.
struct BoxEntry {
    QLineEdit* crit_spd::*box;
    const char* name;
};
constexpr BoxEntry kBoxes[] = {
    {&crit_spd::txt_brg_spacing, "txt_brg_spacing"},
    {&crit_spd::txt_overhang, "txt_overhang"},
    {&crit_spd::txt_shaft_dia, "txt_shaft_dia"},
    {&crit_spd::txt_shaft_weight, "txt_shaft_weight"},
    {&crit_spd::txt_moment_i, "txt_moment_i"},
    {&crit_spd::txt_elastic_mod, "txt_elastic_mod"},
    {&crit_spd::txt_impeller_wt, "txt_impeller_wt"},
    {&crit_spd::txt_brg_tolerance, "txt_brg_tolerance"},
    {&crit_spd::txt_spring_constant, "txt_spring_constant"},
    {&crit_spd::txt_brg_eccentricity, "txt_brg_eccentricity"},
    {&crit_spd::txt_support_flex, "txt_support_flex"},
    {&crit_spd::txt_static_deflection, "txt_static_deflection"},
    {&crit_spd::txt_critical_rpm, "txt_critical_rpm"},
    {&crit_spd::txt_max_rpm, "txt_max_rpm"},
};
constexpr int kInputCount = 9;

}  // namespace

crit_spd::crit_spd() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Critical  Speed  of  Cantilever  Shafts"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void crit_spd::createControls() {
    // The boxes, numbers to the right; the nine inputs light cyan.
    for (int i = 0; i < int(std::size(kBoxes)); ++i) {
        QLineEdit* b = NewBox(this, kBoxes[i].name, kHelpId, 110);
        b->setAlignment(Qt::AlignRight);
        if (i < kInputCount) SetColours(b, {{QPalette::Base, kEntryColour}, {QPalette::Text, Qt::black}});
        this->*kBoxes[i].box = b;
    }

    Label9 = NewLabel(this, "Label9");
    Label10 = NewLabel(this, "Label10");
    Label11 = NewLabel(this, "Label11");
    Label12 = NewLabel(this, "Label12");
    Label31 = NewLabel(this, "Label31");
    Label14 = NewLabel(this, "Label14");
    Label13 = NewLabel(this, "Label13");
    Label20 = NewLabel(this, "Label20");
    Label22 = NewLabel(this, "Label22");
    Label29 = NewLabel(this, "Label29");
    Label27 = NewLabel(this, "Label27");
    Label24 = NewLabel(this, "Label24");
    Label8 = NewLabel(this, "Label8", QStringLiteral("(rpm)"));
    Label15 = NewLabel(this, "Label15", QStringLiteral("(rpm)"));
    Label1 = NewLabel(this, "Label1", QStringLiteral("a ="));
    Label2 = NewLabel(this, "Label2", QStringLiteral("L ="));
    Label3 = NewLabel(this, "Label3", QStringLiteral("d ="));
    Label5 = NewLabel(this, "Label5", QStringLiteral("Shaft Weight"));
    Label30 = NewLabel(this, "Label30", QStringLiteral("Moment of Inertia"));
    Label6 = NewLabel(this, "Label6", QStringLiteral("Elastic Modulus"));
    Label4 = NewLabel(this, "Label4", QStringLiteral("Impeller Weight"));
    Label21 = NewLabel(this, "Label21", QStringLiteral("Bearing Tolerance"));
    Label23 = NewLabel(this, "Label23", QStringLiteral("Support Spring Constant"));
    Label28 = NewLabel(this, "Label28", QStringLiteral("Defl. (brg tolerance)"));
    Label26 = NewLabel(this, "Label26", QStringLiteral("Defl. (support flexure)"));
    Label25 = NewLabel(this, "Label25", QStringLiteral("Defl. (static deflection)"));
    Label7 = NewLabel(this, "Label7", QStringLiteral("Critical Speed"));
    Label16 = NewLabel(this, "Label16", QStringLiteral("Max Speed"));

    // The sketch's three marks stand on the sketch, placed by it.
    sketch = new ShaftSketch(this);
    sketch->setObjectName(QStringLiteral("sketch"));
    Label17 = NewLabel(sketch, "Label17", QStringLiteral("a"));
    Label18 = NewLabel(sketch, "Label18", QStringLiteral("L"));
    Label19 = NewLabel(sketch, "Label19", QStringLiteral("d"));
    sketch->setMarks(Label17, Label18, Label19);

    // The two frames, filled in layOut().
    fra_inputs = NewGroupBox(this, "fra_inputs", QStringLiteral("Shaft and Supports"));
    fra_results = NewGroupBox(this, "fra_results", QStringLiteral("Deflection and Speed"));

    Command5 = NewButton(this, "Command5", QStringLiteral("Load"), kHelpId, &crit_spd::Command5_Click);
    Command4 = NewButton(this, "Command4", QStringLiteral("Save"), kHelpId, &crit_spd::Command4_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &crit_spd::Command3_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &crit_spd::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &crit_spd::Command2_Click);
    btn_calc = NewButton(this, "btn_calc", QStringLiteral("calc"), kHelpId, &crit_spd::btn_calc_click);
    btn_calc->setFocusPolicy(Qt::NoFocus);
    btn_calc->hide();
}

void crit_spd::layOut() {
    // Each frame: a name, a box and a unit on each row, the units in a column of their own.
    QGridLayout* inputs = CaptionGrid({{Label1, txt_brg_spacing, Label9},
                                       {Label2, txt_overhang, Label10},
                                       {Label3, txt_shaft_dia, Label11},
                                       {Label5, txt_shaft_weight, Label12},
                                       {Label30, txt_moment_i, Label31},
                                       {Label6, txt_elastic_mod, Label14},
                                       {Label4, txt_impeller_wt, Label13},
                                       {Label21, txt_brg_tolerance, Label20},
                                       {Label23, txt_spring_constant, Label22}},
                                      8, 8);
    QGridLayout* results = CaptionGrid({{Label28, txt_brg_eccentricity, Label29},
                                        {Label26, txt_support_flex, Label27},
                                        {Label25, txt_static_deflection, Label24},
                                        {Label7, txt_critical_rpm, Label8},
                                        {Label16, txt_max_rpm, Label15}},
                                       8, 8);
    for (QGridLayout* grid : {inputs, results}) grid->setColumnMinimumWidth(2, 52);
    fra_inputs->setLayout(inputs);
    fra_results->setLayout(results);

    LayOutAboveButtons(
        this, Row(16, {{fra_inputs, Qt::AlignTop}, Column(12, {sketch, fra_results, Stretch()})}),
        ButtonRow({Command5, Command4, Command3, Command1, Command2}, 84), QMargins(16, 16, 16, 16), 16);
}

void crit_spd::wireFields() {
    critical_entry_.attach(txt_critical_rpm);
    max_entry_.attach(txt_max_rpm);
    EnterFields(this, FieldKind::Numeric, AfterEnter::Tab,
                {{txt_brg_spacing, &crit_spd::txt_brg_spacing_KeyPress},
                 {txt_overhang, &crit_spd::txt_overhang_KeyPress},
                 {txt_shaft_dia, &crit_spd::txt_shaft_dia_KeyPress},
                 {txt_shaft_weight, &crit_spd::txt_shaft_weight_KeyPress},
                 {txt_moment_i, &crit_spd::txt_moment_i_KeyPress},
                 {txt_elastic_mod, &crit_spd::txt_elastic_mod_KeyPress},
                 {txt_impeller_wt, &crit_spd::txt_impeller_wt_KeyPress},
                 {txt_brg_tolerance, &crit_spd::txt_brg_tolerance_KeyPress},
                 {txt_spring_constant, &crit_spd::txt_spring_constant_KeyPress}});
    // Enter in a speed box searches; the focus stays there.
    EnterFields(this, FieldKind::Numeric, AfterEnter::NoTab,
                {{txt_critical_rpm, &crit_spd::txt_critical_rpm_KeyPress},
                 {txt_max_rpm, &crit_spd::txt_max_rpm_KeyPress}});
    SkipField(txt_brg_eccentricity);
    SkipField(txt_support_flex);
    SkipField(txt_static_deflection);

    // The diameter, the results and Help, Print and Exit are reached with the mouse only.
    for (QWidget* w : std::initializer_list<QWidget*>{txt_shaft_dia, txt_brg_eccentricity, txt_support_flex,
                                                      txt_static_deflection, txt_critical_rpm, txt_max_rpm,
                                                      Command3, Command1, Command2})
        w->setFocusPolicy(Qt::ClickFocus);
    SetTabOrder({txt_brg_spacing, txt_overhang, txt_shaft_dia, txt_shaft_weight, txt_moment_i,
                 txt_elastic_mod, txt_impeller_wt, txt_brg_tolerance, txt_spring_constant, Command5, Command4,
                 Command3, Command1, Command2, txt_brg_eccentricity, txt_support_flex, txt_static_deflection,
                 txt_critical_rpm, txt_max_rpm});
}

void crit_spd::describeInputSet() {
    inputSet.title = QStringLiteral("CRITICAL SPEED");
    inputSet.defaultFileName = QStringLiteral("critsped.dta");
    inputSet.loadDialogTitle = QStringLiteral("Load data file...");
    inputSet.items = {
        Field(QStringLiteral("Bearing spacing"), txt_brg_spacing),
        Field(QStringLiteral("Overhang"), txt_overhang),
        Field(QStringLiteral("Shaft dia"), txt_shaft_dia),
        Field(QStringLiteral("Shaft weight"), txt_shaft_weight),
        Field(QStringLiteral("Moment of inertia"), txt_moment_i),
        Field(QStringLiteral("Elastic modulus"), txt_elastic_mod),
        Field(QStringLiteral("Impeller weight"), txt_impeller_wt),
        Field(QStringLiteral("Bearing tolerance"), txt_brg_tolerance),
        Field(QStringLiteral("Support spring constant"), txt_spring_constant),
    };
    inputSet.afterLoad = [this] {
        btn_calc_click();
        return true;
    };
}

void crit_spd::Form_Load() {
    SetCaptions(si(), {{Label9, "(in)", "(mm)"},
                       {Label10, "(in)", "(mm)"},
                       {Label11, "(in)", "(mm)"},
                       {Label12, "(lb/in)", "(kg/m)"},
                       {Label31, "(in4)", "(mm4)"},
                       {Label14, "(psi)", "(MPa)"},
                       {Label13, "(lb)", "(kg)"},
                       {Label20, "(in)", "(mm)"},
                       {Label22, "(lb/in)", "(N/mm)"},
                       {Label29, "(in)", "(mm)"},
                       {Label27, "(in)", "(mm)"},
                       {Label24, "(in)", "(mm)"}});

    txt_brg_spacing->setText(UnitText(si(), "8", "200"));
    txt_overhang->setText(UnitText(si(), "6", "150"));
    txt_shaft_dia->setText(UnitText(si(), "1", "25"));
    txt_shaft_weight->clear();
    txt_moment_i->clear();
    txt_elastic_mod->setText(UnitText(si(), "30000000", "206842"));
    txt_impeller_wt->clear();
    txt_brg_tolerance->setText(UnitText(si(), ".001", ".025"));
    // 35025 N/mm is the U.S. default of 200000 lb/in.
    txt_spring_constant->setText(UnitText(si(), "200000", "35025"));

    shaft_weight_entered = false;
    moment_entered = false;
    txt_brg_spacing->setFocus(Qt::OtherFocusReason);
}

CritSpeedInputs crit_spd::readInputs() const {
    CritSpeedInputs in;
    in.a = ReadNumber(txt_brg_spacing->text());
    in.L = ReadNumber(txt_overhang->text());
    in.d = ReadNumber(txt_shaft_dia->text());
    in.w = ReadNumber(txt_shaft_weight->text());
    in.I = ReadNumber(txt_moment_i->text());
    in.E = ReadNumber(txt_elastic_mod->text());
    in.W = ReadNumber(txt_impeller_wt->text());
    in.e = ReadNumber(txt_brg_tolerance->text());
    in.k = ReadNumber(txt_spring_constant->text());
    return in;
}

void crit_spd::writeResults(ResultWriter& out, const CritSpeedResult& r) {
    out.write(txt_moment_i, r.I, QStringLiteral("#.####"));
    out.write(txt_shaft_weight, r.w, QStringLiteral("#.###"));
    out.write(txt_static_deflection, r.ys, QStringLiteral("#.######"));
    out.write(txt_support_flex, r.yf, QStringLiteral("#.######"));
    out.write(txt_brg_eccentricity, r.yb, QStringLiteral("#.######"));
    out.write(txt_critical_rpm, r.Nc, QStringLiteral("#"));
    out.write(txt_max_rpm, r.Nm, QStringLiteral("#"));
}

void crit_spd::btn_calc_click() {
    // A typed shaft weight or moment of inertia counts for this one calculation only.
    const bool typedWeight = shaft_weight_entered;
    const bool typedMoment = moment_entered;
    shaft_weight_entered = false;
    moment_entered = false;
    const auto r = CriticalSpeed(readInputs(), typedWeight, typedMoment, si());
    ResultWriter out;
    // An input that leaves a division without a result: one beep, every box as it was.
    if (!r) {
        out.fail();
        return;
    }
    writeResults(out, *r);
    // The speeds of the diameter now shown: no search result stands in either box.
    critical_entry_.forget();
    max_entry_.forget();
}

void crit_spd::txt_shaft_weight_KeyPress() {
    shaft_weight_entered = true;
    btn_calc_click();
}

void crit_spd::txt_moment_i_KeyPress() {
    moment_entered = true;
    btn_calc_click();
}

void crit_spd::diameterSearch(QLineEdit* targetBox, SpeedCriterion criterion) {
    TypedEntry& entry = targetBox == txt_critical_rpm ? critical_entry_ : max_entry_;
    const QString target = entry.read();
    const auto found = SmallestDiameter(ReadNumber(target), readInputs(), criterion, si());
    ResultWriter out;
    if (!found) {
        out.fail();
        return;
    }
    out.write(txt_shaft_dia, found->d, QStringLiteral("#.####"));
    writeResults(out, found->result);
    critical_entry_.wrote();
    max_entry_.wrote();
    entry.wrote(target);
}

void crit_spd::txt_critical_rpm_KeyPress() { diameterSearch(txt_critical_rpm, SpeedCriterion::Critical); }

void crit_spd::txt_max_rpm_KeyPress() { diameterSearch(txt_max_rpm, SpeedCriterion::Maximum); }

void crit_spd::Command5_Click() { loadInputSet(); }

void crit_spd::Command4_Click() { saveInputSet(); }

void crit_spd::Command3_Click() { SendHelpKey(); }

void crit_spd::Command1_Click() { PrintSelf(); }

void crit_spd::Command2_Click() { unloadSelf(); }

}  // namespace kvt
