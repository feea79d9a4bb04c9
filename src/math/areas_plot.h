#pragma once
// The figure drawings of Areas of Plane Figures. MAIN.PLT holds one section per figure: a header
// line "[KEY]", then one record to a line, an opcode followed by its operands:
//   1,n   nothing (operand discarded)     5,n   colour by n (see PlotColourIndex)
//   2     end of the section              6,n   nothing
//   3,x,y plot the point (x, y)           7,n   nothing
//   4,x,y line from the pen to (x, y)     8     colour 2 (green)
// Coordinates are twips at scale 1, y upwards, from (0, 0): numbers not below zero. A line that is
// no such record (another opcode, too few or too many fields, text or a negative coordinate) is
// left out on its own; the lines before the first header are free text. A drawing is shown 1.5
// times larger, its extent box from (0, 0) to its largest x and y centred in the picture box (an
// offset below 0 becomes 0) and turned over so that y runs down.
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "common/data_records.h"

namespace kvt {

constexpr double kPlotScale = 1.5;

// One element of a drawing, in twips of the picture box (y down): a point plotted, or a line from
// the pen position (the end of the previous element; the top left corner at the start) to (x, y).
// Either moves the pen to (x, y).
struct PlotItem {
    enum class Kind { Point, Line };
    Kind kind = Kind::Point;
    int colour = 0;  // index into the 16-colour palette
    float x = 0;
    float y = 0;
    bool operator==(const PlotItem&) const = default;
};

struct FigurePlot {
    bool found = false;  // the section's header line was found
    double maxX = 0;     // the extent of the section's points (never below 0)
    double maxY = 0;
    double offX = 0;  // where the extent box's left and top edges stand in the picture box
    double offY = 0;
    std::vector<PlotItem> items;
};

// The display list of the section `key` of a figure_plot file, placed in a picture box `width` x
// `height` twips. The header must match exactly, case included. The section ends at opcode 2, at
// the end of the file, or at the next header of an unterminated section; blank lines carry
// nothing and lines that are no record are passed over. A missing section gives an empty list.
FigurePlot PlotFigure(const QByteArray& file, const QString& key, double width, double height);

inline const QString kPlotFileName = QStringLiteral("MAIN.PLT");
// The whole file checked as the window opens: the lines of its sections that are no record.
DataFileReport CheckPlotFile(const QByteArray& file);

// The colour index opcode 5 sets from its operand n (taken as a whole number): 1 gives 0 (black);
// above 1, n + 7 (2..8 give 9..15), but 9 gives 8 (grey) and anything above 15 gives 0; 0 and
// below leave `current`.
int PlotColourIndex(int current, double n);

// The standard 16-colour palette as 0xRRGGBB.
const std::array<unsigned, 16>& PlotPalette();

}  // namespace kvt
