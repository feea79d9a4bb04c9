#include "mechanical/drives/sprocket_calc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/arcs.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/results.h"
#include "common/seq_reader.h"
#include "common/unit_factors.h"
#include "mechanical/drives/roller_chain.h"

namespace kvt {

namespace {

double SinDeg(double degrees) { return std::sin(degrees * kSprocketDegToRad); }
double CosDeg(double degrees) { return std::cos(degrees * kSprocketDegToRad); }

// A length in inches as its box shows it: "0.000" in inches, or millimetres through "#.#".
void PutLength(QString& box, double inches, bool si, bool& failed) {
    if (si) {
        PutMasked(box, inches * kMmPerInch, QStringLiteral("#.#"), failed);
    } else {
        PutMasked(box, inches, QStringLiteral("0.000"), failed);
    }
}

// The tip of the tooth: the angles of the topping curve are alpha0, alpha0 + 0.005, ... (each the
// previous one plus 0.005) while not above 90; the tip is the point of the first angle whose
// distance from the centre exceeds Ro, or of the last angle when none does.
struct TipSearch {
    double x = 0;
    float y = 0;
    double alpha = 0;
    int steps = 0;  // the angles tried, the tip's included
};

TipSearch FindTip(double xt, double yt, float Q, float Ro, double alpha0) {
    constexpr double kStep = 0.005;
    TipSearch p;
    double r = 0;
    auto at = [&](double alpha) {
        p.x = xt - Q * CosDeg(alpha);
        p.y = static_cast<float>(yt + Q * SinDeg(alpha));
        p.alpha = alpha;
        r = std::sqrt(p.x * p.x + static_cast<double>(p.y) * p.y);
        return r > Ro;
    };
    // Angle after angle, as the tooth has always been stepped.
    auto stepFrom = [&](int first, int last) {
        double alpha = alpha0;
        for (int k = 0; k < first; ++k) alpha += kStep;
        for (int k = first; k <= last && alpha <= 90; ++k, alpha += kStep) {
            p.steps = k + 1;
            if (at(alpha)) return true;
        }
        return false;
    };

    // With the topping curve's centre right of and above the origin, the distance from the
    // centre grows with the angle all the way to 90 degrees: its square grows by at least
    // `rise` a step, while the single-precision y leaves it uncertain by `noise`. Sampling every
    // 32nd angle then finds the crossing, and stepping back over the few angles the noise could
    // hide gives the same first angle as stepping every one, at a fraction of the cost.
    const bool rising = std::isfinite(xt) && std::isfinite(yt) && std::isfinite(Q) && std::isfinite(Ro) &&
                        xt > 0 && yt > 0 && Q > 0 && alpha0 >= 0;
    if (!rising) {
        stepFrom(0, std::numeric_limits<int>::max());
        return p;
    }
    const double slopeLow = xt * SinDeg(alpha0) + yt * CosDeg(alpha0);
    const double rise = 2 * Q * std::min(slopeLow, xt) * kStep * kSprocketDegToRad * 0.999;
    const double ymax = yt + Q, xmax = xt + Q;
    const double eps = std::numeric_limits<double>::epsilon();
    const double noise = 4 * (2 * ymax * ymax * std::ldexp(1.0, -24) + 8 * eps * (xmax * xmax + ymax * ymax));
    const double hidden = std::ceil(2 * noise / rise) + 1;
    if (!(hidden < 1000)) {
        stepFrom(0, std::numeric_limits<int>::max());
        return p;
    }
    constexpr int kStride = 32;
    int inside = -1;  // the last sampled angle found inside
    double alpha = alpha0;
    for (int k = 0; alpha <= 90; ++k, alpha += kStep) {
        const bool last = !(alpha + kStep <= 90);
        if (k % kStride != 0 && !last) continue;
        if (at(alpha)) {
            stepFrom(std::max(0, inside - static_cast<int>(hidden)), k);
            return p;
        }
        inside = k;
        p.steps = k + 1;
    }
    return p;
}

}  // namespace

ToothGeometry ComputeToothGeometry(double P, double Dr, float T, double N, double PD, float OD) {
    ToothGeometry g;
    // Step 1: radii, heights and angles.
    g.Rp = PD / 2;
    g.Ro = OD / 2;
    g.Ds = 1.005 * Dr;
    g.R = g.Ds / 2;
    g.Db = PD - g.Ds;
    g.H = static_cast<float>((OD - g.Db) / 2);
    g.F = 1.25 * P;
    // The side-view chamfer meets the tip at the tooth height: no angle where H / F has no arc
    // cosine (only for tooth counts far beyond any sprocket).
    const std::optional<double> flank = ArcCos(g.H / g.F);
    g.beta = flank ? 90 - kSprocketRadToDeg * *flank : std::nan("");
    g.W = T - 2 * g.F * (1 - CosDeg(g.beta));
    g.A = 35 + 60 / N;
    g.B = 18 - 56 / N;
    g.G = static_cast<float>(180 / N);

    // Step 2: the working curve touches the seating curve at the seat end.
    g.E = 0.8 * Dr + g.R;
    g.xc = -0.8 * Dr * CosDeg(g.A);
    g.yc = g.Rp + 0.8 * Dr * SinDeg(g.A);
    g.xs = g.R * CosDeg(g.A);
    g.ys = g.Rp - g.R * SinDeg(g.A);

    // Steps 3 to 5: the working end, one chord K along the working curve from the seat end.
    const double delta = (90 - g.A) + g.B / 2;
    const float K = static_cast<float>(2 * g.E * SinDeg(g.B / 2));
    g.xw = K * CosDeg(delta) + g.xs;
    g.yw = static_cast<float>(K * SinDeg(delta)) + g.ys;

    // Step 6: the topping curve's centre.
    g.xt = 1.24 * Dr * CosDeg(g.G);
    g.yt = g.Rp - 1.24 * Dr * SinDeg(g.G);

    // Steps 7 and 8: the flank leaves the working end at A - B; S is its length to the topping
    // curve, Q that curve's radius.
    const double theta = kSprocketRadToDeg * std::atan((g.yw - g.yt) / (g.xt - g.xw));
    const double phi = (g.A - g.B) - theta;
    const double d = std::sqrt((g.yw - g.yt) * (g.yw - g.yt) + (g.xt - g.xw) * (g.xt - g.xw));
    const float S = static_cast<float>(d * SinDeg(phi));
    g.Q = static_cast<float>(d * CosDeg(phi));

    // Steps 9 and 10: the line end.
    const double lambda = (90 - g.A) + g.B;
    g.xl = g.xw + S * CosDeg(lambda);
    g.yl = static_cast<float>(g.yw + static_cast<float>(S * SinDeg(lambda)));

    // Step 11: along the topping curve in steps of 0.005 degrees until the point lies outside the
    // outside circle; the last point tried is the tip.
    const TipSearch tip = FindTip(g.xt, g.yt, g.Q, g.Ro, g.A - g.B);
    g.xo = tip.x;
    g.yo = tip.y;
    g.tip_alpha = tip.alpha;
    g.tip_steps = tip.steps;

    // Step 12: the tip chord.
    const double xg = g.Ro * SinDeg(g.G);
    const double yg = g.Ro * CosDeg(g.G);
    g.C = 2 * std::sqrt((xg - g.xo) * (xg - g.xo) + (yg - g.yo) * (yg - g.yo));
    return g;
}

QStringList SprocketTypeNames() {
    return {QStringLiteral("FINISHED BORE"),   QStringLiteral("TYPE A PLATE"),
            QStringLiteral("TYPE B MIN BORE"), QStringLiteral("G BUSHING"),
            QStringLiteral("H BUSHING"),       QStringLiteral("P1 BUSHING"),
            QStringLiteral("Q1 BUSHING")};
}

const std::array<BushingHub, 4> kBushingHubs = {{
    {"2.0", "50.8", "0.9375", "23.8", "1.5", "38.1"},
    {"2.5", "63.5", "1.5", "38.1", "1.6", "40.6"},
    {"3.0", "76.2", "1.75", "44.5", "2.2", "55.9"},
    {"4.125", "104.8", "2.6875", "68.3", "2.8", "71.1"},
}};

double KeyseatWidth(double bore) {
    // The limits in rising order, each later one overriding: a bore of exactly 5.5 in keeps 1.25.
    static constexpr std::array<std::pair<double, double>, 11> kFrom = {{{0.5, 0.125},
                                                                         {0.625, 0.1875},
                                                                         {0.9375, 0.25},
                                                                         {1.3125, 0.3125},
                                                                         {1.4375, 0.375},
                                                                         {1.8125, 0.5},
                                                                         {2.3125, 0.625},
                                                                         {2.8125, 0.75},
                                                                         {3.375, 0.875},
                                                                         {3.875, 1},
                                                                         {4.625, 1.25}}};
    double width = 0;
    for (const auto& [from, w] : kFrom)
        if (bore >= from) width = w;
    if (bore > 5.5) width = 0;
    return width;
}

SprocketCatalogue ParseSprocketCatalogue(const QByteArray& bytes, DataFileReport* report) {
    static const RecordLayout layout = Fields(2, {DataKind::Whole}) + Fields(3, {DataKind::Positive});
    const auto boreInHub = [](const QStringList& f) {
        return FieldFigure(f[2]) < FieldFigure(f[4])
                   ? QString()
                   : QStringLiteral("the largest bore (field 3) is not below the hub diameter (field 5)");
    };
    DataFileReport own(kSprocketCatalogueFile);
    SprocketCatalogue rows;
    for (const DataRecord& r : ReadRecords(bytes, 0, layout, report ? *report : own, boreInHub))
        rows.push_back({r.fields[0], r.fields[1], r.fields[2], r.fields[3], FieldFigure(r.fields[4])});
    return rows;
}

std::optional<SprocketCatalogue> ReadSprocketCatalogue(const QString& path, DataFileReport* report) {
    DataFileReport own;
    const std::optional<QByteArray> bytes = ReadDataFile(path, report ? *report : own);
    if (!bytes) return std::nullopt;
    return ParseSprocketCatalogue(*bytes, report);
}

const SprocketCatalogueRow* FindSprocketRow(const SprocketCatalogue& catalogue, double chain, double teeth) {
    for (const SprocketCatalogueRow& row : catalogue)
        if (ReadNumber(row.chain) == chain && ReadNumber(row.teeth) == teeth) return &row;
    return nullptr;
}

namespace {

// Step 7: the hub diameter, largest bore and overall length of the type list's selected entry:
// from the catalogue for a finished or minimum bore on a chain 40 or 50, the plate's thickness
// for a plate, the bushing's hub for a bushing.
void PutHubData(const SprocketInputs& in, SprocketState& state, bool si,
                const SprocketCatalogueSource& catalogue, SprocketResult& out) {
    SprocketTexts& t = out.texts;
    bool& failed = out.failed;
    switch (in.type_index) {
        case kFinishedBore:
        case kTypeBMinBore:
            if (state.chain_number == 40 || state.chain_number == 50) {
                const std::optional<SprocketCatalogue> rows = catalogue ? catalogue() : std::nullopt;
                if (!rows) {
                    out.catalogue_unreadable = true;
                    break;
                }
                const SprocketCatalogueRow* row = FindSprocketRow(*rows, state.chain_number, state.teeth);
                if (!row) break;
                state.catalogue_length = ReadNumber(row->length);
                const float hub = static_cast<float>(row->hub_dia);
                if (si) {
                    PutMasked(t.hub_dia, hub * kMmPerInch, QStringLiteral("#.#"), failed);
                    PutMasked(t.max_bore, ReadNumber(row->max_bore) * kMmPerInch, QStringLiteral("#.#"),
                              failed);
                    PutMasked(t.oa_length, state.catalogue_length * kMmPerInch, QStringLiteral("#.#"),
                              failed);
                } else {
                    // The plain text of the single-precision figure.
                    t.hub_dia = NumberText(hub);
                    if (!std::isfinite(hub)) failed = true;
                    t.max_bore = row->max_bore;
                    t.oa_length = row->length;
                }
            }
            break;
        case kTypeAPlate:
            PutLength(t.oa_length, state.plate_thickness, si, failed);
            break;
        case kGBushing:
        case kHBushing:
        case kP1Bushing:
        case kQ1Bushing: {
            const BushingHub& b = kBushingHubs[static_cast<size_t>(in.type_index - kGBushing)];
            t.hub_dia = QString::fromLatin1(si ? b.hub_si : b.hub_us);
            t.max_bore = QString::fromLatin1(si ? b.bore_si : b.bore_us);
            t.oa_length = QString::fromLatin1(si ? b.length_si : b.length_us);
            break;
        }
        default:  // no entry selected
            break;
    }
}

}  // namespace

SprocketResult CalculateSprocket(const SprocketInputs& in, SprocketState& state, bool si,
                                 const SprocketCatalogueSource& catalogue) {
    SprocketResult out;
    SprocketTexts& t = out.texts;
    bool& failed = out.failed;

    // 1-2. The chain; a number in no row keeps the previous chain's values.
    const ChainLookup chain = LookUpChain(in.chain);
    state.chain_number = chain.chain_number;
    if (chain.row) {
        state.pitch = chain.row->pitch;
        state.roller_dia = chain.row->roller_dia;
        state.plate_thickness = static_cast<float>(chain.row->plate_thickness);
    }
    PutLength(t.pitch, state.pitch, si, failed);
    PutLength(t.roller, state.roller_dia, si, failed);
    PutLength(t.plate, state.plate_thickness, si, failed);

    // 3. Teeth: at least 9, a fraction kept as typed.
    t.teeth = in.teeth;
    state.teeth = ReadNumber(in.teeth);
    if (state.teeth < kMinSprocketTeeth) {
        out.teeth_raised = true;
        state.teeth = kMinSprocketTeeth;
        t.teeth = QStringLiteral("9");
    }

    // 4-5. Pitch and outside diameters.
    const double halfTooth = static_cast<double>(kSprocketPi) / state.teeth;
    state.pitch_dia = state.pitch / std::sin(halfTooth);
    PutLength(t.pitch_dia, state.pitch_dia, si, failed);
    state.outside_dia = static_cast<float>(state.pitch * (1 / std::tan(halfTooth) + 0.6));
    PutLength(t.outside_dia, state.outside_dia, si, failed);

    // 6. The tooth space the drawing scripts draw.
    state.geometry = ComputeToothGeometry(state.pitch, state.roller_dia, state.plate_thickness, state.teeth,
                                          state.pitch_dia, state.outside_dia);

    // 7. Hub data by the type list's selected entry.
    PutHubData(in, state, si, catalogue, out);

    // 8. Keyseat for the bore.
    state.bore = ReadNumber(in.bore);
    if (si) state.bore /= kMmPerInch;
    state.keyseat = KeyseatWidth(state.bore);
    if (state.keyseat > 0) {
        if (si) {
            PutMasked(t.keyseat, state.keyseat * kMmPerInch, QStringLiteral("#.#"), failed);
        } else {
            PutPlain(t.keyseat, state.keyseat, failed);
        }
    }
    return out;
}

}  // namespace kvt
