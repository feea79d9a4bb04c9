#include "materials/shape_calc.h"

#include <cmath>

#include "common/numbers.h"

namespace kvt {

namespace {

std::optional<float> SingleOf(const QString& text) {
    auto v = ReadNumberStrict(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    const float f = static_cast<float>(*v);
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

float CutToHundredths(double v) { return static_cast<float>(std::floor(v * 100.0) / 100.0); }

}  // namespace

std::vector<BeamRow> BeamRows(ShapeFamily& family, bool inch) {
    std::vector<BeamRow> rows;
    for (const ShapeRow& r : family.rows) {
        const QStringList& f = r.fields;
        BeamRow b;
        b.designation = f[0];
        float* numbers[] = {&b.weight, &b.depth, &b.web, &b.flange, &b.area, &b.ixx, &b.iyy};
        const int columns[] = {1, 2, 3, 4, 6, 7, 8};
        bool ok = true;
        for (int i = 0; i < 7 && ok; ++i) {
            auto v = SingleOf(f[columns[i]]);
            if (v)
                *numbers[i] = *v;
            else
                ok = false;
        }
        if (!ok) {
            family.report.refuse(r.line, QStringLiteral("a figure is not a single-precision number"));
            continue;
        }
        b.flangeThkText = f[5];
        if (auto t = ReadNumberStrict(f[5]); t && std::isfinite(*t)) b.flangeThk = *t;
        if (inch && b.ixx == 0.0f) CompleteInchMoments(b);
        rows.push_back(b);
    }
    return rows;
}

void CompleteInchMoments(BeamRow& row) {
    if (!row.flangeThk) return;
    const double d = row.depth, bf = row.flange, tw = row.web, tf = *row.flangeThk;
    const double h = d - 2 * tf;
    const double ixx = (bf * d * d * d - (bf - tw) * h * h * h) / 12;
    const double iyy = (2 * tf * bf * bf * bf + h * tw * tw * tw) / 12;
    if (!std::isfinite(ixx) || !std::isfinite(iyy)) return;
    row.ixx = CutToHundredths(ixx);
    row.iyy = CutToHundredths(iyy);
}

QString InchBeamItem(const BeamRow& row) {
    auto part = [](float v) {
        return FormatWithMask(FormatWithMask(static_cast<double>(v), QStringLiteral("0.000")),
                              QStringLiteral("@@@@@@"));
    };
    return part(row.depth) + QStringLiteral("  x  ") + part(row.flange);
}

ShapeBeamTexts BeamBoxTexts(const BeamRow& row) {
    return {NumberText(row.weight),
            NumberText(row.depth),
            NumberText(row.web),
            NumberText(row.flange),
            row.flangeThk ? NumberText(*row.flangeThk) : row.flangeThkText,
            NumberText(row.area),
            NumberText(row.ixx),
            NumberText(row.iyy)};
}

std::vector<ChannelRow> ChannelRows(const ShapeFamily& family) {
    std::vector<ChannelRow> rows;
    for (const ShapeRow& r : family.rows) rows.push_back({r.fields[0], r.fields.mid(1)});
    return rows;
}

QStringList ChannelBoxTexts(const ChannelRow& row) {
    QStringList texts;
    for (const QString& v : row.values) {
        auto n = ReadNumberStrict(v);
        texts << (n && std::isfinite(*n) ? NumberText(*n) : v);
    }
    return texts;
}

}  // namespace kvt
