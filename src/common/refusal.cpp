#include "common/refusal.h"

#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "common/platform.h"

namespace kvt {

namespace {

// The properties that keep a box's accepted text and a window's count of refusals.
constexpr char kAccepted[] = "kvtAcceptedText";
constexpr char kRefusals[] = "kvtRefusals";

// Puts the accepted text back and hands the box to the user, its text selected. A box the user
// emptied stays empty: an empty box is the user's to fill.
void PutAcceptedBack(QLineEdit* box) {
    const QString accepted = AcceptedText(box);
    if (!box->text().trimmed().isEmpty() && box->text() != accepted) box->setText(accepted);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void CountRefusal(QLineEdit* box) {
    QWidget* window = box->window();
    window->setProperty(kRefusals, RefusalCount(window) + 1);
}

}  // namespace

void AcceptEntries(QWidget* window) {
    if (!window) return;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) box->setProperty(kAccepted, box->text());
}

QString AcceptedText(const QLineEdit* box) {
    const QVariant accepted = box->property(kAccepted);
    return accepted.isValid() ? accepted.toString() : box->text();
}

int RefusalCount(const QWidget* window) { return window ? window->property(kRefusals).toInt() : 0; }

void Refuse(QLineEdit* box, const QString& message) {
    CountRefusal(box);
    const QPointer<QLineEdit> alive(box);
    Warn(box->window(), message);
    if (alive) PutAcceptedBack(box);  // the window may have been closed while the message showed
}

void RefuseWithBeep(QLineEdit* box) {
    CountRefusal(box);
    platform().beep();
    PutAcceptedBack(box);
}

}  // namespace kvt
