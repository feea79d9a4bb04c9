/*
 * Shows the thickness and weight per square foot of a sheet for one gauge and one of four
 * materials, and turns an area into a total weight or a total weight back into an area. The
 * constructor builds, places and wires the controls; Form_Load then reads the gauge table and
 * shows its first row. After that the handlers work from gauge_row, the option that is on and the
 * texts in the boxes, and hand their results to ResultWriter.
 */
#include "materials/sheet_metal_window.h"

#include <QStringList>

#include "common/fields.h"
#include "common/platform.h"
#include "common/refusal.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/table_request.h"

namespace kvt {

// The order matters: layOut and wireFields use the control pointers, which are unset until
// createControls has run. The gauge table waits for Form_Load; until then hasRow() is false and
// the handlers that need a row return at once.
SheetMet::SheetMet() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Sheet Metal Gauges and Weights"));
    createControls();
    layOut();
    wireFields();
}

void SheetMet::createControls() {
    // The material first: the window opens with the focus on carbon steel.
    Frame1 = NewGroupBox(this, "Frame1", QStringLiteral("Material"));
    carbon = NewOption(Frame1, "carbon", QStringLiteral("Carbon Steel"), kHelpId);
    galvanized = NewOption(Frame1, "galvanized", QStringLiteral("Galvanized Steel"), kHelpId);
    stainless = NewOption(Frame1, "stainless", QStringLiteral("Stainless Steel"), kHelpId);
    aluminum = NewOption(Frame1, "aluminum", QStringLiteral("Aluminum"), kHelpId);
    carbon->setChecked(true);

    Label1 = NewCaption(this, "Label1", QStringLiteral("Sheet Metal Gauge"));
    Combo1 = NewCombo(this, "Combo1", kHelpId, true);
    // A gauge typed and confirmed with Enter must not become a new item: Combo1_Click uses the
    // item's index directly as the index into gauge_rows, and an inserted item would put the two
    // out of step.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMaxVisibleItems(20);
    TypingClearsSelection(Combo1);
    Label2 = NewCaption(this, "Label2", QStringLiteral("Thickness (in)"));
    txt_thickness = NewBox(this, "txt_thickness", kHelpId);
    Label3 = NewCaption(this, "Label3", QStringLiteral("lb/ft2."));
    txt_weight = NewBox(this, "txt_weight", kHelpId);

    txt_area = NewBox(this, "txt_area", kHelpId, 0, QStringLiteral("1"));
    lblsqft = NewLabel(this, "lblsqft", QStringLiteral("Square Feet"));
    Label5 = NewLabel(this, "Label5", QStringLiteral("="));
    QFont big = Label5->font();
    big.setPointSize(12);
    Label5->setFont(big);
    Label5->setAlignment(Qt::AlignCenter);
    txt_total_weight = NewBox(this, "txt_total_weight", kHelpId);
    Label4 = NewLabel(this, "Label4", QStringLiteral("Pounds"));

    Command1 =
        NewButton(this, "Command1", QStringLiteral("English / Metric  Sheet  Metal  Soft  Conversion  Chart"),
                  kHelpId, &SheetMet::Command1_Click);
}

void SheetMet::layOut() {
    // Each entry gives left, top, width and height. Command1 ends at 480 + 5052 = 5532 across and
    // 2880 + 375 = 3255 down, inside the 5772 by 3420 set below; a control that grows past those
    // limits needs a larger window.
    PlaceInTwips({{Frame1, 3360, 120, 2295, 1935},
                  // The options at their places within the frame.
                  {carbon, 240, 360, 1935, 285},
                  {galvanized, 240, 720, 1935, 285},
                  {stainless, 240, 1080, 1935, 285},
                  {aluminum, 240, 1440, 1935, 285},
                  {Label1, 0, 516, 1815, 255},
                  {Combo1, 1920, 480, 1215, 315},
                  {Label2, 0, 1116, 1815, 255},
                  {txt_thickness, 1920, 1080, 1215, 315},
                  {Label3, 0, 1656, 1815, 255},
                  {txt_weight, 1920, 1620, 1215, 315},
                  {txt_area, 480, 2364, 1095, 315},
                  {lblsqft, 1680, 2400, 1335, 255},
                  {Label5, 3120, 2310, 255, 345},
                  {txt_total_weight, 3480, 2364, 1215, 315},
                  {Label4, 4800, 2400, 900, 255},
                  {Command1, 480, 2880, 5052, 375}});
    FixedTwipSize(this, 5772, 3420);
}

void SheetMet::wireFields() {
    OptionHandlers(this, {{carbon, &SheetMet::carbon_Click},
                          {galvanized, &SheetMet::galvanized_Click},
                          {stainless, &SheetMet::stainless_Click},
                          {aluminum, &SheetMet::aluminum_Click}});
    OnPicked(Combo1, this, &SheetMet::Combo1_Click);
    SkipField(txt_thickness);
    SkipField(txt_weight);
    // Enter computes and keeps the focus; neither box selects its text on arrival.
    FieldFilter::install(
        txt_area, FieldKind::Plain, [this] { txt_area_KeyPress(); }, AfterEnter::NoTab);
    FieldFilter::install(
        txt_total_weight, FieldKind::Plain, [this] { txt_total_weight_KeyPress(); }, AfterEnter::NoTab);
    SetTabOrder({carbon, Combo1, txt_thickness, txt_weight, txt_area, txt_total_weight, Command1});
}

// The options themselves are the only record of the choice, so nothing has to be kept in step with
// them. Carbon is the fallback: it is returned whenever none of the other three is on.
SheetMaterial SheetMet::material() const {
    if (galvanized->isChecked()) return SheetMaterial::Galvanized;
    if (stainless->isChecked()) return SheetMaterial::Stainless;
    if (aluminum->isChecked()) return SheetMaterial::Aluminum;
    return SheetMaterial::Carbon;
}

void SheetMet::Form_Load() {
    // Read and filled before the window is shown.
    const SheetTable table = ReadSheetTable(DataFilePath(kSheetMetalFile));
    gauge_rows = table.rows;
    gauge_row = 0;
    // An empty table skips this block, since names.first() and gauge_rows[0] need at least one
    // row. The total is not written here; it waits for a pick, a change of material or Enter in
    // the area.
    if (!gauge_rows.empty()) {
        QStringList names;
        for (const SheetRow& r : gauge_rows) names << r.gauge;
        FillUnselected(Combo1, names, names.first());
        const SheetBoxes b = SheetRowBoxes(gauge_rows[0], material());
        txt_thickness->setText(b.thickness);
        txt_weight->setText(b.weight);
    }
    carbon->setFocus(Qt::OtherFocusReason);
    const QString warning = SheetTableMessage(table);
    if (!warning.isEmpty()) Warn(this, warning);
}

void SheetMet::materialChoice() {
    if (!hasRow()) return;
    const SheetRow& row = gauge_rows[gauge_row];
    const SheetBoxes b = SheetRowBoxes(row, material());
    const SheetTotal total = TotalFromStoredWeight(row, material(), txt_area->text());
    ResultWriter out;
    out.writeTexts({{txt_thickness, b.thickness}, {txt_weight, b.weight}, {txt_total_weight, total.text}},
                   total.failed);
}

void SheetMet::carbon_Click() { materialChoice(); }
void SheetMet::galvanized_Click() { materialChoice(); }
void SheetMet::stainless_Click() { materialChoice(); }
void SheetMet::aluminum_Click() { materialChoice(); }

void SheetMet::Combo1_Click() {
    const int index = Combo1->currentIndex();
    if (index < 0 || index >= static_cast<int>(gauge_rows.size())) return;
    gauge_row = index;
    const SheetBoxes b = SheetRowBoxes(gauge_rows[gauge_row], material());
    ResultWriter out;
    // Must come before the total is worked out: the next step reads txt_weight back, and with the
    // old text in it the new gauge would be given the previous gauge's weight.
    out.writeTexts({{txt_thickness, b.thickness}, {txt_weight, b.weight}}, false);
    // The weight as now shown, rounded to three decimals.
    const SheetTotal total = TotalFromShownWeight(txt_weight->text(), txt_area->text());
    out.writeTexts({{txt_total_weight, total.text}}, total.failed);
}

void SheetMet::txt_area_KeyPress() {
    if (!hasRow()) return;
    const SheetTotal total = TotalFromShownWeight(txt_weight->text(), txt_area->text());
    ResultWriter out;
    out.writeTexts({{txt_total_weight, total.text}}, total.failed);
}

void SheetMet::txt_total_weight_KeyPress() {
    if (!hasRow()) return;
    // There are three outcomes: a failure with nothing changed beeps and leaves both boxes alone;
    // a change writes the area and passes on whether it also failed; neither of the two writes
    // nothing.
    const SheetAreaResult r = AreaFromTotal(txt_total_weight->text(), txt_weight->text());
    if (r.failed && !r.changed) {
        // No weight per square foot (a gauge the material lacks) gives that total: refused with the
        // window's beep, the total as it was.
        RefuseWithBeep(txt_total_weight);
        return;
    }
    ResultWriter out;
    if (r.changed) out.writeTexts({{txt_area, r.area}}, r.failed);
}

void SheetMet::Command1_Click() { RequestTable(kTableViewer, kSheetChartFile, kSheetChartHelpId); }

}  // namespace kvt
