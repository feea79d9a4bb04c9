// Fuzzes the element data PERIODIC.DAT: every element held stands in its own cell (its number is
// its place), with a symbol ending in the one blank the reader adds, and the clipboard text of any
// cell is built without trouble.
#include "fuzz_support.h"
#include "materials/periodic_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const PeriodicData d = ParsePeriodic(bytes);
    Check(static_cast<int>(d.records.size()) == kElementCount);
    int held = 0;
    for (int i = 1; i <= kElementCount; ++i) {
        if (!d.holds(i)) continue;
        ++held;
        Check(FieldFigure(d.records[i - 1][0]) == i);
        Check(d.records[i - 1][1].endsWith(u' '));
        (void)PeriodicClipboardText(d.records[i - 1]);
    }
    Reported(d.report, held, bytes);
    Check(PeriodicMessage(d).isEmpty() == (held == kElementCount && d.report.refusedLines() == 0));
    return 0;
}
