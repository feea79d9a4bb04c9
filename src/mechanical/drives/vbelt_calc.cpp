/*
 * Turns catalogue bytes and box texts into the texts, colours and beeps of a V-belt drive, keeping
 * no state between calls. ReadSheaves builds numbered rows, the fit tests narrow them by section,
 * type and bore, and SearchPairs picks two of them as a KeptPair. PairResults then writes that
 * pair's figures, and the layout functions take its outside diameters to get belt length and rim
 * clearance. RateBelt works from the displayed texts and a BeltRecord, so it comes after those
 * boxes are filled. Diameters and clearances are compared as read back from their displayed text,
 * so decisions agree with what the user sees.
 */
#include "mechanical/drives/vbelt_calc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"

namespace kvt {

// ---- The sheave catalogue ------------------------------------------------------------------------

QString PdMeanText(double pdMin, double pdMax) { return SignSpaceText((pdMin + pdMax) / 2); }

SheaveReading ReadSheaves(const QByteArray& bytes) {
    // The order of the three groups is the field order of a line: two texts, three positive
    // numbers, three texts. The loop below indexes f by the same positions.
    static const RecordLayout layout =
        Fields(2, {DataKind::Text}) + Fields(3, {DataKind::Positive}) + Fields(3, {DataKind::Text});
    // A check across fields, which the layout cannot express. An empty text accepts the record,
    // otherwise the text is the reason reported. The messages count fields from 1 while f counts
    // from 0, so f[3] is "field 4".
    const auto diameters = [](const QStringList& f) {
        const double pdMin = FieldFigure(f[2]), pdMax = FieldFigure(f[3]), od = FieldFigure(f[4]);
        if (pdMax < pdMin)
            return QStringLiteral("the largest pitch diameter (field 4) is below the smallest");
        if (od < pdMax) return QStringLiteral("the outside diameter (field 5) is below the pitch diameter");
        return QString();
    };
    SheaveReading out;
    for (const DataRecord& rec : ReadRecords(bytes, 2, layout, out.report, diameters, kSheaveCapacity)) {
        const QStringList& f = rec.fields;
        SheaveRow r;
        r.type = f[0];
        r.section = f[1];
        r.pdMin = FieldFigure(f[2]);
        r.pdMax = FieldFigure(f[3]);
        r.od = FieldFigure(f[4]);
        r.bore = f[5];
        r.keyway = f[6];
        r.partNumber = f[7];
        // The mean is stored as text because the lists, the search and PickRow all work from this
        // one form. A row with diameters 3 and 3.4 gets " 3.2".
        r.pdMean = PdMeanText(r.pdMin, r.pdMax);
        out.table.rows.push_back(std::move(r));
    }
    return out;
}

// The section is left out here so that PickRow can use the test without it; IsDriverRow adds it. A
// bushed sheave fits whatever the shaft, since the bushing takes up the difference.
static bool FitsDriver(const SheaveRow& r, const SheaveKeys& k) {
    return r.type == k.driverType && (r.bore == k.driverBore || r.bore == kBushedBore);
}

static bool FitsDriven(const SheaveRow& r, const SheaveKeys& k) {
    return r.type == kFixed && (r.bore == k.drivenBore || r.bore == kBushedBore);
}

bool IsDriverRow(const SheaveRow& r, const SheaveKeys& keys) {
    return r.section == keys.section && FitsDriver(r, keys);
}

bool IsDrivenRow(const SheaveRow& r, const SheaveKeys& keys) {
    return r.section == keys.section && FitsDriven(r, keys);
}

// A fixed row can enter both lists when the driver type is "FIXED" and both bores fit. Rows with
// equal means give repeated entries, which are kept.
PitchDiameterLists PitchDiameterItems(const SheaveCatalogue& table, const SheaveKeys& keys) {
    PitchDiameterLists out;
    for (const SheaveRow& r : table.rows) {
        if (IsDriverRow(r, keys)) out.driver << r.pdMean;
        if (IsDrivenRow(r, keys)) out.driven << r.pdMean;
    }
    return out;
}

// Exact comparison of doubles holds as long as `shown` was itself read from a displayed pitch
// diameter. The loop does not stop at a match: if rows 4 and 9 both fit and show 3.2, the result
// is 9.
int PickRow(const SheaveCatalogue& table, Side side, const SheaveKeys& keys, double shown, int current) {
    int row = current;
    for (int k = 1; k <= table.count(); ++k) {
        const SheaveRow& r = table.row(k);
        const bool fits = side == Side::Driver ? FitsDriver(r, keys) : FitsDriven(r, keys);
        if (fits && ReadNumber(r.pdMean) == shown) row = k;
    }
    return row;
}

int BushingRow(const SheaveCatalogue& table, const QString& shaft) {
    // Rows count from 1, so 0 can mean "none". Callers must test it before calling row(), which
    // would otherwise index before the first element.
    int row = 0;
    for (int k = 1; k <= table.count(); ++k)
        if (table.row(k).type == kBushing && table.row(k).bore == shaft) row = k;
    return row;
}

// ---- The pair search -------------------------------------------------------------------------

QString CombinationLine(double speed, const QString& driverPdMean, const QString& drivenPdMean) {
    // The masks "@@@@", "@@@@@@@@!" and "@@@@@!": padded to their width, a longer text kept whole.
    QString line = FormatWithMask(speed, QStringLiteral("#")).rightJustified(4);
    // The widths 4 + 2 + 8 + 5 make 19 characters when no part overflows. ReadCombinationLine cuts
    // at fixed positions, so a changed width here must be changed there too.
    line.reserve(20);
    line += QLatin1String("  ");
    line += driverPdMean.leftJustified(8);
    line += drivenPdMean.leftJustified(5);
    return line;
}

// With a four-digit speed the driver text starts at index 6 and the driven text at index 14; each
// cut starts one blank earlier. From 1750, " 3.2" and " 5.4" the cuts hold "  3.2  " and "  5.4 ",
// giving 3.2 and 5.4.
ClickedPair ReadCombinationLine(const QString& line) {
    // Characters 6 to 12 and 14 to 19, counted from 1.
    return {ReadNumber(line.mid(5, 7)), ReadNumber(line.mid(13, 6))};
}

static double Pd(const SheaveCatalogue& table, int k) {
    return table.has(k) ? ReadNumber(table.row(k).pdMean) : 0;
}

// `kept` comes in by value and goes out unchanged when no pair is taken, so an earlier pair
// outlives an empty search. `found` tells the two cases apart.
SearchOutcome SearchPairs(const SheaveCatalogue& table, const SearchInputs& in, KeptPair kept,
                          const SearchWatch& watch) {
    SearchOutcome out;
    const int n = table.count();
    // Each row's pitch diameter, read once, and the rows that fit each side.
    std::vector<double> pd(static_cast<size_t>(n) + 1, 0);
    std::vector<int> drivers, drivens;
    for (int k = 1; k <= n; ++k) {
        pd[static_cast<size_t>(k)] = Pd(table, k);
        if (IsDriverRow(table.row(k), in.keys)) drivers.push_back(k);
        if (IsDrivenRow(table.row(k), in.keys)) drivens.push_back(k);
    }
    // Driven speed is driver speed times driver diameter over driven diameter: 1750 rpm with 3 on
    // 6 gives 875.
    auto speed = [&](int i, int j) {
        return in.driverRpm * pd[static_cast<size_t>(i)] / pd[static_cast<size_t>(j)];
    };
    double bestDiff = 1000;
    // True when the pair is taken as the best so far.
    auto consider = [&](int i, int j, bool list, double listBelow) {
        const double rpm = speed(i, j);
        const double diff = std::fabs(in.targetRpm - rpm);
        // Listing and choosing are separate: a pair may be listed without being the best, or
        // become the best while the list is left alone.
        if (list && diff < listBelow)
            out.appended << CombinationLine(rpm, table.row(i).pdMean, table.row(j).pdMean);
        // Written as a negated comparison so that a difference that is not a number is rejected
        // too. Equality passes: for a target of 900, speeds 875 and then 925 both differ by 25,
        // and 925 is kept.
        if (!(diff <= bestDiff)) return false;
        kept = {i, j, rpm};
        bestDiff = diff;
        return true;
    };
    const bool driverLocked = table.has(in.driverRow);
    const bool drivenLocked = table.has(in.drivenRow);
    // Used as the listing limit when one side is locked, so a pair with a finite difference is
    // never held back from the list.
    const double everything = std::numeric_limits<double>::infinity();
    if (!driverLocked && !drivenLocked) {
        // The closest speed so far shows while the search runs.
        for (int i : drivers)
            for (int j : drivens) {
                // consider() stands first so that it runs for each pair even with no `best`
                // callback. It has already updated `kept` when the callback reads the speed.
                if (consider(i, j, !in.listClicked, 100) && watch.best) watch.best(kept.rpm);
                if (watch.tried) watch.tried();
            }
    } else if (driverLocked && !drivenLocked) {
        // The locked row is used as given, without a fit test; the free side alone is filtered.
        for (int j : drivens) consider(in.driverRow, j, !in.listClicked, everything);
    } else if (!driverLocked && drivenLocked) {
        for (int i : drivers) consider(i, in.drivenRow, !in.listClicked, everything);
    } else {
        out.bothLocked = true;
        if (!in.listClicked) out.appended << BothLockedLines();
        kept = {in.driverRow, in.drivenRow, speed(in.driverRow, in.drivenRow)};
        // Nothing is compared here; a difference of 0 makes `found` true below.
        bestDiff = 0;
    }
    out.kept = kept;
    out.found = bestDiff < 1000;
    return out;
}

LineMarking MarkChosenLine(const QStringList& lines, const QString& bestLine) {
    LineMarking m;
    const int count = static_cast<int>(lines.size());
    for (int k = 0; k < count; ++k) {
        if (lines[k] != bestLine) continue;
        m.selected = k;
        // The scroll target stops at the last line: with 30 lines, match 10 scrolls to 24 and
        // match 20 to 29. When the match is itself the last line, scrolledTo stays -1.
        if (k + 1 < count) m.scrolledTo = std::min(k + 14, count - 1);
        break;
    }
    return m;
}

PairTexts PairResults(const SheaveCatalogue& table, const KeptPair& kept, bool found, double driverRpm,
                      const QString& driverBore, const QString& drivenBore) {
    PairTexts t;
    // The kept row numbers may come from an earlier run, so they are checked against this table
    // before row() is called.
    const bool known = kept.taken() && table.has(kept.driverRow) && table.has(kept.drivenRow);
    if (known) {
        const SheaveRow& i = table.row(kept.driverRow);
        const SheaveRow& j = table.row(kept.drivenRow);
        PutMasked(t.bestMatchRpm, kept.rpm, QStringLiteral("0"), t.failed);
        double ratio = Pd(table, kept.driverRow) / Pd(table, kept.drivenRow);
        // The ratio is shown as 1 or more whichever sheave is larger: 3 on 6 gives 0.5, shown as
        // 2.000.
        if (ratio < 1) ratio = 1 / ratio;
        PutMasked(t.speedRatio, ratio, QStringLiteral("0.000"), t.failed);
        // Both ends of the range divide by the driven pdMin, so the spread comes from the driver's
        // own range. At 1750 rpm, a driver of 3 to 3.4 on a driven 6 runs from 875 to about 992.
        PutMasked(t.maxRpm, driverRpm * i.pdMax / j.pdMin, QStringLiteral("0"), t.failed);
        PutMasked(t.minRpm, driverRpm * i.pdMin / j.pdMin, QStringLiteral("0"), t.failed);
    }
    // The speed figures above are filled for a pair kept from an earlier run, but the selection
    // boxes need a pair found in this one.
    if (!found || !known) return t;

    auto side = [&](const SheaveRow& r, const QString& shaft, QString& part, QString& pd, QString& od,
                    QString& bushingPn, QString& bushing, QString& keyway) {
        part = r.partNumber;
        pd = r.pdMean;
        PutPlain(od, r.od, t.failed);
        // The bushing carries the shaft, so it is looked up by shaft and not by the sheave's bore.
        // Without a bushing row the part number stays empty while the description, such as "H
        // 1-1/4", is still written.
        if (r.bore == kBushedBore) {
            const int b = BushingRow(table, shaft);
            bushingPn = b ? table.row(b).partNumber : QString();
            bushing = kBushedBore + u' ' + shaft;
        }
        keyway = r.keyway;
    };
    side(table.row(kept.driverRow), driverBore, t.driverPartNumber, t.driverPd, t.driverOd, t.driverBushingPn,
         t.driverBushing, t.driverKeyway);
    side(table.row(kept.drivenRow), drivenBore, t.drivenPartNumber, t.drivenPd, t.drivenOd, t.drivenBushingPn,
         t.drivenBushing, t.drivenKeyway);
    return t;
}

// ---- The drive layout ------------------------------------------------------------------------------

namespace {
struct FrameRow {
    const char* frame;
    int group;
    int driverShaft;  // position in the driver shaft list
};
constexpr FrameRow kFrames[] = {{"48", 1, 0},   {"56", 2, 1},   {"143T", 2, 3}, {"145T", 2, 3},
                                {"182T", 3, 6}, {"184T", 3, 6}, {"213T", 4, 9}, {"215T", 4, 9}};

// These texts name the columns of kCentres in order, and the frame group less 1 is the row. Frame
// "56" is group 2, so with shaft "1-1/2" the distance is 9.45.
const char* const kCentreShafts[] = {"1", "1-1/4", "1-7/16", "1-1/2", "1-3/4", "2", "2-1/4"};
constexpr double kCentres[4][7] = {
    {8.82, 9.32, 9.32, 9.44, 9.57, 9.95, 10.19},
    {8.84, 9.33, 9.33, 9.45, 9.58, 9.96, 10.19},
    {10.82, 11.31, 11.31, 11.43, 11.56, 11.94, 12.19},
    {10.86, 11.36, 11.36, 11.51, 11.61, 11.99, 12.23},
};
}  // namespace

int FrameGroup(const QString& frame) {
    for (const FrameRow& f : kFrames)
        if (frame == QLatin1String(f.frame)) return f.group;
    return 0;
}

int FrameDriverShaftPosition(const QString& frame) {
    for (const FrameRow& f : kFrames)
        if (frame == QLatin1String(f.frame)) return f.driverShaft;
    return -1;
}

std::optional<double> CentreDistanceEntry(int group, const QString& drivenShaft) {
    // Group 0, an unknown frame, must stop here, or group - 1 would index before the table.
    if (group < 1 || group > 4) return std::nullopt;
    for (int c = 0; c < 7; ++c)
        if (drivenShaft == QLatin1String(kCentreShafts[c])) return kCentres[group - 1][c];
    return std::nullopt;
}

// Divides by c, so callers check that c is above 0 first. With c = 10 and diameters 4 and 6: 20 +
// 15.7 + 0.1 = 35.8. Swapping the diameters changes nothing.
double BeltLength(double c, double od1, double od2) {
    return 2 * c + 1.57 * (od1 + od2) + (od1 - od2) * (od1 - od2) / (4 * c);
}

double RimClearance(double c, double od1, double od2) { return c - od1 / 2 - od2 / 2; }

LayoutTexts LayoutForSelection(const QString& frame, const QString& drivenShaft, const QString& section,
                               bool kept, double od1, double od2) {
    LayoutTexts t;
    if (const auto entry = CentreDistanceEntry(FrameGroup(frame), drivenShaft)) t.centre = NumberText(*entry);
    const double c = ReadNumber(t.centre);
    if (c > 0 && kept) {
        PutMasked(t.length, BeltLength(c, od1, od2), QStringLiteral("0.000"), t.failed);
        if (PutMasked(t.clearance, RimClearance(c, od1, od2), QStringLiteral("0.000"), t.failed)) {
            // The colour is judged on the rounded text, not the exact gap: 0.5004 shows as 0.500
            // and turns red, while 0.9996 shows as 1.000 and gets the window colour.
            const double shown = ReadNumber(t.clearance);
            if (shown <= 0.5)
                t.clearanceColour = BoxColour::Red;
            else if (shown < 1.0)
                t.clearanceColour = BoxColour::Yellow;
            else
                t.clearanceColour = BoxColour::Window;
            t.beep = t.clearanceColour != BoxColour::Window;
        }
    }
    // With no belt length shown there is no belt to number.
    if (!t.length.isEmpty()) {
        // The number is the shown length rounded to the nearest whole inch, less 2. For 35.8 that
        // is 36 - 2 = 34, giving " A 34" in section A and part number 107034.
        const double n = std::floor(ReadNumber(t.length) + 0.5) - 2;
        t.beltNumber = u' ' + section + SignSpaceText(n);
        t.beltPartNumber = NumberText(107000 + n);
    }
    return t;
}

std::optional<Refusal<Side>> SpeedRefusal(const QString& driverRpm, const QString& drivenRpm) {
    // The order of this list decides which box is named when both speeds are refused. The tuples
    // hold pointers, so the texts are not copied.
    for (const auto& [side, text, caption] : {std::tuple{Side::Driver, &driverRpm, "Driver RPM"},
                                              std::tuple{Side::Driven, &drivenRpm, "Driven RPM"}})
        if (const std::optional<QString> message =
                MoreThanZero(ReadNumber(*text), QString::fromLatin1(caption)))
            return Refusal<Side>{side, *message};
    return std::nullopt;
}

static LayoutTexts LayoutFromCentre(const QString& centreText, bool kept, double od1, double od2,
                                    bool maskedLength) {
    LayoutTexts t;
    t.centre = centreText;
    const double c = ReadNumber(centreText);
    // A negative distance puts the shafts nowhere: refused; no distance writes nothing.
    if ((t.refused = NotNegative(c, QStringLiteral("CENTER DISTANCE")))) return t;
    if (!(c > 0)) return t;
    // A distance no box shows in full has a belt no drive has, and beyond the range of a double
    // none at all: refused.
    if ((t.refused = Below(c, kMaskedExponentFrom, QStringLiteral("CENTER DISTANCE")))) return t;
    // Tested after the refusals, so a bad distance is refused even before a pair is chosen.
    // Without a pair there are no diameters to work with, and the centre text alone goes back.
    if (!kept) return t;
    const double length = BeltLength(c, od1, od2);
    if (maskedLength)
        PutMasked(t.length, length, QStringLiteral("0.000"), t.failed);
    else
        PutPlain(t.length, length, t.failed);
    if (PutPlain(t.clearance, RimClearance(c, od1, od2), t.failed)) {
        // There is no yellow stage here, unlike LayoutForSelection. Diameters 4 and 6 at a
        // distance of 5 leave a gap of 0, which is red with a beep.
        const bool touching = ReadNumber(t.clearance) <= 0;
        t.clearanceColour = touching ? BoxColour::Red : BoxColour::Window;
        t.beep = touching;
    }
    return t;
}

LayoutTexts LayoutForFrame(const QString& centreText, bool kept, double od1, double od2) {
    return LayoutFromCentre(centreText, kept, od1, od2, true);
}

LayoutTexts LayoutForTypedCentre(const QString& centreText, bool kept, double od1, double od2) {
    return LayoutFromCentre(centreText, kept, od1, od2, false);
}

// ---- The belt rating ----------------------------------------------------------------------------

std::vector<BeltRecord> ReadBeltData(const QByteArray& bytes, DataFileReport* report) {
    static const RecordLayout layout =
        Fields(1, {DataKind::Text}) + Fields(4, {DataKind::Positive}) + Fields(5, {DataKind::Number});
    // ReadRecords needs a report to write to; this local one takes the messages when the caller
    // passes none.
    DataFileReport own(kBeltDataFile);
    std::vector<BeltRecord> out;
    for (const DataRecord& rec : ReadRecords(bytes, 0, layout, report ? *report : own)) {
        const QStringList& f = rec.fields;
        BeltRecord r;
        r.section = f[0];
        // The order follows the file's fields, with a4 before a0. Field 0 is the section, so
        // values[4], which is a4, reads f[5].
        double* values[] = {&r.k1, &r.k2, &r.k3, &r.k4, &r.a4, &r.a3, &r.a2, &r.a1, &r.a0};
        for (int i = 0; i < 9; ++i) *values[i] = FieldFigure(f[i + 1]);
        out.push_back(r);
    }
    return out;
}

// The pointer leads into `records` and holds only while that vector lives and is not changed.
const BeltRecord* FindBeltRecord(const std::vector<BeltRecord>& records, const QString& section) {
    for (const BeltRecord& r : records)
        if (r.section == section) return &r;
    return nullptr;
}

std::optional<double> PitchAdder(const QString& section) {
    if (section == QLatin1String("A")) return 0.172;
    if (section == QLatin1String("B")) return 0.3;
    if (section == QLatin1String("C")) return 0.4;
    if (section == QLatin1String("D")) return -0.2;
    return std::nullopt;
}

// Needs de and rpm above 0 for the division and the logarithm; RateBelt checks both. With de = 4
// at 2500 rpm, dr is 10 and its logarithm 1, leaving 10 * (k1 - k2 / 4 - 100 * k3 - k4).
double BasicRating(const BeltRecord& k, double de, double rpm) {
    const double r = rpm / 1000;
    const double dr = de * r;
    return dr * (k.k1 - k.k2 / de - k.k3 * dr * dr - k.k4 * (std::log(dr) / std::log(10.0)));
}

double SpeedRatioTerm(const BeltRecord& k, double sr) {
    return k.a4 * std::pow(sr, 4) + k.a3 * std::pow(sr, 3) + k.a2 * sr * sr + k.a1 * sr + k.a0;
}

// Equal sheaves give x = 0 and a factor of 1, no reduction. At x = 1 it has fallen to 0.8242.
double ArcFactor(double x) {
    return 1 - 0.1243 * x - 0.0583 * x * x + 0.0388 * std::pow(x, 3) - 0.032 * std::pow(x, 4);
}

double LengthFactor(double length) { return 0.2175 * std::log(length) + 0.083; }

RatingOutcome RateBelt(const RatingTexts& in, const QString& section,
                       const std::vector<BeltRecord>* records) {
    RatingOutcome out;
    const double driverPd = ReadNumber(in.driverPd);
    const double drivenPd = ReadNumber(in.drivenPd);
    const double big = std::max(driverPd, drivenPd);    // D
    const double small = std::min(driverPd, drivenPd);  // d
    const double driverRpm = ReadNumber(in.driverRpm);
    const double targetRpm = ReadNumber(in.drivenRpm);
    // The rating uses the highest of the three speeds: driver 1750, target 900 and maximum 992
    // give 1750, while 1750, 2400 and 2600 give 2600.
    double n = targetRpm <= driverRpm ? driverRpm : targetRpm;
    const double maxRpm = ReadNumber(in.maxRpm);
    if (n < maxRpm) n = maxRpm;

    // Without constants or a pitch adder for the section there is no rating to show.
    const BeltRecord* k = records ? FindBeltRecord(*records, section) : nullptr;
    const auto adder = PitchAdder(section);
    // Decided before the inputs are checked, so a section without constants empties the box even
    // when other boxes are blank.
    if (!k || !adder) {
        out.action = RatingOutcome::Action::Unrated;
        out.colour = BoxColour::Red;
        return out;
    }
    const double c = ReadNumber(in.centre);
    const double de = small + *adder;
    // Guards the divisions by c, small and de and the logarithms below. `de` needs its own test
    // because the adder of section D is negative: a small diameter of 0.2 would give 0.
    if (c <= 0 || big <= 0 || small <= 0 || n <= 0 || de <= 0) return out;  // Keep

    const double x = (big - small) / c;
    const double g = ArcFactor(x);
    const double p = SpeedRatioTerm(*k, big / small);
    // The same formula as BeltLength, but fed with pitch diameters, because LengthFactor expects
    // the pitch length.
    const double length = 2 * c + 1.57 * (big + small) + (big - small) * (big - small) / (4 * c);
    const double kl = LengthFactor(length);
    const double hp = BasicRating(*k, de, n) + n / 1000 * p;
    out.hp = hp * g * kl;
    out.action = RatingOutcome::Action::Write;
    // On failure the action is already Write, so the caller gets an empty text with `failed` set,
    // no beep and the colour left at Keep.
    if (!PutMasked(out.text, out.hp, QStringLiteral("0.00"), out.failed)) return out;
    out.beep = out.hp <= 0;
    out.colour = out.beep ? BoxColour::Red : BoxColour::White;
    return out;
}

}  // namespace kvt
