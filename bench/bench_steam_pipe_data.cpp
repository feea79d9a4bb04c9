// The steam and pipe data windows: the sizing search that walks to 12 in, reading the steel pipe
// section, and opening the pipe data window (which reads it and shows the first size).
#include <benchmark/benchmark.h>

#include <QDir>

#include "fluids/pipe_data_calc.h"
#include "fluids/pipe_data_window.h"
#include "fluids/steam_calc.h"
#include "fluids/steam_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

// A flow no 12 in pipe carries: the search runs through every diameter to 12.001 in.
void BM_SteamSizingToTwelveInches(benchmark::State& state) {
    const kvt::SteamTexts in{QStringLiteral("100"), QStringLiteral("1.049"), QStringLiteral(".023"),
                             QStringLiteral("1"), QStringLiteral("1E9")};
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SizeSteamPipeRun(in, false));
}
BENCHMARK(BM_SteamSizingToTwelveInches)->Unit(benchmark::kMicrosecond);

void BM_ReadSteelPipeSection(benchmark::State& state) {
    const QString path = QDir(kvt::test::SourceDataDir()).filePath(kvt::kPipeTableFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(kvt::ReadPipeSection(path, QStringLiteral("[STEEL PIPE]"), false));
}
BENCHMARK(BM_ReadSteelPipeSection)->Unit(benchmark::kMicrosecond);

void BM_OpenPipeData(benchmark::State& state) {
    kvt::test::TestRun run;
    kvt::bench::OpenAndUnload(state, kvt::pipedata::kName);
}
BENCHMARK(BM_OpenPipeData)->Unit(benchmark::kMicrosecond);

void BM_OpenSteam(benchmark::State& state) {
    kvt::test::TestRun run(false);
    kvt::bench::OpenAndUnload(state, kvt::steamflo::kName);
}
BENCHMARK(BM_OpenSteam)->Unit(benchmark::kMicrosecond);

}  // namespace
