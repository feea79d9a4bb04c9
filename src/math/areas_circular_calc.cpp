// The figures of Areas of Plane Figures bounded by circular arcs: circle, sector, segment, ring,
// ring segment and fillet.
//
// Pi is the literal 3.14159265358979, with 180/pi and pi/180 worked out from it at each use, as the
// figures have always computed them; results are compared with these. A square root of a negative
// or a division by zero gives a value that is not finite, which the write-back turns into an empty
// box and one beep.
#include <cmath>
#include <functional>

#include "common/numbers.h"
#include "common/unit_factors.h"
#include "math/areas_calc.h"

namespace kvt {

namespace {

constexpr double kPi = kFigurePi;

double Power(double x) { return std::pow(x, 0.5); }
double Root2() { return std::pow(2.0, 0.5); }

// The search gives up past this radius, and refines in these steps.
constexpr double kSearchLimit = 1000000;
constexpr double kSearchSteps[] = {0.1, 0.01, 0.0001, 0.000001};

}  // namespace

FigureOutput CircleFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"D", "r", "Circumference", "Area"});
    double d = v[0], r = v[1], circumference = v[2], area = v[3];
    // The entered box may hold 0: zeros come out and are not written.
    switch (in.last_box) {
        case 0:
            if (d >= 0) {
                r = d / 2;
                circumference = d * kPi;
                area = r * r * kPi;
            }
            break;
        case 1:
            if (r >= 0) {
                d = 2 * r;
                circumference = d * kPi;
                area = r * r * kPi;
            }
            break;
        case 2:
            if (circumference >= 0) {
                d = circumference / kPi;
                r = d / 2;
                area = r * r * kPi;
            }
            break;
        case 3:
            if (area >= 0) {
                r = std::sqrt(area / kPi);
                d = 2 * r;
                circumference = d * kPi;
            }
            break;
    }
    WriteBack(out, {d, r, circumference, area});
    return out;
}

FigureOutput SectorFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"L", "a", "r", "Area"});
    double len = v[0], a = v[1], r = v[2], area = v[3];
    // The entered box must be given; its first partner given decides.
    switch (in.last_box) {
        case 0:
            if (!(len > 0)) break;
            if (a > 0) {
                r = (len / a) * kFigureDegreesPerRadian;
                area = (r * len) / 2;
            } else if (r > 0) {
                a = (len / r) * kFigureDegreesPerRadian;
                area = (r * len) / 2;
            } else if (area > 0) {
                r = (2 * area) / len;
                a = (len / r) * kFigureDegreesPerRadian;
            }
            break;
        case 1:
            if (!(a > 0)) break;
            if (len > 0) {
                r = (len / a) * kFigureDegreesPerRadian;
                area = (r * len) / 2;
            } else if (r > 0) {
                len = (kFigureRadiansPerDegree * r) * a;
                area = (r * len) / 2;
            } else if (area > 0) {
                r = Power((360 * area) / (kPi * a));
                len = (kFigureRadiansPerDegree * r) * a;
            }
            break;
        case 2:
            if (!(r > 0)) break;
            if (a > 0) {
                len = (kFigureRadiansPerDegree * r) * a;
                area = (r * len) / 2;
            } else if (len > 0) {
                a = (len / r) * kFigureDegreesPerRadian;
                area = (r * len) / 2;
            } else if (area > 0) {
                len = (2 * area) / r;
                a = (len / r) * kFigureDegreesPerRadian;
            }
            break;
        case 3:
            if (!(area > 0)) break;
            if (len > 0) {
                r = (2 * area) / len;
                a = (len / r) * kFigureDegreesPerRadian;
            } else if (a > 0) {
                r = Power((360 * area) / (kPi * a));
                len = (kFigureRadiansPerDegree * r) * a;
            } else if (r > 0) {
                len = (2 * area) / r;
                a = (len / r) * kFigureDegreesPerRadian;
            }
            break;
    }
    WriteBack(out, {len, a, r, area});
    return out;
}

double SegmentRise(double r, double a) { return r * (1 - std::cos((kSegmentRadiansPerDegree * a) / 2)); }

double SegmentChord(double r, double h) { return Power(((2 * r) - h) * h) * 2; }

SegmentSearch SegmentRadiusSearch(double len, double c, const std::function<void(double)>& onTrial) {
    SegmentSearch s;
    // No chord reaches its arc: with c >= L no trial chord ever exceeds c.
    if (!(len > 0 && c > 0 && c < len) || !std::isfinite(len)) return s;
    double start = len / kPi;  // the half circle
    double stoppedAt = 0;
    double stoppedStep = 0;
    long passTrials = 0;
    for (int pass = 0; pass < 4; ++pass) {
        const double step = kSearchSteps[pass];
        bool stopped = false;
        passTrials = 0;
        double r = start;
        while (r <= kSearchLimit) {
            ++s.trials;
            ++passTrials;
            // A radius of 0 or below has no arc: it counts as a chord not above c.
            if (r > 0) {
                const double a = (kFigureDegreesPerRadian * len) / r;
                const double h = SegmentRise(r, a);
                const double chord = SegmentChord(r, h);
                if (onTrial) onTrial(chord);
                if (chord > c) {
                    s.r = r;
                    s.a = a;
                    s.h = h;
                    stopped = true;
                    break;
                }
            }
            // A finer pass that runs a whole coarse step past where the coarser one stopped has
            // lost the bracket (the chord does not rise there, among arcs winding round more than
            // once); it would step on at a millionth towards the limit for nothing.
            if (pass > 0 && r > stoppedAt + stoppedStep) return s;
            r += step;
        }
        // No chord above c up to the limit: the radius lies beyond it.
        if (!stopped) return s;
        stoppedAt = r;
        stoppedStep = step;
        start = r - step;
    }
    // Found only when the finest pass bracketed the radius within its step (a first-trial stop
    // brackets nothing: the radius lies below the start) and the arc does not wind round the
    // circle more than once.
    s.found = passTrials > 1 && s.a < 360;
    return s;
}

FigureOutput SegmentFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"L", "a", "r", "c", "h", "Area"});
    double len = v[0], a = v[1], r = v[2], c = v[3], h = v[4], area = v[5];
    // With the radius and the angle known, the rise, chord and area follow.
    auto riseChordArea = [&] {
        h = SegmentRise(r, a);
        c = SegmentChord(r, h);
        area = ((r * len) - (c * (r - h))) / 2;
    };
    switch (in.last_box) {
        case 0:
            if (!(len > 0)) break;
            if (a > 0) {
                r = kFigureDegreesPerRadian * (len / a);
                riseChordArea();
            } else if (r > 0) {
                a = (kFigureDegreesPerRadian * len) / r;
                riseChordArea();
            } else if (c > 0) {
                // Each trial chord is shown in the c box as the search goes; the write-back puts
                // the given c back.
                std::function<void(double)> showTrial;
                if (in.trialChord)
                    showTrial = [&in](double chord) {
                        if (std::isfinite(chord)) in.trialChord(NumberText(chord));
                    };
                const SegmentSearch found = SegmentRadiusSearch(len, c, showTrial);
                if (found.found) {
                    r = found.r;
                    a = found.a;
                    h = found.h;
                    area = ((r * len) - (c * (r - h))) / 2;
                } else {
                    out.failed = true;
                }
            } else if (h > 0) {
                // The rise with the arc: no relation; the area is not tried either.
            } else if (area > 0) {
                r = (2 * area) / len;
                a = (len / r) * kFigureDegreesPerRadian;
            }
            break;
        case 1:
            // The angle with the arc or the radius: the sector's relation among L, a and r.
            if (!(a > 0)) break;
            if (len > 0) {
                r = (len / a) * kFigureDegreesPerRadian;
                riseChordArea();
            } else if (r > 0) {
                len = (kFigureRadiansPerDegree * r) * a;
                riseChordArea();
            }
            break;
        case 2:
            if (!(r > 0)) break;
            if (a > 0) {
                len = (kFigureRadiansPerDegree * r) * a;
                riseChordArea();
            } else if (len > 0) {
                a = (len / r) * kFigureDegreesPerRadian;
                riseChordArea();
            }
            break;
    }
    WriteBack(out, {len, a, r, c, h, area});
    return out;
}

FigureOutput RingFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"O.D.", "I.D.", "Area"});
    double od = v[0], id = v[1], area = v[2];
    // The two radii have no boxes: 0 unless a diameter gives them.
    double bigR = 0, r = 0;
    if (od > 0) bigR = od / 2;
    if (id > 0) r = id / 2;
    switch (in.last_box) {
        case 0:
            if (od > 0) area = kPi * (bigR * bigR - r * r);
            break;
        case 1:
            // Without an outer diameter the area comes out negative and is not written.
            if (id > 0) area = kPi * (bigR * bigR - r * r);
            break;
        case 2:
            if (!(area > 0)) break;
            if (od > 0) {
                // More than the full disc leaves no inner circle: the root of the negative
                // empties I.D.
                r = Power(bigR * bigR - area / kPi);
                id = 2 * r;
            } else if (id > 0) {
                bigR = Power(area / kPi + r * r);
                od = 2 * bigR;
            }
            break;
    }
    WriteBack(out, {od, id, area});
    return out;
}

namespace {

// A circle's diameter and radius made to agree from whichever of them is given, the diameter first.
void MatchDiameterAndRadius(double& d, double& radius) {
    if (d > 0) {
        radius = d / 2;
    } else if (radius > 0) {
        d = 2 * radius;
    }
}

}  // namespace

FigureOutput RingSegmentFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v =
        SetUpFigure(out, in, {"O.D.", "Radius R", "I.D.", "Radius r", "Angle a (deg)", "Length L", "Area"});
    double od = v[0], bigR = v[1], id = v[2], r = v[3], a = v[4], len = v[5], area = v[6];
    auto segmentArea = [&] { area = ((bigR * bigR - r * r) * kPi) * (a / 360); };
    const int box = in.last_box;
    if (box >= 0 && box <= 3) {
        // Stage A: the diameters and radii made to agree from the box entered.
        switch (box) {
            case 0:
                if (od > 0) {
                    bigR = od / 2;
                    MatchDiameterAndRadius(id, r);
                }
                break;
            case 1:
                if (bigR > 0) {
                    od = 2 * bigR;
                    MatchDiameterAndRadius(id, r);
                }
                break;
            case 2:
                if (id > 0) {
                    r = id / 2;
                    if (od > 0) {
                        bigR = od / 2;
                    } else {
                        od = 2 * bigR;
                    }
                }
                break;
            case 3:
                if (r > 0) {
                    id = 2 * r;
                    MatchDiameterAndRadius(od, bigR);
                }
                break;
        }
        // Stage B: the length takes priority over the angle. An angle from the length without an
        // outer diameter divides by zero: the angle and the area are emptied.
        if ((box <= 1 && r >= 0) || (box >= 2 && bigR >= 0)) {
            if (len > 0) {
                a = (len * 360) / (od * kPi);
                segmentArea();
            } else if (a > 0) {
                len = (od * kPi) * (a / 360);
                segmentArea();
            }
        }
    } else if (box == 4) {
        // O.D., R and r as they stand, from an earlier Enter in one of them.
        if (a > 0 && bigR > 0 && r > 0) {
            len = (od * kPi) * (a / 360);
            segmentArea();
        }
    } else if (box == 5) {
        if (len > 0 && bigR >= 0 && r > 0) {
            a = (len * 360) / (od * kPi);
            segmentArea();
        }
    }
    WriteBack(out, {od, bigR, id, r, a, len, area});
    return out;
}

FigureOutput FilletFigure(const FigureInput& in) {
    FigureOutput out;
    const std::vector<double> v = SetUpFigure(out, in, {"Fillet Radius r", "c", "Area"});
    double r = v[0], c = v[1], area = v[2];
    // The area between the square corner and the quarter circle: r^2 (1 - pi/4). The entered box
    // may hold 0.
    switch (in.last_box) {
        case 0:
            if (r >= 0) {
                c = r * Root2();
                area = r * r * (1 - kPi / 4);
            }
            break;
        case 1:
            if (c >= 0) {
                r = c / Root2();
                area = r * r * (1 - kPi / 4);
            }
            break;
        case 2:
            if (area >= 0) {
                r = std::sqrt(area / (1 - kPi / 4));
                c = r * Root2();
            }
            break;
    }
    WriteBack(out, {r, c, area});
    return out;
}

}  // namespace kvt
