/*
 * Checks the safety ventilation calculation for an oven on its own, then through its window. The
 * calculation tests hand SolveVentilation a set of box texts, a method, a monitor level and a unit
 * system, and compare the texts, focus and flags that come back; the reader tests feed bytes to
 * ReadSolvents. The window tests create a TestRun, open SAFEVENT on its data folder and read the
 * same texts back through w->boxes, so both halves share the figures of one worked example. File
 * answers and expected messages are queued on run.fake() before the action that uses them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <string>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "fluids/safety_vent_calc.h"
#include "fluids/safety_vent_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// Joins the entries and results into one plain string, so a failed comparison prints the whole set
// of boxes side by side and an entry changed by mistake shows up as well as a wrong result.
std::string Show(const VentTexts& t) {
    return QStringList({t.gpbatch, t.gpm, t.cuft, t.temp, t.volume, t.corrFactor, t.atr, t.intake, t.exhaust,
                        t.purge, t.btuh, t.kw})
        .join(QStringLiteral(" | "))
        .toStdString();
}

// The entries of the worked example: 1 gallon per batch of a solvent of 2500 ft3 per gallon in an
// oven of 100 ft3 at 300 F.
VentTexts Example() { return {"1", "", "2500", "300", "100", "", "", "", "", "", "", ""}; }

// Entries with the given results.
VentTexts WithResults(VentTexts t, std::initializer_list<QString> results) {
    // The pointers aim into the by-value copy, so the caller's texts stay as they were. The list
    // fills the boxes in this order and may hold at most seven values; a shorter one leaves the
    // later boxes alone.
    QString* boxes[] = {&t.corrFactor, &t.atr, &t.intake, &t.exhaust, &t.purge, &t.btuh, &t.kw};
    int i = 0;
    for (const QString& r : results) *boxes[i++] = r;
    return t;
}

// A small list of its own, so the window tests do not hang on the shipped figures.
const QByteArray kTestList = "Reference,2500\r\n\"Twice, the reference\",5000\r\nLow,0.5\r\n";

// The list has to be in the data folder before the window opens, because the window reads it while
// loading. The third record, with its figure of 0.5, is there for the rule that an air figure
// below 1 stands for 2500.
SAFEVENT* OpenWindow(TestRun& run, const QByteArray& list = kTestList) {
    run.writeDataFile("solvents.dat", list);
    return OpenActive<SAFEVENT>(SAFEVENT::kName);
}

// The seven results in the order WithResults takes them, so the same row of figures serves the
// calculation tests and the window tests.
QStringList Results(const SAFEVENT* w) {
    const VentTexts t = w->boxes.read();
    return {t.corrFactor, t.atr, t.intake, t.exhaust, t.purge, t.btuh, t.kw};
}

// Qt paints the field of a line edit from the Base role and the text of a label from WindowText,
// hence a different role in each helper.
QColor Background(const QWidget* w) { return w->palette().color(QPalette::Base); }
QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

}  // namespace

TEST(SafetyVentCalc, WorkedExampleAndItsVariants) {
    struct Case {
        const char* name;
        VentTexts in;
        VentMethod method;
        LelMonitor monitor;
        bool si;
        // Holds the entries as well as the results, so each case also proves what happens to the
        // texts the user typed.
        VentTexts out;
        VentFocus focus;
    };
    // Edits a fresh copy of the example. The parameter is a plain function pointer, so the lambdas
    // passed here cannot capture anything.
    auto in = [](void (*edit)(VentTexts&)) {
        VentTexts t = Example();
        edit(t);
        return t;
    };
    // The first row can be followed by hand: 1 gallon x 380 x 1.4 = 532 cfm of intake, and 532 x
    // (300 + 460) / (70 + 460) = 763 cfm of exhaust. The expected heats fit 1.08 x intake x
    // (temperature - 70), here 532 x 1.08 x 230 = 132,149. The exhaust comes from the unrounded
    // ratio: at 25 % LEL 2128 x 760 / 530 gives 3051, while 2128 x 1.434 would give 3052.
    const std::vector<Case> cases = {
        {"the worked example", Example(), VentMethod::PerBatch, LelMonitor::Percent100, false,
         WithResults(Example(), {"1.4", "1.434", "532", "763", "1.0", "132,149", "38.7"}), VentFocus::Stay},
        {"50 % LEL doubles the intake", Example(), VentMethod::PerBatch, LelMonitor::Percent50, false,
         WithResults(Example(), {"1.4", "1.434", "1064", "1526", "1.0", "264,298", "77.5"}), VentFocus::Stay},
        {"25 % LEL quadruples it", Example(), VentMethod::PerBatch, LelMonitor::Percent25, false,
         WithResults(Example(), {"1.4", "1.434", "2128", "3051", "1.0", "528,595", "154.9"}),
         VentFocus::Stay},
        {"250 F itself takes no correction", in([](VentTexts& t) { t.temp = "250"; }), VentMethod::PerBatch,
         LelMonitor::Percent100, false,
         WithResults(in([](VentTexts& t) { t.temp = "250"; }),
                     {"1.0", "1.340", "380", "509", "1.1", "73,872", "21.7"}),
         VentFocus::Stay},
        {"251 F takes 1.4", in([](VentTexts& t) { t.temp = "251"; }), VentMethod::PerBatch,
         LelMonitor::Percent100, false,
         WithResults(in([](VentTexts& t) { t.temp = "251"; }),
                     {"1.4", "1.342", "532", "714", "1.0", "103,995", "30.5"}),
         VentFocus::Stay},
        {"5000 ft3/gal doubles the LEL factor, batch", in([](VentTexts& t) { t.cuft = "5000"; }),
         VentMethod::PerBatch, LelMonitor::Percent100, false,
         WithResults(in([](VentTexts& t) { t.cuft = "5000"; }),
                     {"1.4", "1.434", "1064", "1526", "1.0", "264,298", "77.5"}),
         VentFocus::Stay},
        // Rate method: G x 5000 x 2F x k = 0.1 x 5000 x 2 x 1.4.
        {"5000 ft3/gal doubles the LEL factor, rate", in([](VentTexts& t) {
             // The example's batch quantity of 1 stays in its box and is expected back untouched.
             // The rate method calculates from gpm alone; the batch entry would have given 1064
             // instead of 1400.
             t.cuft = "5000";
             t.gpm = ".1";
         }),
         VentMethod::PerMinute, LelMonitor::Percent100, false,
         WithResults(in([](VentTexts& t) {
                         t.cuft = "5000";
                         t.gpm = ".1";
                     }),
                     {"1.4", "1.434", "1400", "2008", "1.0", "347,760", "101.9"}),
         VentFocus::Stay},
        {"a temperature below 70 F asks for negative heat", in([](VentTexts& t) { t.temp = "50"; }),
         VentMethod::PerBatch, LelMonitor::Percent100, false,
         WithResults(in([](VentTexts& t) { t.temp = "50"; }),
                     {"1.0", "0.962", "380", "366", "1.1", "-8,208", "-2.4"}),
         VentFocus::Stay},
        // Metric: 1 gallon in litres, 2500 ft3/gal in m3 per litre, 300 F in C, 100 ft3 in m3.
        {"the worked example in metric units",
         {"3.785411784", "", AirPerGallonText(2500, true), "148.8889", "2.8316846592", "", "", "", "", "", "",
          ""},
         VentMethod::PerBatch,
         LelMonitor::Percent100,
         true,
         {"3.785411784", "", "18.7013", "148.8889", "2.8316846592", "1.4", "1.434", "15.1", "21.6", "1.0",
          "132,149", "38.7"},
         VentFocus::Stay},
    };
    for (const Case& c : cases) {
        // In the metric case the texts go in and come out in metric units, but the figures are
        // those of the first row: 532 cfm x 0.0283168 = 15.06, shown as 15.1 m3/min. The heat
        // stays at 132,149 and 38.7 in either system.
        const VentRun r = SolveVentilation(c.in, c.method, c.monitor, c.si);
        EXPECT_EQ(Show(r.texts), Show(c.out)) << c.name;
        EXPECT_EQ(r.focus, c.focus) << c.name;
        // A missing or odd entry is no failure; the flag is kept for results that leave the range
        // of a double, as the huge quantity in the next test shows.
        EXPECT_FALSE(r.failed) << c.name;
    }
}

TEST(SafetyVentCalc, MissingEntries) {
    struct Case {
        const char* name;
        VentTexts in;
        VentMethod method;
        bool si;
        VentTexts out;
        VentFocus focus;
    };
    // Most cases below start from a finished calculation rather than from empty boxes, so an
    // expected empty text proves that an old result was really cleared.
    const VentTexts solved = WithResults(Example(), {"1.4", "1.434", "532", "763", "1.0", "132,149", "38.7"});
    auto from = [&](void (*edit)(VentTexts&)) {
        VentTexts t = solved;
        edit(t);
        return t;
    };
    // The rows also fix the order of the checks. With both quantity and temperature missing the
    // focus goes to the quantity, so that is looked at first. A missing quantity leaves the ratio
    // standing, while a temperature of 0 clears it and brings the correction factor down to 1.0,
    // since 0 is not above 250. In the last row 20 C is 68 F, two degrees under the 70 F base,
    // which makes the heat slightly negative.
    const std::vector<Case> cases = {
        // A fresh window: no quantity, no temperature; the correction factor is written.
        {"nothing entered",
         {"", "", "1708", "", "", "", "", "", "", "", "", ""},
         VentMethod::PerBatch,
         false,
         {"", "", "1708", "", "", "1.0", "", "", "", "", "", ""},
         VentFocus::Gpbatch},
        // Both quantity boxes and five results emptied; the ratio stays.
        {"no rate in the rate method",
         from([](VentTexts& t) { t.gpbatch = "5"; }),
         VentMethod::PerMinute,
         false,
         {"", "", "2500", "300", "100", "1.4", "1.434", "", "", "", "", ""},
         VentFocus::Gpm},
        {"a negative quantity",
         from([](VentTexts& t) {
             // The 3 in the box of the other method is a valid number, yet it is expected to be
             // emptied together with the negative entry.
             t.gpbatch = "-1";
             t.gpm = "3";
         }),
         VentMethod::PerBatch,
         false,
         {"", "", "2500", "300", "100", "1.4", "1.434", "", "", "", "", ""},
         VentFocus::Gpbatch},
        // No temperature: ratio and results emptied, the quantities kept.
        {"a temperature of 0 after a full calculation",
         from([](VentTexts& t) { t.temp = "0"; }),
         VentMethod::PerBatch,
         false,
         {"1", "", "2500", "0", "100", "1.0", "", "", "", "", "", ""},
         VentFocus::Temp},
        {"a volume of 1 ft3 has no purge time", from([](VentTexts& t) { t.volume = "1"; }),
         VentMethod::PerBatch, false,
         WithResults(from([](VentTexts& t) { t.volume = "1"; }),
                     {"1.4", "1.434", "532", "763", "", "132,149", "38.7"}),
         VentFocus::Stay},
        {"an air figure below 1 stands for 2500", from([](VentTexts& t) { t.cuft = ".5"; }),
         VentMethod::PerBatch, false, solved, VentFocus::Stay},
        {"below 1 in metric units, shown in m3 per litre",
         {"3.785411784", "", "0", "148.8889", "2.8316846592", "", "", "", "", "", "", ""},
         VentMethod::PerBatch,
         true,
         {"3.785411784", "", "18.7013", "148.8889", "2.8316846592", "1.4", "1.434", "15.1", "21.6", "1.0",
          "132,149", "38.7"},
         VentFocus::Stay},
        // A metric volume of 1 m3 is 35 ft3: it has a purge time.
        {"1 m3 is more than 1 ft3",
         {"1", "", "18.7013", "20", "1", "", "", "", "", "", "", ""},
         VentMethod::PerBatch,
         true,
         {"1", "", "18.7013", "20", "1", "1.0", "0.996", "2.8", "2.8", "1.4", "-0,217", "-0.1"},
         VentFocus::Stay},
    };
    for (const Case& c : cases) {
        const VentRun r = SolveVentilation(c.in, c.method, LelMonitor::Percent100, c.si);
        EXPECT_EQ(Show(r.texts), Show(c.out)) << c.name;
        EXPECT_EQ(r.focus, c.focus) << c.name;
        EXPECT_FALSE(r.failed) << c.name;
    }

    // An intake beyond the range of a double: its results empty, the run marked.
    VentTexts huge = Example();
    // The entry itself still fits a double, whose limit is about 1.8e308; the product with 380
    // does not, so the overflow arises inside the calculation and not while the text is read.
    huge.gpbatch = "1e308";
    const VentRun r = SolveVentilation(huge, VentMethod::PerBatch, LelMonitor::Percent100, false);
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.texts.intake.isEmpty());
    EXPECT_TRUE(r.texts.btuh.isEmpty());
}

// An oven at or below absolute zero is refused before anything changes, whatever else is
// missing; just above it the window computes as for any temperature of 0 or less.
TEST(SafetyVentCalc, ATemperatureAtOrBelowAbsoluteZeroIsRefused) {
    struct Case {
        const char* temp;
        const char* gpbatch;
        bool si;
        const char* refusal;
    };
    // The limit itself is refused, not just values below it. The -300 row depends on the unit: it
    // is below -273.15 C, though the same number in Fahrenheit would lie above -459.67. The rows
    // without a quantity show that the refusal comes before the request for one.
    const std::vector<Case> cases = {
        {"-459.67", "1", false, "Maximum Operating Temperature (F) must be above absolute zero."},
        {"-1000", "", false, "Maximum Operating Temperature (F) must be above absolute zero."},
        {"-273.15", "1", true, "Maximum Operating Temperature (C) must be above absolute zero."},
        {"-300", "", true, "Maximum Operating Temperature (C) must be above absolute zero."},
    };
    const VentTexts solved = WithResults(Example(), {"1.4", "1.434", "532", "763", "1.0", "132,149", "38.7"});
    for (const Case& c : cases) {
        // Starts from finished results, so the comparison with the input below proves that a
        // refusal leaves old results in place instead of clearing them.
        VentTexts in = solved;
        in.temp = c.temp;
        in.gpbatch = c.gpbatch;
        in.cuft = ".5";  // a figure below 1 would be replaced: the refusal comes first
        const VentRun r = SolveVentilation(in, VentMethod::PerBatch, LelMonitor::Percent100, c.si);
        // Has to stop the test here, because the next two checks dereference the refusal.
        ASSERT_TRUE(r.refused) << c.temp;
        EXPECT_EQ(r.refused->message, c.refusal) << c.temp;
        // The box is named by a pointer to a member of VentTexts, so the calculation needs no
        // knowledge of widgets; boxes.of in the window turns such a pointer into the line edit.
        EXPECT_EQ(r.refused->box, &VentTexts::temp) << c.temp;
        EXPECT_EQ(Show(r.texts), Show(in)) << c.temp;
        EXPECT_FALSE(r.failed) << c.temp;
    }
    // One hundredth of a degree above each limit there is no refusal, but the value is still 0 or
    // less, so it counts as a missing temperature and just draws the focus.
    for (const auto& [temp, si] : {std::pair{"-459.66", false}, {"-273.14", true}}) {
        VentTexts in = Example();
        in.temp = temp;
        const VentRun r = SolveVentilation(in, VentMethod::PerBatch, LelMonitor::Percent100, si);
        EXPECT_FALSE(r.refused) << temp;
        EXPECT_EQ(r.focus, VentFocus::Temp) << temp;
    }
}

TEST(SafetyVentCalc, SolventListReader) {
    // One text mixes the forms the reader has to accept: a blank line, a quoted name with commas,
    // a line ended by a bare LF, and spaces around the comma, which are trimmed from the name.
    const SolventList list =
        ReadSolvents("Acetone,1708\r\n\r\n\"1,1,1-Trichloroethane\",390\nXylene , 2938\r\n");
    EXPECT_EQ(list.names, (std::vector<QString>{"Acetone", "1,1,1-Trichloroethane", "Xylene"}));
    // The figures run parallel to the names: the same index in both vectors belongs to one
    // solvent.
    EXPECT_EQ(list.cuft, (std::vector<float>{1708, 390, 2938}));
    EXPECT_TRUE(list.report.whole());

    // Records beyond 101 are left out.
    QByteArray many;
    // Numbered 0 to 104, so the 101 records kept end with "Solvent 100" and four are left over.
    for (int i = 0; i < 105; ++i)
        many += "Solvent " + QByteArray::number(i) + "," + QByteArray::number(1000 + i) + "\r\n";
    const SolventList capped = ReadSolvents(many);
    EXPECT_EQ(capped.names.size(), 101u);
    EXPECT_EQ(capped.names.back(), "Solvent 100");
    EXPECT_EQ(capped.report.message("x"),
              "solvents.dat holds more records than the 101 the window takes: 4 more were not read.");

    // A name without its figure, a figure of none, zero, below zero or beyond a single: each
    // record left out on its own.
    const SolventList bad = ReadSolvents(
        "Acetone,1708\r\nToluene\r\nA,-5\r\nB,0\r\nC,abc\r\nD,1e300\r\nE,1,2\r\nXylene,2938\r\n");
    EXPECT_EQ(bad.names, (std::vector<QString>{"Acetone", "Xylene"}));
    EXPECT_EQ(bad.report.message("x"),
              "solvents.dat, line 2: 1 field where 2 are expected. 6 lines were left out.");

    // No record: the list is empty.
    for (const char* text : {"", "\r\n\r\n"}) {
        const SolventList none = ReadSolvents(text);
        EXPECT_TRUE(none.names.empty());
        // The argument is the consequence the caller wants to state. It appears in this message
        // after "so", but not in the two messages checked above.
        EXPECT_EQ(none.report.message("x"), "solvents.dat holds no record, so x.");
    }
}

// The shipped list: every record reads with its name whole and a figure of at least 1; one anchor
// per family of solvents against the air per gallon from its vapour volume and LEL.
TEST(SafetyVentCalc, ShippedSolventList) {
    // Reads the list from the source tree, not from a run's data folder, so it is the real file
    // that is tested.
    QFile f(SourceDataDir() + "/solvents.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::optional<SolventList> list = ReadSolvents(f.readAll());
    ASSERT_TRUE(list->report.whole());
    EXPECT_LE(list->names.size(), 101u);
    for (size_t i = 0; i < list->names.size(); ++i) {
        EXPECT_FALSE(list->names[i].trimmed().isEmpty()) << i;
        // A figure below 1 would not show up as an error later: the calculation would quietly put
        // 2500 in its place.
        EXPECT_GE(list->cuft[i], 1.0f) << list->names[i].toStdString();
    }
    auto figure = [&](const char* name) {
        for (size_t i = 0; i < list->names.size(); ++i)
            if (list->names[i] == QLatin1String(name)) return static_cast<double>(list->cuft[i]);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and 0 goes back, which misses the tolerance as well.
        ADD_FAILURE() << name << " is not listed";
        return 0.0;
    };
    EXPECT_NEAR(figure("Acetone"), 1700, 1700 * 0.02);              // ketone
    EXPECT_NEAR(figure("Toluene"), 2700, 2700 * 0.02);              // aromatic
    // The air per gallon follows from vapour x (100 - LEL) / LEL, here 55.2 x 96.7 / 3.3, about
    // 1617. The 2 % leaves room for rounded source values.
    EXPECT_NEAR(figure("Ethyl alcohol"), 1617, 1617 * 0.02);        // alcohol: 55.2 ft3 vapour, 3.3 %
    EXPECT_NEAR(figure("Ethyl acetate"), 1612, 1612 * 0.02);        // ester: 32.9 ft3 vapour, 2.0 %
    EXPECT_NEAR(figure("n-Hexane"), 2217, 2217 * 0.02);             // aliphatic: 24.7 ft3 vapour, 1.1 %
    EXPECT_NEAR(figure("1,1,1-Trichloroethane"), 390, 390 * 0.02);  // chlorinated, quoted name
    EXPECT_NEAR(figure("VM&P naphtha"), 2316, 2316 * 0.02);         // petroleum mixture
}

TEST(SafetyVentWindow, SolveShowsTheCalcResultsInTheBoundBoxes) {
    TestRun run(false);
    SAFEVENT* w = OpenWindow(run);
    // The window opens on the batch method and 100 % LEL, as the worked example has them.
    w->boxes.write(Example(), false);
    w->Command1->click();
    EXPECT_EQ(Show(w->boxes.read()),
              Show(WithResults(Example(), {"1.4", "1.434", "532", "763", "1.0", "132,149", "38.7"})));
    // Proves the binding between a text and its widget; an exchange of two boxes in both reading
    // and writing would not show in the comparison above.
    EXPECT_EQ(w->boxes.of(&VentTexts::volume), w->txt_chamber_volume);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(SafetyVentWindow, OpensWithTheFirstSolventAndAskingForTheQuantity) {
    for (bool si : {false, true}) {
        TestRun run(false);
        // Set before the window opens, because the labels and the air figure checked below are
        // already in the chosen units when it appears.
        GENERAL().units_si = si;
        SAFEVENT* w = OpenWindow(run);
        EXPECT_EQ(w->windowTitle(), "Safety Ventilation for Class A Ovens");
        EXPECT_EQ(w->Combo1->count(), 3);
        EXPECT_EQ(w->Combo1->currentIndex(), 0);
        EXPECT_EQ(w->Combo1->currentText(), "Reference");
        EXPECT_EQ(w->Combo1->itemText(1), "Twice, the reference");
        // 2500 ft3 per gallon x 0.0283168 / 3.785412 = 18.7013 m3 per litre.
        EXPECT_EQ(w->txt_cuft->text(), si ? "18.7013" : "2500");
        // The same outcome as the "nothing entered" case of the calculation: without a temperature
        // the correction factor is 1.0 and the rest stays empty.
        EXPECT_EQ(Results(w), QStringList({"1.0", "", "", "", "", "", ""}));
        EXPECT_TRUE(w->txt_gpbatch->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), w->txt_gpbatch);
        EXPECT_TRUE(w->opt_per_batch->isChecked());
        EXPECT_TRUE(w->opt_monitor_no_100->isChecked());
        EXPECT_EQ(w->lbl_gpbatch->text(), si ? "Maximum Solvent Quantity (Liters/Batch)"
                                             : "Maximum Solvent Quantity (Gallons/Batch)");
        EXPECT_EQ(w->Label7->text(), si ? "Intake Air Requirement (m3/min)" : "Intake Air Requirement (cfm)");
        EXPECT_EQ(w->Label3->text(),
                  si ? "Total Oven Liner Volume (m3)" : "Total Oven Liner Volume (cubic feet)");
        EXPECT_EQ(w->Label9->text(), "Purge Time (minutes)");
        // The missing quantity is a normal state on opening, so it moves the focus without a
        // message or a beep.
        EXPECT_TRUE(run.fake().messages.empty());
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(SafetyVentWindow, MethodOptionsSwitchTheQuantityBox) {
    TestRun run(false);
    SAFEVENT* w = OpenWindow(run);
    const QColor cyan(192, 255, 255), grey(192, 192, 192);
    EXPECT_TRUE(w->txt_gpbatch->isEnabled());
    EXPECT_FALSE(w->txt_gpm->isEnabled());
    EXPECT_EQ(Background(w->txt_gpbatch), cyan);
    EXPECT_EQ(Background(w->txt_gpm), grey);
    EXPECT_EQ(Background(w->txt_temp), cyan);
    EXPECT_EQ(TextColour(w->lbl_gpm), QColor(128, 128, 128));

    // Gives the batch box something to lose, so the check for an empty box after the switch means
    // something.
    w->txt_gpbatch->setText("2");
    w->opt_per_minute->click();
    Settle();
    EXPECT_TRUE(w->txt_gpm->isEnabled());
    EXPECT_FALSE(w->txt_gpbatch->isEnabled());
    EXPECT_EQ(Background(w->txt_gpm), cyan);
    EXPECT_EQ(Background(w->txt_gpbatch), grey);
    EXPECT_EQ(TextColour(w->lbl_gpm), QColor(Qt::black));
    EXPECT_EQ(TextColour(w->lbl_gpbatch), QColor(128, 128, 128));
    // No rate yet: both quantity boxes emptied, the focus in the rate box.
    EXPECT_TRUE(w->txt_gpbatch->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->txt_gpm);

    // The switch back finds the batch box already emptied, so the quantity is missing again and
    // the focus goes there.
    w->opt_per_batch->click();
    Settle();
    EXPECT_TRUE(w->txt_gpbatch->isEnabled());
    EXPECT_EQ(Background(w->txt_gpbatch), cyan);
    EXPECT_EQ(QApplication::focusWidget(), w->txt_gpbatch);
}

TEST(SafetyVentWindow, WorkedExampleFromTheKeyboard) {
    TestRun run(false);
    SAFEVENT* w = OpenWindow(run);
    // The quantity comes last, so the first two entries are made while it is still missing; the
    // full results appear with the third, without a click on the button.
    EnterText(w->txt_temp, "300");
    EnterText(w->txt_chamber_volume, "100");
    EnterText(w->txt_gpbatch, "1");
    EXPECT_EQ(Results(w), QStringList({"1.4", "1.434", "532", "763", "1.0", "132,149", "38.7"}));
    EXPECT_EQ(QApplication::focusWidget(), w->txt_gpbatch);

    // The second solvent doubles the LEL factor; the third, with a figure below 1, stands for 2500.
    w->Combo1->setCurrentIndex(1);
    emit w->Combo1->activated(1);
    EXPECT_EQ(w->txt_cuft->text(), "5000");
    EXPECT_EQ(w->txt_intake->text(), "1064");
    w->Combo1->setCurrentIndex(2);
    emit w->Combo1->activated(2);
    EXPECT_EQ(w->txt_cuft->text(), "2500");
    EXPECT_EQ(w->txt_intake->text(), "532");

    // A temperature of 0: the ratio and the results go, the quantity stays, the focus goes to it.
    EnterText(w->txt_chamber_volume, "100");
    // Setting the text and clicking the button takes another way into the calculation than the
    // typed entries above.
    w->txt_temp->setText("0");
    w->Command1->click();
    Settle();
    EXPECT_EQ(Results(w), QStringList({"1.0", "", "", "", "", "", ""}));
    EXPECT_EQ(w->txt_gpbatch->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_temp);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(SafetyVentWindow, AnOvenBelowAbsoluteZeroIsNamedOnce) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        SAFEVENT* w = OpenWindow(run);
        // A temperature that is accepted first gives the window something to return to when the
        // next one is refused.
        EnterText(w->txt_temp, "100");
        EnterText(w->txt_gpbatch, "1");
        const QStringList before = Results(w);
        run.fake().expectMessage();
        // -500 lies below absolute zero in both scales, so one entry serves both passes; the
        // message has to be announced before it is typed.
        EnterText(w->txt_temp, "-500");
        ASSERT_EQ(run.fake().messages.size(), 1u) << si;
        EXPECT_EQ(run.fake().messages[0].text,
                  si ? "Maximum Operating Temperature (C) must be above absolute zero."
                     : "Maximum Operating Temperature (F) must be above absolute zero.");
        EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
        EXPECT_EQ(Results(w), before) << si;
        EXPECT_EQ(w->txt_gpbatch->text(), "1");
        EXPECT_EQ(w->txt_temp->text(), "100") << "the accepted temperature again";
        EXPECT_EQ(QApplication::focusWidget(), w->txt_temp);
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(SafetyVentWindow, MetricWorkedExample) {
    TestRun run(false);
    GENERAL().units_si = true;
    SAFEVENT* w = OpenWindow(run);
    // 300 F, 100 ft3 and 1 gallon in metric units. The air figure is the rounded 18.7013 the
    // window took from its list, and it still leads to the same results.
    EnterText(w->txt_temp, "148.8889");
    EnterText(w->txt_chamber_volume, "2.8316846592");
    EnterText(w->txt_gpbatch, "3.785411784");
    EXPECT_EQ(Results(w), QStringList({"1.4", "1.434", "15.1", "21.6", "1.0", "132,149", "38.7"}));
}

TEST(SafetyVentWindow, SaveAndLoad) {
    TestRun run(false);
    SAFEVENT* w = OpenWindow(run);
    // This is the 50 % option, stored as Option 1. The numbers do not follow the percentages: in
    // the files further down Option 2 selects 25 % and Option 3 gives the intake of 100 %.
    w->opt_monitor_yes->click();
    EnterText(w->txt_gpbatch, "1");
    EnterText(w->txt_temp, "300");
    EnterText(w->txt_chamber_volume, "100");
    EXPECT_EQ(w->txt_intake->text(), "1064");

    const QString path = run.dataFolder() + "vent.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command3->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "safevent.dta");
    // Compared byte for byte, down to the CRLF line ends, the empty value of the unused quantity
    // and the blanks around the solvent's position. The file holds entries and no results.
    EXPECT_EQ(
        ReadAll(path).toStdString(),
        "SAFETY VENTILATION\r\nMethod,Per batch\r\nMonitor,Option 1\r\nGallons per batch,1\r\n"
        "Gallons per minute,\r\nSolvent, 0 \r\nCubic feet per gallon,2500\r\nOperating temperature,300\r\n"
        "Chamber volume,100\r\n");

    // Loaded into a fresh window: the monitor option and every later line back in place.
    UnloadWindow(SAFEVENT::kName);
    Settle();
    // Opened directly, since solvents.dat is still in the data folder from the first opening.
    w = OpenActive<SAFEVENT>(SAFEVENT::kName);
    // Makes sure the fresh window starts on the other option, so the 50 % found after the load can
    // have come only from the file.
    EXPECT_TRUE(w->opt_monitor_no_100->isChecked());
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    Settle();
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data...");
    EXPECT_TRUE(w->opt_monitor_yes->isChecked());
    EXPECT_EQ(w->txt_gpbatch->text(), "1");
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    // As the file has no results, these show that loading also runs the calculation.
    EXPECT_EQ(Results(w), QStringList({"1.4", "1.434", "1064", "1526", "1.0", "264,298", "77.5"}));
    EXPECT_TRUE(run.fake().messages.empty());

    // A solvent typed into the list selects nothing: Enter calculates with the air figure in its
    // box and the focus stays; Save writes -1 for it.
    w->txt_cuft->setText("5000");
    w->Combo1->setFocus();
    // Selected first so that the typing replaces the name of the current solvent instead of adding
    // to it.
    w->Combo1->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo1->lineEdit(), "My solvent");
    QTest::keyClick(w->Combo1->lineEdit(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(w->Combo1->currentText(), "My solvent");
    // 380 x 1.4 = 532, doubled for 5000 ft3 per gallon and doubled again for 50 % LEL, gives 2128.
    EXPECT_EQ(w->txt_intake->text(), "2128");
    EXPECT_TRUE(w->Combo1->hasFocus());
    run.fake().fileAnswers.push_back(path);
    w->Command3->click();
    EXPECT_NE(ReadAll(path).indexOf("\r\nSolvent,-1 \r\n"), -1);
}

// -1 (a typed solvent, as Save writes it) selects no solvent; a position the list does not have
// makes the file damaged and changes nothing.
TEST(SafetyVentWindow, LoadWithASolventTheListDoesNotHave) {
    for (const char* index : {"-1 ", " 200 "}) {
        SCOPED_TRACE(index);
        // Wrapping one side in std::string compares the characters; two plain char pointers would
        // compare addresses.
        const bool typed = index == std::string("-1 ");
        TestRun run(false);
        SAFEVENT* w = OpenWindow(run);
        const QString solvent = w->Combo1->currentText();
        const QString path = run.writeDataFile(
            "typed.dta",
            QByteArray("SAFETY VENTILATION\r\nMethod,Per minute\r\nMonitor,Option 3\r\n"
                       "Gallons per batch,\r\nGallons per minute,.1\r\nSolvent,") +
                index +
                "\r\nCubic feet per gallon,5000\r\nOperating temperature,300\r\nChamber volume,100\r\n");
        run.fake().fileAnswers.push_back(path);
        // The message is announced just for the position that is refused; the pass with -1 has to
        // stay silent.
        if (!typed) run.fake().expectMessage();
        w->Command2->click();
        Settle();
        if (!typed) {
            ASSERT_EQ(run.fake().messages.size(), 1u);
            EXPECT_EQ(run.fake().messages[0].text,
                      "typed.dta, line 6: \"Solvent\" holds \"200\", which is no position of its list. "
                      "Nothing was loaded.");
            EXPECT_EQ(w->Combo1->currentText(), solvent);
            EXPECT_FALSE(w->opt_per_minute->isChecked());
            EXPECT_NE(w->txt_cuft->text(), "5000");
            continue;
        }
        EXPECT_TRUE(run.fake().messages.empty());
        EXPECT_EQ(w->Combo1->currentIndex(), -1);
        // The file keeps the position and not the typed name, so the name cannot come back; the
        // air figure can, as it has a line of its own.
        EXPECT_TRUE(w->Combo1->currentText().isEmpty());
        EXPECT_TRUE(w->opt_per_minute->isChecked());
        EXPECT_EQ(w->txt_cuft->text(), "5000");
        // 0.1 gal/min x 5000 x 2 x 1.4.
        EXPECT_EQ(w->txt_intake->text(), "1400");
    }
}

// A load whose temperature is refused, over a temperature typed below absolute zero: one message;
// the temperature shows what it showed before, the options, the solvent and the other texts are
// the file's, and the results follow the boxes as they show.
TEST(SafetyVentWindow, ALoadedTemperatureBelowAbsoluteZeroIsRefusedOnce) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        SAFEVENT* w = OpenWindow(run);
        EnterText(w->txt_gpbatch, "1");
        EnterText(w->txt_temp, "300");
        // Typed without Enter, so -500 is still an unaccepted text when the load begins and 300 is
        // the last accepted temperature.
        w->txt_temp->selectAll();
        QTest::keyClicks(w->txt_temp, "-500");
        const QString path = run.writeDataFile(
            "cold.dta",
            "SAFETY VENTILATION\r\nMethod,Per minute\r\nMonitor,Option 2\r\nGallons per batch,2\r\n"
            "Gallons per minute,0.5\r\nSolvent, 1 \r\nCubic feet per gallon,3000\r\n"
            "Operating temperature,-600\r\nChamber volume,50\r\n");
        run.fake().fileAnswers.push_back(path);
        // One message is announced although two temperatures could be refused, the typed -500 and
        // the file's -600.
        run.fake().expectMessage();
        w->Command2->click();
        Settle();
        ASSERT_EQ(run.fake().messages.size(), 1u) << si;
        EXPECT_EQ(run.fake().messages[0].text,
                  si ? "Maximum Operating Temperature (C) must be above absolute zero."
                     : "Maximum Operating Temperature (F) must be above absolute zero.");
        EXPECT_EQ(w->txt_temp->text(), "300") << si;
        EXPECT_TRUE(w->opt_per_minute->isChecked());
        EXPECT_TRUE(w->opt_monitor_no_25->isChecked());
        EXPECT_EQ(w->Combo1->currentIndex(), 1);
        // The solvent at position 1 has 5000 in the list; the file's own figure wins over it.
        EXPECT_EQ(w->txt_cuft->text(), "3000");
        // The kept 300 means Fahrenheit in one pass and Celsius in the other, so the expected
        // texts are calculated from the shown entries instead of being written out.
        const VentRun expected =
            SolveVentilation(w->boxes.read(), VentMethod::PerMinute, LelMonitor::Percent25, si);
        EXPECT_EQ(w->boxes.read(), expected.texts) << si;
        // Guards the comparison above, which would also hold if both sides had come out empty.
        EXPECT_FALSE(w->txt_intake->text().isEmpty()) << si;
    }
}

TEST(SafetyVentWindow, LoadRefusesAnotherWindowsFile) {
    TestRun run(false);
    SAFEVENT* w = OpenWindow(run);
    EnterText(w->txt_gpbatch, "3");
    // The first line names the window a file belongs to; this one carries another heading, so its
    // contents are not taken.
    const QString path = run.writeDataFile("other.dta", "CONVECTION\r\nVelocity,300\r\n");
    run.fake().fileAnswers.push_back(path);
    run.fake().expectMessage();
    w->Command2->click();
    Settle();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Invalid data file.");
    EXPECT_EQ(w->txt_gpbatch->text(), "3");
}

TEST(SafetyVentWindow, WithoutItsSolventList) {
    TestRun run(false);
    // Announced before the window opens, because the message appears during loading.
    run.fake().expectMessage();
    SAFEVENT* w = OpenActive<SAFEVENT>(SAFEVENT::kName);  // no solvents.dat in the data folder
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text,
              "solvents.dat cannot be read, so no solvent can be picked from the list.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_TRUE(w->txt_cuft->text().isEmpty());
    // Nothing was calculated at load; typed values still work.
    EXPECT_EQ(Results(w), QStringList(7, QString()));
    // Without a list nothing fills in the air figure, so it is typed here along with the other
    // entries.
    EnterText(w->txt_cuft, "2500");
    EnterText(w->txt_temp, "300");
    EnterText(w->txt_chamber_volume, "100");
    EnterText(w->txt_gpbatch, "1");
    EXPECT_EQ(w->txt_intake->text(), "532");
    // Still the one message from the opening: working without the list does not repeat it.
    EXPECT_EQ(run.fake().messages.size(), 1u);
}

TEST(SafetyVentWindow, ALongListIsCutAtItsLastPlace) {
    TestRun run(false);
    QByteArray many;
    for (int i = 0; i < 120; ++i) many += "Solvent " + QByteArray::number(i) + ",2000\r\n";
    // 120 records are 19 more than the 101 places, and the cut is reported while the window opens.
    run.fake().expectMessage();
    SAFEVENT* w = OpenWindow(run, many);
    EXPECT_EQ(w->Combo1->count(), 101);
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text,
              "solvents.dat holds more records than the 101 the window takes: 19 more were not read.");
    // The records that fit remain usable, and the first of them is selected as usual.
    EXPECT_EQ(w->txt_cuft->text(), "2000");
}
