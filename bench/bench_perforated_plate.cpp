// The perforated-plate window: opening it (which picks the first pattern and calculates), and one
// calculation.
#include <benchmark/benchmark.h>

#include "fluids/perforated_plate_calc.h"
#include "fluids/perforated_plate_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_OpenPerforatedPlate(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::perfloss::kName);
}
BENCHMARK(BM_OpenPerforatedPlate)->Unit(benchmark::kMicrosecond);

void BM_CalcPressureDrop(benchmark::State& state) {
    const kvt::PerfTexts in{"0.0929", "0.472", "5.08", "21", "", "", ""};
    for (auto _ : state) benchmark::DoNotOptimize(kvt::CalcPressureDrop(in, kvt::CoefficientsOf(3), true));
}
BENCHMARK(BM_CalcPressureDrop);

}  // namespace
