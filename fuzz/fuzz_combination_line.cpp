// Fuzzes the V-belt combination list's lines, which a click reads back: any text reads as two
// pitch diameters without trouble, and a line the window writes reads back as its own diameters.
#include <cmath>

#include "common/numbers.h"
#include "fuzz_support.h"
#include "mechanical/drives/vbelt_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)ReadCombinationLine(text);
    // Two pitch diameters and a speed taken from the bytes, in the catalogue's ranges: the line
    // the window writes reads back as its own diameters.
    if (size < 3) return 0;
    const double driver = 1 + data[0] / 10.0, driven = 1 + data[1] / 10.0, speed = data[2] * 30.0;
    const QString driverText = PdMeanText(driver, driver), drivenText = PdMeanText(driven, driven);
    const QString line = CombinationLine(speed, driverText, drivenText);
    Shown(line);
    const ClickedPair back = ReadCombinationLine(line);
    Check(back.driverPd == ReadNumber(driverText) && back.drivenPd == ReadNumber(drivenText));
    return 0;
}
