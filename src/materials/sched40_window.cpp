/*
 * Shows one row of the pipe table at a time and the velocity of a typed flow through it. Form_Load
 * reads the rows and fills the size list in the same order, so a list index is also an index into
 * rows. A pick stores that index in pipe_row, and ShowPipe rewrites the value boxes from it. Enter
 * in the flow box goes through gpm_KeyPress instead, which recomputes the velocity alone for the
 * same row.
 */
#include "materials/sched40_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

namespace {

constexpr int kBoxWidth = 90;

}  // namespace

// The order matters: layOut and wireFields use the control pointers that createControls sets.
Sched40::Sched40() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Schedule 40 Steel Pipe Data"));
    createControls();
    layOut();
    wireFields();
}

void Sched40::createControls() {
    lbl_size = NewCaption(this, "lbl_size", QStringLiteral("Nominal Pipe Size"));
    Combo1 = NewCombo(this, "Combo1", kHelpId, true);
    // Text typed into the list must not become an item: an added entry would have no row behind it
    // and could shift the indexes that Combo1_Click looks up in rows.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // Equal to kSched40Capacity, so a full table can drop down without scrolling where the screen
    // has room; change the two together.
    Combo1->setMaxVisibleItems(23);
    Combo1->setMinimumContentsLength(7);
    TypingClearsSelection(Combo1);

    // A box of the table, right-aligned, and its caption, named after it.
    const auto box = [this](QLineEdit*& b, QLabel*& caption, const char* name, const char* text) {
        // The box and caption come in as references to the member pointers, so each call below
        // sets two members. The caption's object name is built from the box's: "pid" gives
        // "lbl_pid".
        b = NewBox(this, name, kHelpId, kBoxWidth);
        b->setAlignment(Qt::AlignRight);
        caption = NewCaption(this, (QByteArray("lbl_") + name).constData(), QString::fromUtf8(text));
    };
    box(pid, lbl_pid, "pid", "Inside Dia. (inches)");
    box(pod, lbl_pod, "pod", "Outside Dia. (inches)");
    box(pwall, lbl_pwall, "pwall", "Wall Thickness(inches)");
    box(txt_area, lbl_txt_area, "txt_area", "Inside Area (sq.in.)");
    box(pwt, lbl_pwt, "pwt", "Weight (lbs./ft.)");
    box(pthd, lbl_pthd, "pthd", "Threads per inch");
    box(peng, lbl_peng, "peng", "Thread Engagement");
    box(pi, lbl_pi, "pi", "Moment of Inertia");
    box(ps, lbl_ps, "ps", "Section Modulus");
    box(pr, lbl_pr, "pr", "Radius of Gyration");
    box(txt_annular_area, lbl_txt_annular_area, "txt_annular_area", "Annular Area (sq.in)");
    box(pflange, lbl_pflange, "pflange", "Flange O.D.");
    box(pbc, lbl_pbc, "pbc", "Bolt Circle Diameter");
    box(pbolt, lbl_pbolt, "pbolt", "Bolt Size");
    box(pnumber, lbl_pnumber, "pnumber", "Number of Bolts");
    box(gpm, lbl_gpm, "gpm", "Gallons per Minute:");
    // A starting flow, so that the first row shown at load already has a velocity.
    gpm->setText(QStringLiteral("1"));
    box(fpm, lbl_fpm, "fpm", "Feet per Second:");

    Line1 = NewLine(this, "Line1", Qt::Horizontal, QFrame::Sunken);
    Line2 = NewLine(this, "Line2", Qt::Horizontal, QFrame::Sunken);
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &Sched40::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &Sched40::Command2_Click);
    for (QPushButton* b : {Command1, Command2}) b->setMinimumWidth(80);
}

void Sched40::layOut() {
    QGridLayout* left = CaptionColumn({{lbl_size, Combo1},
                                       {lbl_pid, pid},
                                       {lbl_pod, pod},
                                       {lbl_pwall, pwall},
                                       {lbl_txt_area, txt_area},
                                       {lbl_pwt, pwt},
                                       {lbl_pthd, pthd},
                                       {lbl_peng, peng}},
                                      8, 6);
    QGridLayout* right = CaptionColumn({{lbl_pi, pi},
                                        {lbl_ps, ps},
                                        {lbl_pr, pr},
                                        {lbl_txt_annular_area, txt_annular_area},
                                        {lbl_pflange, pflange},
                                        {lbl_pbc, pbc},
                                        {lbl_pbolt, pbolt},
                                        {lbl_pnumber, pnumber}},
                                       8, 6);
    // The flow boxes are one-row caption columns with the same gaps as the columns above, set 28
    // apart like them.
    QHBoxLayout* flow =
        Row(28, {CaptionColumn({{lbl_gpm, gpm}}, 8, 6), CaptionColumn({{lbl_fpm, fpm}}, 8, 6)});
    LayOutAboveButtons(this, Column(12, {Row(28, {left, right}), Line1, flow, Line2}),
                       Row(10, {Stretch(), Command1, Command2}), QMargins(16, 16, 16, 16), 12);
}

void Sched40::wireFields() {
    // Picks arrive here; Form_Load also calls the same handler directly.
    OnPicked(Combo1, this, &Sched40::Combo1_Click);
    // Enter in the flow box writes the velocity and keeps the focus. No box selects its text on
    // arrival; Enter in a value box does nothing.
    FieldFilter::install(
        gpm, FieldKind::Plain, [this] { gpm_KeyPress(); }, AfterEnter::NoTab);
    FieldFilter::install(
        fpm, FieldKind::Plain, [this] { fpm_KeyPress(); }, AfterEnter::NoTab);
    for (QLineEdit* b : {pid, pod, pwall, txt_area, pwt, pthd, peng, pi, ps, pr, txt_annular_area, pflange,
                         pbc, pbolt, pnumber})
        FieldFilter::install(b, FieldKind::Plain, {}, AfterEnter::NoTab);
    // Tab runs down the left column, down the right one, through the two flow boxes and then to
    // the buttons, which is the order on screen rather than the order of the fields in the file.
    SetTabOrder({Combo1,           pid,     pod, pwall, txt_area, pwt, pthd, peng,     pi,      ps, pr,
                 txt_annular_area, pflange, pbc, pbolt, pnumber,  gpm, fpm,  Command1, Command2});
}

void Sched40::Form_Load() {
    const Sched40Table table = ReadSched40(DataFilePath(kSched40File));
    // The rows are stored before the list is filled, because Combo1_Click checks its index against
    // them.
    rows = table.rows;
    pipe_row = 0;
    if (!rows.empty()) {
        {
            // The list's signals are held back while it fills, so no handler runs on a half-filled
            // list. The block ends with this scope, and the first row is then shown by a direct
            // call.
            const QSignalBlocker block(Combo1);
            for (const Sched40Row& r : rows) Combo1->addItem(r.size);
            Combo1->setCurrentIndex(0);
        }
        Combo1_Click();
        ShowPipe();
    }
    // The warning comes last, so the rows that could be read are already on show when it appears.
    // With no rows at all, the list and the value boxes stay as they were created.
    const QString warning = Sched40Message(table);
    if (!warning.isEmpty()) Warn(this, warning);
}

void Sched40::Combo1_Click() {
    const int index = Combo1->currentIndex();
    // The index is -1 when no item is selected, for instance while the typed text matches no size.
    // The last row then stays on show and pipe_row keeps pointing to it.
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    pipe_row = index;
    ShowPipe();
}

void Sched40::ShowPipe() {
    // With an empty table pipe_row is still 0, so the upper bound is what stops the access to
    // rows[0].
    if (pipe_row < 0 || pipe_row >= static_cast<int>(rows.size())) return;
    // The kvt:: prefix is needed: inside the class, the plain name finds the member without
    // arguments, which hides the free function.
    const Sched40Texts t = kvt::ShowPipe(rows[pipe_row], gpm->text());
    // The velocity box is emptied, not left with the velocity of another flow or size; a pick
    // does not beep for a flow box the user has not finished with.
    ResultWriter out;
    // The pairs tie each box to a position in the file: rest starts at field 4, so rest[5] is
    // field 9, the threads per inch. Reordering the table's fields means changing these indexes
    // too.
    out.writeTexts({{pid, t.pid},
                    {pod, t.pod},
                    {txt_area, t.area},
                    {txt_annular_area, t.annular},
                    {pwall, t.rest[0]},
                    {pwt, t.rest[1]},
                    {pi, t.rest[2]},
                    {ps, t.rest[3]},
                    {pr, t.rest[4]},
                    {pthd, t.rest[5]},
                    {peng, t.rest[6]},
                    {pflange, t.rest[7]},
                    {pbc, t.rest[8]},
                    {pbolt, t.rest[9]},
                    {pnumber, t.rest[10]},
                    {fpm, t.fpm}},
                   false);
}

void Sched40::gpm_KeyPress() {
    if (pipe_row < 0 || pipe_row >= static_cast<int>(rows.size())) return;
    // Reads the flow afresh but takes the diameter from the stored row, not from the text in the
    // pid box, so editing that box does not alter the velocity.
    const QString v = PipeVelocityText(rows[pipe_row], gpm->text(), QStringLiteral("##.##"));
    ResultWriter out;
    // An empty velocity clears the box and, unlike a pick, asks for the beep, since the user has
    // just confirmed the flow with Enter.
    out.writeTexts({{fpm, v}}, v.isEmpty());
}

// Installed as the Enter action of the velocity box, which holds a result: nothing is computed
// back from it to the flow.
void Sched40::fpm_KeyPress() {}

void Sched40::Command1_Click() { PrintSelf(); }

void Sched40::Command2_Click() { unloadSelf(); }

}  // namespace kvt
