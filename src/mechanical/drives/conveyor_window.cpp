/*
 * Shows the conveyor calculation as a window: texts are collected from the boxes into a
 * ConveyorTexts, handed to CalculateConveyor with the chosen options, and the returned texts are
 * written back. The constructor builds, places and wires the controls, and Form_Load then fills
 * them for the unit system and runs the first calculation. Enter keys, list picks and changed
 * options start later runs, and calculate() first turns away input that ConveyorRefusal names.
 * Three pieces of state link the runs: stress_entry_ keeps the entered allowable stress apart from
 * the result shown in the same box, loading_ marks a set being read, and action_ joins nested
 * handlers into one action.
 */
#include "mechanical/drives/conveyor_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "mechanical/drives/roller_chain.h"
#include "shell/general.h"
#include "shell/kit/shaft_choices.h"

namespace kvt {

namespace {

constexpr int kBoxWidth = 110;  // every box and list, in pixels
constexpr int kListRows = 10;   // the lists drop down 10 entries at a time

// The allowable stress diameter mode starts from: 6000 psi, or 40 MPa.
QString DefaultAllowableStress(bool si) { return si ? QStringLiteral("40.000") : QStringLiteral("6000"); }

// The entries run from 9 to 120, which makes 112 of them, and an entry's position is its tooth
// count less 9: 12 teeth stand at position 3 and 36 at position 27. The lists can also be typed
// in, so a text need not be one of these entries.
QStringList TeethEntries() {
    QStringList out;
    for (int n = 9; n <= 120; ++n) out << NumberText(n);
    return out;
}

// A teeth list's text as the calculation left it (a list reading 0 becomes 12), its selection kept
// where the text is unchanged.
void WriteListText(QComboBox* list, const QString& text) {
    if (list->currentText() != text) list->setEditText(text);
}

}  // namespace

// The order matters: layOut() places controls that createControls() has made, wireFields() puts
// their pointers into the table, and describeInputSet() stores them in the load and save items.
// Calling any of these before createControls() would work on pointers to controls that do not
// exist yet.
CONVEYOR::CONVEYOR() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Belt  Conveyor  Calculations"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void CONVEYOR::createControls() {
    txt_Conveyor_Length = NewBox(this, "txt_Conveyor_Length", kHelpId, kBoxWidth);
    txt_Belt_Width = NewBox(this, "txt_Belt_Width", kHelpId, kBoxWidth);
    txt_belt_weight = NewBox(this, "txt_belt_weight", kHelpId, kBoxWidth);
    txt_friction_coef = NewBox(this, "txt_friction_coef", kHelpId, kBoxWidth);
    // Friction has no unit, so its start value is set here once; Form_Load sets only the boxes
    // whose defaults depend on the unit system and leaves this one alone.
    txt_friction_coef->setText(QStringLiteral(".35"));
    txt_conv_sprocket_dia = NewBox(this, "txt_conv_sprocket_dia", kHelpId, kBoxWidth);
    txt_belt_speed = NewBox(this, "txt_belt_speed", kHelpId, kBoxWidth);
    txt_product_weight = NewBox(this, "txt_product_weight", kHelpId, kBoxWidth);
    txt_operating_temp = NewBox(this, "txt_operating_temp", kHelpId, kBoxWidth);
    txt_expansion_coef = NewBox(this, "txt_expansion_coef", kHelpId, kBoxWidth);
    txt_headshaft_dia = NewBox(this, "txt_headshaft_dia", kHelpId, kBoxWidth);
    txt_combined_stress = NewBox(this, "txt_combined_stress", kHelpId, kBoxWidth);

    txt_belt_length = NewResultBox(this, "txt_belt_length", kHelpId, kBoxWidth);
    txt_expansion = NewResultBox(this, "txt_expansion", kHelpId, kBoxWidth);
    txt_belt_tension = NewResultBox(this, "txt_belt_tension", kHelpId, kBoxWidth);
    txt_tension_per_foot = NewResultBox(this, "txt_tension_per_foot", kHelpId, kBoxWidth);
    txt_headshaft_torque = NewResultBox(this, "txt_headshaft_torque", kHelpId, kBoxWidth);
    txt_headshaft_rpm = NewResultBox(this, "txt_headshaft_rpm", kHelpId, kBoxWidth);
    txt_headshaft_pd = NewResultBox(this, "txt_headshaft_pd", kHelpId, kBoxWidth);
    txt_gearbox_pd = NewResultBox(this, "txt_gearbox_pd", kHelpId, kBoxWidth);
    txt_gearbox_rpm = NewResultBox(this, "txt_gearbox_rpm", kHelpId, kBoxWidth);
    txt_gearbox_torque = NewResultBox(this, "txt_gearbox_torque", kHelpId, kBoxWidth);
    txt_overhung_load = NewResultBox(this, "txt_overhung_load", kHelpId, kBoxWidth);
    // Twist and deflection take the focus and typing like inputs; the calculation writes them.
    txt_twist = NewBox(this, "txt_twist", kHelpId, kBoxWidth);
    txt_deflection = NewBox(this, "txt_deflection", kHelpId, kBoxWidth);
    // These thirteen boxes start with a single blank. Form_Load gives them no default, so they
    // keep the blank until a calculation writes to them.
    for (QLineEdit* box : {txt_belt_length, txt_expansion, txt_belt_tension, txt_tension_per_foot,
                           txt_headshaft_torque, txt_headshaft_rpm, txt_headshaft_pd, txt_gearbox_pd,
                           txt_gearbox_rpm, txt_gearbox_torque, txt_overhung_load, txt_twist, txt_deflection})
        box->setText(QStringLiteral(" "));

    CMB_RC = NewTypedList(this, "CMB_RC", kHelpId, kBoxWidth, kListRows);
    cmb_headshaft_TEETH = NewTypedList(this, "cmb_headshaft_TEETH", kHelpId, kBoxWidth, kListRows);
    cmb_gearbox_teeth = NewTypedList(this, "cmb_gearbox_teeth", kHelpId, kBoxWidth, kListRows);
    for (QComboBox* list : {CMB_RC, cmb_headshaft_TEETH, cmb_gearbox_teeth}) TypingClearsSelection(list);

    // The two drives are options without a frame of their own.
    opt_chain_drive = NewOption(this, "opt_chain_drive", QStringLiteral("Chain Drive"), kHelpId);
    opt_direct_drive = NewOption(this, "opt_direct_drive", QStringLiteral("Direct Drive"), kHelpId);
    // The group makes checking one drive uncheck the other. choices() depends on that, because it
    // reads only opt_chain_drive and takes an unchecked box to mean direct drive.
    OneChoice({opt_chain_drive, opt_direct_drive});

    // The load options, the two solve options and the keyway box come from this call, so it has to
    // stand before the setChecked lines below that use them.
    NewShaftChoices(this, QStringLiteral("Apply .75 S.F. for Keyway"));
    // Chain drive, steady loads, the keyway factor and diameter mode, in both unit systems.
    opt_chain_drive->setChecked(true);
    // Setting the start choices runs no calculation, because their handlers are connected later,
    // in wireChoices(). At this point the boxes have no defaults to calculate with.
    opt_steady->setChecked(true);
    chk_keyway->setChecked(true);
    opt_dia_solve->setChecked(true);

    createCaptions();

    btn_calc = NewButton(this, "btn_calc", QStringLiteral("Calculate"), kHelpId, &CONVEYOR::btn_calc_click);
    // The button is hidden, takes no focus and has no place in layOut(). The user starts a
    // calculation with Enter, a list pick or a changed choice instead.
    btn_calc->setFocusPolicy(Qt::NoFocus);
    btn_calc->hide();
    Command1 = NewButton(this, "Command1", QStringLiteral("Save"), kHelpId, &CONVEYOR::Command1_Click);
    Command5 = NewButton(this, "Command5", QStringLiteral("Load"), kHelpId, &CONVEYOR::Command5_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &CONVEYOR::Command2_Click);
    Command4 = NewButton(this, "Command4", QStringLiteral("Help"), kHelpId, &CONVEYOR::Command4_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Exit"), kHelpId, &CONVEYOR::Command3_Click);
}

void CONVEYOR::createCaptions() {
    // Those with a unit are set in Form_Load.
    Label1 = NewCaption(this, "Label1");
    Label7 = NewCaption(this, "Label7");
    Label2 = NewCaption(this, "Label2");
    // This caption and the two for the sprocket teeth use the same constants that a refusal names
    // its box by, so changing a text in the header keeps the message and the window in step.
    Label3 = NewCaption(this, "Label3", QString::fromUtf8(kFrictionCaption));
    Label4 = NewCaption(this, "Label4");
    Label10 = NewCaption(this, "Label10");
    Label5 = NewCaption(this, "Label5");
    Label18 = NewCaption(this, "Label18");
    Label20 = NewCaption(this, "Label20");
    LBL_RC = NewCaption(this, "LBL_RC", QStringLiteral("ANSI Chain Size"));
    Label21 = NewCaption(this, "Label21", QString::fromUtf8(kHeadshaftTeethCaption));
    Label23 = NewCaption(this, "Label23", QString::fromUtf8(kGearboxTeethCaption));
    Label6 = NewCaption(this, "Label6");
    Label8 = NewCaption(this, "Label8");
    Label17 = NewCaption(this, "Label17");
    Label19 = NewCaption(this, "Label19");
    Label9 = NewCaption(this, "Label9");
    Label11 = NewCaption(this, "Label11");
    Label12 = NewCaption(this, "Label12");
    Label15 = NewCaption(this, "Label15", QStringLiteral("Headshaft Speed (rpm)"));
    Label16 = NewCaption(this, "Label16", QStringLiteral("Gearbox Speed (rpm)"));
    Label13 = NewCaption(this, "Label13");
    Label14 = NewCaption(this, "Label14");
    Label22 = NewCaption(this, "Label22");
    Label26 = NewCaption(this, "Label26");
    Label24 = NewCaption(this, "Label24", QStringLiteral("Torsional Deflection (deg)"));
    Label27 = NewCaption(this, "Label27");
}

// Each pair puts a caption beside its box, so both must exist already. The order of the pairs is
// the order of the rows from top to bottom.
void CONVEYOR::layOut() {
    // Left: the conveyor; middle: the belt's results; right: the drive to the gearbox, its two
    // options above its rows.
    QGridLayout* conveyor = CaptionColumn({{Label1, txt_Conveyor_Length},
                                           {Label7, txt_Belt_Width},
                                           {Label2, txt_belt_weight},
                                           {Label3, txt_friction_coef},
                                           {Label4, txt_conv_sprocket_dia},
                                           {Label10, txt_belt_speed},
                                           {Label5, txt_product_weight},
                                           {Label18, txt_operating_temp},
                                           {Label20, txt_expansion_coef}},
                                          10, 8);
    QGridLayout* belt = CaptionColumn({{Label17, txt_belt_length},
                                       {Label19, txt_expansion},
                                       {Label9, txt_belt_tension},
                                       {Label11, txt_tension_per_foot},
                                       {Label12, txt_headshaft_torque},
                                       {Label15, txt_headshaft_rpm}},
                                      10, 8);
    // The empty first row keeps grid row 0 free for the two drive options, which are added there
    // across both columns below. Without it the options would land on top of the chain size row.
    QGridLayout* drive = CaptionColumn({RowGap(0),
                                        {LBL_RC, CMB_RC},
                                        {Label21, cmb_headshaft_TEETH},
                                        {Label23, cmb_gearbox_teeth},
                                        {Label6, txt_headshaft_pd},
                                        {Label8, txt_gearbox_pd},
                                        {Label16, txt_gearbox_rpm},
                                        {Label13, txt_gearbox_torque},
                                        {Label14, txt_overhung_load}},
                                       10, 8);
    drive->addLayout(Row(20, {Stretch(), opt_chain_drive, opt_direct_drive}), 0, 0, 1, 2);

    // Below: the headshaft, its load and solve mode beside its four boxes.
    QGridLayout* shaft = CaptionColumn({{Label22, txt_headshaft_dia},
                                        {Label26, txt_combined_stress},
                                        {Label24, txt_twist},
                                        {Label27, txt_deflection}},
                                       10, 8);
    QHBoxLayout* bottom =
        Row(28, {Column(8, {Frame2, chk_keyway, Stretch()}), Column({Frame1, Stretch()}), shaft, Stretch()});

    LayOutAboveButtons(this, Column(18, {Row(28, {conveyor, belt, drive}), bottom}),
                       ButtonRow({Command1, Command5, Command2, Command4, Command3}, 84),
                       QMargins(16, 16, 16, 16), 16);

    // Hidden chain controls keep their places, so the window does not change its shape.
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_RC, CMB_RC, Label21, cmb_headshaft_TEETH, Label6,
                                                      txt_headshaft_pd, Label8, Label23, cmb_gearbox_teeth,
                                                      txt_gearbox_pd}) {
        // These are the same ten widgets that showChainControls() hides. One added there but not
        // here would give up its space when direct drive is chosen, and the rows around it would
        // move.
        KeepPlaceWhenHidden(w);
    }
}

void CONVEYOR::wireFields() {
    // The table ties each control to one member of ConveyorTexts, and all 27 members have an
    // entry. Reading, writing, finding the box of a refusal and wiring the Enter keys go through
    // it, so a new member needs an entry here to be read or shown at all.
    boxes = {{txt_Conveyor_Length, &ConveyorTexts::length},
             {txt_Belt_Width, &ConveyorTexts::width},
             {txt_belt_weight, &ConveyorTexts::belt_weight},
             {txt_friction_coef, &ConveyorTexts::friction},
             {txt_conv_sprocket_dia, &ConveyorTexts::sprocket_dia},
             {txt_belt_speed, &ConveyorTexts::belt_speed},
             {txt_product_weight, &ConveyorTexts::product_weight},
             {txt_operating_temp, &ConveyorTexts::operating_temp},
             {txt_expansion_coef, &ConveyorTexts::expansion_coef},
             {CMB_RC, &ConveyorTexts::chain},
             {cmb_headshaft_TEETH, &ConveyorTexts::headshaft_teeth},
             {cmb_gearbox_teeth, &ConveyorTexts::gearbox_teeth},
             {txt_headshaft_pd, &ConveyorTexts::headshaft_pd},
             {txt_gearbox_pd, &ConveyorTexts::gearbox_pd},
             {txt_belt_length, &ConveyorTexts::belt_length},
             {txt_expansion, &ConveyorTexts::expansion},
             {txt_belt_tension, &ConveyorTexts::belt_tension},
             {txt_tension_per_foot, &ConveyorTexts::tension_per_width},
             {txt_headshaft_torque, &ConveyorTexts::headshaft_torque},
             {txt_headshaft_rpm, &ConveyorTexts::headshaft_rpm},
             {txt_gearbox_rpm, &ConveyorTexts::gearbox_rpm},
             {txt_gearbox_torque, &ConveyorTexts::gearbox_torque},
             {txt_overhung_load, &ConveyorTexts::overhung_load},
             {txt_headshaft_dia, &ConveyorTexts::headshaft_dia},
             {txt_combined_stress, &ConveyorTexts::combined_stress},
             {txt_twist, &ConveyorTexts::twist},
             {txt_deflection, &ConveyorTexts::deflection}};
    // In diameter mode the stress box is both the allowable going in and the stress coming out.
    // This object remembers what was entered, so that calculate() can tell the two apart.
    stress_entry_.attach(txt_combined_stress);
    // This has to follow the filling of the table, because wireEnterKeys() finds the nine input
    // boxes by their ConveyorTexts member.
    wireEnterKeys();
    wireChoices();

    SetTabOrder({txt_Conveyor_Length,
                 txt_Belt_Width,
                 txt_belt_weight,
                 txt_friction_coef,
                 txt_conv_sprocket_dia,
                 txt_belt_speed,
                 txt_product_weight,
                 txt_operating_temp,
                 txt_expansion_coef,
                 txt_belt_length,
                 txt_expansion,
                 txt_belt_tension,
                 txt_tension_per_foot,
                 txt_headshaft_torque,
                 txt_headshaft_rpm,
                 opt_chain_drive,
                 opt_direct_drive,
                 CMB_RC,
                 cmb_headshaft_TEETH,
                 cmb_gearbox_teeth,
                 txt_headshaft_pd,
                 txt_gearbox_pd,
                 txt_gearbox_rpm,
                 txt_gearbox_torque,
                 txt_overhung_load,
                 opt_steady,
                 opt_minor,
                 opt_heavy,
                 chk_keyway,
                 opt_stress_solve,
                 opt_dia_solve,
                 txt_headshaft_dia,
                 txt_combined_stress,
                 txt_twist,
                 txt_deflection,
                 Command1,
                 Command5,
                 Command2,
                 Command4,
                 Command3});
}

void CONVEYOR::wireEnterKeys() {
    // Enter in an input calculates; the box entered is the one whose refusal stops the calculation.
    using T = ConveyorTexts;
    // Each handler captures its own member pointer by value, so calculate() learns which box Enter
    // was pressed in after the loop variable is gone.
    for (QString T::*field : {&T::length, &T::width, &T::belt_weight, &T::friction, &T::sprocket_dia,
                              &T::belt_speed, &T::product_weight, &T::operating_temp, &T::expansion_coef})
        FieldFilter::install(
            boxes.of(field), FieldKind::Numeric, [this, field] { calculate(field); }, AfterEnter::Tab);
    // Both boxes accept typing although they show results. Enter in them calculates like in an
    // input, but names no entered box to calculate(), and the run writes its own values over what
    // was typed.
    EnterFields(this, FieldKind::Plain, AfterEnter::Tab,
                {{txt_twist, &CONVEYOR::btn_calc_click}, {txt_deflection, &CONVEYOR::btn_calc_click}});
    // Enter does not move on from these two boxes, because their handlers select the text again.
    // The user can type one trial value after another without returning to the box.
    EnterFields(this, FieldKind::Numeric, AfterEnter::NoTab,
                {{txt_combined_stress, &CONVEYOR::txt_combined_stress_KeyPress},
                 {txt_headshaft_dia, &CONVEYOR::txt_headshaft_dia_KeyPress}});
    for (QLineEdit* box : {txt_belt_length, txt_expansion, txt_belt_tension, txt_tension_per_foot,
                           txt_headshaft_torque, txt_headshaft_rpm, txt_headshaft_pd, txt_gearbox_pd,
                           txt_gearbox_rpm, txt_gearbox_torque, txt_overhung_load})
        SkipField(box);

    // The teeth lists calculate on Enter; the chain list takes its text at the next calculation.
    ListEnterField(
        cmb_headshaft_TEETH, [this] { cmb_headshaft_TEETH_KeyPress(); }, AfterEnter::NoTab);
    ListEnterField(
        cmb_gearbox_teeth, [this] { cmb_gearbox_teeth_KeyPress(); }, AfterEnter::NoTab);
    ListEnterField(CMB_RC, {}, AfterEnter::NoTab);
}

void CONVEYOR::wireChoices() {
    // A pick in a list calculates, by the user or by a load.
    OnPicked(CMB_RC, this, &CONVEYOR::CMB_RC_Click);
    OnPicked(cmb_headshaft_TEETH, this, &CONVEYOR::cmb_headshaft_TEETH_Click);
    OnPicked(cmb_gearbox_teeth, this, &CONVEYOR::cmb_gearbox_teeth_Click);

    // Options and the check box run their handler when they change, by a click or by a load.
    OptionHandlers(this, {{opt_chain_drive, &CONVEYOR::opt_chain_drive_Click},
                          {opt_direct_drive, &CONVEYOR::opt_direct_drive_Click},
                          {opt_steady, &CONVEYOR::opt_steady_Click},
                          {opt_minor, &CONVEYOR::opt_minor_Click},
                          {opt_heavy, &CONVEYOR::opt_heavy_Click},
                          {opt_stress_solve, &CONVEYOR::opt_stress_solve_click},
                          {opt_dia_solve, &CONVEYOR::opt_dia_solve_click}});
    // The signal is toggled rather than clicked, so the handler also runs when a load sets or
    // clears the box from code.
    connect(chk_keyway, &QCheckBox::toggled, this, [this] { chk_keyway_Click(); });
}

void CONVEYOR::describeInputSet() {
    inputSet.title = QStringLiteral("CONVEYORS");
    inputSet.defaultFileName = QStringLiteral("conveyor.dta");
    // Makes an item that saves a list's text instead of the position of its entry. A tooth count
    // that was typed and is not among the entries, such as 130, can therefore be saved too. The
    // item starts without a label, and the lines below give each list its own.
    auto listText = [](QComboBox* list) {
        return Field(
            QString(), [list] { return list->currentText(); },
            [list](const QString& v) { SetUnselectedText(list, v); });
    };
    InputSetItem headshaftTeeth = listText(cmb_headshaft_TEETH);
    headshaftTeeth.label = QStringLiteral("Headshaft sprocket teeth");
    InputSetItem gearboxTeeth = listText(cmb_gearbox_teeth);
    gearboxTeeth.label = QStringLiteral("Gearbox sprocket teeth");
    // The selected entry's position written as a number; with none selected, the bare 3
    // (the position of chain 40). A position the list does not have makes the file damaged.
    InputSetItem chainSize = Value(
        QStringLiteral("Chain size"),
        [this] {
            const int i = CMB_RC->currentIndex();
            return i >= 0 ? NumberWithBlanks(i) : QStringLiteral("3");
        },
        [this](const QString& v) {
            // The position is tested before the list is touched, so a refused value leaves the
            // selection as it was. Accepted are -1, which means no selected entry, up to the count
            // less one: for a list of 10 entries that is -1 to 9.
            const std::optional<int> i = InputSetWholeNumber(v);
            if (!i || *i < -1 || *i >= CMB_RC->count()) return false;
            CMB_RC->setCurrentIndex(*i);
            return true;
        });
    chainSize.check = ListPositionCheck(CMB_RC);
    // Only inputs and choices are listed. Belt length, tension, torque, speeds and the other
    // results follow from them and are calculated again in afterLoad.
    inputSet.items = {
        Field(QStringLiteral("Length"), txt_Conveyor_Length),
        Field(QStringLiteral("Width"), txt_Belt_Width),
        Field(QStringLiteral("Belt weight"), txt_belt_weight),
        Field(QStringLiteral("Friction"), txt_friction_coef),
        Field(QStringLiteral("Conveyor sprocket dia"), txt_conv_sprocket_dia),
        Field(QStringLiteral("Belt speed"), txt_belt_speed),
        Field(QStringLiteral("Product weight"), txt_product_weight),
        Choice(QStringLiteral("Load type"), ChoiceStyle::B,
               {Option(QStringLiteral("Steady load"), opt_steady),
                Option(QStringLiteral("Minor shocks"), opt_minor),
                Option(QStringLiteral("Heavy shocks"), opt_heavy)}),
        Choice(QStringLiteral("Drive type"), ChoiceStyle::B,
               {Option(QStringLiteral("Direct"), opt_direct_drive),
                Option(QStringLiteral("Chain"), opt_chain_drive)}),
        chainSize,
        headshaftTeeth,
        gearboxTeeth,
        Field(QStringLiteral("Operating temp"), txt_operating_temp),
        Field(QStringLiteral("Expansion coef"), txt_expansion_coef),
        Choice(QStringLiteral("Solve for"), ChoiceStyle::B,
               {Option(QStringLiteral("Stress"), opt_stress_solve),
                Option(QStringLiteral("Dia"), opt_dia_solve)}),
        CheckBox(QStringLiteral("Use SF"), ChoiceStyle::B, chk_keyway),
    };
    // While a set is being applied the boxes hold a mixture of old and new texts, and each changed
    // choice or pick can start a calculation. The flag makes calculate() skip a mixture that would
    // be refused, without putting back a box that the load has just filled.
    inputSet.beforeApply = [this] { loading_ = true; };
    // The flag is cleared whatever the argument says. If it stayed set, calculate() would go on
    // skipping refused input without telling the user.
    inputSet.afterRead = [this](bool) { loading_ = false; };
    inputSet.afterLoad = [this] {
        // A loaded text no conveyor has is refused and its box shows what it showed before the
        // load; the results then follow what the boxes show.
        btn_calc_click();
        return true;
    };
}

// Fills the window for the unit system in use: captions first, then the boxes, the allowable
// stress and the lists. The calculation has to come last because it reads all of these.
void CONVEYOR::Form_Load() {
    const bool si = this->si();
    // Boxes that a refusal can name take their captions from the header's constants. The others,
    // such as belt speed and expansion coefficient, are written out here because ConveyorRefusal
    // does not test them.
    SetCaptions(si, {{Label1, kConveyorLengthCaptionUs, kConveyorLengthCaptionMetric},
                     {Label7, kBeltWidthCaptionUs, kBeltWidthCaptionMetric},
                     {Label2, kBeltWeightCaptionUs, kBeltWeightCaptionMetric},
                     {Label4, kSprocketDiaCaptionUs, kSprocketDiaCaptionMetric},
                     {Label10, "Belt Speed (in/min)", "Belt Speed (mm/min)"},
                     {Label5, kProductWeightCaptionUs, kProductWeightCaptionMetric},
                     {Label6, "Headshaft Sprocket P. D. (in)", "Headshaft Sprocket P. D. (mm)"},
                     {Label8, "Gearbox Sprocket P. D. (in)", "Gearbox Sprocket P. D. (mm)"},
                     {Label18, kOperatingTempCaptionUs, kOperatingTempCaptionMetric},
                     {Label20, "Expansion Coef (in/in/F)", "Expansion Coef (m/m/C)"},
                     {Label17, "Total Belt Length (in)", "Total Belt Length (mm)"},
                     {Label19, "Belt Expansion (in)", "Belt Expansion (mm)"},
                     {Label9, "Belt Tension (lbf)", "Belt Tension (N)"},
                     {Label11, "Tension / Ft of Width (lbs)", "Tension / m of Width (N)"},
                     {Label12, "Headshaft Torque (in-lbs)", "Headshaft Torque (N\u00b7m)"},
                     {Label13, "Gearbox Torque (in-lbs)", "Gearbox Torque (N\u00b7m)"},
                     {Label14, "Overhung Load (lbf)", "Overhung Load (N)"},
                     {Label22, "Headshaft Diameter (in)", "Headshaft Diameter (mm)"},
                     {Label27, "Deflection at Midpoint (in)", "Deflection at Midpoint (mm)"},
                     {Label26, "Combined Shear Stress (psi)", "Combined Shear Stress (MPa)"}});
    // Each metric default is a value of its own and not the U.S. one converted: 216 in would be
    // 5486.4 mm, but the metric box starts at 5000. Changing one of a pair therefore does not call
    // for changing the other.
    const std::pair<QLineEdit*, std::pair<const char*, const char*>> defaults[] = {
        {txt_Conveyor_Length, {"216", "5000"}}, {txt_Belt_Width, {"24", "600"}},
        {txt_belt_weight, {"2.2", "9"}},        {txt_conv_sprocket_dia, {"6.16", "150"}},
        {txt_belt_speed, {"60", "300"}},        {txt_product_weight, {"1000", "400"}},
        {txt_operating_temp, {"350", "175"}},   {txt_expansion_coef, {".00000633", ".0000114"}},
        {txt_headshaft_dia, {"1", "25"}}};
    for (const auto& [box, texts] : defaults) box->setText(UnitText(si, texts.first, texts.second));
    txt_combined_stress->setText(DefaultAllowableStress(si));
    // The remembered entry is dropped after the default is written, so the next run takes the
    // default from the box and not an allowable left from before, possibly in the other unit
    // system.
    stress_entry_.forget();
    FillUnselected(CMB_RC, RollerChainNumbers(), QStringLiteral("40"));
    // With 36 teeth on the headshaft and 12 on the gearbox the drive starts at a ratio of 3: the
    // gearbox sprocket turns three times for each turn of the headshaft.
    FillUnselected(cmb_headshaft_TEETH, TeethEntries(), QStringLiteral("36"));
    FillUnselected(cmb_gearbox_teeth, TeethEntries(), QStringLiteral("12"));
    btn_calc_click();
}

ConveyorChoices CONVEYOR::choices() const {
    ConveyorChoices c;
    c.chain_drive = opt_chain_drive->isChecked();
    // Steady is what remains when neither shock option is checked, which agrees with the default
    // in ConveyorChoices.
    c.load = opt_minor->isChecked()   ? ConveyorLoad::MinorShocks
             : opt_heavy->isChecked() ? ConveyorLoad::HeavyShocks
                                      : ConveyorLoad::Steady;
    c.keyway = chk_keyway->isChecked();
    c.solve_diameter = opt_dia_solve->isChecked();
    return c;
}

// Finds the line edit where a member's text is typed. An entry of the table holds either a box or
// a list, and for a list the answer is the editor inside it, so a refused tooth count can be
// pointed at like any other box. A member without an entry gives null.
QLineEdit* CONVEYOR::entryOf(QString ConveyorTexts::*field) const {
    for (const auto& b : boxes.bound())
        if (b.field == field) return b.box ? b.box : b.list->lineEdit();
    return nullptr;
}

// Returns whether the calculation may go on. The member that Enter was pressed in is passed on as
// its line edit, and a null member means that no particular box was entered.
bool CONVEYOR::settled(QString ConveyorTexts::*entered) {
    return SettleRefusals(
        [this]() -> std::optional<EntryRefusal> {
            // The boxes are read anew at each call, so the test judges what they show at that
            // moment and not a copy taken before a text was put back.
            const std::optional<BoxRefusal<ConveyorTexts>> r = ConveyorRefusal(boxes.read(), si());
            if (!r) return std::nullopt;
            return EntryRefusal{entryOf(r->box), r->message};
        },
        entered ? entryOf(entered) : nullptr);
}

// Every return before the results are written leaves the result boxes as they were. The member
// passed is the box that Enter was pressed in, or null when the run has another cause.
void CONVEYOR::calculate(QString ConveyorTexts::*entered) {
    ActionWriter::Scope action(action_);
    // Outside a load, settled() deals with a refused text and may let the run continue. During a
    // load the same test is made without a word, and a refusal only ends this run, because
    // afterLoad calculates again once the whole set is in.
    if (loading_ ? ConveyorRefusal(boxes.read(), si()).has_value() : !settled(entered)) return;
    // In diameter mode the stress box shows the stress the last search reached; the calculation
    // reads the allowable the user entered.
    ConveyorTexts in = boxes.read();
    // Without this the search would take its own last result as the new limit. Say 6000 was
    // entered and the chosen diameter reached 5900: the next run would search against 5900, and
    // repeated runs could tighten the limit each time. With it each run searches against 6000.
    in.combined_stress = stress_entry_.read();
    const ConveyorChoices how = choices();
    const ConveyorResult r = CalculateConveyor(in, how, si());
    WriteListText(cmb_headshaft_TEETH, r.texts.headshaft_teeth);
    WriteListText(cmb_gearbox_teeth, r.texts.gearbox_teeth);
    boxes.write(action_.writer(), r);
    // In diameter mode the stress box held the allowable this run read; in stress mode it is a
    // result only.
    if (how.solve_diameter)
        stress_entry_.wrote(in.combined_stress);
    else
        stress_entry_.wrote();
}

// Hiding leaves the texts in place, so the chain and teeth are there again when chain drive is
// chosen. Gearbox speed, gearbox torque and overhung load are not in the list and stay visible for
// both drives.
void CONVEYOR::showChainControls(bool show) {
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_RC, CMB_RC, Label21, cmb_headshaft_TEETH, Label6,
                                                      txt_headshaft_pd, Label8, Label23, cmb_gearbox_teeth,
                                                      txt_gearbox_pd})
        w->setVisible(show);
}

void CONVEYOR::opt_chain_drive_Click() {
    // The scope is opened before the work, so the calculation started below belongs to this action
    // instead of being one of its own.
    ActionWriter::Scope action(action_);
    showChainControls(true);
    btn_calc_click();
}

void CONVEYOR::opt_direct_drive_Click() {
    ActionWriter::Scope action(action_);
    showChainControls(false);
    btn_calc_click();
}

void CONVEYOR::opt_dia_solve_click() {
    ActionWriter::Scope action(action_);
    // In stress mode this box held a calculated stress, which is no limit to design to. Diameter
    // mode therefore starts again from the default, and forget() below drops any entry remembered
    // earlier.
    txt_combined_stress->setText(DefaultAllowableStress(si()));
    stress_entry_.forget();
    btn_calc_click();
}

void CONVEYOR::txt_combined_stress_KeyPress() {
    ActionWriter::Scope action(action_);
    // Enter here asks for a diameter, so it switches to diameter mode if needed. Checking the
    // option runs opt_dia_solve_click(), which calculates by itself; the direct call is for the
    // case where the option is already checked and nothing toggles. Doing both would calculate
    // twice.
    if (!opt_dia_solve->isChecked())
        opt_dia_solve->setChecked(true);
    else
        btn_calc_click();
    txt_combined_stress->selectAll();
}

void CONVEYOR::txt_headshaft_dia_KeyPress() {
    ActionWriter::Scope action(action_);
    // The mirror case: Enter in the diameter box asks for the stress at that diameter. Staying in
    // diameter mode would let the search overwrite the diameter just typed.
    if (!opt_stress_solve->isChecked())
        opt_stress_solve->setChecked(true);
    else
        btn_calc_click();
    // Selecting comes after the calculation, which may have rewritten the box, so the next
    // keystroke replaces the whole text.
    txt_headshaft_dia->selectAll();
}

void CONVEYOR::Command1_Click() { saveInputSet(); }

void CONVEYOR::Command5_Click() {
    // A load runs the calculation once per choice it changes, and once more at the end: one beep.
    ActionWriter::Scope action(action_);
    // The scope above must last until this returns, since the handlers set off by the load and the
    // final calculation all run inside this call.
    loadInputSet();
}

void CONVEYOR::Command2_Click() { PrintSelf(); }

void CONVEYOR::Command3_Click() { unloadSelf(); }

void CONVEYOR::Command4_Click() { SendHelpKey(); }

}  // namespace kvt
