#pragma once
// A box that is both an entry and a result: the user types a value there (an allowable stress, a
// wanted speed), and a calculation writes its own figure over it (the stress a search reached, the
// speed a diameter gives). The box keeps showing that figure, but the next calculation reads what
// the user last entered: were it to read the figure, each run would start from the last run's
// result and identical runs would drift apart.
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <optional>

class QLineEdit;

namespace kvt {

class TypedEntry {
  public:
    TypedEntry() = default;
    ~TypedEntry();
    TypedEntry(const TypedEntry&) = delete;
    TypedEntry& operator=(const TypedEntry&) = delete;

    // Watches `box`: whatever the user types there is an entry again.
    void attach(QLineEdit* box);

    // The text the next calculation reads: the box's own text, unless the box still shows what a
    // calculation wrote over an entry; then that entry.
    QString read() const;

    // After a calculation has written the box: `used` is the entry that calculation read (from
    // read()), or none when it only wrote a result there.
    void wrote(const std::optional<QString>& used = std::nullopt);

    // The box's own text is the entry again: the window itself put a new value there (a default,
    // a loaded input set).
    void forget();

  private:
    QPointer<QLineEdit> box_;
    QMetaObject::Connection typing_;
    std::optional<QString> entry_;    // the user's entry a calculation wrote over
    std::optional<QString> written_;  // the text the last calculation left in the box
};

}  // namespace kvt
