#pragma once
// Convection from a bare plane surface to moving air (HVAC > Convection Coefficients): the
// coefficient from the air velocity and the orientation of the surface, and the heat the surface
// exchanges over its area for the difference between its temperature and the air's.
//
// The coefficient is the simplified relation for air over plane surfaces, in Btu/h ft2 F from the
// velocity V in ft/s: h = C (0.99 + 0.21 V) up to 16 ft/s, h = C 0.5 V^0.78 above, C being 1 for a
// vertical surface, 1.29 for a surface facing up and 0.63 for one facing down. In metric units the
// velocity is converted from m/s and the coefficient to W/m2 K; the area and the temperatures are
// taken as typed (m2, C).
#include <QString>
#include <optional>

#include "common/refusal.h"

namespace kvt {

// The convection calculator's metric figures: ft/s in one m/s (air velocities) and ft2 in one m2.
constexpr double kConvectionFeetPerMetre = 3.281;
constexpr double kConvectionFt2PerM2 = 10.7638;

// The orientation coefficient C of each surface.
constexpr double kVerticalSurface = 1.0;
constexpr double kTopSurface = 1.29;
constexpr double kBottomSurface = 0.63;
// The velocity (ft/s) up to which the linear form holds.
constexpr double kLinearFormLimit = 16.0;

enum class SurfaceOrientation { Vertical, Top, Bottom };

// The captions of the input boxes in each unit system, as the window shows them; a refusal names
// its box by the same caption.
inline constexpr char kConvectionVelocityCaptionUs[] = "Air Velocity (fpm)";
inline constexpr char kConvectionVelocityCaptionMetric[] = "Air Velocity (m/s)";
inline constexpr char kConvectionSurfaceCaptionUs[] = "Surface Temperature (F)";
inline constexpr char kConvectionSurfaceCaptionMetric[] = "Surface Temperature (C)";
inline constexpr char kConvectionAmbientCaptionUs[] = "Ambient Temperature (F)";
inline constexpr char kConvectionAmbientCaptionMetric[] = "Ambient Temperature (C)";
inline constexpr char kConvectionAreaCaptionUs[] = "Total Surface Area (ft2)";
inline constexpr char kConvectionAreaCaptionMetric[] = "Total Surface Area (m2)";

// The window's boxes, as text: four inputs, three results.
struct ConvectionTexts {
    QString fpm;
    QString surfTemp;
    QString ambientTemp;
    QString sqFt;
    QString deltaT;
    QString coefficient;
    QString total;
    bool operator==(const ConvectionTexts&) const = default;
};

struct ConvectionRun {
    ConvectionTexts texts;
    // A result beyond the range of a double was left empty; the window beeps.
    bool failed = false;
};

// The coefficient in Btu/h ft2 F at a velocity in ft/s.
double ConvectionCoefficient(double feetPerSecond, SurfaceOrientation orientation);

// The mask of the total by its value: "#" above 100, "#.0" above 10, "#.00" above 1, "#.000" for
// 1 or less (zero and negative totals included).
QString TotalMask(double total);

// The refusal of a physically impossible entry, before anything is computed, in the window's
// reading order: a negative air velocity, a surface or ambient temperature at or below absolute
// zero, a negative area ("Total Surface Area (ft2) must not be negative."); the message names the
// box by its caption in the unit system `si`, and the box is refused.
std::optional<BoxRefusal<ConvectionTexts>> ConvectionRefusal(const ConvectionTexts& in, bool si);

// The calculation (the hidden calc button's click): CalcConvectionUS, or CalcConvectionSI in
// metric units.
ConvectionRun CalcConvection(const ConvectionTexts& in, SurfaceOrientation orientation, bool si);

}  // namespace kvt
