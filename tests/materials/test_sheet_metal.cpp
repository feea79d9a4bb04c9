// Sheet-metal gauges: the gauge table's field-stream reader and its faults, the window's material
// and gauge choices (stored against shown weight), the area and total-weight boxes, the chart
// request, and the shipped gauge tables against the gauge standards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "common/platform.h"
#include "common/registry.h"
#include "materials/sheet_metal_calc.h"
#include "materials/sheet_metal_window.h"
#include "shell/general.h"
#include "shell/viewers/grid_table.h"
#include "support/table_helpers.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using kvt::test::OpenActive;
using kvt::test::Settle;
using kvt::test::TestRun;

namespace {

const QByteArray kHeading = "\"Gauge\",\"t\",\"w\",\"t\",\"w\",\"t\",\"w\",\"t\",\"w\"\r\n";
// Two gauges.
const QByteArray kTwo = kHeading +
                        "\"30\",0.012,0.5,0.0157,0.65625,0.0125,0.5203,0.01,0.1404\r\n"
                        "\"16\",0.0598,2.5,0.0635,2.65625,0.0625,2.6013,0.0508,0.7132\r\n";

SheetMet* Open() { return OpenActive<SheetMet>(SheetMet::kName); }

// Picking the row already shown still sends activated, which lets a test recompute the total
// without changing the gauge.
void Pick(SheetMet* w, int index) {
    w->Combo1->setCurrentIndex(index);
    emit w->Combo1->activated(index);
}

// setText replaces the whole content and does not send textEdited, so the Return key is the only
// user input the window sees.
void PressEnter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
}

// Each record is valid in itself, with thickness and weight both above 0, so the number of records
// is the only thing that can draw a message.
QByteArray Rows(int n) {
    QByteArray b = kHeading;
    for (int i = 0; i < n; ++i) b += "\"g" + QByteArray::number(i) + "\",0.1,4,0.1,4,0.1,4,0.1,1.4\r\n";
    return b;
}

}  // namespace

TEST(SheetMetalCalc, RecordsAreReadOneALine) {
    // The added line end makes a blank line after the last record, which must not count as a
    // faulty one.
    const SheetTable t = ParseSheetTable(kTwo + "\r\n");
    EXPECT_TRUE(SheetTableMessage(t).isEmpty());
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1].gauge, QStringLiteral("16"));
    // Index 1 is galvanized and index 3 aluminum, so these two checks would catch pairs read in
    // the wrong order or a thickness taken for a weight.
    EXPECT_DOUBLE_EQ(t.rows[1].weight[1], 2.65625);
    EXPECT_DOUBLE_EQ(t.rows[1].thickness[3], 0.0508);
    const SheetBoxes b = SheetRowBoxes(t.rows[0], SheetMaterial::Galvanized);
    // The boxes round to three decimals, 0.0157 to 0.016 and 0.65625 to 0.656, while the row keeps
    // the full values.
    EXPECT_EQ(b.thickness, QStringLiteral("0.016"));
    EXPECT_EQ(b.weight, QStringLiteral("0.656"));
}

TEST(SheetMetalCalc, AFaultyRecordIsLeftOutWithOneWarning) {
    // Follows the faulty record in the first five cases. Finding gauge 14 as the last row shows
    // that reading goes on at the next line after a fault.
    const QByteArray good = "\"14\",0.0747,3.125,0.0785,3.28125,0.0781,3.2508,0.0641,0.9006\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        size_t rows;
        const char* message;
    } cases[] = {
        {"short record", kTwo + "\"14\",0.0747,3.125\r\n" + good, 3,
         "sheetmtl.dat, line 4: 3 fields where 9 are expected. 1 line was left out."},
        {"a record over two lines",
         kHeading + "\"16\",0.0598,2.5,0.0635\r\n2.65625,0.0625,2.6013,0.0508,0.7132\r\n" + good, 1,
         "sheetmtl.dat, line 2: 4 fields where 9 are expected. 2 lines were left out."},
        {"text among the numbers",
         kHeading + "\"16\",0.0598,heavy,0.0635,2.65625,0.0625,2.6013,0.0508,0.7132\r\n" + good, 1,
         "sheetmtl.dat, line 2: field 3 is not a number. 1 line was left out."},
        {"a negative thickness",
         kHeading + "\"16\",-0.0598,2.5,0.0635,2.65625,0.0625,2.6013,0.0508,0.7132\r\n" + good, 1,
         "sheetmtl.dat, line 2: field 2 must not be negative. 1 line was left out."},
        {"a weight without a thickness",
         kHeading + "\"16\",0.0598,2.5,0,2.65625,0.0625,2.6013,0.0508,0.7132\r\n" + good, 1,
         "sheetmtl.dat, line 2: fields 4 and 5 must both be 0 or both be more than 0. 1 line was left out."},
        {"more than 100", Rows(101), 100,
         "sheetmtl.dat holds more records than the 100 the window takes: 1 more was not read."},
        {"heading only", kHeading, 0, "sheetmtl.dat holds no record, so no gauge is listed."},
    };
    for (const Case& c : cases) {
        const SheetTable t = ParseSheetTable(c.bytes);
        EXPECT_EQ(t.rows.size(), c.rows) << c.name;
        EXPECT_EQ(SheetTableMessage(t), QString::fromLatin1(c.message)) << c.name;
        // Leaves out the two cases that do not end in gauge 14: the heading alone, where back()
        // has no row to return, and the full table, whose last row is g99.
        if (c.rows > 0 && c.rows < 100) {
            EXPECT_EQ(t.rows.back().gauge, QStringLiteral("14")) << c.name;
        }
    }
    // Exactly 100 records are still within the limit, so nothing is dropped and no message
    // appears.
    EXPECT_EQ(ParseSheetTable(Rows(100)).rows.size(), 100u);
    EXPECT_TRUE(SheetTableMessage(ParseSheetTable(Rows(100))).isEmpty());
    EXPECT_TRUE(ReadSheetTable(QStringLiteral("/no/such/sheetmtl.dat")).report.unreadable());
}

TEST(SheetMetalCalc, TotalsAndAreas) {
    // All four materials get the same figures, so the totals below do not depend on which one is
    // chosen.
    SheetRow row;
    row.thickness = {0.0157, 0.0157, 0.0157, 0.0157};
    row.weight = {0.65625, 0.65625, 0.65625, 0.65625};
    // The stored weight gives 0.65625 x 100 = 65.625, but the rounded text in the box gives 0.656
    // x 100 = 65.6. The window uses both ways, so the difference is expected and must not be
    // evened out.
    EXPECT_EQ(TotalFromStoredWeight(row, SheetMaterial::Stainless, QStringLiteral("100")).text,
              QStringLiteral("65.625"));
    EXPECT_EQ(TotalFromShownWeight(QStringLiteral("0.656"), QStringLiteral("100")).text,
              QStringLiteral("65.6"));
    // An area that is empty or not a number gives a bare point. Whole totals keep their point too,
    // as in "10.", so this is the same form with no digits left.
    for (const char* area : {"", "abc"}) {
        EXPECT_EQ(TotalFromShownWeight(QStringLiteral("2.5"), QString::fromLatin1(area)).text,
                  QStringLiteral("."));
        EXPECT_EQ(TotalFromStoredWeight(row, SheetMaterial::Carbon, QString::fromLatin1(area)).text,
                  QStringLiteral("."));
    }
    // The product passes the largest double, about 1.8e308. It is reported through failed with an
    // empty text, so no infinity reaches the box.
    const SheetTotal huge = TotalFromShownWeight(QStringLiteral("1e300"), QStringLiteral("1e300"));
    EXPECT_TRUE(huge.failed);
    EXPECT_TRUE(huge.text.isEmpty());

    // 25 divided by 2.500 is 10, and the text keeps its point.
    const SheetAreaResult a = AreaFromTotal(QStringLiteral("25"), QStringLiteral("2.500"));
    EXPECT_TRUE(a.changed);
    EXPECT_EQ(a.area, QStringLiteral("10."));
    // A total that is not a positive number is ignored: the area is neither changed nor reported
    // as failed. That sets it apart from the next case, where the total is good but the weight is
    // not.
    for (const char* total : {"", "0", "-5", "x"}) {
        const SheetAreaResult r = AreaFromTotal(QString::fromLatin1(total), QStringLiteral("2.5"));
        EXPECT_FALSE(r.changed) << total;
        EXPECT_FALSE(r.failed) << total;
    }
    // A positive total cannot be divided by a weight of zero, so this counts as failed.
    const SheetAreaResult zero = AreaFromTotal(QStringLiteral("25"), QStringLiteral("0.000"));
    EXPECT_FALSE(zero.changed);
    EXPECT_TRUE(zero.failed);

    // A gauge the material's system does not have (0 in the table) shows "-", as the chart does,
    // and so does its total.
    SheetRow galvanized3;
    galvanized3.thickness = {0.2391, 0, 0.25, 0.2294};
    galvanized3.weight = {10, 0, 10.405, 3.2208};
    const SheetBoxes none = SheetRowBoxes(galvanized3, SheetMaterial::Galvanized);
    EXPECT_EQ(none.thickness, QStringLiteral("-"));
    EXPECT_EQ(none.weight, QStringLiteral("-"));
    EXPECT_EQ(TotalFromStoredWeight(galvanized3, SheetMaterial::Galvanized, QStringLiteral("100")).text,
              QStringLiteral("-"));
    // The dash is carried over from the weight box to the total as it is and not read as a number,
    // so both ways of computing a total agree for an absent gauge.
    EXPECT_EQ(TotalFromShownWeight(QStringLiteral("-"), QStringLiteral("100")).text, QStringLiteral("-"));
    EXPECT_EQ(SheetRowBoxes(galvanized3, SheetMaterial::Stainless).thickness, QStringLiteral("0.250"));
    // A dash as weight is treated like a weight of zero: a positive total fails and the area
    // stays.
    const SheetAreaResult dash = AreaFromTotal(QStringLiteral("25"), QStringLiteral("-"));
    EXPECT_FALSE(dash.changed);
    EXPECT_TRUE(dash.failed);
}

TEST(SheetMetWindow, LoadsTheFirstGaugeInCarbonSteelWithNothingSelected) {
    TestRun run;
    run.writeDataFile(kSheetMetalFile, kTwo);
    SheetMet* w = Open();
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sheet Metal Gauges and Weights"));
    EXPECT_EQ(w->Combo1->count(), 2);
    // The list shows gauge 30 although no item is current, so code that needs the row after
    // opening cannot rely on the index.
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("30"));
    EXPECT_TRUE(w->carbon->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w->carbon);
    EXPECT_EQ(w->txt_thickness->text(), QStringLiteral("0.012"));
    EXPECT_EQ(w->txt_weight->text(), QStringLiteral("0.500"));
    // The area starts at 1, but the total stays empty at opening; it is filled once a material, a
    // gauge or Enter asks for it.
    EXPECT_EQ(w->txt_area->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->txt_total_weight->text().isEmpty());
    // The two result boxes pass the focus on.
    w->txt_thickness->setFocus();
    Settle();
    // Both boxes are checked because the focus leaving the thickness box could otherwise come to
    // rest in the weight box, which must pass it on as well.
    EXPECT_NE(QApplication::focusWidget(), w->txt_thickness);
    EXPECT_NE(QApplication::focusWidget(), w->txt_weight);
}

TEST(SheetMetWindow, MaterialMultipliesTheStoredWeightAndAGaugePickTheShownOne) {
    TestRun run;
    run.writeDataFile(kSheetMetalFile, kTwo);
    SheetMet* w = Open();
    // Set without Enter: the click on the next line reads the area from the box when it computes
    // the total.
    w->txt_area->setText(QStringLiteral("100"));
    w->galvanized->click();
    EXPECT_EQ(w->txt_weight->text(), QStringLiteral("0.656"));
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("65.625"));
    // The same row and material as before, yet the total goes from 65.625 to 65.6, because a pick
    // multiplies the rounded weight shown in the box.
    Pick(w, 0);
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("65.6"));
    // The gauge stays when the material changes, and the material when the gauge does.
    Pick(w, 1);
    EXPECT_TRUE(w->galvanized->isChecked());
    EXPECT_EQ(w->txt_thickness->text(), QStringLiteral("0.064"));
    w->aluminum->setChecked(true);  // from code: the same handler
    EXPECT_EQ(w->txt_thickness->text(), QStringLiteral("0.051"));
    // A change of material takes the stored weight, 0.7132 x 100 = 71.32. The shown 0.713 would
    // give 71.3.
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("71.32"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("16"));
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(SheetMetWindow, AreaAndTotalWeightBoxes) {
    TestRun run;
    run.writeDataFile(kSheetMetalFile, kTwo);
    SheetMet* w = Open();
    Pick(w, 1);  // 2.500 lb/ft2
    // 4 x 2.500 = 10. Enter leaves the focus in the area box, so another area can be typed at
    // once.
    PressEnter(w->txt_area, QStringLiteral("4"));
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("10."));
    EXPECT_EQ(QApplication::focusWidget(), w->txt_area);
    PressEnter(w->txt_area, QStringLiteral("none"));
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("."));
    // Works the other way: 25 / 2.500 = 10 replaces the unreadable area left by the step before.
    PressEnter(w->txt_total_weight, QStringLiteral("25"));
    EXPECT_EQ(w->txt_area->text(), QStringLiteral("10."));
    // These totals are passed over in silence. The area keeps the 10 computed above, and the beep
    // count below stays at 0.
    for (const char* total : {"", "0", "-3"}) {
        PressEnter(w->txt_total_weight, QString::fromLatin1(total));
        EXPECT_EQ(w->txt_area->text(), QStringLiteral("10.")) << total;
    }
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(SheetMetWindow, AGaugeTheSystemDoesNotHaveShowsADash) {
    TestRun run;
    // Galvanized has 0 for both thickness and weight, which the reader accepts as an absent gauge;
    // a single 0 in a pair would be a fault.
    run.writeDataFile(kSheetMetalFile, kHeading + "\"3\",0.2391,10,0,0,0.25,10.405,0.2294,3.2208\r\n");
    SheetMet* w = Open();
    w->galvanized->click();
    EXPECT_EQ(w->txt_thickness->text(), QStringLiteral("-"));
    EXPECT_EQ(w->txt_weight->text(), QStringLiteral("-"));
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("-"));
    // The click above worked from the stored 0, while this pick works from the "-" in the weight
    // box. Both must end in a dash.
    Pick(w, 0);
    EXPECT_EQ(w->txt_weight->text(), QStringLiteral("-"));
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("-"));
    // The area entered here stays in its box through the refusal below and is used again in the
    // last check.
    PressEnter(w->txt_area, QStringLiteral("4"));
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("-"));
    EXPECT_EQ(run.fake().beeps, 0);
    // A positive total has no area of a sheet that does not exist: refused with one beep, the area
    // stays and the total shows "-" again, selected.
    PressEnter(w->txt_total_weight, QStringLiteral("50"));
    EXPECT_EQ(w->txt_area->text(), QStringLiteral("4"));
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("-"));
    EXPECT_EQ(w->txt_total_weight->selectedText(), QStringLiteral("-"));
    // The first beep of this test; the count was still 0 just before the total was entered.
    EXPECT_EQ(run.fake().beeps, 1);
    // Back to a system that has the gauge.
    w->carbon->click();
    EXPECT_EQ(w->txt_thickness->text(), QStringLiteral("0.239"));
    EXPECT_EQ(w->txt_weight->text(), QStringLiteral("10.000"));
    // 10 lb/ft2 times the area of 4 that survived the refused entry.
    EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("40."));
}

TEST(SheetMetWindow, FaultsWarnOnceAndAnEmptyTableLeavesEverythingAlone) {
    for (bool missing : {true, false}) {
        TestRun run;
        // Two ways to a table without rows: no file at all, or a file whose single record is left
        // out because "ten" is not a number. The window must behave alike in both.
        if (missing)
            QFile::remove(run.dataFolder() + kSheetMetalFile);
        else
            run.writeDataFile(kSheetMetalFile,
                              kHeading + "\"3\",0.2391,ten,0,0,0.25,10.405,0.2294,3.2208\r\n");
        run.fake().expectMessage();
        SheetMet* w = Open();
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_TRUE(run.fake().lastMessage().contains(QStringLiteral("sheetmtl.dat")));
        EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
        EXPECT_EQ(w->Combo1->count(), 0);
        // With no rows loaded there is nothing to look up, so choosing a material must leave the
        // result boxes empty.
        w->stainless->click();
        PressEnter(w->txt_area, QStringLiteral("5"));
        PressEnter(w->txt_total_weight, QStringLiteral("5"));
        EXPECT_TRUE(w->txt_thickness->text().isEmpty());
        EXPECT_TRUE(w->txt_weight->text().isEmpty());
        // Nothing is computed without a row, so each box keeps exactly what was entered in it.
        EXPECT_EQ(w->txt_total_weight->text(), QStringLiteral("5"));
        EXPECT_EQ(w->txt_area->text(), QStringLiteral("5"));
    }
}

TEST(SheetMetWindow, ChartReplacesWhateverTheViewerShowedAndTheWindowStays) {
    TestRun run;
    SheetMet* w = Open();
    w->txt_area->setText(QStringLiteral("7"));
    // The viewer is first opened on another table with another help id. The click must therefore
    // replace both values and retitle a viewer that is already on screen.
    GENERAL().table_file = QStringLiteral("friction.dat");
    GENERAL().table_help_id = 1640;
    ShowWindow(QStringLiteral("DISPLAY"));
    Settle();
    w->Command1->click();
    Settle();
    QWidget* viewer = WindowRegistry::instance().find(QStringLiteral("DISPLAY"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("English / Metric Sheet Metal Soft Conversion Chart"));
    EXPECT_EQ(GENERAL().table_file, QStringLiteral("Sheetcmp.DAT"));
    EXPECT_EQ(GENERAL().table_help_id, 1860);
    // The same pointer shows that the window was not closed and opened again, and the area of 7
    // shows that its entries were kept.
    EXPECT_EQ(WindowRegistry::instance().find(QString::fromLatin1(SheetMet::kName)), w);
    EXPECT_EQ(w->txt_area->text(), QStringLiteral("7"));
    EXPECT_TRUE(run.fake().messages.empty());
}

// The shipped gauge table: one gauge of each band of each system, and the chart against it.
TEST(SheetMetalData, GaugesOfTheFourSystems) {
    // Reads the table straight from the source data, so no window or run folder is involved.
    const SheetTable t = ReadSheetTable(test::SourceDataFile(kSheetMetalFile));
    EXPECT_TRUE(SheetTableMessage(t).isEmpty()) << SheetTableMessage(t).toStdString();
    // Gauges 3 to 30 without a gap make 28 rows. The lookup below depends on this.
    ASSERT_EQ(t.rows.size(), 28u);
    EXPECT_EQ(t.rows.front().gauge, QStringLiteral("3"));
    EXPECT_EQ(t.rows.back().gauge, QStringLiteral("30"));
    struct Anchor {
        const char* gauge;
        SheetMaterial m;
        double thickness, weight;
    } anchors[] = {
        {"3", SheetMaterial::Carbon, 0.2391, 10.0},
        {"10", SheetMaterial::Carbon, 0.1345, 5.625},
        {"16", SheetMaterial::Carbon, 0.0598, 2.5},
        {"20", SheetMaterial::Carbon, 0.0359, 1.5},
        {"30", SheetMaterial::Carbon, 0.0120, 0.5},
        {"7", SheetMaterial::Galvanized, 0, 0},
        {"8", SheetMaterial::Galvanized, 0.1681, 7.03125},
        {"16", SheetMaterial::Galvanized, 0.0635, 2.65625},
        {"30", SheetMaterial::Galvanized, 0.0157, 0.65625},
        {"3", SheetMaterial::Stainless, 0.25, 10.405},
        {"16", SheetMaterial::Stainless, 0.0625, 2.6013},
        {"30", SheetMaterial::Stainless, 0.0125, 0.5203},
        {"3", SheetMaterial::Aluminum, 0.2294, 3.2208},
        {"16", SheetMaterial::Aluminum, 0.0508, 0.7132},
        {"30", SheetMaterial::Aluminum, 0.0100, 0.1404},
    };
    for (const Anchor& a : anchors) {
        // The row index is the gauge minus 3, so gauge 16 is row 13. The ASSERT on the name
        // catches a table whose rows have shifted.
        const SheetRow& r = t.rows.at(QString::fromLatin1(a.gauge).toInt() - 3);
        ASSERT_EQ(r.gauge, QString::fromLatin1(a.gauge));
        // The material's enum value serves as the index into both arrays, so its order must stay
        // that of the pairs in the file.
        EXPECT_DOUBLE_EQ(r.thickness[static_cast<int>(a.m)], a.thickness) << a.gauge;
        EXPECT_DOUBLE_EQ(r.weight[static_cast<int>(a.m)], a.weight) << a.gauge;
    }
    // The steel gauges are defined by weight: 41.82 lb/ft2 per inch.
    for (const SheetRow& r : t.rows)
        EXPECT_NEAR(r.weight[0] / 41.82, r.thickness[0], 0.00005) << r.gauge.toStdString();
}

TEST(SheetMetalData, ChartAgreesWithTheGaugeTableGaugeByGauge) {
    const std::optional<GridTable> chart = test::LoadSourceTable(kSheetChartFile);
    // The optional is dereferenced from the next line on, so the test has to stop here if the
    // chart did not load.
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->caption, QStringLiteral("English / Metric Sheet Metal Soft Conversion Chart"));
    EXPECT_EQ(chart->fixedRows, 1);
    EXPECT_EQ(chart->fixedCols, 1);
    // One gauge column and two for each of the four materials. The loop below reads up to column
    // 8, hence an ASSERT.
    ASSERT_EQ(chart->cols, 9);
    int width = 0;
    for (int w : chart->widths) width += w;
    EXPECT_LE(width + chart->cols + 1, 9255);
    const SheetTable t = ReadSheetTable(test::SourceDataFile(kSheetMetalFile));
    // The chart's heading takes row 0, so it has one row more than the gauge table, and gauge row
    // i is chart row i + 1.
    ASSERT_EQ(chart->rows, static_cast<int>(t.rows.size()) + 1);
    for (size_t i = 0; i < t.rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        EXPECT_EQ(chart->cell(r, 0), t.rows[i].gauge);
        // Inches stand in column 1 + 2m and millimetres in 2 + 2m, so aluminum with m = 3 uses
        // columns 7 and 8.
        for (int m = 0; m < kSheetMaterials; ++m) {
            const double in = t.rows[i].thickness[m];
            // An absent gauge is a dash in the chart and has no number to compare, so the two
            // numeric checks are skipped.
            if (in == 0) {
                EXPECT_EQ(chart->cell(r, 1 + 2 * m), QStringLiteral("-"));
                continue;
            }
            EXPECT_DOUBLE_EQ(test::CellNumber(*chart, r, 1 + 2 * m), in) << r << " " << m;
            // Half a unit of the second decimal is allowed, since the chart rounds millimetres to
            // two places: 0.0598 x 25.4 = 1.51892 is shown as 1.52. The 1e-9 covers floating-point
            // error when a value lies right on the half.
            EXPECT_NEAR(test::CellNumber(*chart, r, 2 + 2 * m), in * 25.4, 0.005 + 1e-9) << r << " " << m;
        }
    }
    // Gauge 16 is table row 13 and therefore chart row 14; column 2 holds carbon steel in
    // millimetres.
    EXPECT_EQ(chart->cell(14, 2), QStringLiteral("1.52"));  // 16 gauge steel, 0.0598 in
}

TEST(SheetMetalData, OpensWithTheRealTable) {
    TestRun run;
    SheetMet* w = Open();
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(w->Combo1->count(), 28);
    // The first row is gauge 3 in carbon steel, 0.2391 in shown to three decimals.
    EXPECT_EQ(w->txt_thickness->text(), QStringLiteral("0.239"));
    EXPECT_EQ(w->txt_weight->text(), QStringLiteral("10.000"));
    // Galvanized sheet has no gauges 3 to 7: "-" as in the chart; gauge 8 is its first.
    w->galvanized->click();
    // Rows 0 to 5 are gauges 3 to 8. Only row 5 has values, 0.1681 shown as 0.168 and 7.03125 as
    // 7.031.
    for (int row = 0; row < 6; ++row) {
        Pick(w, row);
        const bool has = row == 5;
        EXPECT_EQ(w->txt_thickness->text(), has ? QStringLiteral("0.168") : QStringLiteral("-")) << row;
        EXPECT_EQ(w->txt_weight->text(), has ? QStringLiteral("7.031") : QStringLiteral("-")) << row;
    }
}
