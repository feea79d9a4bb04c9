#pragma once
// Section properties of a structural angle from its two legs, thickness, root (fillet) radius and
// toe radius, with the fillet and toe roundings taken into account; and what the angle browser
// shows of each angle.
#include <QString>
#include <vector>

#include "materials/shape_table.h"

namespace kvt {

constexpr int kAngleFields = 5;
constexpr int kAngleCapacity = 200;

// Weight per length per unit area: kg/m per cm2 (metric) and lb/ft per in2 (inch).
constexpr double kSteelWeightMetric = 0.785;
constexpr double kAluminumWeightMetric = 0.272;
constexpr double kSteelWeightInch = 3.4032;
constexpr double kAluminumWeightInch = 1.176;

// The weight factor of a material ("Steel" or "Aluminum", compared exactly) in a unit system;
// 0 for any other material.
double AngleWeightFactor(const QString& material, bool metric);

struct AngleResult {
    double area = 0;    // mm2 / in2
    double weight = 0;  // kg/m / lb/ft
    double x = 0;       // distance of the y-y axis from the back of leg 1
    double y = 0;       // distance of the x-x axis from the back of leg 2
    double z = 0;       // distance of the z-z axis from the heel
    double ixx = 0, iyy = 0, izz = 0;
    double ixy = 0;    // product of inertia about the centroidal axes
    double theta = 0;  // principal angle, degrees
};

// a = leg 1 (upright), b = leg 2, t = thickness, r1 = root radius, r2 = toe radius, in the table's
// units; `metric`: a millimetre table (a zero radius is taken as 0.000001 mm); k the weight factor.
AngleResult AngleProperties(double a, double b, double t, double r1, double r2, bool metric, double k);

// An angle as the browser stores it: the legs as read, the rest as the precision it is kept in.
struct AngleRow {
    double leg1 = 0, leg2 = 0;
    float thickness = 0;
    double weight = 0;
    float area = 0;
    double x = 0, y = 0, z = 0;
    float ixx = 0, iyy = 0, izz = 0;
};

// The family's rows as angles with their properties. A row with a field that is not a number, an
// area not above 0 or any result that is not finite is left out and told in family.report.
std::vector<AngleRow> AngleRows(ShapeFamily& family, bool metric, double k);

// Legs and thickness through "0" (metric) or "0.000" (inch), joined by "  x  ".
QString AngleItem(const AngleRow& row, bool metric);

struct AngleTexts {
    QString leg1, leg2, thickness, weight, area, x, y, z, ixx, iyy, izz;
};
// `metric`: area and moments through "#", else "#.###".
AngleTexts AngleBoxTexts(const AngleRow& row, bool metric);

}  // namespace kvt
