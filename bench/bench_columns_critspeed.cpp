// The two searches of the shaft calculators: the secant search of the columns window (all 5901
// trial stresses) and the smallest-diameter search of the critical-speed window (93 trials when
// no diameter reaches the target).
#include <benchmark/benchmark.h>

#include "mechanical/shafts/columns_calc.h"
#include "mechanical/shafts/critspeed_calc.h"

namespace {

void BM_ColumnsSecantSearch(benchmark::State& state) {
    const kvt::ColumnInputs in{102, 0, 17000, 29000000, .903, 2.79, .569, 5};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kvt::ColumnStrength(in, kvt::EndCondition::BothRounded, kvt::ColumnFormula::Secant, false));
}
BENCHMARK(BM_ColumnsSecantSearch)->Unit(benchmark::kMicrosecond);

// A 50 lb impeller and a target above what a 6 in shaft reaches: every trial runs.
void BM_CritSpeedDiameterSearch(benchmark::State& state) {
    const kvt::CritSpeedInputs in{8, 6, 1, 0, 0, 30000000, 50, .001, 200000};
    for (auto _ : state)
        benchmark::DoNotOptimize(kvt::SmallestDiameter(4000, in, kvt::SpeedCriterion::Critical, false));
}
BENCHMARK(BM_CritSpeedDiameterSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
