// Printing a window to a PDF file: one page of the printer's size, the picture at the laid-out
// corner at 94 % of the laid-out size, checked on the page as a PDF reader renders it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "print_test_support.h"
#include "shell/general.h"
#include "shell/print/print_request.h"

namespace kvt::test {
namespace {

struct RenderedPdf {
    int pages = 0;
    QString pageSize;  // as the PDF reports it, "612 x 792 pts"
    QImage page;       // page 1 at 72 dots per inch: one pixel per point
};

// Reads a PDF back with the poppler tools; empty when they are missing or the file is no PDF.
std::optional<RenderedPdf> ReadPdf(const QString& pdf) {
    const QString info = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString render = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (info.isEmpty() || render.isEmpty()) return std::nullopt;
    RenderedPdf out;
    QProcess p;
    p.start(info, {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return std::nullopt;
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([^(\\n]*?)\\s*(\\(|\\n)")).match(text);
    out.pages = pages.captured(1).toInt();
    out.pageSize = size.captured(1);
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    if (QProcess::execute(render, {"-r", "72", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, prefix}) !=
        0)
        return std::nullopt;
    out.page = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    return out;
}

bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

// The picture fills `rect` (points) on the page and nothing just outside it does.
void ExpectPictureAt(const QImage& page, QRectF rect, QColor colour) {
    const QRect in = rect.toAlignedRect().adjusted(2, 2, -3, -3);
    for (QPoint p : {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight(), in.center()})
        EXPECT_TRUE(Near(page.pixelColor(p), colour)) << p.x() << "," << p.y();
    const QRect out = rect.toAlignedRect().adjusted(-2, -2, 2, 2);
    for (QPoint p : {out.topLeft(), out.topRight(), out.bottomLeft(), out.bottomRight()})
        EXPECT_TRUE(Near(page.pixelColor(p), Qt::white)) << p.x() << "," << p.y();
}

class PrintPdfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "pdftoppm is not installed";
    }
    TestRun run{false};  // no data files needed
};

TEST_F(PrintPdfTest, PrintedPageHoldsThePictureWhereTheLayoutPutsIt) {
    // The layout measures from the printer's drawing origin, the corner of its printable area.
    for (double printerMargin : {0.0, 0.5}) {
        SCOPED_TRACE(printerMargin);
        UseLetterPage(run.fake(), printerMargin);
        QFile::remove(run.fake().pdfPath());
        auto source = PlainWindow(400, 200, Qt::red);  // 6000 x 3000 twips
        PrintWindow(source.get());
        Page_Setup* w = FindPageSetup();
        ASSERT_TRUE(w);
        TypeAndEnter(w->txt_left_margin, "0.5");
        TypeAndEnter(w->txt_top_margin, "1");
        w->btn_print->click();
        Settle();
        EXPECT_FALSE(FindPageSetup());

        const auto pdf = ReadPdf(run.fake().pdfPath());
        ASSERT_TRUE(pdf);
        EXPECT_EQ(pdf->pages, 1);
        EXPECT_EQ(pdf->pageSize, "612 x 792 pts");
        ASSERT_EQ(pdf->page.size(), QSize(612, 792));
        // 720 and 1440 twips from the origin are 36 and 72 points; 94 % of 6000 x 3000 twips is
        // 282 x 141 points.
        const double origin = printerMargin * 72;
        ExpectPictureAt(pdf->page, QRectF(origin + 36, origin + 72, 282, 141), Qt::red);
    }
}

TEST_F(PrintPdfTest, SecondRequestPrintsTheNewPictureAtItsSize) {
    UseLetterPage(run.fake());
    auto first = PlainWindow(400, 200, Qt::red);
    auto second = PlainWindow(300, 300, Qt::blue);  // 4500 x 4500 twips
    PrintWindow(first.get());
    TypeAndEnter(FindPageSetup()->txt_left_margin, "0.5");
    TypeAndEnter(FindPageSetup()->txt_top_margin, "1");
    PrintWindow(second.get());
    FindPageSetup()->btn_print->click();

    const auto pdf = ReadPdf(run.fake().pdfPath());
    ASSERT_TRUE(pdf);
    // 94 % of 4500 twips is 211.5 points, at the margins the open window kept.
    ExpectPictureAt(pdf->page, QRectF(36, 72, 211.5, 211.5), Qt::blue);
    for (int y = 0; y < pdf->page.height(); y += 4)
        for (int x = 0; x < pdf->page.width(); x += 4)
            ASSERT_FALSE(Near(pdf->page.pixelColor(x, y), Qt::red));
}

TEST_F(PrintPdfTest, WithoutAPrinterThePdfFileIsAskedForOnceForTheRun) {
    UseLetterPage(run.fake());
    FakePlatform& fake = run.fake();
    fake.printer().setOutputFileName(QString());
    QTemporaryDir dir;
    auto source = PlainWindow(400, 200, Qt::red);

    // Cancelling the file dialog prints nothing and leaves the window open.
    PrintWindow(source.get());
    FindPageSetup()->btn_print->click();
    ASSERT_EQ(fake.saveRequests.size(), 1u);
    EXPECT_EQ(fake.saveRequests[0].filter, "PDF Files (*.pdf)|*.pdf");
    EXPECT_TRUE(fake.saveRequests[0].confirmOverwrite);
    EXPECT_TRUE(FindPageSetup());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A file that cannot be written is reported, and the next Print asks again.
    fake.fileAnswers = {dir.filePath(QStringLiteral("missing/page.pdf")),
                        dir.filePath(QStringLiteral("page"))};
    FindPageSetup()->btn_print->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("missing/page.pdf")));
    EXPECT_TRUE(FindPageSetup());
    // A name without an extension gets ".pdf".
    FindPageSetup()->btn_print->click();
    EXPECT_EQ(fake.saveRequests.size(), 3u);
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    Settle();
    EXPECT_FALSE(FindPageSetup());

    // The next print goes to the same file without asking.
    QFile::remove(pdf);
    PrintWindow(source.get());
    FindPageSetup()->btn_print->click();
    EXPECT_EQ(fake.saveRequests.size(), 3u);
    const auto read = ReadPdf(pdf);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pages, 1);

    // Where a printer is installed, no file is asked for.
    fake.printersInstalled = true;
    fake.printer().setOutputFileName(fake.pdfPath());
    PrintWindow(source.get());
    FindPageSetup()->btn_print->click();
    EXPECT_EQ(fake.saveRequests.size(), 3u);
    EXPECT_TRUE(QFile::exists(fake.pdfPath()));
}

}  // namespace
}  // namespace kvt::test
