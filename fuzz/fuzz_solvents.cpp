// Fuzzes the solvent list solvents.dat: at most 101 solvents, each with a figure above zero that a
// single-precision number holds, and the air box text of each shows a number.
#include <cmath>

#include "fluids/safety_vent_calc.h"
#include "fuzz_support.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const SolventList list = ReadSolvents(bytes);
    Check(list.names.size() == list.cuft.size() && static_cast<int>(list.names.size()) <= kMaxSolvents);
    Reported(list.report, static_cast<int>(list.names.size()), bytes);
    for (float f : list.cuft) {
        Check(std::isfinite(f) && f >= 0);
        Shown(AirPerGallonText(f, false));
        Shown(AirPerGallonText(f, true));
    }
    return 0;
}
