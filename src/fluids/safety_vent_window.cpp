/*
 * Builds the oven ventilation window and connects its boxes to the calculation, doing no
 * arithmetic of its own. The constructor creates, places and binds the widgets; Form_Load then
 * sets the captions that depend on the unit system, reads the solvent list and starts the first
 * run. Later actions (Enter, an option, a pick, a load) lead to solve(), which passes the box
 * texts to SolveVentilation and writes the results back through `boxes`. The solvent tables run
 * parallel to the list's items, `loading_` holds calculations back while a saved set is applied,
 * and `action_` is shared by nested handlers.
 */
#include "fluids/safety_vent_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/numbers.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

namespace {

// The caption of the quantity box not in use.
const QColor kGreyText(128, 128, 128);

constexpr int kBoxWidth = 100;

}  // namespace

// The order matters: the widget pointers have no value until createControls() has run, and the
// three later steps copy those pointers into the layout, the bindings and the input set.
SAFEVENT::SAFEVENT() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Safety Ventilation for Class A Ovens"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

// Captions that differ between U.S. and metric units are created without text here and filled by
// Form_Load().
void SAFEVENT::createControls() {
    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("Method of Calculation"));
    opt_per_batch = NewOption(
        Frame1, "opt_per_batch",
        QStringLiteral("Maximum Solvent Quantity Per Batch (Evaporation Rate is Unknown)"), kHelpId);
    opt_per_minute = NewOption(
        Frame1, "opt_per_minute",
        QStringLiteral("Maximum Solvent Evaporation Rate (Customer Test Data is Available)"), kHelpId);
    Frame2 = NewOptionGroup(this, "Frame2", QStringLiteral("Solvent Monitor"));
    opt_monitor_yes = NewOption(Frame2, "opt_monitor_yes", QStringLiteral("Yes  -  Use 50% LEL"), kHelpId);
    opt_monitor_no_25 =
        NewOption(Frame2, "opt_monitor_no_25", QStringLiteral("No   -  Use 25% LEL"), kHelpId);
    opt_monitor_no_100 =
        NewOption(Frame2, "opt_monitor_no_100", QStringLiteral("No   -  Use 100% LEL"), kHelpId);
    // The default options are checked before wireFields() connects the option handlers, so setting
    // them starts no calculation and moves no focus.
    opt_per_batch->setChecked(true);
    opt_monitor_no_100->setChecked(true);

    txt_gpbatch = NewBox(this, "txt_gpbatch", kHelpId, kBoxWidth);
    txt_gpm = NewBox(this, "txt_gpm", kHelpId, kBoxWidth);
    Combo1 = NewCombo(this, "Combo1", kHelpId, true);
    // Text typed into the list must not become a new item: an added item would have no entry in
    // solvent_cuft, and the item positions would no longer match the tables.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(220);
    txt_cuft = NewBox(this, "txt_cuft", kHelpId, kBoxWidth);
    txt_temp = NewBox(this, "txt_temp", kHelpId, kBoxWidth);
    txt_chamber_volume = NewBox(this, "txt_chamber_volume", kHelpId, kBoxWidth);
    txt_CORRFACTOR = NewBox(this, "txt_CORRFACTOR", kHelpId, 60);
    txt_atr = NewBox(this, "txt_atr", kHelpId, kBoxWidth);
    txt_intake = NewBox(this, "txt_intake", kHelpId, kBoxWidth);
    txt_exhaust = NewBox(this, "txt_exhaust", kHelpId, kBoxWidth);
    txt_purge_time = NewBox(this, "txt_purge_time", kHelpId, kBoxWidth);
    txt_btuh = NewBox(this, "txt_btuh", kHelpId, kBoxWidth);
    txt_kw = NewBox(this, "txt_kw", kHelpId, 80);
    for (QLineEdit* b : {txt_gpbatch, txt_gpm, txt_cuft, txt_temp, txt_chamber_volume, txt_CORRFACTOR,
                         txt_atr, txt_intake, txt_exhaust, txt_purge_time, txt_btuh, txt_kw})
        b->setAlignment(Qt::AlignRight);

    // The entries light cyan; the rate box, not in use when the window opens, grey and disabled.
    for (QWidget* w : {static_cast<QWidget*>(txt_gpbatch), static_cast<QWidget*>(txt_gpm),
                       static_cast<QWidget*>(Combo1), static_cast<QWidget*>(txt_cuft),
                       static_cast<QWidget*>(txt_temp), static_cast<QWidget*>(txt_chamber_volume)}) {
        w->setStyle(PaletteStyle());
        SetColours(w, {{QPalette::Base, kEntryColour}, {QPalette::Text, Qt::black}});
    }
    // Must follow the loop above, which gives this box the entry colour like the others. Grey and
    // disabled is the state that goes with opt_per_batch being checked at the start;
    // useQuantityBox() swaps it later.
    SetColours(txt_gpm, {{QPalette::Base, kFaceGrey}});
    txt_gpm->setEnabled(false);

    lbl_gpbatch = NewCaption(this, "lbl_gpbatch");
    lbl_gpm = NewCaption(this, "lbl_gpm");
    for (QLabel* l : {lbl_gpbatch, lbl_gpm}) l->setStyle(PaletteStyle());
    SetColours(lbl_gpm, {{QPalette::WindowText, kGreyText}});
    Label1 = NewCaption(this, "Label1", QStringLiteral("Select  Solvent"));
    Label2 = NewCaption(this, "Label2");
    Label3 = NewCaption(this, "Label3");
    Label4 = NewCaption(this, "Label4");
    Label5 = NewLabel(this, "Label5", QStringLiteral("---------> Correction Factor"));
    Label6 = NewCaption(this, "Label6");
    Label6->setText(
        QStringLiteral("Correction Factor for Expansion of Intake Air (Absolute Temperature Ratio)"));
    Label7 = NewCaption(this, "Label7");
    Label8 = NewCaption(this, "Label8");
    Label9 = NewCaption(this, "Label9", QStringLiteral("Purge Time (minutes)"));
    Label10 = NewCaption(this, "Label10", QStringLiteral("Heat Input Compensation for Intake Air"));
    Label11 = NewLabel(this, "Label11", QStringLiteral("--------->"));
    Label12 = NewLabel(this, "Label12", QStringLiteral("BTUH"));
    Label13 = NewLabel(this, "Label13", QStringLiteral("KW"));

    Command2 = NewButton(this, "Command2", QStringLiteral("Load"), kHelpId, &SAFEVENT::Command2_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Save"), kHelpId, &SAFEVENT::Command3_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Solve"), kHelpId, &SAFEVENT::Command1_Click);
    cmd_prt = NewButton(this, "cmd_prt", QStringLiteral("Print"), kHelpId, &SAFEVENT::cmd_prt_Click);
    cmd_help = NewButton(this, "cmd_help", QStringLiteral("Help"), kHelpId, &SAFEVENT::cmd_help_Click);
    cmd_quit = NewButton(this, "cmd_quit", QStringLiteral("Exit"), kHelpId, &SAFEVENT::cmd_quit_Click);
    Cmd_Solve = NewButton(this, "Cmd_Solve", QStringLiteral("SOLVE"), kHelpId, &SAFEVENT::cmd_solve_click);
    // The button serves only as a target for a click made by code, so it takes no focus and is
    // never shown by this window.
    Cmd_Solve->setFocusPolicy(Qt::NoFocus);
    Cmd_Solve->hide();
}

void SAFEVENT::layOut() {
    // Captions right-aligned before their boxes; what follows a box on its row stands beside it.
    QGridLayout* grid =
        CaptionGrid({{lbl_gpbatch, txt_gpbatch},
                     {lbl_gpm, txt_gpm},
                     CaptionLine(Label1, Row(10, {Combo1, Stretch()})),
                     {Label2, txt_cuft},
                     CaptionLine(Label4, Row(10, {txt_temp, Label5, txt_CORRFACTOR, Stretch()})),
                     {Label3, txt_chamber_volume},
                     RowGap(8),  // entries above, results below
                     {Label6, txt_atr},
                     {Label7, txt_intake},
                     {Label8, txt_exhaust},
                     {Label9, txt_purge_time},
                     CaptionLine(Label10, Row(10, {txt_btuh, Label12, Label11, txt_kw, Label13, Stretch()}))},
                    10, 7);
    // The column of boxes takes the spare width when the window grows; the caption column keeps
    // its size.
    grid->setColumnStretch(1, 1);

    LayOutAboveButtons(this, Column(14, {Row(16, {Frame1, Frame2, Stretch()}), grid}),
                       ButtonRow({Command2, Command3, Command1, cmd_prt, cmd_help, cmd_quit}, 84));
}

// Ties each box to its member of VentTexts and each control to its handler. The same member
// pointers are used by the KeyPress handlers to tell solve() which entry Enter was pressed in, so
// a box bound to the wrong member would be read, refused and written as another one.
void SAFEVENT::wireFields() {
    boxes = {{txt_gpbatch, &VentTexts::gpbatch},
             {txt_gpm, &VentTexts::gpm},
             {txt_cuft, &VentTexts::cuft},
             {txt_temp, &VentTexts::temp},
             {txt_chamber_volume, &VentTexts::volume},
             {txt_CORRFACTOR, &VentTexts::corrFactor},
             {txt_atr, &VentTexts::atr},
             {txt_intake, &VentTexts::intake},
             {txt_exhaust, &VentTexts::exhaust},
             {txt_purge_time, &VentTexts::purge},
             {txt_btuh, &VentTexts::btuh},
             {txt_kw, &VentTexts::kw}};

    // Enter calculates and the focus stays; the entries do not select their text on arrival.
    EnterFields(this, FieldKind::Plain, AfterEnter::NoTab,
                {{txt_gpbatch, &SAFEVENT::txt_gpbatch_KeyPress},
                 {txt_gpm, &SAFEVENT::txt_gpm_KeyPress},
                 {txt_cuft, &SAFEVENT::txt_cuft_KeyPress},
                 {txt_temp, &SAFEVENT::txt_temp_KeyPress},
                 {txt_chamber_volume, &SAFEVENT::txt_chamber_volume_KeyPress}});
    // The solvent's name is not a member of VentTexts, so Enter here calls solve() with no entry
    // named; the name itself does not enter the calculation, only the air figure in txt_cuft does.
    ListEnterField(
        Combo1, [this] { Combo1_KeyPress(); }, AfterEnter::NoTab);
    for (QLineEdit* b : {txt_CORRFACTOR, txt_atr, txt_intake, txt_exhaust, txt_purge_time, txt_btuh, txt_kw})
        SkipField(b);

    // A pick from the list is a click on it; text typed into the list selects nothing.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });

    // An option's click does more than calculate for the two methods: it also swaps the quantity
    // box in use. The three monitor options only calculate.
    OptionHandlers(this, {{opt_per_batch, &SAFEVENT::opt_per_batch_click},
                          {opt_per_minute, &SAFEVENT::opt_per_minute_click},
                          {opt_monitor_yes, &SAFEVENT::opt_monitor_yes_Click},
                          {opt_monitor_no_25, &SAFEVENT::opt_monitor_no_25_Click},
                          {opt_monitor_no_100, &SAFEVENT::opt_monitor_no_100_Click}});

    SetTabOrder({opt_per_batch,
                 opt_per_minute,
                 txt_gpbatch,
                 txt_gpm,
                 opt_monitor_yes,
                 opt_monitor_no_25,
                 opt_monitor_no_100,
                 Combo1,
                 txt_cuft,
                 txt_temp,
                 txt_CORRFACTOR,
                 txt_chamber_volume,
                 txt_atr,
                 txt_intake,
                 txt_exhaust,
                 txt_purge_time,
                 txt_btuh,
                 txt_kw,
                 Command2,
                 Command3,
                 Command1,
                 cmd_prt,
                 cmd_help,
                 cmd_quit});
}

// The order of the items carries meaning. The solvent comes before its air figure because picking
// a solvent writes the list's figure into txt_cuft; the saved figure, applied after it, then wins.
// A set saved with a listed solvent but a figure typed over the list's one therefore comes back
// with the typed figure.
void SAFEVENT::describeInputSet() {
    inputSet.title = QStringLiteral("SAFETY VENTILATION");
    inputSet.defaultFileName = QStringLiteral("safevent.dta");
    inputSet.items = {
        Choice(QStringLiteral("Method"), ChoiceStyle::A,
               {Option(QStringLiteral("Per batch"), opt_per_batch),
                Option(QStringLiteral("Per minute"), opt_per_minute)}),
        Choice(QStringLiteral("Monitor"), ChoiceStyle::A,
               {Option(QStringLiteral("Option 1"), opt_monitor_yes),
                Option(QStringLiteral("Option 2"), opt_monitor_no_25),
                Option(QStringLiteral("Option 3"), opt_monitor_no_100)}),
        Field(QStringLiteral("Gallons per batch"), txt_gpbatch),
        Field(QStringLiteral("Gallons per minute"), txt_gpm),
        // -1 (a typed solvent) selects no solvent; the air figure of the next line applies. A
        // position the list does not have makes the file damaged.
        Number(
            QStringLiteral("Solvent"), [this] { return static_cast<double>(solventIndex()); },
            [this](int index) {
                // The position has the range test below as its guard: with 5 solvents in the list,
                // -1 to 4 fit and 5 does not. For -1 no click follows, so txt_cuft is left to the
                // next item.
                selectSolvent(index);
                return true;
            },
            [this](int index) { return index >= -1 && index < Combo1->count(); }),
        Field(QStringLiteral("Cubic feet per gallon"), txt_cuft),
        Field(QStringLiteral("Operating temperature"), txt_temp),
        Field(QStringLiteral("Chamber volume"), txt_chamber_volume),
    };
    // The options and the solvent are applied as clicks, but the load calculates once, with every
    // line in place: a refusal it meets is then that of the loaded texts.
    inputSet.beforeApply = [this] { loading_ = true; };
    // The flag passed in is ignored: whatever it says, the hold on calculations ends and one run
    // follows.
    inputSet.afterRead = [this](bool) {
        // Must come before the click, since solve() returns at once while loading_ is set. Left
        // set, it would also silence every later calculation in the window.
        loading_ = false;
        cmd_solve_click();
    };
}

// The captions come first, then the list, because the first pick at the end calculates and needs
// both the tables and the unit system's air figure in place.
void SAFEVENT::Form_Load() {
    SetCaptions(
        si(),
        {{lbl_gpbatch, "Maximum Solvent Quantity (Gallons/Batch)", "Maximum Solvent Quantity (Liters/Batch)"},
         {lbl_gpm, "Maximum Evaporation Rate (Gallons/Minute)", "Maximum Evaporation Rate (Liters/Minute)"},
         {Label2, "Cubic Feet of Air Rendered Barely Explosive by One Gallon of Solvent ------->",
          "Cubic Meters of Air Rendered Barely Explosive by One Liter of Solvent ------->"},
         {Label4, kVentTempCaptionUs, kVentTempCaptionMetric},
         {Label3, "Total Oven Liner Volume (cubic feet)", "Total Oven Liner Volume (m3)"},
         {Label7, "Intake Air Requirement (cfm)", "Intake Air Requirement (m3/min)"},
         {Label8, "Exhaust Air Requirement (cfm)", "Exhaust Air Requirement (m3/min)"}});
    loadSolvents();
    // The first solvent, picked as a click picks it, runs the first calculation on the empty
    // entries; with no list there is nothing to pick and nothing is calculated.
    if (!solvent_name.empty()) {
        // Held over the pick and the line after it, so that the scopes opened inside
        // Combo1_Click() and solve() are nested in one action.
        ActionWriter::Scope action(action_);
        selectSolvent(0);
        // The pick has already written this figure, but its calculation may write txt_cuft as
        // well. Setting it again afterwards makes the box show the first solvent's figure whatever
        // that run left there. Index 0 exists because the name table is not empty and the two
        // tables have the same length.
        txt_cuft->setText(AirPerGallonText(solvent_cuft[0], si()));
    } else {
        // The per-batch method is the one checked at the start, so this is the quantity box that
        // is enabled.
        txt_gpbatch->setFocus(Qt::OtherFocusReason);
    }
}

// Fills the two tables and the list from one SolventList, in the same order, so that one index
// serves all three. The old contents are dropped first; when the file cannot be read, the tables
// and the list stay empty and the report is still passed on to the user.
void SAFEVENT::loadSolvents() {
    solvent_name.clear();
    solvent_cuft.clear();
    Combo1->clear();
    SolventList list;
    // A successful read replaces the whole of `list`, its report included, so the message below
    // speaks of the records; otherwise it speaks of the failed read.
    if (const std::optional<QByteArray> bytes = ReadDataFile(DataFilePath(kSolventFile), list.report))
        list = ReadSolvents(*bytes);
    solvent_name = list.names;
    solvent_cuft = list.cuft;
    for (const QString& name : solvent_name) Combo1->addItem(name);
    // Qt makes the first item added to an empty combo box the current one. Clearing the selection
    // and the text leaves nothing picked until Form_Load() or the user picks, and neither call
    // emits `activated`, so nothing is calculated here.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    TellDataFile(this, list.report, QStringLiteral("no solvent can be picked from the list"));
}

// Qt sends `activated` only for a user's own choice, so the handler is called by hand. The test
// afterwards keeps a position that selected nothing from calculating.
void SAFEVENT::selectSolvent(int index) {
    PickEntry(Combo1, index);
    if (Combo1->currentIndex() >= 0) Combo1_Click();
}

// The current index alone is not enough, because an editable combo box keeps it while the user
// types. With item 2 picked and its text then changed, the index is still 2, but the text no
// longer matches and the result is -1. A saved set then relies on the air figure instead of a
// solvent the user has left.
int SAFEVENT::solventIndex() const {
    const int index = Combo1->currentIndex();
    if (index < 0 || Combo1->currentText() != Combo1->itemText(index)) return -1;
    return index;
}

// Copies the picked solvent's air figure into its box in the current units, then calculates. An
// index outside the table leaves the box alone, and the calculation runs on the figure already
// there.
void SAFEVENT::Combo1_Click() {
    ActionWriter::Scope action(action_);
    const int index = Combo1->currentIndex();
    if (index >= 0 && index < static_cast<int>(solvent_cuft.size()))
        txt_cuft->setText(AirPerGallonText(solvent_cuft[static_cast<size_t>(index)], si()));
    cmd_solve_click();
}

VentMethod SAFEVENT::method() const {
    return opt_per_minute->isChecked() ? VentMethod::PerMinute : VentMethod::PerBatch;
}

// The 100 % option is the fallback and is not tested itself, as per batch is in method().
LelMonitor SAFEVENT::monitor() const {
    if (opt_monitor_yes->isChecked()) return LelMonitor::Percent50;
    if (opt_monitor_no_25->isChecked()) return LelMonitor::Percent25;
    return LelMonitor::Percent100;
}

// Runs in a fixed order: settle the entries, calculate, write the results, move the focus. Nothing
// is written until both refusal tests have passed.
void SAFEVENT::solve(QString VentTexts::*entered) {
    if (loading_) return;  // the load calculates when it has applied every line
    ActionWriter::Scope action(action_);
    if (!boxes.settle([this](const VentTexts& in) { return VentRefusal(in, si()); }, entered))
        return;  // the Enter's own entry refused: nothing changes
    // The boxes are read only now because settling may have put an accepted text back into one of
    // them; texts taken earlier could still hold the refused entry.
    const VentRun run = SolveVentilation(boxes.read(), method(), monitor(), si());
    // SolveVentilation makes its own refusal test and then returns unchanged texts, so the run
    // ends here without writing results.
    if (boxes.refuse(run.refused)) return;
    // The temperature and the volume are the user's: the calculation never writes them.
    boxes.write(
        action_.writer(), run.texts, run.failed,
        {&VentTexts::gpbatch, &VentTexts::gpm, &VentTexts::cuft, &VentTexts::corrFactor, &VentTexts::atr,
         &VentTexts::intake, &VentTexts::exhaust, &VentTexts::purge, &VentTexts::btuh, &VentTexts::kw});
    // The focus moves last and so overrides the one useQuantityBox() set: after a click on an
    // option, a run that lacks the temperature ends in txt_temp, not in the quantity box.
    switch (run.focus) {
        case VentFocus::Gpbatch:
            txt_gpbatch->setFocus(Qt::OtherFocusReason);
            break;
        case VentFocus::Gpm:
            txt_gpm->setFocus(Qt::OtherFocusReason);
            break;
        case VentFocus::Temp:
            txt_temp->setFocus(Qt::OtherFocusReason);
            break;
        case VentFocus::Stay:
            break;
    }
}

// Changes only colours, enabled state and focus. The text in the box going out of use stays, so
// switching the method back finds the earlier quantity unless a calculation has rewritten it.
void SAFEVENT::useQuantityBox(QLabel* onLabel, QLineEdit* onBox, QLabel* offLabel, QLineEdit* offBox) {
    SetColours(onLabel, {{QPalette::WindowText, Qt::black}});
    SetColours(onBox, {{QPalette::Base, kEntryColour}});
    onBox->setEnabled(true);
    // Comes after enabling, since Qt gives no focus to a disabled widget, and before the other box
    // is disabled, since disabling the box that has the focus makes Qt pass it on to the next
    // widget.
    onBox->setFocus(Qt::OtherFocusReason);
    SetColours(offLabel, {{QPalette::WindowText, kGreyText}});
    SetColours(offBox, {{QPalette::Base, kFaceGrey}});
    offBox->setEnabled(false);
}

// During a load the boxes are still swapped, because only solve() looks at loading_; the loaded
// method thus gets its matching quantity box without a calculation.
void SAFEVENT::opt_per_batch_click() {
    ActionWriter::Scope action(action_);
    useQuantityBox(lbl_gpbatch, txt_gpbatch, lbl_gpm, txt_gpm);
    cmd_solve_click();
}

void SAFEVENT::opt_per_minute_click() {
    ActionWriter::Scope action(action_);
    useQuantityBox(lbl_gpm, txt_gpm, lbl_gpbatch, txt_gpbatch);
    cmd_solve_click();
}

// The scope spans the load, so the calculation started by afterRead belongs to the same action as
// the click.
void SAFEVENT::Command2_Click() {
    ActionWriter::Scope action(action_);
    loadInputSet();
}

void SAFEVENT::Command3_Click() { saveInputSet(); }

void SAFEVENT::cmd_prt_Click() { PrintSelf(); }

void SAFEVENT::cmd_help_Click() { SendHelpKey(); }

void SAFEVENT::cmd_quit_Click() { unloadSelf(); }

}  // namespace kvt
