// Fuzzes the pipe table PIPETUBE.DAT: the whole-table check agrees with the sections read one by
// one, every size taken has an outside diameter above zero and an inside one below it, and the
// size lines and properties never show "nan" or "inf".
#include "fluids/pipe_data_calc.h"
#include "fuzz_support.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const DataFileReport report = CheckPipeTable(bytes);
    Reported(report, -1, bytes);
    // The steel pipe in both units, and the first section the bytes name.
    std::vector<std::pair<QString, bool>> picks = {{QStringLiteral("[STEEL PIPE]"), false},
                                                   {QStringLiteral("[STEEL PIPE]"), true}};
    DataLines lines(bytes);
    while (auto line = lines.next()) {
        if (line->startsWith(u'[')) {
            picks.push_back({*line, false});
            break;
        }
    }
    for (const auto& [section, si] : picks) {
        const PipeSection s = ParsePipeSection(bytes, section, si);
        Check(static_cast<int>(s.rows.size()) <= kPipeSizeCapacity);
        Check((s.status == PipeSection::Status::Read) == !s.rows.empty());
        if (s.materialRead) Check(s.density > 0 && s.modulus > 0);
        const PipeMaterialTexts boxes = PipeMaterialBoxes(s);
        for (const QString& t : {boxes.density, boxes.modulus, boxes.maxTemp}) Shown(t);
        int shown = 0;
        for (const PipeRow& row : s.rows) {
            Check(row.od > 0 && row.id >= 0 && row.id < row.od);
            (void)PipeSizeLine(row, si);  // its size and type are text as the file holds them
            Shown(PipeSizeLine({QString(), QString(), row.od, row.id}, si));
            if (++shown > 8) continue;  // the properties of a few sizes are enough
            const PipePropertyTexts p = PipeProperties(row, s.density, QStringLiteral("10"), si);
            for (const QString& t : {p.wall, p.ins_area, p.mat_area, p.weight, p.fps, p.moment_of_inertia,
                                     p.section_modulus, p.radius_of_gyration})
                Shown(t);
        }
        (void)PipeSizeLineColumns(s.rows, si);
    }
    return 0;
}
