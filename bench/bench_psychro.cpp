// The psychrometric window: opening it (which computes once), and one calculation.
#include <benchmark/benchmark.h>

#include "fluids/psychro_calc.h"
#include "fluids/psychro_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_OpenPsychro(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::Psychro::kName);
}
BENCHMARK(BM_OpenPsychro)->Unit(benchmark::kMicrosecond);

// Enter in the dry bulb with a dew point shown: every step, each written and read back as text.
void BM_PsychroEnterInDryBulb(benchmark::State& state) {
    const kvt::PsychroTexts in{"80", "21.1",     "50.0",     "50.5",   "10.3",  ".007842",
                               "55", "24.90245", "12.45122", ".50000", "25.364"};
    for (auto _ : state) benchmark::DoNotOptimize(kvt::EnterInDryBulbF(in, QStringLiteral("R"), true));
}
BENCHMARK(BM_PsychroEnterInDryBulb);

}  // namespace
