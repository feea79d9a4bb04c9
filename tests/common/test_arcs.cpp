// Arc sine and arc cosine as the triangle and sprocket geometry use them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/arcs.h"

namespace {

TEST(Arcs, ValuesOfTheGeometryWindows) {
    struct Case {
        double x;
        double arcCos;
        double arcSin;
    };
    const Case cases[] = {
        {0.0, 1.5708000, 0.0},
        {0.5, 1.0472012, 0.5235988},
        {-0.5, 2.0943988, -0.5235988},
        {0.9, 0.4510305, 1.1197695},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(kvt::ArcCos(c.x).has_value()) << c.x;
        ASSERT_TRUE(kvt::ArcSin(c.x).has_value()) << c.x;
        EXPECT_NEAR(*kvt::ArcCos(c.x), c.arcCos, 5e-8) << c.x;
        EXPECT_NEAR(*kvt::ArcSin(c.x), c.arcSin, 5e-8) << c.x;
    }
}

TEST(Arcs, ArcCosCarriesTheFiveDigitQuarterTurn) {
    // Every arc cosine lies 1.5708 - pi/2 above the true one; the arc sine has no offset.
    const double offset = 1.5708 - std::acos(0.0);
    for (double x : {-0.999, -0.3, 0.0, 0.123, 0.75, 0.999999}) {
        EXPECT_NEAR(*kvt::ArcCos(x) - std::acos(x), offset, 1e-12) << x;
        EXPECT_NEAR(*kvt::ArcSin(x), std::asin(x), 1e-12) << x;
    }
}

TEST(Arcs, NoResultOutsideTheOpenInterval) {
    const double none[] = {1.0,
                           -1.0,
                           1.0000001,
                           -2.0,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
    for (double x : none) {
        EXPECT_FALSE(kvt::ArcCos(x).has_value()) << x;
        EXPECT_FALSE(kvt::ArcSin(x).has_value()) << x;
    }
    // Just inside the interval there is still a finite result.
    const double inside = std::nextafter(1.0, 0.0);
    ASSERT_TRUE(kvt::ArcSin(inside).has_value());
    EXPECT_TRUE(std::isfinite(*kvt::ArcSin(inside)));
    EXPECT_TRUE(std::isfinite(*kvt::ArcCos(-inside)));
}

}  // namespace
