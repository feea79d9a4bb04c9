// The electrical windows: opening each of the four, the inductor's gauge search and its design
// from the turns, and an Ohm's-law solution.
#include <benchmark/benchmark.h>

#include "electrical/inductor_calc.h"
#include "electrical/inductor_window.h"
#include "electrical/ip_codes_window.h"
#include "electrical/nema_box_window.h"
#include "electrical/ohms_law_calc.h"
#include "electrical/ohms_law_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

// Loading the window (controls, wheel, gauge list), showing it, and unloading it again.
void BM_OpenElectricalWindow(benchmark::State& state, const char* name) {
    kvt::test::TestRun run(false);
    const QString window = QString::fromLatin1(name);
    kvt::bench::OpenAndUnload(state, window);
}
BENCHMARK_CAPTURE(BM_OpenElectricalWindow, OHMS_LAW, kvt::OHMS_LAW::kName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenElectricalWindow, inductor, kvt::inductor::kName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenElectricalWindow, Nema_box, kvt::Nema_box::kName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenElectricalWindow, IP_Codes, kvt::IP_Codes::kName)->Unit(benchmark::kMicrosecond);

// The gauge search over the whole table: a pitch no gauge fits.
void BM_InductorGaugeSearch(benchmark::State& state) {
    double pitch = 0.0005;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pitch);
        benchmark::DoNotOptimize(kvt::GaugeForPitch(pitch));
    }
}
BENCHMARK(BM_InductorGaugeSearch);

// Enter in the turns box: the search, the gauge's wire boxes, the inductance and the wire run.
void BM_InductorTurnsEntry(benchmark::State& state) {
    kvt::InductorState s = kvt::LoadedInductor(false);
    s.texts.coil_length = QStringLiteral("1");
    s.texts.coil_dia = QStringLiteral("0.5");
    s.texts.turns = QStringLiteral("20");
    for (auto _ : state) benchmark::DoNotOptimize(kvt::TurnsEntry(s, false));
}
BENCHMARK(BM_InductorTurnsEntry);

void BM_OhmsLawSolve(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SolveOhmsLaw(QStringLiteral("W"), 10, 2, 4));
}
BENCHMARK(BM_OhmsLawSolve);

}  // namespace
