#pragma once
// Triangle solutions: a plane triangle from three known parts. Sides a, b, c in any one unit,
// angles alpha, beta, gamma in degrees, each angle opposite the side of its letter (alpha opposite
// the base a). The user picks one of five cases; its solver reads the three known parts and works
// out the other three, in single precision like the window's working values, with the window's
// own constants: 3.141592 for pi, and the arc cosine's 1.5708 for a quarter turn.
//
// A set of parts for which the formulas have no result (sides that make no triangle, an arc sine
// or arc cosine of 1 or more, a square root of a negative) gives no triangle: all three results
// are empty and `failed` is set, so no earlier triangle's results stand beside the new inputs.
#include <QString>
#include <array>
#include <optional>

namespace kvt {

// The five cases, numbered as the window's list orders them.
enum TriangleCase : int {
    kThreeSides = 1,      // a, b, c
    kAngleSideAngle = 2,  // b, alpha, gamma
    kAngleAngleSide = 3,  // b, alpha, beta
    kSideAngleSide = 4,   // b, alpha, c
    kSideSideAngle = 5,   // b, c, beta
};
inline constexpr int kTriangleCases = 5;

// The texts of the window's list, in case order.
extern const std::array<const char*, kTriangleCases> kTriangleCaseTexts;

// The third angle of a triangle with the angles x and y (degrees): the sum is formed in single
// precision and returned through the arc cosine, so that a sum s below 180 gives 180 - s and a sum
// between 180 and 360 gives s - 180. No result where the arc cosine has none.
std::optional<float> ThirdAngle(float x, float y);

// Half the perimeter, (c + b + a) / 2, in single precision.
float half_perimeter(float a, float b, float c);

// The angle opposite side p (degrees) from the half perimeter s and the product q x r of the two
// other sides: 2 arccos(sqrt(s (s - p) / (q r))). The quotient is single precision, the root and
// the arc cosine double. No result for a quotient below 0, at 1 or beyond.
std::optional<float> HalfAngle(float s, float p, float qr);

// One solver's three results, as the boxes show them, in the order the window writes them.
struct TriangleSolution {
    std::array<QString, 3> texts;
    // The parts make no triangle under the formulas: all three texts are empty.
    bool failed = false;
    bool operator==(const TriangleSolution&) const = default;
};

// Case 1, a, b, c: alpha, beta, gamma through "#.#".
TriangleSolution SolveThreeSides(float a, float b, float c);
// Case 2, gamma, b, alpha: beta "#.#", c and a "#.###".
TriangleSolution SolveAngleSideAngle(float gamma, float b, float alpha);
// Case 3, b, alpha, beta: gamma "#.#", c and a "#.###".
TriangleSolution SolveAngleAngleSide(float b, float alpha, float beta);
// Case 4, b, alpha, c: a, beta and gamma through "#.#".
TriangleSolution SolveSideAngleSide(float b, float alpha, float c);
// Case 5, b, c, beta: gamma "#.#", alpha and a "#.###". Of the two triangles that exist when b < c
// and c sin(beta) < b, only the one with the acute gamma.
TriangleSolution SolveSideSideAngle(float b, float c, float beta);

// The six boxes of the window, as text.
struct TriangleTexts {
    QString a, b, c, alpha, beta, gamma;
    bool operator==(const TriangleTexts&) const = default;
};

// Which boxes are a case's inputs and which its results, as pointers to members of TriangleTexts.
struct TriangleCaseBoxes {
    std::array<QString TriangleTexts::*, 3> inputs;   // the highlighted boxes
    std::array<QString TriangleTexts::*, 3> results;  // in the order the solver writes them
};
const TriangleCaseBoxes& CaseBoxes(int solveCase);

// Enter in any box: the solver of `solveCase` runs when each of its three input boxes reads (by
// its leading number) greater than 0; then only its three result boxes change. Otherwise nothing
// changes (`solved` false).
struct TriangleRun {
    bool solved = false;
    bool failed = false;
    TriangleTexts texts;
};
TriangleRun SolveTriangle(int solveCase, const TriangleTexts& boxes);

}  // namespace kvt
