#include "fluids/fluid_flow_calc.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

// Equivalent length ratios L/D of the fittings, one of each, in the order of their boxes.
const std::array<float, kFittingCount> kFittingLengthRatios = {
    20,   // 90 degree long radius elbow
    30,   // 90 degree standard elbow
    50,   // 90 degree street elbow
    16,   // 45 degree standard elbow
    26,   // 45 degree street elbow
    13,   // gate valve, wide open
    35,   // gate valve, 3/4 open
    160,  // gate valve, 1/2 open
    900,  // gate valve, 1/4 open
    450,  // globe valve, wide open
    200,  // angle valve, wide open
    20,   // butterfly valve, wide open
    135,  // swing check, wide open
    150,  // ball check, wide open
    20,   // tee, flow through run
    60,   // tee, flow through branch
};

namespace {

// The captions of the 34 boxes in U.S. units and metric (nullptr: the same in both).
struct Caption {
    const char* us;
    const char* metric;
};
const Caption kCaptions[kFlowBoxCount] = {
    {"Inside Diameter (in)", "Inside Diameter (mm)"},
    {"Total Straight Length (ft)", "Total Straight Length (m)"},
    {"Flow Rate (gal/min)", "Flow Rate (l/min)"},
    // The metric box holds m3/h: it converts with 1.699 m3/h per ft3/min.
    {"Flow Rate (ft3/min)", "Flow Rate (m3/h)"},
    {"Change in Elevation (ft)", "Change in Elevation (m)"},
    {"Fluid Density (lb/ft3)", "Fluid Density (kg/m3)"},
    {"Viscosity (centipoise)", nullptr},
    {"Viscosity (centistokes)", nullptr},
    {"Viscosity (SSU)", nullptr},
    {"Dynamic Viscosity (lbf-sec/ft2)", nullptr},
    {"Kinematic Viscosity (ft2/sec)", nullptr},
    {"Roughness Factor (e/d)", nullptr},
    {"90 Deg Long Radius Elbows", nullptr},
    {"90 Deg Standard Elbows", nullptr},
    {"90 Deg Street Elbows", nullptr},
    {"45 Deg Standard Elbows", nullptr},
    {"45 Deg Street Elbows", nullptr},
    {"Gate Valves - Wide Open", nullptr},
    {"Gate Valves - 3/4  Open", nullptr},
    {"Gate Valves - 1/2  Open", nullptr},
    {"Gate Valves - 1/4  Open", nullptr},
    {"Globe Valves - Wide Open", nullptr},
    {"Angle Valves - Wide  Open", nullptr},
    {"Butterfly Valves - Wide Open", nullptr},
    {"Swing Checks - Wide Open", nullptr},
    {"Ball Checks - Wide Open", nullptr},
    {"Tees - Flow Through Run", nullptr},
    {"Tees - Flow Through Branch", nullptr},
    {"Pressure Drop (ft H20)", "Pressure Drop (mm H20)"},
    {"Pressure Drop (psi)", "Pressure Drop (MPa)"},
    {"Reynolds Number", nullptr},
    {"Fluid Velocity (ft/sec)", "Fluid Velocity (m/sec)"},
    {"Friction Factor (f)", nullptr},
    {"Pumping Power (hp)", "Pumping Power (kW)"},
};

// Litres in a cubic metre: a flow in m3/h is m3/h x 1000 / 60 l/min.
constexpr double kLitresPerM3 = 1000.0;

const QString kMaskViscosity = QStringLiteral("0.########");
const QString kMaskCentipoise = QStringLiteral("#.####");
const QString kMaskFromDynamic = QStringLiteral("#.########");

float ReadSingle(const QString& text) { return ToSingle(ReadNumber(text)); }

double Log10(double x) { return std::log(x) / std::log(10.0); }

// The fluid density in lb/ft3 from its box (metric: kg/m3).
float DensityOf(const FlowTexts& t, bool si) {
    const double d = ReadNumber(t[kDensity]);
    return ToSingle(si ? d / kFlowKgM3PerLbFt3 : d);
}

float SpecificGravity(float density) { return ToSingle(double(density) / kWaterDensity); }

// The kinematic viscosity in ft2/s of a dynamic viscosity in lbf-sec/ft2.
double KinematicOf(double mu, float density) { return mu / (double(density) / kGravity); }

// Writes the dynamic (lbf-sec/ft2) and kinematic viscosities of a centipoise figure; returns the
// kinematic one.
double PutFromCentipoise(FlowTexts& t, float cp, float density, bool& failed) {
    const double mu = double(cp) * kLbfSecFt2PerCentipoise;
    const double nu = KinematicOf(mu, density);
    PutMasked(t[kDynamicViscosity], mu, kMaskViscosity, failed);
    PutMasked(t[kKinematicViscosity], nu, kMaskViscosity, failed);
    return nu;
}

// From an absolute viscosity in centipoise: the dynamic and kinematic forms; the centistokes and
// Saybolt boxes emptied.
double FromCentipoise(FlowTexts& t, float cp, float density, bool& failed) {
    t[kCentistokes].clear();
    t[kSsu].clear();
    return PutFromCentipoise(t, cp, density, failed);
}

// From a kinematic viscosity in centistokes: centipoise, dynamic and kinematic; Saybolt emptied.
double FromCentistokes(FlowTexts& t, double cst, float density, bool& failed) {
    const float cp = ToSingle(cst * SpecificGravity(density));
    PutSingle(t[kCentipoise], cp, kMaskViscosity, failed);
    t[kSsu].clear();
    return PutFromCentipoise(t, cp, density, failed);
}

// From Saybolt seconds universal (above zero): raised to 32 first, then to stokes by the formula
// for 100 seconds or less or the one above 100 (the two meet at 100 s, 20.65 cSt).
double FromSaybolt(FlowTexts& t, float s, float density, bool& failed) {
    if (s < 32) {
        s = 32;
        t[kSsu] = QStringLiteral("32");
    }
    const double S = s;
    const double stokes = S <= 100 ? 0.00226 * S - 1.95 / S : 0.0022 * S - 1.35 / S;
    const double cst = stokes * 100;
    PutMasked(t[kCentistokes], cst, kMaskViscosity, failed);
    const float cp = ToSingle(cst * SpecificGravity(density));
    PutSingle(t[kCentipoise], cp, kMaskViscosity, failed);
    return PutFromCentipoise(t, cp, density, failed);
}

// From a dynamic viscosity in lbf-sec/ft2: centipoise and kinematic; the centistokes and Saybolt
// boxes emptied.
double FromDynamic(FlowTexts& t, double mu, float density, bool& failed) {
    t[kCentistokes].clear();
    t[kSsu].clear();
    const float cp = ToSingle(mu / kLbfSecFt2PerCentipoise);
    PutSingle(t[kCentipoise], cp, kMaskCentipoise, failed);
    const double nu = KinematicOf(mu, density);
    PutMasked(t[kKinematicViscosity], nu, kMaskFromDynamic, failed);
    return nu;
}

// From a kinematic viscosity in ft2/s: dynamic and centipoise; centistokes and Saybolt emptied.
void FromKinematic(FlowTexts& t, double nu, float density, bool& failed) {
    t[kCentistokes].clear();
    t[kSsu].clear();
    const double mu = nu * (double(density) / kGravity);
    PutMasked(t[kDynamicViscosity], mu, kMaskFromDynamic, failed);
    const float cp = ToSingle(mu / kLbfSecFt2PerCentipoise);
    PutSingle(t[kCentipoise], cp, kMaskCentipoise, failed);
}

// The kinematic viscosity the calculation goes on with: the kinematic box when it is non-zero,
// else the first form above zero of centipoise, centistokes, the Saybolt value last entered and
// dynamic viscosity, whose other forms are written. False when there is none.
bool ResolveViscosity(FlowTexts& t, float lastSsu, float density, double& nu, bool& failed) {
    if (const double k = ReadNumber(t[kKinematicViscosity]); k != 0) {
        nu = k;
        return true;
    }
    if (const float cp = ReadSingle(t[kCentipoise]); cp > 0) {
        nu = FromCentipoise(t, cp, density, failed);
        return true;
    }
    if (const double cst = ReadNumber(t[kCentistokes]); cst > 0) {
        nu = FromCentistokes(t, cst, density, failed);
        return true;
    }
    if (lastSsu > 0) {
        nu = FromSaybolt(t, lastSsu, density, failed);
        return true;
    }
    if (const double mu = ReadNumber(t[kDynamicViscosity]); mu > 0) {
        nu = FromDynamic(t, mu, density, failed);
        return true;
    }
    return false;
}

// What one evaluation needs besides the flow, in U.S. working units.
struct Pipe {
    float pipe_id = 0;
    float pipe_id_ft = 0;
    float pipe_length = 0;
    float elevation = 0;
    float density = 0;
    float fittings_ld = 0;
    double kinematic_visc = 0;
    double roughness = 0;
};

float FittingsLd(const FlowTexts& t) {
    double sum = 0;
    for (int i = 0; i < kFittingCount; ++i)
        sum += ReadNumber(t[kElbows90L + i]) * double(kFittingLengthRatios[i]);
    return ToSingle(sum);
}

FlowValues Evaluate(const Pipe& p, float q) {
    FlowValues v;
    v.pipe_id = p.pipe_id;
    v.flow_gpm = q;
    v.kinematic_visc = p.kinematic_visc;
    v.velocity = kVelocityFactor * q / (double(p.pipe_id) * p.pipe_id);
    v.reynolds = double(p.pipe_id_ft) * v.velocity / p.kinematic_visc;
    v.friction = FrictionFactor(v.reynolds, p.roughness);
    v.total_ld = ToSingle(double(p.pipe_length) / p.pipe_id_ft + p.fittings_ld + kEntranceAndExitLd);
    v.head = ToSingle(v.friction * v.total_ld * v.velocity * v.velocity / kTwoG + p.elevation);
    v.psi = ToSingle(double(p.density) * v.head / kIn2PerFt2);
    v.pump_hp = ToSingle(double(q) * v.head * p.density / kGpmFtLbPerHp);
    return v;
}

enum class Target { Head, Psi, Hp };

float Quantity(const FlowValues& v, Target target) {
    switch (target) {
        case Target::Head:
            return v.head;
        case Target::Psi:
            return v.psi;
        case Target::Hp:
            return v.pump_hp;
    }
    return v.head;
}

// The three-stage search: steps of 1, 0.01 and 0.0001 gal/min, each stage starting one step below
// the first flow of the stage before whose quantity exceeded the target, and the flow found the
// first point of the finest grid above the target. False when the target is not bracketed by the
// flows from 1 to 1000 gal/min: the first flow already exceeds it, or a stage passes 1000 without
// exceeding it. No stage starts from a flow of zero.
bool SearchFlow(const Pipe& p, Target target, float goal, float& flow) {
    const auto exceeds = [&](float q) { return Quantity(Evaluate(p, q), target) > goal; };
    float q = 1.0f;
    while (!exceeds(q)) {
        q += 1.0f;
        if (q > 1000.0f) return false;
    }
    if (q == 1.0f) return false;
    q -= 1.0f;
    while (!exceeds(q)) {
        q += 0.01f;
        if (q > 1000.0f) return false;
    }
    q -= 0.01f;
    while (!exceeds(q)) {
        q += 0.0001f;
        if (q > 1000.0f) return false;
    }
    flow = q;
    return true;
}

}  // namespace

double FrictionFactor(double reynolds, double roughness) {
    if (reynolds < 2300) return 64 / reynolds;
    // The sum of two logarithms; the roughness's is the same in every round.
    const double logRoughness = Log10(roughness);
    double f = 0.01;
    for (int round = 0; round < 6; ++round) {
        const double x =
            1.14 - 2 * (logRoughness + Log10(1 + 9.3 / (reynolds * roughness * std::pow(f, 0.5))));
        f = 1 / (x * x);
    }
    if (reynolds < 5500) {
        // The weight reaches 1 at 5000 but the blend runs on to 5500, where the factor drops to
        // the turbulent value.
        const double w = (Log10(reynolds) - Log10(2300)) / (Log10(5000) - Log10(2300));
        return 64 / reynolds + (f - 64 / reynolds) * w;
    }
    return f;
}

QString FlowCaption(FlowBox box, bool si) {
    const Caption& c = kCaptions[box];
    return QString::fromLatin1(si && c.metric ? c.metric : c.us);
}

std::optional<Refusal<FlowBox>> FlowRefusal(const FlowTexts& in, const QString& calcMode, bool si) {
    if (!(DensityOf(in, si) > 0)) return Refusal<FlowBox>{kDensity, kNoDensity};
    const FlowBox flow = calcMode == QLatin1String("CFM") ? kCfm : kGpm;
    if (std::optional<QString> message = NotNegative(ReadNumber(in[flow]), FlowCaption(flow, si)))
        return Refusal<FlowBox>{flow, *message};
    return std::nullopt;
}

bool ReconcileViscosity(FlowTexts& t, FlowBox box, float& lastSsu, bool si) {
    bool failed = false;
    const double value = ReadNumber(t[box]);
    if (box == kSsu) {
        const float s = ToSingle(value);
        lastSsu = s > 0 && s < 32 ? 32.0f : s;
    }
    const float density = DensityOf(t, si);
    if (!(value > 0) || !(density > 0)) return false;
    switch (box) {
        case kCentipoise:
            FromCentipoise(t, ToSingle(value), density, failed);
            break;
        case kCentistokes:
            FromCentistokes(t, value, density, failed);
            break;
        case kSsu:
            FromSaybolt(t, ToSingle(value), density, failed);
            break;
        case kDynamicViscosity:
            FromDynamic(t, value, density, failed);
            break;
        case kKinematicViscosity:
            FromKinematic(t, value, density, failed);
            break;
        default:
            break;
    }
    return failed;
}

std::optional<FlowBox> SearchedBoxOf(const QString& calcMode) {
    if (calcMode == QLatin1String("HEAD")) return kFeet;
    if (calcMode == QLatin1String("PSI")) return kPsi;
    if (calcMode == QLatin1String("HP")) return kHp;
    return std::nullopt;
}

namespace {

void Say(FlowRun& run, const QString& text, FlowMessage::Icon icon) { run.messages.push_back({text, icon}); }

// 3. The diameter in inches, kept between 1/4 in and 72 in (metric 6 mm and 1830 mm); a diameter
// outside is set to the limit, in its box too, with a message.
float ReadDiameter(FlowRun& run, bool si) {
    FlowTexts& t = run.texts;
    float id = ToSingle(si ? ReadNumber(t[kDiameter]) / kMmPerInch : ReadNumber(t[kDiameter]));
    if (!si) {
        if (id < 0.25) {
            Say(run, kDiameterMinUs, FlowMessage::Icon::Exclamation);
            id = 0.25f;
            t[kDiameter] = QStringLiteral(".25");
        }
        if (id > 72) {
            Say(run, kDiameterMaxUs, FlowMessage::Icon::Exclamation);
            id = 72.0f;
            t[kDiameter] = QStringLiteral("72");
        }
    } else {
        if (id < 0.236) {
            Say(run, kDiameterMinSi, FlowMessage::Icon::Exclamation);
            id = ToSingle(6 / kMmPerInch);
            t[kDiameter] = QStringLiteral("6.0");
        }
        if (id > 72.047) {
            Say(run, kDiameterMaxSi, FlowMessage::Icon::Exclamation);
            id = ToSingle(1830 / kMmPerInch);
            t[kDiameter] = QStringLiteral("1830");
        }
    }
    return id;
}

// 4. The relative roughness, kept between 0.000001 and 0.1 in the same way.
double ReadRoughness(FlowRun& run) {
    FlowTexts& t = run.texts;
    const double roughness = ReadNumber(t[kRoughness]);
    if (roughness > 0.1) {
        Say(run, kRoughnessMax, FlowMessage::Icon::Exclamation);
        t[kRoughness] = QStringLiteral(".1");
        return 0.1;
    }
    if (roughness < 0.000001) {
        Say(run, kRoughnessMin, FlowMessage::Icon::Exclamation);
        t[kRoughness] = QStringLiteral(".000001");
        return 0.000001;
    }
    return roughness;
}

// 5. A length or elevation in feet; a negative one counts as none, its box showing 0.
float ReadFeet(FlowTexts& t, FlowBox box, bool si) {
    const double v = ReadNumber(t[box]);
    float ft = ToSingle(si ? v * kFeetPerMetreRounded : v);
    if (ft < 0) {
        ft = 0;
        t[box] = QStringLiteral("0");
    }
    return ft;
}

// 6. The flow in gal/min, from the second flow box after Enter in it, else from the first; the
// other flow box shows its twin.
float ReadFlow(FlowTexts& t, const QString& calcMode, bool si, bool& failed) {
    float flow_gpm = ToSingle(si ? ReadNumber(t[kGpm]) / kFlowLitresPerGallon : ReadNumber(t[kGpm]));
    const float flow_cfm = ToSingle(si ? ReadNumber(t[kCfm]) / kFlowM3hPerCfm : ReadNumber(t[kCfm]));
    // In metric units the twin of a typed flow is the same flow in the other metric unit, exactly.
    if (calcMode == QLatin1String("CFM")) {
        // A metric flow is the same flow whichever metric box holds it: m3/h to l/min first.
        flow_gpm = si ? ToSingle(ReadNumber(t[kCfm]) * kLitresPerM3 / kMinutesPerHour / kFlowLitresPerGallon)
                      : ToSingle(flow_cfm / kCfmPerGpm);
        if (si)
            PutMasked(t[kGpm], ReadNumber(t[kCfm]) / kM3hPerLitrePerMinute, "#.###", failed);
        else
            PutSingle(t[kGpm], flow_gpm, QStringLiteral("#.###"), failed);
    } else {
        const float cfm = ToSingle(flow_gpm * kCfmPerGpm);
        if (si)
            PutMasked(t[kCfm], ReadNumber(t[kGpm]) * kM3hPerLitrePerMinute, "#.###", failed);
        else
            PutSingle(t[kCfm], cfm, QStringLiteral("#.###"), failed);
    }
    return flow_gpm;
}

// 9. The flow that gives a typed head, pressure drop or power (`goal`, else the text of its box),
// for the calculation modes that search; false when no flow from 1 to 1000 gal/min gives it.
bool SearchGoal(const Pipe& p, const FlowTexts& t, const QString& calcMode, bool si,
                const std::optional<QString>& goal, float& flow_gpm) {
    const auto search = [&](Target target, FlowBox box, double fromMetric) {
        const double typed = ReadNumber(goal ? *goal : t[box]);
        return SearchFlow(p, target, ToSingle(si ? typed / fromMetric : typed), flow_gpm);
    };
    if (calcMode == QLatin1String("HEAD")) return search(Target::Head, kFeet, kMmPerFoot);
    if (calcMode == QLatin1String("PSI")) return search(Target::Psi, kPsi, kFlowMPaPerPsi);
    if (calcMode == QLatin1String("HP")) return search(Target::Hp, kHp, kKwPerHpRounded);
    return true;
}

// 10. Every result at the final flow, in the unit system's units and masks.
void WriteResults(FlowTexts& t, const Pipe& p, float flow_gpm, const FlowValues& v, bool si, bool flowFromM3h,
                  bool& failed) {
    const float flow_cfm = ToSingle(flow_gpm * kCfmPerGpm);
    if (si) {
        PutMasked(t[kDiameter], p.pipe_id * kMmPerInch, "#.###", failed);
        // The two metric flows are one flow: the twin of the box the flow came from is its figure as
        // shown, converted exactly (200 l/min is 12 m3/h).
        if (flowFromM3h) {
            const double m3h = ReadNumber(t[kCfm]);
            PutMasked(t[kCfm], m3h, "#.######", failed);
            PutMasked(t[kGpm], m3h / kM3hPerLitrePerMinute, "#.###", failed);
        } else if (PutMasked(t[kGpm], flow_gpm * kFlowLitresPerGallon, "#.###", failed)) {
            PutMasked(t[kCfm], ReadNumber(t[kGpm]) * kM3hPerLitrePerMinute, "#.######", failed);
        } else {
            t[kCfm].clear();
        }
        PutMasked(t[kVelocity], v.velocity * kMPerFoot, "#.###", failed);
    } else {
        PutSingle(t[kDiameter], p.pipe_id, QStringLiteral("#.####"), failed);
        PutSingle(t[kGpm], flow_gpm, QStringLiteral("#.###"), failed);
        PutSingle(t[kCfm], flow_cfm, QStringLiteral("#.######"), failed);
        PutMasked(t[kVelocity], v.velocity, "#.######", failed);
    }
    PutMasked(t[kReynolds], v.reynolds, "#########", failed);
    PutMasked(t[kFriction], v.friction, "#.###", failed);
    if (si) {
        PutMasked(t[kFeet], v.head * kMmPerFoot, "#", failed);
        PutMasked(t[kPsi], double(p.density) * v.head / kIn2PerFt2 * kFlowMPaPerPsi, "#.######", failed);
        PutMasked(t[kHp], v.pump_hp * kKwPerHpRounded, "#.###", failed);
    } else {
        PutSingle(t[kFeet], v.head, QStringLiteral("#.###"), failed);
        PutSingle(t[kPsi], v.psi, QStringLiteral("#.###"), failed);
        PutSingle(t[kHp], v.pump_hp, QStringLiteral("#.###"), failed);
    }
}

}  // namespace

FlowRun SolveFlow(const FlowTexts& in, const QString& calcMode, float lastSsu, bool si,
                  const std::optional<QString>& goal) {
    FlowRun run;
    run.texts = in;
    FlowTexts& t = run.texts;
    const auto stop = [&](const QString& text, FlowFocus focus) {
        // Nothing but the message and the focus: every box keeps its text.
        run.texts = in;
        run.failed = false;
        Say(run, text, FlowMessage::Icon::Information);
        run.focus = focus;
        return run;
    };

    Pipe p;
    // 1. Density; without one there is no mass flow, pressure or power to speak of.
    p.density = DensityOf(in, si);
    if (!(p.density > 0)) return stop(kNoDensity, FlowFocus::Density);
    // 2. Viscosity.
    if (!ResolveViscosity(t, lastSsu, p.density, p.kinematic_visc, run.failed))
        return stop(kNoViscosity, FlowFocus::Centipoise);
    // 3-5. The pipe.
    p.pipe_id = ReadDiameter(run, si);
    p.pipe_id_ft = ToSingle(double(p.pipe_id) / kInchesPerFoot);
    p.roughness = ReadRoughness(run);
    p.pipe_length = ReadFeet(t, kLength, si);
    p.elevation = ReadFeet(t, kZ, si);
    // 6, 7. The flow and the velocity at that flow.
    float flow_gpm = ReadFlow(t, calcMode, si, run.failed);
    const double velocity = kVelocityFactor * flow_gpm / (double(p.pipe_id) * p.pipe_id);
    PutMasked(t[kVelocity], si ? velocity * kMPerFoot : velocity, "#.###", run.failed);
    // 8. Fittings.
    p.fittings_ld = FittingsLd(t);
    // 9. The flow that gives a typed head, pressure drop or power.
    if (!SearchGoal(p, t, calcMode, si, goal, flow_gpm)) {
        Say(run, si ? kNoFlowSi : kNoFlowUs, FlowMessage::Icon::Exclamation);
        return run;
    }
    // 10. The results at the final flow; none without a flow.
    if (!(flow_gpm > 0)) return run;
    p.fittings_ld = FittingsLd(t);
    run.values = Evaluate(p, flow_gpm);
    run.resultsWritten = true;
    WriteResults(t, p, flow_gpm, run.values, si, calcMode == QLatin1String("CFM"), run.failed);
    return run;
}

}  // namespace kvt
