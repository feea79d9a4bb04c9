#include "materials/periodic_window.h"

#include <QApplication>
#include <QFrame>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

namespace {

const QColor kHighlight(0, 0, 255);

// The detail box of the description, and the top of the chart's first row, which the description
// box stays above however many lines it takes.
constexpr int kDescription = 13;
constexpr int kChartTop = 3540;

// The detail boxes: Text2(index) at its place in twips (all 315 high), its caption before it and
// its unit, where it has one, after it.
struct PanelBox {
    int index, left, top, width;
    const char* caption;
    const char* unit;
};
constexpr PanelBox kPanel[] = {
    {2, 2340, 120, 1695, "Chemical Name", nullptr},
    {1, 6000, 120, 435, "Chemical Symbol", nullptr},
    {3, 2340, 480, 1695, "Atomic Wt.", nullptr},
    {0, 6000, 480, 435, "Atomic Number", nullptr},
    {10, 2340, 840, 1695, "Group", nullptr},
    {7, 5400, 840, 1035, "Density", "g/cc"},
    {12, 2340, 1200, 2235, "Crystal Structure", nullptr},
    {5, 5400, 1200, 1035, "M.P.", "\u00B0C"},
    {6, 2340, 1560, 1035, "Thermal Conductivity ", "W/cm-K"},
    {4, 5400, 1560, 1035, "B.P.", "\u00B0C"},
    {17, 2340, 1920, 675, "Electrical Conductivity", "10^6/cm-ohm"},
    {14, 5400, 1920, 1035, "Specific Heat", "J/g-K"},
    {15, 2340, 2280, 1035, "Heat of Vaporization", "kJ/mol"},
    {16, 5400, 2280, 1035, "Heat of Fusion", "kJ/mol"},
    {9, 2340, 2640, 1875, "Electronic Configuration", nullptr},
    {8, 5100, 2640, 1335, "Valence", nullptr},
    {13, 2340, 3000, 4095, "Description", nullptr},
    {11, 2700, 3660, 2415, "Metal Status", nullptr},
};
constexpr int kMetalStatus = 11;

// The left of a group heading over column `column` of the chart.
constexpr int Over(int column) { return 360 + 420 * (column - 1) + 60; }

// The group headings, right-aligned over their columns: the text, its left and top in twips.
struct Heading {
    const char* text;
    int left, top;
};
constexpr Heading kHeadings[] = {
    {"1a", Over(1), 3360},  {"2a", Over(2), 3660},  {"3b", Over(3), 4260},  {"4b", Over(4), 4260},
    {"5b", Over(5), 4260},  {"6b", Over(6), 4260},  {"7b", Over(7), 4260},  {"1b", Over(11), 4260},
    {"2b", Over(12), 4260}, {"8 ", 3780, 4020},     {"3a", Over(13), 3660}, {"4a", Over(14), 3660},
    {"5a", Over(15), 3660}, {"6a", Over(16), 3660}, {"7a", Over(17), 3660}, {"0 ", Over(18), 3360},
};

// The legend's keys and labels: the key's left, and the label's left beside it.
constexpr int kLegendKeyLeft = 8100;
constexpr int kLegendLabelLeft = 8340;

QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The system's window background colour: the colour text boxes are filled with.
QColor WindowBackground() { return QApplication::palette().color(QPalette::Base); }

}  // namespace

PERIODIC::PERIODIC() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("PERIODIC  CHART  OF  THE  ELEMENTS"));
    createControls();
    layOut();
    wireFields();
}

void PERIODIC::createControls() {
    // The chart's small type: the window holds 110 cells and a panel of 17 boxes in 9480 twips.
    QFont small = font();
    small.setPointSizeF(7.5);
    setFont(small);
    createPanel();
    createChart();
    createLegendAndHeadings();

    List1 = NewList(this, "List1", kHelpId);
    List1->setSortingEnabled(true);
    Command3 =
        NewButton(this, "Command3", QStringLiteral("Copy  Data  For  Selected  Element  to  the  Clipboard"),
                  kHelpId, &PERIODIC::Command3_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &PERIODIC::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Help"), kHelpId, &PERIODIC::Command1_Click);
    cmd_exit = NewButton(this, "cmd_exit", QStringLiteral("Exit"), kHelpId, &PERIODIC::cmd_exit_Click);
}

void PERIODIC::createPanel() {
    Text2.assign(kElementFields, nullptr);
    for (const PanelBox& b : kPanel) {
        // The description is longer than its box is wide: it shows over more than one line.
        const QByteArray name = ArrayName("Text2", b.index);
        QLineEdit* box = b.index == kDescription ? NewWrappedBox(this, name.constData(), kHelpId)
                                                 : NewBox(this, name.constData(), kHelpId);
        box->setReadOnly(true);
        Text2[b.index] = box;
        QLabel* caption =
            NewCaption(this, ArrayName("Label_Text2", b.index).constData(), QString::fromLatin1(b.caption));
        panelCaptions_.push_back(caption);
        panelUnits_.push_back(
            b.unit ? NewLabel(this, ArrayName("Unit_Text2", b.index).constData(), QString::fromUtf8(b.unit))
                   : nullptr);
        if (b.index == kMetalStatus) {
            caption->hide();
            box->hide();
            SetColours(box, {{QPalette::Base, QColor(128, 128, 128)}, {QPalette::Text, Qt::white}});
        }
    }
}

void PERIODIC::createChart() {
    Text1.assign(kElementCount + 1, nullptr);
    Text1[0] = NewBox(this, "Text1(0)", kHelpId);
    Text1[0]->hide();
    for (int i = 1; i <= kElementCount; ++i) {
        QLineEdit* cell = NewBox(this, ArrayName("Text1", i).constData(), kHelpId);
        cell->setReadOnly(true);
        cell->setAlignment(Qt::AlignCenter);
        cell->setTextMargins(0, 0, 0, 0);
        cell->setFocusPolicy(Qt::NoFocus);
        Text1[i] = cell;
        paintCell(i, Rgb(CellColour(i)), Qt::black);
    }
}

void PERIODIC::createLegendAndHeadings() {
    // The legend: a key of each colour beside its label.
    int g = 0;
    for (const ElementGroup& group : kElementGroups) {
        QFrame* key = NewFrame(this, ArrayName("Legend", g).constData(), QFrame::Box);
        PaintFace(key, Rgb(group.rgb));
        legendKeys_.push_back(key);
        legendLabels_.push_back(
            NewLabel(this, ArrayName("LegendLabel", g).constData(), QString::fromLatin1(group.label)));
        ++g;
    }
    for (const Heading& h : kHeadings) {
        const QByteArray name = "Heading_" + QByteArray(h.text).trimmed();
        QLabel* l = NewLabel(this, name.constData(), QString::fromLatin1(h.text));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        headings_.push_back(l);
    }
    // Line1 to Line4: the bracket under "8 " over columns 8 to 10.
    NewTwipLine(this, "Line1", 3480, 4260, 4380, 4260);
    NewTwipLine(this, "Line2", 3480, 4260, 3480, 4380);
    NewTwipLine(this, "Line3", 3900, 4260, 3900, 4380);
    NewTwipLine(this, "Line4", 4380, 4260, 4380, 4380);
    // Period numbers and the two series.
    for (int period = 1; period <= 7; ++period)
        periods_.push_back(NewLabel(this, ArrayName("Period", period).constData(), NumberText(period)));
    lanthanides_ = NewLabel(this, "Lanthanides", QStringLiteral("Lanthanide Series:"));
    actinides_ = NewLabel(this, "Actinides", QStringLiteral("Actinide Series:"));
}

void PERIODIC::layOut() {
    layOutPanel();
    layOutChart();
    PlaceInTwips({{List1, 7080, 120, 2115, 3120},
                  {Command3, 360, 6360, 4815, 315},
                  {Command2, 5340, 6360, 1215, 315},
                  {Command1, 6720, 6360, 1215, 315},
                  {cmd_exit, 8100, 6360, 1215, 315},
                  {lanthanides_, 60, 5700, 1935, 255},
                  {actinides_, 60, 6000, 1935, 255}});
    // The legend's labels stand at the right edge; where the system's font is wider than the one
    // the chart was drawn for, the window grows just enough to show them whole.
    int width = Px(9480);
    for (const QLabel* label : legendLabels_)
        width = std::max(width, label->x() + label->fontMetrics().horizontalAdvance(label->text()) + 6);
    FixedTwipSize(this, Twips(width), 6792);
}

void PERIODIC::layOutPanel() {
    for (std::size_t k = 0; k < std::size(kPanel); ++k) {
        const PanelBox& b = kPanel[k];
        // A caption ends 60 twips before its box; the right column's captions start after the
        // left column's boxes and units.
        const int captionLeft = b.left >= 5000 ? 4080 : 0;
        PlaceInTwips({{Text2[b.index], b.left, b.top, b.width, 315},
                      {panelCaptions_[k], captionLeft, b.top, b.left - 60 - captionLeft, 315}});
        if (panelUnits_[k])
            PlaceInTwips({{panelUnits_[k], b.left + b.width + 45, b.top, b.left >= 5000 ? 600 : 1245, 315}});
    }
}

void PERIODIC::layOutChart() {
    for (int i = 1; i <= kElementCount; ++i)
        PlaceInTwips({{Text1[i], CellLeft(i), CellTop(i), kCellWidth, kCellHeight}});
    for (std::size_t g = 0; g < std::size(kElementGroups); ++g) {
        const int top = kElementGroups[g].top;
        QLabel* label = legendLabels_[g];
        PlaceInTwips({{legendKeys_[g], kLegendKeyLeft, top, 195, 195},
                      {label, kLegendLabelLeft, top - 30,
                       Twips(label->fontMetrics().horizontalAdvance(label->text()) + 4), 255}});
    }
    for (std::size_t h = 0; h < std::size(kHeadings); ++h)
        PlaceInTwips({{headings_[h], kHeadings[h].left, kHeadings[h].top, 255, 195}});
    for (int period = 1; period <= 7; ++period)
        PlaceInTwips({{periods_[period - 1], 60, kChartTop + 300 * (period - 1) + 60, 255, 195}});
}

void PERIODIC::wireFields() {
    // The detail boxes cannot be edited: the focus passes on to the list (queued, so that the
    // box's own focus handling has finished first).
    for (QLineEdit* box : Text2) FieldFilter::install(box, FieldKind::Skip)->setSkipTarget(List1);
    OnPicked(List1, this, &PERIODIC::List1_Click);
    for (int i = 1; i <= kElementCount; ++i) OnClick(Text1[i], [this, i] { text1_click(i); });
    timer_ = platform().createTimer();
    timer_->setInterval(500);
    timer_->setCallback([this] { Timer1_Timer(); });
    timer_->start();
}

void PERIODIC::paintCell(int i, QColor back, QColor text) {
    SetColours(Text1[i], {{QPalette::Base, back}, {QPalette::Text, text}});
}

QColor PERIODIC::cellBack(int i) const { return Text1[i]->palette().color(QPalette::Base); }

QColor PERIODIC::cellText(int i) const { return Text1[i]->palette().color(QPalette::Text); }

ElementRecord PERIODIC::record(int i) const {
    if (i >= 1 && i <= static_cast<int>(elements.size())) return elements[i - 1];
    return ElementRecord{};
}

void PERIODIC::Form_Load() {
    const BusyPointer busy;
    const PeriodicData data = ReadPeriodic(DataFilePath(kPeriodicFile));
    elements = data.records;
    {
        const QSignalBlocker block(List1);
        // An element the file does not hold keeps an empty cell and has no name in the list.
        for (int i = 1; i <= static_cast<int>(elements.size()); ++i) {
            if (!data.holds(i)) continue;
            Text1[i]->setText(elements[i - 1][1]);
            List1->addItem(elements[i - 1][2]);
        }
    }
    // Every description shows whole: the box is as tall as the longest one needs.
    QStringList descriptions;
    for (const ElementRecord& r : elements) descriptions << r[kDescription];
    QLineEdit* description = Text2[kDescription];
    FitWrappedBox(description, descriptions, Px(kChartTop) - description->y() - 2);
    current_element = 0;
    previous_element = 0;
    blink_on = false;
    // The name first in alphabetical order.
    if (List1->count() > 0) List1->setCurrentRow(0);
    const QString warning = PeriodicMessage(data);
    if (!warning.isEmpty()) Warn(this, warning);
}

void PERIODIC::text1_click(int i) {
    if (i < 1 || i > kElementCount) return;
    current_element = i;
    const ElementRecord r = record(i);
    for (int k = 0; k < kElementFields; ++k) {
        Text2[k]->setText(r[k]);
        Text2[k]->setCursorPosition(0);  // a long text shows its beginning
    }
    if (previous_element >= 1) paintCell(previous_element, Rgb(CellColour(previous_element)), Qt::black);
    paintCell(i, kHighlight, Qt::white);
    previous_element = i;
    highlightInList(r[2]);
}

void PERIODIC::highlightInList(const QString& name) {
    // A pick from the list already highlights its entry (of a name given twice, the one picked).
    const QListWidgetItem* current = List1->currentItem();
    if (current && current->text() == name) return;
    const QList<QListWidgetItem*> items = List1->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty()) return;
    // The element is shown already: the highlight alone moves.
    const QSignalBlocker block(List1);
    List1->setCurrentItem(items.first());
}

void PERIODIC::List1_Click() {
    const QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    const QString name = item->text();
    for (int j = 1; j <= static_cast<int>(elements.size()); ++j) {
        if (elements[j - 1][2] == name) {
            text1_click(j);
            return;
        }
    }
}

void PERIODIC::Timer1_Timer() {
    if (current_element >= 1 && current_element <= kElementCount) {
        if (blink_on)
            paintCell(current_element, kHighlight, WindowBackground());
        else
            paintCell(current_element, Rgb(CellColour(current_element)), Qt::black);
    }
    blink_on = !blink_on;
}

void PERIODIC::Command3_Click() {
    // With no element selected the boxes hold nothing of an element: nothing is copied.
    if (current_element < 1) return;
    ElementRecord boxes;
    for (int k = 0; k < kElementFields; ++k) boxes[k] = Text2[k]->text();
    platform().setClipboardText(PeriodicClipboardText(boxes));
}

void PERIODIC::Command2_Click() { PrintSelf(); }

void PERIODIC::Command1_Click() { SendHelpKey(); }

void PERIODIC::cmd_exit_Click() { unloadSelf(); }

}  // namespace kvt
