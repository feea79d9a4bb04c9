// The safety-ventilation window: opening it (reading the solvent list and computing once), reading
// the list alone, and one calculation.
#include <benchmark/benchmark.h>

#include <QFile>

#include "fluids/safety_vent_calc.h"
#include "fluids/safety_vent_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_OpenSafetyVent(benchmark::State& state) {
    kvt::test::TestRun run;  // with the shipped solvent list
    kvt::bench::OpenAndUnload(state, kvt::SAFEVENT::kName);
}
BENCHMARK(BM_OpenSafetyVent)->Unit(benchmark::kMicrosecond);

// A full list of 101 solvents.
void BM_ReadSolvents(benchmark::State& state) {
    QByteArray list;
    for (int i = 0; i < kvt::kMaxSolvents; ++i)
        list += "\"Solvent, grade " + QByteArray::number(i) + "\"," + QByteArray::number(1000 + i) + "\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(kvt::ReadSolvents(list));
}
BENCHMARK(BM_ReadSolvents)->Unit(benchmark::kMicrosecond);

void BM_SolveVentilation(benchmark::State& state) {
    const kvt::VentTexts in{
        "3.785411784", "", "18.7013", "148.8889", "2.8316846592", "", "", "", "", "", "", ""};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kvt::SolveVentilation(in, kvt::VentMethod::PerBatch, kvt::LelMonitor::Percent50, true));
}
BENCHMARK(BM_SolveVentilation);

}  // namespace
