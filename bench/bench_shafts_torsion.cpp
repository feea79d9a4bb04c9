// The torsional-deflection and line-shaft windows: their solves, and opening each window.
#include <benchmark/benchmark.h>

#include "mechanical/shafts/linshaft_calc.h"
#include "mechanical/shafts/linshaft_window.h"
#include "mechanical/shafts/torsion_calc.h"
#include "mechanical/shafts/torsion_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

kvt::TorsionTexts UsShaft() {
    kvt::TorsionTexts t;
    t.d = QStringLiteral("1");
    t.L = QStringLiteral("10");
    t.g = QStringLiteral("11500000");
    t.rpm = QStringLiteral("1750");
    t.power = QStringLiteral("10");
    t.torque = QStringLiteral("360");
    t.J = QStringLiteral(".098");
    t.z = QStringLiteral(".196");
    t.twist = QStringLiteral("0.25");
    t.max_stress = QStringLiteral("8000");
    return t;
}

kvt::LineshaftTexts LineShaft() {
    kvt::LineshaftTexts t;
    t.torsion = UsShaft();
    t.torsion.d = QStringLiteral("1.5");
    t.torsion.torque = QStringLiteral("1000");
    t.torsion.max_stress = QStringLiteral("1509.025");
    t.e_tensile = QStringLiteral("29000000");
    t.combined_stress = QStringLiteral("10000");
    t.side_load = QStringLiteral("500");
    t.brg_dist = QStringLiteral("40");
    t.Bending_torque = QStringLiteral("2500");
    return t;
}

// Enter in the diameter: J and Z, twist and stress.
void BM_TorsionFromDiameter(benchmark::State& state) {
    const kvt::TorsionTexts in = UsShaft();
    for (auto _ : state) benchmark::DoNotOptimize(kvt::CalcFromDiameter(in, false));
}
BENCHMARK(BM_TorsionFromDiameter);

// Enter in the power, metric: the torque shown is read back for the twist and stress.
void BM_TorsionPowerMetric(benchmark::State& state) {
    const kvt::TorsionTexts in = UsShaft();
    for (auto _ : state) benchmark::DoNotOptimize(kvt::PowerSolve(in, true));
}
BENCHMARK(BM_TorsionPowerMetric);

// The two diameter solves of the torsion solver.
void BM_TorsionTwistSolve(benchmark::State& state) {
    const kvt::TorsionTexts in = UsShaft();
    for (auto _ : state) benchmark::DoNotOptimize(kvt::TwistSolve(in, false));
}
BENCHMARK(BM_TorsionTwistSolve);

void BM_TorsionStressSolve(benchmark::State& state) {
    const kvt::TorsionTexts in = UsShaft();
    for (auto _ : state) benchmark::DoNotOptimize(kvt::StressSolve(in, false));
}
BENCHMARK(BM_TorsionStressSolve);

// The line shaft's bending and combined stress, and its diameter for a combined stress.
void BM_LineshaftCombinedStress(benchmark::State& state) {
    const kvt::LineshaftTexts in = LineShaft();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvt::CalcCombinedStress(in, {kvt::LoadType::Minor, true}, false));
}
BENCHMARK(BM_LineshaftCombinedStress);

void BM_LineshaftDiameterSolve(benchmark::State& state) {
    const kvt::LineshaftTexts in = LineShaft();
    for (auto _ : state)
        benchmark::DoNotOptimize(kvt::SolveDiameter(in, {kvt::LoadType::Steady, true}, true));
}
BENCHMARK(BM_LineshaftDiameterSolve);

// Loading a window (controls, captions), showing it, and unloading it again.
void OpenAndClose(benchmark::State& state, const QString& name) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, name);
}
void BM_OpenTorsion(benchmark::State& state) { OpenAndClose(state, kvt::torsion::kName); }
BENCHMARK(BM_OpenTorsion)->Unit(benchmark::kMicrosecond);
void BM_OpenLinshaft(benchmark::State& state) { OpenAndClose(state, kvt::linshaft::kName); }
BENCHMARK(BM_OpenLinshaft)->Unit(benchmark::kMicrosecond);

}  // namespace
