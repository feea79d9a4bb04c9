#include "mechanical/shafts/linshaft_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/kit/shaft_choices.h"

namespace kvt {

linshaft::linshaft() : TorsionBoxes(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Sizing  of  Shafts  -  Combined  Torsion & Bending  Loads"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void linshaft::createControls() {
    constexpr int kBoxWidth = 92;
    createTorsionBoxes(kBoxWidth);
    txt_e_tensile = NewBox(this, "txt_e_tensile", kHelpId, kBoxWidth);
    txt_combined_stress = NewBox(this, "txt_combined_stress", kHelpId, kBoxWidth);
    txt_side_load = NewBox(this, "txt_side_load", kHelpId, kBoxWidth);
    txt_brg_dist = NewBox(this, "txt_brg_dist", kHelpId, kBoxWidth);
    txt_Bending_torque = NewBox(this, "txt_Bending_torque", kHelpId, kBoxWidth);
    txt_defl_mid = NewBox(this, "txt_defl_mid", kHelpId, kBoxWidth);
    txt_side_stress = NewBox(this, "txt_side_stress", kHelpId, kBoxWidth);

    Label18 = NewCaption(this, "Label18");
    Label19 = NewCaption(this, "Label19");
    Label14 = NewCaption(this, "Label14");
    Label13 = NewCaption(this, "Label13");
    Label15 = NewCaption(this, "Label15");
    Label16 = NewCaption(this, "Label16");
    Label17 = NewCaption(this, "Label17");

    NewShaftChoices(this, QStringLiteral("Apply .75 Safety Factor for Keyway"));
    SetHelpContextId(Frame1, kHelpId);
    SetHelpContextId(Frame2, kHelpId);
    // The choices the window opens with, set before the handlers are connected: opening computes
    // nothing.
    opt_steady->setChecked(true);
    chk_keyway->setChecked(true);
    opt_stress_solve->setChecked(true);

    Command6 = NewButton(this, "Command6", QStringLiteral("Load"), kHelpId, &linshaft::Command6_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Save"), kHelpId, &linshaft::Command2_Click);
    Command4 = NewButton(this, "Command4", QStringLiteral("Clear"), kHelpId, &linshaft::Command4_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &linshaft::Command3_Click);
    Command5 = NewButton(this, "Command5", QStringLiteral("Print"), kHelpId, &linshaft::Command5_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &linshaft::Command1_Click);
}

void linshaft::layOut() {
    // Left: the twelve boxes of the shaft, length at the top, combined stress at the bottom.
    QGridLayout* left = CaptionColumn({{Label1, txt_L},
                                       {Label10, txt_d},
                                       {Label18, txt_e_tensile},
                                       {Label6, txt_g},
                                       {Label3, txt_J},
                                       {Label5, txt_z},
                                       {Label11, txt_RPM},
                                       {Label12, txt_power},
                                       {Label2, txt_torque},
                                       {Label7, txt_twist},
                                       {Label8, txt_max_stress},
                                       {Label19, txt_combined_stress}},
                                      8, 6);

    // Right: the load type, the keyway factor, the bending boxes and the solve mode.
    Frame2->layout()->setSpacing(4);
    Frame1->layout()->setSpacing(4);
    QGridLayout* bending = CaptionGrid({{Label14, txt_side_load},
                                        {Label13, txt_brg_dist},
                                        {Label15, txt_Bending_torque},
                                        {Label16, txt_defl_mid},
                                        {Label17, txt_side_stress}},
                                       8, 6);
    QVBoxLayout* right = Column(10, {Frame2, chk_keyway, bending, Frame1, Stretch()});

    LayOutAboveButtons(this, Row(24, {left, right}),
                       ButtonRow({Command6, Command2, Command4, Command3, Command5, Command1}, 80),
                       QMargins(14, 12, 14, 12), 14);
}

void linshaft::wireFields() {
    installTorsionFields();
    bendingBoxes = {{txt_e_tensile, &LineshaftTexts::e_tensile},
                    {txt_combined_stress, &LineshaftTexts::combined_stress},
                    {txt_side_load, &LineshaftTexts::side_load},
                    {txt_brg_dist, &LineshaftTexts::brg_dist},
                    {txt_Bending_torque, &LineshaftTexts::Bending_torque},
                    {txt_defl_mid, &LineshaftTexts::defl_mid},
                    {txt_side_stress, &LineshaftTexts::side_stress}};
    NumericField(txt_e_tensile, AsAction(this, &linshaft::txt_e_tensile_KeyPress));
    NumericField(txt_combined_stress, AsAction(this, &linshaft::txt_combined_stress_KeyPress));
    NumericField(txt_side_load, AsAction(this, &linshaft::txt_side_load_KeyPress));
    // Enter in the bearing distance puts the focus in the length itself: no Tab follows.
    NumericField(txt_brg_dist, AsAction(this, &linshaft::txt_brg_dist_KeyPress), AfterEnter::NoTab);
    // The three bending results send the focus back to the length.
    for (QLineEdit* box : {txt_Bending_torque, txt_defl_mid, txt_side_stress})
        SkipField(box)->setSkipTarget(txt_L);

    // Options and the check box run their handler on a change of selection, whether the user
    // clicked or the window (Clear, an Enter, a load) selected it.
    OnSelected(opt_steady, this, AsAction(this, &linshaft::opt_steady_Click));
    OnSelected(opt_minor, this, AsAction(this, &linshaft::opt_minor_Click));
    OnSelected(opt_heavy, this, AsAction(this, &linshaft::opt_heavy_Click));
    OnSelected(opt_stress_solve, this, AsAction(this, &linshaft::opt_stress_solve_click));
    OnSelected(opt_dia_solve, this, AsAction(this, &linshaft::opt_dia_solve_click));
    connect(chk_keyway, &QCheckBox::toggled, this, AsAction(this, &linshaft::chk_keyway_Click));

    SetTabOrder({txt_L,
                 txt_d,
                 txt_e_tensile,
                 txt_g,
                 txt_J,
                 txt_z,
                 txt_RPM,
                 txt_power,
                 txt_torque,
                 txt_twist,
                 txt_max_stress,
                 txt_combined_stress,
                 txt_side_load,
                 txt_brg_dist,
                 txt_Bending_torque,
                 txt_defl_mid,
                 txt_side_stress,
                 opt_steady,
                 opt_minor,
                 opt_heavy,
                 chk_keyway,
                 opt_stress_solve,
                 opt_dia_solve,
                 Command6,
                 Command2,
                 Command4,
                 Command3,
                 Command5,
                 Command1});
}

void linshaft::describeInputSet() {
    inputSet.title = QStringLiteral("LINESHAFT SIZING");
    inputSet.defaultFileName = QStringLiteral("linshaft.dta");
    // The choices come first: each selection runs its handler on the boxes as they still are,
    // and the fields read after them overwrite whatever those handlers wrote.
    inputSet.items = {
        Choice(QStringLiteral("Load type"), ChoiceStyle::A,
               {Option(QStringLiteral("Steady"), opt_steady), Option(QStringLiteral("Minor"), opt_minor),
                Option(QStringLiteral("Heavy"), opt_heavy)}),
        CheckBox(QStringLiteral("Keyway SF"), ChoiceStyle::A, chk_keyway),
        Choice(QStringLiteral("Solve for"), ChoiceStyle::A,
               {Option(QStringLiteral("Stress"), opt_stress_solve),
                Option(QStringLiteral("Diameter"), opt_dia_solve)}),
        Field(QStringLiteral("Length"), txt_L),
        Field(QStringLiteral("Dia"), txt_d),
        Field(QStringLiteral("E"), txt_e_tensile),
        Field(QStringLiteral("G"), txt_g),
        Field(QStringLiteral("J"), txt_J),
        Field(QStringLiteral("Z"), txt_z),
        Field(QStringLiteral("RPM"), txt_RPM),
        Field(QStringLiteral("HP"), txt_power),
        Field(QStringLiteral("Torque"), txt_torque),
        Field(QStringLiteral("Torsional deflection"), txt_twist),
        Field(QStringLiteral("Max shear stress"), txt_max_stress),
        Field(QStringLiteral("Max combined stress"), txt_combined_stress),
        Field(QStringLiteral("Total side load"), txt_side_load),
        Field(QStringLiteral("Bearing distance"), txt_brg_dist),
        Field(QStringLiteral("Bending torque"), txt_Bending_torque),
        Field(QStringLiteral("Midpoint deflection"), txt_defl_mid),
        Field(QStringLiteral("Stress at ends"), txt_side_stress),
    };
}

void linshaft::Form_Load() {
    setTorsionCaptions();
    SetCaptions(si(),
                {{Label2, "Applied Torque (in-lbs)", "Applied Torque (N-m)"},
                 {Label7, "Torsional Deflection (degrees)", nullptr},
                 {Label18, "Tensile Modulus of Elasticity (psi)", "Tensile Modulus of Elasticity (MPa)"},
                 {Label19, "Maximum Combined Stress (psi)", "Maximum Combined Stress (MPa)"},
                 {Label14, "Total Side Load (lb)", "Total Side Load (N)"},
                 {Label13, "Distance Between Bearings (in)", "Distance Between Bearings (mm)"},
                 {Label15, "Maximum Bending Moment (in-lbs)", "Maximum Bending Moment (N-m)"},
                 {Label16, "Deflection at Midpoint (in)", "Deflection at Midpoint (mm)"},
                 {Label17, "Bending Stress at Midpoint (psi)", "Bending Stress at Midpoint (MPa)"}});
    txt_e_tensile->setText(UnitText(si(), "29000000", "200000"));
    putShearModulusDefault();
    txt_L->setFocus(Qt::OtherFocusReason);
}

// ---- Calculations ------------------------------------------------------------------------------

LineshaftTexts linshaft::lineshaftTexts() const {
    LineshaftTexts t = bendingBoxes.read();
    t.torsion = boxes.read();
    return t;
}

LineshaftFactors linshaft::factors() const {
    LineshaftFactors f;
    f.load = opt_steady->isChecked()  ? LoadType::Steady
             : opt_minor->isChecked() ? LoadType::Minor
                                      : LoadType::Heavy;
    f.keyway = chk_keyway->checkState() == Qt::Checked;
    return f;
}

void linshaft::runLineshaftStep(LineshaftResult (*step)(const LineshaftTexts&, LineshaftFactors, bool)) {
    ActionWriter::Scope action(action_);
    const LineshaftResult r = step(lineshaftTexts(), factors(), si());
    boxes.write(action_.writer(), r.texts.torsion, false);
    bendingBoxes.write(action_.writer(), r.texts, r.failed);
}

void linshaft::calc_combined_stress() { runLineshaftStep(&CalcCombinedStress); }

void linshaft::opt_stress_solve_click() { calc_combined_stress(); }

void linshaft::opt_dia_solve_click() { runLineshaftStep(&SolveDiameter); }

void linshaft::rerunSolveMode() {
    if (opt_stress_solve->isChecked())
        opt_stress_solve_click();
    else
        opt_dia_solve_click();
}

void linshaft::chk_keyway_Click() { rerunSolveMode(); }
void linshaft::opt_steady_Click() { rerunSolveMode(); }
void linshaft::opt_minor_Click() { rerunSolveMode(); }
void linshaft::opt_heavy_Click() { rerunSolveMode(); }

// ---- Enter handlers (the field filter swallows the key and queues the Tab, so the focus moves
// ---- on only after every step below) -------------------------------------------------------------

void linshaft::CalcFromDiameter() {
    TorsionBoxes::CalcFromDiameter();
    calc_combined_stress();
}

void linshaft::txt_d_KeyPress() {
    CalcFromDiameter();
    // A diameter typed in gives the stress mode; selecting it anew runs the bending once more.
    opt_stress_solve->setChecked(true);
}

void linshaft::txt_torque_KeyPress() {
    TorsionBoxes::txt_torque_KeyPress();
    calc_combined_stress();
    rerunSolveMode();
}

void linshaft::txt_twist_KeyPress() {
    TorsionBoxes::txt_twist_KeyPress();
    calc_combined_stress();
    rerunSolveMode();
}

void linshaft::txt_max_stress_KeyPress() {
    TorsionBoxes::txt_max_stress_KeyPress();
    opt_dia_solve->setChecked(true);
    calc_combined_stress();
}

void linshaft::txt_e_tensile_KeyPress() { calc_combined_stress(); }

void linshaft::txt_side_load_KeyPress() {
    calc_combined_stress();
    rerunSolveMode();
}

void linshaft::txt_brg_dist_KeyPress() {
    calc_combined_stress();
    rerunSolveMode();
    txt_L->setFocus(Qt::OtherFocusReason);
}

void linshaft::txt_combined_stress_KeyPress() {
    runLineshaftStep(&DiameterFromCombinedStress);
    // Selecting the diameter mode solves J, Z and the twist for the diameter just written. When it
    // is selected already, selecting it raises nothing, so its solve runs here: otherwise J, Z and
    // the twist would still belong to the previous diameter.
    if (opt_dia_solve->isChecked())
        opt_dia_solve_click();
    else
        opt_dia_solve->setChecked(true);
}

// ---- Buttons -------------------------------------------------------------------------------------

void linshaft::Command1_Click() { unloadSelf(); }

void linshaft::Command2_Click() { saveInputSet(); }

void linshaft::Command3_Click() { SendHelpKey(); }

void linshaft::Command4_Click() {
    ActionWriter::Scope action(action_);
    txt_L->clear();
    txt_d->clear();
    // Clear writes 30000000 psi in U.S. units, not the 29000000 the window opens with.
    txt_e_tensile->setText(UnitText(si(), "30000000", "200000"));
    putShearModulusDefault();
    for (QLineEdit* box :
         {txt_RPM, txt_power, txt_torque, txt_J, txt_z, txt_max_stress, txt_twist, txt_side_load,
          txt_brg_dist, txt_Bending_torque, txt_defl_mid, txt_side_stress, txt_combined_stress})
        box->clear();
    // Ticking the keyway and selecting the stress mode run their handlers when they change.
    chk_keyway->setChecked(true);
    opt_stress_solve->setChecked(true);
    txt_L->setFocus(Qt::OtherFocusReason);
}

// The Print button prints the window like every other Print button.
void linshaft::Command5_Click() { PrintSelf(); }

void linshaft::Command6_Click() {
    // The choices' handlers during a load count as one action: at most one beep.
    ActionWriter::Scope action(action_);
    loadInputSet();
}

}  // namespace kvt
