// The V-belt selector's calculations on small catalogues written for each test, and the shipped
// catalogue and rating constants against the standards they come from.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <set>

#include "common/numbers.h"
#include "mechanical/drives/vbelt_calc.h"
#include "support/test_run.h"

using namespace kvt;

namespace {

// A catalogue file: the two heading lines, then one record per line.
QByteArray Catalogue(std::initializer_list<const char*> records) {
    QByteArray bytes = "Type,Section,PD min,PD max,OD,Bore,Keyway,Part\r\nTest catalogue\r\n";
    for (const char* r : records) bytes += QByteArray(r) + "\r\n";
    return bytes;
}

SheaveCatalogue Table(std::initializer_list<const char*> records) {
    return ReadSheaves(Catalogue(records)).table;
}

SheaveKeys Keys(const char* driverBore = "5/8", const char* drivenBore = "1", const char* type = "FIXED") {
    return {QStringLiteral("A"), QString::fromLatin1(type), QString::fromLatin1(driverBore),
            QString::fromLatin1(drivenBore)};
}

QByteArray ShippedFile(const char* name) {
    QFile f(kvt::test::SourceDataDir() + u'/' + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList kDriverShafts = {"1/2",   "5/8",    "3/4",   "7/8",   "15/16",  "1",
                                   "1-1/8", "1-3/16", "1-1/4", "1-3/8", "1-7/16", "1-1/2"};
const QStringList kDrivenShafts = kDriverShafts + QStringList{"1-3/4", "2", "2-1/4"};

}  // namespace

// ---- Reading the catalogue --------------------------------------------------------------------

TEST(SheaveCatalogue, ReadsOneRecordALineAfterTwoHeadings) {
    const SheaveReading r = ReadSheaves(Catalogue({
        R"(FIXED,A,3.0,3.4,3.45,5/8,"3/16 x 3/32",P1)",  // line 3
        "BUSHING,,1,1,1,1,1/4 x 1/8,BSH1", "",
        // Two records on one line are one bad record: nothing shifts into the next line.
        "FIXED,B,5.4,5.4,5.75,H,in bushing,P3,VARIABLE,A,2.4,3.4,3.65,1/2,1/8 x 1/16,P4",
        "VARIABLE,A,2.4,3.4,3.65,1/2,1/8 x 1/16,P5",
        "FIXED,A,4,4,4.25,H",  // cut short by the end of the file
    }));
    ASSERT_EQ(r.table.count(), 3);
    const SheaveRow& first = r.table.row(1);
    EXPECT_EQ(first.type, "FIXED");
    EXPECT_EQ(first.section, "A");
    EXPECT_EQ(first.keyway, "3/16 x 3/32");
    EXPECT_EQ(first.partNumber, "P1");
    EXPECT_EQ(first.pdMean, " 3.2");  // listed at the mean of 3.0 and 3.4
    EXPECT_EQ(r.table.row(3).partNumber, "P5");
    EXPECT_EQ(r.table.row(3).pdMean, " 2.9");
    EXPECT_DOUBLE_EQ(r.table.row(3).od, 3.65);
    EXPECT_EQ(r.report.message("x"),
              "SHEAVES.dat, line 6: 16 fields where 8 are expected. 2 lines were left out.");
}

TEST(SheaveCatalogue, RecordsWithImpossibleDiametersAreLeftOut) {
    const SheaveReading r = ReadSheaves(Catalogue({
        "FIXED,A,0,3,3.25,5/8,k,ZERO",
        "FIXED,A,3,abc,3.25,5/8,k,TEXT",
        "FIXED,A,-3,3,3.25,5/8,k,NEG",
        "FIXED,A,3,2,3.25,5/8,k,MAX BELOW MIN",
        "FIXED,A,3,3,2.25,5/8,k,OD BELOW PD",
        "FIXED,A,3,3,-3.25,5/8,k,NEGATIVE OD",
        "FIXED,A,3,3,3.25,5/8,k,GOOD",
    }));
    ASSERT_EQ(r.table.count(), 1);
    EXPECT_EQ(r.table.row(1).partNumber, "GOOD");
    EXPECT_EQ(r.report.refusedLines(), 6);
    EXPECT_EQ(r.report.firstRefusedLine(), 3);
    EXPECT_EQ(r.report.firstReason(), "field 3 must be more than 0");
}

TEST(SheaveCatalogue, KeepsTheFirst250Rows) {
    QByteArray bytes = "h1\r\nh2\r\n";
    for (int k = 1; k <= 251; ++k) bytes += "FIXED,A,3,3,3.25,5/8,k,P" + QByteArray::number(k) + "\r\n";
    const SheaveReading r = ReadSheaves(bytes);
    EXPECT_EQ(r.table.count(), 250);
    EXPECT_EQ(r.table.row(250).partNumber, "P250");
    EXPECT_EQ(r.report.message("x"),
              "SHEAVES.dat holds more records than the 250 the window takes: 1 more was not read.");
}

// ---- Row tests, lists and pickers ---------------------------------------------------------------

TEST(SheaveCatalogue, ListsAndPickers) {
    const SheaveCatalogue t = Table({
        "FIXED,A,4,4,4.25,H,in bushing,H4",       // 1: both sides, any shaft
        "FIXED,A,3,3,3.25,5/8,k,D3",              // 2: driver 5/8
        "FIXED,A,3,3,3.25,5/8,k,D3b",             // 3: the same mean again
        "FIXED,A,6,6,6.25,1,k,N6",                // 4: driven 1
        "BUSHING,A,1,1,1,5/8,k,BSH",              // 5: never listed
        "VARIABLE,A,2.4,3.4,3.65,5/8,k,V29",      // 6: driver only when VARIABLE
        "FIXED,B,5.4,5.4,5.75,H,in bushing,B54",  // 7: other section
    });
    const PitchDiameterLists fixed = PitchDiameterItems(t, Keys());
    EXPECT_EQ(fixed.driver, (QStringList{" 4", " 3", " 3"}));
    EXPECT_EQ(fixed.driven, (QStringList{" 4", " 6"}));
    const PitchDiameterLists variable = PitchDiameterItems(t, Keys("5/8", "1", "VARIABLE"));
    EXPECT_EQ(variable.driver, (QStringList{" 2.9"}));

    // A bushed row is offered for every shaft of its side.
    for (const QString& s : kDrivenShafts) {
        const SheaveKeys k{QStringLiteral("A"), kFixed, s, s};
        EXPECT_TRUE(PitchDiameterItems(t, k).driven.contains(QStringLiteral(" 4"))) << s.toStdString();
    }
    for (const QString& s : kDriverShafts) {
        const SheaveKeys k{QStringLiteral("A"), kFixed, s, s};
        EXPECT_TRUE(PitchDiameterItems(t, k).driver.contains(QStringLiteral(" 4"))) << s.toStdString();
    }
    // No matching row: empty lists.
    const SheaveKeys none{QStringLiteral("C"), kFixed, QStringLiteral("5/8"), QStringLiteral("1")};
    EXPECT_TRUE(PitchDiameterItems(t, none).driver.isEmpty());
    EXPECT_TRUE(PitchDiameterItems(t, none).driven.isEmpty());

    // Pickers: equal means lock to the later row; no match keeps the row; no section term.
    EXPECT_EQ(PickRow(t, Side::Driver, Keys(), 3, 0), 3);
    EXPECT_EQ(PickRow(t, Side::Driver, Keys(), 7, 2), 2);
    EXPECT_EQ(PickRow(t, Side::Driven, Keys(), 5.4, 0), 7);
    EXPECT_EQ(PickRow(t, Side::Driven, Keys(), 3, 4), 4);  // the 5/8 rows do not fit shaft 1
    EXPECT_EQ(BushingRow(t, QStringLiteral("5/8")), 5);
    EXPECT_EQ(BushingRow(t, QStringLiteral("1")), 0);
}

// ---- Combination lines --------------------------------------------------------------------------

TEST(CombinationLine, ColumnsAndTheirReading) {
    // Speed right-aligned in four, two blanks, driver in eight, driven in five.
    EXPECT_EQ(CombinationLine(1724.6, " 3.2", " 3.2"), QStringLiteral("1725   3.2     3.2 "));
    EXPECT_EQ(CombinationLine(862.5, " 10.6", " 4"), QStringLiteral(" 863   10.6    4   "));
    // A longer pitch diameter is not cut: it pushes the driven one along.
    EXPECT_EQ(CombinationLine(12000, " 12.3456", " 3"), QStringLiteral("12000   12.3456 3   "));
    const ClickedPair p = ReadCombinationLine(CombinationLine(1150, " 4.25", " 6.4"));
    EXPECT_DOUBLE_EQ(p.driverPd, 4.25);
    EXPECT_DOUBLE_EQ(p.drivenPd, 6.4);
    const ClickedPair message = ReadCombinationLine(QStringLiteral("Both PD's locked in:"));
    EXPECT_EQ(message.driverPd, 0);
    EXPECT_EQ(message.drivenPd, 0);
}

// ---- The search --------------------------------------------------------------------------------

TEST(PairSearch, CasesOfTheLocks) {
    // Driver 2.0 bushed; driven 2.0, 2.5, 4.0, 1.0. At 1000 rpm the pairs run 1000, 800, 500, 2000.
    const SheaveCatalogue t = Table({
        "FIXED,A,2,2,2.25,H,in bushing,D2",  // 1: driver and driven
        "FIXED,A,2.5,2.5,2.75,1,k,N25",      // 2
        "FIXED,A,4,4,4.25,1,k,N4",           // 3
        "FIXED,A,1,1,1.25,1,k,N1",           // 4
        "FIXED,A,3,3,3.25,5/8,k,D3",         // 5: driver only, 1500 .. 750
    });
    auto line = [&t](double rpm, int i, int j) {
        return CombinationLine(rpm, t.row(i).pdMean, t.row(j).pdMean);
    };
    struct Case {
        const char* name;
        double target;
        int driverLock, drivenLock;
        bool listClicked;
        KeptPair before;
        QStringList lines;
        KeptPair after;
        bool found;
    };
    const KeptPair previous{5, 3, 750};
    const std::vector<Case> cases = {
        {"both free: pairs within 100 rpm listed, the closest taken",
         1000,
         0,
         0,
         false,
         {},
         {line(1000, 1, 1)},
         {1, 1, 1000},
         true},
        {"both free after a click on a line: the clicked list stays, nothing added",
         1000,
         0,
         0,
         true,
         {},
         {},
         {1, 1, 1000},
         true},
        {"exactly 100 off is not listed but taken, the later equal pair winning",
         900,
         0,
         0,
         false,
         {},
         {},
         {1, 2, 800},
         true},
        {"exactly 1000 off: taken, yet not found", 4000, 0, 0, false, previous, {}, {5, 4, 3000}, false},
        {"more than 1000 off: nothing listed, the kept pair stands",
         9000,
         0,
         0,
         false,
         previous,
         {},
         previous,
         false},
        {"driver locked: every fitting driven row listed",
         1000,
         1,
         0,
         false,
         {},
         {line(1000, 1, 1), line(800, 1, 2), line(500, 1, 3), line(2000, 1, 4)},
         {1, 1, 1000},
         true},
        {"driver locked after a click: nothing listed", 1000, 1, 0, true, {}, {}, {1, 1, 1000}, true},
        {"driven locked: every fitting driver row listed",
         1000,
         0,
         3,
         false,
         {},
         {line(500, 1, 3), line(750, 5, 3)},
         {5, 3, 750},
         true},
        {"both locked: the message lines and the locked pair",
         99999,
         5,
         4,
         false,
         previous,
         BothLockedLines(),
         {5, 4, 3000},
         true},
        {"both locked after a click: no lines", 1, 5, 4, true, {}, {}, {5, 4, 3000}, true},
    };
    for (const Case& c : cases) {
        SearchInputs in;
        in.keys = Keys("5/8", "1");
        in.driverRpm = 1000;
        in.targetRpm = c.target;
        in.driverRow = c.driverLock;
        in.drivenRow = c.drivenLock;
        in.listClicked = c.listClicked;
        const SearchOutcome out = SearchPairs(t, in, c.before);
        EXPECT_EQ(out.appended, c.lines) << c.name;
        EXPECT_EQ(out.kept.driverRow, c.after.driverRow) << c.name;
        EXPECT_EQ(out.kept.drivenRow, c.after.drivenRow) << c.name;
        EXPECT_DOUBLE_EQ(out.kept.rpm, c.after.rpm) << c.name;
        EXPECT_EQ(out.found, c.found) << c.name;
    }
}

TEST(PairSearch, BothSidesFreeTellsEachBestSpeedAsItIsTaken) {
    // Drivers 2.0 and 3.0, driven 2.0, 2.5, 4.0, 1.0: at 1000 rpm the pairs run 1000, 800, 500,
    // 2000, then 1500, 1200, 750, 3000. Wanted 1700: 1000, 2000 and 1500 are taken in turn.
    const SheaveCatalogue t = Table({
        "FIXED,A,2,2,2.25,H,in bushing,D2",
        "FIXED,A,2.5,2.5,2.75,1,k,N25",
        "FIXED,A,4,4,4.25,1,k,N4",
        "FIXED,A,1,1,1.25,1,k,N1",
        "FIXED,A,3,3,3.25,5/8,k,D3",
    });
    SearchInputs in;
    in.keys = Keys("5/8", "1");
    in.driverRpm = 1000;
    in.targetRpm = 1700;
    std::vector<double> best;
    int tried = 0;
    SearchWatch watch;
    watch.best = [&](double rpm) { best.push_back(rpm); };
    watch.tried = [&] { ++tried; };
    const SearchOutcome out = SearchPairs(t, in, {}, watch);
    EXPECT_EQ(best, (std::vector<double>{1000, 2000, 1500}));
    EXPECT_EQ(tried, 8);
    EXPECT_DOUBLE_EQ(out.kept.rpm, 1500);
    // A locked side lists and takes as before, with nothing to tell meanwhile.
    best.clear();
    tried = 0;
    in.driverRow = 5;
    SearchPairs(t, in, {}, watch);
    EXPECT_TRUE(best.empty());
    EXPECT_EQ(tried, 0);
}

TEST(PairSearch, MarkingTheChosenLine) {
    QStringList lines;
    for (int k = 0; k < 30; ++k) lines << QStringLiteral("line %1").arg(k);
    struct Case {
        QStringList lines;
        QString best;
        LineMarking expected;
    };
    const std::vector<Case> cases = {
        {lines, "line 3", {3, 17}},      // fourteen lines after it
        {lines, "line 25", {25, 29}},    // as many as there are
        {lines, "line 29", {29, -1}},    // the last line
        {lines, "elsewhere", {-1, -1}},  // none equal: nothing stays selected
        {{}, "line 3", {-1, -1}},        // an empty list selects nothing
        {{"a", "b", "a"}, "a", {0, 2}},  // the first equal line
    };
    for (const Case& c : cases) {
        const LineMarking m = MarkChosenLine(c.lines, c.best);
        EXPECT_EQ(m.selected, c.expected.selected) << c.best.toStdString();
        EXPECT_EQ(m.scrolledTo, c.expected.scrolledTo) << c.best.toStdString();
    }
}

TEST(PairSearch, ResultsOfTheKeptPair) {
    const SheaveCatalogue t = Table({
        "VARIABLE,A,2.4,3.4,3.65,H,in bushing,V29",  // 1
        "FIXED,A,5.8,5.8,6.05,1,3/16 x 3/32,N58",    // 2
        "BUSHING,,1.125,1.125,1.125,1-1/8,k,BSH-A",  // 3
        "BUSHING,,1.125,1.125,1.125,1-1/8,k,BSH-B",  // 4: the last one counts
    });
    // A ratio of 0.5 shows as 2; range from the variable sheave's limits; a bushed driver on
    // 1-1/8 shows its bushing.
    PairTexts r = PairResults(t, {1, 2, 862.5}, true, 1725, "1-1/8", "1");
    EXPECT_EQ(r.bestMatchRpm, "863");
    EXPECT_EQ(r.speedRatio, "2.000");
    EXPECT_EQ(r.maxRpm, "1011");  // 1725 x 3.4 / 5.8
    EXPECT_EQ(r.minRpm, "714");   // 1725 x 2.4 / 5.8
    EXPECT_EQ(r.driverPartNumber, "V29");
    EXPECT_EQ(r.driverPd, " 2.9");
    EXPECT_EQ(r.driverOd, "3.65");
    EXPECT_EQ(r.driverBushing, "H 1-1/8");
    EXPECT_EQ(r.driverBushingPn, "BSH-B");
    EXPECT_EQ(r.driverKeyway, "in bushing");
    EXPECT_EQ(r.drivenPartNumber, "N58");
    EXPECT_EQ(r.drivenBushing, "");
    EXPECT_EQ(r.drivenBushingPn, "");
    EXPECT_EQ(r.drivenKeyway, "3/16 x 3/32");

    // A bushed sheave whose shaft has no bushing row: no part number, the text as specified.
    r = PairResults(t, {1, 2, 862.5}, true, 1725, "7/8", "1");
    EXPECT_EQ(r.driverBushing, "H 7/8");
    EXPECT_EQ(r.driverBushingPn, "");

    // Not found: the twelve boxes empty, the speeds of the kept pair stand.
    r = PairResults(t, {1, 2, 862.5}, false, 1725, "1-1/8", "1");
    EXPECT_EQ(r.bestMatchRpm, "863");
    EXPECT_EQ(r.driverPartNumber, "");
    EXPECT_EQ(r.drivenPd, "");

    // No pair taken yet: nothing to show.
    r = PairResults(t, {}, false, 1725, "1-1/8", "1");
    EXPECT_EQ(r.bestMatchRpm, "");
    EXPECT_EQ(r.speedRatio, "");
    EXPECT_EQ(r.maxRpm, "");
    EXPECT_EQ(r.minRpm, "");
}

// ---- The layout ---------------------------------------------------------------------------------

TEST(DriveLayout, CentreDistancesByFrameAndShaft) {
    struct Case {
        const char* frame;
        const char* shaft;
        const char* centre;
    };
    const Case cases[] = {
        {"56", "1", "8.84"},    {"215T", "2-1/4", "12.23"}, {"48", "2-1/4", "10.19"},
        {"48", "1", "8.82"},    {"143T", "1-1/2", "9.45"},  {"184T", "1-3/4", "11.56"},
        {"213T", "2", "11.99"}, {"182T", "1", "10.82"},     {"56", "7/8", ""},
        {"100", "1", ""},       {"56T", "1", ""},           {"145T", "2-1/2", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutForSelection(c.frame, c.shaft, "A", true, 3, 3).centre, c.centre)
            << c.frame << " " << c.shaft;
    for (int g = 1; g <= 4; ++g)
        EXPECT_EQ(CentreDistanceEntry(g, "1-1/4"), CentreDistanceEntry(g, "1-7/16")) << g;
    const char* frames[] = {"48", "56", "143T", "145T", "182T", "184T", "213T", "215T"};
    const int positions[] = {0, 1, 3, 3, 6, 6, 9, 9};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(FrameDriverShaftPosition(frames[k]), positions[k]) << frames[k];
    EXPECT_EQ(FrameGroup("100"), 0);
}

TEST(DriveLayout, BeltLengthAndNumber) {
    // Hand calculation: C 8.84, OD 3.45 and 5.25:
    // 2 x 8.84 + 1.57 x 8.70 + 1.80^2 / 35.36 = 17.68 + 13.659 + 0.0916 = 31.431 -> belt 29.
    const LayoutTexts t = LayoutForSelection("56", "1", "A", true, 3.45, 5.25);
    EXPECT_EQ(t.length, "31.431");
    EXPECT_EQ(t.clearance, "4.490");
    EXPECT_EQ(t.beltNumber, " A 29");
    EXPECT_EQ(t.beltPartNumber, "107029");
    // 17.68 + 3.14 x 4.433 = 31.600 -> belt 30.
    const LayoutTexts b = LayoutForSelection("56", "1", "B", true, 4.433, 4.433);
    EXPECT_EQ(b.length, "31.600");
    EXPECT_EQ(b.beltNumber, " B 30");
    EXPECT_EQ(b.beltPartNumber, "107030");
    // No centre distance, or no pair: no length, and so no belt number.
    for (const LayoutTexts& e :
         {LayoutForSelection("100", "1", "A", true, 3, 3), LayoutForSelection("56", "7/8", "A", true, 3, 3),
          LayoutForSelection("56", "1", "A", false, 0, 0)}) {
        EXPECT_EQ(e.length, "");
        EXPECT_EQ(e.clearance, "");
        EXPECT_EQ(e.beltNumber, "");
        EXPECT_EQ(e.beltPartNumber, "");
        EXPECT_EQ(e.clearanceColour, BoxColour::Keep);
    }
}

TEST(DriveLayout, ClearanceColoursByVariant) {
    enum Variant { Selection, Frame, Typed };
    struct Case {
        Variant variant;
        double value;  // outside diameter (selection) or centre distance
        const char* text;
        BoxColour colour;
        bool beep;
    };
    // Selection: two equal sheaves at frame 56's 8.84 in. Frame and typed: two 4 in sheaves at the
    // centre distance shown.
    const Case cases[] = {
        {Selection, 8.34, "0.500", BoxColour::Red, true},
        {Selection, 8.09, "0.750", BoxColour::Yellow, true},
        {Selection, 7.84, "1.000", BoxColour::Window, false},
        {Selection, 7.8404, "1.000", BoxColour::Window, false},
        {Selection, 10.84, "-2.000", BoxColour::Red, true},
        {Frame, 4.5, "0.5", BoxColour::Window, false},
        {Frame, 4, "0", BoxColour::Red, true},
        {Frame, 3.9, "-0.1", BoxColour::Red, true},
        {Typed, 4.5, "0.5", BoxColour::Window, false},
        {Typed, 4, "0", BoxColour::Red, true},
        {Typed, 3.9, "-0.1", BoxColour::Red, true},
    };
    for (const Case& c : cases) {
        const QString centre = NumberText(c.value);
        const LayoutTexts t = c.variant == Selection
                                  ? LayoutForSelection("56", "1", "A", true, c.value, c.value)
                              : c.variant == Frame ? LayoutForFrame(centre, true, 4, 4)
                                                   : LayoutForTypedCentre(centre, true, 4, 4);
        EXPECT_EQ(t.clearance, c.text) << c.variant << " " << c.value;
        EXPECT_EQ(t.clearanceColour, c.colour) << c.variant << " " << c.value;
        EXPECT_EQ(t.beep, c.beep) << c.variant << " " << c.value;
    }
    // Frame: length through "0.000"; typed: plain; no centre distance writes nothing.
    EXPECT_EQ(LayoutForFrame("10", true, 4, 4).length, "32.560");
    EXPECT_EQ(LayoutForTypedCentre("10", true, 4, 4).length, "32.56");
    const LayoutTexts none = LayoutForTypedCentre("abc", true, 4, 4);
    EXPECT_EQ(none.length, "");
    EXPECT_EQ(none.clearanceColour, BoxColour::Keep);
    EXPECT_FALSE(none.beep);
    // A distance of 1E+15 or more (1e400 read as the largest double gave a clearance of
    // 1.79769313486232E+308) is refused, writing nothing.
    for (const char* huge : {"1e15", "1e400", "8.9e307"}) {
        for (const LayoutTexts& t :
             {LayoutForTypedCentre(huge, true, 4, 4), LayoutForFrame(huge, true, 4, 4)}) {
            EXPECT_EQ(t.refused.value_or(QString()), "CENTER DISTANCE must be below 1E+15.") << huge;
            EXPECT_EQ(t.length, "") << huge;
            EXPECT_EQ(t.clearance, "") << huge;
        }
    }
    EXPECT_FALSE(LayoutForTypedCentre("999999999999999", true, 4, 4).refused);
    // A negative distance is refused too; 0 still writes nothing, silently.
    for (const char* negative : {"-5", "-0.001", "-1e400"}) {
        const LayoutTexts t = LayoutForTypedCentre(negative, true, 4, 4);
        EXPECT_EQ(t.refused.value_or(QString()), "CENTER DISTANCE must not be negative.") << negative;
        EXPECT_EQ(t.length, "") << negative;
    }
    EXPECT_FALSE(LayoutForTypedCentre("0", true, 4, 4).refused);
}

// A speed of 0 or less, or no number, has no drive: the driver is named first.
TEST(VBeltLayout, SpeedRefusals) {
    struct Case {
        const char* driver;
        const char* driven;
        std::optional<Side> refused;
        const char* message;
    };
    const Case cases[] = {
        {"1725", "1000", std::nullopt, ""},
        {"0", "1000", Side::Driver, "Driver RPM must be more than 0."},
        {"1725", "-1", Side::Driven, "Driven RPM must be more than 0."},
        {"1725", "abc", Side::Driven, "Driven RPM must be more than 0."},
        {"-5", "0", Side::Driver, "Driver RPM must be more than 0."},
    };
    for (const Case& c : cases) {
        const std::optional<Refusal<Side>> r = SpeedRefusal(c.driver, c.driven);
        ASSERT_EQ(r.has_value(), c.refused.has_value()) << c.driver << " " << c.driven;
        if (!r) continue;
        EXPECT_EQ(r->box, *c.refused) << c.driver << " " << c.driven;
        EXPECT_EQ(r->message, c.message) << c.driver << " " << c.driven;
    }
}

// ---- The rating ---------------------------------------------------------------------------------

namespace {
const std::vector<BeltRecord> kFixture = {
    {"A", 1.0, 1.6, 1.5e-4, 0.2, 0.01, -0.02, 0.03, -0.04, 0.05},
    {"B", 1.7, 4.3, 3.0e-4, 0.36, 0, 0, 0, 0, 0},
    {"A", 9, 9, 9, 9, 9, 9, 9, 9, 9},   // never read: the first A counts
    {"C", -5, 1, 1, 1, 0, 0, 0, 0, 0},  // a rating below zero
};
RatingTexts Inputs(const char* driverPd, const char* drivenPd, const char* driverRpm = "1725",
                   const char* drivenRpm = "1725", const char* maxRpm = "0", const char* centre = "10") {
    return {driverPd, drivenPd, driverRpm, drivenRpm, maxRpm, centre};
}
}  // namespace

TEST(BeltRating, EqualPitchDiametersAndThePitchAdder) {
    // Equal diameters: G = 1, SR = 1 so P = a4 + a3 + a2 + a1 + a0 = 0.03; L = 20 + 1.57 x 6.
    const RatingOutcome r = RateBelt(Inputs(" 3", " 3"), "A", &kFixture);
    const BeltRecord& k = kFixture[0];
    const double kl = 0.2175 * std::log(20 + 1.57 * 6) + 0.083;
    // The basic term uses 3 + 0.172; nothing else does.
    const double expected = (BasicRating(k, 3.172, 1725) + 1.725 * 0.03) * 1.0 * kl;
    ASSERT_EQ(r.action, RatingOutcome::Action::Write);
    EXPECT_NEAR(r.hp, expected, 1e-12);
    EXPECT_DOUBLE_EQ(SpeedRatioTerm(k, 1), 0.03);
    EXPECT_DOUBLE_EQ(ArcFactor(0), 1);
    EXPECT_EQ(r.colour, BoxColour::White);
    EXPECT_FALSE(r.beep);

    // Unequal: SR, x and L from 3.0 and 6.0; de = 3.172 only in the basic term.
    const RatingOutcome u = RateBelt(Inputs(" 6", " 3"), "A", &kFixture);
    const double length = 20 + 1.57 * 9 + 9 / 40.0;
    const double hp = (BasicRating(k, 3.172, 1725) + 1.725 * SpeedRatioTerm(k, 2)) * ArcFactor(0.3) *
                      (0.2175 * std::log(length) + 0.083);
    EXPECT_NEAR(u.hp, hp, 1e-12);
    EXPECT_EQ(u.text, FormatWithMask(hp, QStringLiteral("0.00")));
}

TEST(BeltRating, RatingSpeed) {
    // With B's zero speed-ratio term and equal diameters the rating depends on n alone.
    struct Case {
        const char* driver;
        const char* wanted;
        const char* max;
        double n;
    };
    const Case cases[] = {
        {"1725", "870", "0", 1725},     {"1725", "870", "1800", 1800},  {"1725", "3450", "0", 3450},
        {"1725", "3450", "3600", 3600}, {"1725", "1725", "1725", 1725},
    };
    const double kl = 0.2175 * std::log(20 + 1.57 * 10) + 0.083;
    for (const Case& c : cases) {
        const RatingOutcome r = RateBelt(Inputs(" 5", " 5", c.driver, c.wanted, c.max), "B", &kFixture);
        EXPECT_NEAR(r.hp, BasicRating(kFixture[1], 5.3, c.n) * kl, 1e-12) << c.driver << " " << c.wanted;
    }
}

TEST(BeltRating, MissingInputsAndSections) {
    using A = RatingOutcome::Action;
    struct Case {
        const char* name;
        RatingTexts in;
        const char* section;
        bool haveFile;
        A action;
        BoxColour colour;
        bool beep;
    };
    const Case cases[] = {
        {"empty pitch diameters keep the rating", Inputs("", ""), "A", true, A::Keep, BoxColour::Keep, false},
        {"no centre distance keeps it", Inputs(" 3", " 4", "1725", "1725", "0", ""), "A", true, A::Keep,
         BoxColour::Keep, false},
        {"no speeds keep it", Inputs(" 3", " 4", "", "", ""), "A", true, A::Keep, BoxColour::Keep, false},
        {"a section whose record is missing", Inputs(" 13", " 13"), "D", true, A::Unrated, BoxColour::Red,
         false},
        {"a typed section without constants", Inputs(" 3", " 4"), "Z", true, A::Unrated, BoxColour::Red,
         false},
        {"no constants file", Inputs(" 3", " 4"), "A", false, A::Unrated, BoxColour::Red, false},
        {"constants that make it negative", Inputs(" 9", " 9"), "C", true, A::Write, BoxColour::Red, true},
    };
    for (const Case& c : cases) {
        const RatingOutcome r = RateBelt(c.in, c.section, c.haveFile ? &kFixture : nullptr);
        EXPECT_EQ(r.action, c.action) << c.name;
        EXPECT_EQ(r.colour, c.colour) << c.name;
        EXPECT_EQ(r.beep, c.beep) << c.name;
    }
    // Section D with a record: d = 0.2 leaves no effective diameter, so the rating stands.
    std::vector<BeltRecord> withD = kFixture;
    withD.push_back({"D", 7, 43, 1e-3, 1.4, 0, 0, 0, 0, 0});
    EXPECT_EQ(RateBelt(Inputs(" 0.2", " 4"), "D", &withD).action, A::Keep);
    EXPECT_EQ(RateBelt(Inputs(" 13", " 13", "1160", "1160"), "D", &withD).action, A::Write);
}

TEST(BeltRating, ReadsTheConstantsFile) {
    DataFileReport report(kBeltDataFile);
    const auto records =
        ReadBeltData("A,1,2,3,4,5,6,7,8,9\r\nB,-1,2,3,4,5,6,7,8,9\nB,1,2,3,4,5,-6,7,8,9.5\r\nC,1,2", &report);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].section, "B");
    EXPECT_DOUBLE_EQ(records[1].a0, 9.5);
    EXPECT_DOUBLE_EQ(records[1].a3, -6);  // the speed-ratio coefficients take any sign
    EXPECT_DOUBLE_EQ(records[0].k3, 3);
    EXPECT_EQ(report.message("x"),
              "BELTDATA.DAT, line 2: field 2 must be more than 0. 2 lines were left out.");
    EXPECT_EQ(FindBeltRecord(kFixture, "A"), &kFixture[0]);
    EXPECT_EQ(FindBeltRecord(kFixture, "Z"), nullptr);
}

// ---- The shipped files --------------------------------------------------------------------------

TEST(ShippedBeltData, ConstantsOfTheClassicalSections) {
    DataFileReport report(kBeltDataFile);
    const auto records = ReadBeltData(ShippedFile("BELTDATA.DAT"), &report);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_TRUE(report.whole()) << report.message("x").toStdString();
    // K1 to K4 as the standard publishes them.
    struct Published {
        const char* section;
        double k1, k2, k3, k4;
    };
    const Published published[] = {{"A", 1.004, 1.652, 1.547e-4, 0.2126},
                                   {"B", 1.769, 4.372, 3.081e-4, 0.3658},
                                   {"C", 3.325, 12.07, 5.828e-4, 0.6886},
                                   {"D", 7.160, 43.21, 1.384e-3, 1.454}};
    for (const Published& p : published) {
        const BeltRecord* k = FindBeltRecord(records, p.section);
        ASSERT_NE(k, nullptr) << p.section;
        EXPECT_DOUBLE_EQ(k->k1, p.k1) << p.section;
        EXPECT_DOUBLE_EQ(k->k2, p.k2) << p.section;
        EXPECT_DOUBLE_EQ(k->k3, p.k3) << p.section;
        EXPECT_DOUBLE_EQ(k->k4, p.k4) << p.section;
    }
    // The basic term at 1750 rpm, speed ratio 1, at the table's own diameter: a 3.0 in A sheave
    // 1.55 hp, a 5.0 in B sheave 4.61 hp (the standard's formula figures, to the two decimals its
    // tables print), each within 2 %.
    EXPECT_NEAR(BasicRating(*FindBeltRecord(records, "A"), 3.0, 1750), 1.55, 0.02 * 1.55);
    EXPECT_NEAR(BasicRating(*FindBeltRecord(records, "B"), 5.0, 1750), 4.61, 0.02 * 4.61);
    EXPECT_NEAR(BasicRating(*FindBeltRecord(records, "C"), 9.0, 1160), 12.73, 0.02 * 12.73);
    EXPECT_NEAR(BasicRating(*FindBeltRecord(records, "D"), 13.0, 1160), 27.27, 0.02 * 27.27);
}

TEST(ShippedBeltData, SpeedRatioTermFollowsTheStandardsFactor) {
    const auto records = ReadBeltData(ShippedFile("BELTDATA.DAT"));
    // The standard's speed-ratio factor KSR at these speed ratios, and the fit's largest residual
    // as data/SOURCES.md states it (hp per 1000 rpm).
    const std::pair<double, double> ksr[] = {{1.0, 1.0000}, {1.5, 1.0972}, {2.0, 1.1106}, {3.0, 1.1245}};
    const std::pair<const char*, double> residual[] = {
        {"A", 0.030}, {"B", 0.079}, {"C", 0.217}, {"D", 0.776}};
    for (const auto& [section, tolerance] : residual) {
        const BeltRecord* k = FindBeltRecord(records, section);
        ASSERT_NE(k, nullptr);
        for (const auto& [sr, factor] : ksr)
            EXPECT_NEAR(SpeedRatioTerm(*k, sr), k->k2 * (1 - 1 / factor), tolerance) << section << " " << sr;
        EXPECT_NEAR(SpeedRatioTerm(*k, 1.0), 0, 1e-4) << section;
    }
}

TEST(ShippedSheaves, CatalogueIsComplete) {
    const SheaveReading r = ReadSheaves(ShippedFile("SHEAVES.dat"));
    ASSERT_GT(r.table.count(), 0);
    EXPECT_LE(r.table.count(), kSheaveCapacity);
    EXPECT_TRUE(r.report.whole()) << r.report.message("x").toStdString();
    std::set<QString> bushed;
    const double groove[] = {0.25, 0.35};  // 2a of A and B
    for (const SheaveRow& s : r.table.rows) {
        EXPECT_TRUE(s.type == kFixed || s.type == kVariable || s.type == kBushing)
            << s.partNumber.toStdString();
        EXPECT_TRUE(s.bore == kBushedBore || kDrivenShafts.contains(s.bore)) << s.partNumber.toStdString();
        if (s.type == kBushing) {
            bushed.insert(s.bore);
            continue;
        }
        ASSERT_TRUE(s.section == "A" || s.section == "B") << s.partNumber.toStdString();
        EXPECT_NEAR(s.od, s.pdMax + groove[s.section == "B"], 1e-9) << s.partNumber.toStdString();
        // The list click reads the pitch diameters back from fixed columns.
        const qsizetype room = s.type == kFixed ? 5 : 6;
        EXPECT_LE(s.pdMean.size(), room) << s.partNumber.toStdString();
        if (s.type == kFixed) {
            EXPECT_GE(s.pdMin, s.section == "A" ? 3.0 : 5.4) << s.partNumber.toStdString();
        }
        if (s.type == kVariable) {
            EXPECT_TRUE(kDriverShafts.contains(s.bore)) << s.partNumber.toStdString();
        }
    }
    for (const QString& s : kDrivenShafts)
        EXPECT_TRUE(bushed.count(s)) << "no bushing for " << s.toStdString();
    // A keyway anchor of each ASME B17.1 band the shafts reach.
    const std::pair<const char*, const char*> keyways[] = {
        {"1/2", "1/8 x 1/16"},    {"7/8", "3/16 x 3/32"},   {"15/16", "1/4 x 1/8"},  {"1-1/4", "1/4 x 1/8"},
        {"1-3/8", "5/16 x 5/32"}, {"1-7/16", "3/8 x 3/16"}, {"1-3/4", "3/8 x 3/16"}, {"2", "1/2 x 1/4"}};
    for (const auto& [bore, keyway] : keyways)
        EXPECT_EQ(r.table.row(BushingRow(r.table, bore)).keyway, keyway) << bore;
}

TEST(ShippedSheaves, EveryListedLineReadsBackToItsRows) {
    const SheaveCatalogue t = ReadSheaves(ShippedFile("SHEAVES.dat")).table;
    for (const char* section : {"A", "B"}) {
        for (const char* type : {"FIXED", "VARIABLE"}) {
            int lines = 0;
            for (double wanted : {1725.0, 1150.0, 870.0}) {
                SearchInputs in;
                in.keys = {section, type, "5/8", "1"};
                in.driverRpm = 1725;
                in.targetRpm = wanted;
                const SearchOutcome out = SearchPairs(t, in, {});
                lines += static_cast<int>(out.appended.size());
                for (const QString& line : out.appended) {
                    const ClickedPair p = ReadCombinationLine(line);
                    const int i = PickRow(t, Side::Driver, in.keys, p.driverPd, 0);
                    const int j = PickRow(t, Side::Driven, in.keys, p.drivenPd, 0);
                    ASSERT_TRUE(i && j) << line.toStdString();
                    EXPECT_EQ(
                        CombinationLine(1725 * p.driverPd / p.drivenPd, t.row(i).pdMean, t.row(j).pdMean),
                        line);
                }
            }
            EXPECT_GT(lines, 0) << section << " " << type;
        }
    }
}

TEST(ShippedSheaves, LoadDefaultsChooseAPairThatClearsAtFrame56) {
    const SheaveCatalogue t = ReadSheaves(ShippedFile("SHEAVES.dat")).table;
    SearchInputs in;
    in.keys = Keys("5/8", "1");
    in.driverRpm = 1725;
    in.targetRpm = 1725;
    const SearchOutcome out = SearchPairs(t, in, {});
    ASSERT_TRUE(out.found);
    const SheaveRow& driver = t.row(out.kept.driverRow);
    const SheaveRow& driven = t.row(out.kept.drivenRow);
    EXPECT_EQ(driver.pdMean, driven.pdMean);
    EXPECT_GE(driver.pdMin, 3.0);  // no smaller than the section's recommended minimum
    EXPECT_GT(RimClearance(8.84, driver.od, driven.od), 1.0);
}
