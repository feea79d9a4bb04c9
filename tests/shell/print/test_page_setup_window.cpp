// The Page Setup window driven as a user drives it: boxes with and without Enter, the spinners,
// the two check boxes, the printer dialog, and what a second print request does to an open window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "print_test_support.h"
#include "shell/general.h"
#include "shell/print/print_request.h"
#include "shell/print/updown.h"

namespace kvt::test {
namespace {

class PageSetupTest : public ::testing::Test {
  protected:
    void SetUp() override { UseLetterPage(run.fake()); }

    // A request for a window of 7800 x 4000 twips, then the window shown.
    Page_Setup* OpenWithRequest(QColor colour = Qt::red) {
        QImage picture(520, 267, QImage::Format_RGB32);
        picture.fill(colour);
        PrintRequestPicture() = picture;
        GENERAL().print_width = 7800;
        GENERAL().print_height = 4000;
        ShowWindow(Page_Setup::kName);
        return FindPageSetup();
    }

    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    TestRun run{false};  // no data files needed
};

TEST_F(PageSetupTest, LoadsWithItsOpeningValuesAndLaysOutTheRequest) {
    Page_Setup* w = OpenWithRequest();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Page Setup");
    EXPECT_EQ(w->txt_percent->text(), "100");
    EXPECT_EQ(w->txt_top_margin->text(), "0");
    EXPECT_EQ(w->txt_left_margin->text(), "0");
    EXPECT_FALSE(w->chk_full_width->isChecked());
    EXPECT_FALSE(w->chk_center->isChecked());
    // The preview shows the picture as it prints: 94 % of its laid-out size.
    EXPECT_EQ(w->Picture1->pictureRect(), QRectF(0, 0, 7332, 3760));
    EXPECT_FALSE(w->lbl_fitted->isVisible());
    // One eighth of the page in twips: 1530 x 1980 twips inside a one-pixel edge.
    EXPECT_EQ(w->Picture1->size(), QSize(102 + 2, 132 + 2));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST_F(PageSetupTest, MarginsTakeEffectOnEnterAndArePaintedInThePreview) {
    Page_Setup* w = OpenWithRequest(Qt::red);
    TypeAndEnter(w->txt_left_margin, "0.5");
    TypeAndEnter(w->txt_top_margin, "1");
    EXPECT_EQ(w->leftMargin(), 720);
    EXPECT_EQ(w->topMargin(), 1440);
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_left, 720);
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_top, 1440);
    EXPECT_EQ(w->Picture1->pictureRect(), QRectF(720, 1440, 7332, 3760));

    // The preview paints the picture at an eighth of its place: (720, 1440) twips is (6, 12)
    // pixels from the page corner, the printed 7332 x 3760 twips is 61 x 31 pixels.
    const QImage shot = w->Picture1->grab().toImage();
    EXPECT_EQ(shot.pixelColor(1 + 6 + 30, 1 + 12 + 15), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(1 + 3, 1 + 12 + 15), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(1 + 6 + 30, 1 + 12 + 40), QColor(Qt::white));
}

TEST_F(PageSetupTest, MarginTypedWithoutEnterIsIgnoredWhileTypedScaleIsUsed) {
    Page_Setup* w = OpenWithRequest();
    TypeAndEnter(w->txt_top_margin, "1");
    Type(w->txt_top_margin, "2");
    Type(w->txt_percent, "50");
    w->chk_center->setChecked(true);  // any layout
    w->chk_center->setChecked(false);
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_top, 1440);
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_out_width, 3900);

    Type(w->txt_percent, "80");
    QTemporaryDir dir;
    run.fake().fileAnswers = {dir.filePath(QStringLiteral("page.pdf"))};
    w->btn_print->click();
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_top, 1440);
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_out_width, 6240);
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_percent, 80);
    Settle();
    EXPECT_FALSE(FindPageSetup());
}

TEST_F(PageSetupTest, SpinnerSteps) {
    struct Step {
        const char* start;
        const char* clicks;  // 'u' up, 'd' down
        const char* text;
        qint16 twips;
    };
    const Step steps[] = {
        {"0.05", "d", "0", 0},      {"0.1", "d", "0", 0},     {"0", "u", "0.1", 144},
        {"0", "uuu", "0.3", 432},   {"0.3", "d", "0.2", 288}, {"-1", "d", "0", 0},
        {"-1", "u", "-0.9", -1296}, {"abc", "u", "0.1", 144}, {"1.25in", "d", "1.15", 1656},
    };
    Page_Setup* w = OpenWithRequest();
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.start) + " " + s.clicks);
        for (auto [box, spin, margin] :
             {std::tuple{w->txt_top_margin, w->UpDown_top_margin, &Page_Setup::topMargin},
              {w->txt_left_margin, w->UpDown_left_margin, &Page_Setup::leftMargin}}) {
            box->setText(QString::fromLatin1(s.start));
            for (const char* c = s.clicks; *c; ++c)
                (*c == 'u' ? spin->upButton() : spin->downButton())->click();
            EXPECT_EQ(box->text(), QString::fromLatin1(s.text));
            EXPECT_EQ((w->*margin)(), s.twips);
        }
        EXPECT_FLOAT_EQ(GENERAL().print_layout.print_top, s.twips);
        EXPECT_FLOAT_EQ(GENERAL().print_layout.print_left, s.twips);
    }
}

TEST_F(PageSetupTest, FullWidthWritesItsPercentageAndClearingItGivesOneHundred) {
    Page_Setup* w = OpenWithRequest();
    TypeAndEnter(w->txt_top_margin, "1");
    Type(w->txt_percent, "75");
    QTest::mouseClick(w->chk_full_width, Qt::LeftButton, {}, QPoint(8, w->chk_full_width->height() / 2));
    ASSERT_TRUE(w->chk_full_width->isChecked());
    EXPECT_EQ(w->txt_percent->text(), "156");
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_out_width, 12240);
    EXPECT_NEAR(GENERAL().print_layout.print_out_height, 6276.92, 0.01);
    EXPECT_EQ(w->Picture1->pictureRect().topLeft(), QPointF(0, 1440));

    Type(w->txt_percent, "42");
    w->chk_full_width->setChecked(false);
    EXPECT_EQ(w->txt_percent->text(), "100");
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_out_width, 7800);

    w->chk_center->setChecked(true);
    EXPECT_EQ(w->Picture1->pictureRect(), QRectF(2220, 5920, 7332, 3760));
}

TEST_F(PageSetupTest, MarginBeyondSixteenBitsIsRefusedAndTheOldOneStays) {
    Page_Setup* w = OpenWithRequest();
    TypeAndEnter(w->txt_top_margin, "1");
    run.fake().expectMessage();
    TypeAndEnter(w->txt_top_margin, "30");
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(w->topMargin(), 1440);
    EXPECT_EQ(w->txt_top_margin->text(), "1");
    EXPECT_FLOAT_EQ(GENERAL().print_layout.print_top, 1440);

    // A spinner click past the limit is refused the same way. (A margin that wide leaves no room
    // on the page, which each layout says.)
    run.fake().expectMessage();
    TypeAndEnter(w->txt_left_margin, "22.7");
    run.fake().expectMessages(2);
    w->UpDown_left_margin->upButton()->click();
    ASSERT_EQ(run.fake().messages.size(), 4u);
    EXPECT_TRUE(run.fake().messages[2].text.contains(QStringLiteral("22.75 inches")));
    EXPECT_TRUE(run.fake().messages[3].text.contains(QStringLiteral("no room")));
    EXPECT_EQ(w->leftMargin(), 32688);
    EXPECT_EQ(w->txt_left_margin->text(), "22.7");
}

TEST_F(PageSetupTest, CancelledPrinterDialogIsNoErrorWhileAFailedOneSaysSo) {
    Page_Setup* w = OpenWithRequest();
    run.fake().printerDialogAnswer = false;
    // The page turns while the dialog is open: the new layout shows it.
    run.fake().printer().setPageOrientation(QPageLayout::Landscape);
    w->btn_set_printer->click();
    EXPECT_EQ(run.fake().printerDialogs, 1);
    EXPECT_EQ(run.fake().printerDialogTitles.back(), "Printer Setup");
    EXPECT_TRUE(w->surfaceLines().isEmpty());
    EXPECT_EQ(w->Picture1->page().width, 15840);
    EXPECT_EQ(w->Picture1->size(), QSize(132 + 2, 102 + 2));
    // Nothing is written over the preview: it shows the page and the picture alone.
    const QImage shot = w->grab(w->Picture1->geometry()).toImage();
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(Qt::red));

    run.fake().printerDialogAnswer = true;
    w->btn_set_printer->click();
    EXPECT_TRUE(w->surfaceLines().isEmpty());

    // A dialog that fails is reported on the window, once each time, and the page lays out again.
    run.fake().printerDialogFails = true;
    run.fake().printer().setPageOrientation(QPageLayout::Portrait);
    w->btn_set_printer->click();
    w->btn_set_printer->click();
    EXPECT_EQ(w->surfaceLines(),
              QStringList({"The printer could not be set up.", "The printer could not be set up."}));
    EXPECT_EQ(w->Picture1->page().width, 12240);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST_F(PageSetupTest, SecondRequestKeepsThePreviewAndFieldsUntilTheNextLayout) {
    Page_Setup* w = OpenWithRequest(Qt::red);
    TypeAndEnter(w->txt_left_margin, "0.5");
    auto other = PlainWindow(300, 200, Qt::blue);
    PrintWindow(other.get());
    ASSERT_EQ(FindPageSetup(), w);
    EXPECT_EQ(GENERAL().print_width, 4500);
    EXPECT_EQ(GENERAL().print_height, 3000);
    EXPECT_EQ(PrintRequestPicture().pixelColor(10, 10), QColor(Qt::blue));
    // Only raised: the first picture, its place and the fields stay.
    EXPECT_EQ(w->Picture1->picture().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(w->Picture1->pictureRect(), QRectF(720, 0, 7332, 3760));
    EXPECT_EQ(w->txt_left_margin->text(), "0.5");
    EXPECT_EQ(w->leftMargin(), 720);

    w->chk_center->setChecked(true);
    EXPECT_EQ(w->Picture1->picture().pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(w->Picture1->pictureRect(), QRectF(6120 - 2250, 7920 - 1500, 4230, 2820));
}

TEST_F(PageSetupTest, PrintRequestLeavesTheClipboardAndTakesThePicturesSize) {
    // A shown window has a frame round it; the picture is the inside, and so is the size.
    auto source = PlainWindow(400, 100, Qt::red);
    source->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(source.get()));
    ASSERT_NE(source->frameGeometry().size(), source->size()) << "the test needs a framed window";

    // Whatever the user had on the clipboard, text or picture, is there after the print request.
    FakePlatform& fake = run.fake();
    fake.setClipboardText(QStringLiteral("7.5 hp at 1750 rpm"));
    PrintWindow(source.get());
    EXPECT_EQ(fake.clipboardText(), "7.5 hp at 1750 rpm");
    QImage copied(30, 20, QImage::Format_RGB32);
    copied.fill(Qt::green);
    fake.setClipboardImage(copied);
    PrintWindow(source.get());
    EXPECT_EQ(fake.clipboardImage(), copied);

    ASSERT_EQ(PrintRequestPicture().size(), QSize(400, 100));
    EXPECT_EQ(GENERAL().print_width, 6000);
    EXPECT_EQ(GENERAL().print_height, 1500);
}

TEST_F(PageSetupTest, RequestWithoutPictureOrSizeWarnsAndLaysNothingOut) {
    // A window of no size gives no request: the warning, and Page_Setup does not open.
    auto empty = PlainWindow(0, 0, Qt::red);
    run.fake().expectMessage();
    PrintWindow(empty.get());
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
    EXPECT_FALSE(FindPageSetup());
    EXPECT_EQ(GENERAL().print_width, 0);

    // Shown with no request at all, it warns, previews a blank page and prints nothing.
    run.fake().expectMessages(2);
    ShowWindow(Page_Setup::kName);
    Page_Setup* w = FindPageSetup();
    ASSERT_TRUE(w);
    EXPECT_EQ(run.fake().messages.size(), 2u);
    EXPECT_TRUE(w->Picture1->picture().isNull());
    w->btn_print->click();
    EXPECT_EQ(run.fake().messages.size(), 3u);
    EXPECT_FALSE(QFile::exists(run.fake().pdfPath()));
    EXPECT_EQ(FindPageSetup(), w);
}

TEST_F(PageSetupTest, ScaleBeyondSinglePrecisionWarnsAndBlanksThePreview) {
    Page_Setup* w = OpenWithRequest();
    run.fake().expectMessage();
    TypeAndEnter(w->txt_percent, "1e39");
    EXPECT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(w->Picture1->picture().isNull());
    EXPECT_FALSE(w->lbl_fitted->isVisible());
}

// A picture too large for the page at the scale typed is shown, and printed, as large as the page
// holds, and the preview says so; brought back to a scale that fits, it prints at that scale.
TEST_F(PageSetupTest, PictureTooLargeForThePageIsFittedAndThePreviewSaysSo) {
    Page_Setup* w = OpenWithRequest(Qt::red);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    TypeAndEnter(w->txt_left_margin, "0.5");
    TypeAndEnter(w->txt_percent, "300");
    // 94 % of 23400 twips is 21996, past the page: 11520 twips are left right of the margin.
    EXPECT_TRUE(GENERAL().print_layout.fitted);
    EXPECT_EQ(w->txt_percent->text(), "300");
    EXPECT_NEAR(GENERAL().print_layout.used_percent, 11520 / (7800 * 0.94) * 100, 1e-3);
    const QRectF shown = w->Picture1->pictureRect();
    EXPECT_NEAR(shown.left(), 720, 0.01);
    EXPECT_NEAR(shown.right(), 12240, 0.01);
    EXPECT_NEAR(shown.height(), 11520 * 4000 / 7800.0, 0.01);
    EXPECT_TRUE(w->lbl_fitted->isVisible());
    EXPECT_EQ(w->lbl_fitted->text(), "Fitted to the page (157 %)");
    // Below the preview, clear of every other control, whole inside the window, on one line.
    const QRect label = w->lbl_fitted->geometry();
    EXPECT_GE(label.top(), w->Picture1->geometry().bottom());
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c != w->lbl_fitted && c->isVisible() && !c->objectName().isEmpty()) {
            EXPECT_FALSE(label.intersects(c->geometry()))
                << c->objectName().toStdString() << " " << c->geometry().top() << " " << label.bottom();
        }
    }
    EXPECT_TRUE(w->rect().contains(label));
    EXPECT_GE(label.width(), w->lbl_fitted->fontMetrics().horizontalAdvance(w->lbl_fitted->text()));
    EXPECT_GE(label.height(), w->lbl_fitted->heightForWidth(label.width()));
    // The preview's right edge is the picture's: red up to the page's edge.
    const QImage shot = w->Picture1->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, 10), QColor(Qt::red));

    // A scale that fits prints at exactly that scale, and the words go.
    TypeAndEnter(w->txt_percent, "100");
    EXPECT_FALSE(GENERAL().print_layout.fitted);
    EXPECT_EQ(GENERAL().print_layout.used_percent, 100);
    EXPECT_EQ(w->Picture1->pictureRect(), QRectF(720, 0, 7332, 3760));
    EXPECT_FALSE(w->lbl_fitted->isVisible());

    // Full width on a page turned on its side: as wide as the page, unless too high for it.
    run.fake().printer().setPageOrientation(QPageLayout::Landscape);
    GENERAL().print_height = 15000;
    w->chk_full_width->setChecked(true);
    EXPECT_EQ(w->txt_percent->text(), "203");
    EXPECT_TRUE(GENERAL().print_layout.fitted);
    EXPECT_NEAR(w->Picture1->pictureRect().bottom(), 12240, 0.01);
    EXPECT_TRUE(w->lbl_fitted->isVisible());
    EXPECT_TRUE(w->rect().contains(w->lbl_fitted->geometry()));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST_F(PageSetupTest, MarginsThatLeaveNoRoomWarnAndPrintNothing) {
    Page_Setup* w = OpenWithRequest();
    run.fake().expectMessages(2);
    TypeAndEnter(w->txt_left_margin, "9");
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(run.fake().messages[0].text.contains(QStringLiteral("no room")));
    EXPECT_TRUE(w->Picture1->picture().isNull());
    w->btn_print->click();
    EXPECT_EQ(run.fake().messages.size(), 2u);
    EXPECT_TRUE(run.fake().saveRequests.empty());
    EXPECT_EQ(FindPageSetup(), w);
}

TEST_F(PageSetupTest, NegativeScaleMirrorsThePicture) {
    // Left half red, right half blue; centred at -100 % the blue half comes out on the left.
    QImage picture(520, 266, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = picture.width() / 2; x < picture.width(); ++x) picture.setPixelColor(x, y, Qt::blue);
    Page_Setup* w = OpenWithRequest();
    PrintRequestPicture() = picture;
    w->txt_percent->setText("-100");
    w->chk_center->setChecked(true);
    // The page is 102 x 132 pixels; the picture 65 x 33 about its centre.
    const QImage shot = w->Picture1->grab().toImage();
    EXPECT_EQ(shot.pixelColor(1 + 51 - 20, 1 + 66), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(1 + 51 + 20, 1 + 66), QColor(Qt::red));
}

TEST_F(PageSetupTest, EnterKeepsTheFocusInItsBox) {
    Page_Setup* w = OpenWithRequest();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (QLineEdit* box : {w->txt_percent, w->txt_top_margin, w->txt_left_margin}) {
        TypeAndEnter(box, "1");
        Settle();
        EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    }
}

TEST_F(PageSetupTest, CancelPrintsNothingAndTheCloseBoxUnloadsToo) {
    Page_Setup* w = OpenWithRequest();
    w->Command2->click();
    Settle();
    EXPECT_FALSE(FindPageSetup());
    EXPECT_FALSE(QFile::exists(run.fake().pdfPath()));

    w = OpenWithRequest();
    w->close();
    Settle();
    EXPECT_FALSE(FindPageSetup());
}

}  // namespace
}  // namespace kvt::test
