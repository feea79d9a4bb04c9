// Fuzzes the structural shape tables structre.dat and structrm.dat through the three families'
// readers: beams, channels and angles of the sections the menu asks for. Every row taken fits its
// family's layout, and the list items and boxes never show "nan" or "inf".
#include "fuzz_support.h"
#include "materials/angle_calc.h"
#include "materials/shape_calc.h"
#include "materials/shape_table.h"

using namespace kvt;
using namespace kvt::fuzz;

namespace {

void Rows(const ShapeFamily& f, int fieldCount, int capacity) {
    Check(static_cast<int>(f.rows.size()) <= capacity);
    for (const ShapeRow& r : f.rows) {
        Check(r.fields.size() == fieldCount && r.line >= 1);
        Check(RecordFault(r.fields, ShapeFamilyLayout(fieldCount)).isEmpty());
    }
    const QString message =
        ShapeFamilyMessage(f, QStringLiteral("structre.dat"), QStringLiteral("[X]"), capacity);
    if (f.status == ShapeFamily::Status::Read && !f.rows.empty() && f.report.whole() &&
        f.rowsOverCapacity == 0)
        Check(message.isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    // One family of each kind the menu asks for, read as inches and as millimetres.
    const ShapeFamily beams =
        ParseShapeFamily(bytes, QStringLiteral("[STEEL W-BEAMS]"), kBeamFields, kBeamCapacity);
    Rows(beams, kBeamFields, kBeamCapacity);
    for (bool inch : {true, false}) {
        ShapeFamily f = beams;
        for (const BeamRow& b : BeamRows(f, inch)) {
            Shown(InchBeamItem(b));
            const ShapeBeamTexts t = BeamBoxTexts(b);
            for (const QString& s : {t.weight, t.depth, t.web, t.flange, t.area, t.ixx, t.iyy}) Shown(s);
        }
    }
    const ShapeFamily channels =
        ParseShapeFamily(bytes, QStringLiteral("[STEEL CHANNELS]"), kChannelFields, kChannelCapacity);
    Rows(channels, kChannelFields, kChannelCapacity);
    for (const ChannelRow& c : ChannelRows(channels)) (void)ChannelBoxTexts(c);
    const ShapeFamily angles =
        ParseShapeFamily(bytes, QStringLiteral("[STEEL EQUAL ANGLES]"), kAngleFields, kAngleCapacity);
    Rows(angles, kAngleFields, kAngleCapacity);
    for (bool metric : {false, true}) {
        ShapeFamily f = angles;
        for (const AngleRow& a : AngleRows(f, metric, AngleWeightFactor(QStringLiteral("Steel"), metric))) {
            Shown(AngleItem(a, metric));
            const AngleTexts t = AngleBoxTexts(a, metric);
            for (const QString& s :
                 {t.leg1, t.leg2, t.thickness, t.weight, t.area, t.x, t.y, t.z, t.ixx, t.iyy, t.izz})
                Shown(s);
        }
    }
    return 0;
}
