// Fastener torque, the screw thread tables and the keys card: the longest calculation (the metric
// force search running through all 50 sizes to 50 mm), reading a thread table, and opening the
// three windows.
#include <benchmark/benchmark.h>

#include <QDir>

#include "common/registry.h"
#include "mechanical/drives/fastener_calc.h"
#include "mechanical/drives/fastener_window.h"
#include "mechanical/drives/keyways_window.h"
#include "mechanical/drives/screws_calc.h"
#include "mechanical/drives/screws_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

// A force no size up to 50 mm carries: 50 trials.
void BM_FastenerMetricSearchTo50mm(benchmark::State& state) {
    const kvt::FastenerTexts in{QStringLiteral("200"), QStringLiteral("12"), QStringLiteral(".20"),
                                QStringLiteral("1000000"), QString()};
    for (auto _ : state)
        benchmark::DoNotOptimize(kvt::CalcFastener(in, kvt::kModeForce, kvt::ThreadSeries::Coarse, true));
}
BENCHMARK(BM_FastenerMetricSearchTo50mm);

void BM_ReadInchThreadTable(benchmark::State& state) {
    const QString path = QDir(kvt::test::SourceDataDir()).filePath(QStringLiteral("screwthd.dat"));
    for (auto _ : state) benchmark::DoNotOptimize(kvt::ReadThreadTable(path));
}
BENCHMARK(BM_ReadInchThreadTable)->Unit(benchmark::kMicrosecond);

// Loading and showing a window, and unloading it again.
void OpenAndClose(benchmark::State& state, const QString& name, bool activate) {
    kvt::test::TestRun run;
    const auto open = [&] {
        kvt::ToolWindow* w = kvt::ShowWindow(name);
        // What the screw window does each time it becomes active: read the table, fill the list.
        if (activate) w->Form_Activate();
    };
    kvt::bench::OpenAndUnload(state, name, {.open = open, .timesDeletion = false});
}

void BM_OpenFastener(benchmark::State& state) { OpenAndClose(state, kvt::fastener::kName, false); }
BENCHMARK(BM_OpenFastener)->Unit(benchmark::kMicrosecond);

void BM_OpenScrewsWithItsTable(benchmark::State& state) { OpenAndClose(state, kvt::screws::kName, true); }
BENCHMARK(BM_OpenScrewsWithItsTable)->Unit(benchmark::kMicrosecond);

void BM_OpenKeysCard(benchmark::State& state) { OpenAndClose(state, kvt::keyways::kName, false); }
BENCHMARK(BM_OpenKeysCard)->Unit(benchmark::kMicrosecond);

}  // namespace
