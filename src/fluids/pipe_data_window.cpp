/*
 * Runs the pipe and tubing window: builds its controls, reads the section of the picked material
 * and shows the results for the picked size. A material pick fills pipe_rows and the material
 * figures, then calls the size handler, which computes from both and stores inside_area. Enter in
 * the flow box reuses that area to rewrite the velocity alone. Entry i of the size list stands for
 * pipe_rows[i], so the two must be refilled together. The list handlers first settle the typed
 * flow, and they share action_ because one calls the other.
 */
#include "fluids/pipe_data_window.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <cmath>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/refusal.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "mechanical/shafts/beams_window.h"
#include "shell/general.h"

namespace kvt {

namespace {

constexpr int kResultWidth = 110;
// The size list shows lines of up to 37 characters.
constexpr int kSizeLineChars = 40;

}  // namespace

// The order matters: the control pointers have no initial values, and layOut and wireFields use
// what createControls assigns. Captions that depend on the unit system, and the lists, wait for
// Form_Load.
pipedata::pipedata() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Pipe  Data"));
    createControls();
    layOut();
    wireFields();
}

// Labels created here without a text get it in Form_Load, where the unit system picks the wording.
// The four column titles are children of titles_, so they can be moved freely inside that frame.
void pipedata::createControls() {
    Label1 = NewLabel(this, "Label1", QStringLiteral("Material"));
    Combo1 = NewCombo(this, "Combo1", kHelpId);
    titles_ = NewFrame(this, "titles_", QFrame::NoFrame);
    Label3 = NewLabel(titles_, "Label3", QStringLiteral("Size"));
    lbl_type = NewLabel(titles_, "lbl_type");
    Label5 = NewLabel(titles_, "Label5");
    Label6 = NewLabel(titles_, "Label6");
    Combo2 = NewCombo(this, "Combo2", kHelpId);
    // A fixed-pitch font, so that the size lines form columns.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Combo2->setFont(fixed);
    // The drop-down list is a widget of its own, so it gets the font as well; otherwise the
    // columns would line up in the closed box but not in the open list.
    Combo2->view()->setFont(fixed);
    Combo2->setMinimumContentsLength(kSizeLineChars);
    // The width follows the 40-character minimum set above and not the entries, so the box keeps
    // its size when another material brings longer or shorter lines.
    Combo2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo2->setMaxVisibleItems(20);

    txt_wall = NewResultBox(this, "txt_wall", kHelpId, kResultWidth);
    txt_ins_area = NewResultBox(this, "txt_ins_area", kHelpId, kResultWidth);
    txt_mat_area = NewResultBox(this, "txt_mat_area", kHelpId, kResultWidth);
    txt_density = NewResultBox(this, "txt_density", kHelpId, kResultWidth);
    txt_weight = NewResultBox(this, "txt_weight", kHelpId, kResultWidth);
    txt_elastic_mod = NewResultBox(this, "txt_elastic_mod", kHelpId, kResultWidth);
    txt_max_service_temp = NewResultBox(this, "txt_max_service_temp", kHelpId, kResultWidth);
    txt_moment_of_inertia = NewResultBox(this, "txt_moment_of_inertia", kHelpId, kResultWidth);
    txt_section_modulus = NewResultBox(this, "txt_section_modulus", kHelpId, kResultWidth);
    txt_radius_of_gyration = NewResultBox(this, "txt_radius_of_gyration", kHelpId, kResultWidth);
    // The one box the user types in. The "1" is a starting text that Form_Load replaces with the
    // figure for the unit system.
    txt_gpm = NewBox(this, "txt_gpm", kHelpId, kResultWidth, QStringLiteral("1"));
    txt_fps = NewResultBox(this, "txt_fps", kHelpId, kResultWidth);
    for (QLineEdit* b : {txt_wall, txt_ins_area, txt_mat_area, txt_density, txt_weight, txt_elastic_mod,
                         txt_max_service_temp, txt_moment_of_inertia, txt_section_modulus,
                         txt_radius_of_gyration, txt_gpm, txt_fps})
        b->setAlignment(Qt::AlignRight);

    Label2 = NewCaption(this, "Label2");
    Label4 = NewCaption(this, "Label4");
    Label7 = NewCaption(this, "Label7");
    Label8 = NewCaption(this, "Label8");
    Label9 = NewCaption(this, "Label9");
    Label10 = NewCaption(this, "Label10");
    Label11 = NewCaption(this, "Label11");
    Label21 = NewCaption(this, "Label21");
    Label22 = NewCaption(this, "Label22");
    Label20 = NewCaption(this, "Label20");
    Label18 = NewCaption(this, "Label18");
    Label17 = NewCaption(this, "Label17");
    Line1 = NewLine(this, "Line1", Qt::Horizontal, QFrame::Sunken);
    Line2 = NewLine(this, "Line2", Qt::Horizontal, QFrame::Sunken);

    btn_send_to_beams = NewButton(this, "btn_send_to_beams", QStringLiteral("Copy  Data  to  BEAMS  Module"),
                                  kHelpId, &pipedata::btn_send_to_beams_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &pipedata::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Help"), kHelpId, &pipedata::Command1_Click);
    btn_exit = NewButton(this, "btn_exit", QStringLiteral("Exit"), kHelpId, &pipedata::btn_exit_Click);
}

void pipedata::layOut() {
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(10);
    top->setVerticalSpacing(2);
    top->addWidget(Label1, 0, 0);
    top->addWidget(Combo1, 0, 1, Qt::AlignLeft);
    top->setRowMinimumHeight(1, 10);
    // The frame sits in the same grid column as Combo2, directly above it and starting at the same
    // left edge. placeColumnTitles relies on this when it uses x positions measured inside Combo2
    // as positions inside the frame.
    top->addWidget(titles_, 2, 1);
    top->addWidget(Combo2, 3, 1, Qt::AlignLeft);
    // The titles are placed by hand and not by a layout, so the frame has no height of its own to
    // offer the grid; it is fixed to one text line plus two pixels.
    titles_->setFixedHeight(QFontMetrics(Label3->font()).height() + 2);

    QHBoxLayout* results = Row(28, {CaptionColumn({{Label2, txt_wall},
                                                   {Label4, txt_ins_area},
                                                   {Label7, txt_mat_area},
                                                   {Label8, txt_density},
                                                   {Label9, txt_weight},
                                                   {Label10, txt_elastic_mod},
                                                   {Label11, txt_max_service_temp}},
                                                  8, 6),
                                    CaptionColumn({{Label21, txt_moment_of_inertia},
                                                   {Label22, txt_section_modulus},
                                                   {Label20, txt_radius_of_gyration},
                                                   {Label18, txt_gpm},
                                                   {Label17, txt_fps}},
                                                  8, 6)});
    LayOutAboveButtons(this, Column(12, {top, Line1, results, Line2}),
                       ButtonRow({btn_send_to_beams, Command2, Command1, btn_exit}, 80),
                       QMargins(16, 16, 16, 16), 12);
}

// QComboBox::activated comes from a choice by the user and not from setCurrentIndex, so code that
// selects an entry has to call the click handler itself, as Form_Load and Combo1_Click do.
void pipedata::wireFields() {
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    // Enter writes the velocity and keeps the focus; the flow box does not select its text on
    // arrival.
    FieldFilter::install(
        txt_gpm, FieldKind::Plain, [this] { txt_gpm_KeyPress(); }, AfterEnter::NoTab);
    SkipField(txt_fps);
    SetTabOrder({Combo1, Combo2, txt_wall, txt_ins_area, txt_mat_area, txt_density, txt_weight,
                 txt_elastic_mod, txt_max_service_temp, txt_moment_of_inertia, txt_section_modulus,
                 txt_radius_of_gyration, txt_gpm, txt_fps, btn_send_to_beams, Command2, Command1, btn_exit});
}

// Turns character columns into pixel positions for the four titles. It measures the type title and
// the rows, so it must run again after lbl_type or pipe_rows changes, and after the change.
void pipedata::placeColumnTitles() {
    QStyleOptionComboBox option;
    option.initFrom(Combo2);
    // initFrom copies general widget state such as rectangle and font, but nothing particular to a
    // combo box, so this flag is set by hand before the style is asked where the text field lies.
    option.editable = Combo2->isEditable();
    const QRect text =
        Combo2->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Combo2);
    // The style draws the list's text one pixel inside its field, in a fixed pitch.
    const QFontMetricsF fm(Combo2->font());
    // Measured over 40 characters and divided, which keeps the fraction of a pixel in the pitch; a
    // rounded single-character width would drift further off with each column.
    const double pitch = fm.horizontalAdvance(QString(kSizeLineChars, u'0')) / kSizeLineChars;
    const auto at = [&](double column) { return text.left() + 1 + column * pitch; };
    // The size's and the type's titles start with their columns; each diameter's title, wider
    // than its figures, stands centred over them. The titles are in the window's own font,
    // narrower than the list's, and keep at least a character and a half clear of one another:
    // where two would come closer, both move apart by the same amount.
    const PipeSizeColumns c = PipeSizeLineColumns(pipe_rows, si());
    for (QLabel* label : {Label3, lbl_type, Label5, Label6}) label->adjustSize();
    const double gap = 1.5 * pitch;
    // The last column is inclusive, so the figures end where column last + 1 begins. With a pitch
    // of 8 and text.left() at 3, columns 22 to 26 span 180 to 220, and a label 60 wide starts at
    // (180 + 220 - 60) / 2 = 170.
    const auto centred = [&](QLabel* label, int first, int last) {
        return (at(first) + at(last + 1) - label->width()) / 2;
    };
    // The O.D. title is centred unless that would bring it within the gap of the type title's end;
    // then it starts right after the gap.
    double od = std::max(centred(Label5, c.odFirst, c.odLast), at(c.type) + lbl_type->width() + gap);
    double id = centred(Label6, c.idFirst, c.idLast);
    // The O.D. title gives way by half the shortage, but no further than its spare room beside the
    // type title; the I.D. title takes the rest. With od 200, width 60, gap 12 and id 260, the
    // shortage is 12. If od has 4 to spare, it moves to 196 and id to 268, which is exactly 196 +
    // 60 + 12.
    if (const double short_ = od + Label5->width() + gap - id; short_ > 0) {
        const double left = std::min(short_ / 2, od - (at(c.type) + lbl_type->width() + gap));
        od -= left;
        id += short_ - left;
    }
    // Positions stay fractional through the spacing steps and are rounded once, here.
    const auto px = [](double left) { return Twips(static_cast<int>(std::lround(left))); };
    PlaceInTwips({{Label3, px(at(c.size)), 0},
                  {lbl_type, px(at(c.type)), 0},
                  {Label5, px(od), 0},
                  {Label6, px(id), 0}});
    // Hand-placed labels do not widen their frame, so the rightmost title sets the minimum.
    // QRect::right() is left + width - 1, hence the added 1.
    titles_->setMinimumWidth(Label6->geometry().right() + 1);
}

// Captions and flow come first, because the title placement measures the labels and the closing
// material pick computes a velocity from the flow text.
void pipedata::Form_Load() {
    SetCaptions(si(), {{Label2, "Wall Thickness (in)", "Wall Thickness (mm)"},
                       {Label4, "Inside Area (in2)", "Inside Area (mm2)"},
                       {Label7, "Annular Area (in2)", "Annular Area (mm2)"},
                       {Label8, "Density (lb/in3)", "Density (g/cm3)"},
                       {Label9, "Weight (lb/ft)", "Weight (kg/m)"},
                       {Label10, "Elastic Modulus (psi)", "Elastic Modulus (MPa)"},
                       {Label11, "Max Service Temp (F)", "Max Service Temp (C)"},
                       {Label21, "Moment of Inertia (in4)", "Moment of Inertia (mm4)"},
                       {Label22, "Section Modulus (in3)", "Section Modulus (mm3)"},
                       {Label20, "Radius of Gyration (in)", "Radius of Gyration (mm)"},
                       {Label18, kPipeFlowCaptionUs, kPipeFlowCaptionMetric},
                       {Label17, "Fluid Velocity (ft/s)", "Fluid Velocity (m/s)"},
                       {Label5, "O.D. (in)", "O.D. (mm)"},
                       {Label6, "I.D. (in)", "I.D. (mm)"}});
    lbl_type->setText(QStringLiteral("Schedule"));
    // The same flow in either unit system: 1 gal/min, 3.785 l/min.
    txt_gpm->setText(UnitText(si(), "1", "3.785"));
    // No rows are loaded yet, so the titles are set over the columns of a sample line. They are
    // therefore in place even when the table cannot be read.
    placeColumnTitles();
    // Filled in the same loop as Combo1, so a list index also finds the section line of that
    // material.
    section_keys.clear();
    {
        const QSignalBlocker block(Combo1);
        for (const PipeMaterialItem& m : kPipeMaterials) {
            Combo1->addItem(QString::fromLatin1(m.item));
            section_keys << QString::fromLatin1(m.section);
        }
        Combo1->setCurrentIndex(kSteelPipeIndex);
    }
    // The whole table is checked once, here; each material pick then reads its own section.
    tableTold_ = TellDataFile(this, CheckPipeTableFile(DataFilePath(kPipeTableFile)), kWithoutPipeTable);
    // Called directly because selecting the entry by code does not trigger the handler. It comes
    // after tableTold_ is set, so that a fault already told is not told a second time.
    Combo1_Click();
}

// Leaves txt_gpm alone: the flow is the user's entry and stays valid for the next material.
void pipedata::clearResults() {
    for (QLineEdit* b :
         {txt_wall, txt_ins_area, txt_mat_area, txt_density, txt_weight, txt_elastic_mod,
          txt_max_service_temp, txt_moment_of_inertia, txt_section_modulus, txt_radius_of_gyration, txt_fps})
        b->clear();
}

// The flow is the one typed entry to test. The text and unit system are read when the check runs,
// not when it is set up. Passing the box or null tells an Enter in the flow box apart from a list
// pick.
bool pipedata::settled(bool entered) {
    return SettleRefusals(
        [this]() -> std::optional<EntryRefusal> {
            if (const std::optional<QString> refusal = PipeFlowRefusal(txt_gpm->text(), si()))
                return EntryRefusal{txt_gpm, *refusal};
            return std::nullopt;
        },
        entered ? txt_gpm : nullptr);
}

void pipedata::Combo1_Click() {
    ActionWriter::Scope action(action_);
    // A negative flow typed but not entered is refused before the material's sizes show.
    if (!settled(false)) return;
    const int index = Combo1->currentIndex();
    // currentIndex is -1 when nothing is selected. Returning here leaves the sizes and results
    // shown as they were.
    if (index < 0 || index >= section_keys.size()) return;
    const QString& key = section_keys[index];
    {
        // The old sizes go before the read, so a section that fails leaves an empty list and not
        // the sizes of another material.
        const QSignalBlocker block(Combo2);
        Combo2->clear();
    }
    const PipeSection section = ReadPipeSection(DataFilePath(kPipeTableFile), key, si());
    const QString warning = PipeSectionMessage(section, key);
    if (section.status != PipeSection::Status::Read) {
        // Nothing of the last material may stand beside the one now picked.
        pipe_rows.clear();
        // Zeros match the emptied boxes, so no later calculation can use the former material's
        // figures.
        material_density = material_modulus = material_max_temp = 0;
        // With an area of 0, Enter in the flow box gives an empty velocity instead of one through
        // the former pipe.
        inside_area = 0;
        clearResults();
        if (!tableTold_) Warn(this, warning);
        return;
    }
    // Stored before the size handler runs below, since that handler computes the weight from
    // material_density. It is 0 when the material record was left out, and the weight then stays
    // empty.
    material_density = section.density;
    material_modulus = section.modulus;
    material_max_temp = section.maxTemp;
    const PipeMaterialTexts material = PipeMaterialBoxes(section);
    ResultWriter& out = action_.writer();
    out.writeText(txt_density, material.density);
    out.writeText(txt_elastic_mod, material.modulus);
    out.writeText(txt_max_service_temp, material.maxTemp);
    // Set before placeColumnTitles, which measures this label to keep the O.D. title clear of it.
    lbl_type->setText(section.typeTitle);
    pipe_rows = section.rows;
    {
        const QSignalBlocker block(Combo2);
        for (const PipeRow& row : pipe_rows) Combo2->addItem(PipeSizeLine(row, si()));
        // A status of Read promises at least one row, so index 0 exists.
        Combo2->setCurrentIndex(0);
    }
    placeColumnTitles();
    // Shows the first size within the same action, so a failure in either handler belongs to one
    // user action.
    Combo2_Click();
    // A section that was read can still carry a warning, so the text is tested here; it is told
    // last, when the new sizes and results are already in place.
    if (!warning.isEmpty() && !tableTold_) Warn(this, warning);
}

void pipedata::Combo2_Click() {
    ActionWriter::Scope action(action_);
    const int i = Combo2->currentIndex();
    // An empty list gives index -1, which ends the handler before pipe_rows is indexed.
    if (i < 0 || i >= static_cast<int>(pipe_rows.size())) return;
    // A negative flow typed but not entered is refused; the size's properties then show with the
    // velocity of the flow the box shows again.
    if (!settled(false)) return;
    // The flow text is read after settled, which may have put the accepted text back in the box.
    const PipePropertyTexts t = PipeProperties(pipe_rows[i], material_density, txt_gpm->text(), si());
    // Kept as a number for the flow box, so a new flow needs neither the row nor the rounded area
    // text. It is 0 for a size without an inside diameter.
    inside_area = t.insideArea;
    action_.writer().writeTexts({{txt_wall, t.wall},
                                 {txt_ins_area, t.ins_area},
                                 {txt_mat_area, t.mat_area},
                                 {txt_weight, t.weight},
                                 {txt_fps, t.fps},
                                 {txt_moment_of_inertia, t.moment_of_inertia},
                                 {txt_section_modulus, t.section_modulus},
                                 {txt_radius_of_gyration, t.radius_of_gyration}},
                                t.failed);
}

void pipedata::txt_gpm_KeyPress() {
    if (!settled(true)) return;  // a negative flow: nothing changes
    bool failed = false;
    const QString fps = PipeVelocity(inside_area, txt_gpm->text(), si(), failed);
    // This handler calls no other handler, so a writer of its own is enough and action_ is not
    // needed.
    ResultWriter out;
    out.writeTexts({{txt_fps, fps}}, failed);
}

void pipedata::btn_send_to_beams_Click() {
    // The beam window computes in the units it opened in; the section goes over in those units.
    auto* beam = qobject_cast<KitWindow*>(WindowRegistry::instance().load(QString::fromLatin1(beams::kName)));
    // qobject_cast gives null both for a null pointer and for an object that is not a KitWindow;
    // nothing is handed over then.
    if (!beam) return;
    // The figures are taken from the boxes, so the beam calculator receives them as shown, with
    // the rounding of their display.
    const BeamSectionValues shown{ReadNumber(txt_moment_of_inertia->text()),
                                  ReadNumber(txt_section_modulus->text()),
                                  ReadNumber(txt_elastic_mod->text())};
    // Converts when the two windows differ in units: from U.S. to metric, 1 in4 becomes 25.4^4 =
    // 416231.4256 mm4, and 29,000,000 psi becomes 29,000,000 / 145 = 200,000 MPa.
    const BeamSectionValues v = ToBeamUnits(shown, si(), beam->si());
    beams::beam_handoff(v.momentOfInertia, v.sectionModulus, v.elasticModulus);
}

void pipedata::Command2_Click() { PrintSelf(); }

void pipedata::Command1_Click() { SendHelpKey(); }

void pipedata::btn_exit_Click() { unloadSelf(); }

}  // namespace kvt
