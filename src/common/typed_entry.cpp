#include "common/typed_entry.h"

#include <QLineEdit>

namespace kvt {

TypedEntry::~TypedEntry() { QObject::disconnect(typing_); }

void TypedEntry::attach(QLineEdit* box) {
    QObject::disconnect(typing_);
    box_ = box;
    forget();
    typing_ = QObject::connect(box, &QLineEdit::textEdited, box, [this](const QString& text) {
        entry_ = text;
        written_.reset();
    });
}

QString TypedEntry::read() const {
    if (!box_) return {};
    const QString shown = box_->text();
    if (written_ && entry_ && shown == *written_) return *entry_;
    return shown;
}

void TypedEntry::wrote(const std::optional<QString>& used) {
    if (used) entry_ = used;
    written_ = box_ ? box_->text() : QString();
}

void TypedEntry::forget() {
    entry_.reset();
    written_.reset();
}

}  // namespace kvt
