#include "materials/angle_calc.h"

#include <cmath>

#include "common/numbers.h"

namespace kvt {

namespace {
// Pi as the formulas write it.
constexpr double kPi = 3.1415926;
}  // namespace

double AngleWeightFactor(const QString& material, bool metric) {
    if (material == QLatin1String("Steel")) return metric ? kSteelWeightMetric : kSteelWeightInch;
    if (material == QLatin1String("Aluminum")) return metric ? kAluminumWeightMetric : kAluminumWeightInch;
    return 0;
}

AngleResult AngleProperties(double a, double b, double t, double r1, double r2, bool metric, double k) {
    if (metric) {
        if (r1 == 0) r1 = 0.000001;
        if (r2 == 0) r2 = 0.000001;
    }
    const double r1s = r1 * r1, r2s = r2 * r2;
    // 1. Area: the two legs, plus the root fillet, less the two toe roundings.
    const double area = b * t + (a - t) * t + 0.2146 * r1s - 0.4292 * r2s;
    // 3, 4. First moments about the backs of leg 2 and leg 1, and the centroid.
    const double sx = b * t * t / 2 + (a * a - t * t) * t / 2 + 0.2146 * r1s * (t + 0.2234 * r1) -
                      0.2146 * r2s * (a + t - 0.4468 * r2);
    const double sy = t * b * b / 2 + (a - t) * t * t / 2 + 0.2146 * r1s * (t + 0.2234 * r1) -
                      0.2146 * r2s * (b + t - 0.4468 * r2);
    const double ybar = sx / area;
    const double xbar = sy / area;
    // 5, 6. Moments of inertia about the backs, moved to the centroid.
    const double ixx = b * t * t * t / 4 + (a - t) * (a + t) * (a + t) * t / 4 +
                       0.2146 * r1s * std::pow(t + 0.2234 * r1, 2) -
                       0.2146 * r2s * (std::pow(t - 0.2234 * r2, 2) + std::pow(a - 0.2234 * r2, 2)) +
                       b * t * t * t / 12 + t * std::pow(a - t, 3) / 12 + 0.0075 * r1s * r1s -
                       0.015 * r2s * r2s - sx * sx / area;
    const double iyy =
        t * b * b * b / 4 + (a - t) * t * t * t / 4 + 0.2146 * r1s * std::pow(t + 0.2234 * r1, 2) -
        0.2146 * r2s * (std::pow(t - 0.2234 * r2, 2) + std::pow(b - 0.2234 * r2, 2)) + t * b * b * b / 12 +
        t * t * t * (a - t) / 12 + 0.0075 * r1s * r1s - 0.015 * r2s * r2s - sy * sy / area;
    // 7. Product of inertia: the two leg rectangles, the toe rectangles and quarter discs, the
    // root fillet.
    const double ixy =
        (a - t - r2) * t / 4 * (a - r2 + t - 2 * ybar) * (t - 2 * xbar) +
        (b - r2) * t / 4 * (b - r2 - 2 * xbar) * (t - 2 * ybar) +
        r2 * (t - r2) / 4 *
            ((2 * a - r2 - 2 * ybar) * (t - r2 - 2 * xbar) + (t - r2 - 2 * ybar) * (2 * b - r2 - 2 * xbar)) +
        kPi * r2s / 4 *
            ((a - 0.5756 * r2 - ybar) * (t - 0.5756 * r2 - xbar) +
             (t - ybar - 0.5756 * r2) * (b - 0.5756 * r2 - xbar)) -
        0.0033 * r2s * r2s - 0.0108 * r1s * r1s +
        0.2146 * r1s * (t + 0.5756 * r1 - ybar) * (t + 0.5756 * r1 - xbar);

    // Metric tables carry centimetres from here on; the results go back to millimetres.
    const double len = metric ? 10.0 : 1.0;        // mm per cm
    const double sq = len * len, quart = sq * sq;  // mm2 per cm2, mm4 per cm4
    const double aU = area / sq, xU = xbar / len, yU = ybar / len;
    const double ixxU = ixx / quart, iyyU = iyy / quart, ixyU = ixy / quart;

    // 2. Weight: the area (in cm2 for metric tables) times the factor.
    const double weight = aU * k;
    // 8. Principal angle. Equal legs (or moments equal as stored) take 45 degrees: the two double
    // moments of an equal-leg angle differ in their last digits, which the arc tangent would turn
    // into -45 and the larger principal moment.
    double theta;
    if (a == b || static_cast<float>(ixx) == static_cast<float>(iyy))
        theta = 45;
    else
        theta = std::atan(2 * ixyU / (iyyU - ixxU)) / 2 * 180 / kPi;
    // 9 - 11.
    const double th = theta * kPi / 180;
    const double zU = yU * std::sin(th) + xU * std::cos(th);
    const double izzU = ixxU * std::pow(std::sin(th), 2) + iyyU * std::pow(std::cos(th), 2) +
                        ixyU * std::sin(theta * kPi / 90);

    AngleResult r;
    r.area = aU * sq;
    r.weight = weight;
    r.x = xU * len;
    r.y = yU * len;
    r.z = zU * len;
    r.ixx = ixxU * quart;
    r.iyy = iyyU * quart;
    r.izz = izzU * quart;
    r.ixy = ixyU * quart;
    r.theta = theta;
    return r;
}

std::vector<AngleRow> AngleRows(ShapeFamily& family, bool metric, double k) {
    std::vector<AngleRow> rows;
    for (const ShapeRow& sr : family.rows) {
        double v[kAngleFields];
        bool ok = true;
        for (int i = 0; i < kAngleFields && ok; ++i) {
            auto n = ReadNumberStrict(sr.fields[i]);
            ok = n && std::isfinite(*n);
            if (ok) v[i] = *n;
        }
        AngleResult p;
        if (ok) {
            p = AngleProperties(v[0], v[1], v[2], v[3], v[4], metric, k);
            ok = p.area > 0;
            for (double d : {p.area, p.weight, p.x, p.y, p.z, p.ixx, p.iyy, p.izz})
                ok = ok && std::isfinite(d) && std::isfinite(static_cast<float>(d));
        }
        if (!ok) {
            family.report.refuse(sr.line, QStringLiteral("its section properties cannot be worked out"));
            continue;
        }
        AngleRow r;
        r.leg1 = v[0];
        r.leg2 = v[1];
        r.thickness = static_cast<float>(v[2]);
        r.weight = p.weight;
        r.area = static_cast<float>(p.area);
        r.x = p.x;
        r.y = p.y;
        r.z = p.z;
        r.ixx = static_cast<float>(p.ixx);
        r.iyy = static_cast<float>(p.iyy);
        r.izz = static_cast<float>(p.izz);
        rows.push_back(r);
    }
    return rows;
}

QString AngleItem(const AngleRow& row, bool metric) {
    const QString mask = metric ? QStringLiteral("0") : QStringLiteral("0.000");
    const QString sep = QStringLiteral("  x  ");
    return FormatWithMask(row.leg1, mask) + sep + FormatWithMask(row.leg2, mask) + sep +
           FormatWithMask(static_cast<double>(row.thickness), mask);
}

AngleTexts AngleBoxTexts(const AngleRow& row, bool metric) {
    const QString fine = QStringLiteral("#.###");
    const QString big = metric ? QStringLiteral("#") : fine;
    return {NumberText(row.leg1),
            NumberText(row.leg2),
            NumberText(row.thickness),
            FormatWithMask(row.weight, fine),
            FormatWithMask(static_cast<double>(row.area), big),
            FormatWithMask(row.x, fine),
            FormatWithMask(row.y, fine),
            FormatWithMask(row.z, fine),
            FormatWithMask(static_cast<double>(row.ixx), big),
            FormatWithMask(static_cast<double>(row.iyy), big),
            FormatWithMask(static_cast<double>(row.izz), big)};
}

}  // namespace kvt
