#pragma once
// What every reader's fuzz target checks besides "no crash, no hang, no undefined behaviour": a
// broken promise aborts, so that libFuzzer keeps the input.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/data_records.h"

namespace kvt::fuzz {

inline void Check(bool ok) {
    if (!ok) std::abort();
}

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The lines of a file as the readers number them (CR LF, LF or CR ends one).
inline QList<QByteArray> SplitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const qsizetype start = pos;
        while (pos < bytes.size() && bytes[pos] != '\r' && bytes[pos] != '\n') ++pos;
        lines << bytes.mid(start, pos - start);
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

// No "nan" or "inf" ever reaches a box.
inline void Shown(const QString& text) {
    Check(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
          !text.contains(QLatin1String("inf"), Qt::CaseInsensitive));
}

// The report agrees with the records taken: a message exactly when something was wrong, naming
// the file, and a first line within the file's lines.
inline void Reported(const DataFileReport& report, int taken, const QByteArray& bytes) {
    Check(report.used() == taken || taken == -1);
    const QString message = report.message(QStringLiteral("nothing can be shown"));
    Check(message.isEmpty() == report.whole());
    if (!message.isEmpty())
        Check(message.startsWith(report.fileName()) || message.contains(report.fileName()));
    if (report.refusedLines() > 0) {
        Check(report.firstRefusedLine() >= 1 &&
              report.firstRefusedLine() <= bytes.count('\n') + bytes.count('\r') + 1);
        Check(!report.firstReason().isEmpty());
    }
}

}  // namespace kvt::fuzz
