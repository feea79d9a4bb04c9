#include "support/window_helpers.h"

#include <QFile>

#include "support/test_run.h"

namespace kvt::test {

void EnterText(QLineEdit* box, const QString& text) {
    TypeAndEnter(box, text);
    Settle();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace kvt::test
