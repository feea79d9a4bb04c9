// The straight-sided figures of Areas of Plane Figures: square, rectangle, parallelogram,
// trapezoid, trapezium, the right, acute and obtuse triangles and the regular polygon.
//
// Square roots are taken as powers of 0.5 and the polygon's pi and 2 pi are the literals the
// window has always used, so every result matches the figures' published values digit for digit.
// A square root of a negative or a division by zero gives a value that is not finite, which the
// write-back turns into an empty box and one beep.
#include <cmath>

#include "math/areas_calc.h"

namespace kvt {

namespace {

double Root(double x) { return std::pow(x, 0.5); }
double Root2() { return std::pow(2.0, 0.5); }

}  // namespace

FigureOutput SquareFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"s", "d", "Area"});
    double s = v[0], d = v[1], area = v[2];
    // The entered box may hold 0: zeros come out and are not written.
    switch (in.last_box) {
        case 0:
            if (s >= 0) {
                d = s * Root2();
                area = s * s;
            }
            break;
        case 1:
            if (d >= 0) {
                s = d / Root2();
                area = s * s;
            }
            break;
        case 2:
            if (area >= 0) {
                s = Root(area);
                d = s * Root2();
            }
            break;
    }
    WriteBack(out, {s, d, area});
    return out;
}

FigureOutput RectangleFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"a", "b", "d", "Area"});
    double a = v[0], b = v[1], d = v[2], area = v[3];
    // The entered box must be given; its first partner given decides. A diagonal shorter than its
    // side has no rectangle: the root of a negative empties the side and the area.
    switch (in.last_box) {
        case 0:
            if (!(a > 0)) break;
            if (b > 0) {
                d = Root(a * a + b * b);
                area = a * b;
            } else if (d > 0) {
                b = Root(d * d - a * a);
                area = a * b;
            } else if (area > 0) {
                b = area / a;
                d = Root(a * a + b * b);
            }
            break;
        case 1:
            if (!(b > 0)) break;
            if (a > 0) {
                d = Root(a * a + b * b);
                area = a * b;
            } else if (d > 0) {
                a = Root(d * d - b * b);
                area = a * b;
            } else if (area > 0) {
                a = area / b;
                d = Root(a * a + b * b);
            }
            break;
        case 2:
            if (!(d > 0)) break;
            if (a > 0) {
                b = Root(d * d - a * a);
                area = a * b;
            } else if (b > 0) {
                a = Root(d * d - b * b);
                area = a * b;
            }
            break;
        case 3:
            if (!(area > 0)) break;
            if (a > 0) {
                b = area / a;
                d = Root(a * a + b * b);
            } else if (b > 0) {
                a = area / b;
                d = Root(a * a + b * b);
            }
            break;
    }
    WriteBack(out, {a, b, d, area});
    return out;
}

FigureOutput ParallelogramFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"a", "b", "Area"});
    double a = v[0], b = v[1], area = v[2];
    switch (in.last_box) {
        case 0:
            if (!(a > 0)) break;
            if (b > 0) {
                area = a * b;
            } else if (area > 0) {
                b = area / a;
            }
            break;
        case 1:
            if (!(b > 0)) break;
            if (a > 0) {
                area = a * b;
            } else if (area > 0) {
                a = area / b;
            }
            break;
        case 2:
            if (!(area > 0)) break;
            if (a > 0) {
                b = area / a;
            } else if (b > 0) {
                a = area / b;
            }
            break;
    }
    WriteBack(out, {a, b, area});
    return out;
}

FigureOutput RightTriangleFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"a", "b", "c", "Area"});
    double a = v[0], b = v[1], c = v[2], area = v[3];
    // The hypotenuse with the area: the legs solve b c = 2 Area and b^2 + c^2 = a^2, the longer
    // one into b. With a^2 below 4 Area no right triangle has them: the roots of the negative
    // empty both legs.
    auto legsFromHypotenuseAndArea = [&] {
        const double sum = Root(a * a + 4 * area);
        const double difference = Root(a * a - 4 * area);
        b = (sum + difference) / 2;
        c = (sum - difference) / 2;
    };
    switch (in.last_box) {
        case 0:
            if (!(a > 0)) break;
            if (b > 0) {
                c = Root(a * a - b * b);
                area = b * c / 2;
            } else if (c > 0) {
                b = Root(a * a - c * c);
                area = b * c / 2;
            } else if (area > 0) {
                legsFromHypotenuseAndArea();
            }
            break;
        case 1:
            if (!(b > 0)) break;
            if (a > 0) {
                c = Root(a * a - b * b);
                area = b * c / 2;
            } else if (c > 0) {
                a = Root(b * b + c * c);
                area = b * c / 2;
            } else if (area > 0) {
                c = 2 * area / b;
                a = Root(b * b + c * c);
            }
            break;
        case 2:
            if (!(c > 0)) break;
            if (a > 0) {
                b = Root(a * a - c * c);
                area = b * c / 2;
            } else if (b > 0) {
                a = Root(b * b + c * c);
                area = b * c / 2;
            } else if (area > 0) {
                b = 2 * area / c;
                a = Root(c * c + b * b);
            }
            break;
        case 3:
            if (!(area > 0)) break;
            if (a > 0) {
                legsFromHypotenuseAndArea();
            } else if (b > 0) {
                c = 2 * area / b;
                a = Root(b * b + c * c);
            } else if (c > 0) {
                b = 2 * area / c;
                a = Root(c * c + b * b);
            }
            break;
    }
    WriteBack(out, {a, b, c, area});
    return out;
}

namespace {

// The acute and the obtuse triangle solve alike; only their drawings differ.
FigureOutput GeneralTriangle(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"a", "b", "c", "h", "Area"});
    double a = v[0], b = v[1], c = v[2], h = v[3], area = v[4];
    if ((in.last_box == 1 && h > 0) || (in.last_box == 3 && b > 0)) {
        // Base and height: the sides no longer fit the area and are emptied.
        area = b * h / 2;
        a = 0;
        c = 0;
    } else if (in.last_box < 3 && a > 0 && b > 0 && c > 0) {
        // Heron's formula.
        const double s = (a + b + c) / 2;
        const double p = s * (s - a) * (s - b) * (s - c);
        if (!(p > 0)) {
            out.texts[4] = QStringLiteral("No Solution");
            return out;
        }
        area = Root(p);
        h = 2 * area / b;
    }
    WriteBackOrEmpty(out, 0, a);
    WriteBackOrEmpty(out, 1, b);
    WriteBackOrEmpty(out, 2, c);
    WriteBackOrEmpty(out, 3, h);
    WriteBackOrEmpty(out, 4, area);
    return out;
}

}  // namespace

FigureOutput AcuteTriangleFigure(const FigureInput& in) { return GeneralTriangle(in); }
FigureOutput ObtuseTriangleFigure(const FigureInput& in) { return GeneralTriangle(in); }

FigureOutput TrapezoidFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"a", "b", "h", "Area"});
    const double a = v[0], b = v[1], h = v[2];
    double area = v[3];
    // Whichever box Enter was pressed in; a may be 0 (the triangle).
    if (a >= 0 && b > 0 && h > 0) area = (a + b) * h / 2;
    out.texts[3] = QString();
    WriteBack(out, 3, area);
    return out;
}

FigureOutput TrapeziumFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"a", "b", "c", "h", "H", "Area"});
    const double a = v[0], b = v[1], c = v[2], h = v[3], hh = v[4];
    double area = v[5];
    // a, b and c along the base, h and H the heights of the two upper corners.
    if (a >= 0 && b > 0 && c > 0 && h > 0 && hh > 0) area = ((h + hh) * a + b * h + c * hh) / 2;
    out.texts[5] = QString();
    WriteBack(out, 5, area);
    return out;
}

FigureOutput PolygonFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v =
        SetUpFigure(out, in, {"Number of sides", "D", "d", "R", "r", "a", "b", "s", "Area"});
    const double n = v[0];
    double bigD = v[1], d = v[2], bigR = v[3], r = v[4], a = v[5], b = v[6], s = v[7], area = v[8];
    // A diameter or radius entered gives its partner, whatever n holds.
    if (in.last_box == 1 && bigD > 0) bigR = bigD / 2;
    if (in.last_box == 2 && d > 0) r = d / 2;
    if (in.last_box == 3 && bigR > 0) bigD = 2 * bigR;
    if (in.last_box == 4 && r > 0) d = 2 * r;
    if (n > 2) {
        a = 360 / n;
        b = 180 - a;
        if (s > 0) {
            // A side longer than 2R has no polygon: the root of the negative empties r, d, Area.
            if (bigR > 0) {
                bigD = 2 * bigR;
                r = Root(bigR * bigR - s * s / 4);
                d = 2 * r;
                area = n * s * r / 2;
            } else if (r > 0) {
                d = 2 * r;
                bigR = Root(r * r + s * s / 4);
                bigD = 2 * bigR;
                area = n * s * r / 2;
            }
        } else if (bigR > 0 && r > 0) {
            // An inscribed radius longer than R: s and the area are emptied.
            if (!(bigD > 0)) bigD = 2 * bigR;
            if (!(d > 0)) d = 2 * r;
            s = 2 * Root(bigR * bigR - r * r);
            area = n * s * r / 2;
        } else if (bigR > 0) {
            bigD = 2 * bigR;
            // n times R squared, in that order: (n x R) x R differs in the last digit for some n.
            area = n * (bigR * bigR) * 0.5 * std::sin(kFigureTwoPi / n);
            s = 2 * bigR * std::sin(kFigurePi / n);
            // The inscribed circle from the side just found.
            r = Root(bigR * bigR - s * s / 4);
            d = 2 * r;
        }
    }
    // The number of sides is never rewritten; the area shows only when it was found.
    out.texts[8] = QString();
    WriteBack(out, 1, bigD);
    WriteBack(out, 2, d);
    WriteBack(out, 3, bigR);
    WriteBack(out, 4, r);
    WriteBack(out, 5, a);
    WriteBack(out, 6, b);
    WriteBack(out, 7, s);
    WriteBack(out, 8, area);
    return out;
}

}  // namespace kvt
