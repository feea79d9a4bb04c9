// The figure drawing records placed in the picture box: extent, centring, turning over, colours,
// and what ends or skips a section.
#include <gtest/gtest.h>

#include <QImage>

#include "math/areas_plot.h"
#include "math/areas_sketch.h"

using namespace kvt;

namespace {

constexpr double kW = 4095;
constexpr double kH = 2655;

using Kind = PlotItem::Kind;

FigurePlot Plot(const char* file, const char* key = "T") {
    return PlotFigure(QByteArray(file), QString::fromLatin1(key), kW, kH);
}

}  // namespace

TEST(AreasPlot, PlacesCentresAndTurnsOverASection) {
    const FigurePlot p = Plot("[T]\n3,0,0\n4,100,0\n4,100,100\n2\n");
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.maxX, 100);
    EXPECT_EQ(p.maxY, 100);
    EXPECT_EQ(p.offX, 1972.5);
    EXPECT_EQ(p.offY, 1252.5);
    const std::vector<PlotItem> expected = {{Kind::Point, 0, 1972.5f, 1402.5f},
                                            {Kind::Line, 0, 2122.5f, 1402.5f},
                                            {Kind::Line, 0, 2122.5f, 1252.5f}};
    EXPECT_EQ(p.items, expected);
}

TEST(AreasPlot, OffsetsOfWideSectionsAndTheirClamp) {
    struct Case {
        const char* file;
        double offX, offY;
    };
    const Case cases[] = {
        {"[T]\n3,0,0\n4,2000,0\n2\n", 547.5, 1327.5},
        {"[T]\n3,0,0\n4,3000,0\n2\n", 0, 1327.5},
        // Taller than the box: it starts at the top edge.
        {"[T]\n3,0,0\n4,0,2000\n2\n", 2047.5, 0},
        // Negative coordinates are no record: the extent starts at (0, 0).
        {"[T]\n3,-500,-500\n4,-100,-100\n2\n", 2047.5, 1327.5},
    };
    for (const Case& c : cases) {
        const FigurePlot p = Plot(c.file);
        EXPECT_EQ(p.offX, c.offX) << c.file;
        EXPECT_EQ(p.offY, c.offY) << c.file;
    }
}

TEST(AreasPlot, ColourRecords) {
    // 5 2 -> 9, 5 8 -> 15, 5 9 -> 8, 5 10 -> 0, 5 0 leaves the index; 8 is green; 5 1 is black.
    const FigurePlot p = Plot(
        "[T]\n3,0,0\n5,2\n4,1,0\n5,8\n4,2,0\n5,9\n4,3,0\n5,0\n4,4,0\n5,10\n4,5,0\n"
        "5,0\n4,6,0\n8\n4,7,0\n5,1\n4,8,0\n5,-3\n4,9,0\n5,99\n4,10,0\n2\n");
    std::vector<int> colours;
    for (const PlotItem& i : p.items) colours.push_back(i.colour);
    EXPECT_EQ(colours, (std::vector<int>{0, 9, 15, 8, 8, 0, 0, 2, 0, 0, 0}));

    struct Case {
        int current;
        double n;
        int index;
    };
    const Case cases[] = {{5, 1, 0},  {5, 2, 9},     {5, 7, 14}, {5, 8, 15}, {5, 9, 8},
                          {5, 10, 0}, {5, 1e300, 0}, {5, 0, 5},  {5, -1, 5}, {5, 2.4, 9}};
    for (const Case& c : cases) EXPECT_EQ(PlotColourIndex(c.current, c.n), c.index) << c.n;
}

TEST(AreasPlot, SkippedRecordsAndUnknownOpcodes) {
    // 1, 6 and 7 discard their operand; 9 and 3.5 are no record and are passed over, as is
    // anything after the end record.
    const FigurePlot p = Plot("[T]\n3,0,0\n1,4\n6,4\n7,4\n9\n3.5\n4,10,10\n2\n4,99,99\n");
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[1].kind, Kind::Line);
    EXPECT_EQ(p.maxX, 10);
}

TEST(AreasPlot, HeadersAndTheEndOfASection) {
    // The header matches exactly, case included, with no blanks; the first match counts; lines
    // before it are skipped whole, whatever they hold.
    const char* file =
        "comment, 3, 100, 100\n[circle]\n3,50,50\n2\n[CIRCLE ]\n3,60,60\n2\n"
        "[CIRCLE]\r\n3,10,20\r\n2\r\n[CIRCLE]\n3,99,99\n2\n";
    const FigurePlot found = Plot(file, "CIRCLE");
    EXPECT_TRUE(found.found);
    ASSERT_EQ(found.items.size(), 1u);
    EXPECT_EQ(found.maxX, 10);
    EXPECT_FALSE(Plot("[circle]\n3,1,1\n2\n", "CIRCLE").found);

    // A missing section: nothing, placed as an extent of 0 by 0.
    const FigurePlot missing = Plot(file, "SQUARE");
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.items.empty());

    // No end record: drawn to the end of the file, a record cut off by the end left out.
    EXPECT_EQ(Plot("[T]\n3,0,0\n4,5,5\n4,7").items.size(), 2u);
    // The next header ends an unterminated section.
    EXPECT_EQ(Plot("[T]\n3,0,0\n4,5,5\n[U]\n4,7,7\n2\n").items.size(), 2u);
    // Blanks around fields and blank lines carry nothing; a record split over lines is no record,
    // and never shifts the records after it.
    EXPECT_EQ(Plot("[T]\n 3 , 0 , 0 \n\n 4 , 5 , 5 \n2\n").items.size(), 2u);
    const FigurePlot split = Plot("[T]\n 3 , 0 ,\n\n 0 \n4,\n5,5\n4,10,10\n2\n");
    ASSERT_EQ(split.items.size(), 1u);
    EXPECT_EQ(split.maxX, 10);
}

TEST(AreasPlot, ALeadingLineStartsAtTheTopLeftCorner) {
    // A section that begins with 4 draws its first line from where a cleared picture's pen
    // stands: the top left corner, which the picture box paints from.
    const FigurePlot p = Plot("[T]\n4,100,100\n2\n");
    ASSERT_EQ(p.items.size(), 1u);
    EXPECT_EQ(p.items[0].kind, Kind::Line);
    EXPECT_EQ(p.items[0].x, 2122.5f);
    EXPECT_EQ(p.items[0].y, 1252.5f);
}

TEST(AreasPlot, NumbersBeyondThePictureNeverUpsetIt) {
    // Coordinates at the end of the range of a double: the placement clamps, the points fall far
    // outside (or beyond a float) and the picture paints what it can.
    const FigurePlot p = Plot("[T]\n3,0,0\n4,1e308,1.7e308\n4,1.7e308,5\n4,100,100\n5,1e308\n4,0,0\n2\n");
    EXPECT_EQ(p.offX, 0);
    EXPECT_EQ(p.offY, 0);
    ASSERT_EQ(p.items.size(), 5u);
    EXPECT_EQ(p.items[4].colour, 0);
    FigurePicture picture(nullptr);
    picture.setItems(p.items);
    QImage image(picture.size(), QImage::Format_RGB32);
    picture.render(&image);
    EXPECT_EQ(picture.drawings(), 1);
}

TEST(AreasPlot, TheWholeFileIsCheckedOnceWithTheFirstBadLineNamed) {
    const QByteArray file =
        "MAIN.PLT - free text, 3, 4\n"
        "[A]\n3,0,0\n4,100\n4,100,100\n2\n"    // line 4: a field missing
        "[B]\n3,0,0\n4,-5,10\n9\n4,x,1\n2\n";  // a negative x, no such record, text
    const DataFileReport r = CheckPlotFile(file);
    EXPECT_EQ(r.message("x"), "MAIN.PLT, line 4: 2 fields where 3 are expected. 4 lines were left out.");
    EXPECT_EQ(r.used(), 5);
    // Each figure still draws its good records.
    EXPECT_EQ(Plot(file.constData(), "A").items.size(), 2u);
    EXPECT_EQ(Plot(file.constData(), "B").items.size(), 1u);
    EXPECT_EQ(CheckPlotFile("no section at all\n").message("x"), "MAIN.PLT holds no record, so x.");
}
