/*
 * Holds the steps the figure procedures share and the table that lists them. A run goes from
 * SolveFigure into a procedure, which reads its boxes through SetUpFigure, derives missing values
 * and hands them to a write-back. Results travel in the FigureOutput alone, where an unset text
 * means the box keeps what it shows. SolveFigure then uses those unset texts to clear results left
 * from an earlier entry.
 */
#include "math/areas_calc.h"

#include <cmath>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"

namespace kvt {

std::array<QString, kFigureBoxes> ShownTexts(const FigureInput& in, const FigureOutput& out) {
    std::array<QString, kFigureBoxes> shown = in.texts;
    for (int i = 0; i < kFigureBoxes; ++i)
        if (out.texts[i]) shown[i] = *out.texts[i];
    return shown;
}

std::vector<double> SetUpFigure(FigureOutput& out, const FigureInput& in,
                                std::initializer_list<const char*> captions) {
    std::vector<double> values;
    values.reserve(captions.size());
    for (const char* caption : captions) {
        // `used` is both the count of boxes and the next free index, so a fresh output starts at
        // box 0; there must be no more captions than kFigureBoxes.
        const int i = out.used++;
        out.captions[i] = QString::fromUtf8(caption);
        values.push_back(ReadNumber(in.texts[i]));
    }
    return values;
}

// A positive result is written; a value with no result empties its box and fails the run; any
// other leaves the box as it was.
void WriteBack(FigureOutput& out, int box, double value) {
    // NaN fails `value > 0` just as 0 does, so without the isfinite test a NaN would keep the old
    // text instead of emptying the box.
    if (std::isfinite(value) && !(value > 0)) return;
    QString text;
    PutPlain(text, value, out.failed);
    out.texts[box] = text;
}

void WriteBack(FigureOutput& out, std::initializer_list<double> values) {
    int box = 0;
    for (double value : values) WriteBack(out, box++, value);
}

// A value that is not finite still goes on to WriteBack and fails the run; 0 or below empties the
// box without failing it.
void WriteBackOrEmpty(FigureOutput& out, int box, double value) {
    if (std::isfinite(value) && !(value > 0)) {
        out.texts[box] = QString();
        return;
    }
    WriteBack(out, box, value);
}

std::optional<Refusal<int>> FigureRefusal(const std::array<QString, kFigureBoxes>& texts,
                                          const std::array<QString, kFigureBoxes>& captions, int used) {
    for (int i = 0; i < used && i < kFigureBoxes; ++i)
        if (const std::optional<QString> message = NotNegative(ReadNumber(texts[i]), captions[i]))
            return Refusal<int>{i, *message};
    return std::nullopt;
}

FigureOutput SolveFigure(FigureProcedure procedure, const FigureInput& in) {
    FigureOutput out = procedure(in);
    // An entry above 0 solves the figure as its procedure says. An entry of 0 or no number gives
    // the boxes it solves 0: a box that read above 0 and is left alone was solved from it.
    if (in.last_box < 0 || in.last_box >= kFigureBoxes || ReadNumber(in.texts[in.last_box]) > 0) return out;
    for (int i = 0; i < out.used; ++i) {
        // With D entered as 0 over an old radius of 1, CircleFigure derives r = 0, which is not
        // written, so the old 1 is emptied here. A text that is set but empty counts as handled.
        if (i == in.last_box || out.texts[i] || !(ReadNumber(in.texts[i]) > 0)) continue;
        out.texts[i] = QString();
        out.failed = true;
    }
    return out;
}

// Built once, on the first call. The keys carry no brackets, as PlotFigure adds them.
const std::array<FigureEntry, kFigureCount>& FigureTable() {
    static const std::array<FigureEntry, kFigureCount> table = {{
        {"Option1", "Square", "SQUARE", &SquareFigure},
        {"Option2", "Rectangle", "RECTANG2", &RectangleFigure},
        {"Option3", "Parallelogram", "PARAGRAM", &ParallelogramFigure},
        {"Option4", "Right Triangle", "RIGHTTRI", &RightTriangleFigure},
        {"Option5", "Acute Triangle", "ACUTE", &AcuteTriangleFigure},
        {"Option6", "Obtuse Triangle", "OBTUSE", &ObtuseTriangleFigure},
        {"Option7", "Trapezoid", "TRPZOID2", &TrapezoidFigure},
        {"Option8", "Trapezium", "TRAPZIUM", &TrapeziumFigure},
        {"Option9", "Regular Polygon", "POLYGON", &PolygonFigure},
        {"Option10", "Circle", "CIRCLE", &CircleFigure},
        {"Option11", "Circular Sector", "SECTOR", &SectorFigure},
        {"Option12", "Circular Segment", "SEGMENT", &SegmentFigure},
        {"Option13", "Circular Ring", "CIRCRING", &RingFigure},
        {"Option14", "Ring Segment", "RINGSECT", &RingSegmentFigure},
        {"Option15", "Circular Fillet", "FILLET", &FilletFigure},
    }};
    return table;
}

}  // namespace kvt
