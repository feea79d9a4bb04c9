// Printing a window to a PDF file: one page of the printer's size, the picture at the laid-out
// corner at 94 % of the laid-out size in the window's own proportions, checked on the page as a
// PDF reader renders it; and a new file for each print, asked for every time.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>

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

bool HavePdfTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// Reads a PDF back with the poppler tools, page 1 rendered at `dpi`; empty when they are missing
// or the file is no PDF.
std::optional<RenderedPdf> ReadPdf(const QString& pdf, int dpi = 72) {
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
    const QString resolution = QString::fromLatin1(std::to_string(dpi).c_str());
    if (QProcess::execute(render,
                          {"-r", resolution, "-png", "-singlefile", "-f", "1", "-l", "1", pdf, prefix}) != 0)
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

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A window that paints a black disc on white, as wide as the window is high.
class DiscWindow : public QWidget {
  public:
    DiscWindow() {
        setWindowTitle(QStringLiteral("Disc"));
        resize(600, 80);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const double d = height() - 4;
        p.drawEllipse(QRectF(width() / 2.0 - d / 2, 2, d, d));
    }
};

// The bounding box of the dark pixels of an image.
QRect DarkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

class PrintPdfTest : public ::testing::Test {
  protected:
    void SetUp() override { UseLetterPage(run.fake()); }

    // Print in Page_Setup, the file dialog answered with `path` (a cancel when empty).
    void PrintAnswering(const QString& path) {
        if (path.isEmpty())
            run.fake().fileAnswers.push_back(std::nullopt);
        else
            run.fake().fileAnswers.push_back(path);
        FindPageSetup()->btn_print->click();
        Settle();
    }

    TestRun run{false};  // no data files needed
    QTemporaryDir dir;
};

TEST_F(PrintPdfTest, PrintedPageHoldsThePictureWhereTheLayoutPutsIt) {
    if (!HavePdfTools()) GTEST_SKIP() << "pdfinfo and pdftoppm are not installed";
    // The layout measures from the printer's drawing origin, the corner of its printable area.
    for (double printerMargin : {0.0, 0.5}) {
        SCOPED_TRACE(printerMargin);
        UseLetterPage(run.fake(), printerMargin);
        const QString path = dir.filePath(printerMargin == 0 ? "none.pdf" : "half.pdf");
        auto source = PlainWindow(400, 200, Qt::red);  // 6000 x 3000 twips
        PrintWindow(source.get());
        Page_Setup* w = FindPageSetup();
        ASSERT_TRUE(w);
        TypeAndEnter(w->txt_left_margin, "0.5");
        TypeAndEnter(w->txt_top_margin, "1");
        PrintAnswering(path);
        EXPECT_FALSE(FindPageSetup());

        const auto pdf = ReadPdf(path);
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
    if (!HavePdfTools()) GTEST_SKIP() << "pdfinfo and pdftoppm are not installed";
    auto first = PlainWindow(400, 200, Qt::red);
    auto second = PlainWindow(300, 300, Qt::blue);  // 4500 x 4500 twips
    PrintWindow(first.get());
    TypeAndEnter(FindPageSetup()->txt_left_margin, "0.5");
    TypeAndEnter(FindPageSetup()->txt_top_margin, "1");
    PrintWindow(second.get());
    const QString path = dir.filePath(QStringLiteral("second.pdf"));
    PrintAnswering(path);

    const auto pdf = ReadPdf(path);
    ASSERT_TRUE(pdf);
    // 94 % of 4500 twips is 211.5 points, at the margins the open window kept.
    ExpectPictureAt(pdf->page, QRectF(36, 72, 211.5, 211.5), Qt::blue);
    for (int y = 0; y < pdf->page.height(); y += 4)
        for (int x = 0; x < pdf->page.width(); x += 4)
            ASSERT_FALSE(Near(pdf->page.pixelColor(x, y), Qt::red));
}

TEST_F(PrintPdfTest, APrintedCircleIsRound) {
    if (!HavePdfTools()) GTEST_SKIP() << "pdfinfo and pdftoppm are not installed";
    // A wide, low window shown with its frame: a size taken from the frame would stretch the
    // disc far more in height than in width.
    DiscWindow source;
    source.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&source));
    ASSERT_NE(source.frameGeometry().size(), source.size()) << "the test needs a framed window";
    PrintWindow(&source);
    FindPageSetup()->chk_full_width->setChecked(true);  // large on the page, for a fine measure
    const QString path = dir.filePath(QStringLiteral("disc.pdf"));
    PrintAnswering(path);

    const auto pdf = ReadPdf(path, 300);
    ASSERT_TRUE(pdf);
    const QRect disc = DarkBox(pdf->page);
    // 76 of 600 pixels across 94 % of 8.5 inches: about 303 dots at 300 dots per inch.
    ASSERT_GT(disc.width(), 250);
    EXPECT_NEAR(static_cast<double>(disc.height()) / disc.width(), 1.0, 0.01)
        << disc.width() << " x " << disc.height();
}

// A window far wider than the page prints whole: shrunk in its proportions until it spans the
// printable width, its far end on the page, through a PDF file and through a printer alike.
TEST_F(PrintPdfTest, WindowWiderThanThePagePrintsWholeWithinIt) {
    if (!HavePdfTools()) GTEST_SKIP() << "pdfinfo and pdftoppm are not installed";
    UseLetterPage(run.fake(), 0.5);                 // printable 7.5 x 10 inches: 540 x 720 points
    auto source = PlainWindow(1500, 200, Qt::red);  // 22500 x 3000 twips
    QWidget end(source.get());                      // its far end blue
    QPalette pal = end.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    end.setPalette(pal);
    end.setAutoFillBackground(true);
    end.setGeometry(1400, 0, 100, 200);
    for (bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "printer" : "PDF file");
        run.fake().printersInstalled = printer;
        const QString path = printer ? run.fake().pdfPath() : dir.filePath(QStringLiteral("wide.pdf"));
        PrintWindow(source.get());
        if (printer) {
            FindPageSetup()->btn_print->click();
            Settle();
        } else {
            PrintAnswering(path);
        }
        ASSERT_FALSE(FindPageSetup());
        EXPECT_TRUE(GENERAL().print_layout.fitted);

        const auto pdf = ReadPdf(path);
        ASSERT_TRUE(pdf);
        const QImage& page = pdf->page;
        // 540 points across from the printable corner (36, 36); 540 x 200 / 1500 = 72 high.
        EXPECT_TRUE(Near(page.pixelColor(40, 70), Qt::red));
        EXPECT_TRUE(Near(page.pixelColor(572, 40), Qt::blue));
        EXPECT_TRUE(Near(page.pixelColor(572, 104), Qt::blue));
        EXPECT_TRUE(Near(page.pixelColor(580, 70), Qt::white));
        EXPECT_TRUE(Near(page.pixelColor(300, 112), Qt::white));
        EXPECT_TRUE(Near(page.pixelColor(32, 70), Qt::white));
    }
}

TEST_F(PrintPdfTest, TwoPrintsInARowGiveTwoFilesTheFirstUnchanged) {
    FakePlatform& fake = run.fake();
    auto red = PlainWindow(400, 200, Qt::red);
    red->setWindowTitle(QStringLiteral("Power  and  Torque"));
    auto blue = PlainWindow(300, 300, Qt::blue);
    blue->setWindowTitle(QStringLiteral("Power  and  Torque"));

    // The first print offers the window's caption and 1, in the documents folder.
    PrintWindow(red.get());
    PrintAnswering(dir.filePath(QStringLiteral("Power and Torque 1.pdf")));
    ASSERT_EQ(fake.saveRequests.size(), 1u);
    const FileDialogRequest& first = fake.saveRequests[0];
    EXPECT_EQ(first.title, "Print to PDF File");
    EXPECT_EQ(first.filter, "PDF Files (*.pdf)|*.pdf");
    EXPECT_EQ(first.offeredName, "Power and Torque 1.pdf");
    EXPECT_TRUE(first.confirmOverwrite);
    EXPECT_EQ(first.defaultSuffix, "pdf");
    const QString one = dir.filePath(QStringLiteral("Power and Torque 1.pdf"));
    const QByteArray firstBytes = Bytes(one);
    ASSERT_TRUE(firstBytes.startsWith("%PDF"));

    // The second asks again, in the folder of the first, with a name no file has.
    PrintWindow(blue.get());
    PrintAnswering(dir.filePath(QStringLiteral("Power and Torque 2.pdf")));
    ASSERT_EQ(fake.saveRequests.size(), 2u);
    EXPECT_EQ(QDir(fake.saveRequests[1].startFolder), QDir(dir.path()));
    EXPECT_EQ(fake.saveRequests[1].offeredName, "Power and Torque 2.pdf");
    EXPECT_EQ(Bytes(one), firstBytes);
    const QString two = dir.filePath(QStringLiteral("Power and Torque 2.pdf"));
    ASSERT_TRUE(Bytes(two).startsWith("%PDF"));
    if (HavePdfTools()) {
        EXPECT_TRUE(Near(ReadPdf(one)->page.pixelColor(50, 30), Qt::red));
        EXPECT_TRUE(Near(ReadPdf(two)->page.pixelColor(50, 30), Qt::blue));
    }
}

TEST_F(PrintPdfTest, WithoutAPrinterEveryPrintAsksAndCancelPrintsNothing) {
    FakePlatform& fake = run.fake();
    // The printer dialog, with no printer to choose, leaves a file on the printer: it is never
    // written without asking.
    const QString chosenByDialog = dir.filePath(QStringLiteral("print.pdf"));
    fake.printer().setOutputFileName(chosenByDialog);
    auto source = PlainWindow(400, 200, Qt::red);

    // Cancelling the file dialog prints nothing and leaves the window open.
    PrintWindow(source.get());
    PrintAnswering(QString());
    ASSERT_EQ(fake.saveRequests.size(), 1u);
    EXPECT_TRUE(FindPageSetup());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A file that cannot be written is reported, and the next Print asks again.
    fake.expectMessage();
    PrintAnswering(dir.filePath(QStringLiteral("missing/page.pdf")));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("page.pdf")));
    EXPECT_TRUE(FindPageSetup());
    // A name typed without a suffix gets ".pdf" from the dialog.
    PrintAnswering(dir.filePath(QStringLiteral("page")));
    EXPECT_EQ(fake.saveRequests.size(), 3u);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("page.pdf"))));
    EXPECT_FALSE(FindPageSetup());

    // The next print asks once more; a file picked again (the dialog asked before replacing it)
    // is replaced.
    const QByteArray before = Bytes(dir.filePath(QStringLiteral("page.pdf")));
    auto wide = PlainWindow(500, 100, Qt::blue);
    PrintWindow(wide.get());
    PrintAnswering(dir.filePath(QStringLiteral("page.pdf")));
    EXPECT_EQ(fake.saveRequests.size(), 4u);
    EXPECT_NE(Bytes(dir.filePath(QStringLiteral("page.pdf"))), before);
    EXPECT_FALSE(QFile::exists(chosenByDialog));

    // Where a printer is installed, no file is asked for.
    fake.printersInstalled = true;
    fake.printer().setOutputFileName(fake.pdfPath());
    PrintWindow(source.get());
    FindPageSetup()->btn_print->click();
    EXPECT_EQ(fake.saveRequests.size(), 4u);
    EXPECT_TRUE(QFile::exists(fake.pdfPath()));
}

TEST(OfferedPdfName, CaptionAndFirstFreeNumber) {
    struct Case {
        const char* caption;
        QStringList taken;
        const char* offered;
    };
    const Case cases[] = {
        {"Power  and  Torque", {}, "Power and Torque 1.pdf"},
        {"Power  and  Torque",
         {"Power and Torque 1.pdf", "Power and Torque 2.pdf"},
         "Power and Torque 3.pdf"},
        {"Power  and  Torque", {"Power and Torque 2.pdf"}, "Power and Torque 1.pdf"},
        {"DECIMAL  <-------->  FRACTION", {}, "DECIMAL -------- FRACTION 1.pdf"},
        {"Steam: 1/2\\3 \"a\" *?|", {}, "Steam 1 2 3 a 1.pdf"},
        {"  ...  ", {}, "Page 1.pdf"},
        {"", {"Page 1.pdf"}, "Page 2.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString offered = OfferedPdfName(QString::fromUtf8(c.caption),
                                               [&c](const QString& name) { return c.taken.contains(name); });
        EXPECT_EQ(offered, QString::fromUtf8(c.offered));
    }
}

}  // namespace
}  // namespace kvt::test
