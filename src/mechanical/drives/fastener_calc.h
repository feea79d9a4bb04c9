#pragma once
// Fastener tightening torque (Mechanical > Fastener Torque). A threaded fastener of nominal
// diameter D, loaded to an allowable tensile stress S over the stress area As of its thread,
// carries the clamping force F = S x As; tightening it to that force takes the torque
// T = f x D x F / 12 (ft-lb, D in inches), f being the coefficient of friction. Conversely, for a
// clamping force typed in, the search finds the smallest fastener of a 1/16-in (metric: 1-mm)
// series whose stress stays within the allowable.
//
// The formulas work in inch-pound units. Metric values are converted on the way in (MPa x 145,
// mm / 25.4) and on the way out (psi / 145, in x 25.4, ft-lb x 1.356 for N-m); a force goes both
// ways through the one exact factor of newtons in a pound-force, so a force typed in newtons comes
// back as typed (20000 N stays 20000). The working values are single precision, as the results
// have always been computed; the stress area is double precision.
#include <QString>

namespace kvt {

// The fastener's metric torques: ft-lb x 1.356 = N-m.
constexpr double kFastenerNmPerFtLb = 1.356;

enum class ThreadSeries { Coarse, Fine };

// The stress area of a Unified thread in in2 as a power of the nominal diameter D (in), fitted to
// the tensile stress areas of the coarse and fine series.
constexpr double kCoarseAreaFactor = 0.60694;
constexpr double kCoarseAreaExponent = 2.111857;
constexpr double kFineAreaFactor = 0.67375;
constexpr double kFineAreaExponent = 2.080195;
double StressArea(double d, ThreadSeries series);

// The diameter search: trial diameters step, 2 x step, ... up to 2 in, the counter advanced by
// adding the step in single precision (1 mm is 0.03937008 in).
constexpr float kUsDiameterStep = 0.0625f;
constexpr float kMetricDiameterStep = 0.03937008f;
constexpr float kLargestDiameter = 2.0f;

// The entry mode: the word of the box in which Enter was last pressed. Only "FORCE" changes what
// the calculation does (it searches the diameter); the others compute force and torque.
inline const QString kModeDia = QStringLiteral("DIA");
inline const QString kModeForce = QStringLiteral("FORCE");
inline const QString kModeFriction = QStringLiteral("FRICTION");
inline const QString kModeStress = QStringLiteral("STRESS");
inline const QString kModeTorque = QStringLiteral("TORQUE");

// The window's five boxes, as text.
struct FastenerTexts {
    QString stress;
    QString dia;
    QString friction;
    QString force;
    QString torque;
    bool operator==(const FastenerTexts&) const = default;
};

struct FastenerResult {
    FastenerTexts texts;
    // A result has no value (a negative diameter, a value beyond single precision): its box was
    // emptied. The window beeps.
    bool failed = false;
    // Diameters the search tried (0 when it did not search).
    int trials = 0;
};

// The calculation in the entry mode `entryMode`, on the five box texts (read leniently), for the
// thread series and unit system given. Force mode overwrites the diameter and the stress with the
// size found and the stress it reaches; every mode writes the force ("#.#") and the torque ("#.#").
// The torque typed in is never used. A negative diameter outside force mode has no stress area:
// the force and torque are emptied and `failed` is set.
FastenerResult CalcFastener(const FastenerTexts& in, const QString& entryMode, ThreadSeries series, bool si);

}  // namespace kvt
