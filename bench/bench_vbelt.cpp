// The V-belt drive window: opening it on the shipped catalogue, and a full search of both sides
// over a catalogue of 250 rows.
#include <benchmark/benchmark.h>

#include "mechanical/drives/vbelt_calc.h"
#include "mechanical/drives/vbelt_window.h"
#include "open_window.h"
#include "support/test_run.h"

namespace {

// Loading the window: reading SHEAVES.dat, filling the lists, the selections of the load and
// Auto Select, then unloading it again.
void BM_OpenVBelt(benchmark::State& state) {
    kvt::test::TestRun run;
    kvt::bench::OpenAndUnload(state, kvt::V_BELT::kName);
}
BENCHMARK(BM_OpenVBelt)->Unit(benchmark::kMillisecond);

// Case A over 250 rows that all fit both sides: 62,500 pairs tried.
void BM_VBeltSearch250(benchmark::State& state) {
    QByteArray bytes = "h1\r\nh2\r\n";
    for (int k = 0; k < 250; ++k)
        bytes += "FIXED,A," + QByteArray::number(3 + k * 0.06, 'f', 2) + "," +
                 QByteArray::number(3 + k * 0.06, 'f', 2) + ",4,H,in bushing,P\r\n";
    const kvt::SheaveCatalogue table = kvt::ReadSheaves(bytes).table;
    kvt::SearchInputs in;
    in.keys = {QStringLiteral("A"), kvt::kFixed, QStringLiteral("5/8"), QStringLiteral("1")};
    in.driverRpm = 1725;
    in.targetRpm = 1150;
    for (auto _ : state) benchmark::DoNotOptimize(kvt::SearchPairs(table, in, {}));
}
BENCHMARK(BM_VBeltSearch250)->Unit(benchmark::kMillisecond);

}  // namespace
