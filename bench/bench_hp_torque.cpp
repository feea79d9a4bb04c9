// The power-and-torque window: opening it, and one calculation.
#include <benchmark/benchmark.h>

#include "mechanical/shafts/hp_torque_calc.h"
#include "mechanical/shafts/hp_torque_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

// Loading the window (controls, captions), showing it, and unloading it again.
void BM_OpenHpTorque(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::HP_TORQUE::kName);
}
BENCHMARK(BM_OpenHpTorque)->Unit(benchmark::kMicrosecond);

// Enter in the power box: the torque from the power, the force from the rounded torque.
void BM_HpTorqueEnterInHp(benchmark::State& state) {
    const kvt::HpTorqueTexts in{QString(), QStringLiteral("2"), QString(), QStringLiteral("1750"),
                                QStringLiteral("10")};
    for (auto _ : state) benchmark::DoNotOptimize(kvt::EnterInHp(in, false));
}
BENCHMARK(BM_HpTorqueEnterInHp);

}  // namespace
