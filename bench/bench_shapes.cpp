// The structural shape browsers: reading the largest families from the shipped tables (the W
// beams; the unequal angles with their section properties) and opening the browsers on them.
#include <benchmark/benchmark.h>

#include "materials/angle_calc.h"
#include "materials/shape_calc.h"
#include "materials/shape_table.h"
#include "materials/steelang_window.h"
#include "materials/wbeams_window.h"
#include "open_window.h"
#include "shell/general.h"
#include "support/test_run.h"

namespace {

void BM_ReadWBeams(benchmark::State& state) {
    const QString path = kvt::test::SourceDataDir() + QStringLiteral("/structre.dat");
    for (auto _ : state) {
        kvt::ShapeFamily f = kvt::ReadShapeFamily(path, QStringLiteral("[STEEL W-BEAMS]"), kvt::kBeamFields,
                                                  kvt::kBeamCapacity);
        benchmark::DoNotOptimize(kvt::BeamRows(f, true));
    }
}
BENCHMARK(BM_ReadWBeams)->Unit(benchmark::kMicrosecond);

void BM_ReadUnequalAnglesWithProperties(benchmark::State& state) {
    const QString path = kvt::test::SourceDataDir() + QStringLiteral("/structre.dat");
    for (auto _ : state) {
        kvt::ShapeFamily f = kvt::ReadShapeFamily(path, QStringLiteral("[STEEL UNEQUAL ANGLES]"),
                                                  kvt::kAngleFields, kvt::kAngleCapacity);
        benchmark::DoNotOptimize(kvt::AngleRows(f, false, kvt::kSteelWeightInch));
    }
}
BENCHMARK(BM_ReadUnequalAnglesWithProperties)->Unit(benchmark::kMicrosecond);

void OpenBrowser(benchmark::State& state, const char* window, const char* section) {
    kvt::test::TestRun run;
    kvt::GENERAL().shape_section = QString::fromLatin1(section);
    kvt::GENERAL().shape_title = QStringLiteral("Shapes");
    kvt::GENERAL().shape_material = QStringLiteral("Steel");
    const QString name = QString::fromLatin1(window);
    kvt::bench::OpenAndUnload(state, name);
    if (!run.fake().messages.empty()) state.SkipWithError("the family did not load");
}

void BM_OpenWbeams(benchmark::State& state) { OpenBrowser(state, kvt::Wbeams::kName, "[STEEL W-BEAMS]"); }
BENCHMARK(BM_OpenWbeams)->Unit(benchmark::kMillisecond);

void BM_OpenSteelAng(benchmark::State& state) {
    OpenBrowser(state, kvt::SteelAng::kName, "[STEEL UNEQUAL ANGLES]");
}
BENCHMARK(BM_OpenSteelAng)->Unit(benchmark::kMillisecond);

}  // namespace
