// The two table viewers as the menu drives them: load, size, align, print prompt, help, replacing
// a table, the two viewers side by side, and every bad file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "common/platform.h"
#include "common/registry.h"
#include "shell/general.h"
#include "shell/menu_items.h"
#include "shell/print/page_setup_window.h"
#include "shell/viewers/display2_window.h"
#include "shell/viewers/display_window.h"
#include "shell/viewers/table_grid.h"
#include "support/test_run.h"

namespace kvt {
namespace {

using namespace test;

// The menu's table request, settled; the viewer it shows.
ToolWindow* OpenTable(const QString& viewer, const QString& file, int helpId) {
    // The viewer is looked up by name only after the request has settled. Null means that no
    // viewer of that name is registered, which is what the tests of bad files expect.
    RequestTable(viewer, file, helpId);
    Settle();
    return WindowRegistry::instance().find(viewer);
}

QByteArray Fixture(const QString& name) {
    // A fixture that will not open marks the test as failed, but the helper still returns, with no
    // bytes. The checks that follow may then fail as well, so the first failure is the one to
    // read.
    QFile f(FixturePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// Copies a fixture into the run's data folder under the given name.
void Install(const TestRun& run, const QString& fixture, const QString& as = QString()) {
    // Without a second name the file keeps the fixture's own. Giving one lets the same bytes stand
    // in the data folder as two different tables.
    run.writeDataFile(as.isEmpty() ? fixture : as, Fixture(fixture));
}

// A table of rows x cols cells with every column `width` twips wide.
QByteArray MakeTable(int rows, int cols, int width) {
    // Writes the layout the reader takes: heading, caption, size with one fixed row and one fixed
    // column, widths, codes, then the cells.
    QByteArray t = "Generated\r\nGenerated table\r\n";
    t += QByteArray::number(rows) + ',' + QByteArray::number(cols) + ",1,1\r\n";
    // The last width ends its line in place of a comma, as do the last code and the last cell of a
    // row. A trailing comma would add an empty field and the line would be refused for its field
    // count.
    for (int c = 0; c < cols; ++c) t += QByteArray::number(width) + (c + 1 < cols ? "," : "\r\n");
    for (int c = 0; c < cols; ++c) t += QByteArray(c + 1 < cols ? "7," : "7\r\n");
    // Each cell holds 100 times its row plus its column, so row 3, column 2 reads 302. The values
    // stay distinct up to 100 columns.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) t += QByteArray::number(r * 100 + c) + (c + 1 < cols ? "," : "\r\n");
    return t;
}

// Counts windows on screen rather than entries in the registry, so a replaced viewer that was left
// showing would be found. A hidden window is not counted.
int VisibleViewers(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) ++n;
    return n;
}

TEST(ViewerTest, DisplayLoadsTheTableAndFitsASmallOne) {
    TestRun run(false);
    Install(run, QStringLiteral("grid_small.dat"));
    // The cast gives null both when no viewer opened and when the window is of another class, so
    // the one check below covers the two.
    auto* w = qobject_cast<DISPLAY*>(OpenTable(DISPLAY::kName, QStringLiteral("grid_small.dat"), 1620));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Letter Drills, Inch and Metric"));
    EXPECT_EQ(w->helpContextId(), 1620);
    EXPECT_EQ(HelpContextId(w->Grid1), 1620);

    TableGrid* g = w->Grid1;
    // The row count takes in the heading, so the records are rows 1 to 9 and textAt(9, 0) reads
    // the last of them.
    EXPECT_EQ(g->rows(), 10);
    EXPECT_EQ(g->cols(), 3);
    EXPECT_EQ(g->fixedRows(), 1);
    EXPECT_EQ(g->fixedCols(), 1);
    EXPECT_EQ(g->colWidth(2), 1200);
    EXPECT_EQ(g->textAt(0, 1), QStringLiteral("Inch"));
    EXPECT_EQ(g->textAt(1, 2), QStringLiteral("1,000 made"));
    EXPECT_EQ(g->textAt(9, 0), QStringLiteral("I"));
    // The last cell written stays current.
    EXPECT_EQ(g->row(), 9);
    EXPECT_EQ(g->col(), 2);

    // Sized to the table: 3 x 1200 twips across (240 px) plus room, every row on show.
    EXPECT_EQ(w->width(), 263);
    // The height the window has for a large table is 6732 twips, so a smaller value shows that it
    // was shrunk to the ten rows.
    EXPECT_LT(w->height(), Px(6732));
    EXPECT_EQ(g->geometry(), w->rect());  // the grid fills the window
    // A scroll bar with a maximum of 0 has nowhere to go, which means the whole table fits in that
    // direction.
    EXPECT_EQ(g->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
    // Row heights are kept in twips and the viewport is measured in pixels, hence the conversion
    // before the two are compared.
    EXPECT_GE(g->viewport()->height(), 10 * Px(g->rowHeight()));
}

TEST(ViewerTest, LargeTablesKeepTheWindowSizeAndScrollUnderFrozenHeaders) {
    TestRun run(false);
    // Twelve columns of 1000 twips come to 12000, wider than the window's 9492, and 50 rows do not
    // fit its height, so both scroll bars have a range to test.
    run.writeDataFile(QStringLiteral("big.dat"), MakeTable(50, 12, 1000));
    auto* w = qobject_cast<DISPLAY*>(OpenTable(DISPLAY::kName, QStringLiteral("big.dat"), 1370));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(Px(9492), Px(6732)));
    TableGrid* g = w->Grid1;
    // Fatal checks, because the scrolling below proves nothing if the bars cannot move.
    ASSERT_GT(g->verticalScrollBar()->maximum(), 0);
    ASSERT_GT(g->horizontalScrollBar()->maximum(), 0);

    // Both rectangles are taken before scrolling: the corner to show that it does not move, the
    // header to find the point just under the frozen row afterwards.
    const QRect corner = g->cellRect(0, 0);
    const QRect header = g->cellRect(0, 1);
    // A bar at 0 shows row 1 and column 1 first, the ones after the fixed row and column. Values
    // of 5 and 3 therefore bring row 6 and column 4 to the front.
    g->verticalScrollBar()->setValue(5);
    g->horizontalScrollBar()->setValue(3);
    // Header row and label column stay; the body moved by whole rows and columns.
    EXPECT_EQ(g->cellRect(0, 0), corner);
    EXPECT_EQ(g->topRow(), 6);
    EXPECT_EQ(g->leftCol(), 4);
    EXPECT_EQ(g->rowAt(header.bottom() + 2), 6);
    EXPECT_EQ(g->colAt(corner.right() + 2), 4);
    // Row 3 and column 2 have both been scrolled away, and a cell out of view has an empty
    // rectangle. The next two checks show that column 4 still has its heading at the top and row 7
    // its label at the left.
    EXPECT_TRUE(g->cellRect(3, 2).isEmpty());
    EXPECT_EQ(g->cellRect(0, 4).top(), 0);
    EXPECT_EQ(g->cellRect(7, 0).left(), 0);

    // Keys move the current cell and bring it into view.
    w->show();
    // Key presses depend on focus, so the window must be active before the grid is given it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g->row(), 49);
    EXPECT_EQ(g->col(), 11);
    EXPECT_FALSE(g->cellRect(49, 11).isEmpty());
    // The bottom edge must lie inside the viewport, so the last row is wholly in view and not just
    // touched by it.
    EXPECT_LE(g->cellRect(49, 11).bottom(), g->viewport()->height());
    // Ctrl+Home goes to the first cell after the fixed ones, (1, 1), and not to the corner (0, 0).
    QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(g->col(), 1);
    EXPECT_EQ(g->topRow(), 1);
}

TEST(ViewerTest, AlignmentOfFixedAndNonFixedCells) {
    TestRun run(false);
    Install(run, QStringLiteral("grid_small.dat"));  // codes 7, 7, 1; one fixed column
    auto* d = qobject_cast<DISPLAY*>(OpenTable(DISPLAY::kName, QStringLiteral("grid_small.dat"), 1620));
    auto* d2 = qobject_cast<DISPLAY2*>(OpenTable(DISPLAY2::kName, QStringLiteral("grid_small.dat"), 1760));
    ASSERT_TRUE(d && d2);
    struct Case {
        const char* viewer;
        TableGrid* grid;
        QVector<int> fixed, nonFixed;
    };
    // The file's codes are 7, 7, 1, and both viewers use them for fixed cells. For the others
    // DISPLAY applies them from column 1 on and leaves column 0 at 9, the general code, while
    // DISPLAY2 leaves all three at 9.
    const Case cases[] = {
        {"DISPLAY: a fixed column takes only the fixed code", d->Grid1, {7, 7, 1}, {9, 7, 1}},
        {"DISPLAY2: non-fixed cells stay general", d2->Grid1, {7, 7, 1}, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewer);
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(c.grid->fixedAlignment(col), c.fixed[col]) << col;
            EXPECT_EQ(c.grid->colAlignment(col), c.nonFixed[col]) << col;
        }
        // The label column is fixed through and through; a general column puts numbers right.
        EXPECT_EQ(c.grid->cellAlignment(5, 0), Qt::AlignRight | Qt::AlignVCenter);
        // The heading of column 2 is a fixed cell, so it takes the fixed code 1 and stands left in
        // both viewers, though their codes for the cells below it differ.
        EXPECT_EQ(c.grid->cellAlignment(0, 2), Qt::AlignLeft | Qt::AlignVCenter);
    }
    EXPECT_EQ(d2->Grid1->cellAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);  // "0.234", general
    EXPECT_EQ(d2->Grid1->cellAlignment(1, 2), Qt::AlignLeft | Qt::AlignVCenter);   // text, general
}

TEST(ViewerTest, MotorViewerSetsEveryColumnOfTheFrameComparisonDownOneEdge) {
    // No fixture is installed in this test; IEC_NEMA.dat is expected to be in the run's data
    // folder already.
    TestRun run(true);
    auto* d2 = qobject_cast<DISPLAY2*>(OpenTable(DISPLAY2::kName, QStringLiteral("IEC_NEMA.dat"), 1610));
    ASSERT_NE(d2, nullptr);
    const TableGrid* g = d2->Grid1;
    // These two checks make sure the table still holds entries that are not plain numbers, a dash
    // and a list of fractions. Without such cells the loop below would pass without testing the
    // hard case.
    ASSERT_EQ(g->textAt(3, 9), QStringLiteral("-"));  // frame 56: no rating
    ASSERT_EQ(g->textAt(8, 9), QStringLiteral("1-1/2, 2"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter, left = Qt::AlignLeft | Qt::AlignVCenter;
    // Column 0 is left out. Row 1 holds the headings that decide the edge: a column headed "Frame"
    // reads left and the rest read right, checked from the first row that is not fixed.
    for (int c = 1; c < g->cols(); ++c) {
        // The NEMA frames ("42" among "143T") read down the left edge, every figure column down the
        // right, ratings lists, fractions and dashes included.
        const Qt::Alignment want = g->textAt(1, c) == QStringLiteral("Frame") ? left : right;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            EXPECT_EQ(g->cellAlignment(r, c), want) << g->textAt(r, c).toStdString() << " col " << c;
    }
}

TEST(ViewerTest, MotorViewerLayoutAndDrawing) {
    TestRun run(false);
    Install(run, QStringLiteral("grid_motor.dat"));
    auto* w = qobject_cast<DISPLAY2*>(OpenTable(DISPLAY2::kName, QStringLiteral("grid_motor.dat"), 1760));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("AC Motor Dimensions, NEMA T-Frames (inches)"));
    EXPECT_EQ(w->size(), QSize(Px(9480), Px(6792)));  // never sized to the table
    EXPECT_EQ(HelpContextId(w->AC_MTR), 1760);
    EXPECT_EQ(HelpContextId(w->Grid1), 1760);
    // The grid starts 96 pixels down, under the strip that holds the drawing, and takes the rest
    // of the window.
    EXPECT_EQ(w->Grid1->geometry(), QRect(0, 96, w->width(), w->height() - 96));
    EXPECT_EQ(w->AC_MTR->geometry(), QRect(188, 4, 233, 89));

    QString letters;
    // The labels come back in child order, so the expected string fixes that order as well as the
    // letters. The look-up of "B" at index 4 below depends on it: V, D, F, F, B.
    for (QLabel* l : w->AC_MTR->findChildren<QLabel*>()) letters += l->text();
    EXPECT_EQ(letters, QStringLiteral("VDFFBEE"));
    EXPECT_EQ(w->AC_MTR->findChildren<QLabel*>().at(4)->geometry(), QRect(76, 72, 9, 13));  // "B"

    // The widget is rendered into an image, so the colours are those really drawn rather than
    // values kept by the drawing code.
    const QImage img = w->AC_MTR->grab().toImage();
    const QColor red(192, 0, 0);
    struct Pixel {
        int x, y;
        QColor colour;
    };
    // The positions are in twips and are turned into pixels by Px; at 15 twips to the pixel, (720,
    // 1000) lies at x 48. Points on lines are taken away from their ends, as 1200 is halfway
    // between 1080 and 1320, so end caps and arrow heads do not affect the colour.
    const Pixel pixels[] = {
        {Px(720), Px(1000), red},                    // centre line through the frame, (720, 720)-(720, 1260)
        {Px(2000), Px(600), red},                    // shaft height line, (2280, 600)-(1800, 600)
        {Px(1200), Px(120), red},                    // arrow shaft, (1320, 120)-(1080, 120)
        {Px(2610), Px(1020), Qt::black},             // foot under the end view, (2520, 1020)-(2700, 1020)
        {Px(3330), Px(1020), Qt::black},             // (3420, 1020)-(3240, 1020)
        {Px(180), Px(400), Qt::black},               // the frame's left edge
        {Px(1000), Px(500), QColor(192, 192, 192)},  // inside the frame: the box's grey
    };
    for (const Pixel& p : pixels) EXPECT_EQ(img.pixelColor(p.x, p.y), p.colour) << p.x << "," << p.y;

    // A window 1846 twips high or less leaves no room for the grid; the drawing stays.
    w->resize(w->width(), Px(1846 - 405));
    EXPECT_EQ(w->Grid1->height(), 0);
    EXPECT_TRUE(w->AC_MTR->isVisible());
}

TEST(ViewerTest, RightClickAsksToPrintAndOnlyYesPrints) {
    struct Place {
        const char* name;
        const char* viewer;
        // A function and not a widget, because the list is written before a viewer exists and a
        // new one is opened for each answer.
        std::function<QWidget*(ToolWindow*)> target;
        QPoint at;
    };
    // The point (80, 78) lies within the letter "B", whose label starts at (76, 72) and is 9 by 13
    // pixels. The background point (20, 20) is left of the drawing, which starts at x 188, and
    // above the grid, which starts at y 96.
    const Place places[] = {
        {"DISPLAY grid",
         DISPLAY::kName,
         [](ToolWindow* w) { return static_cast<DISPLAY*>(w)->Grid1->viewport(); },
         {30, 30}},
        {"DISPLAY2 grid",
         DISPLAY2::kName,
         [](ToolWindow* w) { return static_cast<DISPLAY2*>(w)->Grid1->viewport(); },
         {30, 30}},
        {"DISPLAY2 drawing",
         DISPLAY2::kName,
         [](ToolWindow* w) { return static_cast<DISPLAY2*>(w)->AC_MTR; },
         {40, 40}},
        {"DISPLAY2 drawing letter",
         DISPLAY2::kName,
         [](ToolWindow* w) { return static_cast<DISPLAY2*>(w)->AC_MTR; },
         {80, 78}},
        {"DISPLAY2 background", DISPLAY2::kName, [](ToolWindow* w) { return w; }, {20, 20}},
    };
    const int answers[] = {Msg::Yes, Msg::No, Msg::Cancel};
    for (const Place& place : places) {
        for (int answer : answers) {
            SCOPED_TRACE(std::string(place.name) + " answered " + std::to_string(answer));
            // A new run for each place and answer, so that the message, the Page_Setup window and
            // the print size of a Yes do not carry over into the No and Cancel that follow.
            TestRun run(false);
            Install(run, QStringLiteral("grid_motor.dat"));
            ToolWindow* w =
                OpenTable(QString::fromLatin1(place.viewer), QStringLiteral("grid_motor.dat"), 1760);
            ASSERT_NE(w, nullptr);
            QWidget* target = place.target(w);
            // The current row is noted before the click, to be compared with the row after it.
            const int row = w->findChild<TableGrid*>()->row();
            // The answer has to be in place before the click, since the question is asked in
            // response to it.
            run.fake().expectMessage(answer);
            QTest::mouseClick(target, Qt::RightButton, {}, place.at);
            Settle();
            ASSERT_EQ(run.fake().messages.size(), 1u);
            EXPECT_EQ(run.fake().messages[0].text, QStringLiteral("Print this form?"));
            EXPECT_EQ(run.fake().messages[0].style, 35);
            EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
            // No and Cancel must act alike: Page_Setup stays unloaded and both print sizes stay 0.
            // With Yes the sizes are the window's width and height turned from pixels into twips.
            const bool printed = answer == Msg::Yes;
            EXPECT_EQ(WindowRegistry::instance().isLoaded(Page_Setup::kName), printed);
            // The window's inside, as its picture shows it.
            EXPECT_EQ(GENERAL().print_width, printed ? Twips(w->width()) : 0);
            EXPECT_EQ(GENERAL().print_height, printed ? Twips(w->height()) : 0);
            EXPECT_EQ(w->findChild<TableGrid*>()->row(), row);  // a right click selects nothing
        }
    }
}

TEST(ViewerTest, LeftAndMiddleClicksOnlySelect) {
    TestRun run(false);
    Install(run, QStringLiteral("grid_small.dat"));
    auto* w = qobject_cast<DISPLAY*>(OpenTable(DISPLAY::kName, QStringLiteral("grid_small.dat"), 1620));
    ASSERT_NE(w, nullptr);
    TableGrid* g = w->Grid1;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(3, 2).center());
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->col(), 2);
    // The selection runs from the cell clicked first, (3, 2), to (5, 1). Its edges are put in
    // order, so left is 1 and right is 2 although the second click lies further left.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, g->cellRect(5, 1).center());
    EXPECT_EQ(g->selectionTop(), 3);
    EXPECT_EQ(g->selectionBottom(), 5);
    EXPECT_EQ(g->selectionLeft(), 1);
    EXPECT_EQ(g->selectionRight(), 2);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(0, 2).center());  // header: whole column
    EXPECT_EQ(g->selectionTop(), 1);
    EXPECT_EQ(g->selectionBottom(), 9);
    EXPECT_EQ(g->selectionLeft(), 2);
    EXPECT_EQ(g->selectionRight(), 2);
    // The middle click lands in column 1, yet the current column must stay 2: this button does not
    // move the current cell.
    QTest::mouseClick(g->viewport(), Qt::MiddleButton, {}, g->cellRect(4, 1).center());
    EXPECT_EQ(g->col(), 2);
    // Neither button may bring up the print question or the page setup, which belong to the right
    // button.
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(Page_Setup::kName));
}

TEST(ViewerTest, ASecondRequestReplacesTheTableInTheSameViewer) {
    TestRun run(false);
    Install(run, QStringLiteral("grid_small.dat"));
    Install(run, QStringLiteral("grid_motor.dat"));
    // This pointer is checked once and not used after the second request, because the window
    // behind it may be gone by then.
    ToolWindow* first = OpenTable(DISPLAY::kName, QStringLiteral("grid_small.dat"), 1620);
    ASSERT_NE(first, nullptr);
    auto* second = qobject_cast<DISPLAY*>(OpenTable(DISPLAY::kName, QStringLiteral("grid_motor.dat"), 1760));
    ASSERT_NE(second, nullptr);
    // One visible window shows that the second table took the place of the first and did not open
    // beside it.
    EXPECT_EQ(VisibleViewers(DISPLAY::kName), 1);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("AC Motor Dimensions, NEMA T-Frames (inches)"));
    EXPECT_EQ(second->helpContextId(), 1760);
    EXPECT_EQ(second->Grid1->cols(), 7);
    EXPECT_EQ(second->Grid1->textAt(8, 0), QStringLiteral("256T"));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(ViewerTest, TheTwoViewersAreIndependent) {
    TestRun run(false);
    Install(run, QStringLiteral("grid_small.dat"));
    Install(run, QStringLiteral("grid_motor.dat"));
    // The same table under a second name, so that DISPLAY2 gets a real second request while
    // DISPLAY keeps its own table.
    Install(run, QStringLiteral("grid_motor.dat"), QStringLiteral("other.dat"));
    ToolWindow* d = OpenTable(DISPLAY::kName, QStringLiteral("grid_small.dat"), 1620);
    ToolWindow* d2 = OpenTable(DISPLAY2::kName, QStringLiteral("grid_motor.dat"), 1760);
    ASSERT_TRUE(d && d2);
    ToolWindow* d2b = OpenTable(DISPLAY2::kName, QStringLiteral("other.dat"), 1610);
    ASSERT_NE(d2b, nullptr);
    // The registry must still give the very same window, not a new one with the same contents,
    // after DISPLAY2 has been filled twice.
    EXPECT_EQ(WindowRegistry::instance().find(DISPLAY::kName), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Letter Drills, Inch and Metric"));
    EXPECT_EQ(d->helpContextId(), 1620);
    EXPECT_EQ(d2b->helpContextId(), 1610);
    EXPECT_EQ(VisibleViewers(DISPLAY2::kName), 1);

    // A bad file in one viewer leaves the other one alone.
    run.writeDataFile(QStringLiteral("bad.dat"), Fixture(QStringLiteral("grid_bad_count.dat")));
    run.fake().expectMessage();
    // DISPLAY2 was showing other.dat until now. The bad file does not leave that old table up: the
    // viewer is no longer found, while DISPLAY stays as it was.
    EXPECT_EQ(OpenTable(DISPLAY2::kName, QStringLiteral("bad.dat"), 1760), nullptr);
    EXPECT_EQ(WindowRegistry::instance().find(DISPLAY::kName), d);
    EXPECT_TRUE(d->isVisible());
}

TEST(ViewerTest, EveryBadFileGivesOneWarningAndNoViewer) {
    struct Case {
        const char* file;  // a fixture, or a name not in the data folder
        const char* reason;
    };
    const Case cases[] = {
        {"grid_missing.dat", " cannot be read"},
        {"grid_empty.dat", " is empty"},
        {"grid_caption_only.dat", " ends before the table size"},
        {"grid_bad_count.dat", ", line 3: the number of rows is not a number"},
        {"grid_too_small.dat", ", line 3: a table needs at least 2 rows and 2 columns (it states 1 x 3)"},
        {"grid_fixed_rows.dat",
         ", line 3: the fixed rows and columns must be fewer than the rows and columns"},
        {"grid_fixed_cols.dat",
         ", line 3: the fixed rows and columns must be fewer than the rows and columns"},
        {"grid_too_large.dat", ", line 3: the table size 1000000 x 1000 is too large"},
        {"grid_wide_column.dat", ", line 4: column width 2 is out of range (999999)"},
        {"grid_bad_width.dat", ", line 4: column width 2 is not a number"},
        {"grid_bad_alignment.dat", ", line 5: alignment code 2 is not a number"},
    };
    for (const char* viewer : {DISPLAY::kName, DISPLAY2::kName}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(viewer) + " " + c.file);
            TestRun run(false);
            const QString file = QString::fromLatin1(c.file);
            // A name with no fixture behind it is simply not installed, which is how the case of
            // the missing file comes about. The message is then expected like the others.
            if (QFile::exists(FixturePath(file))) Install(run, file);
            run.fake().expectMessage();
            const ToolWindow* w = OpenTable(QString::fromLatin1(viewer), file, 1760);
            EXPECT_EQ(w, nullptr);
            EXPECT_FALSE(WindowRegistry::instance().isLoaded(QString::fromLatin1(viewer)));
            EXPECT_EQ(VisibleViewers(QString::fromLatin1(viewer)), 0);
            // Exactly one message is needed before the first is read, so a second warning for the
            // same file would fail here too.
            ASSERT_EQ(run.fake().messages.size(), 1u);
            const auto& m = run.fake().messages[0];
            EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation);
            EXPECT_EQ(m.title, kProductTitle);
            EXPECT_EQ(m.text,
                      file + QLatin1String(c.reason) + QStringLiteral(", so the table cannot be shown."));

            // The program goes on: the next good request opens the viewer.
            Install(run, QStringLiteral("grid_small.dat"));
            EXPECT_NE(OpenTable(QString::fromLatin1(viewer), QStringLiteral("grid_small.dat"), 1620),
                      nullptr);
            // Still one message, the earlier warning: opening the good table adds none.
            EXPECT_EQ(run.fake().messages.size(), 1u);
        }
    }
}

TEST(ViewerTest, NoTableNamedOrAFolderNamed) {
    TestRun run(false);
    // The folder has the same name as the file asked for, so the name exists in the data folder
    // but cannot be read as a table.
    QDir(run.dataFolder()).mkdir(QStringLiteral("tables"));
    for (const char* name : {"", "tables"}) {
        SCOPED_TRACE(name);
        // One run serves both names, so the list is emptied first; otherwise the count for
        // "tables" would be 2.
        run.fake().messages.clear();
        run.fake().expectMessage();
        EXPECT_EQ(OpenTable(DISPLAY::kName, QString::fromLatin1(name), 1620), nullptr);
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].style, Msg::Exclamation);
    }
}

TEST(ViewerTest, EveryMenuTableOpensFromTheShippedDataInBothUnitSystems) {
    TestRun run;
    // The names are compared as text with case taken into account, so a file shipped with other
    // capitals is found out even on a file system that would open it regardless.
    const QStringList shipped = QDir(SourceDataDir()).entryList(QDir::Files);
    for (const bool si : {false, true}) {
        for (const TableItem& row : TableItems()) {
            const QString file = TableFileFor(row, si);
            if (file.isEmpty()) continue;  // Keys and Keyseats in U.S. units shows the inch card instead
            SCOPED_TRACE(row.item.toStdString() + (si ? " metric " : " U.S. ") + file.toStdString());
            // Shipped under the very name the menu asks for, letter case included.
            EXPECT_TRUE(shipped.contains(file)) << "not shipped as named";
            // The messages are cleared before each table, so a warning is reported under the table
            // that caused it and not under those that follow.
            run.fake().messages.clear();
            const ToolWindow* w = OpenTable(row.viewer, file, row.helpId);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(run.fake().messages.empty());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->helpContextId(), row.helpId);
            EXPECT_NE(w->windowTitle(), row.viewer);  // the caption came from the file
        }
    }
}

}  // namespace
}  // namespace kvt
