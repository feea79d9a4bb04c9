#pragma once
// Straight beams of one span: the maximum deflection and the maximum bending stress for three
// supports (simply supported, rigidly supported at both ends, cantilevered) and two loads
// (uniformly distributed, or concentrated at the centre or at the free end), and for a cantilever
// the bending moment at the fixed support ("Torque").
//
//   deflection = Kd x L^3 x W / (I x E)      stress = Km x L x W / Z
//
// The same formulas serve both unit systems (in, lb, in4, in3, psi or mm, N, mm4, mm3, MPa); only
// the torque is converted, from N-mm to N-m. The coefficients are held in single precision.
#include <QString>
#include <optional>

#include "common/refusal.h"

namespace kvt {

enum class BeamSupport { Simple, Rigid, Cantilevered };
enum class BeamLoad { Uniform, Concentrated };

// The two coefficients of a case, single precision (5/384 and the others rounded to float).
struct BeamCoefficients {
    float kd;  // deflection
    float km;  // stress
};
BeamCoefficients CoefficientsFor(BeamSupport support, BeamLoad load);

// The window's five inputs, as typed.
struct BeamTexts {
    QString L;  // span length
    QString W;  // total load
    QString I;  // moment of inertia
    QString Z;  // section modulus
    QString E;  // modulus of elasticity
};

// The captions of the five inputs, as the window shows them and as a refusal names them.
inline constexpr char kSpanCaptionUs[] = "Span Length (in)";
inline constexpr char kSpanCaptionMetric[] = "Span Length (mm)";
inline constexpr char kLoadCaptionUs[] = "Total Load (lb)";
inline constexpr char kLoadCaptionMetric[] = "Total Load (N)";
inline constexpr char kInertiaCaptionUs[] = "Moment of Inertia (in4)";
inline constexpr char kInertiaCaptionMetric[] = "Moment of Inertia (mm4)";
inline constexpr char kModulusCaptionUs[] = "Section Modulus (in3)";
inline constexpr char kModulusCaptionMetric[] = "Section Modulus (mm3)";
inline constexpr char kElasticityCaptionUs[] = "Modulus of Elasticity (psi)";
inline constexpr char kElasticityCaptionMetric[] = "Modulus of Elasticity (MPa)";

// An input the calculation cannot take, tested in the order the window shows the boxes: a negative
// span ("Span Length (in) must not be negative."), and a box that passed the zero tests but is not
// a number as a whole ("Span Length (in): \"120 in\" is not a number."), named by its caption in
// the unit system `si`. Nothing when every box can be taken.
std::optional<BoxRefusal<BeamTexts>> BeamRefusal(const BeamTexts& in, bool si);

struct BeamResult {
    // A refused box (BeamRefusal): nothing was computed and no text below is set; the window
    // refuses the box and leaves its results alone.
    std::optional<BoxRefusal<BeamTexts>> refused = std::nullopt;
    // Through "0.0000" and "0.000"; a value not computed in this run is written as zero. A value
    // that came out non-finite is left empty (and `failed` set).
    QString deflection;
    QString maxStress;
    // Cantilevers only: L x W (concentrated at the free end) or L x W / 2 (uniform), plain text;
    // in SI the text is read back and divided by 1000. Unset for the other supports.
    std::optional<QString> torque;
    bool failed = false;
};

// The beam calculation. The zero tests read the boxes leniently; the formulas that pass them read
// the boxes they use strictly (the whole text one number).
BeamResult CalcBeam(const BeamTexts& in, BeamSupport support, BeamLoad load, bool si);

}  // namespace kvt
