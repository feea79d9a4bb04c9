// The window parts that are lists: list boxes, drop-down and typed lists, their sizes and entries.
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include "common/window_parts.h"

namespace kvt {

QListWidget* NewList(QWidget* parent, const char* name, int helpId) {
    auto* l = new QListWidget(parent);
    SetNameAndHelp(l, QString::fromLatin1(name), helpId);
    return l;
}

QListWidget* NewList(QWidget* parent, const char* name, int helpId, const QColor& background,
                     const QFont& font) {
    QListWidget* l = NewList(parent, name, helpId);
    SetColours(l, {{QPalette::Base, background}});
    l->setFont(font);
    return l;
}

namespace {

// Where an entry of an indented list keeps its depth.
constexpr int kEntryDepthRole = Qt::UserRole + 1;

// Draws each entry of a list `indent` pixels further in for each level of its depth.
class IndentDelegate : public QStyledItemDelegate {
  public:
    IndentDelegate(QObject* parent, int indent) : QStyledItemDelegate(parent), indent_(indent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(indented.rect.left() + index.data(kEntryDepthRole).toInt() * indent_);
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += index.data(kEntryDepthRole).toInt() * indent_;
        return s;
    }

  private:
    int indent_;
};

}  // namespace

void IndentByDepth(QListWidget* list, int indent) { list->setItemDelegate(new IndentDelegate(list, indent)); }

void SetEntryDepth(QListWidgetItem* entry, int depth) { entry->setData(kEntryDepthRole, depth); }

void FixListToLines(QListWidget* list, int characters, int rows) {
    const QFontMetrics fm(list->font());
    list->setFixedWidth(fm.horizontalAdvance(QString(characters, u'0')) + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    // The height of an entry, from an entry of its own where the list holds none yet.
    const bool empty = list->count() == 0;
    if (empty) list->addItem(QStringLiteral("0"));
    list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth());
    if (empty) delete list->takeItem(0);
}

QComboBox* NewCombo(QWidget* parent, const char* name, int helpId, bool editable) {
    auto* c = new QComboBox(parent);
    SetNameAndHelp(c, QString::fromLatin1(name), helpId);
    c->setEditable(editable);
    return c;
}

QComboBox* NewTypedList(QWidget* parent, const char* name, int helpId, int width, int visibleItems) {
    QComboBox* c = NewCombo(parent, name, helpId, true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(visibleItems);
    if (width > 0) c->setFixedWidth(width);
    return c;
}

void TypingClearsSelection(QComboBox* list) {
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* edit = list->lineEdit();
    if (!edit) return;
    QObject::disconnect(edit, &QLineEdit::editingFinished, list, nullptr);
    QObject::disconnect(edit, &QLineEdit::returnPressed, list, nullptr);
    QObject::connect(edit, &QLineEdit::textEdited, list, [list, edit](const QString& text) {
        if (list->currentIndex() < 0) return;
        const int cursor = edit->cursorPosition();
        {
            // Clearing the selection is no pick: the list's handlers do not run.
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(-1);
            list->setEditText(text);
        }
        edit->setCursorPosition(cursor);
    });
}

void FillUnselected(QComboBox* list, const QStringList& entries, const QString& text) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void SetUnselectedText(QComboBox* list, const QString& text) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void PickEntry(QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) index = -1;
    list->setCurrentIndex(index);
    list->setEditText(index >= 0 ? list->itemText(index) : QString());
}

}  // namespace kvt
