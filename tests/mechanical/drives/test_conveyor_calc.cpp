// The belt conveyor calculation: belt, drive and headshaft over the window's texts.
#include <gtest/gtest.h>

#include "mechanical/drives/conveyor_calc.h"

using namespace kvt;

namespace {

// The window's defaults as it opens, results still blank.
ConveyorTexts Defaults(bool si) {
    ConveyorTexts t;
    t.length = si ? "5000" : "216";
    t.width = si ? "600" : "24";
    t.belt_weight = si ? "9" : "2.2";
    t.friction = ".35";
    t.sprocket_dia = si ? "150" : "6.16";
    t.belt_speed = si ? "300" : "60";
    t.product_weight = si ? "400" : "1000";
    t.operating_temp = si ? "175" : "350";
    t.expansion_coef = si ? ".0000114" : ".00000633";
    t.chain = "40";
    t.headshaft_teeth = "36";
    t.gearbox_teeth = "12";
    t.headshaft_dia = si ? "25" : "1";
    t.combined_stress = si ? "40.000" : "6000";
    for (QString* r : {&t.headshaft_pd, &t.gearbox_pd, &t.belt_length, &t.expansion, &t.belt_tension,
                       &t.tension_per_width, &t.headshaft_torque, &t.headshaft_rpm, &t.gearbox_rpm,
                       &t.gearbox_torque, &t.overhung_load, &t.twist, &t.deflection})
        *r = " ";
    return t;
}

ConveyorChoices StressMode() {
    ConveyorChoices c;
    c.solve_diameter = false;
    return c;
}

}  // namespace

TEST(ConveyorCalc, WorkedConveyorInBothUnitSystems) {
    struct Case {
        bool si;
        QStringList drive;  // pitch diameters, belt length, expansion, tension, per width, torque, speeds,
                            // gearbox torque, overhung load
    };
    const std::vector<Case> cases = {
        {false, {"5.737", "1.932", "451.35", "0.400", "405", "203", "1249", "3.10", "9.30", "416", "435"}},
        {true,
         {"145.716", "49.069", "10471.24", "9.192", "1558", "2597", "117", "0.64", "1.91", "39", "1604"}},
    };
    for (const Case& c : cases) {
        const ConveyorResult r = CalculateConveyor(Defaults(c.si), {}, c.si);
        const ConveyorTexts& t = r.texts;
        EXPECT_EQ(QStringList({t.headshaft_pd, t.gearbox_pd, t.belt_length, t.expansion, t.belt_tension,
                               t.tension_per_width, t.headshaft_torque, t.headshaft_rpm, t.gearbox_rpm,
                               t.gearbox_torque, t.overhung_load}),
                  c.drive)
            << (c.si ? "metric" : "U.S.");
        EXPECT_FALSE(r.failed);
    }
}

TEST(ConveyorCalc, TheChainDriveRatioIsTheTeethRatio) {
    // The chain passes both sprockets at one pitch per tooth: the gearbox sprocket turns faster by
    // exactly the ratio of the teeth, 3.1004 rpm x 36 / 12 = 9.30 rpm, 1248.8 in-lb / 3 = 416
    // in-lb (not by the ratio of the pitch diameters, 5.737 / 1.932 = 2.9695: 9.21 rpm, 421 in-lb).
    struct Case {
        const char* headshaft;
        const char* gearbox;
        const char* rpm;
        const char* torque;
    };
    const Case cases[] = {
        {"36", "12", "9.30", "416"},
        {"24", "12", "6.20", "624"},
        {"30", "18", "5.17", "749"},
        {"12", "36", "1.03", "3746"},
    };
    for (const Case& c : cases) {
        ConveyorTexts t = Defaults(false);
        t.headshaft_teeth = c.headshaft;
        t.gearbox_teeth = c.gearbox;
        const ConveyorResult r = CalculateConveyor(t, {}, false);
        EXPECT_EQ(r.texts.gearbox_rpm, c.rpm) << c.headshaft << "/" << c.gearbox;
        EXPECT_EQ(r.texts.gearbox_torque, c.torque) << c.headshaft << "/" << c.gearbox;
    }
}

TEST(ConveyorCalc, HeadshaftSearchAndStress) {
    struct Case {
        const char* name;
        bool si;
        bool solveDiameter;
        const char* diameter;  // typed (stress mode) or found
        const char *stress, *twist, *deflection;
    };
    const std::vector<Case> cases = {
        {"U.S. search", false, true, "1.281", "5989", ".635", "0.0271"},
        {"U.S. stress of 1 in", false, false, "1", "12590", "1.711", "0.0729"},
        {"metric search", true, true, "31.1", "39.949", ".625", "0.686"},
        {"metric stress of 25 mm", true, false, "25", "76.641", "1.489", "1.636"},
    };
    for (const Case& c : cases) {
        ConveyorChoices choices;
        choices.solve_diameter = c.solveDiameter;
        const ConveyorResult r = CalculateConveyor(Defaults(c.si), choices, c.si);
        EXPECT_EQ(
            QStringList({r.texts.headshaft_dia, r.texts.combined_stress, r.texts.twist, r.texts.deflection}),
            QStringList({c.diameter, c.stress, c.twist, c.deflection}))
            << c.name;
    }
    // The U.S. passes stop at 1.3, 1.29 and 1.281: 13, 1 + 9 and 2 trials.
    const ConveyorResult r = CalculateConveyor(Defaults(false), {}, false);
    EXPECT_EQ(r.search.pass1, 13);
    EXPECT_EQ(r.search.pass2, 10);
    EXPECT_EQ(r.search.pass3, 2);
    // Run again: the stress reached is now the allowable stress, and 1.281 lies just above it.
    const ConveyorResult again = CalculateConveyor(r.texts, {}, false);
    EXPECT_EQ(again.texts.headshaft_dia, "1.282");
    EXPECT_EQ(again.texts.combined_stress, "5975");
}

TEST(ConveyorCalc, LoadFactorsKeywayAndStationaryShaft) {
    auto stress = [](ConveyorTexts t, ConveyorLoad load, bool keyway) {
        ConveyorChoices c = StressMode();
        c.load = load;
        c.keyway = keyway;
        return CalculateConveyor(t, c, false).texts.combined_stress.toDouble();
    };
    const ConveyorTexts running = Defaults(false);
    ConveyorTexts stationary = Defaults(false);
    stationary.belt_speed = "0";
    // A stationary shaft: minor and heavy shocks both take Kt = Km = 2.
    EXPECT_EQ(stress(stationary, ConveyorLoad::MinorShocks, true),
              stress(stationary, ConveyorLoad::HeavyShocks, true));
    EXPECT_LT(stress(stationary, ConveyorLoad::HeavyShocks, true),
              stress(running, ConveyorLoad::HeavyShocks, true));
    EXPECT_GT(stress(stationary, ConveyorLoad::MinorShocks, true),
              stress(running, ConveyorLoad::MinorShocks, true));
    EXPECT_EQ(stress(stationary, ConveyorLoad::Steady, true), stress(running, ConveyorLoad::Steady, true));
    // Without the keyway factor every stress is three quarters as large.
    for (ConveyorLoad load : {ConveyorLoad::Steady, ConveyorLoad::MinorShocks, ConveyorLoad::HeavyShocks})
        EXPECT_NEAR(stress(running, load, false), 0.75 * stress(running, load, true), 1) << int(load);
    ConveyorChoices noKeyway;
    noKeyway.keyway = false;
    EXPECT_EQ(CalculateConveyor(Defaults(false), noKeyway, false).texts.headshaft_dia, "1.164");
    // Speeds of a belt at rest.
    const ConveyorResult r = CalculateConveyor(stationary, {}, false);
    EXPECT_EQ(r.texts.headshaft_rpm, "0.00");
    EXPECT_EQ(r.texts.gearbox_rpm, "0.00");
}

TEST(ConveyorCalc, NoPassingDiameterEndsAtSixInches) {
    for (bool si : {false, true}) {
        ConveyorTexts t = Defaults(si);
        t.combined_stress = si ? "0.001" : "1";
        const ConveyorResult r = CalculateConveyor(t, {}, si);
        EXPECT_EQ(r.search.pass1, 60);
        EXPECT_EQ(r.search.pass2, 1);
        EXPECT_EQ(r.search.pass3, 1);
        EXPECT_EQ(r.texts.headshaft_dia, si ? "152.4" : "6.");
        EXPECT_GT(r.texts.combined_stress.toDouble(), si ? 0.001 : 1);
        EXPECT_FALSE(r.failed);
    }
}

TEST(ConveyorCalc, DriveCases) {
    ConveyorTexts t = Defaults(false);
    t.chain = "2040";
    ConveyorResult r = CalculateConveyor(t, {}, false);
    EXPECT_EQ(r.texts.headshaft_pd, "11.474");
    EXPECT_EQ(r.texts.gearbox_pd, "3.864");
    t.chain = "";
    EXPECT_EQ(CalculateConveyor(t, {}, false).texts.headshaft_pd, "5.737");
    t.chain = "40";
    for (const char* none : {"", "0", "abc"}) {
        t.headshaft_teeth = none;
        t.gearbox_teeth = none;
        r = CalculateConveyor(t, {}, false);
        EXPECT_EQ(r.texts.headshaft_teeth, "12") << none;
        EXPECT_EQ(r.texts.gearbox_teeth, "12") << none;
        EXPECT_EQ(r.texts.headshaft_pd, "1.932") << none;
    }
    // Direct drive: the gearbox turns with the headshaft.
    ConveyorChoices direct;
    direct.chain_drive = false;
    r = CalculateConveyor(Defaults(false), direct, false);
    EXPECT_EQ(r.texts.gearbox_rpm, r.texts.headshaft_rpm);
    EXPECT_EQ(r.texts.gearbox_torque, r.texts.headshaft_torque);
    EXPECT_EQ(r.texts.overhung_load, "0");
    EXPECT_EQ(r.texts.headshaft_pd, "5.737");  // computed into its hidden box all the same
    // At the reference temperature the belt does not grow.
    t = Defaults(false);
    t.operating_temp = "70";
    EXPECT_EQ(CalculateConveyor(t, {}, false).texts.expansion, "0.000");
    t = Defaults(true);
    t.operating_temp = "21";
    EXPECT_EQ(CalculateConveyor(t, {}, true).texts.expansion, "0.000");
}

// An input no conveyor has is refused before anything is computed, named by its caption in the unit
// system (a friction of -5 gave a belt tension of -5792).
TEST(ConveyorCalc, ImpossibleInputsAreRefused) {
    struct Case {
        QString ConveyorTexts::*box;
        const char* text;
        const char* us;
        const char* metric;
    };
    const Case cases[] = {
        {&ConveyorTexts::length, "-216", "Conveyor Length (in) must not be negative.",
         "Conveyor Length (mm) must not be negative."},
        {&ConveyorTexts::width, "-1", "Conveyor Belt Width (in) must not be negative.",
         "Conveyor Belt Width (mm) must not be negative."},
        {&ConveyorTexts::belt_weight, "-2.2", "Belt Weight (lb/ft2) must not be negative.",
         "Belt Weight (kg/m2) must not be negative."},
        {&ConveyorTexts::friction, "-5", "Belt Coefficient of Friction must not be negative.",
         "Belt Coefficient of Friction must not be negative."},
        {&ConveyorTexts::sprocket_dia, "-6.16", "Conveyor Sprocket Dia (in) must not be negative.",
         "Conveyor Sprocket Dia (mm) must not be negative."},
        {&ConveyorTexts::product_weight, "-1000", "Max Total Product Weight (lb) must not be negative.",
         "Max Total Product Weight (kg) must not be negative."},
        {&ConveyorTexts::operating_temp, "-500", "Operating Temperature (F) must be above absolute zero.",
         "Operating Temperature (C) must be above absolute zero."},
        {&ConveyorTexts::headshaft_teeth, "-36", "Headshaft Sprocket # of Teeth must not be negative.",
         "Headshaft Sprocket # of Teeth must not be negative."},
        {&ConveyorTexts::gearbox_teeth, "-12", "Gearbox Sprocket # of Teeth must not be negative.",
         "Gearbox Sprocket # of Teeth must not be negative."},
    };
    for (bool si : {false, true}) {
        EXPECT_FALSE(ConveyorRefusal(Defaults(si), si));
        for (const Case& c : cases) {
            ConveyorTexts t = Defaults(si);
            t.*c.box = c.text;
            const auto r = ConveyorRefusal(t, si);
            ASSERT_TRUE(r) << c.text;
            EXPECT_EQ(r->box, c.box) << c.text;
            EXPECT_EQ(r->message, si ? c.metric : c.us) << c.text;
        }
    }
    // Zeros, empty boxes and a falling belt speed or expansion are no refusal.
    ConveyorTexts t = Defaults(false);
    t.length = "0";
    t.friction = "";
    t.belt_speed = "-60";
    t.expansion_coef = "-1";
    t.operating_temp = "-459";
    EXPECT_FALSE(ConveyorRefusal(t, false));
}

// The twist and the deflection follow every run: a friction that is no number leaves no twist of
// 3.77218455311016E+297 (here about 1.7E+300, from a shaft of 1E-75 in), and a diameter too small to have a
// section empties the deflection with a beep.
TEST(ConveyorCalc, NoTwistOrDeflectionIsLeftFromAnEarlierInput) {
    ConveyorTexts t = Defaults(false);
    t.headshaft_dia = "1e-75";
    ConveyorResult r = CalculateConveyor(t, StressMode(), false);
    ASSERT_TRUE(r.texts.twist.contains("E+")) << r.texts.twist.toStdString();
    t = r.texts;
    t.friction = "abc";
    r = CalculateConveyor(t, StressMode(), false);
    EXPECT_EQ(r.texts.twist, ".");
    EXPECT_EQ(r.texts.belt_tension, "0");

    t = Defaults(false);
    t.headshaft_dia = "1e-80";
    r = CalculateConveyor(t, StressMode(), false);
    EXPECT_EQ(r.texts.deflection, "");
    EXPECT_TRUE(r.failed);
}

TEST(ConveyorCalc, ZeroFrictionAndTheDiameterGuard) {
    // Stress mode: no torque, no twist (the 1.711 of an earlier input is not left standing); no side
    // load gives no deflection and no stress.
    ConveyorTexts t = Defaults(false);
    t.friction = "0";
    t.twist = "1.711";
    ConveyorResult r = CalculateConveyor(t, StressMode(), false);
    EXPECT_EQ(r.texts.twist, ".");
    EXPECT_EQ(r.texts.deflection, "0.0000");
    EXPECT_EQ(r.texts.combined_stress, "");
    // Diameter mode: every pass passes at its first step; no zero diameter is tried.
    r = CalculateConveyor(t, {}, false);
    EXPECT_EQ(r.texts.headshaft_dia, ".001");
    EXPECT_EQ(r.texts.combined_stress, "");
    EXPECT_EQ(r.search.pass1, 1);
    EXPECT_EQ(r.search.pass2, 1);
    EXPECT_EQ(r.search.pass3, 1);
    EXPECT_FALSE(r.failed);
    // A diameter box without a positive number takes the default diameter first.
    for (bool si : {false, true}) {
        t = Defaults(si);
        t.headshaft_dia = "abc";
        r = CalculateConveyor(t, StressMode(), si);
        EXPECT_EQ(r.texts.headshaft_dia, si ? "25" : "1");
        EXPECT_EQ(r.texts.combined_stress, si ? "76.641" : "12590");
    }
}

TEST(ConveyorCalc, DivisorsOfZeroEmptyOnlyTheirResults) {
    struct Case {
        const char* name;
        void (*change)(ConveyorTexts&);
        std::vector<QString ConveyorTexts::*> empty;
    };
    const std::vector<Case> cases = {
        {"sprocket diameter 0",
         [](ConveyorTexts& t) { t.sprocket_dia = "0"; },
         {&ConveyorTexts::headshaft_rpm, &ConveyorTexts::gearbox_rpm}},
        {"belt width 0", [](ConveyorTexts& t) { t.width = "0"; }, {&ConveyorTexts::tension_per_width}},
        {"chain in no row",
         [](ConveyorTexts& t) { t.chain = "45"; },
         {&ConveyorTexts::gearbox_rpm, &ConveyorTexts::gearbox_torque, &ConveyorTexts::overhung_load}},
    };
    const std::vector<QString ConveyorTexts::*> all = {
        &ConveyorTexts::headshaft_pd,     &ConveyorTexts::gearbox_pd,    &ConveyorTexts::belt_length,
        &ConveyorTexts::expansion,        &ConveyorTexts::belt_tension,  &ConveyorTexts::tension_per_width,
        &ConveyorTexts::headshaft_torque, &ConveyorTexts::headshaft_rpm, &ConveyorTexts::gearbox_rpm,
        &ConveyorTexts::gearbox_torque,   &ConveyorTexts::overhung_load, &ConveyorTexts::headshaft_dia,
        &ConveyorTexts::combined_stress,  &ConveyorTexts::twist,         &ConveyorTexts::deflection};
    for (const Case& c : cases) {
        for (bool si : {false, true}) {
            ConveyorTexts t = Defaults(si);
            c.change(t);
            const ConveyorResult r = CalculateConveyor(t, {}, si);
            EXPECT_FALSE(r.failed) << c.name;
            for (auto box : all) {
                const bool shouldBeEmpty = std::find(c.empty.begin(), c.empty.end(), box) != c.empty.end();
                const QString& text = r.texts.*box;
                EXPECT_EQ(text.isEmpty(), shouldBeEmpty) << c.name << ": " << text.toStdString();
                EXPECT_FALSE(text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
                             text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                    << c.name;
            }
        }
    }
    // Friction 0 in diameter mode is the other case: no crash, no empty box but the stress.
    ConveyorTexts t = Defaults(false);
    t.friction = "0";
    EXPECT_FALSE(CalculateConveyor(t, {}, false).failed);
}

TEST(ConveyorCalc, ResultsBeyondRangeEmptyTheirBoxWithABeep) {
    ConveyorTexts t = Defaults(false);
    t.length = "1e308";
    t.product_weight = "1e308";
    const ConveyorResult r = CalculateConveyor(t, {}, false);
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.texts.belt_length.isEmpty());
}
