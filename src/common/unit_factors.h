#pragma once
// Unit conversion factors, named by what they convert: kMmPerInch is the number of millimetres in
// one inch, so inches x kMmPerInch = millimetres. The exact figures are the defined ones. The
// rounded figures below are those several calculators convert with, so that each converts as its
// formulas were set; a rounded figure only one calculator uses stands in that calculator's calc
// header, named by what it converts.
namespace kvt {

// ---- Length, area, volume -------------------------------------------------------------------
constexpr double kMmPerInch = 25.4;
constexpr double kMPerFoot = 0.3048;
constexpr double kMmPerFoot = 304.8;
constexpr double kInchesPerFoot = 12.0;
constexpr double kMmPerMetre = 1000.0;
// Twips, the unit of positions on screen and on the printed page: 1440 to the inch.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kMm2PerM2 = kMmPerMetre * kMmPerMetre;
constexpr double kMm2PerIn2 = kMmPerInch * kMmPerInch;
constexpr double kMm3PerIn3 = kMm2PerIn2 * kMmPerInch;
constexpr double kMm4PerIn4 = kMm3PerIn3 * kMmPerInch;
constexpr double kM2PerFt2 = kMPerFoot * kMPerFoot;
constexpr double kM3PerFt3 = kM2PerFt2 * kMPerFoot;
constexpr double kIn2PerFt2 = kInchesPerFoot * kInchesPerFoot;
constexpr double kLitresPerUsGallon = 3.785411784;
constexpr double kIn3PerUsGallon = 231.0;
constexpr double kFt3PerUsGallon = kIn3PerUsGallon / (kIn2PerFt2 * kInchesPerFoot);
// A flow in litres per minute is this many m3 per hour (60 min/h / 1000 l/m3): both metric flows
// of a window convert into each other exactly.
constexpr double kM3hPerLitrePerMinute = 0.06;
// A volume of air per volume of liquid: m3 per litre x kFt3PerGalPerM3PerLitre = ft3 per U.S. gallon.
constexpr double kFt3PerGalPerM3PerLitre = kLitresPerUsGallon / kM3PerFt3;
// The rounded figure the fluid-flow and steam pipe calculators convert metric lengths with.
constexpr double kFeetPerMetreRounded = 3.2808;

// ---- Mass and force -------------------------------------------------------------------------
constexpr double kKgPerPound = 0.45359237;
constexpr double kStandardGravity = 9.80665;  // m/s2
constexpr double kNewtonsPerPoundForce = kKgPerPound * kStandardGravity;
// The rounded figure the line-shaft calculator converts its typed side load in with:
// N / 4.448 = lb. It is never written back, so no typed force comes back altered.
constexpr double kNewtonsPerPoundRounded = 4.448;
// The rounded figure the conveyor calculator turns its belt tension (a result in newtons) into the
// headshaft's side load with: N x 0.2248 = lb. Not the exact inverse of 4.448: a calculator that
// writes a typed force back converts both ways with kNewtonsPerPoundForce instead.
constexpr double kPoundsPerNewtonRounded = 0.2248;
// The rounded figure the critical-speed and steam pipe calculators convert masses with.
constexpr double kPoundsPerKgRounded = 2.2046;

// ---- Pressure and stress --------------------------------------------------------------------
constexpr double kPaPerPsi = kNewtonsPerPoundForce / (0.0254 * 0.0254);
// The rounded figure the shaft, column, critical-speed, conveyor, fastener and pipe calculators
// convert stresses and pressures with.
constexpr double kPsiPerMPaRounded = 145.0;
constexpr double kKPaPerMillibar = 0.1;

// ---- Torque, power, energy ------------------------------------------------------------------
// The rounded figure the shaft and conveyor calculators convert torques with.
constexpr double kInLbPerNmRounded = 8.85;
// The rounded figure the shaft, fluid-flow and blower calculators convert powers with:
// kW = hp x 0.746.
constexpr double kKwPerHpRounded = 0.746;
constexpr double kWattsPerHp = 745.69987158227022;  // mechanical horsepower, 550 ft-lbf/s
constexpr double kJoulesPerBtu = 1055.05585262;     // International Table Btu
// The rounded figures the convection and safety ventilation calculators convert heat flows with:
// Btu/h in one W, in one kW.
constexpr double kBtuhPerWattRounded = 3.412;
constexpr double kBtuhPerKwRounded = 3412.0;
constexpr double kGrainsPerPound = 7000.0;
constexpr double kGramsPerKilogram = 1000.0;

// ---- Temperature ----------------------------------------------------------------------------
constexpr double kRankineAtZeroF = 459.67;
constexpr double kKelvinAtZeroC = 273.15;
constexpr double kFahrenheitAtZeroC = 32.0;
constexpr double kFahrenheitDegreesPerCelsius = 1.8;
// The rounded figure the fan law calculator turns degrees F into degrees Rankine with.
constexpr double kRankineAtZeroFRounded = 459.7;

// ---- Angles ---------------------------------------------------------------------------------
// Degrees in one radian, 180 / pi, for what the program draws.
constexpr double kDegreesPerRadianExact = 180.0 / 3.14159265358979323846;
// The triangle solver's figure, from its pi of 3.141592 (57.2957914...): radians x it = degrees.
constexpr double kTriangleDegreesPerRadian = 180.0 / 3.141592;
// The plane figures' figures, from their pi of 3.14159265358979 (the arc's length, radius and
// angle), and the segment's rise's written-out degrees-to-radians figure, a little below pi / 180.
constexpr double kFigureDegreesPerRadian = 180 / 3.14159265358979;
constexpr double kFigureRadiansPerDegree = 3.14159265358979 / 180;
constexpr double kSegmentRadiansPerDegree = 0.01745329251994;
// The rounded figure the shaft torsion solver (torsional deflection and line-shaft windows) turns
// an angle of twist in radians into degrees with (180 / pi is 57.29577951...).
constexpr double kDegreesPerRadianRounded = 57.2957805;
// The conveyor headshaft's own rounded figure for its twist, one in the last digit below the
// torsion solver's.
constexpr double kConveyorDegreesPerRadian = 57.2957804;

// ---- Time -----------------------------------------------------------------------------------
constexpr double kSecondsPerMinute = 60.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kSecondsPerHour = 3600.0;

}  // namespace kvt
