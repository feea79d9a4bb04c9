#include "common/seq_reader.h"

#include <QStringDecoder>
#include <cmath>
#include <limits>

#include "common/numbers.h"

namespace kvt {

QString DecodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

SeqReader::SeqReader(const QByteArray& bytes) : text_(DecodeText(bytes)) {}

void SeqReader::skipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == u'\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
}

std::optional<QString> SeqReader::field() {
    if (atEnd()) return std::nullopt;
    const qsizetype n = text_.size();
    while (pos_ < n && (text_[pos_] == u' ' || text_[pos_] == u'\t')) ++pos_;
    QString value;
    if (pos_ < n && text_[pos_] == u'"') {
        ++pos_;
        while (pos_ < n) {
            const QChar c = text_[pos_];
            if (c == u'"') {
                if (pos_ + 1 < n && text_[pos_ + 1] == u'"') {
                    value += u'"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            value += c;
            ++pos_;
        }
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < n && text_[pos_] != u',' && text_[pos_] != u'\r' && text_[pos_] != u'\n') ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && text_[pos_] != u',' && text_[pos_] != u'\r' && text_[pos_] != u'\n') ++pos_;
        value = text_.mid(start, pos_ - start);
    }
    if (pos_ < n) {
        if (text_[pos_] == u',')
            ++pos_;
        else
            skipLineEnd();
    }
    return value;
}

std::optional<double> SeqReader::number() {
    auto f = field();
    if (!f) return std::nullopt;
    return ReadNumber(*f);
}

std::optional<int> SeqReader::integer() {
    auto v = number();
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);  // the default rounding mode rounds halves to even
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<QString> SeqReader::line() {
    if (atEnd()) return std::nullopt;
    const qsizetype n = text_.size();
    const qsizetype start = pos_;
    while (pos_ < n && text_[pos_] != u'\r' && text_[pos_] != u'\n') ++pos_;
    QString value = text_.mid(start, pos_ - start);
    skipLineEnd();
    return value;
}

void SeqReader::skipBlankLines() {
    const qsizetype n = text_.size();
    if (pos_ > 0 && pos_ < n && text_[pos_ - 1] != u'\n' && text_[pos_ - 1] != u'\r') return;
    for (qsizetype p = pos_; p < n; ++p) {
        const QChar c = text_[p];
        if (c == u'\n' || c == u'\r')
            pos_ = p + 1;
        else if (c != u' ' && c != u'\t')
            return;
    }
    pos_ = n;
}

QStringList SplitFields(const QString& line) { return SplitFields(line, nullptr); }

QStringList SplitFields(const QString& line, MisquotedField* misquoted) {
    // The fields SeqReader::field gives one after the other, read in place: a line is split for
    // every record of every data file, so it is not decoded a second time.
    QStringList fields;
    const qsizetype n = line.size();
    const auto ends = [&line](qsizetype p) {
        return line[p] == u',' || line[p] == u'\r' || line[p] == u'\n';
    };
    const auto misquote = [&](bool unclosed) {
        if (misquoted && misquoted->field < 0) *misquoted = {static_cast<int>(fields.size()), unclosed};
    };
    qsizetype pos = 0;
    while (pos < n) {
        while (pos < n && (line[pos] == u' ' || line[pos] == u'\t')) ++pos;
        QString value;
        if (pos < n && line[pos] == u'"') {
            ++pos;
            bool closed = false;
            while (pos < n) {
                if (line[pos] == u'"') {
                    if (pos + 1 < n && line[pos + 1] == u'"') {
                        value += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                value += line[pos++];
            }
            bool after = false;  // text between the closing quote and the delimiter, dropped
            for (; pos < n && !ends(pos); ++pos) after = after || (line[pos] != u' ' && line[pos] != u'\t');
            if (!closed || after) misquote(!closed);
        } else {
            const qsizetype start = pos;
            while (pos < n && !ends(pos)) ++pos;
            value = line.mid(start, pos - start);
        }
        if (pos < n) {
            if (line[pos] == u'\r' && pos + 1 < n && line[pos + 1] == u'\n') ++pos;
            ++pos;
        }
        fields << value.trimmed();
    }
    if (line.endsWith(u',')) fields << QString();
    return fields;
}

}  // namespace kvt
