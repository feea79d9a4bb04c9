// The periodic chart: the element file's reader and its faults, where each cell stands and its
// colour, the selection by cell and by name, the blink, the focus road of the detail boxes, the
// clipboard text, and the shipped element data (an anchor in every period and block).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTest>

#include "common/platform.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "materials/periodic_calc.h"
#include "materials/periodic_window.h"
#include "support/table_helpers.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using kvt::test::OpenActive;
using kvt::test::Settle;
using kvt::test::TestRun;

namespace {

const QByteArray kHeadings = "heading one\r\nheading, two\r\n";

// A record with every field filled; `name` and `symbol` as given.
QByteArray Record(int z, const char* symbol, const char* name) {
    const QByteArray n = QByteArray::number(z);
    return n + "," + symbol + "," + name + ",\"" + n + ".5\",2000,1000,0.5,7.5,\"2,3\",\"[Ar] 3d" + n +
           "\",8,Metal,cubic,\"Gray, hard metal\",0.4,300,12,0.1\r\n";
}

// `count` records named E1, E2, ... with symbols S1, S2, ...
QByteArray Records(int count) {
    QByteArray b = kHeadings;
    for (int z = 1; z <= count; ++z) {
        const QByteArray n = QByteArray::number(z);
        b += Record(z, ("S" + n).constData(), ("E" + n).constData());
    }
    return b;
}

PERIODIC* Open() { return OpenActive<PERIODIC>(PERIODIC::kName); }

QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void SelectName(PERIODIC* w, const QString& name) {
    const QList<QListWidgetItem*> items = w->List1->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << name.toStdString();
    w->List1->setCurrentItem(items.first());
}

}  // namespace

TEST(PeriodicCalc, ReadsEighteenTextFieldsPerRecordAndAppendsABlankToTheSymbol) {
    QByteArray bytes = Records(110);
    PeriodicData d = ParsePeriodic(bytes);
    EXPECT_TRUE(PeriodicMessage(d).isEmpty());
    ASSERT_EQ(d.records.size(), 110u);
    EXPECT_EQ(d.records[0][0], QStringLiteral("1"));
    EXPECT_EQ(d.records[0][1], QStringLiteral("S1 "));
    EXPECT_EQ(d.records[0][3], QStringLiteral("1.5"));  // nothing converted
    EXPECT_EQ(d.records[0][8], QStringLiteral("2,3"));
    EXPECT_EQ(d.records[0][13], QStringLiteral("Gray, hard metal"));
    EXPECT_EQ(d.records[109][2], QStringLiteral("E110"));
    EXPECT_TRUE(ReadPeriodic(QStringLiteral("/no/such/PERIODIC.DAT")).report.unreadable());
}

// Each record stands on its own line and is placed by its own number: a damaged one empties its
// own cell and never shifts the elements after it.
TEST(PeriodicCalc, ABadRecordEmptiesOnlyItsOwnCell) {
    QByteArray bytes = kHeadings;
    for (int z = 1; z <= 110; ++z) {
        const QByteArray n = QByteArray::number(z);
        QByteArray r = Record(z, ("S" + n).constData(), ("E" + n).constData());
        if (z == 39) r = "\r\n" + r;                // an extra line: passed over
        if (z == 40) r.replace(",S40,", ",,S40,");  // a doubled comma: 19 fields
        if (z == 41) r.replace(",7.5,", ",-7.5,");  // a negative density
        if (z == 42) r.replace("42,", "forty-two,");
        if (z == 43) r.replace(",2000,1000,", ",2000\r\n1000,");  // a record over two lines
        bytes += r;
    }
    bytes += Record(111, "Xx", "Extra") + Record(7, "Nn", "Again");
    const PeriodicData d = ParsePeriodic(bytes);
    for (int z : {40, 41, 42, 43}) {
        EXPECT_FALSE(d.holds(z)) << z;
        EXPECT_TRUE(d.records[z - 1][2].isEmpty()) << z;
    }
    for (int z : {1, 7, 39, 44, 110}) {
        ASSERT_TRUE(d.holds(z)) << z;
        EXPECT_EQ(d.records[z - 1][0], QString::number(z));
        EXPECT_EQ(d.records[z - 1][2], QStringLiteral("E%1").arg(z));
        EXPECT_EQ(d.records[z - 1][17], QStringLiteral("0.1"));
    }
    EXPECT_EQ(
        PeriodicMessage(d),
        QStringLiteral("PERIODIC.DAT, line 43: 19 fields where 18 are expected. 7 lines were left out. "
                       "PERIODIC.DAT holds 106 of the 110 elements; the cells of the others are empty."));

    EXPECT_EQ(
        PeriodicMessage(ParsePeriodic(Records(60) + "\r\n")),
        QStringLiteral("PERIODIC.DAT holds 60 of the 110 elements; the cells of the others are empty."));
    EXPECT_EQ(PeriodicMessage(ParsePeriodic(kHeadings)),
              QStringLiteral("PERIODIC.DAT holds no record, so the chart shows no element data."));
}

TEST(PeriodicCalc, CellPlacesAndColours) {
    struct Case {
        int cell, column, row;
    } cases[] = {{1, 1, 1},  {2, 18, 1}, {5, 13, 2},   {13, 13, 3}, {19, 1, 4},  {54, 18, 5},
                 {56, 2, 6}, {57, 3, 6}, {58, 5, 8},   {71, 18, 8}, {72, 4, 6},  {86, 18, 6},
                 {89, 3, 7}, {90, 5, 9}, {103, 18, 9}, {104, 4, 7}, {110, 10, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodicCellPlace(c.cell).column, c.column) << c.cell;
        EXPECT_EQ(PeriodicCellPlace(c.cell).row, c.row) << c.cell;
    }
    EXPECT_EQ(CellLeft(1), 360);
    EXPECT_EQ(CellTop(1), 3540);
    EXPECT_EQ(CellLeft(2), 360 + 420 * 17);
    EXPECT_EQ(CellTop(58), 3540 + 300 * 7);
    // Every cell stands alone on the grid.
    QSet<int> places;
    for (int i = 1; i <= kElementCount; ++i) places.insert(CellLeft(i) * 100000 + CellTop(i));
    EXPECT_EQ(places.size(), kElementCount);

    const std::pair<int, unsigned> colours[] = {
        {3, 0xFFC080},  {56, 0xFF80FF}, {26, 0x8080FF}, {82, 0xFFC0FF},  {6, 0xC0FFC0}, {53, 0xFFFF80},
        {86, 0xC04000}, {92, 0x80FFFF}, {57, 0x8080FF}, {110, 0x8080FF}, {1, 0xFFC080}, {84, 0xFFC0FF}};
    for (const auto& [cell, rgb] : colours) EXPECT_EQ(CellColour(cell), rgb) << cell;
}

TEST(PeriodicCalc, ClipboardTextOfSeventeenLines) {
    ElementRecord boxes;
    for (int k = 0; k < kElementFields; ++k) boxes[k] = QStringLiteral("f%1").arg(k);
    boxes[7].clear();  // an empty density keeps its label, tabs and unit
    const QString expected = QStringLiteral(
        "Chemical Name\t\tf2\r\nChemical Symbol\tf1\r\nAtomic Weight\t\tf3\r\nAtomic Number\t\tf0\r\n"
        "Group\t\t\tf10\r\nDensity\t\t\t  g/cc\r\nCrystal Structure\tf12\r\n"
        "Thermal Conductivity\tf6  W/cm-K\r\nElectrical Conductivity\tf17  10^6/cm-ohm\r\n"
        "Melting Point\t\tf5  \u00B0C\r\nBoiling Point\t\tf4  \u00B0C\r\nSpecific Heat\t\tf14  J/g-K\r\n"
        "Heat of Vaporization\tf15  kJ/mol\r\nHeat of Fusion\t\tf16  kJ/mol\r\n"
        "Electronic Configuration\tf9\r\nValance\t\tf8\r\nDescription\t\tf13\r\n");
    EXPECT_EQ(PeriodicClipboardText(boxes), expected);
}

TEST(PeriodicWindow, LoadSelectsTheFirstNameAndTheCopyGivesItsLines) {
    TestRun run;
    // The name that sorts first is element 2's.
    run.writeDataFile(kPeriodicFile, kHeadings + Record(1, "Zz", "Zeta") + Record(2, "Aa", "Alpha") +
                                         Records(110).mid(kHeadings.size() + Record(1, "S1", "E1").size() +
                                                          Record(2, "S2", "E2").size()));
    PERIODIC* w = Open();
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PERIODIC  CHART  OF  THE  ELEMENTS"));
    EXPECT_EQ(w->List1->count(), 110);
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(w->current_element, 2);
    EXPECT_EQ(w->Text1[2]->text(), QStringLiteral("Aa "));
    EXPECT_EQ(w->Text2[1]->text(), QStringLiteral("Aa "));
    for (int k = 0; k < kElementFields; ++k) {
        if (k != 11) {
            EXPECT_FALSE(w->Text2[k]->text().isEmpty()) << k;
        }
    }
    EXPECT_TRUE(w->Text2[11]->isHidden());
    EXPECT_EQ(w->cellBack(2), QColor(0, 0, 255));
    EXPECT_EQ(w->cellText(2), QColor(Qt::white));

    w->Command3->click();
    const QStringList lines = run.fake().clipText.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 18);  // 17 lines, each ending in CR LF
    EXPECT_EQ(lines[0], QStringLiteral("Chemical Name\t\tAlpha"));
    EXPECT_EQ(lines[1], QStringLiteral("Chemical Symbol\tAa "));
    EXPECT_EQ(lines[5], QStringLiteral("Density\t\t\t7.5  g/cc"));
    EXPECT_EQ(lines[15], QStringLiteral("Valance\t\t2,3"));
    EXPECT_TRUE(lines[17].isEmpty());
}

TEST(PeriodicWindow, SelectionBlinkAndFocus) {
    TestRun run;
    run.writeDataFile(kPeriodicFile, Records(110));
    PERIODIC* w = Open();
    ASSERT_EQ(w->List1->item(0)->text(), QStringLiteral("E1"));
    ASSERT_EQ(w->current_element, 1);
    // Two timer steps alternate the highlight.
    run.fake().advance(500);
    EXPECT_EQ(w->cellBack(1), Rgb(0xFFC080));
    EXPECT_EQ(w->cellText(1), QColor(Qt::black));
    run.fake().advance(500);
    EXPECT_EQ(w->cellBack(1), QColor(0, 0, 255));
    EXPECT_EQ(w->cellText(1), QApplication::palette().color(QPalette::Base));
    // Another cell: the previous one gets its own colour and black text at once, in either phase.
    QTest::mouseClick(w->Text1[26], Qt::LeftButton);
    EXPECT_EQ(w->current_element, 26);
    EXPECT_EQ(w->cellBack(1), Rgb(0xFFC080));
    EXPECT_EQ(w->cellText(1), QColor(Qt::black));
    EXPECT_EQ(w->cellBack(26), QColor(0, 0, 255));
    EXPECT_EQ(w->Text2[2]->text(), QStringLiteral("E26"));
    for (int i = 1; i <= kElementCount; ++i) {
        if (i != 26) {
            EXPECT_EQ(w->cellBack(i), Rgb(CellColour(i))) << i;
        }
    }
    // By name: the list selects the element of that name.
    SelectName(w, QStringLiteral("E57"));
    EXPECT_EQ(w->current_element, 57);
    EXPECT_EQ(w->cellBack(26), Rgb(0x8080FF));
    // A detail box passes the focus to the list.
    w->Text2[13]->setFocus();
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), w->List1);
}

TEST(PeriodicWindow, TheListFollowsACellAndAClickOnTheHighlightedNameShowsItAgain) {
    TestRun run;
    QByteArray bytes = Records(110);
    bytes.replace(",E40,", ",E7,");  // a name given twice
    run.writeDataFile(kPeriodicFile, bytes);
    PERIODIC* w = Open();
    const auto clickName = [w](QListWidgetItem* item) {
        w->List1->scrollToItem(item);
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(item).center());
        Settle();
    };
    // A cell click: the list highlights that element's name.
    QTest::mouseClick(w->Text1[26], Qt::LeftButton);
    ASSERT_NE(w->List1->currentItem(), nullptr);
    EXPECT_EQ(w->List1->currentItem()->text(), QStringLiteral("E26"));
    EXPECT_EQ(w->current_element, 26);
    // A click on the highlighted name shows its element again.
    w->Text2[2]->setText(QStringLiteral("typed over"));
    clickName(w->List1->currentItem());
    EXPECT_EQ(w->Text2[2]->text(), QStringLiteral("E26"));
    EXPECT_EQ(w->current_element, 26);
    // A click on another name shows that element.
    clickName(w->List1->findItems(QStringLiteral("E57"), Qt::MatchExactly).first());
    EXPECT_EQ(w->current_element, 57);
    // The cell of the element whose name is given twice highlights its name; the cell stays
    // selected, not the first element of that name.
    QTest::mouseClick(w->Text1[40], Qt::LeftButton);
    EXPECT_EQ(w->current_element, 40);
    EXPECT_EQ(w->List1->currentItem()->text(), QStringLiteral("E7"));
    EXPECT_EQ(w->cellBack(40), QColor(0, 0, 255));
}

TEST(PeriodicWindow, EveryDescriptionShowsWhole) {
    TestRun run;
    PERIODIC* w = Open();
    QLineEdit* box = w->Text2[13];
    EXPECT_EQ(box->geometry().topLeft(), QPoint(Px(2340), Px(3000)));
    EXPECT_EQ(box->width(), Px(4095));
    // Above the chart's first row, whatever its height.
    EXPECT_LT(box->geometry().bottom(), Px(3540));
    ASSERT_EQ(w->elements.size(), 110u);
    for (const ElementRecord& r : w->elements)
        EXPECT_LE(WrappedBoxHeight(box, r[13]), box->height()) << r[2].toStdString();
    // The longest, shown in the box.
    SelectName(w, QStringLiteral("Arsenic"));
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Gray, brittle metalloid")));
    EXPECT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
}

TEST(PeriodicWindow, ADuplicatedNameSelectsTheLowerIndexAndAnEmptyFieldAnEmptyBox) {
    TestRun run;
    QByteArray bytes = Records(110);
    bytes.replace(",E40,", ",E7,");
    bytes.replace("\"[Ar] 3d7\"", "\"\"");
    run.writeDataFile(kPeriodicFile, bytes);
    PERIODIC* w = Open();
    SelectName(w, QStringLiteral("E7"));
    EXPECT_EQ(w->current_element, 7);
    EXPECT_TRUE(w->Text2[9]->text().isEmpty());
    w->Command3->click();
    EXPECT_TRUE(run.fake().clipText.contains(QStringLiteral("\r\nElectronic Configuration\t\r\n")));
}

TEST(PeriodicWindow, AShortFileFillsWhatItHoldsWithOneWarning) {
    TestRun run;
    run.writeDataFile(kPeriodicFile, Records(60));
    run.fake().expectMessage();
    PERIODIC* w = Open();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(run.fake().lastMessage().contains(QStringLiteral("60 of the 110 elements")));
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
    EXPECT_EQ(w->List1->count(), 60);
    EXPECT_EQ(w->Text1[60]->text(), QStringLiteral("S60 "));
    EXPECT_TRUE(w->Text1[61]->text().isEmpty());
    QTest::mouseClick(w->Text1[90], Qt::LeftButton);
    EXPECT_EQ(w->current_element, 90);
    for (QLineEdit* box : w->Text2) EXPECT_TRUE(box->text().isEmpty());
}

TEST(PeriodicWindow, AMissingFileSelectsNothingAndCopyAndBlinkChangeNothing) {
    TestRun run;
    QFile::remove(run.dataFolder() + kPeriodicFile);
    run.fake().expectMessage();
    PERIODIC* w = Open();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(run.fake().lastMessage().contains(QStringLiteral("PERIODIC.DAT")));
    EXPECT_EQ(w->current_element, 0);
    EXPECT_EQ(w->List1->count(), 0);
    run.fake().clipText = QStringLiteral("kept");
    w->Command3->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("kept"));
    run.fake().advance(1000);
    for (int i = 1; i <= kElementCount; ++i) ASSERT_EQ(w->cellBack(i), Rgb(CellColour(i))) << i;
}

TEST(PeriodicWindow, GeometryOfTheChart) {
    TestRun run;
    PERIODIC* w = Open();
    const auto at = [](QWidget* c) { return std::pair{c->x(), c->y()}; };
    EXPECT_EQ(at(w->Text1[1]), (std::pair{Px(360), Px(3540)}));
    EXPECT_EQ(at(w->Text1[2]), (std::pair{Px(360 + 420 * 17), Px(3540)}));
    EXPECT_EQ(at(w->Text1[57]), (std::pair{Px(360 + 420 * 2), Px(3540 + 300 * 5)}));
    EXPECT_EQ(at(w->Text1[58]), (std::pair{Px(360 + 420 * 4), Px(3540 + 300 * 7)}));
    EXPECT_EQ(at(w->Text1[110]), (std::pair{Px(360 + 420 * 9), Px(3540 + 300 * 6)}));
    EXPECT_EQ(w->Text1[1]->size(), QSize(Px(435), Px(315)));
    EXPECT_TRUE(w->Text1[0]->isHidden());
    // The bracket under "8 ": a bar and three ticks.
    const auto line = [w](const char* name) {
        return w->findChild<QFrame*>(QString::fromLatin1(name))->geometry();
    };
    EXPECT_EQ(line("Line1"), QRect(Px(3480), Px(4260), Px(4380) - Px(3480) + 1, 1));
    EXPECT_EQ(line("Line2"), QRect(Px(3480), Px(4260), 1, Px(4380) - Px(4260) + 1));
    EXPECT_EQ(line("Line3").x(), Px(3900));
    EXPECT_EQ(line("Line4").x(), Px(4380));
    // One legend square of each colour.
    for (int g = 0; g < 8; ++g) {
        auto* square = w->findChild<QFrame*>(QStringLiteral("Legend(%1)").arg(g));
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->palette().color(QPalette::Window), Rgb(kElementGroups[g].rgb));
        EXPECT_EQ(square->geometry().topLeft(), QPoint(Px(8100), Px(kElementGroups[g].top)));
    }
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Heading_8"))->text(), QStringLiteral("8 "));
}

// The shipped file: IUPAC/CIAAW 2021 atomic weights and the handbook's properties, one element of
// every period and every block.
TEST(PeriodicData, OneHundredTenRecordsWithAnAnchorInEveryPeriodAndBlock) {
    QFile file(test::SourceDataFile(kPeriodicFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 112);
    const PeriodicData d = ParsePeriodic(bytes);
    ASSERT_EQ(d.records.size(), 110u);
    QSet<QString> names;
    for (int i = 0; i < 110; ++i) {
        EXPECT_EQ(d.records[i][0], QString::number(i + 1));
        EXPECT_FALSE(d.records[i][1].trimmed().isEmpty());
        EXPECT_FALSE(d.records[i][1].endsWith(QStringLiteral("  "))) << i;  // only the blank the reader adds
        names.insert(d.records[i][2]);
    }
    EXPECT_EQ(names.size(), 110);
    // number: symbol, name, weight, melting point, density, configuration, group, conductivity
    struct Anchor {
        int z;
        const char* texts[8];
    } anchors[] = {
        {1, {"H ", "Hydrogen", "1.008", "-259.16", "0.0000899", "1s1", "1a", "0.001805"}},
        {6, {"C ", "Carbon", "12.011", "3550", "2.267", "[He] 2s2 2p2", "4a", "1.29"}},
        {11, {"Na ", "Sodium", "22.990", "97.79", "0.971", "[Ne] 3s1", "1a", "1.42"}},
        {26, {"Fe ", "Iron", "55.845", "1538", "7.874", "[Ar] 3d6 4s2", "8", "0.802"}},
        {29, {"Cu ", "Copper", "63.546", "1084.62", "8.96", "[Ar] 3d10 4s1", "1b", "4.01"}},
        {47, {"Ag ", "Silver", "107.87", "961.78", "10.49", "[Kr] 4d10 5s1", "1b", "4.29"}},
        {54, {"Xe ", "Xenon", "131.29", "-111.75", "0.005887", "[Kr] 4d10 5s2 5p6", "0", "0.0000565"}},
        {55, {"Cs ", "Cesium", "132.91", "28.5", "1.873", "[Xe] 6s1", "1a", "0.359"}},
        {60, {"Nd ", "Neodymium", "144.24", "1024", "7.007", "[Xe] 4f4 6s2", "3b", "0.165"}},
        {79, {"Au ", "Gold", "196.97", "1064.18", "19.3", "[Xe] 4f14 5d10 6s1", "1b", "3.17"}},
        {82, {"Pb ", "Lead", "207.2", "327.46", "11.34", "[Xe] 4f14 5d10 6s2 6p2", "4a", "0.353"}},
        {88, {"Ra ", "Radium", "[226]", "696", "5.5", "[Rn] 7s2", "2a", "0.186"}},
        {92, {"U ", "Uranium", "238.03", "1132.2", "19.1", "[Rn] 5f3 6d1 7s2", "3b", "0.275"}},
        {110, {"Ds ", "Darmstadtium", "[281]", "", "", "[Rn] 5f14 6d8 7s2", "8", ""}},
    };
    for (const Anchor& a : anchors) {
        const ElementRecord& r = d.records[a.z - 1];
        const QString got[8] = {r[1], r[2], r[3], r[5], r[7], r[9], r[10], r[6]};
        for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], QString::fromLatin1(a.texts[k])) << a.z << " " << k;
    }
    EXPECT_EQ(d.records[28][17], QStringLiteral("0.596"));  // copper: 1 / 1.678 microhm-cm
    EXPECT_EQ(d.records[60][3], QStringLiteral("[145]"));   // promethium
    EXPECT_EQ(d.records[12][2], QStringLiteral("Aluminum"));
}

TEST(PeriodicData, OpensOnActiniumWithCopperAClickAway) {
    TestRun run;
    PERIODIC* w = Open();
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("Actinium"));
    EXPECT_EQ(w->current_element, 89);
    QTest::mouseClick(w->Text1[29], Qt::LeftButton);
    EXPECT_EQ(w->Text2[2]->text(), QStringLiteral("Copper"));
    EXPECT_EQ(w->Text2[1]->text(), QStringLiteral("Cu "));
    EXPECT_EQ(w->Text2[10]->text(), QStringLiteral("1b"));
    EXPECT_EQ(w->cellBack(89), Rgb(0x8080FF));
}
