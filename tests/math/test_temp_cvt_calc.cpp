// Temperature conversion: the exact linear relations between the four scales (with the window's
// constants 459.67 and 273.15), the chains that write the boxes, the Kelvin bar's rounding down
// to hundredths, and the whole numbers the bars take from typed texts.
#include <gtest/gtest.h>

#include "math/temp_cvt_calc.h"
#include "support/qstring_print.h"

using namespace kvt;

namespace {

std::string Show(const TempTexts& t) {
    return QStringLiteral("F[%1] C[%2] R[%3] K[%4]").arg(t.f, t.c, t.r, t.k).toStdString();
}

// The window as it opens.
const TempTexts kOpening{"212", "100", "671.67", "373.15"};

}  // namespace

TEST(TempCvtCalc, TheRelationsAndTheirFixedPoints) {
    // Water freezes and boils; -40 reads the same in Fahrenheit and Celsius.
    EXPECT_EQ(FahrenheitFromCelsius(0), 32.0);
    EXPECT_EQ(FahrenheitFromCelsius(100), 212.0);
    EXPECT_EQ(FahrenheitFromCelsius(-40), -40.0);
    EXPECT_EQ(CelsiusFromFahrenheit(32), 0.0);
    EXPECT_EQ(CelsiusFromFahrenheit(212), 100.0);
    EXPECT_EQ(CelsiusFromFahrenheit(-40), -40.0);
    // Absolute zero: -459.67 F and -273.15 C, as the scales are defined.
    EXPECT_EQ(RankineFromFahrenheit(-459.67), 0.0);
    EXPECT_EQ(FahrenheitFromRankine(0), -459.67);
    EXPECT_EQ(KelvinFromCelsius(-273.15), 0.0);
    EXPECT_EQ(CelsiusFromKelvin(0), -273.15);
    // A Rankine degree is a Fahrenheit degree; a kelvin a Celsius degree, 9/5 of a Fahrenheit.
    for (double c : {-73.0, 0.0, 37.5, 815.0}) {
        EXPECT_DOUBLE_EQ(FahrenheitFromCelsius(c + 5) - FahrenheitFromCelsius(c), 9.0);
        EXPECT_DOUBLE_EQ(CelsiusFromFahrenheit(FahrenheitFromCelsius(c)), c);
        EXPECT_DOUBLE_EQ(CelsiusFromKelvin(KelvinFromCelsius(c)), c);
        EXPECT_DOUBLE_EQ(FahrenheitFromRankine(RankineFromFahrenheit(c)), c);
    }
}

TEST(TempCvtCalc, ChainsAndBars) {
    struct Case {
        const char* name;
        TempScale scale;
        enum { Chain, Change } how;
        int value;  // the bar's new value
        TempTexts in;
        TempTexts out;
    };
    const Case cases[] = {
        {"Celsius chain",
         TempScale::Celsius,
         Case::Chain,
         0,
         {"212", "38", "671.67", "373.15"},
         {"100.4", "38", "560.07", "311.15"}},
        {"Celsius chain, a fraction",
         TempScale::Celsius,
         Case::Chain,
         0,
         {"", "37.6", "", ""},
         {"99.68", "37.6", "559.35", "310.75"}},
        {"-40 reads the same",
         TempScale::Celsius,
         Case::Chain,
         0,
         {"", "-40", "", ""},
         {"-40", "-40", "419.67", "233.15"}},
        {"Fahrenheit chain",
         TempScale::Fahrenheit,
         Case::Chain,
         0,
         {"99", "", "", ""},
         {"99", "37.2222222222222", "558.67", "310.372222222222"}},
        {"Kelvin chain: the opening temperature",
         TempScale::Kelvin,
         Case::Chain,
         0,
         {"", "", "", "373.15"},
         {"212", "100", "671.67", "373.15"}},
        {"Kelvin chain, no rounding",
         TempScale::Kelvin,
         Case::Chain,
         0,
         {"", "", "", "300"},
         {"80.33", "26.85", "540", "300"}},
        {"Rankine chain",
         TempScale::Rankine,
         Case::Chain,
         0,
         {"", "", "491.67", ""},
         {"32", "0", "491.67", "273.15"}},
        {"Kelvin bar to 374",
         TempScale::Kelvin,
         Case::Change,
         374,
         kOpening,
         {"213.53", "100.85", "673.2", "374"}},
        // A whole degree converts exactly, the Kelvin bar's too.
        {"Kelvin bar to 200",
         TempScale::Kelvin,
         Case::Change,
         200,
         kOpening,
         {"-99.67", "-73.15", "360", "200"}},
        {"Kelvin bar to 201",
         TempScale::Kelvin,
         Case::Change,
         201,
         kOpening,
         {"-97.87", "-72.15", "361.8", "201"}},
        {"Kelvin bar to 273",
         TempScale::Kelvin,
         Case::Change,
         273,
         kOpening,
         {"31.73", "-0.15", "491.4", "273"}},
        {"Celsius bar to 815",
         TempScale::Celsius,
         Case::Change,
         815,
         kOpening,
         {"1499", "815", "1958.67", "1088.15"}},
        {"Celsius bar to 38",
         TempScale::Celsius,
         Case::Change,
         38,
         kOpening,
         {"100.4", "38", "560.07", "311.15"}},
        {"Fahrenheit bar to 32",
         TempScale::Fahrenheit,
         Case::Change,
         32,
         kOpening,
         {"32", "0", "491.67", "273.15"}},
        {"Fahrenheit bar to 99",
         TempScale::Fahrenheit,
         Case::Change,
         99,
         kOpening,
         {"99", "37.2222222222222", "558.67", "310.372222222222"}},
        {"Rankine bar to 360",
         TempScale::Rankine,
         Case::Change,
         360,
         kOpening,
         {"-99.67", "-73.15", "360", "200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempResult r =
            c.how == Case::Chain ? RunChain(c.scale, c.in) : BarMoved(c.scale, c.value, c.in);
        EXPECT_FALSE(r.failed);
        EXPECT_EQ(r.texts, c.out) << Show(r.texts);
    }
}

TEST(TempCvtCalc, WhatATypedTextConvertsAndWhereItsBarStands) {
    struct Case {
        TempScale scale;
        const char* text;
        std::optional<double> temperature;  // none: refused
        int bar;                            // where the box's bar then stands
    };
    const Case cases[] = {
        {TempScale::Celsius, "37.5", 37.5, 38},  // half to even
        {TempScale::Celsius, "36.5", 36.5, 36},
        {TempScale::Celsius, "37.6", 37.6, 38},
        {TempScale::Celsius, " -40 ", -40, -40},
        {TempScale::Fahrenheit, "98.6", 98.6, 99},
        {TempScale::Kelvin, "373.15", 373.15, 373},
        {TempScale::Kelvin, "199.5", 199.5, 200},  // the tie goes to 200, inside the range
        {TempScale::Rankine, "1959.4", 1959.4, 1959},
        // Each bar's ends; beyond them the temperature converts and the bar stands at its end.
        {TempScale::Celsius, "-73", -73, -73},
        {TempScale::Celsius, "815", 815, 815},
        {TempScale::Celsius, "-73.6", -73.6, -73},
        {TempScale::Celsius, "900", 900, 815},
        {TempScale::Celsius, "1e300", 1e300, 815},
        {TempScale::Fahrenheit, "-100", -100, -100},
        {TempScale::Fahrenheit, "1500.6", 1500.6, 1500},
        {TempScale::Rankine, "359.4", 359.4, 360},
        {TempScale::Kelvin, "1088.6", 1088.6, 1088},
        // Absolute zero converts; below it is refused.
        {TempScale::Kelvin, "0", 0, 200},
        {TempScale::Rankine, "0", 0, 360},
        {TempScale::Fahrenheit, "-459.67", -459.67, -100},
        {TempScale::Celsius, "-273.15", -273.15, -73},
        {TempScale::Kelvin, "-0.01", std::nullopt, 0},
        {TempScale::Rankine, "-1", std::nullopt, 0},
        {TempScale::Fahrenheit, "-459.68", std::nullopt, 0},
        {TempScale::Celsius, "-273.16", std::nullopt, 0},
        {TempScale::Celsius, "-1e300", std::nullopt, 0},
        // No number: strictly read.
        {TempScale::Celsius, "", std::nullopt, 0},
        {TempScale::Celsius, "abc", std::nullopt, 0},
        {TempScale::Celsius, "37 C", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> t = TypedTemperature(c.scale, QString::fromLatin1(c.text));
        EXPECT_EQ(t, c.temperature) << c.text;
        if (t) {
            EXPECT_EQ(BarValueFor(c.scale, *t), c.bar) << c.text;
        }
    }
    EXPECT_EQ(AbsoluteZero(TempScale::Fahrenheit), -459.67);
    EXPECT_EQ(AbsoluteZero(TempScale::Celsius), -273.15);
    EXPECT_EQ(AbsoluteZero(TempScale::Rankine), 0.0);
    EXPECT_EQ(AbsoluteZero(TempScale::Kelvin), 0.0);
}
