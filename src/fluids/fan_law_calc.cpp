#include "fluids/fan_law_calc.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"

namespace kvt {

namespace {

// A quantity of one Enter: absent when its box holds no number (or it needs such a quantity);
// otherwise its value, which is not finite when it has no result.
using Qty = std::optional<double>;

Qty Read(const QString& text) { return ReadNumberStrict(text); }

// `f` of the quantities: absent when one is absent, no result when one has none.
template <class F, class... A>
Qty Of(F f, const A&... q) {
    if (!(q.has_value() && ...)) return std::nullopt;
    if (!(std::isfinite(*q) && ...)) return std::numeric_limits<double>::quiet_NaN();
    return f(*q...);
}

double MassFactor(bool si) { return si ? kFanMassFactorSi : kFanMassFactorUs; }

// The base static pressure and power are scaled only when their boxes read (leniently) above zero.
bool Positive(const QString& text) { return ReadNumber(text) > 0; }

// P2 = P1 r^2 / A and W2 = W1 r^3 / A, for a speed ratio r.
Qty PressureForRatio(const FanLawTexts& in, const Qty& r, const Qty& a) {
    if (!Positive(in.sp1)) return std::nullopt;
    return Of([](double p1, double r, double a) { return p1 * std::pow(r, 2) / a; }, Read(in.sp1), r, a);
}
Qty PowerForRatio(const FanLawTexts& in, const Qty& r, const Qty& a) {
    if (!Positive(in.hp1)) return std::nullopt;
    return Of([](double w1, double r, double a) { return w1 * std::pow(r, 3) / a; }, Read(in.hp1), r, a);
}

// The mass flow of a volume flow Q of air at T degrees F: the air's density goes inversely as its
// absolute temperature, so m = Q x 529.7 / (T + 459.7) x k.
Qty MassFlow(const Qty& q, const Qty& t, bool si) {
    const double k = MassFactor(si);
    return Of([k](double q, double t) { return q * kFanStandardRankine / (t + kFanRankineOffset) * k; }, q,
              t);
}

// f2 = f1 N2 / N1.
Qty FrequencyForSpeed(const FanLawTexts& in, const Qty& n2) {
    return Of([](double f1, double n2, double n1) { return f1 * n2 / n1; }, Read(in.hz1), n2, Read(in.rpm1));
}

// ATR = (T2 + 459.7) / (T1 + 459.7).
Qty Ratio(const Qty& t2, const Qty& t1) {
    return Of([](double t2, double t1) { return (t2 + kFanRankineOffset) / (t1 + kFanRankineOffset); }, t2,
              t1);
}

Qty Celsius(const Qty& f) {
    return Of([](double f) { return (f - kFahrenheitAtZeroC) / kFahrenheitDegreesPerCelsius; }, f);
}
Qty Fahrenheit(const Qty& c) {
    return Of([](double c) { return c * kFahrenheitDegreesPerCelsius + kFahrenheitAtZeroC; }, c);
}

FanLawResult Start(const FanLawTexts& in) {
    FanLawResult r;
    r.texts = in;
    return r;
}

// A box whose quantity has a physical limit: the speeds and frequencies (more than 0), the volume
// flows (not negative) and the temperatures (above absolute zero). A box is named by its caption
// or unit label and its column ("RPM (Adjusted Conditions)").
struct Limited {
    enum Kind { Positive, Flow, Temperature };
    QString FanLawTexts::*field;
    Kind kind;
    bool base;
    FanQuantity quantity = FanQuantity::Flow;  // whose caption names the box
    TempScale scale = TempScale::Fahrenheit;
};
constexpr Limited kRpm1{&FanLawTexts::rpm1, Limited::Positive, true, FanQuantity::Speed};
constexpr Limited kRpm2{&FanLawTexts::rpm2, Limited::Positive, false, FanQuantity::Speed};
constexpr Limited kHz1{&FanLawTexts::hz1, Limited::Positive, true, FanQuantity::Frequency};
constexpr Limited kHz2{&FanLawTexts::hz2, Limited::Positive, false, FanQuantity::Frequency};
constexpr Limited kCfm1{&FanLawTexts::cfm1, Limited::Flow, true};
constexpr Limited kCfm2{&FanLawTexts::cfm2, Limited::Flow, false};
constexpr Limited kDegF1{&FanLawTexts::degf1, Limited::Temperature, true, FanQuantity::DegF,
                         TempScale::Fahrenheit};
constexpr Limited kDegC1{&FanLawTexts::degc1, Limited::Temperature, true, FanQuantity::DegC,
                         TempScale::Celsius};
constexpr Limited kDegF2{&FanLawTexts::degf2, Limited::Temperature, false, FanQuantity::DegF,
                         TempScale::Fahrenheit};
constexpr Limited kDegC2{&FanLawTexts::degc2, Limited::Temperature, false, FanQuantity::DegC,
                         TempScale::Celsius};

using FanRefusal = BoxRefusal<FanLawTexts>;

// The limit of one box, tested when the box holds a number.
std::optional<FanRefusal> Beyond(const FanLawTexts& in, bool si, const Limited& box) {
    const Qty q = Read(in.*box.field);
    if (!q) return std::nullopt;
    std::optional<QString> message;
    const QString name = InColumn(FanCaption(box.quantity, si), box.base);
    switch (box.kind) {
        case Limited::Positive:
            message = MoreThanZero(*q, name);
            break;
        case Limited::Flow:
            message = NotNegative(*q, name);
            break;
        case Limited::Temperature:
            message = AboveAbsoluteZero(*q, box.scale, name);
            break;
    }
    if (!message) return std::nullopt;
    return FanRefusal{box.field, *message};
}

// The first of `boxes` (those the Enter reads, the entered one first) that holds a number beyond
// its limit. A box that holds no number is an absent quantity, which the calculation handles
// itself.
std::optional<FanRefusal> FirstBeyond(const FanLawTexts& in, bool si, std::initializer_list<Limited> boxes) {
    for (const Limited& box : boxes)
        if (std::optional<FanRefusal> refused = Beyond(in, si, box)) return refused;
    return std::nullopt;
}

// The quantity of the box the Enter was in. One that is no number gives no result: every result
// it gives is emptied, and the run fails (one beep).
Qty Entered(const QString& text, FanLawResult& r) {
    const Qty q = Read(text);
    if (!q) r.failed = true;
    return q;
}

// A refused Enter: the texts as they were and the refusal.
FanLawResult Refused(const FanLawTexts& in, const FanRefusal& refused) {
    FanLawResult r = Start(in);
    r.refused = refused;
    return r;
}

// Both mass flows from the flow boxes as they show, each at its own column's temperature.
void PutMassFlows(FanLawResult& r, const FanLawTexts& in, const Qty& t1, const Qty& t2, bool si) {
    PutMasked(r.texts.massflow1, MassFlow(Read(in.cfm1), t1, si), "#", r.failed);
    PutMasked(r.texts.massflow2, MassFlow(Read(in.cfm2), t2, si), "#", r.failed);
}

// A base temperature T1 (degrees F, full precision): the ratio and both mass flows.
FanLawResult BaseTemperature(FanLawResult r, const FanLawTexts& in, const Qty& t1, bool si) {
    const Qty t2 = Read(in.degf2);
    PutMasked(r.texts.atr, Ratio(t2, t1), "0.000", r.failed);
    PutMassFlows(r, in, t1, t2, si);
    return r;
}

// An adjusted temperature T2: the ratio, both mass flows (each at its own column's temperature, so
// T2 leaves the base one as it was), and the adjusted pressure and power at the adjusted speed with
// no positivity test.
FanLawResult AdjustedTemperature(FanLawResult r, const FanLawTexts& in, const Qty& t2, bool si) {
    const Qty t1 = Read(in.degf1);
    const Qty atr = Ratio(t2, t1);
    const Qty speedRatio = Of([](double n2, double n1) { return n2 / n1; }, Read(in.rpm2), Read(in.rpm1));
    PutMasked(r.texts.atr, atr, "0.000", r.failed);
    PutMassFlows(r, in, t1, t2, si);
    PutMasked(r.texts.sp2,
              Of([](double p1, double r, double a) { return p1 * std::pow(r, 2) / a; }, Read(in.sp1),
                 speedRatio, atr),
              "#.#", r.failed);
    PutMasked(r.texts.hp2,
              Of([](double w1, double r, double a) { return w1 * std::pow(r, 3) / a; }, Read(in.hp1),
                 speedRatio, atr),
              "#.##", r.failed);
    return r;
}

}  // namespace

QString FanCaption(FanQuantity q, bool si) {
    switch (q) {
        case FanQuantity::Speed:
            return QStringLiteral("RPM");
        case FanQuantity::Flow:
            return si ? QStringLiteral("m3/s") : QStringLiteral("cfm");
        case FanQuantity::MassFlow:
            return si ? QStringLiteral("kg/h") : QStringLiteral("lb/h");
        case FanQuantity::Pressure:
            return si ? QStringLiteral("Pa") : QStringLiteral("in H2O");
        case FanQuantity::Power:
            return si ? QStringLiteral("kW") : QStringLiteral("hp");
        case FanQuantity::Frequency:
            return QStringLiteral("Hz");
        case FanQuantity::DegF:
            return QStringLiteral("Deg.F");
        case FanQuantity::DegC:
            return QStringLiteral("Deg.C");
        case FanQuantity::Ratio:
            break;
    }
    return QStringLiteral("ATR");
}

QString FanColumnHeading(bool base) {
    return base ? QStringLiteral("Initial Conditions") : QStringLiteral("Adjusted Conditions");
}

QString InColumn(const QString& caption, bool base) {
    return caption + QStringLiteral(" (") + FanColumnHeading(base) + QLatin1Char(')');
}

std::optional<BoxRefusal<FanLawTexts>> FanLawRefusal(const FanLawTexts& in, bool si) {
    return FirstBeyond(in, si, {kRpm1, kCfm1, kHz1, kDegF1, kDegC1, kRpm2, kCfm2, kHz2, kDegF2, kDegC2});
}

const char* FanFlowMask(bool si) { return si ? "#.###" : "#"; }

FanLawTexts FanLawDefaults(bool si) {
    FanLawTexts t;
    t.rpm1 = QStringLiteral("1725");
    t.cfm1 = si ? QStringLiteral("0.1") : QStringLiteral("1000");
    t.massflow1 = si ? QStringLiteral("432") : QStringLiteral("4500");
    t.sp1 = si ? QStringLiteral("250") : QStringLiteral("1");
    t.hp1 = si ? QStringLiteral("0.25") : QStringLiteral("0.33");
    t.hz1 = si ? QStringLiteral("50") : QStringLiteral("60");
    t.degf1 = t.degf2 = QStringLiteral("70.0");
    t.degc1 = t.degc2 = QStringLiteral("21.1");
    t.atr = QStringLiteral("1.000");
    return t;
}

FanLawTexts FanLawCleared() {
    FanLawTexts t;
    t.rpm1 = t.rpm2 = QStringLiteral("1725");
    t.hz1 = t.hz2 = QStringLiteral("60");
    t.degf1 = t.degf2 = QStringLiteral("70.0");
    t.degc1 = t.degc2 = QStringLiteral("21.1");
    t.atr = QStringLiteral("1.000");
    return t;
}

FanLawResult EnterInBaseFlow(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal = FirstBeyond(in, si, {kCfm1, kDegF1}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    if (!Positive(in.cfm1)) return r;
    const Qty q1 = Entered(in.cfm1, r);
    PutMasked(r.texts.massflow1, MassFlow(q1, Read(in.degf1), si), "#", r.failed);
    return r;
}

FanLawResult EnterInSpeed2(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal = FirstBeyond(in, si, {kRpm2, kRpm1, kHz1, kCfm1, kDegF2}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty n2 = Entered(in.rpm2, r);
    const Qty n1 = Read(in.rpm1);
    const Qty a = Read(in.atr);
    const Qty ratio = Of([](double n2, double n1) { return n2 / n1; }, n2, n1);
    const Qty q2 = Of([](double q1, double n2, double n1) { return q1 * n2 / n1; }, Read(in.cfm1), n2, n1);
    PutMasked(r.texts.hz2, FrequencyForSpeed(in, n2), "#", r.failed);
    PutMasked(r.texts.cfm2, q2, FanFlowMask(si), r.failed);
    PutMasked(r.texts.sp2, PressureForRatio(in, ratio, a), "#.#", r.failed);
    PutMasked(r.texts.hp2, PowerForRatio(in, ratio, a), "#.##", r.failed);
    PutMasked(r.texts.massflow2, MassFlow(q2, Read(in.degf2), si), "#", r.failed);
    return r;
}

FanLawResult EnterInFlow2(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal = FirstBeyond(in, si, {kCfm2, kCfm1, kRpm1, kHz1, kDegF2}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty q2 = Entered(in.cfm2, r);
    const Qty q1 = Read(in.cfm1);
    const Qty a = Read(in.atr);
    const Qty ratio = Of([](double q2, double q1) { return q2 / q1; }, q2, q1);
    const Qty n2 = Of([](double q2, double n1, double q1) { return q2 * n1 / q1; }, q2, Read(in.rpm1), q1);
    PutMasked(r.texts.rpm2, n2, "#", r.failed);
    PutMasked(r.texts.hz2, FrequencyForSpeed(in, n2), "#", r.failed);
    PutMasked(r.texts.sp2, PressureForRatio(in, ratio, a), "#.#", r.failed);
    PutMasked(r.texts.hp2, PowerForRatio(in, ratio, a), "#.##", r.failed);
    PutMasked(r.texts.massflow2, MassFlow(q2, Read(in.degf2), si), "#", r.failed);
    return r;
}

FanLawResult EnterInPressure2(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal = FirstBeyond(in, si, {kCfm1, kRpm1, kHz1, kDegF2}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty p2 = Entered(in.sp2, r);
    const Qty a = Read(in.atr);
    // The speed ratio is the square root of the pressure ratio as entered.
    const Qty s = Of([](double p2, double p1) { return p2 / p1; }, p2, Read(in.sp1));
    const Qty root = Of([](double s) { return std::pow(s, 0.5); }, s);
    const Qty n2 = Of([](double n1, double root) { return n1 * root; }, Read(in.rpm1), root);
    const Qty q2 = Of([](double q1, double root) { return q1 * root; }, Read(in.cfm1), root);
    const Qty w2 =
        Of([](double w1, double s, double a) { return w1 * std::pow(s, 1.5) / a; }, Read(in.hp1), s, a);
    PutMasked(r.texts.rpm2, n2, "#", r.failed);
    PutMasked(r.texts.cfm2, q2, FanFlowMask(si), r.failed);
    PutMasked(r.texts.hz2, FrequencyForSpeed(in, n2), "#", r.failed);
    PutMasked(r.texts.hp2, w2, "#.##", r.failed);
    PutMasked(r.texts.massflow2, MassFlow(q2, Read(in.degf2), si), "#", r.failed);
    return r;
}

FanLawResult EnterInPower2(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal = FirstBeyond(in, si, {kCfm1, kRpm1, kHz1, kDegF2}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty w2 = Entered(in.hp2, r);
    const Qty a = Read(in.atr);
    // The speed ratio is the cube root of the power ratio as entered.
    const Qty w = Of([](double w2, double w1) { return w2 / w1; }, w2, Read(in.hp1));
    const Qty root = Of([](double w) { return std::pow(w, 1.0 / 3.0); }, w);
    const Qty n2 = Of([](double n1, double root) { return n1 * root; }, Read(in.rpm1), root);
    const Qty q2 = Of([](double q1, double root) { return q1 * root; }, Read(in.cfm1), root);
    const Qty p2 =
        Of([](double p1, double w, double a) { return p1 * std::pow(w, 2.0 / 3.0) / a; }, Read(in.sp1), w, a);
    PutMasked(r.texts.rpm2, n2, "#", r.failed);
    PutMasked(r.texts.cfm2, q2, FanFlowMask(si), r.failed);
    PutMasked(r.texts.sp2, p2, "#.#", r.failed);
    PutMasked(r.texts.massflow2, MassFlow(q2, Read(in.degf2), si), "#", r.failed);
    PutMasked(r.texts.hz2, FrequencyForSpeed(in, n2), "#", r.failed);
    return r;
}

FanLawResult EnterInFrequency2(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal = FirstBeyond(in, si, {kHz2, kHz1, kRpm1, kCfm1, kDegF2}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty f2 = Entered(in.hz2, r);
    const Qty f1 = Read(in.hz1);
    const Qty a = Read(in.atr);
    const Qty ratio = Of([](double f2, double f1) { return f2 / f1; }, f2, f1);
    const Qty n2 = Of([](double n1, double f2, double f1) { return n1 * f2 / f1; }, Read(in.rpm1), f2, f1);
    const Qty q2 = Of([](double q1, double f2, double f1) { return q1 * f2 / f1; }, Read(in.cfm1), f2, f1);
    PutMasked(r.texts.rpm2, n2, "#", r.failed);
    PutMasked(r.texts.cfm2, q2, FanFlowMask(si), r.failed);
    PutMasked(r.texts.sp2, PressureForRatio(in, ratio, a), "#.#", r.failed);
    PutMasked(r.texts.massflow2, MassFlow(q2, Read(in.degf2), si), "#", r.failed);
    PutMasked(r.texts.hp2, PowerForRatio(in, ratio, a), "#.##", r.failed);
    return r;
}

FanLawResult EnterInDegF1(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal = FirstBeyond(in, si, {kDegF1, kDegF2, kCfm1, kCfm2}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty t1 = Entered(in.degf1, r);
    r = BaseTemperature(r, in, t1, si);
    PutMasked(r.texts.degc1, Celsius(t1), "#.#", r.failed);
    return r;
}

FanLawResult EnterInDegC1(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal = FirstBeyond(in, si, {kDegC1, kDegF2, kCfm1, kCfm2}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty c1 = Entered(in.degc1, r);
    const Qty t1 = Fahrenheit(c1);
    r = BaseTemperature(r, in, t1, si);
    PutMasked(r.texts.degf1, t1, "#.#", r.failed);
    return r;
}

FanLawResult EnterInDegF2(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal =
            FirstBeyond(in, si, {kDegF2, kDegF1, kCfm1, kCfm2, kRpm2, kRpm1}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty t2 = Entered(in.degf2, r);
    PutMasked(r.texts.degc2, Celsius(t2), "#.#", r.failed);
    return AdjustedTemperature(r, in, t2, si);
}

FanLawResult EnterInDegC2(const FanLawTexts& in, bool si) {
    if (const std::optional<FanRefusal> refusal =
            FirstBeyond(in, si, {kDegC2, kDegF1, kCfm1, kCfm2, kRpm2, kRpm1}))
        return Refused(in, *refusal);
    FanLawResult r = Start(in);
    const Qty c2 = Entered(in.degc2, r);
    const Qty t2 = Fahrenheit(c2);
    PutMasked(r.texts.degf2, t2, "#.#", r.failed);
    return AdjustedTemperature(r, in, t2, si);
}

}  // namespace kvt
