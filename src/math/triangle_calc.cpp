#include "math/triangle_calc.h"

#include <cmath>
#include <limits>

#include "common/arcs.h"
#include "common/numbers.h"
#include "common/unit_factors.h"

namespace kvt {

const std::array<const char*, kTriangleCases> kTriangleCaseTexts = {
    "ALL THREE SIDES", "TWO ANGLES & INCLUDED SIDE", "TWO ANGLES & ADJACENT SIDE",
    "TWO SIDES & INCLUDED ANGLE", "TWO SIDES & ADJACENT ANGLE"};

namespace {

const QString kAngleMask = QStringLiteral("#.#");
const QString kSideMask = QStringLiteral("#.###");

// A value stored in a single-precision working value; no value where it is not finite there.
std::optional<float> Single(double v) {
    const float f = ToSingle(v);
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

double Rad(float degrees) { return degrees / kTriangleDegreesPerRadian; }

struct Part {
    std::optional<float> value;
    const QString& mask;
};

// The three results through their masks; none at all when any of them has no value.
TriangleSolution Written(const Part& first, const Part& second, const Part& third) {
    TriangleSolution s;
    if (!first.value || !second.value || !third.value) {
        s.failed = true;
        return s;
    }
    s.texts = {FormatWithMask(static_cast<double>(*first.value), first.mask),
               FormatWithMask(static_cast<double>(*second.value), second.mask),
               FormatWithMask(static_cast<double>(*third.value), third.mask)};
    return s;
}

TriangleSolution NoTriangle() {
    TriangleSolution s;
    s.failed = true;
    return s;
}

}  // namespace

std::optional<float> ThirdAngle(float x, float y) {
    const float sum = x + y;
    const auto turn = ArcCos(-std::cos(Rad(sum)));
    if (!turn) return std::nullopt;
    return Single(*turn * kTriangleDegreesPerRadian);
}

float half_perimeter(float a, float b, float c) { return (c + b + a) / 2.0f; }

std::optional<float> HalfAngle(float s, float p, float qr) {
    const float sp = s - p;
    const float product = s * sp;
    const float quotient = product / qr;
    // A quotient at 1 would ask for the arc cosine of 1; below 0 for a root of a negative.
    if (!(quotient >= 0.0f && quotient < 1.0f)) return std::nullopt;
    const auto half = ArcCos(std::pow(static_cast<double>(quotient), 0.5));
    if (!half) return std::nullopt;
    return Single(2.0 * *half * kTriangleDegreesPerRadian);
}

TriangleSolution SolveThreeSides(float a, float b, float c) {
    // Each side shorter than the other two together; a flat triangle has no angles here.
    const double da = a, db = b, dc = c;
    if (!(da < db + dc && db < da + dc && dc < da + db)) return NoTriangle();
    const float s = half_perimeter(a, b, c);
    const auto gamma = HalfAngle(s, c, a * b);
    const auto beta = HalfAngle(s, b, c * a);
    std::optional<float> alpha;
    if (gamma && beta) alpha = ThirdAngle(*gamma, *beta);
    return Written({alpha, kAngleMask}, {beta, kAngleMask}, {gamma, kAngleMask});
}

TriangleSolution SolveAngleSideAngle(float gamma, float b, float alpha) {
    const auto beta = ThirdAngle(alpha, gamma);
    if (!beta) return NoTriangle();
    // Law of sines, then the projection of the two other sides on a.
    const auto c = Single(b * std::sin(Rad(gamma)) / std::sin(Rad(*beta)));
    std::optional<float> a;
    if (c) a = Single(*c * std::cos(Rad(*beta)) + b * std::cos(Rad(gamma)));
    return Written({beta, kAngleMask}, {c, kSideMask}, {a, kSideMask});
}

TriangleSolution SolveAngleAngleSide(float b, float alpha, float beta) {
    const auto gamma = ThirdAngle(beta, alpha);
    if (!gamma) return NoTriangle();
    const auto c = Single(b * std::sin(Rad(*gamma)) / std::sin(Rad(beta)));
    std::optional<float> a;
    if (c) a = Single(b * std::cos(Rad(*gamma)) + *c * std::cos(Rad(beta)));
    return Written({gamma, kAngleMask}, {c, kSideMask}, {a, kSideMask});
}

TriangleSolution SolveSideAngleSide(float b, float alpha, float c) {
    // Law of cosines for the side opposite the given angle; alpha itself stays as typed.
    const double db = b, dc = c;
    const auto a = Single(std::pow(db * db + dc * dc - 2.0 * db * dc * std::cos(Rad(alpha)), 0.5));
    if (!a) return NoTriangle();
    const float s = half_perimeter(*a, b, c);
    const auto gamma = HalfAngle(s, c, *a * b);
    const auto beta = HalfAngle(s, b, *a * c);
    return Written({a, kAngleMask}, {beta, kAngleMask}, {gamma, kAngleMask});
}

TriangleSolution SolveSideSideAngle(float b, float c, float beta) {
    // The principal arc sine: the acute gamma. c sin(beta) >= b leaves no triangle.
    const double db = b, dc = c;
    const auto g = ArcSin((dc / db) * std::sin(Rad(beta)));
    if (!g) return NoTriangle();
    const auto gamma = Single(*g * kTriangleDegreesPerRadian);
    if (!gamma) return NoTriangle();
    const auto alpha = ThirdAngle(*gamma, beta);
    const auto a = Single(dc * std::cos(Rad(beta)) + db * std::cos(Rad(*gamma)));
    return Written({*gamma, kAngleMask}, {alpha, kSideMask}, {a, kSideMask});
}

const TriangleCaseBoxes& CaseBoxes(int solveCase) {
    using T = TriangleTexts;
    static const std::array<TriangleCaseBoxes, kTriangleCases> boxes = {{
        {{&T::a, &T::b, &T::c}, {&T::alpha, &T::beta, &T::gamma}},
        {{&T::b, &T::alpha, &T::gamma}, {&T::beta, &T::c, &T::a}},
        {{&T::b, &T::alpha, &T::beta}, {&T::gamma, &T::c, &T::a}},
        {{&T::b, &T::alpha, &T::c}, {&T::a, &T::beta, &T::gamma}},
        {{&T::b, &T::c, &T::beta}, {&T::gamma, &T::alpha, &T::a}},
    }};
    const int i = solveCase >= 1 && solveCase <= kTriangleCases ? solveCase - 1 : 0;
    return boxes[static_cast<size_t>(i)];
}

TriangleRun SolveTriangle(int solveCase, const TriangleTexts& boxes) {
    TriangleRun run;
    run.texts = boxes;
    if (solveCase < 1 || solveCase > kTriangleCases) return run;
    const TriangleCaseBoxes& parts = CaseBoxes(solveCase);
    std::array<float, 3> in{};
    for (size_t i = 0; i < 3; ++i) {
        const double v = ReadNumber(boxes.*parts.inputs[i]);
        if (!(v > 0.0)) return run;
        in[i] = ToSingle(v);
    }
    // Each solver takes its inputs in the order of the case's input boxes.
    TriangleSolution s;
    switch (solveCase) {
        case kThreeSides:
            s = SolveThreeSides(in[0], in[1], in[2]);
            break;
        case kAngleSideAngle:
            s = SolveAngleSideAngle(in[2], in[0], in[1]);
            break;
        case kAngleAngleSide:
            s = SolveAngleAngleSide(in[0], in[1], in[2]);
            break;
        case kSideAngleSide:
            s = SolveSideAngleSide(in[0], in[1], in[2]);
            break;
        case kSideSideAngle:
            s = SolveSideSideAngle(in[0], in[1], in[2]);
            break;
    }
    run.solved = true;
    run.failed = s.failed;
    for (size_t i = 0; i < 3; ++i) run.texts.*parts.results[i] = s.texts[i];
    return run;
}

}  // namespace kvt
