/*
 * Runs the unit conversion window: a list of conversions and two boxes that convert into each
 * other. Form_Load reads the table into `conversions` and fills the list in the same order, so the
 * current row is the index of the record in use. Picking a row or pressing Enter in a box fetches
 * that record through currentRecord, converts, and writes the boxes through the shared
 * ActionWriter. Without a current record these handlers leave the boxes alone.
 */
#include "math/unit_converter_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "math/list_look.h"
#include "math/unit_converter_sketch.h"
#include "shell/general.h"

namespace kvt {

namespace {

// The list's font size, and how many items it shows at once.
constexpr double kListPointSize = 10;
constexpr int kListRows = 20;

}  // namespace

// createControls has to run first, because layOut and wireFields use the widget pointers it sets.
UnitConverter::UnitConverter() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Unit  Conversions"));
    createControls();
    layOut();
    wireFields();
}

void UnitConverter::createControls() {
    PaintFace(this, kFaceGrey);
    Text1 = NewBox(this, "Text1", kHelpId, 0, QStringLiteral("1"));
    Text2 = NewBox(this, "Text2", kHelpId, 0, QStringLiteral("?"));
    arrow_ = new DoubleArrow(this);  // the picture between the boxes
    // The fixed-pitch font keeps the padded names in two straight columns and lets layOut work out
    // the list's width from a character count.
    List1 = NewList(this, "List1", kHelpId, kFaceGrey, FixedPitchFont(kListPointSize));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);
    btn_copy_left = NewButton(this, "btn_copy_left", QStringLiteral("Copy  to  Clipboard"), kHelpId,
                              &UnitConverter::btn_copy_left_Click);
    btn_copy_right = NewButton(this, "btn_copy_right", QStringLiteral("Copy  to  Clipboard"), kHelpId,
                               &UnitConverter::btn_copy_right_Click);
}

void UnitConverter::layOut() {
    // The list is as wide as its items (two names and the separator) with its scroll bar; each box
    // stands under its half of it, the arrow between them.
    const QFontMetrics fm(List1->font());
    // An item is 1 + 28 + 3 + 28 = 60 characters, so the width is measured on 61 and leaves one to
    // spare.
    const int listWidth = fm.horizontalAdvance(QString(kConversionItemWidth + 1, u'M')) +
                          2 * List1->frameWidth() + List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          8;
    FixedTwipSize(List1, Twips(listWidth), Twips(fm.height() * kListRows + 2 * List1->frameWidth() + 4));
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(btn_copy_left, 0, 0, Qt::AlignHCenter);
    grid->addWidget(btn_copy_right, 0, 2, Qt::AlignHCenter);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(arrow_, 1, 1, Qt::AlignCenter);
    grid->addWidget(Text2, 1, 2);
    grid->addWidget(List1, 2, 0, 1, 3);
    // The two box columns share the spare width equally and the arrow's column takes none, which
    // keeps each box under or over its own half of the list.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // Holds the window at the size its layout asks for, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void UnitConverter::wireFields() {
    // A click on another conversion and a move through the list with the keys both pick it; a
    // click on the conversion already picked picks it again (and so resets the boxes).
    OnPicked(List1, this, &UnitConverter::List1_Click);
    EnterFields(this, FieldKind::Numeric, AfterEnter::NoTab,
                {{Text1, &UnitConverter::Text1_KeyPress}, {Text2, &UnitConverter::Text2_KeyPress}});
    SetTabOrder({Text1, Text2, List1, btn_copy_left, btn_copy_right});
}

void UnitConverter::Form_Load() {
    // This scope spans the whole load, so the one List1_Click opens lies inside it and both
    // conversions count as one action.
    ActionWriter::Scope scope(action_);
    QString message;
    {
        BusyPointer busy;
        ConversionTable table = ReadConversionTable(DataFilePath(kConversionFile));
        // Only the records are moved out; the report stays in `table` for the message below.
        conversions = std::move(table.records);
        message = table.report.message(QStringLiteral("the list of conversions is empty"));
        {
            // Without the block, selecting the first row could already run List1_Click through the
            // list's signals. It is called once by hand below, after the list is complete.
            const QSignalBlocker block(List1);
            List1->clear();
            for (const ConversionRecord& r : conversions) List1->addItem(ConversionItem(r));
            if (!conversions.empty()) List1->setCurrentRow(0);
        }
        if (!conversions.empty()) {
            List1_Click();
            bool failed = false;
            const QString hundred = QStringLiteral("100");
            // Replaces the 1 that List1_Click has just put in the left box, so the window opens on
            // 100.
            const QString right = LeftToRightText(conversions.front(), hundred, failed);
            action_.writer().writeTexts({{Text1, hundred}, {Text2, right}}, failed);
        }
    }
    // Told after the hourglass has gone; an empty list leaves "1" and "?" in the boxes.
    if (!message.isEmpty()) Warn(this, message);
}

const ConversionRecord* UnitConverter::currentRecord() const {
    // The row is -1 when the list has no current item. The returned pointer goes into
    // `conversions` and holds only until that vector is next replaced.
    const int row = List1->currentRow();
    if (row < 0 || row >= static_cast<int>(conversions.size())) return nullptr;
    return &conversions[static_cast<size_t>(row)];
}

void UnitConverter::List1_Click() {
    const ConversionRecord* r = currentRecord();
    if (!r) return;
    ActionWriter::Scope scope(action_);
    bool failed = false;
    const QString one = QStringLiteral("1");
    // Picking discards whatever was typed: a forward -1 record with factor 25.4 and offset 0
    // leaves 1 on the left and the value 25.4 on the right.
    const QString right = LeftToRightText(*r, one, failed);
    action_.writer().writeTexts({{Text1, one}, {Text2, right}}, failed);
}

void UnitConverter::Text1_KeyPress() {
    const ConversionRecord* r = currentRecord();
    if (!r) return;
    ActionWriter::Scope scope(action_);
    bool failed = false;
    // Only the right box is written, so the typed text stays as it is. Text without a number reads
    // as 0, which for forward -1 shows the record's offset.
    const QString right = LeftToRightText(*r, Text1->text(), failed);
    action_.writer().writeTexts({{Text2, right}}, failed);
}

void UnitConverter::Text2_KeyPress() {
    const ConversionRecord* r = currentRecord();
    if (!r) return;
    ActionWriter::Scope scope(action_);
    bool failed = false;
    // The mirror of Text1_KeyPress: the right box is the source and keeps its text, and only the
    // left box is replaced.
    const QString left = RightToLeftText(*r, Text2->text(), failed);
    action_.writer().writeTexts({{Text1, left}}, failed);
}

// Copies the text as it stands without converting first, so a value typed without Enter is copied
// while the other box still shows its earlier result.
void UnitConverter::btn_copy_left_Click() { platform().setClipboardText(Text1->text()); }

void UnitConverter::btn_copy_right_Click() { platform().setClipboardText(Text2->text()); }

}  // namespace kvt
