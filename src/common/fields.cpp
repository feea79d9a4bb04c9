#include "common/fields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cmath>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/refusal.h"

namespace kvt {

bool IsEnterKey(const QEvent* e, EnterHeld held) {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    return held == EnterHeld::Any || !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

FieldFilter::FieldFilter(QLineEdit* box, FieldKind kind, std::function<void()> onEnter, AfterEnter after)
    : QObject(box), box_(box), kind_(kind), onEnter_(std::move(onEnter)), after_(after) {}

FieldFilter* FieldFilter::install(QLineEdit* box, FieldKind kind, std::function<void()> onEnter,
                                  AfterEnter after) {
    auto* f = new FieldFilter(box, kind, std::move(onEnter), after);
    box->installEventFilter(f);
    if (kind == FieldKind::Skip) box->setReadOnly(true);
    return f;
}

bool FieldFilter::eventFilter(QObject* obj, QEvent* e) {
    if (obj != box_) return false;
    switch (e->type()) {
        case QEvent::FocusIn:
            if (kind_ == FieldKind::Plain) {
                // The line edit selects its whole text when Tab brings the focus; a plain box
                // keeps its caret where it was instead.
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
                const bool selects = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                     reason == Qt::ShortcutFocusReason;
                if (selects && !box_->hasSelectedText()) {
                    const int caret = box_->cursorPosition();
                    static_cast<QObject*>(box_)->event(e);
                    box_->setCursorPosition(caret);
                    return true;
                }
            } else if (kind_ == FieldKind::Numeric) {
                // Selected before the box handles the focus, so the next typed key replaces it.
                // The focus coming back from a popup (the box's own context menu) is no new
                // arrival: Paste or Delete from that menu acts on the user's own selection.
                if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) box_->selectAll();
            } else if (kind_ == FieldKind::Skip) {
                if (skipTarget_) {
                    QPointer<QWidget> target = skipTarget_;
                    QTimer::singleShot(0, box_, [target] {
                        if (target) target->setFocus(Qt::OtherFocusReason);
                    });
                } else {
                    platform().postKey(Qt::Key_Tab);
                }
            }
            return false;
        case QEvent::KeyPress: {
            if (!IsEnterKey(e)) return false;
            const bool tab = after_ == AfterEnter::Tab;
            const QPointer<QWidget> window = box_->window();
            const int refusals = RefusalCount(window);
            if (onEnter_) onEnter_();
            // The Tab is queued: the focus moves on only after every result is written. A refused
            // entry keeps the focus in the box it refused, for the user to type over.
            if (tab && RefusalCount(window) == refusals) platform().postKey(Qt::Key_Tab);
            return true;
        }
        default:
            return false;
    }
}

namespace {

// The filter of a CharacterKeyField.
class CharacterKeyFilter : public QObject {
  public:
    CharacterKeyFilter(QLineEdit* box, std::function<bool(bool)> handler)
        : QObject(box), box_(box), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != box_) return false;
        if (e->type() == QEvent::FocusIn) {
            // A box tabbed into would select its text; this one keeps the caret as it was.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason) {
                QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(box_, &plain);
                return true;
            }
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        const bool enter = IsEnterKey(e);
        if (!enter && !IsCharacter(static_cast<QKeyEvent*>(e))) return false;
        return handler_(enter);
    }

  private:
    static bool IsCharacter(const QKeyEvent* k) {
        if (k->key() == Qt::Key_Backspace) return true;
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Delete)
            return false;
        const QString text = k->text();
        return !text.isEmpty() && text.at(0) != QChar(0x7f);
    }

    QLineEdit* box_;
    std::function<bool(bool)> handler_;
};

}  // namespace

void CharacterKeyField(QLineEdit* box, std::function<bool(bool enter)> handler) {
    box->installEventFilter(new CharacterKeyFilter(box, std::move(handler)));
}

FieldFilter* NumericField(QLineEdit* box, std::function<void()> onEnter, AfterEnter after) {
    return FieldFilter::install(box, FieldKind::Numeric, std::move(onEnter), after);
}

FieldFilter* SkipField(QLineEdit* box, std::function<void()> onEnter) {
    return FieldFilter::install(box, FieldKind::Skip, std::move(onEnter), AfterEnter::Tab);
}

namespace {

// Enter in an editable list: the list holds the focus and hands keys on to its text box, while
// keys sent straight to the text box reach the box alone, so both are watched.
class ListEnterFilter : public QObject {
  public:
    ListEnterFilter(QComboBox* list, std::function<void()> onEnter, AfterEnter after)
        : QObject(list), onEnter_(std::move(onEnter)), after_(after) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (!IsEnterKey(e)) return false;
        const bool tab = after_ == AfterEnter::Tab;
        const QPointer<QWidget> window = static_cast<QWidget*>(parent())->window();
        const int refusals = RefusalCount(window);
        if (onEnter_) onEnter_();
        // A refused entry keeps the focus where the refusal put it.
        if (tab && RefusalCount(window) == refusals) platform().postKey(Qt::Key_Tab);
        return true;
    }

  private:
    std::function<void()> onEnter_;
    AfterEnter after_;
};

}  // namespace

void ListEnterField(QComboBox* list, std::function<void()> onEnter, AfterEnter after) {
    auto* f = new ListEnterFilter(list, std::move(onEnter), after);
    list->installEventFilter(f);
    if (QLineEdit* edit = list->lineEdit()) edit->installEventFilter(f);
}

namespace {

// Selects an editable list's whole text on each arrival of the focus. The list takes the focus
// for its text box and hands the focus event on to it; a click into the text box places the caret
// after the focus has arrived, so the text is selected again when that click ends.
class SelectOnArrivalFilter : public QObject {
  public:
    explicit SelectOnArrivalFilter(QComboBox* list) : QObject(list), list_(list), edit_(list->lineEdit()) {}

  protected:
    // The filter also sees the events the list and its text box get while they are being
    // destroyed: it compares the watched object with them and calls on one only in the events of
    // a live list (the focus arriving, a click ending).
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (!edit_) return false;
        switch (e->type()) {
            case QEvent::FocusIn:
                if (obj == list_) {
                    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
                    if (reason == Qt::PopupFocusReason) break;
                    if (QLineEdit* edit = static_cast<QComboBox*>(obj)->lineEdit()) edit->selectAll();
                    clickArrived_ = reason == Qt::MouseFocusReason;
                }
                break;
            case QEvent::FocusOut:
                if (obj == list_) clickArrived_ = clicking_ = false;
                break;
            case QEvent::MouseButtonPress:
                // The click that brought the focus, on the text box (not on the arrow).
                clicking_ = obj == edit_ && clickArrived_;
                clickArrived_ = false;
                break;
            case QEvent::MouseButtonRelease:
                if (obj == edit_ && clicking_) static_cast<QLineEdit*>(obj)->selectAll();
                clicking_ = false;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QObject* const list_;  // the list and its text box, compared with, never called through
    QObject* const edit_;
    bool clickArrived_ = false;
    bool clicking_ = false;
};

}  // namespace

void SelectOnArrival(QComboBox* list) {
    auto* f = new SelectOnArrivalFilter(list);
    list->installEventFilter(f);
    if (QLineEdit* edit = list->lineEdit()) edit->installEventFilter(f);
}

void SetTabOrder(std::initializer_list<QWidget*> order) { SetTabOrder(std::vector<QWidget*>(order)); }

void SetTabOrder(const std::vector<QWidget*>& order) {
    QWidget* prev = nullptr;
    for (QWidget* w : order) {
        if (prev && w) QWidget::setTabOrder(prev, w);
        if (w) prev = w;
    }
}

void ResultWriter::fail() {
    if (!failed_) {
        failed_ = true;
        platform().beep();
    }
}

void ResultWriter::finish() {
    if (window_ && RefusalCount(window_) == refusals_) AcceptEntries(window_);
    window_ = nullptr;
    failed_ = false;
}

void ResultWriter::wrote(QLineEdit* box) {
    if (window_) return;
    window_ = box->window();
    refusals_ = RefusalCount(window_);
}

void ResultWriter::write(QLineEdit* box, double value, const QString& mask) {
    wrote(box);
    if (!std::isfinite(value)) {
        box->clear();
        fail();
        return;
    }
    box->setText(FormatWithMask(value, mask));
}

void ResultWriter::writePlain(QLineEdit* box, double value) {
    wrote(box);
    if (!std::isfinite(value)) {
        box->clear();
        fail();
        return;
    }
    box->setText(NumberText(value));
}

void ResultWriter::writeText(QLineEdit* box, const QString& text) {
    wrote(box);
    if (box->text() != text) box->setText(text);
}

void ResultWriter::writeTexts(std::initializer_list<std::pair<QLineEdit*, const QString&>> boxes,
                              bool failed) {
    for (const auto& [box, text] : boxes) writeText(box, text);
    if (failed) fail();
}

}  // namespace kvt
