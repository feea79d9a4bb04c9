#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include "common/input_set.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "fluids/blower_window.h"
#include "shell/general.h"
#include "support/qstring_print.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// Three wheels: "Test" SP(x) = 2 - 5e-7 x^2 (free delivery 2000 cfm), HP(x) = 0.1 + 0.0002 x;
// "Big" four times the flow of "Test"; "Flat" SP(x) = 3, HP(x) = x / 1000.
const QByteArray kUsFixture =
    "Size,A4,A3,A2,A1,A0,B4,B3,B2,B1,B0\r\n"
    "Test,0,0,-5E-7,0,2,0,0,0,0.0002,0.1\r\n"
    "Big,0,0,-3.125E-8,0,2,0,0,0,0.0002,0.4\r\n"
    "Flat,0,0,0,0,3,0,0,0,0.001,0\r\n";
// The same wheels named as a metric catalogue names them.
const QByteArray kSiFixture =
    "Size,A4,A3,A2,A1,A0,B4,B3,B2,B1,B0\r\n"
    "Test mm,0,0,-5E-7,0,2,0,0,0,0.0002,0.1\r\n"
    "Big mm,0,0,-3.125E-8,0,2,0,0,0,0.0002,0.4\r\n"
    "Flat mm,0,0,0,0,3,0,0,0,0.001,0\r\n";

// A run whose data folder holds the fixture catalogues.
struct FixtureRun : TestRun {
    explicit FixtureRun(bool si = false) : TestRun(false) {
        writeDataFile("BLOWERS.dat", kUsFixture);
        writeDataFile("BLOWERS2.dat", kSiFixture);
        GENERAL().units_si = si;
    }
};

BLOWERS* OpenWindow() { return OpenActive<BLOWERS>(BLOWERS::kName); }

// Everything a calculation writes.
struct Shown {
    QString rpm, hp;
    QStringList list;
    std::vector<double> chart;
    int position, maximum;
    QString flow, sp, power;
    bool operator==(const Shown&) const = default;
};

Shown ShownIn(const BLOWERS* w) {
    QStringList list;
    for (int i = 0; i < w->List1->count(); ++i) list << w->List1->item(i)->text();
    return {w->txt_RPM->text(),     w->txt_hp->text(),         list,
            w->Graph1->values(),    w->HScroll1->value(),      w->HScroll1->maximum(),
            w->TXT_NEW_CFM->text(), w->TXT_NEW_STATIC->text(), w->TXT_NEW_HP->text()};
}

// The run the window should show for a wheel of the fixture.
BlowerRun Expected(const char* wheel, const char* cfm, const char* inH2O, bool si = false) {
    const WheelCatalogue c = ReadWheelCatalogue(si ? kSiFixture : kUsFixture);
    const BlowerWheel* w = FindWheel(c, QString::fromLatin1(wheel));
    EXPECT_NE(w, nullptr);
    return CalculateBlower(cfm, inH2O, si, *w);
}

// Picks a list entry as the drop-down list does.
void Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
    Settle();
}

// Types a name into the wheel box as the user does, and presses Enter.
void TypeWheel(BLOWERS* w, const QString& name) {
    w->CMB_WHEEL->setFocus(Qt::TabFocusReason);
    QWidget* box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (name.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
}

}  // namespace

TEST(BlowerWindow, OpensWithTheDefaultsAndTheFirstWheelsResults) {
    struct Case {
        bool si;
        QStringList captions;  // LBL_CFM, LBL_STATIC, LBL_HP, LBL_Wheel, Label5
        QString cfm, inH2O, first;
    };
    const std::vector<Case> cases = {
        {false,
         {"Flow  Rate (CFM)", "Static  Pressure (in H2O)", "System Power (hp)", "Dia.  x  Depth (in)",
          "CFM             SP                HP"},
         "1000",
         "1",
         "Test"},
        {true,
         {"Flow  Rate (m3/s)", "Static  Pressure (Pa)", "System Power (kW)", "Dia.  x  Depth (mm)",
          "m3/s            Pa                 kW"},
         "0.5",
         "500",
         "Test mm"},
    };
    for (const Case& c : cases) {
        FixtureRun run(c.si);
        BLOWERS* w = OpenWindow();
        EXPECT_EQ(w->windowTitle(), "BLOWER   WHEEL  SELECTOR");
        QStringList captions;
        for (QLabel* l : {w->LBL_CFM, w->LBL_STATIC, w->LBL_HP, w->LBL_Wheel, w->Label5})
            captions << l->text();
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(w->Label1->text(), "Nominal  Wheel  Size");
        EXPECT_EQ(w->LBL_RPM->text(), "System  RPM");
        EXPECT_EQ(w->txt_cfm->text(), c.cfm);
        EXPECT_EQ(w->TXT_STATIC->text(), c.inH2O);
        // The first name shows, with no entry selected.
        EXPECT_EQ(w->CMB_WHEEL->currentText(), c.first);
        EXPECT_EQ(w->CMB_WHEEL->currentIndex(), -1);
        EXPECT_EQ(w->CMB_WHEEL->count(), 3);

        const BlowerRun r = Expected(c.first.toLatin1().constData(), c.cfm.toLatin1().constData(),
                                     c.inH2O.toLatin1().constData(), c.si);
        EXPECT_EQ(w->txt_RPM->text(), r.rpmText);
        EXPECT_EQ(w->txt_hp->text(), r.hpText);
        EXPECT_EQ(w->List1->count(), r.display.listLines.size());
        EXPECT_EQ(w->List1->item(0)->text(), r.display.listLines[0]);
        EXPECT_EQ(w->Graph1->titleText(), r.display.chartTitle);
        EXPECT_FALSE(w->Graph1->legendVisible());
        EXPECT_EQ(w->Graph1->values().back(), 0);
        EXPECT_EQ(w->Graph1->categories().size(), static_cast<qsizetype>(r.display.chartRows.size()));
        EXPECT_EQ(w->Graph1->categories().back(), r.display.chartRows.back().label);
        EXPECT_EQ(w->HScroll1->value(), r.display.scroll.position);
        // The readouts show the duty point.
        EXPECT_EQ(w->TXT_NEW_CFM->text(), c.si ? "0.50" : "1000");
        EXPECT_NEAR(ReadNumber(w->TXT_NEW_STATIC->text()), ReadNumber(c.inH2O), c.si ? 1 : 0.01);
        EXPECT_EQ(run.fake().beeps, 0);
        EXPECT_TRUE(run.fake().messages.empty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(BlowerWindow, TheShippedCatalogueCalculatesAtOnce) {
    for (bool si : {false, true}) {
        TestRun run(false);
        for (const QString& name : {kBlowerCatalogueUs, kBlowerCatalogueSi})
            run.writeDataFile(name, ReadAll(QDir(test::SourceDataDir()).filePath(name)));
        GENERAL().units_si = si;
        BLOWERS* w = OpenWindow();
        EXPECT_EQ(w->CMB_WHEEL->currentText(), si ? "229 x 102" : "9 x 4");
        EXPECT_EQ(w->CMB_WHEEL->count(), 15);
        EXPECT_EQ(w->txt_RPM->text(), si ? "2587" : "2201");
        EXPECT_EQ(w->txt_hp->text(), si ? "0.604" : "0.54");
        EXPECT_TRUE(run.fake().messages.empty());
    }
}

TEST(BlowerWindow, APickOrATypedNameCalculates) {
    FixtureRun run;
    BLOWERS* w = OpenWindow();
    Pick(w->CMB_WHEEL, 1);
    EXPECT_EQ(w->CMB_WHEEL->currentText(), "Big");
    EXPECT_EQ(w->txt_RPM->text(), Expected("Big", "1000", "1").rpmText);

    // A typed name and Enter: the calculation with that wheel, the focus passing the results on.
    TypeWheel(w, "Flat");
    EXPECT_EQ(w->txt_RPM->text(), Expected("Flat", "1000", "1").rpmText);
    EXPECT_EQ(w->CMB_WHEEL->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->List1);

    // Enter in the duty boxes.
    EnterText(w->txt_cfm, "1500");
    EXPECT_EQ(w->txt_RPM->text(), Expected("Flat", "1500", "1").rpmText);
    EnterText(w->TXT_STATIC, "0.5");
    const BlowerRun r = Expected("Flat", "1500", "0.5");
    EXPECT_EQ(w->txt_RPM->text(), r.rpmText);
    EXPECT_EQ(w->txt_hp->text(), r.hpText);
    EXPECT_EQ(QApplication::focusWidget(), w->CMB_WHEEL);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(BlowerWindow, AnUnknownNameChangesNothing) {
    FixtureRun run;
    BLOWERS* w = OpenWindow();
    const Shown before = ShownIn(w);
    for (const char* name : {"test", "Nonesuch", "Size", ""}) {
        TypeWheel(w, name);
        EXPECT_EQ(ShownIn(w), before) << name;
    }
    EXPECT_EQ(run.fake().beeps, 0);
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A duty point without a result (an emptied flow, a flow that is no number, a speed or a free
// delivery beyond any figure) leaves nothing of the last duty point: the speed, the power, the
// list, the chart and the readouts are emptied, with one beep and no message.
TEST(BlowerWindow, DutyPointsWithoutAResultAreEmptiedWithOneBeep) {
    struct Case {
        const char* name;
        QLineEdit* BLOWERS::*box;
        QString text;
    };
    const std::vector<Case> cases = {
        {"flow emptied", &BLOWERS::txt_cfm, ""},    {"flow abc", &BLOWERS::txt_cfm, "abc"},
        {"flow 12abc", &BLOWERS::txt_cfm, "12abc"}, {"flow 1e300", &BLOWERS::txt_cfm, "1e300"},
        {"flow 1e308", &BLOWERS::txt_cfm, "1e308"}, {"pressure 1e308", &BLOWERS::TXT_STATIC, "1e308"},
    };
    for (bool si : {false, true}) {
        for (const Case& c : cases) {
            FixtureRun run(si);
            BLOWERS* w = OpenWindow();
            QElapsedTimer clock;
            clock.start();
            EnterText(w->*c.box, c.text);
            EXPECT_LT(clock.elapsed(), 2000) << c.name;
            EXPECT_EQ(run.fake().beeps, 1) << c.name << si;
            EXPECT_EQ(ShownIn(w), (Shown{"", "", {}, {}, 0, 0, "", "", ""})) << c.name << si;
            EXPECT_EQ(w->Graph1->titleText(), si ? kBlowerChartTitleSi : kBlowerChartTitleUs);
            EXPECT_FALSE(w->Graph1->flowLabelsVisible()) << c.name;
            EXPECT_EQ((w->*c.box)->text(), c.text) << c.name;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
            EXPECT_TRUE(run.fake().messages.empty()) << c.name;

            // The next duty point with a result shows it whole.
            EnterText(w->*c.box, (w->*c.box == w->txt_cfm) ? (si ? "0.5" : "1000") : (si ? "500" : "1"));
            const BlowerRun r = Expected(si ? "Test mm" : "Test", si ? "0.5" : "1000", si ? "500" : "1", si);
            EXPECT_EQ(w->txt_RPM->text(), r.rpmText) << c.name;
            EXPECT_EQ(w->List1->count(), r.display.listLines.size()) << c.name;
            EXPECT_EQ(w->Graph1->categories().size(), r.display.chartRows.size()) << c.name;
            EXPECT_TRUE(w->Graph1->flowLabelsVisible()) << c.name;
        }
    }
}

// A flow of 0 or less, or a negative static pressure (-1 in H2O gave 1723 rpm), has no operating
// point: one message names the box, which shows its accepted text again, and nothing else changes.
TEST(BlowerWindow, AnImpossibleDutyPointIsRefused) {
    struct Case {
        QLineEdit* BLOWERS::*box;
        const char* typed;
        const char* us;
        const char* si;
    };
    const std::vector<Case> cases = {
        {&BLOWERS::txt_cfm, "-1000", "Flow Rate (CFM) must be more than 0.",
         "Flow Rate (m3/s) must be more than 0."},
        {&BLOWERS::txt_cfm, "0", "Flow Rate (CFM) must be more than 0.",
         "Flow Rate (m3/s) must be more than 0."},
        {&BLOWERS::TXT_STATIC, "-1", "Static Pressure (in H2O) must not be negative.",
         "Static Pressure (Pa) must not be negative."},
    };
    for (bool si : {false, true}) {
        FixtureRun run(si);
        BLOWERS* w = OpenWindow();
        const Shown before = ShownIn(w);
        for (const Case& c : cases) {
            const QString accepted = (w->*c.box)->text();
            run.fake().expectMessage();
            EnterText(w->*c.box, c.typed);
            EXPECT_EQ((w->*c.box)->text(), accepted) << c.typed;
            EXPECT_EQ(ShownIn(w), before) << si << " " << c.typed;
            ASSERT_FALSE(run.fake().messages.empty());
            const auto& m = run.fake().messages.back();
            EXPECT_EQ(m.text, si ? c.si : c.us);
            EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation);
            EXPECT_EQ(m.title, kProductTitle);
        }
        EXPECT_EQ(run.fake().messages.size(), cases.size()) << si;
        EXPECT_EQ(run.fake().beeps, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(BlowerWindow, AMissingOrFaultyCatalogue) {
    {
        // No catalogue: one warning, an empty list, no results; the window stays usable.
        TestRun run(false);
        run.fake().expectMessage();
        BLOWERS* w = OpenWindow();
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].text,
                  "BLOWERS.dat cannot be read, so no blower wheel can be selected.");
        EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
        EXPECT_EQ(w->CMB_WHEEL->count(), 0);
        EXPECT_EQ(w->CMB_WHEEL->currentText(), "");
        EXPECT_EQ(w->txt_RPM->text(), "");
        EXPECT_EQ(w->List1->count(), 0);
        // No tables: the scroll bar reads nothing out.
        w->HScroll1->setValue(100);
        EXPECT_EQ(w->TXT_NEW_CFM->text(), "");
        EnterText(w->txt_cfm, "2000");
        TypeWheel(w, "Test");
        EXPECT_EQ(w->txt_RPM->text(), "");
        EXPECT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().beeps, 0);
    }
    {
        // A faulty line: the wheels before and after it, one warning; the faulty name computes
        // nothing.
        TestRun run(false);
        run.writeDataFile("BLOWERS.dat",
                          "Size,A4,A3,A2,A1,A0,B4,B3,B2,B1,B0\r\n"
                          "Test,0,0,-5E-7,0,2,0,0,0,0.0002,0.1\r\n"
                          "Bad,0,0,-5E-7,0,two,0,0,0,0.0002,0.1\r\n"
                          "Flat,0,0,0,0,3,0,0,0,0.001,0\r\n");
        run.fake().expectMessage();
        BLOWERS* w = OpenWindow();
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().lastMessage(),
                  "BLOWERS.dat, line 3: field 6 is not a number. 1 line was left out.");
        ASSERT_EQ(w->CMB_WHEEL->count(), 2);
        EXPECT_EQ(w->CMB_WHEEL->itemText(1), "Flat");
        EXPECT_EQ(w->txt_RPM->text(), Expected("Test", "1000", "1").rpmText);
        const Shown before = ShownIn(w);
        TypeWheel(w, "Bad");
        EXPECT_EQ(ShownIn(w), before);
        EXPECT_EQ(run.fake().messages.size(), 1u);
    }
}

TEST(BlowerWindow, TheScrollBarReadsOutTheCurve) {
    FixtureRun run;
    BLOWERS* w = OpenWindow();
    EnterText(w->txt_cfm, "1000");
    EnterText(w->TXT_STATIC, "1.5");  // on the base curve: 1725 rpm, free delivery 2000 cfm
    EXPECT_EQ(w->txt_RPM->text(), "1725");
    EXPECT_EQ(w->HScroll1->maximum(), 2000);
    EXPECT_EQ(w->HScroll1->value(), 1000);
    EXPECT_EQ(QStringList({w->TXT_NEW_CFM->text(), w->TXT_NEW_STATIC->text(), w->TXT_NEW_HP->text()}),
              QStringList({"1000", "1.50", "0.30"}));

    // A move of the position, and a drag of the thumb.
    w->HScroll1->setValue(0);
    EXPECT_EQ(QStringList({w->TXT_NEW_CFM->text(), w->TXT_NEW_STATIC->text(), w->TXT_NEW_HP->text()}),
              QStringList({"0", "2.00", "0.10"}));
    w->HScroll1->setSliderDown(true);
    w->HScroll1->setSliderPosition(2000);
    w->HScroll1->setSliderDown(false);
    EXPECT_EQ(QStringList({w->TXT_NEW_CFM->text(), w->TXT_NEW_STATIC->text(), w->TXT_NEW_HP->text()}),
              QStringList({"2000", "0.00", "0.50"}));

    // The scroll bar's taking the focus calculates again: the position goes back to the duty flow.
    w->txt_cfm->setText("1200");
    w->HScroll1->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(w->txt_RPM->text(), Expected("Test", "1200", "1.5").rpmText);
    EXPECT_EQ(w->HScroll1->value(), 1200);
    EXPECT_EQ(w->TXT_NEW_CFM->text(), "1200");
    // The window's coming back to the front is no new arrival.
    w->HScroll1->setValue(10);
    w->txt_cfm->setText("900");
    QFocusEvent activation(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->HScroll1, &activation);
    EXPECT_EQ(w->HScroll1->value(), 10);
    EXPECT_EQ(w->TXT_NEW_CFM->text(), "10");
}

TEST(BlowerWindow, SaveAndLoad) {
    FixtureRun run;
    BLOWERS* w = OpenWindow();
    const QString path = run.dataFolder() + "blowers.dta";

    // Right after opening no entry is selected: the wheel line holds "0" without blanks.
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "blowers.dta");
    EXPECT_EQ(ReadAll(path), QByteArray("BLOWERS\r\nCFM,1000\r\nStatic,1\r\nWheel,0\r\n"));

    // Loading it selects the first wheel and calculates.
    Pick(w->CMB_WHEEL, 2);
    w->txt_cfm->setText("1500");
    run.fake().fileAnswers.push_back(path);
    w->Command3->click();
    Settle();
    EXPECT_EQ(run.fake().openRequests.back().title, "Load data...");
    EXPECT_EQ(w->txt_cfm->text(), "1000");
    EXPECT_EQ(w->CMB_WHEEL->currentIndex(), 0);
    EXPECT_EQ(w->CMB_WHEEL->currentText(), "Test");
    EXPECT_EQ(w->txt_RPM->text(), Expected("Test", "1000", "1").rpmText);

    // A picked wheel is saved by its position, with blanks around it.
    Pick(w->CMB_WHEEL, 2);
    w->TXT_STATIC->setText("0.25");
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    EXPECT_EQ(ReadAll(path), QByteArray("BLOWERS\r\nCFM,1000\r\nStatic,0.25\r\nWheel, 2 \r\n"));
    // A name typed over the selected entry no longer selects it.
    w->CMB_WHEEL->setEditText("Nonesuch");
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    EXPECT_EQ(ReadAll(path), QByteArray("BLOWERS\r\nCFM,1000\r\nStatic,0.25\r\nWheel,0\r\n"));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(BlowerWindow, LoadOfAFaultyFile) {
    struct Case {
        const char* name;
        QByteArray file;
        QString message;
        QString cfm, inH2O;  // the boxes afterwards
        int wheel;           // the list position afterwards
    };
    const std::vector<Case> cases = {
        {"a position beyond the list", "BLOWERS\r\nCFM,1500\r\nStatic,0.5\r\nWheel, 3 \r\n",
         "bad.dta, line 4: \"Wheel\" holds \"3\", which is no position of its list. Nothing was loaded.",
         "1000", "1", 1},
        {"a position below -1", "BLOWERS\r\nCFM,1500\r\nStatic,0.5\r\nWheel,-2\r\n",
         "bad.dta, line 4: \"Wheel\" holds \"-2\", which is no position of its list. Nothing was loaded.",
         "1000", "1", 1},
        {"no wheel line", "BLOWERS\r\nCFM,1500\r\nStatic,0.5\r\n",
         "bad.dta, line 4: the file ends where the line \"Wheel\" is expected. Nothing was loaded.", "1000",
         "1", 1},
        {"another window's file", "COLUMNS\r\nCFM,1500\r\nStatic,0.5\r\nWheel,0\r\n", kInvalidFileText,
         "1000", "1", 1},
        {"no entry selected", "BLOWERS\r\nCFM,1500\r\nStatic,0.5\r\nWheel,-1 \r\n", QString(), "1500", "0.5",
         -1},
    };
    for (const Case& c : cases) {
        FixtureRun run;
        BLOWERS* w = OpenWindow();
        Pick(w->CMB_WHEEL, 1);
        const Shown before = ShownIn(w);
        run.fake().fileAnswers.push_back(run.writeDataFile("bad.dta", c.file));
        if (!c.message.isEmpty()) run.fake().expectMessage();
        w->Command3->click();
        Settle();
        EXPECT_EQ(run.fake().lastMessage(), c.message) << c.name;
        EXPECT_EQ(w->txt_cfm->text(), c.cfm) << c.name;
        EXPECT_EQ(w->TXT_STATIC->text(), c.inH2O) << c.name;
        EXPECT_EQ(w->CMB_WHEEL->currentIndex(), c.wheel) << c.name;
        EXPECT_EQ(w->CMB_WHEEL->currentText(), "Big") << c.name;
        if (c.message.isEmpty()) {
            // Loaded: the name shown is calculated with the loaded duty.
            EXPECT_EQ(w->txt_RPM->text(), Expected("Big", "1500", "0.5").rpmText) << c.name;
        } else {
            EXPECT_EQ(ShownIn(w), before) << c.name;
        }
    }
}

// A load whose static pressure is refused: one message, the box shows what it showed before the
// load, and the wheel and the flow are the file's, calculated with the boxes as they show.
TEST(BlowerWindow, ALoadedNegativePressureIsRefused) {
    FixtureRun run;
    BLOWERS* w = OpenWindow();
    run.fake().fileAnswers.push_back(
        run.writeDataFile("neg.dta", "BLOWERS\r\nCFM,1500\r\nStatic,-1\r\nWheel, 1 \r\n"));
    run.fake().expectMessage();
    w->Command3->click();
    Settle();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Static Pressure (in H2O) must not be negative.");
    EXPECT_EQ(w->TXT_STATIC->text(), "1");
    EXPECT_EQ(w->txt_cfm->text(), "1500");
    EXPECT_EQ(w->CMB_WHEEL->currentText(), "Big");
    EXPECT_EQ(w->txt_RPM->text(), Expected("Big", "1500", "1").rpmText);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(BlowerWindow, AUnitSwitchWhileOpenLeavesTheCatalogueAndUnitsAsLoaded) {
    FixtureRun run;
    BLOWERS* w = OpenWindow();
    Pick(w->CMB_WHEEL, 1);
    const Shown usResult = ShownIn(w);
    Pick(w->CMB_WHEEL, 0);
    // Metric units selected while the window is open: it keeps the inch catalogue and units it
    // loaded in until it is opened again.
    GENERAL().units_si = true;
    Pick(w->CMB_WHEEL, 1);
    EXPECT_EQ(ShownIn(w), usResult);
    EXPECT_EQ(w->LBL_HP->text(), "System Power (hp)");
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(BlowerChart, RowsWhoseLabelsReadAlikeKeepAPointEach) {
    // Metric flows a step of 0.004 m3/s apart round to the same 0.01 m3/s.
    BlowerChart chart;
    chart.showRows(kBlowerChartTitleSi,
                   {{"0.00", 500}, {"0.00", 498}, {"0.01", 495}, {"0.01", 490}, {"0.01", 0}});
    EXPECT_EQ(chart.titleText(), kBlowerChartTitleSi);
    EXPECT_EQ(chart.values(), (std::vector<double>{500, 498, 495, 490, 0}));
    const QStringList categories = chart.categories();
    ASSERT_EQ(categories.size(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(categories[i].trimmed(), i < 2 ? "0.00" : "0.01") << i;
    EXPECT_FALSE(chart.legendVisible());
}
