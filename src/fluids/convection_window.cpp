/*
 * Builds the convection window and connects its boxes to the calculation. The constructor makes
 * the controls, lays them out, wires them and describes the input set; Form_Load then sets what
 * depends on the unit system. An Enter in an input, an orientation click and a finished load all
 * end in calculate(), which has the entries tested, reads the boxes and writes the results back
 * through the same binding. The orientation is held only by the option buttons, and is read from
 * them at each calculation.
 */
#include "fluids/convection_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

namespace {
constexpr int kBoxWidth = 100;
}  // namespace

// The order matters: the three later steps use the control pointers that createControls() fills
// in.
convectn::convectn() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Convection Coefficient for Uninsulated Plane Surfaces"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void convectn::createControls() {
    txt_fpm = NewBox(this, "txt_fpm", kHelpId, kBoxWidth);
    txt_surf_temp = NewBox(this, "txt_surf_temp", kHelpId, kBoxWidth);
    // This starting text is replaced in Form_Load, which knows the unit system; the area's 1
    // stands in both systems.
    txt_ambient_temp = NewBox(this, "txt_ambient_temp", kHelpId, kBoxWidth, QStringLiteral("70"));
    txt_sq_ft = NewBox(this, "txt_sq_ft", kHelpId, kBoxWidth, QStringLiteral("1"));
    txt_delta_t = NewBox(this, "txt_delta_t", kHelpId, kBoxWidth);
    txt_btuh_sf = NewBox(this, "txt_btuh_sf", kHelpId, kBoxWidth);
    txt_total_btuh = NewBox(this, "txt_total_btuh", kHelpId, kBoxWidth);
    for (QLineEdit* b :
         {txt_fpm, txt_surf_temp, txt_ambient_temp, txt_sq_ft, txt_delta_t, txt_btuh_sf, txt_total_btuh})
        b->setAlignment(Qt::AlignRight);

    Label1 = NewCaption(this, "Label1");
    Label2 = NewCaption(this, "Label2");
    Label3 = NewCaption(this, "Label3");
    Label4 = NewCaption(this, "Label4");
    Label7 = NewCaption(this, "Label7");
    Label5 = NewCaption(this, "Label5");
    Label6 = NewCaption(this, "Label6");

    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("Surface Orientation"));
    // The options are created inside Frame1 because Qt makes radio buttons with the same parent
    // exclusive. orientation() relies on one of them being checked.
    opt_vert = NewOption(Frame1, "opt_vert", QStringLiteral("Vertical Surface"), kHelpId);
    opt_top = NewOption(Frame1, "opt_top", QStringLiteral("Top Surface"), kHelpId);
    opt_bottom = NewOption(Frame1, "opt_bottom", QStringLiteral("Bottom Surface"), kHelpId);
    // Checked before wireFields() attaches the option handlers, so this first choice cannot start
    // a calculation.
    opt_vert->setChecked(true);

    Command3 = NewButton(this, "Command3", QStringLiteral("Load"), kHelpId, &convectn::Command3_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Save"), kHelpId, &convectn::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &convectn::Command2_Click);
    btn_help = NewButton(this, "btn_help", QStringLiteral("Help"), kHelpId, &convectn::btn_help_Click);
    btn_exit = NewButton(this, "btn_exit", QStringLiteral("Exit"), kHelpId, &convectn::btn_exit_Click);
    btn_calc = NewButton(this, "btn_calc", QStringLiteral("calc"), kHelpId, &convectn::btn_calc_click);
    // The button stays out of sight and out of the focus chain; the code calls btn_calc_click()
    // directly instead.
    btn_calc->setFocusPolicy(Qt::NoFocus);
    btn_calc->hide();
}

void convectn::layOut() {
    // Left: the inputs, then the results; right: the orientation.
    QGridLayout* grid = CaptionGrid({{Label1, txt_fpm},
                                     {Label2, txt_surf_temp},
                                     {Label3, txt_ambient_temp},
                                     {Label4, txt_sq_ft},
                                     RowGap(8),  // inputs above, results below
                                     {Label7, txt_delta_t},
                                     {Label5, txt_btuh_sf},
                                     {Label6, txt_total_btuh}},
                                    10, 8);

    // btn_calc is left out of the button row, as it is never shown.
    LayOutAboveButtons(this, Row(24, {grid, Column({Frame1, Stretch()})}),
                       ButtonRow({Command3, Command1, Command2, btn_help, btn_exit}, 84));
}

void convectn::wireFields() {
    // Each box is paired with the ConvectionTexts member it shows. The member pointers are also
    // how calculate() names the box an Enter came from, so a new box needs an entry here to take
    // part in the calculation.
    boxes = {{txt_fpm, &ConvectionTexts::fpm},
             {txt_surf_temp, &ConvectionTexts::surfTemp},
             {txt_ambient_temp, &ConvectionTexts::ambientTemp},
             {txt_sq_ft, &ConvectionTexts::sqFt},
             {txt_delta_t, &ConvectionTexts::deltaT},
             {txt_btuh_sf, &ConvectionTexts::coefficient},
             {txt_total_btuh, &ConvectionTexts::total}};

    // Enter calculates, is swallowed and moves on with a Tab; no box selects its text on arrival.
    EnterFields(this, FieldKind::Plain, AfterEnter::Tab,
                {{txt_fpm, &convectn::txt_fpm_KeyPress},
                 {txt_surf_temp, &convectn::txt_surf_temp_KeyPress},
                 {txt_ambient_temp, &convectn::txt_ambient_temp_KeyPress},
                 {txt_sq_ft, &convectn::txt_sq_ft_KeyPress}});
    SkipField(txt_delta_t);
    SkipField(txt_btuh_sf);
    // The total box is handled by this window's own eventFilter(), which sees its keys before the
    // box does.
    txt_total_btuh->installEventFilter(this);

    OptionHandlers(this, {{opt_vert, &convectn::opt_vert_Click},
                          {opt_top, &convectn::opt_top_Click},
                          {opt_bottom, &convectn::opt_bottom_Click}});

    // Follows the screen from the inputs through the results to the orientation and the buttons. A
    // Tab sent from the total therefore leads on to the orientation group.
    SetTabOrder({txt_fpm, txt_surf_temp, txt_ambient_temp, txt_sq_ft, txt_delta_t, txt_btuh_sf,
                 txt_total_btuh, opt_vert, opt_top, opt_bottom, Command3, Command1, Command2, btn_help,
                 btn_exit});
}

void convectn::describeInputSet() {
    inputSet.title = QStringLiteral("CONVECTION");
    inputSet.defaultFileName = QStringLiteral("convectn.dta");
    inputSet.loadDialogTitle = QStringLiteral("Load data file...");
    // Only the inputs and the orientation are listed. The three results are not part of the set
    // and have to be computed again from what was loaded.
    inputSet.items = {
        Field(QStringLiteral("Velocity"), txt_fpm),
        Field(QStringLiteral("Surface temp"), txt_surf_temp),
        Field(QStringLiteral("Ambient temp"), txt_ambient_temp),
        Field(QStringLiteral("Surface area"), txt_sq_ft),
        Choice(QStringLiteral("Orientation"), ChoiceStyle::B,
               {Option(QStringLiteral("Vertical"), opt_vert), Option(QStringLiteral("Top"), opt_top),
                Option(QStringLiteral("Bottom"), opt_bottom)}),
    };
    // Brings the results into line with the loaded inputs, as a file may change the boxes without
    // any Enter or click.
    inputSet.afterLoad = [this] {
        btn_calc_click();
        return true;
    };
}

// The input captions come from the constants that ConvectionRefusal uses, so a message and its
// label agree. The result captions are written out here, since no refusal names a result box.
void convectn::Form_Load() {
    // No calculation: the results open empty.
    SetCaptions(si(), {{Label1, kConvectionVelocityCaptionUs, kConvectionVelocityCaptionMetric},
                       {Label2, kConvectionSurfaceCaptionUs, kConvectionSurfaceCaptionMetric},
                       {Label3, kConvectionAmbientCaptionUs, kConvectionAmbientCaptionMetric},
                       {Label4, kConvectionAreaCaptionUs, kConvectionAreaCaptionMetric},
                       {Label7, "Temperature Differential (F)", "Temperature Differential (C)"},
                       {Label5, "btuh / ft2 / Degree F", "W / m2 / Degree C"},
                       {Label6, "------->   Total btuh", "---------->   Total W"}});
    // The ambient of the same case on each scale: 70 F, 21 C.
    txt_ambient_temp->setText(UnitText(si(), "70", "21"));
    txt_fpm->setFocus(Qt::OtherFocusReason);
}

// Bottom is the remaining case and is not tested, so a fourth option button would need its own
// test before the last return.
SurfaceOrientation convectn::orientation() const {
    if (opt_vert->isChecked()) return SurfaceOrientation::Vertical;
    if (opt_top->isChecked()) return SurfaceOrientation::Top;
    return SurfaceOrientation::Bottom;
}

// `entered` is the member of the box where Enter was pressed, and null for an orientation click or
// a load, which have no entry of their own to stop on.
void convectn::calculate(QString ConvectionTexts::*entered) {
    // Opened before the test so that one scope covers both the refusal and the writing of the
    // results.
    ActionWriter::Scope action(action_);
    if (!boxes.settle([this](const ConvectionTexts& in) { return ConvectionRefusal(in, si()); }, entered))
        return;  // the Enter's own entry refused: nothing changes
    // The boxes are read afresh here because settle() may have put an accepted text back in place
    // of a refused one; the texts it was given could be out of date.
    boxes.write(action_.writer(), CalcConvection(boxes.read(), orientation(), si()));
}

bool convectn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_total_btuh && event->type() == QEvent::KeyPress) {
        // The cast is valid because the event type was tested just above.
        const auto* key = static_cast<QKeyEvent*>(event);
        // A character key (Enter included); Tab and the keys that type nothing pass as they are.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            txt_total_btuh_KeyPress();
    }
    // The event goes on to the base class even when a Tab was posted, so this override does not
    // swallow the key.
    return KitWindow::eventFilter(watched, event);
}

void convectn::txt_total_btuh_KeyPress() { platform().postKey(Qt::Key_Tab); }

void convectn::Command1_Click() {
    // An area of 0 or less (or no number) is saved, and left in the box, as 1.
    if (ReadNumber(txt_sq_ft->text()) <= 0) txt_sq_ft->setText(QStringLiteral("1"));
    // Saving comes after the correction because the input set is tied to the box itself. An area
    // of -5 is saved as 1, while 0.5 is saved as typed.
    saveInputSet();
}

void convectn::Command2_Click() { PrintSelf(); }

void convectn::Command3_Click() {
    // The scope is opened around the whole load, so those that calculate() opens on the same
    // action_ meanwhile lie inside it.
    ActionWriter::Scope action(action_);
    loadInputSet();
}

void convectn::btn_help_Click() { SendHelpKey(); }

void convectn::btn_exit_Click() { unloadSelf(); }

}  // namespace kvt
