#include "materials/periodic_window.h"

#include <QApplication>
#include <QFrame>
#include <QPalette>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>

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

QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The system's window background colour: the colour text boxes are filled with.
QColor WindowBackground() { return QApplication::palette().color(QPalette::Base); }

QFrame* NewLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(x1 == x2 ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    if (x1 == x2)
        line->setGeometry(Px(x1), Px(y1), 1, Px(y2) - Px(y1) + 1);
    else
        line->setGeometry(Px(x1), Px(y1), Px(x2) - Px(x1) + 1, 1);
    return line;
}

}  // namespace

PERIODIC::PERIODIC() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("PERIODIC  CHART  OF  THE  ELEMENTS"));
    createControls();
    // The legend's labels stand at the right edge; where the system's font is wider than the one
    // the chart was drawn for, the window grows just enough to show them whole.
    int width = Px(9480);
    for (const QLabel* label : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LegendLabel"))))
        width = std::max(width, label->x() + label->fontMetrics().horizontalAdvance(label->text()) + 6);
    setFixedSize(width, Px(6792));
    timer_ = platform().createTimer();
    timer_->setInterval(500);
    timer_->setCallback([this] { Timer1_Timer(); });
    timer_->start();
}

void PERIODIC::createControls() {
    // The chart's small type: the window holds 110 cells and a panel of 17 boxes in 9480 twips.
    QFont small = font();
    small.setPointSizeF(7.5);
    setFont(small);
    createPanel();
    createChart();

    List1 = Place(NewList(this, "List1", kHelpId), "List1", 7080, 120, 2115, 3120);
    List1->setSortingEnabled(true);
    // The detail boxes cannot be edited: the focus passes on to the list (queued, so that the
    // box's own focus handling has finished first).
    for (QLineEdit* box : Text2) FieldFilter::install(box, FieldKind::Skip)->setSkipTarget(List1);
    OnPicked(List1, this, &PERIODIC::List1_Click);

    Command3 =
        NewButton(this, "Command3", QStringLiteral("Copy  Data  For  Selected  Element  to  the  Clipboard"),
                  kHelpId, &PERIODIC::Command3_Click);
    Place(Command3, "Command3", 360, 6360, 4815, 315);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &PERIODIC::Command2_Click);
    Place(Command2, "Command2", 5340, 6360, 1215, 315);
    Command1 = NewButton(this, "Command1", QStringLiteral("Help"), kHelpId, &PERIODIC::Command1_Click);
    Place(Command1, "Command1", 6720, 6360, 1215, 315);
    cmd_exit = NewButton(this, "cmd_exit", QStringLiteral("Exit"), kHelpId, &PERIODIC::cmd_exit_Click);
    Place(cmd_exit, "cmd_exit", 8100, 6360, 1215, 315);
}

void PERIODIC::createPanel() {
    struct Box {
        int index, left, top, width;
        const char* caption;
        const char* unit;
    };
    static constexpr Box kBoxes[] = {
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
    Text2.assign(kElementFields, nullptr);
    for (const Box& b : kBoxes) {
        const QString name = QStringLiteral("Text2(%1)").arg(b.index);
        // The description is longer than its box is wide: it shows over more than one line.
        QLineEdit* box =
            b.index == kDescription ? NewWrappedBox(this, "", kHelpId) : NewBox(this, "", kHelpId);
        box->setObjectName(name);
        box->setGeometry(Px(b.left), Px(b.top), Px(b.width), Px(315));
        box->setReadOnly(true);
        Text2[b.index] = box;
        // A caption ends 60 twips before its box; the right column's captions start after the
        // left column's boxes and units.
        const int captionLeft = b.left >= 5000 ? 4080 : 0;
        QLabel* caption = NewCaption(this, "");
        caption->setObjectName(QStringLiteral("Label_Text2(%1)").arg(b.index));
        caption->setText(QString::fromLatin1(b.caption));
        caption->setGeometry(Px(captionLeft), Px(b.top), Px(b.left - 60 - captionLeft), Px(315));
        if (b.unit) {
            QLabel* unit = NewLabel(this, "", QString::fromUtf8(b.unit));
            unit->setObjectName(QStringLiteral("Unit_Text2(%1)").arg(b.index));
            unit->setGeometry(Px(b.left + b.width + 45), Px(b.top), Px(b.left >= 5000 ? 600 : 1245), Px(315));
        }
        if (b.index == 11) {
            caption->hide();
            box->hide();
            QPalette p = box->palette();
            p.setColor(QPalette::Base, QColor(128, 128, 128));
            p.setColor(QPalette::Text, Qt::white);
            box->setPalette(p);
        }
    }
}

void PERIODIC::createChart() {
    Text1.assign(kElementCount + 1, nullptr);
    Text1[0] = NewBox(this, "", kHelpId);
    Text1[0]->setObjectName(QStringLiteral("Text1(0)"));
    Text1[0]->hide();
    for (int i = 1; i <= kElementCount; ++i) {
        QLineEdit* cell = NewBox(this, "", kHelpId);
        cell->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        cell->setGeometry(Px(CellLeft(i)), Px(CellTop(i)), Px(kCellWidth), Px(kCellHeight));
        cell->setReadOnly(true);
        cell->setAlignment(Qt::AlignCenter);
        cell->setTextMargins(0, 0, 0, 0);
        cell->setFocusPolicy(Qt::NoFocus);
        Text1[i] = cell;
        paintCell(i, Rgb(CellColour(i)), Qt::black);
        OnClick(cell, [this, i] { text1_click(i); });
    }

    // The legend: a square of each colour beside its label.
    int g = 0;
    for (const ElementGroup& group : kElementGroups) {
        auto* square = new QFrame(this);
        square->setObjectName(QStringLiteral("Legend(%1)").arg(g));
        square->setGeometry(Px(8100), Px(group.top), Px(195), Px(195));
        square->setAutoFillBackground(true);
        QPalette p = square->palette();
        p.setColor(QPalette::Window, Rgb(group.rgb));
        square->setPalette(p);
        square->setFrameShape(QFrame::Box);
        QLabel* label = NewLabel(this, "", QString::fromLatin1(group.label));
        label->setObjectName(QStringLiteral("LegendLabel(%1)").arg(g));
        label->setGeometry(Px(8340), Px(group.top - 30),
                           label->fontMetrics().horizontalAdvance(label->text()) + 4, Px(255));
        ++g;
    }

    // Group headings over their columns, right-aligned.
    const auto heading = [this](const char* text, int left, int top, int width = 255) {
        QLabel* l = NewLabel(this, "", QString::fromLatin1(text));
        l->setObjectName(QStringLiteral("Heading_") + QString::fromLatin1(text).trimmed());
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(Px(left), Px(top), Px(width), Px(195));
        return l;
    };
    const auto over = [](int column) { return 360 + 420 * (column - 1) + 60; };
    heading("1a", over(1), 3360);
    heading("2a", over(2), 3660);
    const char* bGroups[] = {"3b", "4b", "5b", "6b", "7b"};
    for (int c = 3; c <= 7; ++c) heading(bGroups[c - 3], over(c), 4260);
    heading("1b", over(11), 4260);
    heading("2b", over(12), 4260);
    heading("8 ", 3780, 4020);
    const char* aGroups[] = {"3a", "4a", "5a", "6a", "7a"};
    for (int c = 13; c <= 17; ++c) heading(aGroups[c - 13], over(c), 3660);
    heading("0 ", over(18), 3360);
    // The bracket under "8 " over columns 8 to 10.
    NewLine(this, "Line1", 3480, 4260, 4380, 4260);
    NewLine(this, "Line2", 3480, 4260, 3480, 4380);
    NewLine(this, "Line3", 3900, 4260, 3900, 4380);
    NewLine(this, "Line4", 4380, 4260, 4380, 4380);
    // Period numbers and the two series.
    for (int period = 1; period <= 7; ++period) {
        QLabel* l = NewLabel(this, "", NumberText(period));
        l->setObjectName(QStringLiteral("Period(%1)").arg(period));
        l->setGeometry(Px(60), Px(3540 + 300 * (period - 1) + 60), Px(255), Px(195));
    }
    QLabel* lan = NewLabel(this, "", QStringLiteral("Lanthanide Series:"));
    lan->setObjectName(QStringLiteral("Lanthanides"));
    lan->setGeometry(Px(60), Px(5700), Px(1935), Px(255));
    QLabel* act = NewLabel(this, "", QStringLiteral("Actinide Series:"));
    act->setObjectName(QStringLiteral("Actinides"));
    act->setGeometry(Px(60), Px(6000), Px(1935), Px(255));
}

void PERIODIC::paintCell(int i, QColor back, QColor text) {
    QPalette p = Text1[i]->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, text);
    Text1[i]->setPalette(p);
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
