#pragma once
// Pipe and tubing data: the sizes of ten pipe and tube materials read from the pipe table
// PIPETUBE.DAT, and the section properties of a size (wall, inside and metal areas, weight per
// length, moment of inertia, section modulus, radius of gyration) with the velocity of a flow
// through it. U.S. units: in, in2, lb/in3, lb/ft, psi, F, gal/min, ft/s; metric units: mm, mm2,
// g/cm3, kg/m, MPa, C, l/min, m/s. The table holds inches, g/cm3, psi and F; the reader converts
// into the unit system of the window.
//
// The table: any lines, then for each material its section line ("[STEEL PIPE]"), a material
// record (name, density g/cm3 and elastic modulus psi above zero, maximum service temperature F or
// 0 for none), a title record (titles of the size, type, O.D. and I.D. columns) and one size row
// per line (size, type, O.D. in above zero, I.D. in not negative and below the O.D.) up to the
// next section line or the end of the file. A record that does not fit is left out on its own;
// a section whose material record is left out lists its sizes without the material's figures.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "common/data_records.h"

namespace kvt {

// The pipe materials' metric densities: lb/in3 in one g/cm3.
constexpr double kPipeLbIn3PerGCm3 = 0.036052;

inline const QString kPipeTableFile = QStringLiteral("PIPETUBE.DAT");
// The sizes one section may hold; those past it are not read.
constexpr int kPipeSizeCapacity = 620;
// The figure of pi the section properties are computed with.
constexpr double kPipePi = 3.1415926;

// The materials of the window's list, in list order, with their section lines.
struct PipeMaterialItem {
    const char* item;
    const char* section;
};
inline constexpr PipeMaterialItem kPipeMaterials[] = {
    {"ABS Pipe", "[ABS PIPE]"},
    {"Aluminum Pipe", "[ALUMINUM PIPE]"},
    {"CPVC Pipe", "[CPVC PIPE]"},
    {"Copper Pipe", "[COPPER PIPE]"},
    {"Copper Refrigeration Tubing", "[COPPER REFRIGERATION TUBE]"},
    {"Copper Water Tubing", "[COPPER WATER PIPE]"},
    {"Polyethylene Pipe", "[POLYETHYLENE PIPE]"},
    {"PVC Pipe", "[PVC PIPE]"},
    {"Steel Pipe", "[STEEL PIPE]"},
    {"Steel Tubing", "[STEEL TUBE]"},
};
constexpr int kPipeMaterialCount = 10;
constexpr int kSteelPipeIndex = 8;

// One size: its size and type texts and its diameters in the display unit (in or mm).
struct PipeRow {
    QString size;
    QString type;
    double od = 0;
    double id = 0;
};

// A material's section as read, its values in the display unit.
struct PipeSection {
    enum class Status {
        Read,            // the section and at least one size were read
        FileMissing,     // the table could not be opened or read
        SectionMissing,  // no line equals the section line
        NoSizes,         // the section holds no size rows
    };
    Status status = Status::FileMissing;
    bool materialRead = false;  // the material record was read: density, modulus and temperature
    QString materialName;       // read, not shown
    double density = 0;         // lb/in3 or g/cm3
    double modulus = 0;         // psi or MPa
    double maxTemp = 0;         // F or C; 0 or less: none
    QString typeTitle;          // the caption of the type column
    std::vector<PipeRow> rows;
    int sizesOverCapacity = 0;  // sizes past kPipeSizeCapacity, not read
};

// Reads the section whose line equals `sectionLine` (letter case and blanks included) from the
// table's bytes, converting into metric units when `si`: density as is (U.S. x 0.036052), modulus
// / 145, a temperature above 0 by (T - 32) / 1.8, diameters x 25.4. Blank lines are passed over;
// fields are read as the shared sequential reader reads them, numbers leniently.
PipeSection ParsePipeSection(const QByteArray& bytes, const QString& sectionLine, bool si);
// The same from the file at `path`; FileMissing when it cannot be read.
PipeSection ReadPipeSection(const QString& path, const QString& sectionLine, bool si);

// The one warning after a read, naming the table and the section; empty when all went well.
QString PipeSectionMessage(const PipeSection& section, const QString& sectionLine);

// The whole table checked as the window opens: the records left out and the sections holding
// sizes past the capacity. (A section missing or without sizes is told when its material is
// picked.)
DataFileReport CheckPipeTable(const QByteArray& bytes);
// The same from the file at `path`; unreadable when it cannot be read.
DataFileReport CheckPipeTableFile(const QString& path);
// What the window cannot show without the table.
inline const QString kWithoutPipeTable = QStringLiteral("no pipe size can be listed");

// The line of the size list: size and type left-justified in 10 and 10 (metric 12) characters,
// then the two diameters ("#0.000", metric "#0.0") in columns.
QString PipeSizeLine(const PipeRow& row, bool si);

// The character columns of a list of size lines: where the size and the type begin, and the first
// and last character any line gives each diameter's figures (of a line of 1.000 and 1.000 when
// there are no rows).
struct PipeSizeColumns {
    int size = 0, type = 0;
    int odFirst = 0, odLast = 0;
    int idFirst = 0, idLast = 0;
};
PipeSizeColumns PipeSizeLineColumns(const std::vector<PipeRow>& rows, bool si);

// The material's three boxes: density "#.###", modulus "#", temperature "#" (empty when 0 or
// less); all three empty when the material record was not read.
struct PipeMaterialTexts {
    QString density;
    QString modulus;
    QString maxTemp;
};
PipeMaterialTexts PipeMaterialBoxes(const PipeSection& section);

// The properties of a size as box texts, from the diameters of `row`, the material density and
// the flow typed in `gpmText`. Without a density (0: the material record was not read) the weight
// is left empty.
struct PipePropertyTexts {
    QString wall;
    QString ins_area;
    QString mat_area;
    QString weight;
    QString fps;
    QString moment_of_inertia;
    QString section_modulus;
    QString radius_of_gyration;
    // The inside area the flow box uses afterwards (0 for a size without an inside diameter).
    double insideArea = 0;
    // A property has no value (no inside diameter for the velocity, no metal for the radius of
    // gyration): its box is empty and the window beeps.
    bool failed = false;
};
PipePropertyTexts PipeProperties(const PipeRow& row, double density, const QString& gpmText, bool si);

// The captions of the flow box in each unit system, as the window shows them; its refusal names
// the box by the same caption.
inline constexpr char kPipeFlowCaptionUs[] = "Flow Rate (gal/min)";
inline constexpr char kPipeFlowCaptionMetric[] = "Flow Rate (l/min)";

// The refusal of a negative flow ("Flow Rate (gal/min) must not be negative.", litres per minute
// in metric units): no velocity stands for it.
std::optional<QString> PipeFlowRefusal(const QString& gpmText, bool si);

// The velocity of the flow typed in `gpmText` through `insideArea` ("0.00"); empty and `failed`
// when the area is 0 or less.
QString PipeVelocity(double insideArea, const QString& gpmText, bool si, bool& failed);

// The beam window's three inputs, converted from the pipe window's unit system into the beam
// window's when the two differ (in4 = 25.4^4 mm4, in3 = 25.4^3 mm3, 145 psi = 1 MPa).
struct BeamSectionValues {
    double momentOfInertia;
    double sectionModulus;
    double elasticModulus;
};
BeamSectionValues ToBeamUnits(const BeamSectionValues& v, bool pipeSi, bool beamSi);

}  // namespace kvt
