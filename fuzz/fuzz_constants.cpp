// Fuzzes the constants list CONSTNTS.dat: at most 1001 entries of two fields, each name cut or
// padded to its width, so every list item puts its value at the same column.
#include "fuzz_support.h"
#include "math/constants_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const ConstantsTable t = ParseConstantsTable(bytes);
    Check(static_cast<int>(t.entries.size()) <= kListFileCapacity);
    Reported(t.report, static_cast<int>(t.entries.size()), bytes);
    for (const ConstantEntry& c : t.entries) {
        Check(c.constant_name.size() == kConstantNameWidth);
        Check(ConstantItem(c).mid(kConstantValueColumn - 1) == c.constant_value);
    }
    return 0;
}
