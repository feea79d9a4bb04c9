#include "fluids/orifice_calc.h"

#include <cmath>
#include <initializer_list>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"

namespace kvt {

namespace {

const QString kSixPlaces = QStringLiteral("#.######");
const QString kTwoPlaces = QStringLiteral("#.##");

const QString& TextOf(const OrificeTexts& t, OrificeBox box) {
    switch (box) {
        case OrificeBox::Dia:
            return t.dia;
        case OrificeBox::Area:
            return t.area;
        case OrificeBox::Pressure:
            return t.pressure;
        case OrificeBox::Flow:
            return t.flow;
        case OrificeBox::Dc:
            break;
    }
    return t.dc;
}

QString OrificeTexts::*FieldOf(OrificeBox box) {
    switch (box) {
        case OrificeBox::Dia:
            return &OrificeTexts::dia;
        case OrificeBox::Area:
            return &OrificeTexts::area;
        case OrificeBox::Pressure:
            return &OrificeTexts::pressure;
        case OrificeBox::Flow:
            return &OrificeTexts::flow;
        case OrificeBox::Dc:
            break;
    }
    return &OrificeTexts::dc;
}

// A box's figure: the strict reading, or zero for the "." the masks write for a zero result.
std::optional<double> Figure(const QString& text) {
    if (text.trimmed() == QLatin1String(".")) return 0.0;
    return ReadNumberStrict(text);
}

// The refusal of the first of `boxes` that holds no figure, or a negative one where the box is a
// size, a flow or a coefficient (a pressure below zero has no flow: its result is emptied).
std::optional<OrificeRefusal> FirstRefused(const OrificeTexts& t, std::initializer_list<OrificeBox> boxes,
                                           bool si) {
    for (OrificeBox b : boxes) {
        const QString caption = OrificeCaption(b, si);
        const std::optional<double> v = Figure(TextOf(t, b));
        std::optional<QString> message;
        if (!v)
            message = caption + QStringLiteral(" must be a number.");
        else if (b != OrificeBox::Pressure)
            message = NotNegative(*v, caption);
        if (message) return OrificeRefusal{FieldOf(b), *message};
    }
    return std::nullopt;
}

double Value(const OrificeTexts& t, OrificeBox box) { return *Figure(TextOf(t, box)); }

// The flow of the coefficient and the edge options: two places in U.S. units, six in metric.
void PutFlowAsCoefficientDoes(OrificeResult& r, bool si) {
    const double c = Value(r.texts, OrificeBox::Dc);
    const double a = Value(r.texts, OrificeBox::Area);
    const double p = Value(r.texts, OrificeBox::Pressure);
    PutMasked(r.texts.flow, OrificeFlow(c, a, p, si), si ? kSixPlaces : kTwoPlaces, r.failed);
}

}  // namespace

QString EdgeCoefficientText(EdgeType edge) {
    switch (edge) {
        case EdgeType::Sharp:
            return QStringLiteral("0.6");
        case EdgeType::ReEntrant:
            return QStringLiteral("0.72");
        case EdgeType::Square:
            return QStringLiteral("0.82");
        case EdgeType::Round:
            return QStringLiteral("0.97");
        case EdgeType::Ideal:
            break;
    }
    return QStringLiteral("1");
}

QString OrificeCaption(OrificeBox box, bool si) {
    switch (box) {
        case OrificeBox::Dia:
            return si ? QStringLiteral("Diameter (m)") : QStringLiteral("Diameter (in)");
        case OrificeBox::Area:
            return si ? QStringLiteral("Area (m2)") : QStringLiteral("Area (in2)");
        case OrificeBox::Pressure:
            return si ? QStringLiteral("Pressure (Pa)") : QStringLiteral("Pressure (in WC)");
        case OrificeBox::Flow:
            return si ? QStringLiteral("Flow Rate (m3/s)") : QStringLiteral("Flow Rate (CFM)");
        case OrificeBox::Dc:
            break;
    }
    return QStringLiteral("Discharge Coefficient");
}

double OrificeFlow(double c, double area, double pressure, bool si) {
    if (si)
        return c * kOrificeVelocityFactorSi * (area * kOrificeIn2PerM2 / kIn2PerFt2) *
               std::sqrt(pressure / kOrificePaPerInWc);
    return c * kOrificeVelocityFactor * area / kIn2PerFt2 * std::sqrt(pressure);
}

double OrificeAreaFromFlow(double flow, double c, double pressure, bool si) {
    if (si)
        return flow * (kIn2PerFt2 / kOrificeIn2PerM2) /
               (c * kOrificeVelocityFactorSi * std::sqrt(pressure / kOrificePaPerInWc));
    return kIn2PerFt2 * flow / (kOrificeVelocityFactor * c * std::sqrt(pressure));
}

double OrificeAreaFromDiameter(double d) { return kOrificePi * std::pow(d / 2, 2); }

double OrificeDiameterFromArea(double area) { return 2 * std::sqrt(area / kOrificePi); }

OrificeResult EnterInArea(const OrificeTexts& in, bool si) {
    OrificeResult r;
    r.texts = in;
    r.refused = FirstRefused(in, {OrificeBox::Area, OrificeBox::Pressure, OrificeBox::Dc}, si);
    if (r.refused) return r;
    const double a = Value(in, OrificeBox::Area);
    PutMasked(r.texts.dia, OrificeDiameterFromArea(a), kSixPlaces, r.failed);
    PutMasked(r.texts.flow, OrificeFlow(Value(in, OrificeBox::Dc), a, Value(in, OrificeBox::Pressure), si),
              kSixPlaces, r.failed);
    return r;
}

OrificeResult EnterInDia(const OrificeTexts& in, bool si) {
    OrificeResult r;
    r.texts = in;
    r.refused = FirstRefused(in, {OrificeBox::Dia, OrificeBox::Pressure, OrificeBox::Dc}, si);
    if (r.refused) return r;
    PutMasked(r.texts.area, OrificeAreaFromDiameter(Value(in, OrificeBox::Dia)), kSixPlaces, r.failed);
    // The flow reads the area back as just written (an area that rounds to zero is written ".");
    // an area with no result leaves the flow none either.
    const std::optional<double> a = Figure(r.texts.area);
    const double flow =
        a ? OrificeFlow(Value(in, OrificeBox::Dc), *a, Value(in, OrificeBox::Pressure), si) : std::nan("");
    PutMasked(r.texts.flow, flow, kSixPlaces, r.failed);
    return r;
}

OrificeResult EnterInPressure(const OrificeTexts& in, bool si) {
    OrificeResult r;
    r.texts = in;
    r.refused = FirstRefused(in, {OrificeBox::Pressure, OrificeBox::Area, OrificeBox::Dc}, si);
    if (r.refused) return r;
    PutMasked(r.texts.flow,
              OrificeFlow(Value(in, OrificeBox::Dc), Value(in, OrificeBox::Area),
                          Value(in, OrificeBox::Pressure), si),
              kSixPlaces, r.failed);
    return r;
}

OrificeResult EnterInFlow(const OrificeTexts& in, bool si) {
    OrificeResult r;
    r.texts = in;
    r.refused = FirstRefused(in, {OrificeBox::Flow, OrificeBox::Pressure, OrificeBox::Dc}, si);
    if (r.refused) return r;
    const double a = OrificeAreaFromFlow(Value(in, OrificeBox::Flow), Value(in, OrificeBox::Dc),
                                         Value(in, OrificeBox::Pressure), si);
    // The diameter comes from the area at full precision; an area with no result has no diameter.
    if (PutMasked(r.texts.area, a, kSixPlaces, r.failed))
        PutMasked(r.texts.dia, OrificeDiameterFromArea(a), kSixPlaces, r.failed);
    else
        r.texts.dia.clear();
    return r;
}

OrificeResult EnterInDc(const OrificeTexts& in, bool si) {
    OrificeResult r;
    r.texts = in;
    r.refused = FirstRefused(in, {OrificeBox::Dc, OrificeBox::Area, OrificeBox::Pressure}, si);
    if (r.refused) return r;
    PutFlowAsCoefficientDoes(r, si);
    return r;
}

OrificeResult SelectEdge(const OrificeTexts& in, EdgeType edge, bool si) {
    OrificeResult r;
    r.texts = in;
    r.texts.dc = EdgeCoefficientText(edge);
    r.refused = FirstRefused(r.texts, {OrificeBox::Area, OrificeBox::Pressure}, si);
    if (!r.refused) PutFlowAsCoefficientDoes(r, si);
    return r;
}

std::optional<OrificeRefusal> OrificeBoxRefusal(const OrificeTexts& in, bool si) {
    return FirstRefused(
        in, {OrificeBox::Dia, OrificeBox::Area, OrificeBox::Pressure, OrificeBox::Flow, OrificeBox::Dc}, si);
}

}  // namespace kvt
