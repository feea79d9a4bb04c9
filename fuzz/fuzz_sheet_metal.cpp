// Fuzzes the sheet-metal gauge table sheetmtl.dat: at most 100 gauges, each material's thickness
// and weight both zero or both above zero, and the boxes never show "nan" or "inf".
#include "fuzz_support.h"
#include "materials/sheet_metal_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const SheetTable t = ParseSheetTable(bytes);
    Check(static_cast<int>(t.rows.size()) <= kSheetCapacity);
    Reported(t.report, static_cast<int>(t.rows.size()), bytes);
    for (const SheetRow& row : t.rows) {
        for (int m = 0; m < kSheetMaterials; ++m) {
            Check((row.thickness[m] > 0) == (row.weight[m] > 0) && row.thickness[m] >= 0);
            const SheetBoxes b = SheetRowBoxes(row, static_cast<SheetMaterial>(m));
            Shown(b.thickness);
            Shown(b.weight);
        }
    }
    return 0;
}
