// The fluid-flow window: opening it, a forward calculation and the flow searches.
#include <benchmark/benchmark.h>

#include "fluids/fluid_flow_calc.h"
#include "fluids/fluid_flow_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

kvt::FlowTexts Pipe(const char* diameter) {
    kvt::FlowTexts t;
    t[kvt::kDiameter] = QString::fromLatin1(diameter);
    t[kvt::kLength] = QStringLiteral("100");
    t[kvt::kGpm] = QStringLiteral("50");
    t[kvt::kZ] = QStringLiteral("0");
    t[kvt::kDensity] = QStringLiteral("62.42");
    t[kvt::kCentipoise] = QStringLiteral("1");
    t[kvt::kRoughness] = QStringLiteral(".0005");
    for (int i = kvt::kElbows90L; i <= kvt::kTeeBranch; ++i) t[i] = QStringLiteral("0");
    t[kvt::kFeet] = QStringLiteral("10");
    return t;
}

// Loading the window (34 boxes and their captions), showing it, and unloading it again.
void BM_OpenFluidFlow(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::flow_2::kName);
}
BENCHMARK(BM_OpenFluidFlow)->Unit(benchmark::kMicrosecond);

// Enter in the flow box: the results at 50 gal/min in a 2-in pipe.
void BM_FluidFlowForward(benchmark::State& state) {
    const kvt::FlowTexts in = Pipe("2");
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveFlow(in, QStringLiteral("GPM"), 0, false));
}
BENCHMARK(BM_FluidFlowForward)->Unit(benchmark::kMicrosecond);

// Enter on a head of 10 ft in a 2-in pipe: the three stages find about 71.748 gal/min.
void BM_FluidFlowHeadSearch(benchmark::State& state) {
    const kvt::FlowTexts in = Pipe("2");
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveFlow(in, QStringLiteral("HEAD"), 0, false));
}
BENCHMARK(BM_FluidFlowHeadSearch)->Unit(benchmark::kMicrosecond);

// Enter on a head of 10 ft in a 24-in pipe: no flow up to 1000 gal/min reaches it, so the first
// stage runs to its bound.
void BM_FluidFlowSearchToBound(benchmark::State& state) {
    const kvt::FlowTexts in = Pipe("24");
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveFlow(in, QStringLiteral("HEAD"), 0, false));
}
BENCHMARK(BM_FluidFlowSearchToBound)->Unit(benchmark::kMicrosecond);

}  // namespace
