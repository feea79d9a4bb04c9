// The orifice flow window: opening it, and the area solution from a flow.
#include <benchmark/benchmark.h>

#include "fluids/orifice_calc.h"
#include "fluids/orifice_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

// Loading the window (controls, drawings, labels), showing it, and unloading it again.
void BM_OpenOrificeFlow(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::FlowCalc::kName);
}
BENCHMARK(BM_OpenOrificeFlow)->Unit(benchmark::kMicrosecond);

// Enter in the flow box: the area and the diameter.
void BM_OrificeEnterInFlow(benchmark::State& state) {
    const kvt::OrificeTexts in{QStringLiteral("1"), QStringLiteral(".785398"), QStringLiteral("1"),
                               QStringLiteral("1000"), QStringLiteral("0.6")};
    for (auto _ : state) benchmark::DoNotOptimize(kvt::EnterInFlow(in, false));
}
BENCHMARK(BM_OrificeEnterInFlow);

}  // namespace
