#include "common/data_records.h"

#include <QUtf8StringView>
#include <cmath>
#include <limits>
#include <utility>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/seq_reader.h"

namespace kvt {

RecordLayout Fields(int count, FieldRule rule) { return RecordLayout(static_cast<size_t>(count), rule); }

RecordLayout operator+(RecordLayout a, const RecordLayout& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool IsNoneField(const QString& field) {
    const QString t = field.trimmed();
    return t.isEmpty() || t == QLatin1String("-");
}

std::optional<double> FigureOf(const QString& field) {
    const std::optional<double> v = ReadNumberStrict(field);
    // Reading saturates a figure beyond the range at the largest double: no table holds that.
    if (!v || !(std::fabs(*v) < std::numeric_limits<double>::max())) return std::nullopt;
    return v;
}

double FieldFigure(const QString& field) { return FigureOf(field).value_or(0); }

QString FieldFault(const QString& field, const FieldRule& rule) {
    if (rule.kind == DataKind::Text) return QString();
    if (rule.orNone && IsNoneField(field)) return QString();
    const std::optional<double> v = FigureOf(field);
    if (rule.kind == DataKind::PositiveOrText && !ReadNumberStrict(field)) return QString();
    if (!v) return QStringLiteral("is not a number");
    switch (rule.kind) {
        case DataKind::Positive:
        case DataKind::PositiveOrText:
            if (!(*v > 0)) return QStringLiteral("must be more than 0");
            break;
        case DataKind::NotNegative:
            if (*v < 0) return QStringLiteral("must not be negative");
            break;
        case DataKind::Whole:
            if (!(*v >= 1) || *v != std::floor(*v)) return QStringLiteral("must be a whole number above 0");
            if (*v > std::numeric_limits<int>::max())
                return QStringLiteral("is too large (more than %1)").arg(std::numeric_limits<int>::max());
            break;
        case DataKind::Text:
        case DataKind::Number:
            break;
    }
    return QString();
}

QString RecordFault(const QStringList& fields, const RecordLayout& layout) {
    const qsizetype expected = static_cast<qsizetype>(layout.size());
    if (fields.size() != expected)
        return QStringLiteral("%1 field%2 where %3 %4 expected")
            .arg(NumberText(static_cast<double>(fields.size())),
                 fields.size() == 1 ? QString() : QStringLiteral("s"),
                 NumberText(static_cast<double>(expected)),
                 expected == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    for (qsizetype i = 0; i < expected; ++i) {
        const QString fault = FieldFault(fields[i], layout[static_cast<size_t>(i)]);
        if (!fault.isEmpty())
            return QStringLiteral("field %1 %2").arg(NumberText(static_cast<double>(i + 1)), fault);
    }
    return QString();
}

// ---- The report ---------------------------------------------------------------------------------

DataFileReport::DataFileReport(QString fileName) : fileName_(std::move(fileName)) {}

void DataFileReport::refuse(int line, const QString& reason) {
    if (refused_ == 0) {
        firstLine_ = line;
        firstReason_ = reason;
    }
    ++refused_;
}

void DataFileReport::addNote(const QString& sentence) { notes_ << sentence; }

QString DataFileReport::message(const QString& without) const {
    if (whole()) return QString();
    const QString so = without.isEmpty() ? QString() : QStringLiteral(", so ") + without;
    if (unreadable_ && tooLarge_) return QStringLiteral("%1 %2%3.").arg(fileName_, TooLargeText(), so);
    if (unreadable_) return QStringLiteral("%1 cannot be read%2.").arg(fileName_, so);
    QStringList parts;
    if (refused_ > 0) {
        parts << QStringLiteral("%1, line %2: %3. %4 line%5 %6 left out.")
                     .arg(fileName_, NumberText(firstLine_), firstReason_, NumberText(refused_),
                          refused_ == 1 ? QString() : QStringLiteral("s"),
                          refused_ == 1 ? QStringLiteral("was") : QStringLiteral("were"));
        if (used_ == 0) parts << QStringLiteral("No record is left%1.").arg(so);
    } else if (used_ == 0) {
        parts << QStringLiteral("%1 holds no record%2.").arg(fileName_, so);
    }
    parts << notes_;
    return parts.join(u' ');
}

std::optional<QByteArray> ReadDataFile(const QString& path, DataFileReport& report) {
    ReadFault fault = ReadFault::None;
    std::optional<QByteArray> bytes = ReadFileBytes(path, &fault);
    if (!bytes) report.setUnreadable(fault);
    return bytes;
}

// ---- Lines and records -------------------------------------------------------------------------

DataLines::DataLines(const QByteArray& bytes) : bytes_(bytes) {
    if (bytes_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
}

std::optional<QString> DataLines::next() {
    const qsizetype n = bytes_.size();
    if (pos_ >= n) return std::nullopt;
    const qsizetype start = pos_;
    while (pos_ < n && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
    const QByteArrayView raw(bytes_.constData() + start, pos_ - start);
    if (pos_ < n && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < n && bytes_[pos_] == '\n') ++pos_;
    ++number_;
    // Line ends are single bytes in UTF-8 and Latin-1 alike, so a line is whole in either.
    const bool utf8 = QUtf8StringView(raw.data(), raw.size()).isValidUtf8();
    textFault_.clear();
    if (raw.contains('\0'))
        textFault_ = QStringLiteral("the line holds a NUL byte");
    else if (!utf8)
        textFault_ = QStringLiteral("the line holds bytes that are no UTF-8 text");
    return utf8 ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
}

bool IsBlankLine(const QString& line) {
    for (const QChar c : line)
        if (c != u' ' && c != u'\t') return false;
    return true;
}

LineFields SplitDataLine(const DataLines& lines, const QString& line) {
    LineFields out;
    MisquotedField misquoted;
    out.fields = SplitFields(line, &misquoted);
    if (!lines.textFault().isEmpty())
        out.fault = lines.textFault();
    else if (misquoted.field >= 0)
        out.fault = QStringLiteral("field %1 %2")
                        .arg(NumberText(misquoted.field + 1),
                             misquoted.unclosed ? QStringLiteral("has no closing quote")
                                                : QStringLiteral("has text after its closing quote"));
    return out;
}

QString CapacityNote(const QString& fileName, int capacity, int notTaken) {
    return QStringLiteral("%1 holds more records than the %2 the window takes: %3 more %4 not read.")
        .arg(fileName, NumberText(capacity), NumberText(notTaken),
             notTaken == 1 ? QStringLiteral("was") : QStringLiteral("were"));
}

std::vector<DataRecord> ReadRecords(const QByteArray& bytes, int headings, const RecordLayout& layout,
                                    DataFileReport& report, const RecordRule& rule, int capacity) {
    std::vector<DataRecord> records;
    int notTaken = 0;
    DataLines lines(bytes);
    while (std::optional<QString> line = lines.next()) {
        if (lines.number() <= headings || IsBlankLine(*line)) continue;
        LineFields split = SplitDataLine(lines, *line);
        QStringList& fields = split.fields;
        QString fault = split.fault;
        if (fault.isEmpty()) fault = RecordFault(fields, layout);
        if (fault.isEmpty() && rule) fault = rule(fields);
        if (!fault.isEmpty()) {
            report.refuse(lines.number(), fault);
            continue;
        }
        if (static_cast<int>(records.size()) >= capacity) {
            ++notTaken;
            continue;
        }
        records.push_back({lines.number(), std::move(fields)});
    }
    if (notTaken > 0) report.addNote(CapacityNote(report.fileName(), capacity, notTaken));
    report.setUsed(static_cast<int>(records.size()));
    return records;
}

bool TellDataFile(QWidget* window, const DataFileReport& report, const QString& without) {
    const QString text = report.message(without);
    if (text.isEmpty()) return false;
    Warn(window, text);
    return true;
}

}  // namespace kvt
