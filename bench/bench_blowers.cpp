// The blower wheel window: opening it (catalogue, wheel list and a first calculation), a
// calculation on the shipped catalogue, and the heaviest calculation the window allows.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "fluids/blower_calc.h"
#include "fluids/blower_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

QByteArray ShippedCatalogue() {
    QFile f(QDir(kvt::test::SourceDataDir()).filePath(kvt::kBlowerCatalogueUs));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Loading the window with the shipped catalogue, its first calculation, and unloading it again.
void BM_OpenBlowers(benchmark::State& state) {
    kvt::test::TestRun run(false);
    run.writeDataFile(kvt::kBlowerCatalogueUs, ShippedCatalogue());
    kvt::bench::OpenAndUnload(state, kvt::BLOWERS::kName);
}
BENCHMARK(BM_OpenBlowers)->Unit(benchmark::kMillisecond);

// Reading the shipped catalogue and finding a wheel, as every calculation does.
void BM_BlowerCatalogue(benchmark::State& state) {
    const QByteArray bytes = ShippedCatalogue();
    for (auto _ : state) {
        const kvt::WheelCatalogue c = kvt::ReadWheelCatalogue(bytes);
        benchmark::DoNotOptimize(kvt::FindWheel(c, QStringLiteral("15 x 15")));
    }
}
BENCHMARK(BM_BlowerCatalogue)->Unit(benchmark::kMicrosecond);

// The default duty on the largest shipped wheel: the searches, the tables, the list and the chart.
void BM_BlowerLargestShippedWheel(benchmark::State& state) {
    const kvt::WheelCatalogue c = kvt::ReadWheelCatalogue(ShippedCatalogue());
    const kvt::BlowerWheel& wheel = c.wheels.back();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kvt::CalculateBlower(QStringLiteral("8000"), QStringLiteral("2"), false, wheel));
}
BENCHMARK(BM_BlowerLargestShippedWheel)->Unit(benchmark::kMillisecond);

// A wheel whose pressure stays up to the 24000 cfm bound: every search, the free-delivery one
// included, runs to the bound, and at 71,875 rpm the free delivery (999,994 cfm) gives tables of
// a million entries, the largest the window builds.
void BM_BlowerSearchToTheBoundLargestTables(benchmark::State& state) {
    const kvt::WheelCatalogue c = kvt::ReadWheelCatalogue(
        "Size,A4,A3,A2,A1,A0,B4,B3,B2,B1,B0\r\n"
        "Flat,0,0,0,0,3,0,0,0,0.001,0\r\n");
    const kvt::BlowerWheel& wheel = c.wheels.front();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kvt::CalculateBlower(QStringLiteral("999990"), QStringLiteral("0.01"), false, wheel));
}
BENCHMARK(BM_BlowerSearchToTheBoundLargestTables)->Unit(benchmark::kMillisecond);

}  // namespace
