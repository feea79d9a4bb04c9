#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "mechanical/drives/screws_calc.h"
#include "mechanical/drives/screws_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// A thread table of `rows` sizes: "S1" .. "Sn", each field naming its row: the figures of row n
// are n.1 (major diameter), n.2 and n.3 (the two series) and n.4 (corners), the texts CDn, FDn
// (drills) and Wn (flats).
QByteArray Table(int rows) {
    QByteArray text = "Size,Major,Coarse,Fine,Coarse drill,Fine drill,Flats,Corners\r\n";
    for (int i = 1; i <= rows; ++i)
        text += QStringLiteral("S%1,%1.1,%1.2,%1.3,CD%1,FD%1,W%1,%1.4\r\n").arg(i).toLatin1();
    return text;
}

ThreadRow Row(int i) {
    const QString n = QString::number(i);
    return {"S" + n, n + ".1", n + ".2", n + ".3", "CD" + n, "FD" + n, "W" + n, n + ".4"};
}

}  // namespace

TEST(ScrewsCalc, ReadsRowsAsTextInFileOrder) {
    struct Case {
        const char* name;
        QByteArray text;
        std::vector<ThreadRow> rows;
        int refused;
    };
    const std::vector<Case> cases = {
        {"heading skipped, texts kept as written, LF line ends",
         "Size,Major\n#7 (.201),.2500,20,28,\"#7 (.201)\",\"a, quoted\",7/16 (.438),.505\n",
         {{"#7 (.201)", ".2500", "20", "28", "#7 (.201)", "a, quoted", "7/16 (.438)", ".505"}},
         0},
        {"an empty series stays in its place",
         "h\r\nM6,6,1,,5.0,,10,11.05\r\n",
         {{"M6", "6", "1", "", "5.0", "", "10", "11.05"}},
         0},
        {"a short or long line is left out and does not shift the next line; blank lines pass",
         "h\r\nA,1,2\r\n\r\nB,1,2,3,4,5,6,7,extra\r\nC,1,2,3,4,5,6,7\r\n",
         {{"C", "1", "2", "3", "4", "5", "6", "7"}},
         2},
        {"a diameter of text, zero or below zero, or a negative pitch, is left out",
         "h\r\nA,x,1,,,,,1\r\nB,0,1,,,,,1\r\nC,-2,1,,,,,1\r\nD,2,-1,,,,,1\r\nE,2,1,,,,,1\r\n",
         {{"E", "2", "1", "", "", "", "", "1"}},
         4},
        {"a heading alone", "Size,Major\r\n", {}, 0},
        {"an empty file", "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFileReport report(QStringLiteral("screwthd.dat"));
        EXPECT_EQ(ParseThreadTable(c.text, &report), c.rows);
        EXPECT_EQ(report.refusedLines(), c.refused);
    }
    // More than 50 sizes: the first 50.
    const std::vector<ThreadRow> rows = ParseThreadTable(Table(51));
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.back(), Row(50));
}

TEST(ScrewsCalc, ShowsTheSeriesOfARowAndNothingBeyondTheTable) {
    const std::vector<ThreadRow> rows = ParseThreadTable(Table(4));
    EXPECT_EQ(ShowThreadRow(rows, 3, false), (ShownThread{"3.1", "3.2", "CD3", "W3", "3.4"}));
    EXPECT_EQ(ShowThreadRow(rows, 3, true), (ShownThread{"3.1", "3.3", "FD3", "W3", "3.4"}));
    EXPECT_EQ(ShowThreadRow(rows, 7, false), ShownThread{});
    EXPECT_EQ(ShowThreadRow(rows, 0, false), ShownThread{});
}

// ---- the window ---------------------------------------------------------------------------

class ScrewsWindow : public ::testing::Test {
  protected:
    screws* open(bool si = false) { return OpenIn<screws>(si); }
    // Another window takes the activation, then the screw window gets it back.
    void reactivate(screws* w) {
        other_.show();
        other_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other_));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        Settle();
    }
    static QStringList Entries(const screws* w) {
        QStringList out;
        for (int i = 0; i < w->Combo1->count(); ++i) out << w->Combo1->itemText(i);
        return out;
    }
    static QStringList Boxes(const screws* w) {
        return {w->mdia->text(), w->tpi->text(), w->drill->text(), w->flats->text(), w->points->text()};
    }
    TestRun run_;
    QWidget other_;
};

TEST_F(ScrewsWindow, ListsTheSizesOnceHoweverOftenActivatedAndStartsAtTheFirst) {
    run_.writeDataFile("screwthd.dat", Table(10));
    screws* w = open();
    for (int i = 0; i < 3; ++i) {
        QStringList expected;
        for (int r = 1; r <= 10; ++r) expected << QStringLiteral("S%1").arg(r);
        EXPECT_EQ(Entries(w), expected);
        EXPECT_EQ(w->Combo1->currentText(), "S1");
        EXPECT_EQ(w->currentRow(), 1);
        EXPECT_EQ(Boxes(w), QStringList({"1.1", "1.2", "CD1", "W1", "1.4"}));
        EXPECT_EQ(QApplication::focusWidget(), w->Coarse);
        reactivate(w);
    }
    EXPECT_EQ(GENERAL().table_file, "screwthd.dat");
    EXPECT_TRUE(run_.fake().messages.empty());
}

TEST_F(ScrewsWindow, APickedSizeAndTheFineSeries) {
    run_.writeDataFile("screwthd.dat", Table(10));
    screws* w = open();
    EXPECT_EQ(w->windowTitle(), "Machine Screw Threads");
    EXPECT_EQ(w->Label1->text(), "Screw Size (in)");
    EXPECT_EQ(w->Label2->text(), "Threads / inch");
    EXPECT_EQ(w->Label6->text(), "Major Dia (in)");
    EXPECT_EQ(w->Label3->text(), "Tap Drill Size (in)");
    EXPECT_EQ(w->Label4->text(), "Hex Nut Flat-to-Flat (in)");
    EXPECT_EQ(w->Label5->text(), "Hex Nut Point-to-Point (in)");

    // The third entry, picked with the arrow keys on the closed list.
    w->Combo1->setFocus();
    QTest::keyClick(w->Combo1, Qt::Key_Down);
    QTest::keyClick(w->Combo1, Qt::Key_Down);
    EXPECT_EQ(w->currentRow(), 3);
    EXPECT_EQ(Boxes(w), QStringList({"3.1", "3.2", "CD3", "W3", "3.4"}));
    w->Fine->click();
    EXPECT_EQ(Boxes(w), QStringList({"3.1", "3.3", "FD3", "W3", "3.4"}));
    w->Coarse->click();
    EXPECT_EQ(Boxes(w), QStringList({"3.1", "3.2", "CD3", "W3", "3.4"}));

    // Coming back to the window reads the table again and starts at the first size; a table
    // changed meanwhile shows its new sizes.
    run_.writeDataFile("screwthd.dat", Table(2));
    reactivate(w);
    EXPECT_EQ(Entries(w), QStringList({"S1", "S2"}));
    EXPECT_EQ(Boxes(w), QStringList({"1.1", "1.2", "CD1", "W1", "1.4"}));
}

TEST_F(ScrewsWindow, MetricUnitsReadTheMetricTable) {
    run_.writeDataFile("screwmet.dat", "h\r\nM6,6,1,,5.0,,10,11.05\r\nM10,10,1.5,1.25,8.5,8.8,16,17.77\r\n");
    GENERAL().table_file = QStringLiteral("before.dat");
    screws* w = open(true);
    EXPECT_EQ(w->Label1->text(), "Screw Size (mm)");
    EXPECT_EQ(w->Label2->text(), "Pitch (mm)");
    EXPECT_EQ(w->Label6->text(), "Major Dia (mm)");
    EXPECT_EQ(w->Label3->text(), "Tap Drill Size (mm)");
    EXPECT_EQ(w->Label4->text(), "Hex Nut Flat-to-Flat (mm)");
    EXPECT_EQ(w->Label5->text(), "Hex Nut Point-to-Point (mm)");
    EXPECT_EQ(Entries(w), QStringList({"M6", "M10"}));
    EXPECT_EQ(Boxes(w), QStringList({"6", "1", "5.0", "10", "11.05"}));
    EXPECT_EQ(GENERAL().table_file, "screwmet.dat");

    // A unit switch made while the window is open reaches it when it is next opened: until then
    // it reads the metric table at each activation, under its metric labels.
    GENERAL().units_si = false;
    GENERAL().table_file = QStringLiteral("before.dat");
    reactivate(w);
    EXPECT_EQ(w->Label2->text(), "Pitch (mm)");
    EXPECT_EQ(GENERAL().table_file, "screwmet.dat");
    EXPECT_EQ(Entries(w), QStringList({"M6", "M10"}));
    UnloadWindow(screws::kName);
    Settle();
    w = open(false);
    EXPECT_EQ(w->Label2->text(), "Threads / inch");
    EXPECT_EQ(GENERAL().table_file, "screwthd.dat");
    EXPECT_EQ(Entries(w).first(), "#0");
}

TEST_F(ScrewsWindow, ShortAndLongTables) {
    // Four sizes: the first is shown (there is no seventh to start at).
    run_.writeDataFile("screwthd.dat", Table(4));
    screws* w = open();
    EXPECT_EQ(Boxes(w), QStringList({"1.1", "1.2", "CD1", "W1", "1.4"}));
    // 51 sizes: the list holds the first 50, and says so once.
    run_.writeDataFile("screwthd.dat", Table(51));
    run_.fake().expectMessage();
    reactivate(w);
    EXPECT_EQ(w->Combo1->count(), 50);
    EXPECT_EQ(w->Combo1->itemText(49), "S50");
    EXPECT_EQ(run_.fake().lastMessage(),
              "screwthd.dat holds more records than the 50 the window takes: 1 more was not read.");
    reactivate(w);
    EXPECT_EQ(run_.fake().messages.size(), 1u);
}

TEST_F(ScrewsWindow, AMissingTableWarnsOncePerLoad) {
    QFile::remove(run_.dataFolder() + QStringLiteral("screwthd.dat"));
    run_.fake().expectMessage();
    screws* w = open();
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_EQ(Boxes(w), QStringList({"", "", "", "", ""}));
    ASSERT_EQ(run_.fake().messages.size(), 1u);
    const test::ShownMessage& m = run_.fake().messages.front();
    EXPECT_TRUE(m.text.contains("screwthd.dat")) << m.text.toStdString();
    EXPECT_EQ(m.style, Msg::Exclamation);
    EXPECT_EQ(m.title, kProductTitle);
    EXPECT_EQ(GENERAL().table_file, "screwthd.dat");

    reactivate(w);
    reactivate(w);
    EXPECT_EQ(run_.fake().messages.size(), 1u);
    // The window stays usable: a click on an option shows nothing and ends nothing.
    w->Fine->click();
    EXPECT_EQ(Boxes(w), QStringList({"", "", "", "", ""}));

    // A new load of the window warns again.
    UnloadWindow(screws::kName);
    Settle();
    run_.fake().expectMessage();
    open();
    EXPECT_EQ(run_.fake().messages.size(), 2u);
}

// The list's own drop-down is no activation of the window: a size picked through it stays shown.
// Where the popup takes the activation while it is up (some window systems do), its return is not
// the user coming back either; a deactivation to anything else is.
TEST_F(ScrewsWindow, ASizePickedInTheDropDownStaysShown) {
    run_.writeDataFile("screwthd.dat", Table(10));
    screws* w = open();
    for (bool popupTakesActivation : {false, true}) {
        SCOPED_TRACE(popupTakesActivation ? "the popup takes the activation" : "the window stays active");
        w->Combo1->setCurrentIndex(0);
        w->Combo1->showPopup();
        QAbstractItemView* list = w->Combo1->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        QEvent deactivate(QEvent::WindowDeactivate);
        if (popupTakesActivation) QApplication::sendEvent(w, &deactivate);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        Settle();
        EXPECT_FALSE(list->window()->isVisible());
        QEvent activate(QEvent::WindowActivate);
        if (popupTakesActivation) QApplication::sendEvent(w, &activate);
        EXPECT_EQ(w->Combo1->currentText(), "S3");
        EXPECT_EQ(w->currentRow(), 3);
        EXPECT_EQ(Boxes(w), QStringList({"3.1", "3.2", "CD3", "W3", "3.4"}));
    }
    // Away to another window and back: the table is read again from its first size.
    reactivate(w);
    EXPECT_EQ(w->currentRow(), 1);
    EXPECT_EQ(Boxes(w), QStringList({"1.1", "1.2", "CD1", "W1", "1.4"}));
}
