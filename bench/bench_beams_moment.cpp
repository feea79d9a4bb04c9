// The beam and moment-of-inertia windows: opening them, their calculations, and painting the
// section drawings.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "mechanical/shafts/beams_calc.h"
#include "mechanical/shafts/beams_window.h"
#include "mechanical/shafts/moment_calc.h"
#include "mechanical/shafts/moment_sketch.h"
#include "mechanical/shafts/moment_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

// Loading each window (controls, captions, first calculation), showing it, and unloading it.
void BM_OpenBeamsAndMoment(benchmark::State& state) {
    kvt::test::TestRun run(false);
    const QString name = QString::fromLatin1(state.range(0) == 0 ? kvt::beams::kName : kvt::MOMENT_I::kName);
    kvt::bench::OpenAndUnload(state, name);
}
BENCHMARK(BM_OpenBeamsAndMoment)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One beam calculation: lenient zero tests, strict reading, the two masked results and the torque.
void BM_CalcBeam(benchmark::State& state) {
    const kvt::BeamTexts in{QStringLiteral("120"), QStringLiteral("1000"), QStringLiteral("10"),
                            QStringLiteral("5"), QStringLiteral("30000000")};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            kvt::CalcBeam(in, kvt::BeamSupport::Cantilevered, kvt::BeamLoad::Uniform, true));
}
BENCHMARK(BM_CalcBeam);

// The ten sections computed and formatted, as Enter in a dimension field does.
void BM_ComputeAllSections(benchmark::State& state) {
    const std::array<double, 4> dims{4, 6, 1, 2};
    for (auto _ : state) {
        for (int n = 1; n <= kvt::kSectionCount; ++n) {
            const kvt::SectionOutcome r = kvt::ComputeSection(static_cast<kvt::Section>(n), dims);
            benchmark::DoNotOptimize(kvt::FormatSection(r.properties));
        }
    }
}
BENCHMARK(BM_ComputeAllSections);

// Painting one section drawing at the window's size.
void BM_PaintSection(benchmark::State& state) {
    QImage image(320, 320, QImage::Format_RGB32);
    const auto section = static_cast<kvt::Section>(state.range(0));
    for (auto _ : state) {
        QPainter p(&image);
        kvt::PaintSection(p, QRectF(image.rect()), section, QFont());
    }
}
BENCHMARK(BM_PaintSection)->DenseRange(1, kvt::kSectionCount)->Unit(benchmark::kMicrosecond);

}  // namespace
