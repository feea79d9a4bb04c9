// The materials data windows with the shipped tables: reading the schedule 40, gauge and element
// tables, and opening each window (read, list, first row shown).
#include <benchmark/benchmark.h>

#include <QDir>

#include "materials/periodic_calc.h"
#include "materials/periodic_window.h"
#include "materials/sched40_calc.h"
#include "materials/sched40_window.h"
#include "materials/sheet_metal_calc.h"
#include "materials/sheet_metal_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

void BM_ReadSched40(benchmark::State& state) {
    const QString path = QDir(kvt::test::SourceDataDir()).filePath(kvt::kSched40File);
    for (auto _ : state) benchmark::DoNotOptimize(kvt::ReadSched40(path));
}
BENCHMARK(BM_ReadSched40)->Unit(benchmark::kMicrosecond);

void BM_ReadSheetTable(benchmark::State& state) {
    const QString path = QDir(kvt::test::SourceDataDir()).filePath(kvt::kSheetMetalFile);
    for (auto _ : state) benchmark::DoNotOptimize(kvt::ReadSheetTable(path));
}
BENCHMARK(BM_ReadSheetTable)->Unit(benchmark::kMicrosecond);

void Open(benchmark::State& state, const char* name) {
    kvt::test::TestRun run;
    const QString window = QString::fromLatin1(name);
    kvt::bench::OpenAndUnload(state, window);
}
void BM_OpenSched40(benchmark::State& state) { Open(state, kvt::Sched40::kName); }
BENCHMARK(BM_OpenSched40)->Unit(benchmark::kMicrosecond);
void BM_OpenSheetMet(benchmark::State& state) { Open(state, kvt::SheetMet::kName); }
BENCHMARK(BM_OpenSheetMet)->Unit(benchmark::kMicrosecond);

void BM_ReadPeriodic(benchmark::State& state) {
    const QString path = QDir(kvt::test::SourceDataDir()).filePath(kvt::kPeriodicFile);
    for (auto _ : state) benchmark::DoNotOptimize(kvt::ReadPeriodic(path));
}
BENCHMARK(BM_ReadPeriodic)->Unit(benchmark::kMicrosecond);

// The chart: 110 cells, the list, the panel and the first selection.
void BM_OpenPeriodic(benchmark::State& state) { Open(state, kvt::PERIODIC::kName); }
BENCHMARK(BM_OpenPeriodic)->Unit(benchmark::kMicrosecond);

}  // namespace
