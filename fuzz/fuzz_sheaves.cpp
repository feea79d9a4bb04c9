// Fuzzes the sheave catalogue SHEAVES.dat: every row taken is a real sheave (pitch diameters above
// zero, the largest not below the smallest nor above the outside diameter), the table keeps its
// capacity, and the lists, pickers and pair search over it never show "nan" or "inf".
#include "fuzz_support.h"
#include "mechanical/drives/vbelt_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const SheaveReading r = ReadSheaves(bytes);
    Check(r.table.count() <= kSheaveCapacity);
    Reported(r.report, r.table.count(), bytes);
    for (const SheaveRow& row : r.table.rows) {
        Check(row.pdMin > 0 && row.pdMax >= row.pdMin && row.od >= row.pdMax);
        Shown(row.pdMean);
    }
    if (r.table.count() == 0) return 0;
    // The first row's own choices, so that its section has rows on both sides.
    const SheaveRow& first = r.table.row(1);
    const SheaveKeys keys{first.section, first.type, first.bore, first.bore};
    const PitchDiameterLists lists = PitchDiameterItems(r.table, keys);
    for (const QString& item : lists.driver + lists.driven) Shown(item);
    SearchInputs in;
    in.keys = keys;
    in.driverRpm = 1725;
    in.targetRpm = 870;
    const SearchOutcome out = SearchPairs(r.table, in, {});
    for (const QString& line : out.appended) Shown(line);
    if (out.kept.taken()) {
        Check(r.table.has(out.kept.driverRow) && r.table.has(out.kept.drivenRow));
        const PairTexts texts =
            PairResults(r.table, out.kept, out.found, in.driverRpm, first.bore, first.bore);
        (void)texts;
    }
    return 0;
}
