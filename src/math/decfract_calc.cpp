#include "math/decfract_calc.h"

#include <cmath>

#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

const QString kDecimalMask = QStringLiteral("0.000");

// METRIC from the leading number of `dec`; empty (and failed) beyond the range of a double.
void ShowMetric(DecFractResult& r) {
    PutPlain(r.texts.metric, kMmPerInch * ReadNumber(r.texts.dec), r.failed);
}

// `dec` to three decimals from a length in millimetres.
void DecimalFromMetric(DecFractResult& r, double millimetres) {
    PutMasked(r.texts.dec, millimetres / kMmPerInch, kDecimalMask, r.failed);
}

}  // namespace

QString FractionText(double x) {
    if (x == 0.0) return QStringLiteral("0");
    // The length's size in whole inches and sixty-fourths; the sign stands before it all.
    const bool negative = x < 0.0;
    const double size = std::fabs(x);
    double whole = std::floor(size);
    // 64 f rounded half to even, as the default rounding mode rounds.
    double numerator = std::nearbyint(64.0 * (size - whole));
    double denominator = 64.0;
    if (numerator == 64.0) {
        whole += 1.0;
        numerator = 0.0;
    }
    while (std::fmod(numerator, 2.0) == 0.0 && denominator > 1.0) {
        numerator /= 2.0;
        denominator /= 2.0;
    }
    // A length that rounds to nothing shows no minus sign.
    const QString wholeText = negative && (whole > 0.0 || denominator > 1.0)
                                  ? QLatin1Char('-') + NumberText(whole)
                                  : SignSpaceText(whole);
    if (denominator > 1.0)
        return wholeText + QLatin1Char('-') + SignSpaceText(numerator) + QLatin1Char('/') +
               SignSpaceText(denominator);
    return wholeText;
}

double ReadFraction(const QString& text) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString body = negative ? text.mid(1) : text;
    const qsizetype dash = body.indexOf(QLatin1Char('-'));
    const qsizetype slash = body.indexOf(QLatin1Char('/'));

    double whole = 0.0;
    QString numerator;
    QString denominator;
    if (slash >= 0 && (dash < 0 || dash > slash)) {
        // A fraction alone: no whole part before it.
        numerator = body.left(slash);
        denominator = body.mid(slash + 1);
    } else if (dash >= 0) {
        whole = ReadNumber(body.left(dash));
        numerator = slash >= 0 ? body.mid(dash + 1, slash - dash - 1) : body.mid(dash + 1);
        if (slash >= 0) denominator = body.mid(slash + 1);
    } else {
        whole = ReadNumber(body);
    }
    // The leading minus is the sign of the whole length, fraction included.
    const double sign = negative ? -1.0 : 1.0;
    const double d = ReadNumber(denominator);
    if (!(d > 0.0)) return sign * whole;
    return sign * (whole + ReadNumber(numerator) / d);
}

bool ShowFraction(DecFractTexts& t) {
    const double x = ReadNumber(t.dec);
    t.fraction = FractionText(x);
    return x != 0.0;
}

DecFractResult DEC_KeyPress(const DecFractTexts& in, bool enter) {
    DecFractResult r{in, false, false};
    if (enter) r.swallow = ShowFraction(r.texts);
    ShowMetric(r);
    return r;
}

DecFractResult FRACTION_Enter(const DecFractTexts& in) {
    DecFractResult r{in, true, false};
    if (PutPlain(r.texts.dec, ReadFraction(in.fraction), r.failed)) {
        ShowMetric(r);
    } else {
        r.texts.metric.clear();
    }
    return r;
}

DecFractResult METRIC_Enter(const DecFractTexts& in) {
    DecFractResult r{in, true, false};
    DecimalFromMetric(r, ReadNumber(in.metric));
    r.swallow = ShowFraction(r.texts);
    return r;
}

DecFractResult Spin1Step(const DecFractTexts& in, int direction) {
    DecFractResult r{in, true, false};
    PutPlain(r.texts.dec, ReadNumber(in.dec) + direction * kDecimalStep, r.failed);
    ShowFraction(r.texts);
    ShowMetric(r);
    return r;
}

DecFractResult Spin2Step(const DecFractTexts& in, int direction) {
    DecFractResult r{in, true, false};
    // A fraction beyond the range of a double leaves no length to step from.
    if (!PutPlain(r.texts.dec, ReadFraction(in.fraction), r.failed)) {
        r.texts.metric.clear();
        return r;
    }
    PutPlain(r.texts.dec, ReadNumber(r.texts.dec) + direction * kFractionStep, r.failed);
    ShowFraction(r.texts);
    ShowMetric(r);
    return r;
}

DecFractResult Spin3Step(const DecFractTexts& in, int direction) {
    DecFractResult r{in, true, false};
    const double millimetres = ReadNumber(in.metric) + direction * kMetricStep;
    PutPlain(r.texts.metric, millimetres, r.failed);
    DecimalFromMetric(r, millimetres);
    ShowFraction(r.texts);
    return r;
}

}  // namespace kvt
