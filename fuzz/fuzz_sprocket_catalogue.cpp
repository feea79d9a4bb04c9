// Fuzzes the hub catalogue SPROCKET.dat: every row taken has whole chain and tooth numbers and a
// bore below a hub above zero, and the calculation that looks a row up never shows "nan" or "inf".
#include "fuzz_support.h"
#include "mechanical/drives/sprocket_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    DataFileReport report(kSprocketCatalogueFile);
    const SprocketCatalogue rows = ParseSprocketCatalogue(bytes, &report);
    Reported(report, static_cast<int>(rows.size()), bytes);
    for (const SprocketCatalogueRow& row : rows) {
        Check(FieldFigure(row.chain) >= 1 && FieldFigure(row.teeth) >= 1);
        Check(FieldFigure(row.max_bore) > 0 && FieldFigure(row.max_bore) < row.hub_dia);
    }
    const QString teeth = rows.empty() ? QStringLiteral("18") : rows.front().teeth;
    for (bool si : {false, true}) {
        SprocketState state;
        const SprocketResult r =
            CalculateSprocket({QStringLiteral("40"), teeth, kFinishedBore, QStringLiteral("1")}, state, si,
                              [&rows] { return std::optional(rows); });
        for (const QString& t : {r.texts.hub_dia, r.texts.max_bore, r.texts.oa_length, r.texts.pitch_dia})
            Shown(t);
    }
    return 0;
}
