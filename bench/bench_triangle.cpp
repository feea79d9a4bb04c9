// The triangle-solutions window: opening it, and each of the five solvers.
#include <benchmark/benchmark.h>

#include "math/triangle_calc.h"
#include "math/triangle_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_OpenTriangle(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, QString::fromLatin1(kvt::TRIANGLE::kName));
}
BENCHMARK(BM_OpenTriangle)->Unit(benchmark::kMicrosecond);

void BM_SolveThreeSides(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveThreeSides(2.0f, 3.0f, 4.0f));
}
BENCHMARK(BM_SolveThreeSides);

void BM_SolveAngleSideAngle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveAngleSideAngle(60.0f, 10.0f, 30.0f));
}
BENCHMARK(BM_SolveAngleSideAngle);

void BM_SolveAngleAngleSide(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveAngleAngleSide(10.0f, 30.0f, 60.0f));
}
BENCHMARK(BM_SolveAngleAngleSide);

void BM_SolveSideAngleSide(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveSideAngleSide(10.0f, 120.0f, 6.0f));
}
BENCHMARK(BM_SolveSideAngleSide);

void BM_SolveSideSideAngle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveSideSideAngle(4.0f, 5.0f, 40.0f));
}
BENCHMARK(BM_SolveSideSideAngle);

// Enter in a box: reading the six boxes, the case's checks and its solver.
void BM_SolveTriangleFromBoxes(benchmark::State& state) {
    const kvt::TriangleTexts boxes{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), {}, {}, {}};
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveTriangle(kvt::kThreeSides, boxes));
}
BENCHMARK(BM_SolveTriangleFromBoxes);

}  // namespace
