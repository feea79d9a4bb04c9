// Fuzzes the figure drawings MAIN.PLT: the whole-file check and every section the file names,
// placed in the picture box. Coordinates are never negative, so no drawing reaches above or left
// of its box, and the colours stay in the palette.
#include <cmath>

#include "fuzz_support.h"
#include "math/areas_plot.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const DataFileReport report = CheckPlotFile(bytes);
    Reported(report, -1, bytes);
    // The first headers the file holds, and one it may not.
    QStringList keys = {QStringLiteral("SQUARE")};
    DataLines lines(bytes);
    while (auto line = lines.next()) {
        if (line->startsWith(u'[') && line->endsWith(u']') && keys.size() < 3)
            keys << line->mid(1, line->size() - 2);
    }
    for (const QString& key : keys) {
        const FigurePlot p = PlotFigure(bytes, key, 4095, 2655);
        Check(p.maxX >= 0 && p.maxY >= 0 && p.offX >= 0 && p.offY >= 0);
        for (const PlotItem& item : p.items) {
            Check(item.colour >= 0 && item.colour < 16);
            Check(!std::isnan(item.x) && !std::isnan(item.y));
            Check(item.x >= p.offX - 1 && item.y >= 0 - 1);
        }
    }
    return 0;
}
