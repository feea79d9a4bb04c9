#pragma once
// The pressure drop of air through a perforated plate (HVAC > Air Flow Thru Perforated Plate), for
// eight perforation patterns of 10 to 63 % open area. Each pattern's drop for standard air is a
// quadratic in the velocity through the plate, dp = a V^2 + b V + c inches of water with V in
// ft/min, never taken below 0.1 inch; the drop at another temperature falls with the density,
// that is, by the absolute temperature ratio.
//
// U.S. units: ft2, cfm, ft/min, F, lb/ft3, inches of water. Metric units: m2, m3/s, m/s, C, kg/m3,
// pascals; the velocity is converted to ft/min for the curve and the drop from inches of water
// to pascals.
#include <QString>
#include <array>
#include <optional>

#include "common/refusal.h"

namespace kvt {

// The perforated plate's metric figures: ft/min in one m/s (face velocities) and Pa in one inch of
// water (pressure drops written back).
constexpr double kPlateFpmPerMps = 196.85039;
constexpr double kPlatePaPerInWc = 248.688888;

// Standard air: its density, and the absolute temperature reference (70 F, 21 C ratio 1).
constexpr double kStandardAirDensityUs = 0.075;     // lb/ft3
constexpr double kStandardAirDensitySi = 1.201923;  // kg/m3
constexpr double kRankineOffsetF = 460.0;
constexpr double kStandardRankine = 530.0;
constexpr double kKelvinOffsetC = 274.15;
constexpr double kStandardKelvin = 295.15;
// The least drop of any pattern, inches of water (standard air).
constexpr double kLeastPressureDrop = 0.1;

// One perforation pattern: its list entry and the coefficients of its curve.
struct PerfPattern {
    const char* entry;
    double a;
    double b;
    double c;
};
// The eight patterns in list order.
extern const std::array<PerfPattern, 8> kPerfPatterns;

// The coefficients in use: 0 until a pattern is selected.
struct PerfCoefficients {
    double a = 0;
    double b = 0;
    double c = 0;
};
PerfCoefficients CoefficientsOf(int listPosition);

// The captions of the input boxes in each unit system, as the window shows them; a refusal names
// its box by the same caption.
inline constexpr char kPerfAreaCaptionUs[] = "Air Flow Area (ft2)";
inline constexpr char kPerfAreaCaptionMetric[] = "Air Flow Area (m2)";
inline constexpr char kPerfFlowCaptionUs[] = "Air Flow Rate (cfm)";
inline constexpr char kPerfFlowCaptionMetric[] = "Air Flow Rate (m3/s)";
inline constexpr char kPerfVelocityCaptionUs[] = "Air Velocity (fpm)";
inline constexpr char kPerfVelocityCaptionMetric[] = "Air Velocity (m/s)";
inline constexpr char kPerfTempCaptionUs[] = "Air Temperature (F)";
inline constexpr char kPerfTempCaptionMetric[] = "Air Temperature (C)";

// The window's boxes, as text.
struct PerfTexts {
    QString sqft;
    QString cfm;
    QString fpm;
    QString temp;
    QString density;
    QString atr;
    QString pDrop;
    bool operator==(const PerfTexts&) const = default;
};

struct PerfRun {
    PerfTexts texts;
    // A value with no result (an absolute temperature ratio of 0 or below, a value beyond the
    // range of a double) was left empty; the window beeps.
    bool failed = false;
};

// The refusal of a physically impossible entry, before anything is computed: a negative area, flow
// or face velocity ("Air Velocity (fpm) must not be negative."), an air temperature at or below
// absolute zero ("Air Temperature (F) must be above absolute zero."); the box is refused.
std::optional<BoxRefusal<PerfTexts>> PerfRefusal(const PerfTexts& in, bool si);

// Enter in the flow or the area box: an area of 0 becomes 1 (and its box "1"), and the velocity
// becomes flow / area through "#.##". A velocity beyond the range of a double has no value: its
// box and the drop, which it would give, are emptied (failed).
PerfRun ReconcileFlow(const PerfTexts& in);

// The calculation: ratio, density and drop from the velocity and temperature boxes.
PerfRun CalcPressureDrop(const PerfTexts& in, const PerfCoefficients& pattern, bool si);

}  // namespace kvt
