// Areas of Plane Figures: reading and placing the largest drawing of MAIN.PLT, and opening the
// window (the square set up and drawn).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include "common/registry.h"
#include "common/unit_factors.h"
#include "math/areas_calc.h"
#include "math/areas_plot.h"
#include "math/areas_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

QByteArray PlotFile() {
    QFile f(kvt::test::SourceDataDir() + QStringLiteral("/MAIN.PLT"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file as the window reads it for each drawing, and the section with the most records.
void BM_PlotLargestFigure(benchmark::State& state) {
    const QByteArray file = PlotFile();
    QString largest;
    size_t most = 0;
    for (const kvt::FigureEntry& f : kvt::FigureTable()) {
        const size_t n = kvt::PlotFigure(file, QString::fromLatin1(f.key), 4095, 2655).items.size();
        if (n > most) {
            most = n;
            largest = QString::fromLatin1(f.key);
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(kvt::PlotFigure(file, largest, 4095, 2655));
    state.SetLabel(largest.toStdString() + ", " + std::to_string(most) + " points and lines");
}
BENCHMARK(BM_PlotLargestFigure)->Unit(benchmark::kMicrosecond);

void BM_OpenAreas(benchmark::State& state) {
    kvt::test::TestRun run;
    kvt::bench::OpenAndUnload(state, QString::fromLatin1(kvt::Areas::kName));
    if (!run.fake().messages.empty()) state.SkipWithError("MAIN.PLT did not load");
}
BENCHMARK(BM_OpenAreas)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One Enter in the polygon's R box as a user presses it: the key through the box's filter, the
// nine boxes read, solved and written back, and the Tab that follows delivered.
void BM_AreasPolygonEnter(benchmark::State& state) {
    kvt::test::TestRun run;
    auto* w = qobject_cast<kvt::Areas*>(kvt::ShowWindow(QString::fromLatin1(kvt::Areas::kName)));
    w->Option[8]->setChecked(true);
    for (auto _ : state) {
        w->T[0]->setText(QStringLiteral("6"));
        w->T[3]->setText(QStringLiteral("10"));
        w->T[3]->setFocus();
        QTest::keyClick(w->T[3], Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    if (w->T[8]->text() != QStringLiteral("259.807621135331"))
        state.SkipWithError("the polygon did not solve");
    kvt::test::Settle();
}
BENCHMARK(BM_AreasPolygonEnter)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The circular segment's radius search, from the arc L and the chord c.
void SearchBench(benchmark::State& state, double len, double c) {
    kvt::SegmentSearch s;
    for (auto _ : state) s = kvt::SegmentRadiusSearch(len, c);
    state.SetLabel((s.found ? "r " + std::to_string(s.r) : std::string("refused")) + ", " +
                   std::to_string(s.trials) + " trials");
}

void BM_SegmentSearchL10C9(benchmark::State& state) { SearchBench(state, 10, 9); }
BENCHMARK(BM_SegmentSearchL10C9)->Unit(benchmark::kMicrosecond);

void BM_SegmentSearchL100C99(benchmark::State& state) { SearchBench(state, 100, 99); }
BENCHMARK(BM_SegmentSearchL100C99)->Unit(benchmark::kMicrosecond);

// A chord as long as its arc: refused before any trial.
void BM_SegmentSearchChordNotShorter(benchmark::State& state) { SearchBench(state, 10, 10); }
BENCHMARK(BM_SegmentSearchChordNotShorter)->Unit(benchmark::kMicrosecond);

// A valid chord whose radius lies near the 1 000 000 bound: the first pass steps about ten million
// times at 0.1, the longest a search can run.
void BM_SegmentSearchNearTheBound(benchmark::State& state) {
    const double len = 100000, r = 999000;
    const double a = kvt::kFigureDegreesPerRadian * len / r;
    SearchBench(state, len, kvt::SegmentChord(r, kvt::SegmentRise(r, a)));
}
BENCHMARK(BM_SegmentSearchNearTheBound)->Unit(benchmark::kMillisecond);

}  // namespace
