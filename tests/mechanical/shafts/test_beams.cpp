#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/platform.h"
#include "common/registry.h"
#include "mechanical/shafts/beams_calc.h"
#include "mechanical/shafts/beams_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

using S = BeamSupport;
using Ld = BeamLoad;

// The worked beam: span 120, load 1000, I 10, Z 5, E 30000000.
const BeamTexts kBeam{"120", "1000", "10", "5", "30000000"};

beams* OpenBeams() { return OpenActive<beams>(beams::kName); }

void TypeBeam(beams* w, const BeamTexts& t) {
    w->L->setText(t.L);
    w->W->setText(t.W);
    w->I->setText(t.I);
    w->Z->setText(t.Z);
    w->E->setText(t.E);
}

bool TorqueRowShown(beams* w) {
    return w->lbl_torque->isVisible() && w->TORQUE->isVisible() && w->btn_torque_copy->isVisible();
}

}  // namespace

TEST(BeamsCalc, SixCasesInBothUnitSystems) {
    struct Case {
        const char* name;
        S support;
        Ld load;
        bool si;
        BeamTexts in;
        const char* deflection;
        const char* stress;
        const char* torque;  // nullptr: not written
    };
    const std::vector<Case> cases = {
        {"simple, uniform", S::Simple, Ld::Uniform, false, kBeam, "0.0750", "3000.000", nullptr},
        {"simple, at centre", S::Simple, Ld::Concentrated, false, kBeam, "0.1200", "6000.000", nullptr},
        {"rigid, uniform", S::Rigid, Ld::Uniform, false, kBeam, "0.0150", "2000.000", nullptr},
        {"rigid, at centre", S::Rigid, Ld::Concentrated, false, kBeam, "0.0300", "3000.000", nullptr},
        {"cantilever, uniform: L x W / 2", S::Cantilevered, Ld::Uniform, false, kBeam, "0.7200", "12000.000",
         "60000"},
        {"cantilever, at free end: L x W", S::Cantilevered, Ld::Concentrated, false, kBeam, "1.9200",
         "24000.000", "120000"},
        // SI: the same formulas; only the torque goes from N-mm to N-m.
        {"SI simple",
         S::Simple,
         Ld::Uniform,
         true,
         {"3000", "5000", "8000000", "50000", "200000"},
         "1.0986",
         "37.500",
         nullptr},
        {"SI cantilever, at free end", S::Cantilevered, Ld::Concentrated, true, kBeam, "1.9200", "24000.000",
         "120"},
        {"SI cantilever, uniform, small",
         S::Cantilevered,
         Ld::Uniform,
         true,
         {"1.5", "3", "", "", ""},
         "0.0000",
         "0.000",
         "0.00225"},
        // Missing inputs give zero, not an old value; the cantilever's torque needs only L and W.
        {"nothing typed", S::Simple, Ld::Uniform, false, {}, "0.0000", "0.000", nullptr},
        {"nothing typed, cantilever", S::Cantilevered, Ld::Uniform, false, {}, "0.0000", "0.000", "0"},
        {"no span",
         S::Simple,
         Ld::Uniform,
         false,
         {"", "1000", "10", "5", "30000000"},
         "0.0000",
         "0.000",
         nullptr},
        {"no E: stress only",
         S::Simple,
         Ld::Uniform,
         false,
         {"120", "1000", "10", "5", ""},
         "0.0000",
         "3000.000",
         nullptr},
        // Z must be above zero; a negative E or I still deflects.
        {"negative Z",
         S::Simple,
         Ld::Uniform,
         false,
         {"120", "1000", "10", "-5", "30000000"},
         "0.0750",
         "0.000",
         nullptr},
        {"negative E",
         S::Simple,
         Ld::Uniform,
         false,
         {"120", "1000", "10", "5", "-30000000"},
         "-0.0750",
         "3000.000",
         nullptr},
        // A box the zero test reads as zero is never read strictly.
        {"letters in Z",
         S::Simple,
         Ld::Uniform,
         false,
         {"120", "1000", "10", "abc", "30000000"},
         "0.0750",
         "0.000",
         nullptr},
        {"unit in I, no E",
         S::Simple,
         Ld::Uniform,
         false,
         {"120", "1000", "10 in4", "5", ""},
         "0.0000",
         "3000.000",
         nullptr},
        // The coefficient is held in single precision: 1/3 as a float shows at this size.
        {"single-precision coefficient",
         S::Cantilevered,
         Ld::Concentrated,
         false,
         {"1000", "3000", "1", "", "1"},
         "1000000029802.3200",
         "0.000",
         "3000000"},
    };
    for (const Case& c : cases) {
        const BeamResult r = CalcBeam(c.in, c.support, c.load, c.si);
        EXPECT_FALSE(r.refused.has_value()) << c.name;
        EXPECT_EQ(r.deflection, c.deflection) << c.name;
        EXPECT_EQ(r.maxStress, c.stress) << c.name;
        if (c.torque)
            EXPECT_EQ(r.torque.value_or("(none)"), c.torque) << c.name;
        else
            EXPECT_FALSE(r.torque.has_value()) << c.name;
        EXPECT_FALSE(r.failed) << c.name;
    }
}

// A box the formulas cannot take stops the run before anything is written, named by its caption in
// the unit system: a box that is not a number as a whole, and a negative span (which turned the
// simply supported 120 / 1000 / 10 / 5 / 3e7 into a deflection of -0.0449).
TEST(BeamsCalc, ABoxTheFormulasCannotTakeStopsTheRun) {
    using F = QString BeamTexts::*;
    struct Case {
        const char* name;
        S support;
        BeamTexts in;
        F refused;
        const char* us;
        const char* metric;
    };
    const std::vector<Case> cases = {
        {"span with its unit",
         S::Simple,
         {"120 in", "1000", "10", "5", "30000000"},
         &BeamTexts::L,
         "Span Length (in): \"120 in\" is not a number.",
         "Span Length (mm): \"120 in\" is not a number."},
        {"load with a thousands separator",
         S::Simple,
         {"120", "1 000", "10", "5", "30000000"},
         &BeamTexts::W,
         "Total Load (lb): \"1 000\" is not a number.",
         "Total Load (N): \"1 000\" is not a number."},
        {"I with its unit",
         S::Simple,
         {"120", "1000", "10in4", "5", "30000000"},
         &BeamTexts::I,
         "Moment of Inertia (in4): \"10in4\" is not a number.",
         "Moment of Inertia (mm4): \"10in4\" is not a number."},
        {"Z with its unit, stress runs",
         S::Simple,
         {"120", "1000", "10", "5 in3", "30000000"},
         &BeamTexts::Z,
         "Section Modulus (in3): \"5 in3\" is not a number.",
         "Section Modulus (mm3): \"5 in3\" is not a number."},
        {"E with its unit",
         S::Simple,
         {"120", "1000", "10", "5", "3e7 psi"},
         &BeamTexts::E,
         "Modulus of Elasticity (psi): \"3e7 psi\" is not a number.",
         "Modulus of Elasticity (MPa): \"3e7 psi\" is not a number."},
        {"the first of two is named",
         S::Simple,
         {"120 in", "1000", "10", "5", "3e7 psi"},
         &BeamTexts::L,
         "Span Length (in): \"120 in\" is not a number.",
         "Span Length (mm): \"120 in\" is not a number."},
        {"a cantilever computes no torque either",
         S::Cantilevered,
         {"120in", "1000", "10", "5", "1"},
         &BeamTexts::L,
         "Span Length (in): \"120in\" is not a number.",
         "Span Length (mm): \"120in\" is not a number."},
        {"a negative span",
         S::Simple,
         {"-100", "1000", "10", "5", "30000000"},
         &BeamTexts::L,
         "Span Length (in) must not be negative.",
         "Span Length (mm) must not be negative."},
        {"a negative span with no load",
         S::Cantilevered,
         {"-100", "", "", "", ""},
         &BeamTexts::L,
         "Span Length (in) must not be negative.",
         "Span Length (mm) must not be negative."},
    };
    for (const Case& c : cases) {
        for (bool si : {false, true}) {
            const BeamResult r = CalcBeam(c.in, c.support, BeamLoad::Uniform, si);
            ASSERT_TRUE(r.refused.has_value()) << c.name;
            EXPECT_EQ(r.refused->box, c.refused) << c.name;
            EXPECT_EQ(r.refused->message, si ? c.metric : c.us) << c.name;
            EXPECT_TRUE(r.deflection.isEmpty() && r.maxStress.isEmpty() && !r.torque) << c.name;
        }
    }
    // A negative load, I or E is no refusal; a span of 0 computes nothing, silently.
    EXPECT_FALSE(CalcBeam({"120", "-1000", "-10", "5", "-1"}, S::Simple, Ld::Uniform, false).refused);
    EXPECT_EQ(CalcBeam({"0", "1000", "10", "5", "1"}, S::Simple, Ld::Uniform, false).deflection, "0.0000");
}

TEST(BeamsCalc, NonFiniteResultsLeaveTheirBoxEmpty) {
    // I x E underflows to zero: the deflection has no value; the stress still does.
    BeamResult r = CalcBeam({"120", "1000", "1e-300", "5", "1e-300"}, S::Simple, Ld::Uniform, false);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.deflection, "");
    EXPECT_EQ(r.maxStress, "3000.000");
    // L x W beyond range: no torque text, in either unit system.
    for (bool si : {false, true}) {
        r = CalcBeam({"1e200", "1e200", "", "", ""}, S::Cantilevered, Ld::Concentrated, si);
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(r.torque.value_or("(none)"), "");
    }
}

TEST(BeamsWindow, OpensEmptyWithCaptionsOfTheUnitSystem) {
    struct Case {
        bool si;
        QStringList captions;  // Label1 Label2 Label3 Label5 Label6 lbl_deflection Label8 lbl_torque
    };
    const std::vector<Case> cases = {
        {false,
         {"Span Length (in)", "Total Load (lb)", "Moment of Inertia (in4)", "Section Modulus (in3)",
          "Modulus of Elasticity (psi)", "Deflection at Center (in)", "Maximum Stress (psi)",
          QString::fromUtf8("Torque (in\u00B7lb)")}},
        {true,
         {"Span Length (mm)", "Total Load (N)", "Moment of Inertia (mm4)", "Section Modulus (mm3)",
          "Modulus of Elasticity (MPa)", "Deflection at Center (mm)", "Maximum Stress (MPa)",
          QString::fromUtf8("Torque (N\u00B7m)")}},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        beams* w = OpenBeams();
        const QStringList got = {w->Label1->text(), w->Label2->text(),    w->Label3->text(),
                                 w->Label5->text(), w->Label6->text(),    w->lbl_deflection->text(),
                                 w->Label8->text(), w->lbl_torque->text()};
        EXPECT_EQ(got, c.captions);
        EXPECT_EQ(w->windowTitle(), "STRESS  AND  DEFLECTION  -  BEAMS");
        for (QLineEdit* box : {w->L, w->W, w->I, w->Z, w->E, w->TORQUE}) EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(w->deflection->text(), "0.0000");
        EXPECT_EQ(w->max_stress->text(), "0.000");
        EXPECT_TRUE(w->simple->isChecked());
        EXPECT_TRUE(w->uniform->isChecked());
        EXPECT_EQ(w->conc->text(), "Concentrated at Center");
        EXPECT_FALSE(TorqueRowShown(w));
        EXPECT_EQ(QApplication::focusWidget(), w->L);
    }
}

TEST(BeamsWindow, EnterRoadEndsOnPrintAndResultsAreSkipped) {
    TestRun run(false);
    beams* w = OpenBeams();
    const std::pair<QLineEdit*, QWidget*> road[] = {
        {w->L, w->W}, {w->W, w->I}, {w->I, w->Z}, {w->Z, w->E}, {w->E, w->Command1}};
    const QString texts[] = {"120", "1000", "10", "5", "30000000"};
    for (int i = 0; i < 5; ++i) {
        EnterText(road[i].first, texts[i]);
        EXPECT_EQ(QApplication::focusWidget(), road[i].second) << i;
    }
    EXPECT_EQ(w->deflection->text(), "0.0750");
    EXPECT_EQ(w->max_stress->text(), "3000.000");

    // A result box passes the focus on at once, to its copy button.
    w->deflection->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), w->btn_deflection_copy);
    EXPECT_EQ(run.fake().beeps, 0);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(BeamsWindow, CantileverShowsTorqueAndSwitchingBackKeepsIt) {
    TestRun run(false);
    beams* w = OpenBeams();
    TypeBeam(w, kBeam);
    w->cantilevered->click();
    EXPECT_TRUE(TorqueRowShown(w));
    EXPECT_EQ(w->conc->text(), "Concentrated at Free End");
    EXPECT_EQ(w->lbl_deflection->text(), "Deflection at Free End (in)");
    EXPECT_EQ(w->TORQUE->text(), "60000");
    w->conc->click();
    EXPECT_EQ(w->TORQUE->text(), "120000");
    EXPECT_EQ(w->deflection->text(), "1.9200");

    // A unit change while open reaches the window only when it next loads: the deflection
    // caption and the torque stay in the units the window loaded in.
    GENERAL().units_si = true;
    w->rigid->click();
    EXPECT_FALSE(TorqueRowShown(w));
    EXPECT_EQ(w->conc->text(), "Concentrated at Center");
    EXPECT_EQ(w->lbl_deflection->text(), "Deflection at Center (in)");
    EXPECT_EQ(w->Label1->text(), "Span Length (in)");
    EXPECT_EQ(w->TORQUE->text(), "120000");  // hidden, kept
    EXPECT_EQ(w->deflection->text(), "0.0300");
    w->cantilevered->click();
    EXPECT_EQ(w->TORQUE->text(), "120000");  // in-lb, not converted to N-m
}

TEST(BeamsWindow, CopyButtonsCopyTheTextAsShown) {
    TestRun run(false);
    beams* w = OpenBeams();
    TypeBeam(w, kBeam);
    w->cantilevered->click();
    const std::pair<QPushButton*, const char*> cases[] = {
        {w->btn_deflection_copy, "0.7200"}, {w->btn_stress_copy, "12000.000"}, {w->btn_torque_copy, "60000"}};
    for (const auto& [button, text] : cases) {
        button->click();
        EXPECT_EQ(run.fake().clipText, text);
    }
}

TEST(BeamsWindow, ATextThatIsNotANumberIsNamedOnceAndChangesNothing) {
    TestRun run(false);
    beams* w = OpenBeams();
    TypeBeam(w, kBeam);
    w->cantilevered->click();
    ASSERT_EQ(w->TORQUE->text(), "60000");
    run.fake().expectMessage();
    EnterText(w->L, "240 in");
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Span Length (in): \"240 in\" is not a number.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::Exclamation);
    EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
    EXPECT_EQ(w->deflection->text(), "0.7200");
    EXPECT_EQ(w->max_stress->text(), "12000.000");
    EXPECT_EQ(w->TORQUE->text(), "60000");
    // The span shows its accepted length again, selected, with the focus in it.
    EXPECT_EQ(w->L->text(), "120");
    EXPECT_EQ(w->L->selectedText(), "120");
    EXPECT_EQ(QApplication::focusWidget(), w->L);

    // A deflection beyond range: its box empty, one beep, no message.
    w->L->setText("120");
    w->I->setText("1e-300");
    EnterText(w->E, "1e-300");
    EXPECT_EQ(w->deflection->text(), "");
    EXPECT_EQ(w->max_stress->text(), "12000.000");
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_EQ(run.fake().messages.size(), 1u);
}

// A figure refused when the user picks a support or presses Enter in another box: the span shows its
// accepted 100 again and the pick takes effect on the boxes as they now show. The simply supported
// 0.0449 / 2500.000 once stayed beside Cantilevered and its caption (a cantilever gives 0.4310 /
// 10000.000, torque 50000).
TEST(BeamsWindow, ARefusalMetByAPickOrAnotherEnterLetsItTakeEffect) {
    struct Case {
        const char* typed;
        const char* message;
        const char* metric;
    };
    const Case cases[] = {
        {"-100", "Span Length (in) must not be negative.", "Span Length (mm) must not be negative."},
        {"240 in", "Span Length (in): \"240 in\" is not a number.",
         "Span Length (mm): \"240 in\" is not a number."},
    };
    for (const Case& c : cases) {
        for (bool si : {false, true}) {
            SCOPED_TRACE(std::string(c.typed) + (si ? ", metric" : ", U.S."));
            TestRun run(false);
            GENERAL().units_si = si;
            beams* w = OpenBeams();
            for (auto [box, text] : {std::pair{w->L, "100"}, {w->W, "1000"}, {w->I, "10"}, {w->Z, "5"}})
                EnterText(box, text);
            EnterText(w->E, "29000000");
            ASSERT_EQ(w->deflection->text(), "0.0449");
            ASSERT_EQ(w->max_stress->text(), "2500.000");
            w->L->selectAll();
            QTest::keyClicks(w->L, c.typed);
            run.fake().expectMessage();
            w->cantilevered->click();
            ASSERT_EQ(run.fake().messages.size(), 1u);
            EXPECT_EQ(run.fake().messages[0].text, si ? c.metric : c.message);
            EXPECT_EQ(w->L->text(), "100");
            EXPECT_TRUE(w->cantilevered->isChecked());
            EXPECT_EQ(w->lbl_deflection->text(),
                      si ? "Deflection at Free End (mm)" : "Deflection at Free End (in)");
            EXPECT_EQ(w->deflection->text(), "0.4310");
            EXPECT_EQ(w->max_stress->text(), "10000.000");
            EXPECT_EQ(w->TORQUE->text(), si ? "50" : "50000");

            // An Enter in the load over the same figure: the load of 2000 is computed with the span
            // of 100.
            w->L->selectAll();
            QTest::keyClicks(w->L, c.typed);
            run.fake().expectMessage();
            EnterText(w->W, "2000");
            ASSERT_EQ(run.fake().messages.size(), 2u);
            EXPECT_EQ(w->L->text(), "100");
            EXPECT_EQ(w->W->text(), "2000");
            EXPECT_EQ(w->deflection->text(), "0.8621");
            EXPECT_EQ(w->max_stress->text(), "20000.000");
            EXPECT_EQ(run.fake().beeps, 0);
        }
    }
}

TEST(BeamsWindow, SaveAndLoadRoundTripWithTheRememberedName) {
    TestRun run(false);
    beams* w = OpenBeams();
    TypeBeam(w, {"120", "1000", "10", "", "29000000.4"});
    w->cantilevered->click();
    w->conc->click();
    w->simple->click();  // the torque row hides; its text is still saved

    const QString path = run.dataFolder() + "my beam.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command4->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "beams.dta");
    EXPECT_EQ(ReadAll(path),
              "BEAMS\r\nSpan,120\r\nLoad,1000\r\nI,10\r\nZ,\r\nE,29000000\r\nBeam Type,Simple\r\n"
              "Load Type,Conc\r\nTorque,120000\r\n");

    // Closing the window keeps the remembered name; the reopened window starts from its defaults.
    w->Command2->click();
    Settle();
    w = OpenBeams();
    EXPECT_EQ(w->deflection->text(), "0.0000");

    // A cancelled dialog and a refused file leave the name as it was.
    w->Command5->click();  // no answer scripted: cancelled
    const QString wrong = run.writeDataFile("wrong.dta", "beams\r\nSpan,1\r\n");
    run.fake().fileAnswers.push_back(wrong);
    run.fake().expectMessage();
    w->Command5->click();
    EXPECT_EQ(run.fake().lastMessage(), "Invalid data file.");
    EXPECT_EQ(run.fake().messages.back().style, Msg::OkOnly);
    EXPECT_EQ(run.fake().messages.back().title, kAppTitle);
    EXPECT_TRUE(w->L->text().isEmpty());

    // The file saved as cantilevered at the free end, read back into the default window.
    const QString saved = run.writeDataFile(
        "cantilever.dta",
        "BEAMS\r\nSpan,120\r\nLoad,1000\r\nI,10\r\nZ,5\r\nE,30000000\r\nBeam Type,Cantilevered\r\n"
        "Load Type,Conc\r\nTorque,7\r\n");
    run.fake().fileAnswers.push_back(saved);
    w->Command5->click();
    ASSERT_EQ(run.fake().openRequests.size(), 3u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data...");
    EXPECT_EQ(run.fake().openRequests[0].offeredName, path);
    EXPECT_EQ(run.fake().openRequests[2].offeredName, path);
    EXPECT_EQ(w->L->text(), "120");
    EXPECT_EQ(w->E->text(), "30000000");
    EXPECT_TRUE(w->cantilevered->isChecked());
    EXPECT_TRUE(w->conc->isChecked());
    EXPECT_TRUE(TorqueRowShown(w));
    EXPECT_EQ(w->conc->text(), "Concentrated at Free End");
    // Recomputed after the load: the saved torque gives way to L x W.
    EXPECT_EQ(w->TORQUE->text(), "120000");
    EXPECT_EQ(w->deflection->text(), "1.9200");
    EXPECT_EQ(w->max_stress->text(), "24000.000");

    // The loaded name is offered next.
    w->Command4->click();
    EXPECT_EQ(run.fake().saveRequests.back().offeredName, saved);
    EXPECT_EQ(run.fake().messages.size(), 1u);
}

TEST(BeamsWindow, ALoadedTextThatIsNotANumberWarnsOnce) {
    TestRun run(false);
    beams* w = OpenBeams();
    const QString file = run.writeDataFile(
        "units.dta",
        "BEAMS\r\nSpan,120 in\r\nLoad,1000\r\nI,10\r\nZ,5\r\nE,30000000\r\nBeam Type,Rigid\r\n"
        "Load Type,Conc\r\nTorque,\r\n");
    run.fake().fileAnswers.push_back(file);
    run.fake().expectMessage();
    const QString span = w->L->text();
    w->Command5->click();
    EXPECT_TRUE(w->rigid->isChecked() && w->conc->isChecked());
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().lastMessage(), "Span Length (in): \"120 in\" is not a number.");
    // The span shows what it showed before the load, and the results follow the boxes shown.
    EXPECT_EQ(w->L->text(), span);
    const BeamResult expected = CalcBeam(w->boxes.read(), BeamSupport::Rigid, BeamLoad::Concentrated, false);
    EXPECT_EQ(w->deflection->text(), expected.deflection);
    EXPECT_EQ(w->max_stress->text(), expected.maxStress);
}

TEST(BeamsWindow, PipeSectionHandOff) {
    TestRun run(false);
    // The window is not open: it opens, takes the section and computes with an empty span.
    beams* w = beams::beam_handoff(10, 5, 30000000);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->focusWidget(), w->E);  // the focus moves on once the hand-over has returned
    run.fake().advance(0);
    Settle();
    EXPECT_EQ(w->I->text(), "10");
    EXPECT_EQ(w->Z->text(), "5");
    EXPECT_EQ(w->E->text(), "30000000");
    EXPECT_EQ(w->deflection->text(), "0.0000");
    EXPECT_EQ(w->max_stress->text(), "0.000");
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);

    // Open, with a span and load and a cantilever: the three results are recomputed, the span,
    // load and options untouched, numbers written plainly.
    w->L->setText("120");
    w->W->setText("1000");
    w->cantilevered->click();
    w->TORQUE->setText("stale");
    EXPECT_EQ(beams::beam_handoff(20.5, 0.25, 2.9e7), w);
    run.fake().advance(0);
    Settle();
    EXPECT_EQ(w->I->text(), "20.5");
    EXPECT_EQ(w->Z->text(), "0.25");
    EXPECT_EQ(w->E->text(), "29000000");
    EXPECT_EQ(w->L->text(), "120");
    EXPECT_TRUE(w->cantilevered->isChecked());
    EXPECT_EQ(w->TORQUE->text(), "60000");
    EXPECT_EQ(w->deflection->text(), "0.3633");  // 1728000 x 1000 / 8 / (20.5 x 29000000)
    EXPECT_EQ(w->max_stress->text(), "240000.000");
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
}

TEST(BeamsWindow, ALoadedBeamBeyondRangeBeepsOnce) {
    TestRun run(false);
    beams* w = OpenBeams();
    // L x W beyond range: the two option changes of the load and the calculation that ends it
    // once beeped three times for the one Load.
    run.fake().fileAnswers.push_back(run.writeDataFile(
        "big.dta",
        "BEAMS\r\nSpan,1e200\r\nLoad,1e200\r\nI,10\r\nZ,5\r\nE,30000000\r\nBeam Type,Rigid\r\n"
        "Load Type,Conc\r\nTorque,\r\n"));
    w->Command5->click();
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_TRUE(w->rigid->isChecked() && w->conc->isChecked());
    EXPECT_EQ(w->max_stress->text(), "");
    EXPECT_TRUE(run.fake().messages.empty());
    // Enter in a box computes as before: one beep of its own.
    EnterText(w->Z, "5");
    EXPECT_EQ(run.fake().beeps, 2);
}
