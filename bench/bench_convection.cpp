// The convection window: opening it, and one calculation.
#include <benchmark/benchmark.h>

#include "fluids/convection_calc.h"
#include "fluids/convection_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_OpenConvection(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::convectn::kName);
}
BENCHMARK(BM_OpenConvection)->Unit(benchmark::kMicrosecond);

void BM_CalcConvection(benchmark::State& state) {
    const kvt::ConvectionTexts in{"1200", "150", "70", "10", "", "", ""};
    for (auto _ : state)
        benchmark::DoNotOptimize(kvt::CalcConvection(in, kvt::SurfaceOrientation::Top, true));
}
BENCHMARK(BM_CalcConvection);

}  // namespace
