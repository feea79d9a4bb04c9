#include "materials/shape_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

namespace {

// Enter in the list's edit field would pick or add an item; typing there changes nothing.
class SwallowEnter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* e) override { return IsEnterKey(e, EnterHeld::Any); }
};

}  // namespace

ShapeWindow::ShapeWindow(const char* name) : KitWindow(name, kHelpId) {}

void ShapeWindow::createFrame(int comboWidth) {
    Combo1 = NewCombo(this, "Combo1", kHelpId, true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMaxVisibleItems(20);
    if (comboWidth > 0) Combo1->setFixedWidth(comboWidth);
    Combo1->lineEdit()->installEventFilter(new SwallowEnter(Combo1));
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    Command4 = NewButton(this, "Command4", QStringLiteral("Print"), kHelpId, &ShapeWindow::Command4_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Exit"), kHelpId, &ShapeWindow::Command3_Click);
}

QLabel* ShapeWindow::newHeading(const char* name, const QString& text) {
    QLabel* heading = NewLabel(this, name, text);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

void ShapeWindow::layOutBrowser(QLabel* heading, QLabel* overList, CaptionRows left,
                                const std::function<void(QGridLayout*)>& right) {
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(12);
    top->addWidget(heading, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(overList, 0, 1);
    top->addWidget(Combo1, 1, 1);
    top->setColumnStretch(2, 1);

    QGridLayout* grid = CaptionGrid(left, 8, 10);
    grid->setColumnMinimumWidth(2, 18);
    right(grid);
    grid->addLayout(Row(10, {Stretch(), Command4, Command3}), 5, 3, 1, 3);

    LayOutWindow(this, Column(14, {top, grid}), QMargins(14, 12, 14, 14));
}

QString ShapeWindow::tableName() const {
    return si() ? QStringLiteral("structrm.dat") : QStringLiteral("structre.dat");
}

ShapeFamily ShapeWindow::readFamily(int fieldCount, int capacity) {
    General& g = GENERAL();
    setWindowTitle(g.shape_title);
    g.table_file = tableName();
    return ReadShapeFamily(DataFilePath(g.table_file), g.shape_section, fieldCount, capacity);
}

void ShapeWindow::listRows(const QStringList& items) {
    if (items.isEmpty()) return;
    const QSignalBlocker block(Combo1);
    Combo1->addItems(items);
    // Adding items selects the first one and overwrites the edit text: no item is selected
    // after loading, and the edit field shows the first row's item.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(items.first());
    row_ = 1;
    showRow(1);
}

void ShapeWindow::reportLoad(const ShapeFamily& family, int capacity) {
    const QString text = ShapeFamilyMessage(family, tableName(), GENERAL().shape_section, capacity);
    if (!text.isEmpty()) Warn(this, text);
}

void ShapeWindow::Combo1_Click() {
    const int index = Combo1->currentIndex();
    if (index < 0) return;
    row_ = index + 1;
    showRow(row_);
}

void ShapeWindow::Command3_Click() { unloadSelf(); }

void ShapeWindow::Command4_Click() { PrintSelf(); }

}  // namespace kvt
