/*
 * Checks the orifice flow calculator first as functions that turn five box texts into five new
 * ones, then through the window that shows those boxes. A calculation can go wrong in two ways: it
 * is refused, with a message naming a box, or it fails, leaving a box empty because no finite
 * value exists. The window tests create a TestRun before they open the window. Its fake records
 * messages and beeps and hands out file names, so an expected message or a file answer must be
 * queued before the action that uses it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "common/platform.h"
#include "common/registry.h"
#include "fluids/orifice_calc.h"
#include "fluids/orifice_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// Names the box in which a table row presses Enter, so that one loop can drive all five handlers.
enum class Key { Dia, Area, Pressure, Flow, Dc };

// The handlers differ in what they write: diameter entry writes area and flow, area entry writes
// diameter and flow, flow entry writes area and diameter, and pressure and coefficient entry write
// the flow alone.
OrificeResult Enter(Key key, const OrificeTexts& in, bool si) {
    switch (key) {
        case Key::Dia:
            return EnterInDia(in, si);
        case Key::Area:
            return EnterInArea(in, si);
        case Key::Pressure:
            return EnterInPressure(in, si);
        case Key::Flow:
            return EnterInFlow(in, si);
        case Key::Dc:
            return EnterInDc(in, si);
    }
    // Every enumerator returns inside the switch, so this is reached just for a value outside the
    // enumeration; it keeps the function from ending without a result.
    return {};
}

// The brackets make blanks and empty boxes visible in a failure message: the opening coefficient
// prints as C[  1.0]. Passing the five texts to one arg call also means that a percent sign in a
// box is not taken for a place marker.
std::string Show(const OrificeTexts& t) {
    return QStringLiteral("dia[%1] area[%2] P[%3] Q[%4] C[%5]")
        .arg(t.dia, t.area, t.pressure, t.flow, t.dc)
        .toStdString();
}

// The tests hold the returned pointer without deleting it, and use it while their TestRun is
// alive.
FlowCalc* OpenWindow() { return OpenActive<FlowCalc>(FlowCalc::kName); }

// Compared character by character with what the boxes hold on opening, so the two blanks before
// 1.0 count.
const OrificeTexts kFresh{"0", "0", "0", "0", "  1.0"};

}  // namespace

// ---- Relations --------------------------------------------------------------------------------

TEST(OrificeCalc, WorkedValuesInBothUnitSystems) {
    struct Case {
        const char* name;
        bool si;
        Key key;
        OrificeTexts in;  // dia, area, pressure, flow, dc
        OrificeTexts out;
    };
    // The U.S. figures follow Q = 4005 C A / 144 sqrt(P), with A in square inches: 4005 x 0.6 x
    // .785398 / 144 x 1 = 13.106329. Flow entry solves this for the area, 1000 x 144 / (4005 x
    // 0.6) = 59.925094, and the diameter is sqrt(4 x 59.925094 / pi) = 8.73493. Written values
    // drop the zero before the point and trailing zeros after it, so zero itself becomes a lone
    // point.
    const std::vector<Case> cases = {
        {"fresh window, Enter in pressure: a zero flow is '.'",
         false,
         Key::Pressure,
         kFresh,
         {"0", "0", "0", ".", "  1.0"}},
        {"1 in diameter",
         false,
         Key::Dia,
         {"1", "0", "0", "0", "  1.0"},
         {"1", ".785398", "0", ".", "  1.0"}},
        {"pressure: six places",
         false,
         Key::Pressure,
         {"1", ".785398", "1", ".", "0.6"},
         {"1", ".785398", "1", "13.106329", "0.6"}},
        {"coefficient: two places in U.S. units",
         false,
         Key::Dc,
         {"1", ".785398", "1", ".", "0.6"},
         {"1", ".785398", "1", "13.11", "0.6"}},
        {"area for 1000 CFM, the diameter from it",
         false,
         Key::Flow,
         {"1", ".785398", "1", "1000", "0.6"},
         {"8.73493", "59.925094", "1", "1000", "0.6"}},
        {"metric area",
         true,
         Key::Area,
         {"0", "0.01", "100", "0", "0.6"},
         {".112838", "0.01", "100", ".077409", "0.6"}},
        {"metric coefficient: six places",
         true,
         Key::Dc,
         {"0", "0.01", "100", "0", "0.6"},
         {"0", "0.01", "100", ".077409", "0.6"}},
        {"metric area back from that flow",
         true,
         Key::Flow,
         {"0", "0", "100", ".077409", "0.6"},
         {".112838", ".01", "100", ".077409", "0.6"}},
        // A flanged duct entry (coefficient of entry 0.82) 6 in across at a hood static pressure
        // of 1.25 in WC: Q = 4005 Ce A sqrt(SP), about 721 CFM in the ventilation handbooks.
        {"flanged 6 in entry",
         false,
         Key::Dc,
         {"6", "28.274333", "1.25", "0", "0.82"},
         {"6", "28.274333", "1.25", "720.94", "0.82"}},
        // Blanks around a number, a leading or trailing point.
        {"strict reading takes blanks and points",
         false,
         Key::Pressure,
         {"", " .5 ", "4. ", "", "  1.0"},
         {"", " .5 ", "4. ", "27.8125", "  1.0"}},
    };
    for (const Case& c : cases) {
        const OrificeResult r = Enter(c.key, c.in, c.si);
        // Comparing all five texts also proves which boxes stay as typed: an entered "0.01" keeps
        // its leading zero, while the same area computed from the flow is written ".01".
        EXPECT_EQ(r.texts, c.out) << c.name << ": got " << Show(r.texts);
        EXPECT_FALSE(r.failed) << c.name;
        EXPECT_FALSE(r.refused) << c.name;
    }
}

// An option goes through the same path as an Enter in the coefficient box, so its U.S. flow has
// two places.
TEST(OrificeCalc, EdgeOptionsWriteTheirCoefficientThenTheFlow) {
    // The coefficient 0.65 belongs to none of the options and the flow does not match it, so both
    // must be overwritten in each pass.
    const OrificeTexts in{"1", ".785398", "1", "13.106329", "0.65"};
    const std::pair<EdgeType, const char*> edges[] = {{EdgeType::Sharp, "0.6"},
                                                      {EdgeType::ReEntrant, "0.72"},
                                                      {EdgeType::Square, "0.82"},
                                                      {EdgeType::Round, "0.97"},
                                                      {EdgeType::Ideal, "1"}};
    // At this area and a pressure of 1 the flow is 21.84388 times the coefficient: 0.72 gives
    // 15.7276, written 15.73, and 0.97 gives 21.1886, written 21.19.
    const char* usFlows[] = {"13.11", "15.73", "17.91", "21.19", "21.84"};
    // The index runs through both arrays in step; a further option needs an entry in each and a
    // higher bound.
    for (int i = 0; i < 5; ++i) {
        const OrificeResult r = SelectEdge(in, edges[i].first, false);
        EXPECT_EQ(r.texts.dc, edges[i].second);
        EXPECT_EQ(r.texts.flow, usFlows[i]) << edges[i].second;
    }
    // Metric: six places.
    EXPECT_EQ(SelectEdge({"0", "0.01", "100", "0", "1"}, EdgeType::Sharp, true).texts.flow, ".077409");
}

// The root of 1000000 is 1000, so the flow is 27812.5 times the area. The written .785398 gives
// 21843.881875 and the typed 0.78539815 gives 21843.886047; a diameter entry that used the full pi
// / 4 would end near 21843.886 and show up here.
TEST(OrificeCalc, AreaEntryUsesTheTypedAreaDiameterEntryTheRoundedOne) {
    // At 1000000 in WC every millionth of a square inch shows in the flow's six places.
    const OrificeResult fromDia = EnterInDia({"1", "", "1000000", "", "1"}, false);
    EXPECT_EQ(fromDia.texts.area, ".785398");
    EXPECT_EQ(fromDia.texts.flow, "21843.881875");  // from .785398
    EXPECT_EQ(EnterInArea({"", "0.78539815", "1000000", "", "1"}, false).texts.flow, "21843.886047");
    EXPECT_EQ(EnterInArea({"", ".785398", "1000000", "", "1"}, false).texts.flow, "21843.881875");

    // The flow entry takes the diameter from the unrounded area, so it can differ in the last
    // place from the diameter an Enter in the written area gives.
    const OrificeResult fromFlow = EnterInFlow({"", "", "1", "3", "0.6"}, false);
    EXPECT_EQ(fromFlow.texts.area, ".179775");
    EXPECT_EQ(fromFlow.texts.dia, ".478432");
    EXPECT_EQ(EnterInArea(fromFlow.texts, false).texts.dia, ".478431");
}

TEST(OrificeCalc, RelationsAgreeWithStandardAirAndAcrossUnitSystems) {
    // Ideal flow of standard air (1.2014 kg/m3, 0.075 lb/ft3): Q = C A sqrt(2 dP / rho).
    for (double p : {10.0, 100.0, 248.6888, 1000.0}) {
        // The expected metric factor is sqrt(2 / 1.2014) = 1.29024. The table's .077409 / (0.6 x
        // 0.01 x 10) gives 1.29015, less than one part in ten thousand away, which the tolerance
        // of 1e-3 allows.
        const double ideal = 0.6 * 0.01 * std::sqrt(2 * p / 1.2014);
        EXPECT_NEAR(OrificeFlow(0.6, 0.01, p, true) / ideal, 1.0, 1e-3) << p;
    }
    // The same orifice in both systems: 1 in2 = 0.00064516 m2, 1 in WC = 248.6888 Pa here,
    // 1 CFM = 0.000471947443 m3/s.
    const double usFlow = OrificeFlow(0.82, 2.5, 3.0, false);
    const double siFlow = OrificeFlow(0.82, 2.5 * 0.00064516, 3.0 * 248.6888, true);
    // The tolerance is tight enough to notice a change in one system alone: 4006 in place of 4005
    // would move this ratio by about 2.5e-4.
    EXPECT_NEAR(siFlow / (usFlow * 0.000471947443), 1.0, 1e-5);
    // Each area-from-flow relation inverts its flow relation.
    for (bool si : {false, true}) {
        const double a = si ? 0.003 : 4.0;
        const double p = si ? 350 : 1.4;
        // Dividing by the starting area makes the tolerance relative, so 0.003 m2 and 4 in2 are
        // held to the same precision.
        EXPECT_NEAR(OrificeAreaFromFlow(OrificeFlow(0.72, a, p, si), 0.72, p, si) / a, 1.0, 1e-12) << si;
    }
    EXPECT_NEAR(OrificeDiameterFromArea(OrificeAreaFromDiameter(3.25)), 3.25, 1e-12);
}

// Boxes are checked in a fixed order, the entered one first, and the first bad one is reported.
// Boxes that the handler is about to overwrite are skipped: flow entry accepts "x" in diameter and
// area. A negative pressure is not among the refusals; it counts as a failed result instead.
TEST(OrificeCalc, ABoxWithNoFigureOrANegativeSizeRefusesTheHandlerNamingIt) {
    struct Case {
        const char* name;
        Key key;
        OrificeTexts in;
        // A pointer to member identifies the box itself, which a comparison of texts could not do
        // when several boxes hold the same text.
        QString OrificeTexts::*first;
        const char* message;  // U.S. units
    };
    const std::vector<Case> cases = {
        {"the entered box first",
         Key::Area,
         {"", "abc", "", "", ""},
         &OrificeTexts::area,
         "Area (in2) must be a number."},
        {"then dia, area, pressure, flow, dc",
         Key::Flow,
         {"", "", "", "1", ""},
         &OrificeTexts::pressure,
         "Pressure (in WC) must be a number."},
        {"the coefficient last",
         Key::Flow,
         {"x", "x", "1", "1", "x"},
         &OrificeTexts::dc,
         "Discharge Coefficient must be a number."},
        {"a point alone is the zero the masks write",
         Key::Dia,
         {".", "", "1", "", "x"},
         &OrificeTexts::dc,
         "Discharge Coefficient must be a number."},
        {"the area the diameter entry writes is not checked",
         Key::Dia,
         {"1", "x", "1", "", "1,5"},
         &OrificeTexts::dc,
         "Discharge Coefficient must be a number."},
        {"coefficient entry reads area before pressure",
         Key::Dc,
         {"", "1 2", "", "", "1"},
         &OrificeTexts::area,
         "Area (in2) must be a number."},
        {"pressure entry",
         Key::Pressure,
         {"", "1", "", "", "1"},
         &OrificeTexts::pressure,
         "Pressure (in WC) must be a number."},
        // A negative size, flow or coefficient is impossible (a diameter of -1 gave a positive flow).
        {"a negative diameter",
         Key::Dia,
         {"-1", "", "1", "", "1"},
         &OrificeTexts::dia,
         "Diameter (in) must not be negative."},
        {"a negative area",
         Key::Area,
         {"", "-1", "1", "", "1"},
         &OrificeTexts::area,
         "Area (in2) must not be negative."},
        {"a negative flow",
         Key::Flow,
         {"", "", "1", "-1", "1"},
         &OrificeTexts::flow,
         "Flow Rate (CFM) must not be negative."},
        {"a negative coefficient",
         Key::Pressure,
         {"", "1", "1", "", "-0.6"},
         &OrificeTexts::dc,
         "Discharge Coefficient must not be negative."},
    };
    for (const Case& c : cases) {
        const OrificeResult r = Enter(c.key, c.in, false);
        // Must be an ASSERT, since the next lines read through refused. It also ends the test at
        // the first row that is not refused, so later rows are then not tried.
        ASSERT_TRUE(r.refused) << c.name;
        EXPECT_EQ(r.refused->box, c.first) << c.name;
        EXPECT_EQ(r.refused->message, c.message) << c.name;
        EXPECT_EQ(r.texts, c.in) << c.name << ": nothing is written";
        EXPECT_FALSE(r.failed) << c.name;
    }
    // Metric captions name the metric units.
    const OrificeResult metric = EnterInDia({"-0.1", "", "100", "", "1"}, true);
    ASSERT_TRUE(metric.refused);
    EXPECT_EQ(metric.refused->message, "Diameter (m) must not be negative.");
    // An edge option writes its coefficient all the same; the flow stays.
    const OrificeResult r = SelectEdge({"1", ".785398", "", "9", "1"}, EdgeType::Round, false);
    ASSERT_TRUE(r.refused);
    EXPECT_EQ(r.refused->box, &OrificeTexts::pressure);
    EXPECT_EQ(r.texts, (OrificeTexts{"1", ".785398", "", "9", "0.97"}));
    // A "." the masks wrote reads as zero: the flow of a zero area is zero.
    EXPECT_EQ(EnterInArea({"", ".", "1", "5", "1"}, false).texts, (OrificeTexts{".", ".", "1", ".", "1"}));
}

// A failed result still writes what it can and empties the boxes that have no finite value.
// Solving for the area divides by the coefficient and the root of the pressure, so a zero in
// either empties area and diameter. The square of 1e200 overflows a double, and the flow that
// depends on that area is emptied with it.
TEST(OrificeCalc, AValueWithNoFiniteResultEmptiesItsBox) {
    struct Case {
        const char* name;
        bool si;
        Key key;
        OrificeTexts in;
        OrificeTexts out;
    };
    const std::vector<Case> cases = {
        {"zero pressure in the area solution: area and diameter",
         false,
         Key::Flow,
         {"1", "1", "0", "5", "1"},
         {"", "", "0", "5", "1"}},
        {"zero coefficient", true, Key::Flow, {"1", "1", "100", "5", "0"}, {"", "", "100", "5", "0"}},
        {"negative pressure under the root",
         false,
         Key::Pressure,
         {"1", "1", "-1", "5", "1"},
         {"1", "1", "-1", "", "1"}},
        {"negative metric pressure from the coefficient",
         true,
         Key::Dc,
         {"1", "1", "-1", "5", "1"},
         {"1", "1", "-1", "", "1"}},
        {"a diameter too large: no area, so no flow",
         false,
         Key::Dia,
         {"1e200", "1", "1", "5", "1"},
         {"1e200", "", "1", "", "1"}},
    };
    for (const Case& c : cases) {
        const OrificeResult r = Enter(c.key, c.in, c.si);
        EXPECT_EQ(r.texts, c.out) << c.name << ": got " << Show(r.texts);
        EXPECT_TRUE(r.failed) << c.name;
    }
    // A diameter of 0: the area "." reads as zero there, the flow is "." too; nothing failed.
    const OrificeResult zero = EnterInDia({"0", "5", "1", "5", "1"}, false);
    EXPECT_EQ(zero.texts, (OrificeTexts{"0", ".", "1", ".", "1"}));
    EXPECT_FALSE(zero.failed);
    EXPECT_FALSE(zero.refused);
}

// ---- Window -----------------------------------------------------------------------------------

TEST(OrificeWindow, OpensWithItsOpeningTextsAndTheLabelsOfItsUnits) {
    for (bool si : {false, true}) {
        TestRun run(false);
        // Must come before the window is opened, because the window takes its units at that
        // moment.
        GENERAL().units_si = si;
        FlowCalc* w = OpenWindow();
        EXPECT_EQ(w->windowTitle(), "Orifice Flow Calculations (Air)");
        EXPECT_EQ(w->boxes.read(), kFresh);
        EXPECT_TRUE(w->ideal->isChecked());
        EXPECT_EQ(w->DischCoef->title(), "Discharge Coefficient");
        const QStringList labels = {w->Diameter->text(), w->Label1->text(), w->Label2->text(),
                                    w->Label3->text()};
        // The captions are also the names used in refusal messages, so a change here changes those
        // messages as well.
        EXPECT_EQ(labels,
                  si ? QStringList({"Diameter (m)", "Area (m2)", "Pressure (Pa)", "Flow Rate (m3/s)"})
                     : QStringList({"Diameter (in)", "Area (in2)", "Pressure (in WC)", "Flow Rate (CFM)"}));
        const QStringList options = {w->SharpEdge->text(), w->ReEntrant->text(), w->SquareEdge->text(),
                                     w->RoundEdge->text(), w->ideal->text()};
        EXPECT_EQ(options, QStringList({"Sharp Edge", "Re-entrant", "Square Edge", "Round Edge", "Ideal"}));
    }
}

// The steps build on each other, each Enter working on the boxes the last one left, so their order
// matters.
TEST(OrificeWindow, TypingComputesAndTheFocusStays) {
    TestRun run(false);
    FlowCalc* w = OpenWindow();
    EnterText(w->pressure, "0");
    EXPECT_EQ(w->flow->text(), ".");
    EnterText(w->dia, "1");
    EXPECT_EQ(w->area->text(), ".785398");
    EXPECT_EQ(QApplication::focusWidget(), w->dia);
    EXPECT_TRUE(w->dia->selectedText().isEmpty());  // no box selects its text
    EnterText(w->dc, "0.6");
    // An Enter in the pressure box writes six places; the click on an option below replaces the
    // same flow with its two-place form.
    EnterText(w->pressure, "1");
    EXPECT_EQ(w->flow->text(), "13.106329");
    EXPECT_EQ(QApplication::focusWidget(), w->pressure);

    w->SharpEdge->click();
    EXPECT_EQ(w->dc->text(), "0.6");
    EXPECT_EQ(w->flow->text(), "13.11");
    // A coefficient typed by hand stays until an option is clicked, even the one selected.
    EnterText(w->dc, "0.65");
    // 0.65 x 21.84388 = 14.1985, which rounds to 14.20 and loses its trailing zero.
    EXPECT_EQ(w->flow->text(), "14.2");
    // The option is already selected, so this click changes no selection. It must still write the
    // coefficient, which a handler tied to a change of selection would miss.
    w->SharpEdge->click();
    EXPECT_EQ(w->dc->text(), "0.6");
    EXPECT_EQ(w->flow->text(), "13.11");

    EnterText(w->flow, "1000");
    EXPECT_EQ(w->area->text(), "59.925094");
    EXPECT_EQ(w->dia->text(), "8.73493");
    EXPECT_EQ(run.fake().beeps, 0);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(OrificeWindow, MetricUnitsAndAUnitSwitchWhileOpen) {
    TestRun run(false);
    GENERAL().units_si = true;
    FlowCalc* w = OpenWindow();
    EnterText(w->dc, "0.6");
    EnterText(w->pressure, "100");
    EnterText(w->area, "0.01");
    EXPECT_EQ(w->flow->text(), ".077409");
    EXPECT_EQ(w->dia->text(), ".112838");
    // The window computes in the units its labels show until it is opened again.
    GENERAL().units_si = false;
    // With U.S. units these same boxes would give 4005 x 0.6 x 0.01 / 144 x 10, or 1.67, so the
    // unchanged .077409 proves that the metric relation is still in use.
    EnterText(w->dc, "0.6");
    EXPECT_EQ(w->flow->text(), ".077409");
    EXPECT_EQ(w->Label3->text(), "Flow Rate (m3/s)");
}

TEST(OrificeWindow, ABoxWithNoNumberIsNamedAndTakesTheFocus) {
    TestRun run(false);
    FlowCalc* w = OpenWindow();
    // Emptied without an Enter and before the texts are read, so the set kept for comparison
    // already holds the empty pressure.
    w->pressure->clear();
    const OrificeTexts before = w->boxes.read();
    run.fake().expectMessage();
    EnterText(w->flow, "1000");
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Pressure (in WC) must be a number.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
    EXPECT_EQ(QApplication::focusWidget(), w->pressure);
    OrificeTexts expected = before;
    expected.flow = "1000";  // as typed; nothing else changed, the emptied pressure stays empty
    EXPECT_EQ(w->boxes.read(), expected);

    EnterText(w->pressure, "1");
    const QString dc = w->dc->text();
    run.fake().expectMessage();
    EnterText(w->dc, "abc");
    EXPECT_EQ(run.fake().lastMessage(), "Discharge Coefficient must be a number.");
    EXPECT_EQ(QApplication::focusWidget(), w->dc);
    // Unlike the emptied pressure above, a box with a wrong text goes back to the last figure it
    // accepted.
    EXPECT_EQ(w->dc->text(), dc) << "the accepted coefficient again";

    // The area shows its accepted figure again, so an option then computes the flow from it.
    const QString area = w->area->text();
    run.fake().expectMessage();
    EnterText(w->area, "x");
    EXPECT_EQ(run.fake().lastMessage(), "Area (in2) must be a number.");
    EXPECT_EQ(w->area->text(), area);
    w->RoundEdge->click();
    EXPECT_EQ(w->dc->text(), "0.97");
    // Running the coefficient handler on the window's own texts must change nothing, which shows
    // that the flow belongs to the figures now on display.
    EXPECT_EQ(w->boxes.read(), EnterInDc(w->boxes.read(), false).texts);
    // Three refusals, three messages: the click on the option added none, since the area had
    // already been put back.
    EXPECT_EQ(run.fake().messages.size(), 3u);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(OrificeWindow, AnEdgeOptionWritesItsCoefficientWhateverElseIsRefused) {
    TestRun run(false);
    FlowCalc* w = OpenWindow();
    EnterText(w->dia, "1");
    EnterText(w->pressure, "1");
    w->area->selectAll();
    // Typed without an Enter, so the box holds a text that has not been accepted when the option
    // is clicked.
    QTest::keyClicks(w->area, "abc");
    run.fake().expectMessage();
    w->RoundEdge->click();
    EXPECT_EQ(run.fake().lastMessage(), "Area (in2) must be a number.");
    // The area shows its accepted figure again; the option's coefficient and the flow from them.
    EXPECT_EQ(w->boxes.read(), (OrificeTexts{"1", ".785398", "1", "21.19", "0.97"}));
    const QString path = run.dataFolder() + "orifice.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command5->click();
    // The saved file shows that the option itself stayed selected, not just that its coefficient
    // reached the box.
    EXPECT_TRUE(ReadAll(path).endsWith("Edge Type,Round\r\nDischarge Coefficient,.97\r\n"));

    // An area emptied cannot be put back: the option still writes its coefficient, the flow stays.
    w->area->clear();
    run.fake().expectMessage();
    w->SharpEdge->click();
    EXPECT_EQ(w->boxes.read(), (OrificeTexts{"1", "", "1", "21.19", "0.6"}));
    EXPECT_EQ(run.fake().messages.size(), 2u);
}

TEST(OrificeWindow, AnEnterInAnotherBoxPutsARefusedBoxBackAndGoesOn) {
    TestRun run(false);
    GENERAL().units_si = true;
    FlowCalc* w = OpenWindow();
    EnterText(w->area, "0.01");
    EnterText(w->dc, "0.6");
    EnterText(w->pressure, "100");
    // A box the Enter does not read is settled all the same: no box keeps an impossible figure.
    w->dia->selectAll();
    QTest::keyClicks(w->dia, "-1");
    run.fake().expectMessage();
    // Pressure entry reads area, pressure and coefficient but not the diameter, so this message
    // comes from the window's check of the other boxes and not from the calculation.
    EnterText(w->pressure, "100");
    EXPECT_EQ(run.fake().lastMessage(), "Diameter (m) must not be negative.");
    EXPECT_EQ(w->dia->text(), ".112838") << "the diameter the area Enter wrote";
    w->area->selectAll();
    QTest::keyClicks(w->area, "-0.01");
    run.fake().expectMessage();
    EnterText(w->pressure, "100");
    EXPECT_EQ(run.fake().lastMessage(), "Area (m2) must not be negative.");
    // Put back as it was typed, with its leading zero, and the Enter then goes on to compute the
    // flow from it.
    EXPECT_EQ(w->area->text(), "0.01");
    EXPECT_EQ(w->flow->text(), ".077409");
}

// Zero as an input gives zero results in silence; zero as a divisor gives empty boxes and a beep.
// Neither brings up a message, which is kept for refused boxes.
TEST(OrificeWindow, ZeroDiameterAndZeroPressure) {
    TestRun run(false);
    FlowCalc* w = OpenWindow();
    EnterText(w->pressure, "1");
    EnterText(w->dia, "0");
    EXPECT_EQ(w->area->text(), ".");
    EXPECT_EQ(w->flow->text(), ".");
    EXPECT_TRUE(run.fake().messages.empty());

    // The area solution at zero pressure: area and diameter empty, one beep.
    EnterText(w->dia, "2");
    EnterText(w->pressure, "0");
    EnterText(w->flow, "100");
    EXPECT_TRUE(w->area->text().isEmpty());
    EXPECT_TRUE(w->dia->text().isEmpty());
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(OrificeWindow, SavesTheInputSet) {
    TestRun run(false);
    FlowCalc* w = OpenWindow();
    EnterText(w->dia, "1");
    EnterText(w->pressure, "1");
    w->SharpEdge->click();
    const QString path = run.dataFolder() + "orifice.dta";
    // Command5 asks for a file name when it is clicked, so the answer has to be waiting by then.
    run.fake().fileAnswers.push_back(path);
    w->Command5->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "orifice.dta");
    // The coefficient is reformatted on its way to the file, from 0.6 in the box to .6, while the
    // other boxes here are saved with the texts they show. Lines end in a carriage return and a
    // line feed, and the last one does too.
    EXPECT_EQ(ReadAll(path).toStdString(),
              "ORIFICE FLOW\r\nDia,1\r\nArea,.785398\r\nPressure,1\r\nFlow,13.11\r\nEdge Type,Sharp\r\n"
              "Discharge Coefficient,.6\r\n");

    // The ideal coefficient typed as "  1.0" is saved through "#.###"; a longer one is rounded.
    w->ideal->click();
    // The option has just written "1", so the text with blanks is entered by hand to show that
    // they do not reach the file.
    EnterText(w->dc, "  1.0");
    run.fake().fileAnswers.push_back(path);
    w->Command5->click();
    EXPECT_TRUE(ReadAll(path).endsWith("Edge Type,Ideal\r\nDischarge Coefficient,1.\r\n"));
    w->ReEntrant->click();
    // Three places are kept, so 0.61254 becomes .613. The file is the one saved before, so the
    // check on its end also proves that it was written anew.
    EnterText(w->dc, "0.61254");
    run.fake().fileAnswers.push_back(path);
    w->Command5->click();
    EXPECT_TRUE(ReadAll(path).endsWith("Edge Type,Reentrant\r\nDischarge Coefficient,.613\r\n"));
}

TEST(OrificeWindow, LoadsTheInputSet) {
    TestRun run(false);
    FlowCalc* w = OpenWindow();
    // The figures disagree on purpose: a 2 in diameter has an area of about 3.14, not 3, and the
    // flow of 5 fits neither. This shows which values are taken from the file and which are
    // computed.
    const QString path = run.writeDataFile("set.dta",
                                           "ORIFICE FLOW\r\nDia,2\r\nArea,3\r\nPressure,4\r\nFlow,5\r\n"
                                           "Edge Type,Square\r\nDischarge Coefficient,.8\r\n");
    run.fake().fileAnswers.push_back(path);
    w->Command4->click();
    Settle();
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data...");
    EXPECT_EQ(run.fake().openRequests[0].offeredName, "orifice.dta");
    EXPECT_TRUE(w->SquareEdge->isChecked());
    // The coefficient of the file, not the option's; dia and area are not reconciled; the flow
    // from .8 x 4005 x 3 / 144 x 2, to two places.
    EXPECT_EQ(w->boxes.read(), (OrificeTexts{"2", "3", "4", "133.5", ".8"}));
    EXPECT_TRUE(run.fake().messages.empty());

    // A word that matches no option: the file is damaged, and nothing changes.
    run.writeDataFile("odd.dta",
                      "ORIFICE FLOW\r\nDia,1\r\nArea,1\r\nPressure,1\r\nFlow,1\r\nEdge Type,sharp\r\n"
                      "Discharge Coefficient,1\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "odd.dta");
    run.fake().expectMessage();
    w->Command4->click();
    Settle();
    EXPECT_EQ(run.fake().lastMessage(),
              "odd.dta, line 6: \"Edge Type\" holds \"sharp\", which is not one of "
              "its options. Nothing was loaded.");
    EXPECT_TRUE(w->SquareEdge->isChecked());
    EXPECT_EQ(w->boxes.read(), (OrificeTexts{"2", "3", "4", "133.5", ".8"}));

    // A wrong title changes nothing.
    run.writeDataFile("other.dta", "COLUMNS\r\nDia,9\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "other.dta");
    run.fake().expectMessage();
    w->Command4->click();
    Settle();
    EXPECT_EQ(run.fake().lastMessage(), "Invalid data file.");
    EXPECT_EQ(w->boxes.read(), (OrificeTexts{"2", "3", "4", "133.5", ".8"}));

    // A loaded pressure that is no number is refused: the pressure shows what it showed before
    // the load, the rest of the file stays, and the flow follows the boxes as they now show.
    run.writeDataFile("abc.dta",
                      "ORIFICE FLOW\r\nDia,0\r\nArea,2\r\nPressure,abc\r\nFlow,7\r\nEdge Type,Sharp\r\n"
                      "Discharge Coefficient,.6\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "abc.dta");
    run.fake().expectMessage();
    w->Command4->click();
    Settle();
    EXPECT_EQ(run.fake().lastMessage(), "Pressure (in WC) must be a number.");
    EXPECT_EQ(run.fake().messages.size(), 3u);
    EXPECT_TRUE(w->SharpEdge->isChecked());
    EXPECT_EQ(w->boxes.read(), (OrificeTexts{"0", "2", "4", "66.75", ".6"}));

    // A loaded "." is the zero the masks write: a zero flow, no message.
    run.writeDataFile("dot.dta",
                      "ORIFICE FLOW\r\nDia,0\r\nArea,.\r\nPressure,1\r\nFlow,7\r\nEdge Type,Sharp\r\n"
                      "Discharge Coefficient,.6\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "dot.dta");
    w->Command4->click();
    Settle();
    // The count stays at three from the damaged, wrongly titled and refused files, so this load
    // was silent.
    EXPECT_EQ(run.fake().messages.size(), 3u);
    EXPECT_EQ(w->boxes.read(), (OrificeTexts{"0", ".", "1", ".", ".6"}));

    // A loaded negative pressure: no flow, reported the same way.
    run.writeDataFile("neg.dta",
                      "ORIFICE FLOW\r\nDia,1\r\nArea,1\r\nPressure,-1\r\nFlow,7\r\nEdge Type,Round\r\n"
                      "Discharge Coefficient,.97\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "neg.dta");
    run.fake().expectMessage();
    w->Command4->click();
    Settle();
    EXPECT_EQ(run.fake().lastMessage(), "Error reading data file.");
    // The negative pressure stays on display because it is a failed result and not a refused box;
    // the flow is emptied. In a load this failure brings a message.
    EXPECT_EQ(w->boxes.read(), (OrificeTexts{"1", "1", "-1", "", ".97"}));
    EXPECT_EQ(run.fake().messages.size(), 4u);
}

TEST(OrificeWindow, TabOrder) {
    TestRun run(false);
    FlowCalc* w = OpenWindow();
    EXPECT_EQ(QApplication::focusWidget(), w->dia);
    // The edge options count as one stop, entered at the selected one, which is the ideal option
    // in a freshly opened window. Ending the list with the first box checks that the cycle closes.
    const std::vector<QWidget*> order = {w->dia,      w->area,     w->pressure, w->flow,
                                         w->ideal,    w->dc,       w->Command5, w->Command4,
                                         w->Command1, w->Command3, w->Command2, w->dia};
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        // Stops at the first wrong stop, since the key is sent to the expected box and later steps
        // would mean nothing if the focus were elsewhere.
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(order[i], Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), order.back());
}
