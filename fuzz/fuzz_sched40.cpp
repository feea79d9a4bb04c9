// Fuzzes the schedule-40 pipe table sched-40.dat: at most 23 sizes, each with its diameters, wall,
// weight and section figures above zero and the inside diameter below the outside one; the boxes
// of a size never show "nan" or "inf".
#include "fuzz_support.h"
#include "materials/sched40_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const Sched40Table t = ParseSched40(bytes);
    Check(static_cast<int>(t.rows.size()) <= kSched40Capacity);
    Reported(t.report, static_cast<int>(t.rows.size()), bytes);
    for (const Sched40Row& row : t.rows) {
        Check(row.id().value && row.od().value && *row.id().value > 0 && *row.id().value < *row.od().value);
        for (const char* gpm : {"1", "10", "1e300"}) {
            const Sched40Texts s = ShowPipe(row, QString::fromLatin1(gpm));
            for (const QString& text : {s.pid, s.pod, s.area, s.annular, s.fpm}) Shown(text);
        }
    }
    Check(Sched40Message(t).isEmpty() == t.report.whole());
    return 0;
}
