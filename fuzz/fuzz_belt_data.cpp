// Fuzzes the belt rating constants BELTDATA.DAT: every record taken has finite constants with K1
// to K4 above zero, and a rating from them never shows "nan" or "inf".
#include <cmath>

#include "fuzz_support.h"
#include "mechanical/drives/vbelt_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    DataFileReport report(kBeltDataFile);
    const std::vector<BeltRecord> records = ReadBeltData(bytes, &report);
    Reported(report, static_cast<int>(records.size()), bytes);
    for (const BeltRecord& k : records) {
        Check(k.k1 > 0 && k.k2 > 0 && k.k3 > 0 && k.k4 > 0);
        for (double v : {k.a4, k.a3, k.a2, k.a1, k.a0}) Check(std::isfinite(v));
        for (const char* pair : {" 3", " 12.4"}) {
            const RatingTexts in{QString::fromLatin1(pair),
                                 QStringLiteral(" 5"),
                                 QStringLiteral("1725"),
                                 QStringLiteral("870"),
                                 QString(),
                                 QStringLiteral("20")};
            const RatingOutcome out = RateBelt(in, k.section, &records);
            Shown(out.text);
            Check(!(out.action == RatingOutcome::Action::Write && out.failed && !out.text.isEmpty()));
        }
    }
    return 0;
}
