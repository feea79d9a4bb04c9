#pragma once
// The V-belt drive selector's calculations: the sheave catalogue (SHEAVES.dat) and the rows that
// fit a belt section, sheave type and shaft; the search for the sheave pair whose driven speed
// comes closest to the wanted speed, with its combination list; the results of the chosen pair;
// the drive layout (centre distance by motor frame, belt length, rim clearance, belt number); and
// the power one belt carries (BELTDATA.DAT). Inches, rpm and horsepower throughout.
//
// Nothing here touches a widget: the window reads its boxes, calls these functions and writes
// the texts they return.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "common/data_records.h"
#include "common/refusal.h"

namespace kvt {

// ---- The sheave catalogue ------------------------------------------------------------------------

// The table holds at most this many rows.
constexpr int kSheaveCapacity = 250;

inline const QString kFixed = QStringLiteral("FIXED");
inline const QString kVariable = QStringLiteral("VARIABLE");
inline const QString kBushing = QStringLiteral("BUSHING");
inline const QString kBushedBore = QStringLiteral("H");

// One record of SHEAVES.dat.
struct SheaveRow {
    QString type;     // "FIXED", "VARIABLE" or "BUSHING"
    QString section;  // "A", "B"
    double pdMin = 0;
    double pdMax = 0;
    double od = 0;
    QString bore;  // a shaft text as the lists write it, or "H" for a bushed sheave
    QString keyway;
    QString partNumber;
    QString pdMean;  // SignSpaceText of (pdMin + pdMax) / 2: " 3.2"
};

// The catalogue: rows numbered from 1 in file order (row k is rows[k - 1]).
struct SheaveCatalogue {
    std::vector<SheaveRow> rows;
    int count() const { return static_cast<int>(rows.size()); }
    bool has(int k) const { return k >= 1 && k <= count(); }
    const SheaveRow& row(int k) const { return rows[static_cast<size_t>(k - 1)]; }
};

inline const QString kSheaveFile = QStringLiteral("SHEAVES.dat");
inline const QString kBeltDataFile = QStringLiteral("BELTDATA.DAT");

struct SheaveReading {
    SheaveCatalogue table;
    DataFileReport report{kSheaveFile};  // records left out, records past the capacity
};

// The mean pitch diameter as the lists show it.
QString PdMeanText(double pdMin, double pdMax);

// Reads the file's bytes: two heading lines, then one record of eight fields to a line: type,
// section, smallest and largest pitch diameter, outside diameter (numbers above zero, the largest
// pitch diameter not below the smallest nor above the outside diameter), bore, keyway and part
// number (text). A record that does not fit is left out on its own; past 250 rows the rest are
// not taken.
SheaveReading ReadSheaves(const QByteArray& bytes);

// The window's choices the row tests look at.
struct SheaveKeys {
    QString section;     // belt_section
    QString driverType;  // "FIXED" or "VARIABLE"
    QString driverBore;
    QString drivenBore;
};

// Driver row of the section: section, driver type, and the driver shaft or a bushing.
bool IsDriverRow(const SheaveRow& r, const SheaveKeys& keys);
// Driven row of the section: section, "FIXED", and the driven shaft or a bushing.
bool IsDrivenRow(const SheaveRow& r, const SheaveKeys& keys);

// The entries of the two pitch-diameter lists, in file order, one per fitting row.
struct PitchDiameterLists {
    QStringList driver;
    QStringList driven;
};
PitchDiameterLists PitchDiameterItems(const SheaveCatalogue& table, const SheaveKeys& keys);

enum class Side { Driver, Driven };

// A driver or driven speed of 0 or less (or no number) has no drive: the side whose speed box is
// refused, driver first, "Driver RPM must be more than 0."; nothing when both can be taken.
std::optional<Refusal<Side>> SpeedRefusal(const QString& driverRpm, const QString& drivenRpm);
// The row a shown pitch diameter belongs to, as the pickers and the list click find it: the type
// and bore tests without the section, and pd_mean read as a number equal to `shown`; the last such
// row wins; with none, `current` is returned.
int PickRow(const SheaveCatalogue& table, Side side, const SheaveKeys& keys, double shown, int current);

// The bushing row for a shaft: the last "BUSHING" row bored for it; 0 when none.
int BushingRow(const SheaveCatalogue& table, const QString& shaft);

// ---- The pair search -------------------------------------------------------------------------

// One line of the combination list: speed (mask "#", right-aligned in four), two blanks, the
// driver pd_mean left-aligned in eight, the driven one left-aligned in five.
QString CombinationLine(double speed, const QString& driverPdMean, const QString& drivenPdMean);

// The line a click reads back: the driver pitch diameter from characters 6 to 12, the driven
// one from characters 14 to 19, each read leniently.
struct ClickedPair {
    double driverPd = 0;
    double drivenPd = 0;
};
ClickedPair ReadCombinationLine(const QString& line);

inline const QStringList& BothLockedLines() {
    static const QStringList lines = {QStringLiteral(" "), QStringLiteral("Both PD's locked in:"),
                                      QStringLiteral(" "), QStringLiteral("No combinations checked.")};
    return lines;
}

// The pair the window keeps from one run to the next (rows 0: none taken yet).
struct KeptPair {
    int driverRow = 0;
    int drivenRow = 0;
    double rpm = 0;
    bool taken() const { return driverRow > 0 && drivenRow > 0; }
};

struct SearchInputs {
    SheaveKeys keys;
    double driverRpm = 0;
    double targetRpm = 0;
    int driverRow = 0;  // locks; 0 = free
    int drivenRow = 0;
    bool listClicked = false;
};

struct SearchOutcome {
    QStringList appended;  // lines to add to the list
    KeptPair kept;         // the kept pair after the run
    bool found = false;    // a pair was found this run (best difference below 1000, or both locked)
    bool bothLocked = false;
};

// What the window does while the search runs with both sides free: `best` receives the speed of
// each pair taken as the best so far, as it is taken; `tried` runs after each pair tried, so the
// window can paint meanwhile.
struct SearchWatch {
    std::function<void(double rpm)> best;
    std::function<void()> tried;
};

// Steps 6 of the pair selection: case A (both free), B (driver locked), C (driven locked) or D
// (both locked). Unless the user has clicked a line of the list (which then stays as it is), the
// list is this search's alone: pairs within 100 rpm in case A, every fitting pair in B and C. The
// pair with the smallest difference is taken (a later equal one wins), the best difference
// starting at 1000.
SearchOutcome SearchPairs(const SheaveCatalogue& table, const SearchInputs& in, KeptPair kept,
                          const SearchWatch& watch = {});

// Marking the chosen line: the first line equal to `bestLine` is selected, with up to fourteen
// lines after it scrolled into view. With no equal line no line stays selected. The marking is
// the window's own, no click of the user's.
struct LineMarking {
    int selected = -1;    // the line left selected; -1 none
    int scrolledTo = -1;  // the furthest line after it to scroll into view; -1 none
};
LineMarking MarkChosenLine(const QStringList& lines, const QString& bestLine);

// Steps 8 to 10: the texts of the kept pair.
struct PairTexts {
    // Speed, ratio and range; empty before any pair was taken.
    QString bestMatchRpm;
    QString speedRatio;
    QString maxRpm;
    QString minRpm;
    // The twelve boxes of the two selection frames; empty when the run found no pair.
    QString driverPartNumber, driverPd, driverOd, driverBushingPn, driverBushing, driverKeyway;
    QString drivenPartNumber, drivenPd, drivenOd, drivenBushingPn, drivenBushing, drivenKeyway;
    bool failed = false;  // a speed came out beyond range: its box is empty
};
PairTexts PairResults(const SheaveCatalogue& table, const KeptPair& kept, bool found, double driverRpm,
                      const QString& driverBore, const QString& drivenBore);

// ---- The drive layout ------------------------------------------------------------------------------

// The motor frame's group (1 to 4; 0 when the text is none of the eight frames) and the list
// position of the driver shaft a frame click selects (-1 for none).
int FrameGroup(const QString& frame);
int FrameDriverShaftPosition(const QString& frame);
// The centre distance of a frame group and driven shaft; none for another shaft or group 0.
std::optional<double> CentreDistanceEntry(int group, const QString& drivenShaft);

// L = 2 C + 1.57 (OD1 + OD2) + (OD1 - OD2)^2 / (4 C).
double BeltLength(double c, double od1, double od2);
// The gap between the rims: C - OD1 / 2 - OD2 / 2.
double RimClearance(double c, double od1, double od2);

// The colour a box takes; Keep leaves it as it is.
enum class BoxColour { Keep, Window, Yellow, Red, White };

struct LayoutTexts {
    QString centre;
    QString length;
    QString clearance;
    BoxColour clearanceColour = BoxColour::Keep;
    bool beep = false;
    // Selection variant only.
    QString beltNumber;
    QString beltPartNumber;
    bool failed = false;  // a length came out beyond range: its box is empty
    // Typed variants: a negative centre distance ("CENTER DISTANCE must not be negative.") or one
    // of 1E+15 or more ("CENTER DISTANCE must be below 1E+15."): nothing written; the window
    // refuses the box.
    std::optional<QString> refused;
};

// Selection variant: the table's centre distance for the frame and driven shaft; with C > 0 the
// length and clearance through "0.000", the clearance read back at most 0.5 red, below 1.0 yellow
// (each with a beep), otherwise the window colour; the belt number and part number from the length
// shown (both empty when no length is shown). `kept` false: no pair yet, no length.
LayoutTexts LayoutForSelection(const QString& frame, const QString& drivenShaft, const QString& section,
                               bool kept, double od1, double od2);
// Frame and typed variants, from the centre distance text now in the box: with C > 0 the clearance
// as plain text, red with a beep only at 0 or less, else the window colour; the length through
// "0.000" (frame) or as plain text (typed). C not above zero: nothing written (`centre` echoes the
// text).
LayoutTexts LayoutForFrame(const QString& centreText, bool kept, double od1, double od2);
LayoutTexts LayoutForTypedCentre(const QString& centreText, bool kept, double od1, double od2);

// ---- The belt rating ----------------------------------------------------------------------------

// One record of BELTDATA.DAT.
struct BeltRecord {
    QString section;
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    double a4 = 0, a3 = 0, a2 = 0, a1 = 0, a0 = 0;
};
// One record of ten fields to a line, no heading: the section (text), K1 to K4 (numbers above
// zero) and a4 to a0 (numbers). A record that does not fit is left out on its own and told in
// `report` when one is given.
std::vector<BeltRecord> ReadBeltData(const QByteArray& bytes, DataFileReport* report = nullptr);
// The first record whose section equals `section`; nullptr when none.
const BeltRecord* FindBeltRecord(const std::vector<BeltRecord>& records, const QString& section);

// The pitch adder of a section (A +0.172, B +0.3, C +0.4, D -0.2); none for any other text.
std::optional<double> PitchAdder(const QString& section);

// The basic rating term of one belt: de r (K1 - K2 / de - K3 (de r)^2 - K4 log10(de r)), r = n / 1000.
double BasicRating(const BeltRecord& k, double de, double rpm);
// The speed-ratio term's polynomial P(SR) = a4 SR^4 + ... + a0.
double SpeedRatioTerm(const BeltRecord& k, double sr);
// Arc-of-contact factor G of x = (D - d) / C, and length factor KL of the pitch belt length.
double ArcFactor(double x);
double LengthFactor(double length);

struct RatingTexts {
    QString driverPd, drivenPd;
    QString driverRpm, drivenRpm, maxRpm;
    QString centre;
};

struct RatingOutcome {
    enum class Action {
        Keep,     // inputs missing: the box keeps its text and colour
        Unrated,  // no constants for the section (or no pitch adder): the box is emptied, red
        Write,    // `text` (mask "0.00") with `colour`; a beep when `beep`
    };
    Action action = Action::Keep;
    QString text;
    BoxColour colour = BoxColour::Keep;
    bool beep = false;
    bool failed = false;  // the rating came out beyond range: the text is empty
    double hp = 0;        // the corrected rating (Write)
};
// The corrected power of one belt. `records` null: the constants could not be read.
RatingOutcome RateBelt(const RatingTexts& in, const QString& section, const std::vector<BeltRecord>* records);

}  // namespace kvt
