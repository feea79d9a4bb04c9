#pragma once
// Areas of plane figures: fifteen figures, each solved by one figure procedure over the window's
// nine boxes. Every procedure follows one contract:
//   1. for each box the figure uses (a run from box 0): its caption, and its text read leniently;
//   2. the boxes after the last one used are hidden;
//   3. missing values are derived from present ones (above 0), most figures choosing the relation
//      by the box Enter was last pressed in and its partners in a fixed order of priority;
//   4. each box's value is written back as its plain text when it is above 0.
// A procedure keeps nothing between calls: all it knows is the box texts and `last_box`. It draws
// nothing and shows no message; a value with no result (a square root of a negative, a division by
// zero, an overflow) empties its box and the window beeps once for the Enter.
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "common/refusal.h"

namespace kvt {

constexpr int kFigureBoxes = 9;
constexpr int kFigureCount = 15;

// The literals the figures compute with, as the window has always used them (slightly below the
// true values, so results are compared with these and not with a more precise pi).
constexpr double kFigurePi = 3.14159265358979;
constexpr double kFigureTwoPi = 6.28318530717958;

// What a figure procedure reads: the nine box texts and the index of the box Enter was last
// pressed in (0 until the first Enter).
struct FigureInput {
    std::array<QString, kFigureBoxes> texts;
    int last_box = 0;
    // Where the circular segment's radius search shows each trial chord as it goes (the plain
    // text the chord box shows meanwhile); none: the trials are not shown.
    std::function<void(const QString&)> trialChord;
};

// What it gives back. Boxes 0 .. used-1 are shown with their captions, the rest hidden. For each
// box: nullopt keeps its text, a text replaces it (an empty text empties the box).
struct FigureOutput {
    std::array<QString, kFigureBoxes> captions;
    int used = 0;
    std::array<std::optional<QString>, kFigureBoxes> texts;
    // A value had no result and its box was emptied: the window beeps once.
    bool failed = false;
};

// The box texts after the output is applied to the input's texts, as the window shows them.
std::array<QString, kFigureBoxes> ShownTexts(const FigureInput& in, const FigureOutput& out);

// Contract step 1 and 2: captions `captions` for boxes 0, 1, ...; returns their values read
// leniently (a text without a leading number reads 0).
std::vector<double> SetUpFigure(FigureOutput& out, const FigureInput& in,
                                std::initializer_list<const char*> captions);

// Contract step 4 for one box: a finite value above 0 is written as its plain text (15
// significant digits); a value that is not finite empties the box and marks the run failed; any
// other value keeps the box's text.
void WriteBack(FigureOutput& out, int box, double value);
// The same for boxes 0, 1, 2 ... in turn, one value each.
void WriteBack(FigureOutput& out, std::initializer_list<double> values);
// The same, but a finite value not above 0 empties the box (the acute and obtuse triangles).
void WriteBackOrEmpty(FigureOutput& out, int box, double value);

// A negative figure in one of the `used` boxes is no length, angle or area: the first such box,
// named by its caption ("s must not be negative."). Nothing when none is negative.
std::optional<Refusal<int>> FigureRefusal(const std::array<QString, kFigureBoxes>& texts,
                                          const std::array<QString, kFigureBoxes>& captions, int used);

// The fifteen figure procedures, in the order of their option buttons.
FigureOutput SquareFigure(const FigureInput& in);
FigureOutput RectangleFigure(const FigureInput& in);
FigureOutput ParallelogramFigure(const FigureInput& in);
FigureOutput RightTriangleFigure(const FigureInput& in);
FigureOutput AcuteTriangleFigure(const FigureInput& in);
FigureOutput ObtuseTriangleFigure(const FigureInput& in);
FigureOutput TrapezoidFigure(const FigureInput& in);
FigureOutput TrapeziumFigure(const FigureInput& in);
FigureOutput PolygonFigure(const FigureInput& in);
FigureOutput CircleFigure(const FigureInput& in);
FigureOutput SectorFigure(const FigureInput& in);
FigureOutput SegmentFigure(const FigureInput& in);
FigureOutput RingFigure(const FigureInput& in);
FigureOutput RingSegmentFigure(const FigureInput& in);
FigureOutput FilletFigure(const FigureInput& in);

// The circular segment's radius search: the radius of the arc of length L whose chord is c,
// found by stepping the radius up from L/pi (the half circle) in passes of 0.1, 0.01, 0.0001 and
// 0.000001, each pass stopping at the first trial chord above c and the next starting one step of
// the stopped pass below where it stopped. The result is the first radius on the finest grid whose
// chord exceeds c, at most 0.000001 above the exact radius.
struct SegmentSearch {
    double r = 0;  // the radius, central angle (degrees) and rise of the last trial
    double a = 0;
    double h = 0;
    // The last pass bracketed the radius within its step and the angle is below 360 degrees; a
    // search that did not find one leaves r, a and h to no use.
    bool found = false;
    long trials = 0;
};
// `onTrial`, when given, receives each trial's chord as the search goes.
SegmentSearch SegmentRadiusSearch(double L, double c, const std::function<void(double)>& onTrial = {});

// The segment's rise and chord for a radius r and a central angle a in degrees.
double SegmentRise(double r, double a);
double SegmentChord(double r, double h);

using FigureProcedure = FigureOutput (*)(const FigureInput&);

// A figure procedure's run as the window shows it. Where the entered box holds 0 or no number, a
// box that showed a value above 0 and that the run solved to none (a result of an earlier entry:
// the square's d of 1.4142135623731E+300 beside a side of "abc") is emptied and the run fails, so
// that no result is left from an earlier input.
FigureOutput SolveFigure(FigureProcedure procedure, const FigureInput& in);

// One row of the figure table: the option button, its caption, the drawing's section key in
// MAIN.PLT and the figure's procedure.
struct FigureEntry {
    const char* option;
    const char* caption;
    const char* key;
    FigureProcedure procedure;
};

// The figure table in option order (Option1 .. Option15).
const std::array<FigureEntry, kFigureCount>& FigureTable();

}  // namespace kvt
