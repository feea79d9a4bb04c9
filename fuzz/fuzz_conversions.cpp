// Fuzzes the conversion table CONVERSN.dat: at most 1001 records, each with a factor above zero,
// a finite offset and a 16-bit flag; converting 100 either way never shows "nan" or "inf".
#include <cmath>

#include "fuzz_support.h"
#include "math/unit_converter_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const ConversionTable t = ParseConversionTable(bytes);
    Check(static_cast<int>(t.records.size()) <= kListFileCapacity);
    Reported(t.report, static_cast<int>(t.records.size()), bytes);
    for (const ConversionRecord& r : t.records) {
        Check(r.factor > 0 && std::isfinite(r.factor) && std::isfinite(r.offset));
        Check(r.forward >= -32768 && r.forward <= 32767);
        Check(ConversionItem(r).size() == kConversionItemWidth);
        bool failed = false;
        Shown(LeftToRightText(r, QStringLiteral("100"), failed));
        Shown(RightToLeftText(r, QStringLiteral("100"), failed));
    }
    return 0;
}
