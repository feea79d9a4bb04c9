#pragma once
// Pieces every tool window builds itself from: controls at fixed places in twips, named
// labels, boxes and buttons that carry the window's help id, a caption beside its box in a grid,
// the row of buttons along the bottom and the layout that stacks them, options that run their
// handler when they become selected, and the hourglass during long work. Defined by kind: the
// controls in window_parts.cpp, and window_parts_lists, _layouts, _places, _colours and _events.
#include <QAbstractButton>
#include <QByteArray>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLatin1String>
#include <QMargins>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/tool_window.h"

class QButtonGroup;
class QCheckBox;
class QFont;
class QGridLayout;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QTextBrowser;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QStyle;
class QVBoxLayout;
class QWidget;

namespace kvt {

// Gives a control its name (the objectName tests find it by) and the help id F1 opens on it.
void SetNameAndHelp(QWidget* control, const QString& name, int helpId);

// ---- A window whose controls stand at fixed places ----------------------------------------------
// Where a window's design gives every control its place (a chart of cells, a drawing with boxes
// at its parts, a card), layOut() places them all with one table in twips instead of layouts.

// One control's place in twips: its left, top, width and height within its parent. A width or
// height of 0 keeps the control's own, the size its text needs (as adjustSize gives it).
struct TwipPlace {
    QWidget* control;
    int left;
    int top;
    int width = 0;
    int height = 0;
};
// Puts each control at its place. A place worked out in pixels (beside a point of a drawing, after
// a text's width) is given as Twips(pixels), which lands on that very pixel.
void PlaceInTwips(std::initializer_list<TwipPlace> places);
// The window keeps the size `width` by `height` twips (FixedSizeShowingTitle below for a window
// whose caption bar would cut its title short).
void FixedTwipSize(QWidget* window, int width, int height);
// A plain line one pixel thick named `name`, from (x1, y1) to (x2, y2) in twips, both ends
// included: across where y1 == y2, down where x1 == x2.
QFrame* NewTwipLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2);

// The name of element `index` of a control array, as the window writes it: "Text1(3)".
QByteArray ArrayName(const char* name, int index);

// A label named `name` showing `caption`.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption = QString());

// A caption named `name` that stands right-aligned before its box; its text is set later, or
// given as `text`.
QLabel* NewCaption(QWidget* parent, const char* name);
QLabel* NewCaption(QWidget* parent, const char* name, const QString& text);

// A label the user clicks as a button: named `name`, showing `text`, carrying the help id, with
// the pointing hand over it. Its click is wired with OnClick.
QLabel* NewClickLabel(QWidget* parent, const char* name, const QString& text, int helpId);

// A line named `name` across (Qt::Horizontal) or down its place, drawn `shadow` (QFrame::Plain: a
// plain line; QFrame::Sunken: the etched rule between parts of a window). Its place comes from the
// layout, or from PlaceInTwips.
QFrame* NewLine(QWidget* parent, const char* name, Qt::Orientation orientation, QFrame::Shadow shadow);

// A text box named `name` with the help id `helpId`; with a `width` (pixels) it keeps that width,
// with a `text` it opens showing it.
QLineEdit* NewBox(QWidget* parent, const char* name, int helpId, int width = 0,
                  const QString& text = QString());

// A result box: read-only, the same look as an input box otherwise. Its field behaviour (skip or
// not) is installed by the window, as its focus road needs.
QLineEdit* NewResultBox(QWidget* parent, const char* name, int helpId, int width = 0);

// A read-only box for a text longer than one line of it: it shows the whole text over as many
// lines as its height holds, broken between words. For a box the user reads but never types into
// (its field behaviour passes the focus on).
QLineEdit* NewWrappedBox(QWidget* parent, const char* name, int helpId);
// Makes a wrapped box tall enough for the longest of `texts` at its width, keeping its top, up to
// `maxHeight` pixels; where even that height is not enough, its font grows smaller, half a point
// at a time, until every text fits.
void FitWrappedBox(QLineEdit* box, const QStringList& texts, int maxHeight);
// The height a wrapped box of its width and font needs to show `text` whole.
int WrappedBoxHeight(const QLineEdit* box, const QString& text);

// An option button named `name` in its group box `group` (added to the group's layout when it has
// one), carrying the help id.
QRadioButton* NewOption(QGroupBox* group, const char* name, const QString& caption, int helpId);
// An option button that stands in the window without a frame of its own; OneChoice makes it and
// its fellows one choice.
QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption, int helpId);
// Options without a frame of their own that are one choice: selecting one clears the others, and
// no other option of the window takes part.
void OneChoice(std::initializer_list<QRadioButton*> options);

// A group box (frame) named `name` with a vertical layout its options are added to.
QGroupBox* NewOptionGroup(QWidget* parent, const char* name, const QString& caption);
// A frame named `name` drawn `frameStyle` (QFrame::Panel | QFrame::Raised: a raised panel that
// holds controls placed on it; QFrame::Box: a plain border, filled with PaintFace for a legend's
// key), `lineWidth` pixels thick.
QFrame* NewFrame(QWidget* parent, const char* name, int frameStyle, int lineWidth = 1);
// A group box (frame) named `name` around other controls: captioned `caption`, carrying the help
// id (0: the window's), with no layout yet; layOut() gives it one (group->setLayout(CaptionGrid(...))).
QGroupBox* NewGroupBox(QWidget* parent, const char* name, const QString& caption, int helpId = 0);

// A check box named `name` with the help id.
QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, int helpId);

// A list box named `name` with the help id.
QListWidget* NewList(QWidget* parent, const char* name, int helpId);
// A list box named `name` with the help id, painted `background` with its entries in `font` (a
// fixed-pitch font where the entries' columns must line up).
QListWidget* NewList(QWidget* parent, const char* name, int helpId, const QColor& background,
                     const QFont& font);
// Keeps a list box as wide as `characters` characters of its font (a fixed-pitch font: the
// entries' columns) beside its scroll bar, and as tall as `rows` entries, whatever it holds.
void FixListToLines(QListWidget* list, int characters, int rows);

// A list of lines that stand indented by their depth, as the lines of a folder tree do: `indent`
// pixels for each level; SetEntryDepth gives an entry its depth (0 until given).
void IndentByDepth(QListWidget* list, int indent);
void SetEntryDepth(QListWidgetItem* entry, int depth);

// A read-only view of rich text named `name` (a help topic) whose links the window follows
// itself: a click on a link opens nothing by itself.
QTextBrowser* NewTextView(QWidget* parent, const char* name);

// The menu bar named `name` of a window that holds one: drawn inside the window on every
// desktop; layOut() puts it at the top (QLayout::setMenuBar).
QMenuBar* NewMenuStrip(QWidget* window, const char* name);

// A combo box named `name` with the help id; `editable` lets the user type into it.
QComboBox* NewCombo(QWidget* parent, const char* name, int helpId, bool editable = false);
// A list the user may type into or pick from: an editable combo box whose typed text never
// becomes an entry, dropping down `visibleItems` entries at a time; with a `width` (pixels) it
// keeps that width.
QComboBox* NewTypedList(QWidget* parent, const char* name, int helpId, int width, int visibleItems);

// Makes an editable list behave as a typed-into list does: text typed into it is no entry, so the
// selection is cleared (index -1) while the typed text stays; the list never completes a typed
// text to an entry, adds it as a new one, or picks the entry it matches when the text box loses
// the focus or takes Enter. Picking an entry selects it as usual.
void TypingClearsSelection(QComboBox* list);

// Fills a list with its entries and shows `text` with no entry selected; the list's handlers do
// not run (Qt would otherwise select the first entry as entries are added).
void FillUnselected(QComboBox* list, const QStringList& entries, const QString& text);
// Shows `text` in an editable list with no entry selected, as text typed into it; its handlers
// do not run.
void SetUnselectedText(QComboBox* list, const QString& text);
// Selects entry `index` of a list as a click on it does: the entry becomes the current one and
// the list's text, even where it already was the current entry and the user had typed over it;
// -1 (or a position the list does not hold) selects none and empties the text. The list's
// handlers run as for any change of its selection (none where the entry already was current).
void PickEntry(QComboBox* list, int index);

// A horizontal scroll bar named `name` with the help id. It takes the focus by Tab and by a click
// (Qt's takes none by default), so a window can act when it gets the focus, and its keys move it:
// Right and Down forward, Left and Up back.
QScrollBar* NewScrollBar(QWidget* parent, const char* name, int helpId);

// A caption that reads differently in the two unit systems: the U.S. text and the metric text.
struct UnitCaption {
    QLabel* label;
    const char* us;
    const char* metric;  // nullptr: the same text in both systems
};
// Sets each caption's text for the unit system `si` (true: metric).
void SetCaptions(bool si, std::initializer_list<UnitCaption> captions);
// The text of one system: `metric` when `si`, else `us`.
inline QString UnitText(bool si, const char* us, const char* metric) {
    return QString::fromUtf8(si && metric ? metric : us);
}

// A button named `name` with the help id `helpId`; Enter on it presses it, as on every button of a
// tool window.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, int helpId);

// The same button, its click running the window's handler `onClick`.
template <class W>
QPushButton* NewButton(W* window, const char* name, const QString& caption, int helpId,
                       void (W::*onClick)()) {
    QPushButton* b = NewButton(static_cast<QWidget*>(window), name, caption, helpId);
    QObject::connect(b, &QPushButton::clicked, window, onClick);
    return b;
}

// A caption and its box in one row of a grid: the caption in `column` (0 unless given) names the
// box (its buddy), the box stands in the next column.
void AddCaptionRow(QGridLayout* grid, int row, QLabel* caption, QWidget* box, int column = 0);
// One row of a column of captions: a caption and its box (or a caption alone, its box nullptr),
// with the box's unit after it where given ({caption, box, unit}), or RowGap(pixels), an empty row
// at least that high (between a window's entries and its results).
struct CaptionRow {
    CaptionRow(QLabel* rowCaption, QWidget* rowBox, QLabel* rowUnit = nullptr)
        : caption(rowCaption), box(rowBox), unit(rowUnit) {}
    QLabel* caption = nullptr;
    QWidget* box = nullptr;
    QLabel* unit = nullptr;
    int gap = 0;
    QLayout* line = nullptr;  // CaptionLine: the controls after the caption, in place of a box
};
inline CaptionRow RowGap(int pixels) {
    CaptionRow r(nullptr, nullptr);
    r.gap = pixels;
    return r;
}
// A caption before a line of controls in the box's column (a Row: the box and what follows it on
// its line, or a list kept at its own width by a Stretch()); the caption names the line's first
// control.
inline CaptionRow CaptionLine(QLabel* caption, QLayout* line) {
    CaptionRow r(caption, nullptr);
    r.line = line;
    return r;
}
using CaptionRows = std::initializer_list<CaptionRow>;
// A column of captions before their boxes, one row each from row 0, `hSpacing` pixels between
// caption and box (and unit) and `vSpacing` between rows; the units, where rows have them, stand
// in a third column.
QGridLayout* CaptionGrid(CaptionRows rows, int hSpacing, int vSpacing);
// The same, standing at the top of the room it is given: any height to spare goes below its last
// row.
QGridLayout* CaptionColumn(CaptionRows rows, int hSpacing, int vSpacing);
// The same two, for rows a window makes from a table of its boxes.
QGridLayout* CaptionGrid(const std::vector<CaptionRow>& rows, int hSpacing, int vSpacing);
QGridLayout* CaptionColumn(const std::vector<CaptionRow>& rows, int hSpacing, int vSpacing);

// One entry of a row or a column of controls (Row, Column): a control, with the alignment it
// keeps in its cell; a layout; Stretched(entry, factor), an entry that takes a share of the room
// to spare; Stretch(), an empty stretch that takes it; or Gap(pixels).
struct LayoutEntry {
    LayoutEntry(QWidget* control, Qt::Alignment alignment = {}) : widget(control), align(alignment) {}
    LayoutEntry(QLayout* inner) : layout(inner) {}
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    Qt::Alignment align;
    int stretch = 0;
    int gap = -1;  // a fixed gap in pixels; with no widget, layout or gap, a stretch
};
inline LayoutEntry Stretched(LayoutEntry entry, int factor) {
    entry.stretch = factor;
    return entry;
}
inline LayoutEntry Stretch() { return LayoutEntry(static_cast<QLayout*>(nullptr)); }
inline LayoutEntry Gap(int pixels) {
    LayoutEntry e = Stretch();
    e.gap = pixels;
    return e;
}
using LayoutEntries = std::initializer_list<LayoutEntry>;
// The entries left to right, `spacing` pixels apart (the style's spacing when not given).
QHBoxLayout* Row(int spacing, LayoutEntries entries);
QHBoxLayout* Row(LayoutEntries entries);
// The entries top to bottom, `spacing` pixels apart (the style's spacing when not given).
QVBoxLayout* Column(int spacing, LayoutEntries entries);
QVBoxLayout* Column(LayoutEntries entries);

// The layout `layout` with `margins` round it (a row inside a ruled frame, inset from its rules).
QLayout* Inset(QLayout* layout, const QMargins& margins);

// A frame round rows of controls, ruled as a printed form is: a border all round and a rule between
// each row and the next. The rows stand `margins` inside the border and `spacing` pixels apart; each
// rule stands `ruleBelow` pixels under the last pixel of the row above it. A Stretch() among the
// rows takes the height to spare and has no rule above it.
QWidget* NewRuledFrame(QWidget* parent, const QMargins& margins, int spacing, int ruleBelow,
                       LayoutEntries rows);

// A fraction in a formula: the numerator over its bar (a NewLine across) over the denominator, each
// centred, 2 pixels apart.
QVBoxLayout* Fraction(QLabel* numerator, QFrame* bar, QLabel* denominator);

// The row of buttons along the bottom of a window: left to right, 10 pixels apart, each at least
// `minWidth` wide, with the free space on the right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, int minWidth);

// The window's whole layout: its controls above its row of buttons, within `margins`, `spacing`
// apart (16 pixels all round and 18 between, as most windows have them); the window keeps the size
// they need.
void LayOutAboveButtons(QWidget* window, QLayout* controls, QLayout* buttons,
                        const QMargins& margins = QMargins(16, 16, 16, 16), int spacing = 18);

// The layout of a window without a row of buttons along the bottom: its controls within
// `margins`; the window keeps the size they need.
void LayOutWindow(QWidget* window, QLayout* controls, const QMargins& margins);

// One Fusion style for the whole run, for controls whose colours a window sets (a box's
// background, a label's text): every desktop style then shows the palette's colours as given.
QStyle* PaletteStyle();

// The colours the windows paint their controls with.
inline const QColor kEntryColour{192, 255, 255};  // light cyan: a box the user types into or picks
inline const QColor kFaceGrey{192, 192, 192};     // light grey: a window's face, a box not in use

// Gives a control's palette each colour for its role (QPalette::Base: a box's background;
// QPalette::Text: a box's text; QPalette::Button: a drop-down list's face; QPalette::WindowText: a
// label's text; QPalette::Window: a label's or window's face). The one way a window colours a
// control: no window edits a palette itself. A box whose colour tells something (an entry in use,
// a case's inputs) also takes PaletteStyle(), so that every desktop shows the colour.
void SetColours(QWidget* control, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);
// A window (or a label) filled with `colour` behind its controls.
void PaintFace(QWidget* window, const QColor& colour);

// Controls placed in twips whose text needs more room than their place gives it (the fonts here are
// not those the twip sizes were laid out for):
// a control grows to the height its font needs, keeping its top;
void FitToFontHeight(QWidget* control);
// a label grows to its text: wider on the side away from its alignment (a right-aligned label no
// further than its parent's left edge, its font a little smaller where even that is not enough),
// taller about its middle;
void FitLabel(QLabel* label);
// the controls of one column, each with the width it needs, grow to the left by as much as the
// widest one needs, keeping their right edges, so that their left edges stay in line;
void FitCaptions(std::initializer_list<std::pair<QWidget*, int>> column);
// a row of buttons, left to right, each widened to its caption: a button that grows pushes the
// buttons left of it along, so the gaps between them stay as placed.
void FitButtonRow(std::initializer_list<QPushButton*> row);

// The narrowest a window may be for its caption bar to show `title` whole beside the desktop's
// caption-bar buttons (the caption bar's font is the desktop's; the bold title-bar font is at
// least as wide as the ones in use).
int CaptionBarWidth(const QString& title);
// A window of fixed size, `width` by `height` pixels, but wide enough for its caption bar to
// show its title whole; the width it gains is shared out on both sides of its controls.
void FixedSizeShowingTitle(QWidget* window, int width, int height);

// ---- Where a window stands on the screen, and its size -----------------------------------------
// The part of the screen a window is centred on: the whole screen, or the part that windows may
// take (without the desktop's panels).
enum class ScreenArea { Whole, Available };
// Centres the window, at its present size, on its screen's `area`: its left is half the area's
// width less half the window's width from the area's left, its top likewise.
void CentreOnScreen(QWidget* window, ScreenArea area);
// Puts the window in the top-left corner of the screen.
void PutInTopLeftCorner(QWidget* window);
// A window the user may resize takes the size `width` by `height` twips (Twips(pixels) for a size
// worked out in pixels).
void SizeInTwips(QWidget* window, int width, int height);
// A window laid out by its layout keeps, from now on, the size its controls need now, but at least
// `width` by `height` twips (0: no least). For a window whose design fixes a size the fonts may
// not give its controls room in; run once the captions of the unit system are in.
void FixedSizeAtLeast(QWidget* window, int width, int height);

// The control keeps its room in the layout while it is hidden, so the window keeps its size and
// the controls around it their places when it shows or hides.
void KeepPlaceWhenHidden(QWidget* control);

// The hourglass over the program for as long as it lives, during a long calculation or layout.
class BusyPointer {
  public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Runs `handler` each time `option` becomes selected, whether by a click or by the window's own
// code (setChecked raises no click), once per change of selection.
template <class F>
void OnSelected(QAbstractButton* option, QObject* context, F handler) {
    QObject::connect(option, &QAbstractButton::toggled, context, [handler](bool on) {
        if (on) handler();
    });
}
template <class W>
void OnSelected(QAbstractButton* option, W* window, void (W::*handler)()) {
    OnSelected(option, window, [window, handler] { (window->*handler)(); });
}

// The options of a window's groups: Tab reaches each group at its selected option, and each option
// runs its handler when it becomes selected ({option, &W::option_Click}).
template <class W>
void OptionHandlers(W* window, std::initializer_list<std::pair<QRadioButton*, void (W::*)()>> options);

// Runs `handler` each time an entry of the list is picked: when the selection changes to an
// entry, whether the user picked it or the window's own code selected it, and when the user picks
// the entry that is already selected (a pick is a pick on every click, not only on a change). A
// pick that changes the selection runs it once.
void OnPicked(QComboBox* list, QObject* context, std::function<void()> handler);
void OnPicked(QListWidget* list, QObject* context, std::function<void()> handler);
template <class W>
void OnPicked(QComboBox* list, W* window, void (W::*handler)()) {
    OnPicked(list, static_cast<QObject*>(window), [window, handler] { (window->*handler)(); });
}
template <class W>
void OnPicked(QListWidget* list, W* window, void (W::*handler)()) {
    OnPicked(list, static_cast<QObject*>(window), [window, handler] { (window->*handler)(); });
}

// Runs `handler` each time the user picks an entry of the list (a click in the drop-down, or a key
// that picks), never for the window's own selections: the picked entry first becomes the list's
// current entry and its text, as PickEntry makes it, even where it already was current and text had
// been typed over it. For a window whose own selections call the handlers themselves.
void OnUserPick(QComboBox* list, QObject* context, std::function<void()> handler);
template <class W>
void OnUserPick(QComboBox* list, W* window, void (W::*handler)()) {
    OnUserPick(list, static_cast<QObject*>(window), [window, handler] { (window->*handler)(); });
}

// Runs `handler` when `control` is clicked: the left button pressed and released over it. For
// labels and pictures that the user clicks as a button, which have no click signal of their own.
void OnClick(QWidget* control, std::function<void()> handler);

// Runs `handler` when any mouse button is pressed on `control`, before the control sees the press
// (the second press of a double click is no press here, as it is no click for OnClick). For
// pictures that show a pressed look while a button is held.
void OnMouseDown(QWidget* control, std::function<void(Qt::MouseButton)> handler);

// Runs `handler` each time a mouse button is released over `control`, once the control itself has
// handled the release (a list box has made the entry under the pointer current by then). For a
// list box, pass its viewport().
void OnMouseUp(QWidget* control, std::function<void()> handler);

// Tab reaches an option group at its selected option, so one Tab passes the whole group; the
// arrow keys still move within the group, and a click still selects any option.
void TabToSelectedOption(QRadioButton* option);

template <class W>
void OptionHandlers(W* window, std::initializer_list<std::pair<QRadioButton*, void (W::*)()>> options) {
    for (const auto& [option, handler] : options) {
        TabToSelectedOption(option);
        OnSelected(option, window, handler);
    }
}

}  // namespace kvt
