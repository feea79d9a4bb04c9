// Fuzzes the blower wheel catalogues BLOWERS.dat and BLOWERS2.dat: every wheel taken has finite
// coefficients, a shut-off pressure above zero and no power below zero with no flow.
#include <cmath>

#include "fluids/blower_calc.h"
#include "fuzz_support.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    WheelCatalogue c = ReadWheelCatalogue(bytes);
    c.report.setFileName(kBlowerCatalogueUs);
    Reported(c.report, static_cast<int>(c.wheels.size()), bytes);
    for (const BlowerWheel& w : c.wheels) {
        for (double v : w.a) Check(std::isfinite(v));
        for (double v : w.b) Check(std::isfinite(v));
        Check(w.sp(0) > 0 && w.hp(0) >= 0);
        Check(FindWheel(c, w.name) != nullptr);
    }
    const QString message = CatalogueMessage(c, kBlowerCatalogueSi);
    Check(message.isEmpty() == c.report.whole());
    return 0;
}
