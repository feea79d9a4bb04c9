// The window parts that answer the user's clicks and picks: options, lists, clickable labels.
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "common/window_parts.h"

namespace kvt {

namespace {

// The click of a control without a click signal: the left button released over the control it
// was pressed on.
class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != control_) return false;
        if (e->type() == QEvent::MouseButtonPress) {
            pressed_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            const bool click = pressed_ && m->button() == Qt::LeftButton &&
                               control_->rect().contains(m->position().toPoint());
            pressed_ = false;
            if (click) handler_();
        }
        return false;
    }

  private:
    QWidget* control_;
    std::function<void()> handler_;
    bool pressed_ = false;
};

// A mouse button pressed on a control, whichever button.
class MouseDownFilter : public QObject {
  public:
    MouseDownFilter(QWidget* control, std::function<void(Qt::MouseButton)> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == control_ && e->type() == QEvent::MouseButtonPress)
            handler_(static_cast<QMouseEvent*>(e)->button());
        return false;
    }

  private:
    QWidget* control_;
    std::function<void(Qt::MouseButton)> handler_;
};

// A mouse button released over a control, reported after the control has handled it.
class MouseUpFilter : public QObject {
  public:
    MouseUpFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == control_ && e->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(
                this, [f = handler_] { f(); }, Qt::QueuedConnection);
        return false;
    }

  private:
    QWidget* control_;
    std::function<void()> handler_;
};

// A click on the entry of a list box that is already current: the list reports no change, but
// the user picked the entry all the same. The entry under the press is noted before the list
// makes it current, and the click that follows on the same entry counts only when it was current
// then (a click that changes the entry is reported as a change).
class RePickFilter : public QObject {
  public:
    RePickFilter(QListWidget* list, std::function<void()> handler)
        : QObject(list), list_(list), handler_(std::move(handler)) {
        QObject::connect(list, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
            const bool again = pressedCurrent_ && index.row() == pressedRow_;
            pressedCurrent_ = false;
            if (again) handler_();
        });
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            pressedRow_ = list_->indexAt(m->position().toPoint()).row();
            pressedCurrent_ =
                m->button() == Qt::LeftButton && pressedRow_ >= 0 && pressedRow_ == list_->currentRow();
        }
        return false;
    }

  private:
    QListWidget* list_;
    std::function<void()> handler_;
    int pressedRow_ = -1;
    bool pressedCurrent_ = false;
};

}  // namespace

void OnPicked(QComboBox* list, QObject* context, std::function<void()> handler) {
    // A pick from the drop-down (or by a key) that changes the entry reports the change and then,
    // within the same call, the activation; the window's own selection reports the change alone.
    // `changed` marks a change whose activation may still follow, until the pending events run.
    auto changed = std::make_shared<bool>(false);
    QPointer<QComboBox> guard(list);
    QObject::connect(list, &QComboBox::currentIndexChanged, context, [guard, changed, handler](int index) {
        if (index < 0) return;
        handler();
        *changed = true;
        if (guard) QTimer::singleShot(0, guard.data(), [changed] { *changed = false; });
    });
    QObject::connect(list, &QComboBox::activated, context, [changed, handler](int index) {
        if (*changed) {
            *changed = false;
            return;
        }
        if (index >= 0) handler();
    });
}

void OnPicked(QListWidget* list, QObject* context, std::function<void()> handler) {
    QObject::connect(list, &QListWidget::currentRowChanged, context, [handler](int row) {
        if (row >= 0) handler();
    });
    list->viewport()->installEventFilter(new RePickFilter(list, std::move(handler)));
}

void OnUserPick(QComboBox* list, QObject* context, std::function<void()> handler) {
    QObject::connect(list, &QComboBox::activated, context, [list, handler](int index) {
        PickEntry(list, index);
        handler();
    });
}

void OnClick(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new ClickFilter(control, std::move(handler)));
}

void OnMouseDown(QWidget* control, std::function<void(Qt::MouseButton)> handler) {
    control->installEventFilter(new MouseDownFilter(control, std::move(handler)));
}

void OnMouseUp(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new MouseUpFilter(control, std::move(handler)));
}

void TabToSelectedOption(QRadioButton* option) {
    auto follow = [option](bool on) { option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); };
    follow(option->isChecked());
    QObject::connect(option, &QRadioButton::toggled, option, follow);
}

}  // namespace kvt
