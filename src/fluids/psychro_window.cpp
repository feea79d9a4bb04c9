/*
 * Shows the psychrometric inputs and results in text boxes and runs the calculation functions on
 * them; the arithmetic itself is done elsewhere. Setup goes in a fixed order: the controls are
 * created, laid out, then bound to the fields of a PsychroTexts. Loading and the Enter handlers
 * all end in one routine, which passes the box texts, the unit system and the humidity source to a
 * calculation function. The new texts and source are taken over only when that run completes, so
 * the boxes and the source stay in step.
 */
#include "fluids/psychro_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <tuple>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"

namespace kvt {

namespace {
constexpr int kBoxWidth = 96;
}  // namespace

// The order matters: layOut and wireFields use the pointers that createControls assigns. No
// calculation runs here, because the humidity source is still empty until Form_Load.
Psychro::Psychro() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Psychrometric  Calculations"));
    createControls();
    layOut();
    wireFields();
}

void Psychro::createControls() {
    // This 70 and the 50 given to rh below are the inputs of the first calculation, which treats
    // the relative humidity as given.
    DryBulbF = NewBox(this, "DryBulbF", kHelpId, kBoxWidth, QStringLiteral("70"));
    DryBulbC = NewBox(this, "DryBulbC", kHelpId, kBoxWidth);
    rh = NewBox(this, "rh", kHelpId, kBoxWidth, QStringLiteral("50"));
    DewPointF = NewBox(this, "DewPointF", kHelpId, kBoxWidth);
    DewPointC = NewBox(this, "DewPointC", kHelpId, kBoxWidth);
    HumidityRatio = NewBox(this, "HumidityRatio", kHelpId, kBoxWidth);
    Grains = NewBox(this, "Grains", kHelpId, kBoxWidth);
    PressDryBulb = NewBox(this, "PressDryBulb", kHelpId, kBoxWidth);
    PressDewPoint = NewBox(this, "PressDewPoint", kHelpId, kBoxWidth);
    PressRatio = NewBox(this, "PressRatio", kHelpId, kBoxWidth);
    Enthalpy = NewBox(this, "Enthalpy", kHelpId, kBoxWidth);
    for (QLineEdit* b : {DryBulbF, DryBulbC, rh, DewPointF, DewPointC, HumidityRatio, Grains, PressDryBulb,
                         PressDewPoint, PressRatio, Enthalpy})
        b->setAlignment(Qt::AlignRight);

    Label1 = NewCaption(this, "Label1", QStringLiteral("Dry Bulb Temp"));
    Label2 = NewCaption(this, "Label2", QStringLiteral("Relative Humidity"));
    Label3 = NewCaption(this, "Label3", QStringLiteral("Dew Point"));
    Label4 = NewCaption(this, "Label4", QStringLiteral("Humidity Ratio"));
    Label5 = NewCaption(this, "Label5", QStringLiteral("Sat. Pressure @ Dry Bulb"));
    Label6 = NewCaption(this, "Label6", QStringLiteral("Sat. Pressure @ Dew Point"));
    Label8 = NewCaption(this, "Label8", QStringLiteral("Sat. Vapor Pressure Ratio"));
    Label9 = NewCaption(this, "Label9", QStringLiteral("Enthalpy"));

    Label10 = NewLabel(this, "Label10", QStringLiteral("F  =  "));
    Label11 = NewLabel(this, "Label11", QStringLiteral("C"));
    Label13 = NewLabel(this, "Label13", QStringLiteral("%"));
    Label15 = NewLabel(this, "Label15", QStringLiteral("F  =  "));
    Label16 = NewLabel(this, "Label16", QStringLiteral("C"));
    // The unit captions that follow the unit system; Form_Load writes them.
    Label7 = NewLabel(this, "Label7");
    Label17 = NewLabel(this, "Label17");
    Label12 = NewLabel(this, "Label12");
    Label14 = NewLabel(this, "Label14");
    Label18 = NewLabel(this, "Label18");

    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &Psychro::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &Psychro::Command2_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &Psychro::Command3_Click);
}

void Psychro::layOut() {
    // Caption, box and unit; where a second box shows the same quantity in other units, it
    // follows with its own unit ("F  =  " ... "C", "lbs/lb  =" ... "Grains/lb").
    QGridLayout* grid = CaptionGrid({{Label1, DryBulbF, Label10},
                                     {Label2, rh, Label13},
                                     {Label3, DewPointF, Label15},
                                     RowGap(6),  // inputs above, results below
                                     {Label4, HumidityRatio, Label7},
                                     {Label5, PressDryBulb, Label12},
                                     {Label6, PressDewPoint, Label14},
                                     {Label8, PressRatio},
                                     {Label9, Enthalpy, Label18}},
                                    8, 8);
    // Row numbers count the gap as a row: dry bulb 0, relative humidity 1, dew point 2, gap 3,
    // humidity ratio 4. A row added or removed above must be matched here, or a second box lands
    // beside the wrong quantity.
    for (const auto& [row, second, secondUnit] : {std::tuple<int, QLineEdit*, QLabel*>{0, DryBulbC, Label11},
                                                  {2, DewPointC, Label16},
                                                  {4, Grains, Label17}}) {
        grid->addWidget(second, row, 3);
        grid->addWidget(secondUnit, row, 4);
    }
    // Keeps room for the unit columns, since several of their labels have no text until Form_Load
    // fills them.
    grid->setColumnMinimumWidth(2, 70);
    grid->setColumnMinimumWidth(4, 70);

    LayOutAboveButtons(this, grid, ButtonRow({Command1, Command3, Command2}, 84));
}

void Psychro::wireFields() {
    // All the fields have the same type, so a box paired with the wrong one would still compile.
    // The member pointers passed to apply identify boxes through these pairs.
    boxes = {{DryBulbF, &PsychroTexts::dryBulbF},
             {DryBulbC, &PsychroTexts::dryBulbC},
             {rh, &PsychroTexts::rh},
             {DewPointF, &PsychroTexts::dewPointF},
             {DewPointC, &PsychroTexts::dewPointC},
             {HumidityRatio, &PsychroTexts::humidityRatio},
             {Grains, &PsychroTexts::grains},
             {PressDryBulb, &PsychroTexts::pressDryBulb},
             {PressDewPoint, &PsychroTexts::pressDewPoint},
             {PressRatio, &PsychroTexts::pressRatio},
             {Enthalpy, &PsychroTexts::enthalpy}};

    // Enter computes and the focus stays; no box selects its text on arrival.
    EnterFields(this, FieldKind::Plain, AfterEnter::NoTab,
                {{DryBulbF, &Psychro::DryBulbF_KeyPress},
                 {DryBulbC, &Psychro::DryBulbC_KeyPress},
                 {rh, &Psychro::rh_KeyPress},
                 {DewPointF, &Psychro::DewPointF_KeyPress},
                 {DewPointC, &Psychro::DewPointC_KeyPress}});

    // The buttons follow their order on screen, Print, Help, Exit, which is not the order of their
    // numbers.
    SetTabOrder({DryBulbF, DryBulbC, rh, DewPointF, DewPointC, HumidityRatio, Grains, PressDryBulb,
                 PressDewPoint, PressRatio, Enthalpy, Command1, Command3, Command2});
}

void Psychro::Form_Load() {
    SetCaptions(si(), {{Label7, "lbs/lb  =", "kg/kg  ="},
                       {Label17, "Grains/lb", "g/kg"},
                       {Label12, "millibars", "kPa"},
                       {Label14, "millibars", "kPa"},
                       {Label18, "btu/lb", "kJ/kg"}});
    // Must come before the solve, which passes this source on to the calculation.
    humidity_source = kHumidityGiven;
    SolvePsychrometrics();
    DryBulbF->setFocus(Qt::OtherFocusReason);
}

// Works in two passes: a trial that looks only at refusals, then the run whose result is kept.
// `entered` is null when no Enter started the calculation, as at loading.
void Psychro::apply(PsychroRun (*enter)(const PsychroTexts&, const QString&, bool),
                    QString PsychroTexts::*entered) {
    // A refusal in another box the run reads puts that box back and the Enter goes on; the entered
    // box's own refusal stops it.
    const auto check = [this, enter](const PsychroTexts& in) {
        // A full run on the texts offered, of which only the refusal is used. The humidity source
        // does not change during the trials, so they and the final run start from the same one.
        return enter(in, humidity_source, si()).refused;
    };
    if (!boxes.settle(check, entered)) return;
    // The boxes are read afresh, because settling may have put some of them back.
    const PsychroRun run = enter(boxes.read(), humidity_source, si());
    if (boxes.refuse(run.refused)) return;
    ResultWriter out;
    if (run.failed) {
        out.fail();  // nothing changes
        return;
    }
    // Stored only after a completed run. If a dew point entry is refused while the source is "R",
    // it stays "R" and the next solve still starts from the relative humidity.
    humidity_source = run.humiditySource;
    boxes.write(out, run.texts, false);
}

// The kvt:: prefix is needed: inside the class the bare name finds this method, not the
// calculation function.
void Psychro::SolvePsychrometrics() { apply(kvt::SolvePsychrometrics, nullptr); }

// In each handler both arguments must name the same box, or a refusal of the typed value would be
// treated as one from another box. After the opening run, Enter in a dry bulb box normally holds
// the computed dew point, so the relative humidity changes instead.
void Psychro::DryBulbF_KeyPress() { apply(EnterInDryBulbF, &PsychroTexts::dryBulbF); }
void Psychro::DryBulbC_KeyPress() { apply(EnterInDryBulbC, &PsychroTexts::dryBulbC); }
void Psychro::rh_KeyPress() { apply(EnterInRh, &PsychroTexts::rh); }
void Psychro::DewPointF_KeyPress() { apply(EnterInDewPointF, &PsychroTexts::dewPointF); }
void Psychro::DewPointC_KeyPress() { apply(EnterInDewPointC, &PsychroTexts::dewPointC); }

void Psychro::Command1_Click() { PrintSelf(); }

void Psychro::Command2_Click() { unloadSelf(); }

void Psychro::Command3_Click() { SendHelpKey(); }

}  // namespace kvt
