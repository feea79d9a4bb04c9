// The decimal - fraction - metric and temperature windows: opening them, and their heaviest steps.
#include <benchmark/benchmark.h>

#include "math/decfract_calc.h"
#include "math/decfract_window.h"
#include "math/temp_cvt_calc.h"
#include "math/temp_cvt_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_OpenDecFract(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, QString::fromLatin1(kvt::DecFract::kName));
}
BENCHMARK(BM_OpenDecFract)->Unit(benchmark::kMicrosecond);

void BM_OpenTempCvt(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, QString::fromLatin1(kvt::TEMP_CVT::kName));
}
BENCHMARK(BM_OpenTempCvt)->Unit(benchmark::kMicrosecond);

// The fraction step: reading the fraction, stepping, the new fraction and the millimetres.
void BM_DecFractSpin2(benchmark::State& state) {
    const kvt::DecFractTexts in{QStringLiteral("2.390625"), QStringLiteral("-3- 25/ 64"),
                                QStringLiteral("60.7")};
    for (auto _ : state) benchmark::DoNotOptimize(kvt::Spin2Step(in, -1));
}
BENCHMARK(BM_DecFractSpin2);

// The Kelvin bar's change: a chain of three conversions and three roundings to hundredths.
void BM_TempKelvinBarChange(benchmark::State& state) {
    const kvt::TempTexts in{QStringLiteral("212"), QStringLiteral("100"), QStringLiteral("671.69"),
                            QStringLiteral("373.16")};
    for (auto _ : state) benchmark::DoNotOptimize(kvt::BarMoved(kvt::TempScale::Kelvin, 374, in));
}
BENCHMARK(BM_TempKelvinBarChange);

}  // namespace
