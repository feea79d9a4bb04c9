#include "mechanical/drives/conveyor_calc.h"

#include <cmath>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"
#include "mechanical/drives/roller_chain.h"

namespace kvt {

namespace {

// The reference temperature of the belt's length: 70 F, or 21 C.
double ReferenceTemperature(bool si) { return si ? 21 : 70; }

// A teeth list that reads 0 (empty or no number) is set to 12 teeth.
double Teeth(QString& text) {
    if (ReadNumber(text) == 0) text = QStringLiteral("12");
    return ReadNumber(text);
}

// The headshaft: a steel shaft between two bearings carrying the headshaft torque and the belt
// tension spread evenly over the span. Inches, pounds, psi.
struct Headshaft {
    double span = 0;    // s
    double torque = 0;  // Ts
    double load = 0;    // F, the belt tension as the side load
    double kk = 1, kt = 1, km = 1;

    static double polar(double d) { return kConveyorPi * std::pow(d, 4) / 32; }
    static double inertia(double d) { return kConveyorPi * std::pow(d, 4) / 64; }
    double twist(double d) const {
        return kConveyorDegreesPerRadian * torque * span / (polar(d) * kConveyorShaftG);
    }
    double moment() const { return load * span / 8; }
    // The midpoint deflection, with 5/384 taken in single precision.
    double deflection(double d) const {
        const float c = 5.0f / 384.0f;
        return (load * std::pow(span, 3) / (kConveyorShaftE * inertia(d))) * c;
    }
    double stress(double d) const {
        const double t = kt * torque, m = km * moment();
        return 5.1 * std::sqrt(t * t + m * m) / (kk * std::pow(d, 3));
    }
};

}  // namespace

std::optional<BoxRefusal<ConveyorTexts>> ConveyorRefusal(const ConveyorTexts& in, bool si) {
    struct Box {
        QString ConveyorTexts::*field;
        const char* us;
        const char* metric;
    };
    static constexpr Box kNotNegative[] = {
        {&ConveyorTexts::length, kConveyorLengthCaptionUs, kConveyorLengthCaptionMetric},
        {&ConveyorTexts::width, kBeltWidthCaptionUs, kBeltWidthCaptionMetric},
        {&ConveyorTexts::belt_weight, kBeltWeightCaptionUs, kBeltWeightCaptionMetric},
        {&ConveyorTexts::friction, kFrictionCaption, kFrictionCaption},
        {&ConveyorTexts::sprocket_dia, kSprocketDiaCaptionUs, kSprocketDiaCaptionMetric},
        {&ConveyorTexts::product_weight, kProductWeightCaptionUs, kProductWeightCaptionMetric},
    };
    static constexpr Box kTeeth[] = {
        {&ConveyorTexts::headshaft_teeth, kHeadshaftTeethCaption, kHeadshaftTeethCaption},
        {&ConveyorTexts::gearbox_teeth, kGearboxTeethCaption, kGearboxTeethCaption},
    };
    for (const Box& b : kNotNegative)
        if (const std::optional<QString> message =
                NotNegative(ReadNumber(in.*b.field), QString::fromUtf8(si ? b.metric : b.us)))
            return BoxRefusal<ConveyorTexts>{b.field, *message};
    const std::optional<QString> cold =
        si ? AboveAbsoluteZero(ReadNumber(in.operating_temp), TempScale::Celsius,
                               QString::fromUtf8(kOperatingTempCaptionMetric))
           : AboveAbsoluteZero(ReadNumber(in.operating_temp), TempScale::Fahrenheit,
                               QString::fromUtf8(kOperatingTempCaptionUs));
    if (cold) return BoxRefusal<ConveyorTexts>{&ConveyorTexts::operating_temp, *cold};
    for (const Box& b : kTeeth)
        if (const std::optional<QString> message =
                NotNegative(ReadNumber(in.*b.field), QString::fromUtf8(b.us)))
            return BoxRefusal<ConveyorTexts>{b.field, *message};
    return std::nullopt;
}

void SprocketPitchDiameters(ConveyorTexts& t, bool si, bool& failed) {
    // The pitch starts at 0: a chain number in no row gives no pitch.
    double p = 0;
    if (const RollerChain* row = LookUpChain(t.chain).row) p = row->pitch;
    if (si) p *= kMmPerInch;
    const double n1 = Teeth(t.headshaft_teeth);
    const double n2 = Teeth(t.gearbox_teeth);
    PutMasked(t.headshaft_pd, p / std::sin(kConveyorPi / n1), QStringLiteral("0.000"), failed);
    PutMasked(t.gearbox_pd, p / std::sin(kConveyorPi / n2), QStringLiteral("0.000"), failed);
}

namespace {

// What the belt and the drive hand on to the headshaft.
struct DriveFigures {
    double torque = 0;  // Q, the headshaft torque: in-lb, or N-m
    double rpm = 0;     // n, the headshaft speed
};

// The belt (length, expansion, tension) and the drive (headshaft torque and speed, the chain drive
// to the gearbox or a direct drive), written into `t`.
DriveFigures BeltAndDrive(ConveyorTexts& t, const ConveyorChoices& choices, bool si, bool& failed) {
    SprocketPitchDiameters(t, si, failed);
    const double L = ReadNumber(t.length), W = ReadNumber(t.width), w = ReadNumber(t.belt_weight);
    const double f = ReadNumber(t.friction), D = ReadNumber(t.sprocket_dia), V = ReadNumber(t.belt_speed);
    const double P = ReadNumber(t.product_weight);
    const double PDh = ReadNumber(t.headshaft_pd), PDg = ReadNumber(t.gearbox_pd);
    const double T = ReadNumber(t.operating_temp), a = ReadNumber(t.expansion_coef);

    const double Lb = 2 * L + kConveyorPi * D;
    PutMasked(t.belt_length, Lb, QStringLiteral("0.00"), failed);
    PutMasked(t.expansion, Lb * a * (T - ReferenceTemperature(si)) / 2, QStringLiteral("0.000"), failed);

    // Tension: belt weight (per square foot or square metre) over both runs plus the product, times
    // the friction (kgf to N in metric units).
    double F = (L * 2 * W * w / (si ? kMm2PerM2 : kIn2PerFt2) + P) * f;
    if (si) F *= kConveyorNewtonsPerKgf;
    PutMasked(t.belt_tension, F, QStringLiteral("0"), failed);
    // Per foot (per metre) of belt width; no width, no figure.
    if (W == 0)
        t.tension_per_width.clear();
    else
        PutMasked(t.tension_per_width, F / (W / (si ? kMmPerMetre : kInchesPerFoot)), QStringLiteral("0"),
                  failed);

    // The torque at the sprocket's radius: in-lb, or N-mm turned into N-m.
    double Q = F * (D / 2);
    if (si) Q /= kMmPerMetre;
    PutMasked(t.headshaft_torque, Q, QStringLiteral("0"), failed);

    // A chain drive turns the gearbox sprocket faster than the headshaft sprocket by the ratio of
    // their teeth (the chain passes both at one pitch per tooth). No pitch diameter (a chain
    // number with no pitch), no gearbox figures.
    const bool noRatio = choices.chain_drive && (PDh == 0 || PDg == 0);
    const double R = choices.chain_drive ? ReadNumber(t.headshaft_teeth) / ReadNumber(t.gearbox_teeth) : 1;
    const double n = V / (D * kConveyorPi);
    if (D == 0)
        t.headshaft_rpm.clear();
    else
        PutMasked(t.headshaft_rpm, n, QStringLiteral("0.00"), failed);
    if (D == 0 || noRatio)
        t.gearbox_rpm.clear();
    else
        PutMasked(t.gearbox_rpm, n * R, QStringLiteral("0.00"), failed);
    if (noRatio) {
        t.gearbox_torque.clear();
        t.overhung_load.clear();
    } else {
        PutMasked(t.gearbox_torque, Q / R, QStringLiteral("0"), failed);
        // The torque over the pitch radius: N-m over mm gives N per mm, times 1000 gives N.
        const double overhung = choices.chain_drive ? Q / (PDh / 2) * (si ? kMmPerMetre : 1.0) : 0.0;
        PutMasked(t.overhung_load, overhung, QStringLiteral("0"), failed);
    }
    return {Q, n};
}

// The headshaft between its bearings, in inches, pounds and psi: the span from the belt width, the
// torque from the drive, the belt tension as displayed for the side load, the keyway and shock
// factors from the choices.
Headshaft ShaftFor(const ConveyorTexts& t, const ConveyorChoices& choices, bool si, DriveFigures drive) {
    const double W = ReadNumber(t.width);
    Headshaft shaft;
    shaft.span = si ? W / kMmPerInch + 3 : W + 3;
    shaft.torque = si ? drive.torque * kInLbPerNmRounded : drive.torque;
    shaft.load = ReadNumber(t.belt_tension) * (si ? kPoundsPerNewtonRounded : 1.0);
    shaft.kk = choices.keyway ? 0.75 : 1;
    // Shock factors; a shaft that does not turn takes 2 and 2 for either kind of shock.
    const double n = drive.rpm;
    switch (choices.load) {
        case ConveyorLoad::Steady:
            shaft.kt = shaft.km = 1;
            break;
        case ConveyorLoad::MinorShocks:
            shaft.kt = n != 0 ? 1.5 : 2;
            shaft.km = 2;
            break;
        case ConveyorLoad::HeavyShocks:
            shaft.kt = shaft.km = n != 0 ? 3 : 2;
            break;
    }
    return shaft;
}

// The smallest diameter (in) whose stress stays within `allowable` (psi): three passes of 0.1, 0.01
// and 0.001 in up to 6 in, each counter advanced by adding its step; each later pass starts one step
// of the previous pass below where that one stopped (past its last trial when none passed), but
// never below its own first step. The last diameter tried.
double SmallestDiameter(const Headshaft& shaft, double allowable, ConveyorSearch& trials) {
    double tried = 0;
    double x = 0.1;
    for (; x <= 6; x += 0.1) {
        ++trials.pass1;
        tried = x;
        if (shaft.stress(x) <= allowable) break;
    }
    x -= 0.1;
    if (x < 0.01) x = 0.01;
    for (; x <= 6; x += 0.01) {
        ++trials.pass2;
        tried = x;
        if (shaft.stress(x) <= allowable) break;
    }
    x -= 0.01;
    if (x < 0.001) x = 0.001;
    for (; x <= 6; x += 0.001) {
        ++trials.pass3;
        tried = x;
        if (shaft.stress(x) <= allowable) break;
    }
    return tried;
}

// The headshaft's texts for a diameter `d` in inches: the diameter, the twist and the midpoint
// deflection, and the combined stress `S` in psi.
void WriteDiameter(ConveyorTexts& t, double d, bool si, bool& failed) {
    if (si)
        PutMasked(t.headshaft_dia, d * kMmPerInch, QStringLiteral("#.#"), failed);
    else
        PutMasked(t.headshaft_dia, d, QStringLiteral("#.###"), failed);
}

// Both are written on every run, so that neither is left from an earlier input: a shaft with no
// torque does not twist, and a twist or deflection with no value (a diameter too small to have a
// section) is emptied with a beep.
void WriteTwistAndDeflection(ConveyorTexts& t, const Headshaft& shaft, double d, bool si, bool& failed) {
    PutMasked(t.twist, shaft.twist(d), QStringLiteral("#.###"), failed);
    if (si)
        PutMasked(t.deflection, shaft.deflection(d) * kMmPerInch, QStringLiteral("0.000"), failed);
    else
        PutMasked(t.deflection, shaft.deflection(d), QStringLiteral("0.0000"), failed);
}

void WriteStress(ConveyorTexts& t, double S, bool si, bool& failed) {
    if (si)
        PutMasked(t.combined_stress, S / kPsiPerMPaRounded, QStringLiteral("#.000"), failed);
    else
        PutMasked(t.combined_stress, S, QStringLiteral("#"), failed);
}

}  // namespace

ConveyorResult CalculateConveyor(const ConveyorTexts& in, const ConveyorChoices& choices, bool si) {
    ConveyorResult out;
    out.texts = in;
    ConveyorTexts& t = out.texts;
    bool& failed = out.failed;

    // A diameter box without a positive number takes the default diameter.
    if (!(ReadNumber(t.headshaft_dia) > 0)) t.headshaft_dia = si ? QStringLiteral("25") : QStringLiteral("1");
    const DriveFigures drive = BeltAndDrive(t, choices, si, failed);

    const Headshaft shaft = ShaftFor(t, choices, si, drive);
    const double allowable = ReadNumber(t.combined_stress) * (si ? kPsiPerMPaRounded : 1.0);
    const double d = ReadNumber(t.headshaft_dia) / (si ? kMmPerInch : 1.0);
    WriteTwistAndDeflection(t, shaft, d, si, failed);
    if (!choices.solve_diameter) {
        if (d > 0) WriteStress(t, shaft.stress(d), si, failed);
    } else if (allowable > 0) {
        const double tried = SmallestDiameter(shaft, allowable, out.search);
        WriteDiameter(t, tried, si, failed);
        WriteStress(t, shaft.stress(tried), si, failed);
        WriteTwistAndDeflection(t, shaft, tried, si, failed);
    }
    return out;
}

}  // namespace kvt
