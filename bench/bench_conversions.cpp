// Conversion factors, engineering constants and orders of magnitude: reading the two list files
// and opening each window with the real files (the converter and the constants list read theirs
// as they open and fill their lists).
#include <benchmark/benchmark.h>

#include <QDir>

#include "math/constant_window.h"
#include "math/constants_calc.h"
#include "math/order_of_mag_window.h"
#include "math/unit_converter_calc.h"
#include "math/unit_converter_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_ReadConversionTable(benchmark::State& state) {
    const QString path = QDir(kvt::test::SourceDataDir()).filePath(kvt::kConversionFile);
    for (auto _ : state) benchmark::DoNotOptimize(kvt::ReadConversionTable(path));
}
BENCHMARK(BM_ReadConversionTable)->Unit(benchmark::kMicrosecond);

void BM_ReadConstantsTable(benchmark::State& state) {
    const QString path = QDir(kvt::test::SourceDataDir()).filePath(kvt::kConstantsFile);
    for (auto _ : state) benchmark::DoNotOptimize(kvt::ReadConstantsTable(path));
}
BENCHMARK(BM_ReadConstantsTable)->Unit(benchmark::kMicrosecond);

void Open(benchmark::State& state, const QString& name) {
    kvt::test::TestRun run;
    kvt::bench::OpenAndUnload(state, name);
}

void BM_OpenUnitConverter(benchmark::State& state) {
    Open(state, QString::fromLatin1(kvt::UnitConverter::kName));
}
BENCHMARK(BM_OpenUnitConverter)->Unit(benchmark::kMicrosecond);

void BM_OpenConstants(benchmark::State& state) { Open(state, QString::fromLatin1(kvt::CONSTANT::kName)); }
BENCHMARK(BM_OpenConstants)->Unit(benchmark::kMicrosecond);

void BM_OpenOrdersOfMagnitude(benchmark::State& state) {
    Open(state, QString::fromLatin1(kvt::OrderofMag::kName));
}
BENCHMARK(BM_OpenOrdersOfMagnitude)->Unit(benchmark::kMicrosecond);

}  // namespace
