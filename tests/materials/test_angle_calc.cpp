// Angle section properties: the published cases, the mirror symmetry of the legs, the metric
// computation, and the texts the angle browser shows.
#include <gtest/gtest.h>

#include <cmath>

#include "materials/angle_calc.h"

using namespace kvt;

namespace {
ShapeFamily OneRow(const QString& line) {
    ShapeFamily f;
    f.status = ShapeFamily::Status::Read;
    f.rows.push_back({line.split(u','), 4});
    return f;
}
}  // namespace

TEST(AngleProperties, PublishedInchCases) {
    struct Case {
        double a, b, t, r1, r2;
        double area, weight, ybar, xbar, ixx, iyy, ixy, theta, z, izz;
    } cases[] = {
        {6, 4, 0.5, 0.5, 0.25, 4.7768, 16.2565, 1.9646, 0.9758, 17.2526, 6.1561, -5.9775, 23.5666, 1.6799,
         3.5488},
        {4, 4, 0.5, 0.375, 0.25, 3.7534, 12.7734, 1.1713, 1.1713, 5.4623, 5.4623, -3.2058, 45, 1.6565,
         2.2565},
        {4, 6, 0.5, 0.5, 0.25, 4.7768, 16.2565, 0.9758, 1.9646, 6.1561, 17.2526, -5.9775, -23.5666, 1.4106,
         19.8599},
    };
    for (const Case& c : cases) {
        const AngleResult r = AngleProperties(c.a, c.b, c.t, c.r1, c.r2, false, kSteelWeightInch);
        SCOPED_TRACE(testing::Message() << c.a << " x " << c.b);
        EXPECT_NEAR(r.area, c.area, 5e-5);
        EXPECT_NEAR(r.weight, c.weight, 5e-5);
        EXPECT_NEAR(r.y, c.ybar, 5e-5);
        EXPECT_NEAR(r.x, c.xbar, 5e-5);
        EXPECT_NEAR(r.ixx, c.ixx, 5e-5);
        EXPECT_NEAR(r.iyy, c.iyy, 5e-5);
        EXPECT_NEAR(r.ixy, c.ixy, 5e-5);
        EXPECT_NEAR(r.theta, c.theta, 5e-5);
        EXPECT_NEAR(r.z, c.z, 5e-5);
        EXPECT_NEAR(r.izz, c.izz, 5e-5);
    }
    // Equal legs take exactly 45 degrees (not the -45 a comparison of the two doubles gives).
    EXPECT_EQ(AngleProperties(4, 4, 0.5, 0.375, 0.25, false, 1).theta, 45.0);
    EXPECT_NEAR(AngleProperties(4, 4, 0.5, 0.375, 0.25, false, kAluminumWeightInch).weight, 4.4139, 5e-5);
}

TEST(AngleProperties, ExchangingTheLegsMirrorsTheResults) {
    for (auto [a, b] : {std::pair{8.0, 4.0}, std::pair{3.5, 2.5}, std::pair{150.0, 90.0}}) {
        const AngleResult p = AngleProperties(a, b, 0.4, 0.3, 0.2, false, 3.4032);
        const AngleResult q = AngleProperties(b, a, 0.4, 0.3, 0.2, false, 3.4032);
        EXPECT_DOUBLE_EQ(p.area, q.area);
        EXPECT_DOUBLE_EQ(p.weight, q.weight);
        EXPECT_NEAR(p.x, q.y, 1e-12);
        EXPECT_NEAR(p.ixx, q.iyy, 1e-9 * p.ixx);
        EXPECT_NEAR(p.ixy, q.ixy, 1e-9 * std::abs(p.ixy));
    }
}

TEST(AngleProperties, MetricWeightFactorsAndZeroRadius) {
    const AngleResult steel = AngleProperties(100, 100, 10, 12, 6, true, kSteelWeightMetric);
    EXPECT_NEAR(steel.weight, steel.area / 100 * 0.785, 1e-12);
    const AngleResult al = AngleProperties(100, 100, 10, 12, 6, true, kAluminumWeightMetric);
    EXPECT_NEAR(al.weight, al.area / 100 * 0.272, 1e-12);
    // EN L100x100x10: area 1915 mm2 and 15.036 kg/m shown; Ixx within 1 % of the 176.7 cm4 tabulated.
    ShapeFamily f = OneRow(QStringLiteral("100,100,10,12,6"));
    const auto rows = AngleRows(f, true, kSteelWeightMetric);
    ASSERT_EQ(rows.size(), 1u);
    const AngleTexts t = AngleBoxTexts(rows[0], true);
    EXPECT_EQ(t.area, QStringLiteral("1915"));
    EXPECT_EQ(t.weight, QStringLiteral("15.036"));
    EXPECT_NEAR(rows[0].ixx, 176.7e4, 0.01 * 176.7e4);
    // A zero radius is computed as 0.000001 mm in metric tables, as 0 in inch tables.
    EXPECT_DOUBLE_EQ(AngleProperties(50, 50, 5, 0, 0, true, 1).area,
                     AngleProperties(50, 50, 5, 0.000001, 0.000001, true, 1).area);
    EXPECT_EQ(AngleProperties(2, 2, 0.25, 0, 0, false, 1).area, 2 * 0.25 + 1.75 * 0.25);
    EXPECT_EQ(AngleWeightFactor(QStringLiteral("steel"), true), 0.0);
    EXPECT_EQ(AngleWeightFactor(QStringLiteral("Aluminum"), false), kAluminumWeightInch);
}

TEST(AngleRows, TextsOfTheBrowser) {
    ShapeFamily f = OneRow(QStringLiteral("6,4,0.5,0.5,0.25"));
    const auto rows = AngleRows(f, false, kSteelWeightInch);
    ASSERT_EQ(rows.size(), 1u);
    const AngleTexts t = AngleBoxTexts(rows[0], false);
    EXPECT_EQ(t.area, QStringLiteral("4.777"));
    EXPECT_EQ(t.weight, QStringLiteral("16.256"));
    EXPECT_EQ(t.y, QStringLiteral("1.965"));
    EXPECT_EQ(t.x, QStringLiteral(".976"));
    EXPECT_EQ(t.ixx, QStringLiteral("17.253"));
    EXPECT_EQ(t.iyy, QStringLiteral("6.156"));
    EXPECT_EQ(t.z, QStringLiteral("1.68"));
    EXPECT_EQ(t.izz, QStringLiteral("3.549"));
    EXPECT_EQ(t.thickness, QStringLiteral("0.5"));
    EXPECT_EQ(AngleItem(rows[0], false), QStringLiteral("6.000  x  4.000  x  0.500"));
    // Metric: whole millimetres in the item; the thickness box keeps its fraction.
    ShapeFamily m = OneRow(QStringLiteral("45,45,4.5,7,3.5"));
    const auto mr = AngleRows(m, true, kSteelWeightMetric);
    ASSERT_EQ(mr.size(), 1u);
    EXPECT_EQ(AngleItem(mr[0], true), QStringLiteral("45  x  45  x  5"));
    EXPECT_EQ(AngleBoxTexts(mr[0], true).thickness, QStringLiteral("4.5"));
    EXPECT_FALSE(AngleBoxTexts(mr[0], true).ixx.contains(u'.'));
}

TEST(AngleRows, UnusableRowsAreSkipped) {
    ShapeFamily f;
    const char* lines[] = {"4,4,0.5,0.375,0.25", "4,x,0.5,0.375,0.25",    "0,0,0,0,0",
                           "1,1,2,0,0",          "1e200,1e200,1e200,0,0", "3,3,0.25,0.25,0.125"};
    int n = 10;
    for (const char* l : lines) f.rows.push_back({QString::fromLatin1(l).split(u','), n++});
    const auto rows = AngleRows(f, false, kSteelWeightInch);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].leg1, 3.0);
    EXPECT_EQ(f.report.refusedLines(), 4);
    EXPECT_EQ(f.report.firstRefusedLine(), 11);
}
