#pragma once
// A control's arrival of the focus, told to the window: for a control that acts when the user
// reaches it (a scroll bar that shows the entry it stands on), which has no signal of its own.
#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace kvt {

namespace kit_detail {

class FocusArrivalFilter : public QObject {
  public:
    FocusArrivalFilter(QObject* parent, std::function<void()> onArrival)
        : QObject(parent), onArrival_(std::move(onArrival)) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) onArrival_();
        }
        return false;
    }

  private:
    std::function<void()> onArrival_;
};

}  // namespace kit_detail

// Runs `handler` each time `control` gets the focus: by Tab, by a click or by the window's own
// code. The focus coming back with its window (activation) or from a closed popup is no arrival.
inline void OnFocusArrival(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new kit_detail::FocusArrivalFilter(control, std::move(handler)));
}

}  // namespace kvt
