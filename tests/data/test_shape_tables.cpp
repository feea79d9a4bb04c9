// The shipped shape tables structre.dat and structrm.dat: every family once in each file, rows
// of the right width and figures, anchors against the published tables in each family and band,
// and every metric row agreeing with its inch twin. The aluminium angles are checked size by size
// against the published table the generator reads, and their computed properties against the
// published ones.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "common/numbers.h"
#include "materials/angle_calc.h"
#include "materials/shape_calc.h"
#include "materials/shape_table.h"
#include "support/test_run.h"

using namespace kvt;

namespace {

QString Table(bool metric) {
    return kvt::test::SourceDataDir() +
           (metric ? QStringLiteral("/structrm.dat") : QStringLiteral("/structre.dat"));
}

struct Family {
    const char* section;
    int fields;
    int capacity;
};
const Family kFamilies[] = {
    {"[STEEL W-BEAMS]", 9, 200},
    {"[STEEL S-BEAMS]", 9, 200},
    {"[STEEL CHANNELS]", 10, 99},
    {"[ALUMINUM ASSOCIATION I-BEAMS]", 9, 200},
    {"[ALUMINUM ASSOCIATION CHANNELS]", 10, 99},
    {"[ALUMINUM STANDARD W-BEAMS]", 9, 200},
    {"[ALUMINUM STANDARD CHANNELS]", 10, 99},
    {"[STEEL EQUAL ANGLES]", 5, 200},
    {"[STEEL UNEQUAL ANGLES]", 5, 200},
    {"[ALUMINUM EQUAL ANGLES]", 5, 200},
    {"[ALUMINUM UNEQUAL ANGLES]", 5, 200},
};

ShapeFamily Read(bool metric, const char* section, int fields, int capacity) {
    return ReadShapeFamily(Table(metric), QString::fromLatin1(section), fields, capacity);
}

double N(const QString& s) { return *ReadNumberStrict(s); }

// The row whose first field is `name`.
QStringList Row(bool metric, const char* section, int fields, const char* name) {
    const ShapeFamily f = Read(metric, section, fields, 200);
    for (const ShapeRow& r : f.rows)
        if (r.fields[0] == QLatin1String(name)) return r.fields;
    ADD_FAILURE() << name << " not in " << section;
    return QStringList(fields, QStringLiteral("0"));
}

}  // namespace

TEST(ShapeTables, EveryFamilyOnceWithUsableRows) {
    for (bool metric : {false, true}) {
        QFile file(Table(metric));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        for (const Family& fam : kFamilies) {
            SCOPED_TRACE(std::string(fam.section) + (metric ? " metric" : " inch"));
            EXPECT_EQ(text.count(QString::fromLatin1(fam.section) + QStringLiteral("\r\n")), 1);
            ShapeFamily f = Read(metric, fam.section, fam.fields, fam.capacity);
            ASSERT_EQ(f.status, ShapeFamily::Status::Read);
            EXPECT_GE(f.rows.size(), 1u);
            EXPECT_EQ(f.rowsOverCapacity, 0);
            EXPECT_EQ(f.report.refusedLines(), 0) << f.report.firstReason().toStdString();
            if (fam.fields == 5) {
                const auto rows = AngleRows(f, metric, 1);
                EXPECT_EQ(rows.size(), f.rows.size());
            } else {
                for (const ShapeRow& r : f.rows) {
                    for (int i = 1; i < fam.fields; ++i)
                        EXPECT_TRUE(ReadNumberStrict(r.fields[i]).has_value()) << r.fields[0].toStdString();
                    EXPECT_GT(N(r.fields[7]), 0);
                    EXPECT_GT(N(r.fields[8]), 0);
                }
            }
            EXPECT_EQ(f.report.refusedLines(), 0) << f.report.firstReason().toStdString();
        }
    }
}

TEST(ShapeTables, BeamAndChannelAnchorsInEachBand) {
    struct Anchor {
        bool metric;
        const char* section;
        int fields;
        const char* name;
        std::vector<double> figures;  // fields 2.. as the file orders them
    } anchors[] = {
        // AISC v15.0: weight, d, tw, bf, tf, A, Ix, Iy.
        {false, "[STEEL W-BEAMS]", 9, "W8X31", {31, 8.00, 0.285, 8.00, 0.435, 9.13, 110, 37.1}},
        {true, "[STEEL W-BEAMS]", 9, "W200X46.1", {46.1, 203, 7.24, 203, 11.0, 5890, 45.8e6, 15.4e6}},
        {false, "[STEEL W-BEAMS]", 9, "W36X135", {135, 35.6, 0.600, 12.0, 0.790, 39.9, 7800, 225}},
        {false, "[STEEL W-BEAMS]", 9, "W14X90", {90, 14.0, 0.440, 14.5, 0.710, 26.5, 999, 362}},
        {false, "[STEEL W-BEAMS]", 9, "W4X13", {13, 4.16, 0.280, 4.06, 0.345, 3.83, 11.3, 3.86}},
        {false, "[STEEL S-BEAMS]", 9, "S24X121", {121, 24.5, 0.800, 8.05, 1.09, 35.5, 3160, 83.0}},
        {true, "[STEEL S-BEAMS]", 9, "S75X8.5", {8.5, 76.2, 4.32, 59.2, 6.60, 1070, 1.04e6, 0.186e6}},
        // Channels: d, weight, tw, bf, tf, A, Ix, Iy, x.
        {false,
         "[STEEL CHANNELS]",
         10,
         "C10X15.3",
         {10.0, 15.3, 0.240, 2.60, 0.436, 4.48, 67.3, 2.27, 0.634}},
        {true,
         "[STEEL CHANNELS]",
         10,
         "C250X22.8",
         {254, 22.8, 6.10, 66.0, 11.1, 2890, 28.0e6, 0.945e6, 16.1}},
        {false, "[STEEL CHANNELS]", 10, "C15X50", {15.0, 50, 0.716, 3.72, 0.650, 14.7, 404, 11.0, 0.799}},
        {false, "[STEEL CHANNELS]", 10, "C3X4.1", {3.00, 4.1, 0.170, 1.41, 0.273, 1.20, 1.65, 0.191, 0.437}},
        // Aluminum Design Manual.
        {false,
         "[ALUMINUM ASSOCIATION I-BEAMS]",
         9,
         "I6X4.030",
         {4.030, 6.00, 0.19, 4.00, 0.29, 3.427, 21.99, 3.10}},
        {false,
         "[ALUMINUM ASSOCIATION CHANNELS]",
         10,
         "CS5X3.089",
         {5.00, 3.089, 0.19, 2.75, 0.32, 2.627, 11.14, 2.05, 0.95}},
        {false,
         "[ALUMINUM STANDARD CHANNELS]",
         10,
         "C10X5.268",
         {10.0, 5.268, 0.240, 2.60, 0.436, 4.48, 67.3, 2.27, 0.634}},
        {false,
         "[ALUMINUM STANDARD W-BEAMS]",
         9,
         "S3X1.952",
         {1.952, 3.00, 0.170, 2.33, 0.260, 1.66, 2.50, 0.447}},
    };
    for (const Anchor& a : anchors) {
        const QStringList row = Row(a.metric, a.section, a.fields, a.name);
        for (size_t i = 0; i < a.figures.size(); ++i)
            EXPECT_NEAR(N(row[int(i) + 1]), a.figures[i], 1e-9 * a.figures[i] + 1e-12)
                << a.name << " field " << i + 2;
    }
}

TEST(ShapeTables, MetricRowsAreTheTwinsOfTheInchRows) {
    const double len = 25.4, w = 1.48816394, area = 645.16, mom = 416231.4256;
    for (const Family& fam : kFamilies) {
        if (fam.fields == 5) continue;  // metric steel angles are EN sizes, not twins
        const ShapeFamily in = Read(false, fam.section, fam.fields, fam.capacity);
        const ShapeFamily mm = Read(true, fam.section, fam.fields, fam.capacity);
        ASSERT_EQ(in.rows.size(), mm.rows.size()) << fam.section;
        const bool channel = fam.fields == 10;
        const std::vector<double> beam = {w, len, len, len, len, area, mom, mom};
        const std::vector<double> chan = {len, w, len, len, len, area, mom, mom, len};
        const std::vector<double>& factors = channel ? chan : beam;
        for (size_t r = 0; r < in.rows.size(); ++r) {
            for (size_t i = 0; i < factors.size(); ++i) {
                const double expect = N(in.rows[r].fields[int(i) + 1]) * factors[i];
                const double got = N(mm.rows[r].fields[int(i) + 1]);
                const double tol = factors[i] == w ? 0.05 : 0.01;
                EXPECT_NEAR(got, expect, tol * expect)
                    << fam.section << " " << in.rows[r].fields[0].toStdString() << " / "
                    << mm.rows[r].fields[0].toStdString() << " field " << i + 2;
            }
        }
    }
}

TEST(ShapeTables, AngleAnchorsAgainstTheTabulatedProperties) {
    struct Anchor {
        bool metric;
        const char* section;
        double a, b, t;
        double area, ix, iy, iz;  // tabulated (iz 0: not checked)
    } anchors[] = {
        {false, "[STEEL EQUAL ANGLES]", 4, 4, 0.5, 3.75, 5.52, 5.52, 2.25},
        {false, "[STEEL UNEQUAL ANGLES]", 6, 4, 0.5, 4.75, 17.3, 6.22, 3.54},
        {false, "[STEEL EQUAL ANGLES]", 12, 12, 1.375, 31.1, 413, 413, 165},
        {false, "[STEEL UNEQUAL ANGLES]", 2.5, 1.5, 0.1875, 0.724, 0.464, 0.126, 0.0754},
        {true, "[STEEL EQUAL ANGLES]", 100, 100, 10, 1915, 176.7e4, 176.7e4, 0},
        {true, "[STEEL UNEQUAL ANGLES]", 200, 100, 10, 2920, 1220e4, 210e4, 0},
    };
    for (const Anchor& an : anchors) {
        ShapeFamily f = Read(an.metric, an.section, 5, 200);
        const auto rows = AngleRows(f, an.metric, 1);
        const AngleRow* hit = nullptr;
        for (const AngleRow& r : rows)
            if (r.leg1 == an.a && r.leg2 == an.b && std::abs(r.thickness - an.t) < 1e-6) hit = &r;
        ASSERT_NE(hit, nullptr) << an.a << "x" << an.b << "x" << an.t;
        EXPECT_NEAR(hit->area, an.area, 0.01 * an.area) << an.a << "x" << an.b;
        EXPECT_NEAR(hit->ixx, an.ix, 0.03 * an.ix) << an.a << "x" << an.b;
        EXPECT_NEAR(hit->iyy, an.iy, 0.03 * an.iy) << an.a << "x" << an.b;
        if (an.iz > 0) {
            EXPECT_NEAR(hit->izz, an.iz, 0.03 * an.iz) << an.a << "x" << an.b;
        }
    }
}

TEST(ShapeTables, EveryEqualLegAngleTakesFortyFiveDegrees) {
    for (bool metric : {false, true}) {
        std::vector<ShapeRow> rows = Read(metric, "[STEEL EQUAL ANGLES]", 5, 200).rows;
        const std::vector<ShapeRow> aluminium = Read(metric, "[ALUMINUM EQUAL ANGLES]", 5, 200).rows;
        rows.insert(rows.end(), aluminium.begin(), aluminium.end());
        for (const ShapeRow& r : rows) {
            const AngleResult p = AngleProperties(N(r.fields[0]), N(r.fields[1]), N(r.fields[2]),
                                                  N(r.fields[3]), N(r.fields[4]), metric, 1);
            EXPECT_EQ(p.theta, 45.0);
            EXPECT_NEAR(p.z, p.x * std::sqrt(2.0), 1e-6 * p.z);
            EXPECT_NEAR(p.izz, p.ixx + p.ixy, 1e-6 * p.ixx);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Aluminium angles against the Aluminum Design Manual's table of Aluminum Association standard
// angles (tools/shape_sources/aluminum_angles.csv, the generator's source, as published).

namespace {

struct PublishedAngle {
    std::string size;
    double d, b, t, r1, r2;                 // in
    double area, weight, x, y, ix, iy, iz;  // in2, lb/ft, in, in, in4
};

std::vector<PublishedAngle> PublishedAluminiumAngles() {
    QFile file(kvt::test::SourceDataDir() + QStringLiteral("/../tools/shape_sources/aluminum_angles.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    std::vector<PublishedAngle> out;
    if (lines.isEmpty()) return out;
    const QStringList head = lines[0].trimmed().split(u',');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].trimmed().split(u',');
        EXPECT_EQ(f.size(), head.size()) << lines[i].toStdString();
        const auto col = [&](const char* name) {
            const qsizetype c = head.indexOf(QLatin1String(name));
            return c >= 0 && c < f.size() ? N(f[c]) : std::nan("");
        };
        out.push_back({f[head.indexOf(QStringLiteral("Size"))].toStdString(), col("d"), col("b"), col("t"),
                       col("R1"), col("R2"), col("A"), col("W"), col("x"), col("y"), col("Ix"), col("Iy"),
                       col("Iz")});
    }
    return out;
}

const char* AluminiumSection(const PublishedAngle& p) {
    return p.d == p.b ? "[ALUMINUM EQUAL ANGLES]" : "[ALUMINUM UNEQUAL ANGLES]";
}

// The metric rows are the inch sizes converted by 25.4 mm/in (written to four digits).
constexpr double kMm = 25.4;
constexpr double kMetricSlack = 0.05;  // mm

bool SameSize(const QStringList& row, const PublishedAngle& p, bool metric, bool withRadii) {
    const double s = metric ? kMm : 1;
    const double slack = metric ? kMetricSlack : 0;
    const double want[] = {p.d, p.b, p.t, p.r1, p.r2};
    for (int i = 0; i < (withRadii ? 5 : 3); ++i)
        if (!(std::abs(N(row[i]) - want[i] * s) <= slack)) return false;
    return true;
}

}  // namespace

TEST(ShapeTables, AluminiumAnglesHoldEveryPublishedSizeOnceInOrderOfSize) {
    const std::vector<PublishedAngle> published = PublishedAluminiumAngles();
    ASSERT_EQ(published.size(), 116u);
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inch");
        std::map<std::string, size_t> perSection;
        for (const PublishedAngle& p : published) ++perSection[AluminiumSection(p)];
        EXPECT_EQ(perSection["[ALUMINUM EQUAL ANGLES]"], 49u);
        EXPECT_EQ(perSection["[ALUMINUM UNEQUAL ANGLES]"], 67u);
        for (const auto& [section, count] : perSection) {
            const ShapeFamily f = Read(metric, section.c_str(), 5, 200);
            // No row besides the published sizes.
            EXPECT_EQ(f.rows.size(), count) << section;
            // Leg 1, then leg 2, then thickness, each size after the one before.
            for (size_t r = 1; r < f.rows.size(); ++r) {
                const QStringList& a = f.rows[r - 1].fields;
                const QStringList& b = f.rows[r].fields;
                EXPECT_LT(std::make_tuple(N(a[0]), N(a[1]), N(a[2])),
                          std::make_tuple(N(b[0]), N(b[1]), N(b[2])))
                    << section << " line " << f.rows[r].line;
            }
            // Each published size exactly once, with its legs, thickness and both radii (inch
            // figures exactly as published).
            for (const PublishedAngle& p : published) {
                if (section != AluminiumSection(p)) continue;
                int found = 0;
                for (const ShapeRow& row : f.rows) found += SameSize(row.fields, p, metric, true);
                EXPECT_EQ(found, 1) << p.size;
            }
        }
    }
}

TEST(ShapeTables, AluminiumAnglePropertiesAgreeWithThePublishedFigures) {
    // One size of each leg size group. Other sizes of the same groups agree as closely, except
    // that the published I z-z of the thinner sizes lies 5 to 12 % below the computed one (the
    // computed value agrees with the exact figure of the filleted section to 1 %).
    const char* anchors[] = {
        // equal legs
        "L 1 1/2 x 1 1/2 x 1/4",
        "L 1 3/4 x 1 3/4 x 1/4",
        "L 2 x 2 x 1/4",
        "L 2 1/2 x 2 1/2 x 3/8",
        "L 3 x 3 x 3/8",
        "L 3 1/2 x 3 1/2 x 1/2",
        "L 4 x 4 x 1/2",
        "L 5 x 5 x 1/2",
        "L 6 x 6 x 1/2",
        "L 8 x 8 x 3/4",
        // unequal legs
        "L 1 3/4 x 1 1/4 x 3/16",
        "L 2 x 1 x 3/16",
        "L 2 x 1 1/4 x 1/4",
        "L 2 x 1 1/2 x 3/16",
        "L 2 x 1 3/4 x 1/4",
        "L 2 1/4 x 1 1/2 x 1/4",
        "L 2 1/2 x 1 1/4 x 1/8",
        "L 2 1/2 x 1 1/2 x 1/4",
        "L 2 1/2 x 2 x 3/16",
        "L 3 x 1 1/2 x 1/4",
        "L 3 x 2 x 3/8",
        "L 3 x 2 1/2 x 3/8",
        "L 3 1/2 x 3 x 3/8",
        "L 4 x 3 x 3/8",
        "L 4 x 3 1/2 x 1/2",
        "L 5 x 3 x 1/2",
        "5 x 3 1/2 x 3/8",
        "6 x 3 x 3/8",
        "6 x 3 1/2 x 1/2",
        "6 x 4 x 1/2",
        "7 x 4 x 1/2",
        "8 x 6 x 3/4",
    };
    const std::vector<PublishedAngle> published = PublishedAluminiumAngles();
    // Every leg size group has its anchor.
    std::set<std::pair<double, double>> groups, anchored;
    for (const PublishedAngle& p : published) groups.insert({p.d, p.b});

    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inch");
        const double len = metric ? kMm : 1, area = len * len, mom = area * area;
        const double weight = metric ? 1.48816394 : 1;  // kg/m per lb/ft
        const double k = AngleWeightFactor(QStringLiteral("Aluminum"), metric);
        std::map<std::string, std::vector<AngleRow>> families;
        std::map<std::string, ShapeFamily> raw;
        for (const char* section : {"[ALUMINUM EQUAL ANGLES]", "[ALUMINUM UNEQUAL ANGLES]"}) {
            raw[section] = Read(metric, section, 5, 200);
            families[section] = AngleRows(raw[section], metric, k);
            ASSERT_EQ(families[section].size(), raw[section].rows.size()) << section;
        }
        for (const char* name : anchors) {
            const auto p = std::find_if(published.begin(), published.end(),
                                        [&](const PublishedAngle& a) { return a.size == name; });
            ASSERT_NE(p, published.end()) << name;
            anchored.insert({p->d, p->b});
            const std::string section = AluminiumSection(*p);
            const AngleRow* hit = nullptr;
            for (size_t r = 0; r < raw[section].rows.size(); ++r)
                if (SameSize(raw[section].rows[r].fields, *p, metric, false)) hit = &families[section][r];
            ASSERT_NE(hit, nullptr) << name;
            SCOPED_TRACE(name);
            EXPECT_NEAR(hit->area, p->area * area, 0.02 * p->area * area);
            EXPECT_NEAR(hit->weight, p->weight * weight, 0.02 * p->weight * weight);
            EXPECT_NEAR(hit->x, p->x * len, 0.02 * len);
            EXPECT_NEAR(hit->y, p->y * len, 0.02 * len);
            EXPECT_NEAR(hit->ixx, p->ix * mom, 0.03 * p->ix * mom);
            EXPECT_NEAR(hit->iyy, p->iy * mom, 0.03 * p->iy * mom);
            EXPECT_NEAR(hit->izz, p->iz * mom, 0.05 * p->iz * mom);
        }
    }
    EXPECT_EQ(anchored, groups);
}
