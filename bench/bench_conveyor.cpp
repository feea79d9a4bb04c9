// The belt conveyor window: opening it, and the diameter search that runs all the way to 6 in.
#include <benchmark/benchmark.h>

#include "mechanical/drives/conveyor_calc.h"
#include "mechanical/drives/conveyor_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_OpenConveyor(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::CONVEYOR::kName);
}
BENCHMARK(BM_OpenConveyor)->Unit(benchmark::kMicrosecond);

// The worked U.S. conveyor with the allowable combined stress given.
kvt::ConveyorTexts WorkedConveyor(const QString& combinedStress) {
    kvt::ConveyorTexts t;
    t.length = QStringLiteral("216");
    t.width = QStringLiteral("24");
    t.belt_weight = QStringLiteral("2.2");
    t.friction = QStringLiteral(".35");
    t.sprocket_dia = QStringLiteral("6.16");
    t.belt_speed = QStringLiteral("60");
    t.product_weight = QStringLiteral("1000");
    t.operating_temp = QStringLiteral("350");
    t.expansion_coef = QStringLiteral(".00000633");
    t.chain = QStringLiteral("40");
    t.headshaft_teeth = QStringLiteral("36");
    t.gearbox_teeth = QStringLiteral("12");
    t.headshaft_dia = QStringLiteral("1");
    t.combined_stress = combinedStress;
    return t;
}

// The U.S. defaults with an allowable stress no shaft up to 6 in meets: 60, 1 and 1 trials.
void BM_ConveyorSearchToSixInches(benchmark::State& state) {
    const kvt::ConveyorTexts t = WorkedConveyor(QStringLiteral("1"));
    for (auto _ : state) benchmark::DoNotOptimize(kvt::CalculateConveyor(t, {}, false));
}
BENCHMARK(BM_ConveyorSearchToSixInches)->Unit(benchmark::kMicrosecond);

// The worked conveyor: its search ends at 1.281 in after 25 trials.
void BM_ConveyorWorkedSearch(benchmark::State& state) {
    const kvt::ConveyorTexts t = WorkedConveyor(QStringLiteral("6000"));
    for (auto _ : state) benchmark::DoNotOptimize(kvt::CalculateConveyor(t, {}, false));
}
BENCHMARK(BM_ConveyorWorkedSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
