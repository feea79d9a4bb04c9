#pragma once
// Steam pipe sizing: the flow of saturated steam a pipe carries for a pressure drop over its
// length, W = 5220 (dP rho d^5 / (L (1 + 3.6 / d)))^0.5 lb/h (L in ft, d in in, dP in psi, rho in
// lb/ft3), and the smallest inside diameter that carries a wanted flow. The relation works in U.S.
// units; metric boxes (m, mm, MPa, kg/m3, kg/h) are converted on the way in and out with the
// rounded factors below. The window works on the texts of its five boxes: the sizing writes the
// rounded diameter and computes the flow again from the diameter as shown.
#include <QString>
#include <optional>

namespace kvt {

// The steam pipe's metric densities: kg/m3 / 16.018 = lb/ft3.
constexpr double kSteamKgM3PerLbFt3 = 16.018;

constexpr double kSteamFlowConstant = 5220.0;
constexpr double kSteamDiameterTerm = 3.6;  // in: the friction allowance of small pipes
// The sizing search: from a quarter inch by repeated addition of a thousandth while the running
// diameter is not above 12 in; when no size passes it ends one step past, at 12.001 in.
constexpr double kSteamSearchStart = 0.25;
constexpr double kSteamSearchStep = 0.001;
constexpr double kSteamSearchEnd = 12.0;

// W in lb/h from L (ft), d (in), dP (psi) and rho (lb/ft3). NaN or infinite where the relation
// has no value (a length of 0, a negative product under the root); a diameter of 0 gives 0.
double SteamFlow(double lengthFt, double diameterIn, double pressureDropPsi, double densityLbFt3);

// The smallest diameter of the search (in) whose flow reaches `wantedLbH`; 12.001 when none does.
double SizeSteamPipe(double lengthFt, double pressureDropPsi, double densityLbFt3, double wantedLbH);

// The window's five boxes, as text.
struct SteamTexts {
    QString length;
    QString dia;
    QString density;
    QString pressure_drop;
    QString flow;
    bool operator==(const SteamTexts&) const = default;
};

struct SteamResult {
    SteamTexts texts;
    // The flow has no finite value: its box was emptied (or, for the sizing, nothing was changed).
    // The window beeps.
    bool failed = false;
};

// Enter in the length, diameter, density or pressure-drop box: the flow of the pipe, "#.###"
// (kg/h under metric units).
SteamResult SteamFlowRun(const SteamTexts& in, bool si);

// Enter in the flow box: the diameter for the flow wanted ("#.###" in, metric "#.##" mm), then the
// flow of that diameter as shown. The flow wanted is `wanted` when given (what the user typed in
// the box, which now shows the flow of the last size found), else the box's text. When even the
// quarter-inch pipe's flow has no finite value the search does not run and both texts stay.
SteamResult SizeSteamPipeRun(const SteamTexts& in, bool si,
                             const std::optional<QString>& wanted = std::nullopt);

}  // namespace kvt
