// Fuzzes the screw thread tables screwthd.dat and screwmet.dat: at most 50 sizes, each with a
// major diameter and corners above zero and thread series above zero or empty.
#include "fuzz_support.h"
#include "mechanical/drives/screws_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    DataFileReport report(ThreadFileName(false));
    const std::vector<ThreadRow> rows = ParseThreadTable(bytes, &report);
    Check(static_cast<int>(rows.size()) <= kMaxThreadRows);
    Reported(report, static_cast<int>(rows.size()), bytes);
    for (const ThreadRow& r : rows) {
        Check(FieldFigure(r.majorDia) > 0 && FieldFigure(r.points) > 0);
        Check(r.coarsePitch.isEmpty() || IsNoneField(r.coarsePitch) || FieldFigure(r.coarsePitch) > 0);
        Check(r.finePitch.isEmpty() || IsNoneField(r.finePitch) || FieldFigure(r.finePitch) > 0);
    }
    for (int row = 0; row <= static_cast<int>(rows.size()) + 1; ++row)
        for (bool fine : {false, true}) (void)ShowThreadRow(rows, row, fine);
    return 0;
}
