// The print request offscreen: a window's picture taken and laid out in a freshly opened Page
// Setup window, and printing that picture to a PDF page.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/registry.h"
#include "open_window.h"
#include "shell/print/page_setup_window.h"
#include "shell/print/print_request.h"
#include "support/test_run.h"

namespace {

// A window of 520 x 267 pixels with something on it to picture.
std::unique_ptr<QWidget> SourceWindow() {
    auto w = std::make_unique<QWidget>();
    w->resize(520, 267);
    auto* b = new QPushButton(QStringLiteral("Print"), w.get());
    b->setGeometry(400, 220, 100, 30);
    return w;
}

void BM_PrintRequestOpensPageSetup(benchmark::State& state) {
    kvt::test::TestRun run(false);
    auto source = SourceWindow();
    const auto open = [&] {
        kvt::PrintWindow(source.get());
        QCoreApplication::processEvents();  // the first paint
    };
    kvt::bench::OpenAndUnload(state, kvt::Page_Setup::kName, {.open = open, .timesDeletion = false});
    if (!run.fake().messages.empty()) state.SkipWithError("the request was refused");
}
BENCHMARK(BM_PrintRequestOpensPageSetup)->Unit(benchmark::kMillisecond);

void BM_PrintToPdf(benchmark::State& state) {
    kvt::test::TestRun run(false);
    run.fake().printer().setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}));
    auto source = SourceWindow();
    QTemporaryDir dir;
    int printed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Without a printer each print asks for its PDF file: answered with a new one each time.
        run.fake().fileAnswers = {dir.filePath(QStringLiteral("page%1.pdf").arg(++printed))};
        kvt::PrintWindow(source.get());
        auto* w =
            qobject_cast<kvt::Page_Setup*>(kvt::WindowRegistry::instance().find(kvt::Page_Setup::kName));
        state.ResumeTiming();
        w->btn_print->click();
        state.PauseTiming();
        kvt::test::Settle();
        state.ResumeTiming();
    }
    if (!run.fake().messages.empty() || !QFile::exists(dir.filePath(QStringLiteral("page1.pdf"))))
        state.SkipWithError("nothing was printed");
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
