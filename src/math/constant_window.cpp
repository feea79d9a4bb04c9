#include "math/constant_window.h"

#include <QFontMetrics>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "math/list_look.h"
#include "shell/general.h"

namespace kvt {

namespace {

constexpr double kListPointSize = 10;
constexpr int kListRows = 24;
// The list is at least as wide as a name, its gap and a value of 24 characters, and no wider than
// items of kWidestItem characters; a longer value scrolls.
constexpr int kNarrowestItem = kConstantValueColumn - 1 + 24;
constexpr int kWidestItem = 100;

}  // namespace

CONSTANT::CONSTANT() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("ENGINEERING  CONSTANTS"));
    createControls();
    layOut();
    wireFields();
}

void CONSTANT::createControls() {
    PaintFace(this, kFaceGrey);
    List1 = NewList(this, "List1", kHelpId, kFaceGrey, FixedPitchFont(kListPointSize));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &CONSTANT::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Help"), kHelpId, &CONSTANT::Command2_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Print"), kHelpId, &CONSTANT::Command3_Click);
    Command4 =
        NewButton(this, "Command4", QStringLiteral("Copy to Clipboard"), kHelpId, &CONSTANT::Command4_Click);
}

void CONSTANT::layOut() {
    const QFontMetrics fm(List1->font());
    List1->setFixedHeight(fm.height() * kListRows + 2 * List1->frameWidth() + 4);
    auto* controls = new QVBoxLayout;
    controls->addWidget(List1);
    LayOutAboveButtons(this, controls, ButtonRow({Command4, Command3, Command2, Command1}, 90),
                       QMargins(12, 12, 12, 12), 12);
}

void CONSTANT::wireFields() { SetTabOrder({List1, Command1, Command2, Command3, Command4}); }

void CONSTANT::Form_Load() {
    QString message;
    {
        BusyPointer busy;
        ConstantsTable table = ReadConstantsTable(DataFilePath(kConstantsFile));
        constants = std::move(table.entries);
        message = table.report.message(QStringLiteral("the list of constants is empty"));
        List1->clear();
        qsizetype widest = kNarrowestItem;
        for (const ConstantEntry& c : constants) {
            const QString item = ConstantItem(c);
            widest = std::max(widest, item.size());
            List1->addItem(item);
        }
        const QFontMetrics fm(List1->font());
        const int chars = static_cast<int>(std::min<qsizetype>(widest, kWidestItem)) + 1;
        List1->setFixedWidth(fm.horizontalAdvance(QString(chars, u'M')) + 2 * List1->frameWidth() +
                             List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
        if (!constants.empty()) List1->setCurrentRow(0);
    }
    if (!message.isEmpty()) Warn(this, message);
}

void CONSTANT::Command4_Click() {
    const int row = List1->currentRow();
    if (row < 0 || row >= static_cast<int>(constants.size())) return;
    platform().setClipboardText(constants[static_cast<size_t>(row)].constant_value);
}

void CONSTANT::Command3_Click() { PrintSelf(); }

void CONSTANT::Command2_Click() { SendHelpKey(); }

void CONSTANT::Command1_Click() { unloadSelf(); }

}  // namespace kvt
