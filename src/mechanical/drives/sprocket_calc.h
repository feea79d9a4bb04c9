#pragma once
// The roller-chain sprocket: from a chain, a tooth count, a sprocket type and a bore, the chain's
// pitch, roller diameter and plate thickness, the sprocket's pitch and outside diameters, the hub
// data of the type (from the hub catalogue SPROCKET.dat, the plate, or the bushing table) and the
// keyseat width of the bore; and, inside every calculation, the geometry of one tooth space, which
// the drawing scripts draw. All lengths are inches; metric boxes show millimetres (x 25.4).
//
// The figures keep the precision the sprocket has always been computed in: the outside diameter,
// the plate thickness and the values of the tooth space marked "single" below are held as
// single-precision floats, everything else in double precision, so the drawing scripts write the
// same digits as before.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/data_records.h"

namespace kvt {

// pi as the pitch and outside diameters take it: the single-precision value.
constexpr float kSprocketPi = 3.1415927f;
// Degrees to radians as the tooth geometry takes it.
constexpr double kSprocketDegToRad = 3.141592654 / 180.0;
constexpr double kSprocketRadToDeg = 1.0 / kSprocketDegToRad;
// The smallest tooth count a calculation takes; fewer are raised to it with a beep.
constexpr double kMinSprocketTeeth = 9;

// One tooth space of the end view, centred on the positive y axis with the seated roller's centre
// at 0, Rp; and the chamfered tooth of the side view. Angles in degrees.
struct ToothGeometry {
    double Rp = 0;          // pitch radius, PD / 2
    float Ro = 0;           // outside radius, OD / 2 (single)
    double Ds = 0;          // seating curve diameter, 1.005 Dr
    double R = 0;           // seating curve radius
    double Db = 0;          // bottom diameter, PD - Ds
    float H = 0;            // tooth height, (OD - Db) / 2 (single)
    double F = 0;           // side-view chamfer radius, 1.25 P
    double beta = 0;        // chamfer angle: not finite where the arc cosine has no value
    double W = 0;           // tooth tip width in the side view
    double A = 0;           // 35 + 60 / N
    double B = 0;           // 18 - 56 / N
    float G = 0;            // half the tooth angle, 180 / N (single)
    double E = 0;           // working curve radius, 0.8 Dr + R
    double xc = 0, yc = 0;  // working curve centre
    double xs = 0, ys = 0;  // seat end: where the working curve meets the seating curve
    double xw = 0, yw = 0;  // working end
    double xt = 0, yt = 0;  // topping curve centre
    float Q = 0;            // topping curve radius (single)
    double xl = 0;          // line end: where the straight flank meets the topping curve
    float yl = 0;           //   (its y single)
    double xo = 0;          // tip point on the topping curve, just outside the outside circle
    float yo = 0;           //   (its y single)
    double C = 0;           // chord from the tip point to the tooth's centre line at the outside radius
    // The stepping along the topping curve: the angle it stopped at and the points it tried.
    double tip_alpha = 0;
    int tip_steps = 0;
};

// The tooth space of a sprocket with N teeth for a chain of pitch P, roller diameter Dr and plate
// thickness T, with its pitch and outside diameters PD and OD.
ToothGeometry ComputeToothGeometry(double P, double Dr, float T, double N, double PD, float OD);

// What one calculation leaves for the next and for the drawing scripts. Lengths in inches.
struct SprocketState {
    double chain_number = 0;    // as read from the chain box (0 reads as 40)
    double pitch = 0;           // kept from the last chain found in the table
    double roller_dia = 0;      //   "
    float plate_thickness = 0;  //   "
    double teeth = 0;           // at least 9 after a calculation; fractions kept
    double pitch_dia = 0;
    float outside_dia = 0;
    double catalogue_length = 0;  // overall length of the last catalogue row found
    double bore = 0;
    double keyseat = 0;  // 0 for none
    ToothGeometry geometry;
};

// The sprocket types in list order; the calculation picks the hub data by list position.
enum SprocketType {
    kFinishedBore = 0,
    kTypeAPlate = 1,
    kTypeBMinBore = 2,
    kGBushing = 3,
    kHBushing = 4,
    kP1Bushing = 5,
    kQ1Bushing = 6,
};
QStringList SprocketTypeNames();

// A bushing-hub type's fixed texts: hub diameter, largest bore and overall length, U.S. then metric.
struct BushingHub {
    const char* hub_us;
    const char* hub_si;
    const char* bore_us;
    const char* bore_si;
    const char* length_us;
    const char* length_si;
};
// G, H, P1 and Q1 bushings (list positions 3 to 6).
extern const std::array<BushingHub, 4> kBushingHubs;

// The keyseat width for a bore (inches), 0 for none: from 0.5 in up to 5.5 in inclusive.
double KeyseatWidth(double bore);

// ---- The hub catalogue SPROCKET.dat ---------------------------------------------------------------
// One line per sprocket, no heading: chain number, teeth (whole numbers), largest bore, overall
// length and hub diameter (in, numbers above zero, the bore below the hub). A line that does not
// fit is left out on its own.
inline const QString kSprocketCatalogueFile = QStringLiteral("SPROCKET.dat");
struct SprocketCatalogueRow {
    QString chain;
    QString teeth;
    QString max_bore;  // as written in the file
    QString length;    // as written in the file
    double hub_dia = 0;
};
using SprocketCatalogue = std::vector<SprocketCatalogueRow>;

// The rows of the catalogue's text; the lines left out are told in `report` when one is given.
SprocketCatalogue ParseSprocketCatalogue(const QByteArray& bytes, DataFileReport* report = nullptr);
// The catalogue file, or nullopt when it is missing or cannot be read (marked in `report`).
std::optional<SprocketCatalogue> ReadSprocketCatalogue(const QString& path, DataFileReport* report = nullptr);
// The first row whose chain and tooth numbers (leading numbers) equal the given ones.
const SprocketCatalogueRow* FindSprocketRow(const SprocketCatalogue& catalogue, double chain, double teeth);

// ---- The calculation --------------------------------------------------------------------------------

struct SprocketInputs {
    QString chain;        // text of the chain box
    QString teeth;        // text of the teeth box
    int type_index = -1;  // selected entry of the type list, -1 for none
    QString bore;         // text of the bore box (mm in metric units)
};

// The boxes' new texts.
struct SprocketTexts {
    QString pitch;
    QString roller;
    QString plate;
    QString teeth;
    QString pitch_dia;
    QString outside_dia;
    QString hub_dia;
    QString max_bore;
    QString oa_length;
    QString keyseat;
    bool operator==(const SprocketTexts&) const = default;
};

struct SprocketResult {
    SprocketTexts texts;
    bool teeth_raised = false;          // fewer than 9 teeth were typed: the window beeps
    bool catalogue_unreadable = false;  // the catalogue was needed and could not be read
    bool failed = false;                // a diameter had no finite value: its box is empty
};

// Reads the hub catalogue when the calculation needs it (chains 40 and 50, finished bore or type
// B); nullopt when it cannot be read.
using SprocketCatalogueSource = std::function<std::optional<SprocketCatalogue>()>;

// One calculation: updates `state` and returns the texts. `si` selects millimetres.
SprocketResult CalculateSprocket(const SprocketInputs& in, SprocketState& state, bool si,
                                 const SprocketCatalogueSource& catalogue);

}  // namespace kvt
