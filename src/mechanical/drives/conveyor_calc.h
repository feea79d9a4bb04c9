#pragma once
// The belt conveyor's drive end: belt length and thermal expansion, belt tension, headshaft torque
// and speed, the chain drive between gearbox and headshaft (or a direct drive), and the headshaft:
// its twist, midpoint deflection and combined shear stress for a given diameter, or the smallest
// diameter that stays within an allowable stress.
//
// The calculation works on the window's texts, because it reads back what it shows: the overhung
// load uses the headshaft pitch diameter rounded to three decimals (the drive ratio is the ratio of
// the teeth), the shaft's side load is the belt tension as displayed, the diameter search rewrites
// the diameter box, and in diameter mode the stress box is both the allowable stress and the result.
//
// U.S. units: in, lb, lb/ft2, F, psi. Metric: mm, kg, kg/m2, C, N, N-m, MPa. The shaft formulas
// work in inches, pounds and psi; metric values are converted on the way in and out with the
// fixed factors below (25.4 mm/in, 8.85 lb-in per N-m, 0.2248 lbf per N, 145 psi per MPa,
// 9.8066 N per kgf), which are not exact inverses of one another.
#include <QString>
#include <optional>

#include "common/refusal.h"

namespace kvt {

// pi as the conveyor's formulas take it.
constexpr double kConveyorPi = 3.141592654;
constexpr double kConveyorNewtonsPerKgf = 9.8066;
constexpr double kConveyorShaftE = 29000000;  // psi
constexpr double kConveyorShaftG = 11500000;  // psi

enum class ConveyorLoad { Steady, MinorShocks, HeavyShocks };

// The window's boxes and choices, as text.
struct ConveyorTexts {
    QString length;             // txt_Conveyor_Length
    QString width;              // txt_Belt_Width
    QString belt_weight;        // txt_belt_weight
    QString friction;           // txt_friction_coef
    QString sprocket_dia;       // txt_conv_sprocket_dia
    QString belt_speed;         // txt_belt_speed
    QString product_weight;     // txt_product_weight
    QString operating_temp;     // txt_operating_temp
    QString expansion_coef;     // txt_expansion_coef
    QString chain;              // CMB_RC
    QString headshaft_teeth;    // cmb_headshaft_TEETH
    QString gearbox_teeth;      // cmb_gearbox_teeth
    QString headshaft_pd;       // txt_headshaft_pd
    QString gearbox_pd;         // txt_gearbox_pd
    QString belt_length;        // txt_belt_length
    QString expansion;          // txt_expansion
    QString belt_tension;       // txt_belt_tension
    QString tension_per_width;  // txt_tension_per_foot
    QString headshaft_torque;   // txt_headshaft_torque
    QString headshaft_rpm;      // txt_headshaft_rpm
    QString gearbox_rpm;        // txt_gearbox_rpm
    QString gearbox_torque;     // txt_gearbox_torque
    QString overhung_load;      // txt_overhung_load
    QString headshaft_dia;      // txt_headshaft_dia
    QString combined_stress;    // txt_combined_stress
    QString twist;              // txt_twist
    QString deflection;         // txt_deflection
    bool operator==(const ConveyorTexts&) const = default;
};

struct ConveyorChoices {
    bool chain_drive = true;
    ConveyorLoad load = ConveyorLoad::Steady;
    bool keyway = true;
    bool solve_diameter = true;  // false: solve for the combined stress
};

// The diameter search's trials in its three passes (for tests and the record).
struct ConveyorSearch {
    int pass1 = 0;
    int pass2 = 0;
    int pass3 = 0;
};

struct ConveyorResult {
    ConveyorTexts texts;
    // A result that came out without a finite value where none was expected: its box is empty
    // and the window beeps. (A zero sprocket diameter, belt width or pitch diameter empties the
    // results it divides quietly.)
    bool failed = false;
    ConveyorSearch search;
};

// The captions of the boxes a refusal names, as the window shows them (U.S., metric).
inline constexpr char kConveyorLengthCaptionUs[] = "Conveyor Length (in)";
inline constexpr char kConveyorLengthCaptionMetric[] = "Conveyor Length (mm)";
inline constexpr char kBeltWidthCaptionUs[] = "Conveyor Belt Width (in)";
inline constexpr char kBeltWidthCaptionMetric[] = "Conveyor Belt Width (mm)";
inline constexpr char kBeltWeightCaptionUs[] = "Belt Weight (lb/ft2)";
inline constexpr char kBeltWeightCaptionMetric[] = "Belt Weight (kg/m2)";
inline constexpr char kFrictionCaption[] = "Belt Coefficient of Friction";
inline constexpr char kSprocketDiaCaptionUs[] = "Conveyor Sprocket Dia (in)";
inline constexpr char kSprocketDiaCaptionMetric[] = "Conveyor Sprocket Dia (mm)";
inline constexpr char kProductWeightCaptionUs[] = "Max Total Product Weight (lb)";
inline constexpr char kProductWeightCaptionMetric[] = "Max Total Product Weight (kg)";
inline constexpr char kHeadshaftTeethCaption[] = "Headshaft Sprocket # of Teeth";
inline constexpr char kGearboxTeethCaption[] = "Gearbox Sprocket # of Teeth";
inline constexpr char kOperatingTempCaptionUs[] = "Operating Temperature (F)";
inline constexpr char kOperatingTempCaptionMetric[] = "Operating Temperature (C)";

// An input no conveyor has, tested in the window's order before anything is computed: a negative
// length, belt width, belt weight, friction, sprocket diameter or product weight ("Belt
// Coefficient of Friction must not be negative."; a friction of -5 gave a belt tension of -5792),
// an operating temperature at or below absolute zero, or a negative number of teeth of either
// sprocket (a negative pitch diameter). Named by the caption in the unit system
// `si`; nothing when every box can be taken.
std::optional<BoxRefusal<ConveyorTexts>> ConveyorRefusal(const ConveyorTexts& in, bool si);

// The two sprocket pitch diameters from the chain and the teeth lists; a teeth text that reads 0
// becomes "12". Changes only the two teeth texts and the two pitch diameters; a diameter with no
// finite value leaves its box empty and sets `failed`.
void SprocketPitchDiameters(ConveyorTexts& t, bool si, bool& failed);

// The whole calculation: belt and drive, then the headshaft.
ConveyorResult CalculateConveyor(const ConveyorTexts& in, const ConveyorChoices& choices, bool si);

}  // namespace kvt
