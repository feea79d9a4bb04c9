// The sprocket window: opening it, one calculation with its hub catalogue lookup, and the scripts.
#include <benchmark/benchmark.h>

#include "mechanical/drives/sprocket_calc.h"
#include "mechanical/drives/sprocket_scripts.h"
#include "mechanical/drives/sprocket_window.h"
#include "open_window.h"
#include "shell/general.h"
#include "support/test_run.h"

namespace {

void BM_OpenSprocket(benchmark::State& state) {
    kvt::test::TestRun run;
    kvt::bench::OpenAndUnload(state, kvt::SPROCKET::kName);
}
BENCHMARK(BM_OpenSprocket)->Unit(benchmark::kMicrosecond);

// Chain 40, 18 teeth, finished bore: the catalogue file is read and searched as the window does.
void BM_SprocketCalculation(benchmark::State& state) {
    kvt::test::TestRun run;
    const QString path = kvt::DataFilePath(QStringLiteral("SPROCKET.dat"));
    const kvt::SprocketInputs in{QStringLiteral("40"), QStringLiteral("18"), kvt::kFinishedBore,
                                 QStringLiteral("1")};
    kvt::SprocketState s;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kvt::CalculateSprocket(in, s, false, [&path] { return kvt::ReadSprocketCatalogue(path); }));
}
BENCHMARK(BM_SprocketCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

kvt::ScriptRequest WorkedSprocket() {
    kvt::ScriptRequest r;
    kvt::CalculateSprocket({QStringLiteral("40"), QStringLiteral("18"), -1, QStringLiteral("1")}, r.sprocket,
                           false, {});
    r.teeth = 18;
    r.type_text = QStringLiteral("FINISHED BORE");
    r.hub_text = QStringLiteral("2.25");
    return r;
}

// Each writer's lines, and both files written as the button writes them.
void BM_SprocketEndViewScript(benchmark::State& state) {
    const kvt::ScriptRequest r = WorkedSprocket();
    for (auto _ : state) benchmark::DoNotOptimize(kvt::EndViewScript(r));
}
BENCHMARK(BM_SprocketEndViewScript)->Unit(benchmark::kMicrosecond);

void BM_SprocketSideViewScript(benchmark::State& state) {
    const kvt::ScriptRequest r = WorkedSprocket();
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SideViewScript(r));
}
BENCHMARK(BM_SprocketSideViewScript)->Unit(benchmark::kMicrosecond);

void BM_SprocketEndViewFiles(benchmark::State& state) {
    kvt::test::TestRun run(false);
    const kvt::ScriptRequest r = WorkedSprocket();
    const QString temp = run.dataFolder() + QStringLiteral("T-E-M-P.SCR");
    const QString chosen = run.dataFolder() + QStringLiteral("sprock-e.scr");
    for (auto _ : state) {
        const kvt::ScriptLines lines = kvt::EndViewScript(r);
        QStringList copy;
        kvt::WriteScriptFile(temp, lines.temp, false, nullptr);
        kvt::ReadScriptFile(temp, copy, nullptr);
        for (QString& l : copy) l = kvt::CopyScriptLine(l);
        benchmark::DoNotOptimize(kvt::WriteScriptFile(chosen, copy, true, nullptr));
    }
}
BENCHMARK(BM_SprocketEndViewFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
