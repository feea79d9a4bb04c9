// Reading box texts as numbers and writing numbers back as box text.
//
// Every conversion here works on ASCII characters with std::from_chars / std::to_chars, which
// ignore the C locale: Qt sets the locale from the environment at start-up, and a decimal comma
// must never reach a box. The digit work happens in fixed buffers on the stack, because these
// functions run for every box that a window writes; the only allocation is the returned QString.
#include "common/numbers.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kvt {
namespace {

// Blanks, tabs and line feeds are skipped wherever they stand in a lenient reading.
inline bool IsSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool IsExponentLetter(char16_t c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }

// Digit value of c in the given radix (8 or 16), or -1.
int RadixDigit(char16_t c, int radix) {
    int d = -1;
    if (c >= u'0' && c <= u'9') {
        d = c - u'0';
    } else if (c >= u'A' && c <= u'F') {
        d = c - u'A' + 10;
    } else if (c >= u'a' && c <= u'f') {
        d = c - u'a' + 10;
    }
    return d < radix ? d : -1;
}

// Walks the characters of a text, optionally stepping over blanks, tabs and line feeds.
class Cursor {
  public:
    Cursor(const QChar* text, qsizetype size, bool skipBlanks)
        : p_(reinterpret_cast<const char16_t*>(text)), n_(size), skip_(skipBlanks) {
        Settle();
    }
    bool AtEnd() const { return i_ >= n_; }
    char16_t Peek() const { return AtEnd() ? u'\0' : p_[i_]; }
    void Next() {
        ++i_;
        Settle();
    }
    qsizetype Position() const { return i_; }
    void Rewind(qsizetype at) { i_ = at; }

  private:
    void Settle() {
        if (skip_) {
            while (i_ < n_ && IsSkipped(p_[i_])) ++i_;
        }
    }
    const char16_t* p_;
    qsizetype n_;
    qsizetype i_ = 0;
    bool skip_;
};

// More significant digits than this cannot change the nearest double (the longest decimal that
// matters is 767 digits); the digits beyond are folded into one sticky digit so that a text just
// above a rounding midpoint still rounds up.
constexpr int kMaxKeptDigits = 780;
// Beyond this decimal exponent every value is out of range either way; clamping keeps the
// exponent arithmetic from overflowing on texts such as "1e99999999999".
constexpr long kExponentClamp = 100000;

struct Scan {
    bool ok = false;  // at least one mantissa digit was read
    double value = 0;
};

// Reads "&H..." or "&O..." at the cursor, which stands on the '&'. Returns false when the
// characters do not form a prefix (the cursor is then unchanged).
bool ScanRadix(Cursor& c, Scan& out) {
    const qsizetype start = c.Position();
    c.Next();
    int radix = 0;
    if (c.Peek() == u'H' || c.Peek() == u'h') {
        radix = 16;
    } else if (c.Peek() == u'O' || c.Peek() == u'o') {
        radix = 8;
    } else {
        c.Rewind(start);
        return false;
    }
    c.Next();
    quint64 whole = 0;
    double big = 0;  // used once the value no longer fits 64 bits
    bool useBig = false;
    for (int d; (d = RadixDigit(c.Peek(), radix)) >= 0; c.Next()) {
        out.ok = true;
        if (!useBig && whole > (~quint64{0} - static_cast<quint64>(d)) / static_cast<quint64>(radix)) {
            useBig = true;
            big = static_cast<double>(whole);
        }
        if (useBig) {
            big = big * radix + d;
        } else {
            whole = whole * static_cast<quint64>(radix) + static_cast<quint64>(d);
        }
    }
    double v = useBig ? big : static_cast<double>(whole);
    out.value = std::isfinite(v) ? v : DBL_MAX;
    return true;
}

// The digits of a decimal number's mantissa as read: at most kMaxKeptDigits significant digits,
// the correction of the decimal exponent from the digits before and after the point, and whether
// a non-zero digit was dropped beyond kMaxKeptDigits.
struct Mantissa {
    std::array<char, kMaxKeptDigits + 1> digits;
    int kept = 0;
    bool sticky = false;
    long pointShift = 0;
};

// Reads digits and one point at the cursor into `m`; `out.ok` once a digit was read.
void ScanMantissa(Cursor& c, Mantissa& m, Scan& out) {
    bool seenPoint = false;
    for (;; c.Next()) {
        const char16_t ch = c.Peek();
        if (IsDigit(ch)) {
            out.ok = true;
            if (m.kept == 0 && ch == u'0') {
                // Leading zeros carry no value; after the point they shift the exponent.
                if (seenPoint) --m.pointShift;
                continue;
            }
            if (m.kept < kMaxKeptDigits) {
                m.digits[m.kept++] = static_cast<char>(ch);
                if (seenPoint) --m.pointShift;
            } else {
                if (ch != u'0') m.sticky = true;
                if (!seenPoint && m.pointShift < kExponentClamp) ++m.pointShift;
            }
        } else if (ch == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
}

// Reads an exponent letter with its sign and digits at the cursor: the exponent, clamped to
// kExponentClamp. A letter without digits adds nothing and is left unread, so that strict reading
// sees where reading stopped.
long ScanExponent(Cursor& c) {
    long exponent = 0;
    if (!IsExponentLetter(c.Peek())) return exponent;
    const qsizetype atLetter = c.Position();
    c.Next();
    bool expNegative = false;
    if (c.Peek() == u'+' || c.Peek() == u'-') {
        expNegative = c.Peek() == u'-';
        c.Next();
    }
    if (!IsDigit(c.Peek())) {
        c.Rewind(atLetter);
        return exponent;
    }
    for (; IsDigit(c.Peek()); c.Next()) {
        if (exponent < kExponentClamp) exponent = exponent * 10 + (c.Peek() - u'0');
    }
    return expNegative ? -exponent : exponent;
}

// The double nearest to the mantissa's digits times 10 to `exponent`: DBL_MAX beyond the range of
// a double, 0 below it. The mantissa holds at least one significant digit.
double MantissaValue(Mantissa& m, long exponent) {
    if (m.sticky) {
        m.digits[m.kept++] = '1';
        --m.pointShift;
    }
    // Value = 0.d1d2...dk x 10^(k + pointShift + exponent), written as d1d2...dk E (pointShift + exponent).
    const long scale = m.pointShift + exponent;
    const long magnitude = scale + m.kept;  // the value lies in [10^(magnitude-1), 10^magnitude)
    if (magnitude > 310) return DBL_MAX;
    if (magnitude < -330) return 0;
    std::array<char, kMaxKeptDigits + 16> buf;
    std::memcpy(buf.data(), m.digits.data(), static_cast<size_t>(m.kept));
    int len = m.kept;
    buf[len++] = 'e';
    auto r = std::to_chars(buf.data() + len, buf.data() + buf.size(), scale);
    len = static_cast<int>(r.ptr - buf.data());
    double v = 0;
    auto res = std::from_chars(buf.data(), buf.data() + len, v, std::chars_format::scientific);
    if (res.ec == std::errc::result_out_of_range) return magnitude > 0 ? DBL_MAX : 0.0;
    return std::isinf(v) ? DBL_MAX : v;
}

// Reads the decimal form at the cursor: sign, digits, one point and digits, exponent letter with
// sign and digits. Stops at the first character that does not fit.
void ScanDecimal(Cursor& c, Scan& out) {
    bool negative = false;
    if (c.Peek() == u'+' || c.Peek() == u'-') {
        negative = c.Peek() == u'-';
        c.Next();
    }
    Mantissa m;
    ScanMantissa(c, m, out);
    if (!out.ok) return;
    const long exponent = ScanExponent(c);
    if (m.kept == 0) {
        out.value = 0;
        return;
    }
    const double v = MantissaValue(m, exponent);
    // A zero has no sign: "-0" reads as plain 0, so nothing downstream can show "-0".
    out.value = (negative && v != 0) ? -v : v;
}

// ---- writing numbers ----

// The value written to the given number of significant digits: digits d1..dn (no point) and the
// decimal exponent of d1. Zero gives all-zero digits and exponent 0.
struct Decimal {
    std::array<char, 24> digits;
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

Decimal ToDecimal(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    std::array<char, 40> buf;
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                           std::chars_format::scientific, significant - 1);
    const char* p = buf.data();
    const char* end = r.ptr;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.digits[d.count++] = *p;
    }
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, d.exponent);
    return d;
}

QString Latin1(const char* s, qsizetype n) { return QString::fromLatin1(s, n); }

// The plain and blank-led conversions: the value to `significant` digits, trailing zeros dropped,
// plain digits when its decimal exponent lies in [-5, plainLimit), exponent form otherwise.
QString PlainText(double value, int significant, int plainLimit, bool signSpace) {
    if (!std::isfinite(value)) return QString();
    std::array<char, 64> out;
    int n = 0;
    if (value == 0) {
        if (signSpace) out[n++] = ' ';
        out[n++] = '0';
        return Latin1(out.data(), n);
    }
    const Decimal d = ToDecimal(value, significant);
    int count = d.count;
    while (count > 1 && d.digits[count - 1] == '0') --count;

    if (d.negative) {
        out[n++] = '-';
    } else if (signSpace) {
        out[n++] = ' ';
    }
    if (d.exponent >= -5 && d.exponent < plainLimit) {
        if (d.exponent >= 0) {
            for (int i = 0; i <= d.exponent; ++i) out[n++] = i < count ? d.digits[i] : '0';
            if (count > d.exponent + 1) {
                out[n++] = '.';
                for (int i = d.exponent + 1; i < count; ++i) out[n++] = d.digits[i];
            }
        } else {
            if (!signSpace) out[n++] = '0';
            out[n++] = '.';
            for (int i = -1; i > d.exponent; --i) out[n++] = '0';
            for (int i = 0; i < count; ++i) out[n++] = d.digits[i];
        }
    } else {
        out[n++] = d.digits[0];
        if (count > 1) {
            out[n++] = '.';
            for (int i = 1; i < count; ++i) out[n++] = d.digits[i];
        }
        out[n++] = 'E';
        out[n++] = d.exponent < 0 ? '-' : '+';
        const int e = std::abs(d.exponent);
        if (e < 10) out[n++] = '0';
        auto r = std::to_chars(out.data() + n, out.data() + out.size(), e);
        n = static_cast<int>(r.ptr - out.data());
    }
    return Latin1(out.data(), n);
}

// A numeric mask taken apart: literal text around the placeholders, the whole-part and
// fraction placeholders.
struct NumericMask {
    qsizetype sectionBegin = -1;  // first placeholder or point
    qsizetype sectionEnd = -1;    // one past the last placeholder or point
    bool hasPoint = false;
    bool grouping = false;
    int forcedWhole = 0;  // whole-part digits always written (from the leftmost "0" to the point)
    // Fraction placeholders in order: true for "0" (always written), false for "#".
    QVarLengthArray<bool, 32> fraction;
};

bool IsPlaceholder(QChar c) { return c == u'#' || c == u'0'; }

NumericMask ParseNumericMask(const QString& mask) {
    NumericMask m;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (IsPlaceholder(mask[i]) || mask[i] == u'.') {
            if (m.sectionBegin < 0) m.sectionBegin = i;
            m.sectionEnd = i + 1;
        }
    }
    if (m.sectionBegin < 0) return m;
    int wholePlaceholders = 0;
    int leftmostZero = -1;  // index among the whole placeholders
    for (qsizetype i = m.sectionBegin; i < m.sectionEnd; ++i) {
        const QChar c = mask[i];
        if (!m.hasPoint) {
            if (c == u'.') {
                m.hasPoint = true;
            } else if (c == u',') {
                m.grouping = true;
            } else if (IsPlaceholder(c)) {
                if (c == u'0' && leftmostZero < 0) leftmostZero = wholePlaceholders;
                ++wholePlaceholders;
            }
        } else if (IsPlaceholder(c)) {
            m.fraction.append(c == u'0');
        }
    }
    if (leftmostZero >= 0) m.forcedWhole = wholePlaceholders - leftmostZero;
    return m;
}

bool IsTextMaskChar(QChar c) { return c == u'@' || c == u'&' || c == u'!' || c == u'<' || c == u'>'; }

bool IsTextMask(const QString& mask) {
    bool text = false;
    for (QChar c : mask) {
        if (IsPlaceholder(c)) return false;
        if (IsTextMaskChar(c)) text = true;
    }
    return text;
}

}  // namespace

double ReadNumber(const QString& text) {
    Cursor c(text.constData(), text.size(), true);
    Scan s;
    if (c.Peek() == u'&' && ScanRadix(c, s)) return s.value;
    ScanDecimal(c, s);
    return s.ok ? s.value : 0.0;
}

std::optional<double> ReadNumberStrict(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsSkipped(text[begin].unicode())) ++begin;
    while (end > begin && IsSkipped(text[end - 1].unicode())) --end;
    if (begin == end) return std::nullopt;
    Cursor c(text.constData() + begin, end - begin, false);
    Scan s;
    if (!(c.Peek() == u'&' && ScanRadix(c, s))) ScanDecimal(c, s);
    // A value beyond the range of a double saturates here as in lenient reading: the largest
    // double is written "1.79769313486232E+308", which itself lies just beyond the range.
    if (!s.ok || !c.AtEnd()) return std::nullopt;
    return s.value;
}

QString FormatWithMask(double value, const QString& mask) {
    if (!std::isfinite(value)) return QString();
    if (IsTextMask(mask)) return FormatWithMask(NumberText(value), mask);
    // A figure of 1E15 or more would run to as many digits as its size, up to 309: it shows in
    // the exponent form of the plain conversion instead.
    if (std::fabs(value) >= kMaskedExponentFrom) return NumberText(value);
    const NumericMask m = ParseNumericMask(mask);
    if (m.sectionBegin < 0) return NumberText(value);

    const int places = static_cast<int>(m.fraction.size());
    // Round half away from zero on the 15-digit decimal text of the value: keep the digits down
    // to the last fraction place and look only at the first digit dropped.
    const Decimal d = ToDecimal(value, 15);
    const bool valueIsZero = value == 0;
    const long keep = static_cast<long>(d.exponent) + places + 1;  // digits kept from d1
    QVarLengthArray<char, 400> kept;                               // the rounded magnitude x 10^places
    if (!valueIsZero && keep >= 0) {
        const long fromDigits = std::min<long>(keep, d.count);
        kept.append(d.digits.data(), fromDigits);
        for (long i = fromDigits; i < keep; ++i) kept.append('0');
        if (keep < d.count && d.digits[keep] >= '5') {
            qsizetype i = kept.size() - 1;
            while (i >= 0 && kept[i] == '9') kept[i--] = '0';
            if (i >= 0) {
                ++kept[i];
            } else {
                kept.insert(qsizetype{0}, char{'1'});
            }
        }
    }
    qsizetype lead = 0;  // drop leading zeros; all zeros means the value rounds to zero
    while (lead < kept.size() && kept[lead] == '0') ++lead;
    const qsizetype significant = kept.size() - lead;
    const bool roundsToZero = significant == 0;

    const qsizetype wholeDigits = std::max<qsizetype>(0, significant - places);
    // Fraction digit j (0-based) of the rounded value.
    auto fractionDigit = [&](int j) -> char {
        const qsizetype fromRight = places - 1 - j;  // position counted from the last kept digit
        const qsizetype idx = kept.size() - 1 - fromRight;
        return (idx >= lead && idx < kept.size()) ? kept[idx] : '0';
    };
    int lastFraction = -1;  // last fraction place to write: a non-zero digit or a "0" placeholder
    for (int j = 0; j < places; ++j) {
        if (m.fraction[j] || fractionDigit(j) != '0') lastFraction = j;
    }

    QVarLengthArray<char16_t, 128> out;
    if (!roundsToZero && d.negative) out.append(u'-');
    for (qsizetype i = 0; i < m.sectionBegin; ++i) out.append(mask[i].unicode());
    const qsizetype wholeWidth = std::max<qsizetype>(wholeDigits, m.forcedWhole);
    for (qsizetype i = 0; i < wholeWidth; ++i) {
        const qsizetype fromLeft = i - (wholeWidth - wholeDigits);  // index among the real digits
        if (m.grouping && i > 0 && (wholeWidth - i) % 3 == 0) out.append(u',');
        out.append(fromLeft < 0 ? u'0' : static_cast<char16_t>(kept[lead + fromLeft]));
    }
    if (m.hasPoint) out.append(u'.');
    for (int j = 0; j <= lastFraction; ++j) out.append(static_cast<char16_t>(fractionDigit(j)));
    for (qsizetype i = m.sectionEnd; i < mask.size(); ++i) out.append(mask[i].unicode());
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

QString FormatWithMask(const QString& text, const QString& mask) {
    if (!IsTextMask(mask)) {
        // A numeric mask on a text formats the number the text holds; any other text is kept.
        if (ParseNumericMask(mask).sectionBegin >= 0) {
            if (const auto v = ReadNumberStrict(text)) return FormatWithMask(*v, mask);
        }
        return text;
    }
    bool leftToRight = false;
    int caseChange = 0;  // 1 upper, -1 lower
    int fieldWidth = 0;
    for (QChar c : mask) {
        if (c == u'!') {
            leftToRight = true;
        } else if (c == u'>') {
            caseChange = 1;
        } else if (c == u'<') {
            caseChange = -1;
        } else if (c == u'@' || c == u'&') {
            ++fieldWidth;
        }
    }
    const QString t = caseChange > 0 ? text.toUpper() : caseChange < 0 ? text.toLower() : text;
    const qsizetype len = t.size();
    // Characters of the text that do not fit the placeholders are written whole: before the field
    // when it fills from the right, after it when it fills from the left.
    const qsizetype overflow = std::max<qsizetype>(0, len - fieldWidth);
    const qsizetype empty = std::max<qsizetype>(0, fieldWidth - len);  // placeholders with no character

    QString out;
    out.reserve(mask.size() + overflow);
    qsizetype next = 0;  // next character of the text to place
    if (!leftToRight) {
        out.append(t.constData(), overflow);
        next = overflow;
    }
    int slot = 0;
    for (QChar c : mask) {
        if (c == u'!' || c == u'<' || c == u'>') continue;
        if (c != u'@' && c != u'&') {
            out.append(c);
            continue;
        }
        const bool isEmpty = leftToRight ? slot >= len : slot < empty;
        ++slot;
        if (isEmpty) {
            if (c == u'@') out.append(u' ');
        } else {
            out.append(t[next++]);
        }
    }
    if (leftToRight && next < len) out.append(t.constData() + next, len - next);
    return out;
}

QString NumberText(double value) { return PlainText(value, 15, 15, false); }

QString NumberText(float value) { return PlainText(static_cast<double>(value), 7, 7, false); }

QString NumberText(qint64 value) {
    std::array<char, 24> buf;
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return Latin1(buf.data(), r.ptr - buf.data());
}

QString SignSpaceText(double value) { return PlainText(value, 15, 15, true); }

QString SignSpaceText(float value) { return PlainText(static_cast<double>(value), 7, 7, true); }

float ToSingle(double value) {
    if (std::isfinite(value) && std::fabs(value) > double(FLT_MAX))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace kvt
