#include "mechanical/shafts/columns_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/print/print_request.h"

namespace kvt {

columns2::columns2() : ToolWindow(QStringLiteral("columns2")) {
    setWindowTitle(QStringLiteral("Strength  of  Columns"));
    setHelpContextId(kHelpId);

    Command2 = NewButton(this, "Command2", QStringLiteral("Load"), kHelpId, &columns2::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Save"), kHelpId, &columns2::Command1_Click);
    btn_help = NewButton(this, "btn_help", QStringLiteral("Help"), kHelpId, &columns2::btn_help_Click);
    btn_print = NewButton(this, "btn_print", QStringLiteral("Print"), kHelpId, &columns2::btn_print_Click);
    btn_exit = NewButton(this, "btn_exit", QStringLiteral("Exit"), kHelpId, &columns2::btn_exit_Click);
    btn_calc = new QPushButton(QStringLiteral("calc"), this);
    btn_calc->setObjectName(QStringLiteral("btn_calc"));
    btn_calc->setFocusPolicy(Qt::NoFocus);
    btn_calc->hide();

    auto newBox = [this](const char* name, const char* text = "") {
        auto* b = NewBox(this, name, kHelpId);
        b->setText(QString::fromLatin1(text));
        b->setFixedWidth(120);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    txt_length = newBox("txt_length", "102");
    txt_offset = newBox("txt_offset", "0");
    txt_yield = newBox("txt_yield", "17000");
    txt_E = newBox("txt_E", "29000000");
    txt_I = newBox("txt_I", ".903");
    txt_area = newBox("txt_area", "2.79");
    txt_rad_gyr = newBox("txt_rad_gyr", ".569");
    txt_safety_factor = newBox("txt_safety_factor", "5");
    txt_slenderness_ratio = newBox("txt_slenderness_ratio");
    txt_crit_stress = newBox("txt_crit_stress");
    txt_crit_load = newBox("txt_crit_load");
    txt_max_load = newBox("txt_max_load");
    txt_slenderness_ratio->setFixedWidth(80);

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

    auto newOption = [](QGroupBox* frame, const char* name, const char* caption) {
        auto* o = new QRadioButton(QString::fromLatin1(caption), frame);
        SetNameAndHelp(o, QString::fromLatin1(name), kHelpId);
        frame->layout()->addWidget(o);
        return o;
    };
    Frame2 = new QGroupBox(QStringLiteral("End Conditions"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    new QVBoxLayout(Frame2);
    opt_both_fixed = newOption(Frame2, "opt_both_fixed", "Both Ends Fixed");
    opt_1fixed_1rounded = newOption(Frame2, "opt_1fixed_1rounded", "One End Fixed - One End Rounded");
    opt_both_rounded = newOption(Frame2, "opt_both_rounded", "Both Ends Rounded");
    opt_1fixed_1free = newOption(Frame2, "opt_1fixed_1free", "One End Fixed - One end Free");
    Frame1 = new QGroupBox(QStringLiteral("Formula"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    new QVBoxLayout(Frame1);
    opt_johnson = newOption(Frame1, "opt_johnson", "Johnson");
    opt_area = newOption(Frame1, "opt_area", "American Railway Engineers Association");
    opt_aisc = newOption(Frame1, "opt_aisc", "American Institute of Steel Construction");
    opt_euler = newOption(Frame1, "opt_euler", "Euler Formula for Slender Columns");
    opt_secant = newOption(Frame1, "opt_secant", "Secant Formula for Short Columns");
    opt_both_rounded->setChecked(true);
    opt_euler->setChecked(true);

    // Left: labels and boxes, top to bottom; the results follow the inputs they come from, the
    // safety factor stands between the critical and the safe load.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    const std::pair<QLabel*, QLineEdit*> rows[] = {{Label1, txt_length},
                                                   {lbl_offset, txt_offset},
                                                   {Label12, txt_yield},
                                                   {Label6, txt_E},
                                                   {Label3, txt_I},
                                                   {Label5, txt_area},
                                                   {Label7, txt_rad_gyr},
                                                   {Label14, txt_crit_stress},
                                                   {lbl_deflection, txt_crit_load},
                                                   {Label8, txt_safety_factor},
                                                   {Label2, txt_max_load}};
    int row = 0;
    for (const auto& [label, box] : rows) {
        AddCaptionRow(grid, row, label, box);
        if (label == Label8) grid->addWidget(Label10, row, 2);
        if (label == Label7) grid->setRowMinimumHeight(++row, 10);  // inputs above, results below
        ++row;
    }
    grid->setColumnMinimumWidth(2, 16);

    // Right: end conditions, the slenderness ratio, the formula.
    auto* slenderness = new QHBoxLayout;
    slenderness->addStretch();
    slenderness->addWidget(Label13);
    slenderness->addWidget(txt_slenderness_ratio);
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(Frame2);
    right->addLayout(slenderness);
    right->addWidget(Frame1);
    right->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(24);
    top->addLayout(grid);
    top->addLayout(right);

    QHBoxLayout* buttons = ButtonRow({Command2, Command1, btn_help, btn_print, btn_exit}, 84);

    LayOutAboveButtons(this, top, buttons, QMargins(16, 16, 16, 16), 18);

    // Enter in an input calculates; the focus stays (the safe load's change may move it on). The
    // inputs do not select their text on focus.
    const std::pair<QLineEdit*, void (columns2::*)()> inputs[] = {
        {txt_length, &columns2::txt_length_KeyPress},
        {txt_offset, &columns2::txt_offset_KeyPress},
        {txt_yield, &columns2::txt_yield_KeyPress},
        {txt_E, &columns2::txt_E_KeyPress},
        {txt_I, &columns2::txt_I_KeyPress},
        {txt_area, &columns2::txt_area_KeyPress},
        {txt_rad_gyr, &columns2::txt_rad_gyr_KeyPress},
        {txt_safety_factor, &columns2::txt_safety_factor_KeyPress}};
    for (const auto& [box, handler] : inputs)
        FieldFilter::install(
            box, FieldKind::Plain, [this, h = handler] { (this->*h)(); }, AfterEnter::NoTab);
    SkipField(txt_crit_load);
    connect(txt_max_load, &QLineEdit::textChanged, this, &columns2::txt_max_load_Change);

    // An option runs the calculation when it becomes selected, by a click or by a load.
    for (QRadioButton* o : {opt_both_fixed, opt_1fixed_1rounded, opt_both_rounded, opt_1fixed_1free,
                            opt_johnson, opt_area, opt_aisc, opt_euler, opt_secant}) {
        connect(o, &QRadioButton::toggled, this, [this](bool checked) {
            updateOptionStops();
            if (checked) btn_calc_click();
        });
    }
    updateOptionStops();

    connect(btn_calc, &QPushButton::clicked, this, &columns2::btn_calc_click);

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

    inputSet.title = QStringLiteral("COLUMNS");
    inputSet.defaultFileName = QStringLiteral("columns.dta");
    inputSet.loadDialogTitle = QStringLiteral("Load data...");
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
    inputSet.afterLoad = [this] {
        btn_calc_click();
        return true;
    };
}

void columns2::Form_Load() {
    const bool si = GENERAL().units_si;
    Label1->setText(si ? QStringLiteral("Column Length (mm)") : QStringLiteral("Column Length (in)"));
    lbl_offset->setText(si ? QStringLiteral("Eccentric Load Offset (mm)")
                           : QStringLiteral("Eccentric Load Offset (in)"));
    Label12->setText(si ? QStringLiteral("Yield Strength of Material (MPa)")
                        : QStringLiteral("Yield Strength of Material (psi)"));
    Label6->setText(si ? QStringLiteral("Modulus of Elasticity (MPa)")
                       : QStringLiteral("Modulus of Elasticity (psi)"));
    Label3->setText(si ? QStringLiteral("Least Moment of Inertia (mm4)")
                       : QStringLiteral("Least Moment of Inertia (in4)"));
    Label5->setText(si ? QStringLiteral("Cross Sectional Area (mm2)")
                       : QStringLiteral("Cross Sectional Area (in2)"));
    Label7->setText(si ? QStringLiteral("Least Radius of Gyration (mm)")
                       : QStringLiteral("Least Radius of Gyration (in)"));
    Label14->setText(si ? QStringLiteral("Critical Unit Stress (MPa)")
                        : QStringLiteral("Critical Unit Stress (psi)"));
    lbl_deflection->setText(si ? QStringLiteral("Critical Load (N)") : QStringLiteral("Critical Load (lb)"));
    Label2->setText(si ? QStringLiteral("Maximum Safe Load (N)") : QStringLiteral("Maximum Safe Load (lb)"));
    btn_exit->setFocus(Qt::OtherFocusReason);
}

EndCondition columns2::endCondition() const {
    if (opt_both_fixed->isChecked()) return EndCondition::BothFixed;
    if (opt_1fixed_1rounded->isChecked()) return EndCondition::FixedRounded;
    if (opt_both_rounded->isChecked()) return EndCondition::BothRounded;
    return EndCondition::FixedFree;
}

ColumnFormula columns2::formula() const {
    if (opt_johnson->isChecked()) return ColumnFormula::Johnson;
    if (opt_area->isChecked()) return ColumnFormula::Railway;
    if (opt_aisc->isChecked()) return ColumnFormula::SteelConstruction;
    if (opt_euler->isChecked()) return ColumnFormula::Euler;
    return ColumnFormula::Secant;
}

void columns2::updateOptionStops() {
    for (QRadioButton* o : {opt_both_fixed, opt_1fixed_1rounded, opt_both_rounded, opt_1fixed_1free,
                            opt_johnson, opt_area, opt_aisc, opt_euler, opt_secant})
        o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void columns2::btn_calc_click() {
    ColumnInputs in;
    in.length = ReadNumber(txt_length->text());
    in.offset = ReadNumber(txt_offset->text());
    in.yield = ReadNumber(txt_yield->text());
    in.inertia = ReadNumber(txt_I->text());
    in.area = ReadNumber(txt_area->text());
    in.radius = ReadNumber(txt_rad_gyr->text());
    in.modulus = ReadNumber(txt_E->text());
    in.safetyFactor = ReadNumber(txt_safety_factor->text());

    const ColumnFormula f = formula();
    std::optional<ColumnResult> r;
    if (f == ColumnFormula::Secant) {
        BusyPointer busy;
        r = ColumnStrength(in, endCondition(), f, GENERAL().units_si);
        if (whileSearching) whileSearching();
    } else {
        r = ColumnStrength(in, endCondition(), f, GENERAL().units_si);
    }
    if (!r) return;  // an input is missing or not positive: the results stay as they were

    // A value this run did not compute is shown as zero; one beyond range leaves its box empty.
    ResultWriter out;
    out.write(txt_slenderness_ratio, r->slenderness, QStringLiteral("0"));
    out.write(txt_crit_stress, r->stress.value_or(0.0), QStringLiteral("0.0"));
    out.write(txt_crit_load, r->load.value_or(0.0), QStringLiteral("0.0"));
    // With no safety factor there is no safe load to show: the box keeps its text.
    if (r->safeLoad) out.write(txt_max_load, *r->safeLoad, QStringLiteral("0.0"));
}

void columns2::txt_max_load_Change() { platform().postKey(Qt::Key_Tab); }

void columns2::Command1_Click() { SaveInputSet(this, inputSet, GENERAL().data_path); }

void columns2::Command2_Click() { LoadInputSet(this, inputSet, GENERAL().data_path); }

void columns2::btn_help_Click() { platform().postKey(Qt::Key_F1); }

void columns2::btn_print_Click() { PrintWindow(this); }

void columns2::btn_exit_Click() { unloadSelf(); }

}  // namespace kvt
