#include "common/refusal.h"

#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "common/numbers.h"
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

bool IsAcceptableText(const QString& text) {
    if (text.trimmed().isEmpty() || ReadNumberStrict(text)) return true;
    QString plain = text;
    return ReadNumberStrict(plain.remove(QLatin1Char(','))).has_value();
}

void AcceptEntries(QWidget* window) {
    if (!window) return;
    // What the window wrote itself (a result, a default, a loaded text, "-" for no value) is
    // accepted as it shows; what the user typed only where it is a figure or empty, so that a
    // refusal never puts back a text that is no number.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isModified() || IsAcceptableText(box->text()))
            box->setProperty(kAccepted, box->text());
        else if (!box->property(kAccepted).isValid())
            box->setProperty(kAccepted, QString());
    }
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

bool SettleRefusals(const std::function<std::optional<EntryRefusal>()>& check, const QLineEdit* entered,
                    bool beep) {
    // Each round puts one box back to a text that was accepted; a box refused twice shows its
    // accepted text already, so the rounds end.
    for (;;) {
        const std::optional<EntryRefusal> refused = check();
        if (!refused) return true;
        const QPointer<QLineEdit> box(refused->box);
        if (!box) {
            Warn(nullptr, refused->message);
            return false;
        }
        const QString before = box->text();
        if (beep)
            RefuseWithBeep(box);
        else
            Refuse(box, refused->message);
        if (!box || box == entered || box->text() == before) return false;
    }
}

}  // namespace kvt
