// The fan law window: opening it, and an adjusted temperature (ratio, mass flows, pressure, power).
#include <benchmark/benchmark.h>

#include "fluids/fan_law_calc.h"
#include "fluids/fan_law_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

// Loading the window (controls, labels, defaults), showing it, and unloading it again.
void BM_OpenFanLaw(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::FanLawCalc::kName);
}
BENCHMARK(BM_OpenFanLaw)->Unit(benchmark::kMicrosecond);

// Enter in the adjusted temperature after a speed change.
void BM_FanLawEnterInDegF2(benchmark::State& state) {
    kvt::FanLawTexts in = kvt::FanLawDefaults(false);
    in.rpm2 = QStringLiteral("2000");
    in = kvt::EnterInSpeed2(in, false).texts;
    in.degf2 = QStringLiteral("200");
    for (auto _ : state) benchmark::DoNotOptimize(kvt::EnterInDegF2(in, false));
}
BENCHMARK(BM_FanLawEnterInDegF2);

}  // namespace
