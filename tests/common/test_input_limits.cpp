#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/input_limits.h"

using namespace kvt;

TEST(InputLimits, AbsoluteZeroIsRefusedAndAnythingAboveIsKept) {
    EXPECT_EQ(AboveAbsoluteZero(-459.67, TempScale::Fahrenheit, "Temp (F)"),
              QStringLiteral("Temp (F) must be above absolute zero."));
    EXPECT_EQ(AboveAbsoluteZero(-273.15, TempScale::Celsius, "Temp (C)"),
              QStringLiteral("Temp (C) must be above absolute zero."));
    EXPECT_FALSE(AboveAbsoluteZero(-459.66, TempScale::Fahrenheit, "Temp (F)"));
    EXPECT_FALSE(AboveAbsoluteZero(-273.14, TempScale::Celsius, "Temp (C)"));
    // A Celsius figure between the two absolute zeros is possible; a Fahrenheit one is not.
    EXPECT_FALSE(AboveAbsoluteZero(-300.0, TempScale::Fahrenheit, "T"));
    EXPECT_TRUE(AboveAbsoluteZero(-300.0, TempScale::Celsius, "T"));
}

TEST(InputLimits, RangesNameTheBoxAndTheRange) {
    EXPECT_EQ(MoreThanAtMost(0.0, 0.0, 100.0, "Relative Humidity (%)"),
              QStringLiteral("Relative Humidity (%) must be more than 0 and at most 100."));
    EXPECT_TRUE(MoreThanAtMost(100.01, 0.0, 100.0, "RH"));
    EXPECT_FALSE(MoreThanAtMost(100.0, 0.0, 100.0, "RH"));
    EXPECT_EQ(NotNegative(-1.0, "CFM"), QStringLiteral("CFM must not be negative."));
    EXPECT_FALSE(NotNegative(0.0, "CFM"));
    EXPECT_EQ(MoreThanZero(0.0, "Driven RPM"), QStringLiteral("Driven RPM must be more than 0."));
    EXPECT_FALSE(MoreThanZero(1e-9, "Driven RPM"));
    EXPECT_EQ(Between(392.1, -148.0, 392.0, "Dry Bulb Temp (F)"),
              QStringLiteral("Dry Bulb Temp (F) must be between -148 and 392."));
    EXPECT_FALSE(Between(-148.0, -148.0, 392.0, "T"));
    EXPECT_FALSE(Between(392.0, -148.0, 392.0, "T"));
    EXPECT_EQ(Below(99.8, 99.8, "Dew Point (C)"), QStringLiteral("Dew Point (C) must be below 99.8."));
    EXPECT_FALSE(Below(99.79, 99.8, "Dew Point (C)"));
}

TEST(InputLimits, ANonFiniteValueIsNeverAccepted) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(NotNegative(nan, "x"));
    EXPECT_TRUE(MoreThanZero(nan, "x"));
    EXPECT_TRUE(MoreThanAtMost(nan, 0.0, 100.0, "x"));
    EXPECT_TRUE(AboveAbsoluteZero(nan, TempScale::Celsius, "x"));
    EXPECT_TRUE(Between(nan, 0.0, 1.0, "x"));
    EXPECT_TRUE(Below(nan, 1.0, "x"));
}
