/*
 * Shows the pipe flow window, runs a calculation on Enter and puts the new texts into its boxes.
 * One table drives the controls, captions, wiring and calculation modes, so its rows must stand in
 * the order of FlowBox. Enter first settles refused entries, then stores the box's word in
 * calc_mode, and btn_calc_click hands a copy of the texts to SolveFlow and writes back what it
 * returns. The same calculation runs after a load, with the word stored last. The head, pressure
 * and power boxes also keep the goal typed into them, so a repeated search starts from that and
 * not from the value displayed.
 */
#include "fluids/fluid_flow_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <vector>

#include "common/fields.h"
#include "common/platform.h"
#include "common/refusal.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

namespace {

// One box of the window: its control, its caption's name, its text when the window opens, and the
// word Enter in it stores in `calc_mode`. The captions come from the calculation (FlowCaption), which
// names the boxes by them in its messages.
struct BoxRow {
    // Must equal the row's index in kBoxes: createControls stores the control under this value,
    // while the Enter handlers find the word with kBoxes[box].
    FlowBox box;
    // Pointer to the named member, so that one loop fills both the member and boxes[] with the
    // same control.
    QLineEdit* flow_2::*member;
    const char* name;
    const char* captionName;
    // Holds the U.S. texts; Form_Load replaces the length and density, which depend on the unit
    // system.
    const char* opening;  // the text the box opens with
    const char* word;     // nullptr: Enter does nothing
};

// The 34 boxes in tab order.
const BoxRow kBoxes[kFlowBoxCount] = {
    {kDiameter, &flow_2::txt_diameter, "txt_diameter", "Label3", "", "DIAMETER"},
    {kLength, &flow_2::txt_length, "txt_length", "Label2", "100", "LENGTH"},
    {kGpm, &flow_2::txt_gpm, "txt_gpm", "Label13", "", "GPM"},
    {kCfm, &flow_2::txt_cfm, "txt_cfm", "Label4", "", "CFM"},
    {kZ, &flow_2::txt_z, "txt_z", "Label19", "0", "Z"},
    {kDensity, &flow_2::txt_density, "txt_density", "Label6", "62.42", "DENSITY"},
    {kCentipoise, &flow_2::txt_centipoise, "txt_centipoise", "lbl_centipoise", "1", "CENTIPOISE"},
    {kCentistokes, &flow_2::txt_centistokes, "txt_centistokes", "lbl_centistokes", "", "CENTISTOKES"},
    {kSsu, &flow_2::txt_SSU, "txt_SSU", "lbl_SSU", "", "SSU"},
    {kDynamicViscosity, &flow_2::txt_dynamic_viscosity, "txt_dynamic_viscosity", "lbl_dynamic_viscosity", "",
     "mu"},
    {kKinematicViscosity, &flow_2::txt_kinematic_viscosity, "txt_kinematic_viscosity",
     "lbl_kinematic_viscosity", "", "nu"},
    {kRoughness, &flow_2::txt_roughness, "txt_roughness", "lbl_roughness", ".0005", "ROUGHNESS"},
    {kElbows90L, &flow_2::txt_elbows90L, "txt_elbows90L", "lbl_elbows90L", "0", "X"},
    {kElbows90, &flow_2::txt_elbows90, "txt_elbows90", "lbl_elbows90", "0", "ELBOWS90"},
    {kElbows90st, &flow_2::txt_elbows90st, "txt_elbows90st", "lbl_elbows90st", "0", "X"},
    {kElbows45, &flow_2::txt_elbows45, "txt_elbows45", "lbl_elbows45", "0", "ELBOWS45"},
    {kElbows45st, &flow_2::txt_elbows45st, "txt_elbows45st", "lbl_elbows45st", "0", "X"},
    {kGvalves, &flow_2::txt_gvalves, "txt_gvalves", "lbl_gvalves", "0", "GATEVALVES"},
    {kGvalves75, &flow_2::txt_gvalves75, "txt_gvalves75", "lbl_gvalves75", "0", "X"},
    {kGvalves50, &flow_2::txt_gvalves50, "txt_gvalves50", "lbl_gvalves50", "0", "X"},
    {kGvalves25, &flow_2::txt_gvalves25, "txt_gvalves25", "lbl_gvalves25", "0", "X"},
    {kGlobes, &flow_2::txt_globes, "txt_globes", "lbl_globes", "0", "X"},
    {kAngles, &flow_2::txt_angles, "txt_angles", "asdf", "0", "X"},
    {kBvalves, &flow_2::txt_bvalves, "txt_bvalves", "lbl_bvalves", "0", "BUTTERFLYVALVES"},
    {kSwingChecks, &flow_2::txt_swing_checks, "txt_swing_checks", "lbl_swing_checks", "0", "X"},
    {kBallChecks, &flow_2::txt_ball_checks, "txt_ball_checks", "lbl_ball_checks", "0", "X"},
    {kTeeRun, &flow_2::txt_tee_run, "txt_tee_run", "lbl_tee_run", "0", "X"},
    {kTeeBranch, &flow_2::txt_tee_branch, "txt_tee_branch", "lbl_tee_branch", "0", "X"},
    {kFeet, &flow_2::txt_feet, "txt_feet", "Label12", "", "HEAD"},
    {kPsi, &flow_2::txt_psi, "txt_psi", "Label9", "", "PSI"},
    {kReynolds, &flow_2::txt_reynolds, "txt_reynolds", "lbl_reynolds", "", "REYNOLDS"},
    {kVelocity, &flow_2::txt_velocity, "txt_velocity", "Label7", "", "VELOCITY"},
    {kFriction, &flow_2::txt_friction, "txt_friction", "lbl_friction", "", nullptr},
    {kHp, &flow_2::txt_hp, "txt_hp", "Label20", "", "HP"},
};

// Where Enter in an input sends the focus instead of the next box in tab order.
QLineEdit* flow_2::*JumpTarget(FlowBox box) {
    if (box == kRoughness) return &flow_2::txt_elbows90L;
    // From the last fitting Enter goes round to the first input, not on into the result boxes.
    if (box == kTeeBranch) return &flow_2::txt_diameter;
    return nullptr;
}

// Relies on the five viscosity boxes being neighbours in FlowBox; a box put between them would be
// taken for a viscosity.
bool IsViscosityBox(FlowBox box) { return box >= kCentipoise && box <= kKinematicViscosity; }

constexpr int kInputWidth = 110;
constexpr int kFittingWidth = 56;
constexpr int kResultWidth = 120;

}  // namespace

// createControls must come first: the other three steps read the boxes, captions or buttons it
// creates.
flow_2::flow_2() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Fluid  Flow  Through  Pipes"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void flow_2::createControls() {
    for (const BoxRow& s : kBoxes) {
        // Tested from the last group down, so the first match decides: kHp (33) is at or above
        // kFeet (28) and gets 120, kTeeBranch (27) gets 56, kRoughness (11) gets 110.
        const int width = s.box >= kFeet ? kResultWidth : s.box >= kElbows90L ? kFittingWidth : kInputWidth;
        QLineEdit* b = NewBox(this, s.name, kHelpId, width, QString::fromLatin1(s.opening));
        b->setAlignment(Qt::AlignRight);
        this->*s.member = b;
        boxes[s.box] = b;
        captions[s.box] = NewCaption(this, s.captionName);
    }
    btn_calc = NewButton(this, "btn_calc", QStringLiteral("Calc"), kHelpId);
    btn_calc->setFocusPolicy(Qt::NoFocus);
    btn_calc->hide();
    // The lambda drops the bool that btn_calc_click returns; only the load has a use for it.
    connect(btn_calc, &QPushButton::clicked, this, [this] { btn_calc_click(); });
    btn_clear = NewButton(this, "btn_clear", QStringLiteral("Clear"), kHelpId, &flow_2::btn_clear_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Save"), kHelpId, &flow_2::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Load"), kHelpId, &flow_2::Command2_Click);
    btn_print = NewButton(this, "btn_print", QStringLiteral("Print"), kHelpId, &flow_2::btn_print_Click);
    btn_help = NewButton(this, "btn_help", QStringLiteral("Help"), kHelpId, &flow_2::btn_help_Click);
    btn_exit = NewButton(this, "btn_exit", QStringLiteral("Exit"), kHelpId, &flow_2::btn_exit_Click);
}

void flow_2::layOut() {
    // Three columns: the pipe and the fluid; the fittings; the results.
    const auto column = [this](int first, int last) {
        std::vector<CaptionRow> rows;
        // The last box is included, so neighbouring columns must not share a box.
        for (int i = first; i <= last; ++i) rows.emplace_back(captions[i], boxes[i]);
        return CaptionColumn(rows, 8, 6);
    };
    LayOutAboveButtons(
        this, Row(28, {column(kDiameter, kRoughness), column(kElbows90L, kTeeBranch), column(kFeet, kHp)}),
        ButtonRow({btn_clear, Command1, Command2, btn_print, btn_help, btn_exit}, 80));
}

void flow_2::wireFields() {
    for (const BoxRow& s : kBoxes) {
        QLineEdit* b = boxes[s.box];
        const FlowBox box = s.box;
        // Inputs with a jump target are wired with NoTab because Input_KeyPress moves the focus
        // itself once the calculation has passed.
        if (box < kInputBoxCount) {
            // Inputs select their text on arrival; Enter calculates and moves on.
            NumericField(
                b, [this, box] { Input_KeyPress(box); },
                JumpTarget(box) ? AfterEnter::NoTab : AfterEnter::Tab);
        } else if (s.word) {
            FieldFilter::install(
                b, FieldKind::Plain, [this, box] { Result_KeyPress(box); }, AfterEnter::NoTab);
        } else {
            // The friction factor: Enter is taken and does nothing.
            FieldFilter::install(b, FieldKind::Plain, {}, AfterEnter::NoTab);
        }
    }
    // What the user types into a search box is a new goal.
    for (FlowBox box : {kFeet, kPsi, kHp}) searched_[box].attach(boxes[box]);

    std::vector<QWidget*> order(boxes.begin(), boxes.end());
    // btn_calc is left out, being hidden and without focus.
    for (QWidget* w : {btn_clear, Command1, Command2, btn_print, btn_help, btn_exit}) order.push_back(w);
    SetTabOrder(order);
}

void flow_2::describeInputSet() {
    inputSet.title = QStringLiteral("FLUID FLOW");
    inputSet.defaultFileName = QStringLiteral("fluidflo.dta");
    inputSet.loadDialogTitle = QStringLiteral("Load data file...");
    // Labels pair with boxes by position. A box inserted among the inputs of FlowBox needs its
    // label at the same place here, or the labels after it name the wrong boxes.
    static const char* const kLabels[kInputBoxCount] = {"Pipe ID",
                                                        "Pipe length",
                                                        "Flow gpm",
                                                        "Flow scfm",
                                                        "Elevation",
                                                        "Density",
                                                        "Viscosity cp",
                                                        "Viscosity cs",
                                                        "Viscosity ssu",
                                                        "Dynamic viscosity",
                                                        "Kinematic viscosity",
                                                        "Roughness factor",
                                                        "elbows90L",
                                                        "elbows90",
                                                        "elbows90st",
                                                        "elbows45",
                                                        "elbows45st",
                                                        "gvalves",
                                                        "gvalves75",
                                                        "gvalves50",
                                                        "gvalves25",
                                                        "globes",
                                                        "angles",
                                                        "bvalves",
                                                        "swing_checks",
                                                        "ball_checks",
                                                        "tee_run",
                                                        "tee_branch"};
    // Only the 28 inputs belong to the set; the results come from the calculation after the load.
    for (int i = 0; i < kInputBoxCount; ++i)
        inputSet.items.push_back(Field(QString::fromLatin1(kLabels[i]), boxes[i]));
    // The loaded values are calculated once with the word of the last Enter; the viscosity forms
    // are taken as loaded.
    inputSet.afterLoad = [this] { return btn_calc_click(); };
}

void flow_2::Form_Load() {
    for (const BoxRow& s : kBoxes) captions[s.box]->setText(FlowCaption(s.box, si()));
    // The same pipe and fluid in either unit system: 100 ft (30 m) of water.
    txt_length->setText(UnitText(si(), "100", "30"));
    // The two texts are the same density: 62.42 lb/ft3 x 16.019 = 999.9 kg/m3.
    txt_density->setText(si() ? QStringLiteral("1000") : QStringLiteral("62.42"));
    // A word that names no search and not the second flow box, so a load before the first Enter
    // calculates from the first flow box.
    calc_mode = QStringLiteral("FORMLOAD");
    txt_diameter->setFocus(Qt::OtherFocusReason);
}

// Drops the typed goals, so that a search after a clear does not aim at a value no longer
// displayed.
void flow_2::forgetSearches() {
    for (TypedEntry& b : searched_) b.forget();
}

// Returns a copy: the calculation and the viscosity conversion change texts without touching the
// boxes until these are written back.
FlowTexts flow_2::texts() const {
    FlowTexts t;
    for (int i = 0; i < kFlowBoxCount; ++i) t[i] = boxes[i]->text();
    return t;
}

// True means the calculation may go on. `entered` is the box Enter was pressed in, whose own
// refusal stops the action; kFlowBoxCount stands for no box and is passed on as nullptr.
bool flow_2::settled(const QString& mode, FlowBox entered) {
    return SettleRefusals(
        [this, &mode]() -> std::optional<EntryRefusal> {
            // The boxes are read afresh at each call, so a box that has been put back is judged by
            // its present text.
            const std::optional<Refusal<FlowBox>> r = FlowRefusal(texts(), mode, si());
            if (!r) return std::nullopt;
            return EntryRefusal{boxes[r->box], r->message};
        },
        entered == kFlowBoxCount ? nullptr : boxes[entered]);
}

// Returns false only when a value could not be represented. The Enter handlers call this inside
// their own scope on action_, so the scopes nest.
bool flow_2::btn_calc_click() {
    ActionWriter::Scope action(action_);
    // A refusal stops the calculation with its message: no read error.
    if (!settled(calc_mode)) return true;
    ResultWriter& out = action_.writer();
    // A search box that still shows what the last search wrote there: its goal is what was typed.
    const FlowTexts before = texts();
    // Empty unless the mode is HEAD, PSI or HP; then no goal is read or recorded.
    const std::optional<FlowBox> searched = SearchedBoxOf(calc_mode);
    std::optional<QString> goal;
    // Must be read before the boxes are written below, which replaces the typed text with the
    // value reached. Without a goal SolveFlow searches for the box's text.
    if (searched) goal = searched_[*searched].read();
    const FlowRun run = SolveFlow(before, calc_mode, last_ssu, si(), goal);
    for (const FlowMessage& m : run.messages) {
        const int icon = m.icon == FlowMessage::Icon::Information ? Msg::Information : Msg::Exclamation;
        platform().messageBox(this, m.text, Msg::OkOnly + icon, kProductTitle);
    }
    // Inputs are written too, since SolveFlow may have corrected a diameter or converted a
    // viscosity, and the next calculation reads the boxes as displayed.
    for (int i = 0; i < kFlowBoxCount; ++i) out.writeText(boxes[i], run.texts[i]);
    // Ties the goal to the text just written. If 10 was typed and the search reached 10.02, the
    // box shows 10.02 but the next run in this mode still aims at 10. When no results were written
    // the box holds no search result, so nothing is recorded.
    if (searched && run.resultsWritten) searched_[*searched].wrote(goal);
    if (run.failed) out.fail();
    if (run.focus == FlowFocus::Centipoise) txt_centipoise->setFocus(Qt::OtherFocusReason);
    if (run.focus == FlowFocus::Density) txt_density->setFocus(Qt::OtherFocusReason);
    // Also the answer of the load's afterLoad step.
    return !run.failed;
}

// Settles refusals under the new mode, converts the viscosity, then calculates. The order matters,
// because SolveFlow reads the viscosity boxes as the conversion leaves them.
void flow_2::Input_KeyPress(FlowBox box) {
    ActionWriter::Scope action(action_);
    // A refusal in another box puts it back and the Enter goes on; the box's own refusal stops it,
    // the focus staying there.
    const QString mode = QString::fromLatin1(kBoxes[box].word);
    // Taken before anything can be refused, to be compared at the end.
    const int refusals = RefusalCount(this);
    // Leaving here keeps the previous calc_mode, so a refused Enter does not change what a later
    // load calculates.
    if (!settled(mode, box)) return;
    if (IsViscosityBox(box)) {
        FlowTexts t = texts();
        const bool failed = ReconcileViscosity(t, box, last_ssu, si());
        // Only the five viscosity boxes can have changed. The conversion may also have updated
        // last_ssu, which btn_calc_click passes on to SolveFlow.
        for (int i = kCentipoise; i <= kKinematicViscosity; ++i) action_.writer().writeText(boxes[i], t[i]);
        if (failed) action_.writer().fail();  // a form beyond range is left empty
    }
    calc_mode = mode;
    btn_calc_click();
    // Jumps only if the count has not moved since the start; after a refusal the focus stays where
    // that left it.
    if (QLineEdit* flow_2::*target = JumpTarget(box); target && RefusalCount(this) == refusals)
        (this->*target)->setFocus(Qt::TabFocusReason);
}

// Not wired for the friction factor, whose word is nullptr. Head, pressure and power start a
// search for the typed value; for the Reynolds number and velocity the mode searches nothing, and
// the calculation goes by the flow box.
void flow_2::Result_KeyPress(FlowBox box) {
    ActionWriter::Scope action(action_);
    const QString mode = QString::fromLatin1(kBoxes[box].word);
    if (!settled(mode, box)) return;
    calc_mode = mode;
    btn_calc_click();
}

void flow_2::btn_clear_Click() {
    // The fitting counts go back to their opening 0, not to empty.
    for (int i = kElbows90L; i <= kTeeBranch; ++i) boxes[i]->setText(QStringLiteral("0"));
    txt_z->setText(QStringLiteral("0"));
    txt_length->setText(UnitText(si(), "100", "30"));
    txt_density->setText(si() ? QStringLiteral("1000") : QStringLiteral("62.42"));
    txt_centipoise->setText(QStringLiteral("1"));
    txt_roughness->setText(QStringLiteral(".0005"));
    // Of the viscosity forms only the centipoise keeps a value, as when the window opens; an old
    // value in another form would contradict it.
    for (QLineEdit* b : {txt_diameter, txt_gpm, txt_cfm, txt_centistokes, txt_SSU, txt_dynamic_viscosity,
                         txt_kinematic_viscosity})
        b->clear();
    for (int i = kFeet; i <= kHp; ++i) boxes[i]->clear();
    // Comes after the search boxes are emptied, so no goal outlives the text it belonged to.
    forgetSearches();
    txt_diameter->setFocus(Qt::OtherFocusReason);
}

void flow_2::btn_print_Click() { PrintSelf(); }

void flow_2::btn_help_Click() { SendHelpKey(); }

void flow_2::btn_exit_Click() { unloadSelf(); }

void flow_2::Command1_Click() { saveInputSet(); }

// After the boxes are filled, the afterLoad step set in describeInputSet calculates the results.
void flow_2::Command2_Click() { loadInputSet(); }

}  // namespace kvt
