// Opening a 50 x 12 table in the general table viewer, offscreen: read, check, size, fill, show.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "common/registry.h"
#include "open_window.h"
#include "shell/general.h"
#include "shell/viewers/display_window.h"
#include "support/test_run.h"

namespace {

QByteArray Table50x12() {
    QByteArray t = "Benchmark table\r\nSaturated Steam, by Pressure (50 x 12)\r\n50,12,2,1\r\n";
    for (int c = 0; c < 12; ++c) t += QByteArray(c < 11 ? "1000," : "1000\r\n");
    for (int c = 0; c < 12; ++c) t += QByteArray(c < 11 ? "7," : "7\r\n");
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 12; ++c)
            t += (r < 2 ? QByteArray("\"Head, ") + QByteArray::number(c) + '"'
                        : QByteArray::number(r * 12.375 + c, 'f', 3)) +
                 (c < 11 ? "," : "\r\n");
    return t;
}

void BM_DisplayLoad50x12(benchmark::State& state) {
    kvt::test::TestRun run(false);
    run.writeDataFile(QStringLiteral("bench.dat"), Table50x12());
    const auto open = [] {
        kvt::GENERAL().table_file = QStringLiteral("bench.dat");
        kvt::GENERAL().table_help_id = 1370;
        kvt::ShowWindow(kvt::DISPLAY::kName);
        QCoreApplication::processEvents();  // the first paint
    };
    kvt::bench::OpenAndUnload(state, kvt::DISPLAY::kName, {.open = open, .timesDeletion = false});
    if (!run.fake().messages.empty()) state.SkipWithError("the table did not load");
}
BENCHMARK(BM_DisplayLoad50x12)->Unit(benchmark::kMillisecond);

}  // namespace
