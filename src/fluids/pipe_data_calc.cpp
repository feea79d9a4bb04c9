/*
 * Reads the sectioned pipe table and turns a chosen size into list text, material figures, flow
 * velocity and section properties. ScanSections is the single parser: ParsePipeSection picks one
 * section from its result, while CheckPipeTable keeps its report of refused lines. The table holds
 * inches, psi, Fahrenheit and g/cm3, and figures are converted once, in ParsePipeSection. The
 * later functions therefore expect values already in the unit system that their flag names, and a
 * caller must pass the same flag throughout.
 */
#include "fluids/pipe_data_calc.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/results.h"
#include "common/seq_reader.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

// One section as the file holds it, its records checked.
struct RawSection {
    // Kept unaltered, because ParsePipeSection finds its section by comparing the whole line.
    QString line;  // the section line as written
    // Empty when the material line was refused or never came; the sizes can still be used.
    std::optional<QStringList> material;
    QString typeTitle;
    std::vector<QStringList> sizes;  // every good size row, past the capacity too
};

// Name, density, elastic modulus and temperature limit. The limit may be 0 or below, and its box
// then stays empty.
const RecordLayout& MaterialLayout() {
    static const RecordLayout layout = {
        {DataKind::Text}, {DataKind::Positive}, {DataKind::Positive}, {DataKind::Number}};
    return layout;
}

// Size, type, outside and inside diameter. An inside diameter of 0 is accepted and stands for a
// size that carries no flow.
const RecordLayout& SizeLayout() {
    static const RecordLayout layout = {
        {DataKind::Text}, {DataKind::Text}, {DataKind::Positive}, {DataKind::NotNegative}};
    return layout;
}

// To be called only on fields that have passed SizeLayout, since it indexes the third and fourth
// without a check. Equal diameters are refused too: 2.375 inside 2.375 would leave no wall.
QString InsideBelowOutside(const QStringList& f) {
    return FieldFigure(f[3]) < FieldFigure(f[2])
               ? QString()
               : QStringLiteral("the inside diameter (field 4) is not below the outside diameter");
}

// Why a line is no record of `layout`: its text or quotes, else its fields.
QString Fault(const LineFields& split, const RecordLayout& layout) {
    return split.fault.isEmpty() ? RecordFault(split.fields, layout) : split.fault;
}

// Every section of the table, each record checked; refusals go to `report`.
std::vector<RawSection> ScanSections(const QByteArray& bytes, DataFileReport& report) {
    std::vector<RawSection> sections;
    // The position within a section decides what a line is: the first line after the header is the
    // material, the second the titles, and the rest are sizes.
    enum class Next { Material, Titles, Size } next = Next::Material;
    DataLines lines(bytes);
    while (std::optional<QString> line = lines.next()) {
        if (IsBlankLine(*line)) continue;
        const LineFields split = SplitDataLine(lines, *line);
        const QStringList& fields = split.fields;
        // A bracket starts a section whatever was expected next, so a section cut short does not
        // take the following header for one of its own records.
        if (!fields.isEmpty() && fields.first().startsWith(u'[')) {
            sections.push_back({*line, std::nullopt, QString(), {}});
            next = Next::Material;
            continue;
        }
        if (sections.empty()) continue;  // free text before the first section
        // Taken afresh for each line, because adding a section may move the vector's elements and
        // leave an older reference dangling.
        RawSection& s = sections.back();
        switch (next) {
            case Next::Material:
                // The state advances even if the line is refused. Otherwise the titles would be
                // read as the material and every later line would be judged one step off.
                next = Next::Titles;
                if (const QString fault = Fault(split, MaterialLayout()); !fault.isEmpty())
                    report.refuse(lines.number(), fault);
                else
                    s.material = fields;
                break;
            case Next::Titles:
                next = Next::Size;
                if (const QString fault = Fault(split, Fields(4, {DataKind::Text})); !fault.isEmpty())
                    report.refuse(lines.number(), fault);
                else
                    s.typeTitle = fields[1];
                break;
            // The state stays here until the next header, so a refused size costs only its own
            // row.
            case Next::Size: {
                QString fault = Fault(split, SizeLayout());
                if (fault.isEmpty()) fault = InsideBelowOutside(fields);
                if (!fault.isEmpty())
                    report.refuse(lines.number(), fault);
                else
                    s.sizes.push_back(fields);
                break;
            }
        }
    }
    return sections;
}

}  // namespace

PipeSection ParsePipeSection(const QByteArray& bytes, const QString& sectionLine, bool si) {
    PipeSection s;
    s.status = PipeSection::Status::SectionMissing;
    // Refusals collected here are dropped with the report; CheckPipeTable is the way to see them.
    // A bad row is simply absent from the section.
    DataFileReport report;
    const std::vector<RawSection> sections = ScanSections(bytes, report);
    // If two sections carry the same line, the first one is used.
    const auto found = std::find_if(sections.begin(), sections.end(),
                                    [&](const RawSection& r) { return r.line == sectionLine; });
    if (found == sections.end()) return s;

    // Holds until a row has been stored, so a section without sizes still returns its material
    // figures with this status.
    s.status = PipeSection::Status::NoSizes;
    if (found->material) {
        const QStringList& m = *found->material;
        s.materialRead = true;
        s.materialName = m[0];
        s.density = FieldFigure(m[1]);
        s.modulus = FieldFigure(m[2]);
        s.maxTemp = FieldFigure(m[3]);
        if (si) {
            s.modulus /= kPsiPerMPaRounded;
            // A limit of 140 F becomes 60 C. A figure of 0 or below is no limit to convert and is
            // left as read.
            if (s.maxTemp > 0) s.maxTemp = (s.maxTemp - kFahrenheitAtZeroC) / kFahrenheitDegreesPerCelsius;
        } else {
            // Metric units keep the table's g/cm3, so only the U.S. side converts the density.
            s.density *= kPipeLbIn3PerGCm3;
        }
    }
    s.typeTitle = found->typeTitle;
    for (const QStringList& row : found->sizes) {
        if (static_cast<int>(s.rows.size()) >= kPipeSizeCapacity) {
            // Counting goes on instead of leaving the loop, so that PipeSectionMessage can tell a
            // cut list from a full one.
            ++s.sizesOverCapacity;
            continue;
        }
        PipeRow r{row[0], row[1], FieldFigure(row[2]), FieldFigure(row[3])};
        if (si) {
            r.od *= kMmPerInch;
            r.id *= kMmPerInch;
        }
        s.rows.push_back(r);
    }
    if (!s.rows.empty()) s.status = PipeSection::Status::Read;
    return s;
}

PipeSection ReadPipeSection(const QString& path, const QString& sectionLine, bool si) {
    const std::optional<QByteArray> bytes = ReadFileBytes(path);
    if (!bytes) return {};
    return ParsePipeSection(*bytes, sectionLine, si);
}

DataFileReport CheckPipeTable(const QByteArray& bytes) {
    DataFileReport report(kPipeTableFile);
    int used = 0;
    for (const RawSection& r : ScanSections(bytes, report)) {
        const int sizes = static_cast<int>(r.sizes.size());
        // Good rows past the capacity count as used too, although they are not listed.
        used += sizes;
        if (sizes > kPipeSizeCapacity)
            report.addNote(QStringLiteral("The section %1 of %2 holds more than %3 sizes; only the first %3 "
                                          "are listed.")
                               .arg(r.line, kPipeTableFile, NumberText(kPipeSizeCapacity)));
    }
    report.setUsed(used);
    return report;
}

DataFileReport CheckPipeTableFile(const QString& path) {
    DataFileReport report(kPipeTableFile);
    const std::optional<QByteArray> bytes = ReadDataFile(path, report);
    // CheckPipeTable starts a report of its own, so the one filled here is returned only when the
    // file could not be read.
    if (bytes) return CheckPipeTable(*bytes);
    return report;
}

QString PipeSectionMessage(const PipeSection& section, const QString& sectionLine) {
    switch (section.status) {
        case PipeSection::Status::FileMissing:
            return QStringLiteral(
                       "The pipe table %1 is missing or cannot be read, so the sizes of %2 cannot be "
                       "listed.")
                .arg(kPipeTableFile, sectionLine);
        case PipeSection::Status::SectionMissing:
            return QStringLiteral("The section %1 is not in the pipe table %2.")
                .arg(sectionLine, kPipeTableFile);
        case PipeSection::Status::NoSizes:
            return QStringLiteral("The section %1 of the pipe table %2 holds no sizes.")
                .arg(sectionLine, kPipeTableFile);
        case PipeSection::Status::Read:
            break;
    }
    // Reached only for a section that was read. An empty result means there is nothing to tell the
    // user.
    if (section.sizesOverCapacity > 0)
        return QStringLiteral(
                   "The section %1 of the pipe table %2 holds more than %3 sizes; only the first %3 "
                   "are listed.")
            .arg(sectionLine, kPipeTableFile, NumberText(kPipeSizeCapacity));
    return QString();
}

QString PipeSizeLine(const PipeRow& row, bool si) {
    QString line = FormatWithMask(row.size, QStringLiteral("@@@@@@@@@@!"));
    line += FormatWithMask(row.type, si ? QStringLiteral("@@@@@@@@@@@@!") : QStringLiteral("@@@@@@@@@@!"));
    const QString mask = si ? QStringLiteral("#0.0") : QStringLiteral("#0.000");
    // A figure below 10 gets one more space, here and in the gap below, so that the decimal points
    // of both columns line up for diameters under 100.
    if (row.od < 10) line += u' ';
    line += FormatWithMask(row.od, mask);
    const int gap = (si ? 5 : 3) + (row.id < 10 ? 1 : 0);
    line += QString(gap, u' ');
    line += FormatWithMask(row.id, mask);
    return line;
}

// Measures where the two diameter columns lie in the list lines, as the widest extent over the
// rows. The character positions come from PipeSizeLine itself, so a change to its field widths
// must be matched by the starting position below.
PipeSizeColumns PipeSizeLineColumns(const std::vector<PipeRow>& rows, bool si) {
    PipeSizeColumns c;
    c.type = 10;
    c.odFirst = c.idFirst = std::numeric_limits<int>::max();
    // An empty list is measured on a made-up row with diameters of 1, so the columns still have a
    // position.
    const std::vector<PipeRow> sample = {PipeRow{QString(), QString(), 1, 1}};
    for (const PipeRow& row : rows.empty() ? sample : rows) {
        // The diameters are the two figures after the size and type fields.
        const QString line = PipeSizeLine(row, si);
        // The size and type fields take 10 + 10 characters, or 10 + 12 in metric units. For a U.S.
        // row of 2.375 and 2.067 the figures then occupy positions 21 to 25 and 30 to 34.
        int k = si ? 22 : 20;
        const auto figure = [&line, &k](int& first, int& last) {
            while (k < line.size() && line[k] == u' ') ++k;
            first = std::min(first, k);
            while (k < line.size() && line[k] != u' ') ++k;
            last = std::max(last, k - 1);
        };
        // The order matters: k is shared, so the second call goes on from where the outside
        // diameter ended.
        figure(c.odFirst, c.odLast);
        figure(c.idFirst, c.idLast);
    }
    return c;
}

PipeMaterialTexts PipeMaterialBoxes(const PipeSection& section) {
    PipeMaterialTexts t;
    if (!section.materialRead) return t;
    // Needed by PutMasked but not passed on to the caller.
    bool failed = false;
    PutMasked(t.density, section.density, QStringLiteral("#.###"), failed);
    PutMasked(t.modulus, section.modulus, QStringLiteral("#"), failed);
    if (section.maxTemp > 0) PutMasked(t.maxTemp, section.maxTemp, QStringLiteral("#"), failed);
    return t;
}

std::optional<QString> PipeFlowRefusal(const QString& gpmText, bool si) {
    return NotNegative(ReadNumber(gpmText),
                       QString::fromUtf8(si ? kPipeFlowCaptionMetric : kPipeFlowCaptionUs));
}

QString PipeVelocity(double insideArea, const QString& gpmText, bool si, bool& failed) {
    QString text;
    // Written as a negated comparison so that a NaN area is caught as well as 0.
    if (!(insideArea > 0)) {
        failed = true;
        return text;
    }
    const double q = ReadNumber(gpmText);
    // In metric units, litres per minute over mm2 give m/s: 60 through 1000 mm2 is 1.00. In U.S.
    // units, gallons become cubic inches per second, and the division by the area gives inches per
    // second, then feet.
    const double v = si ? q * 1000 / 60 / insideArea : q * kIn3PerUsGallon / 60 / insideArea / kInchesPerFoot;
    PutMasked(text, v, QStringLiteral("0.00"), failed);
    return text;
}

// Needs an outside diameter above 0, as the section modulus divides by it. For diameters 4 and 2
// the metal area is 9.425, the inertia 11.781, the modulus 5.890 and the radius of gyration 1.118.
PipePropertyTexts PipeProperties(const PipeRow& row, double density, const QString& gpmText, bool si) {
    PipePropertyTexts t;
    const double bigD = row.od;
    const double d = row.id;
    const double ai = kPipePi * std::pow(d / 2, 2);
    const double ao = kPipePi * std::pow(bigD / 2, 2);
    const double am = ao - ai;
    // g/cm3 times mm2 over 1000 is kg per metre: 7.85 with 1000 mm2 gives 7.85. The U.S. form
    // gives pounds per foot.
    const double weight = si ? density * am / 1000 : density * am * kInchesPerFoot;
    const double fourth = std::pow(bigD, 4) - std::pow(d, 4);
    const double inertia = kPipePi * fourth / 64;
    const double modulus = kPipePi * fourth / (32 * bigD);
    // With equal diameters this is 0 / 0, a NaN that is not written, because the metal area is
    // tested below.
    const double gyration = std::sqrt(inertia / am);

    PutMasked(t.wall, (bigD - d) / 2, si ? QStringLiteral("#.##") : QStringLiteral("#.###"), t.failed);
    PutMasked(t.ins_area, ai, si ? QStringLiteral("#.#") : QStringLiteral("#.####"), t.failed);
    PutMasked(t.mat_area, am, si ? QStringLiteral("#.#") : QStringLiteral("#.####"), t.failed);
    // Without a density, as when the material line was refused, the weight stays empty and this
    // does not count as a failure.
    if (density > 0) PutMasked(t.weight, weight, QStringLiteral("#.###"), t.failed);
    // A size without an inside diameter carries no flow.
    t.insideArea = d > 0 ? ai : 0;
    // An area of 0 leaves the velocity empty and sets the failed flag, while the other properties
    // are still given.
    t.fps = PipeVelocity(t.insideArea, gpmText, si, t.failed);
    const QString big = si ? QStringLiteral("#") : QStringLiteral("#.####");
    PutMasked(t.moment_of_inertia, inertia, big, t.failed);
    PutMasked(t.section_modulus, modulus, big, t.failed);
    // Equal diameters leave no metal to turn about.
    if (am != 0)
        PutMasked(t.radius_of_gyration, gyration, si ? QStringLiteral("#.##") : QStringLiteral("#.####"),
                  t.failed);
    else
        t.failed = true;
    return t;
}

// The elastic modulus converts the opposite way to the two section figures: going to metric
// multiplies those but divides psi to get MPa. Both directions use the same factors, so a round
// trip returns the starting values apart from rounding.
BeamSectionValues ToBeamUnits(const BeamSectionValues& v, bool pipeSi, bool beamSi) {
    if (pipeSi == beamSi) return v;
    if (beamSi)
        return {v.momentOfInertia * kMm4PerIn4, v.sectionModulus * kMm3PerIn3,
                v.elasticModulus / kPsiPerMPaRounded};
    return {v.momentOfInertia / kMm4PerIn4, v.sectionModulus / kMm3PerIn3,
            v.elasticModulus * kPsiPerMPaRounded};
}

}  // namespace kvt
