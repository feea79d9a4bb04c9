#include "fluids/blower_calc.h"

#include <algorithm>
#include <cmath>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

// The nearest whole number, a half going to the even neighbour (the default rounding mode).
double RoundHalfEven(double v) { return std::nearbyint(v); }

double Quartic(const std::array<double, 5>& c, double x) {
    return (((c[0] * x + c[1]) * x + c[2]) * x + c[3]) * x + c[4];
}

bool AllFinite(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

double BlowerWheel::sp(double x) const { return Quartic(a, x); }

double BlowerWheel::hp(double x) const { return Quartic(b, x); }

// ---- The catalogue ------------------------------------------------------------------------------

WheelCatalogue ReadWheelCatalogue(const QByteArray& bytes) {
    static const RecordLayout layout = Fields(1, {DataKind::Text}) + Fields(10, {DataKind::Number});
    // A wheel pushes against a closed outlet and turns with no flow at some cost: a curve that
    // starts at no pressure, or below zero power, belongs to no real wheel.
    const auto realWheel = [](const QStringList& f) {
        if (!(FieldFigure(f[5]) > 0))
            return QStringLiteral("the shut-off pressure A0 (field 6) must be more than 0");
        if (FieldFigure(f[10]) < 0)
            return QStringLiteral("the no-flow power B0 (field 11) must not be negative");
        return QString();
    };
    WheelCatalogue c;
    for (const DataRecord& r : ReadRecords(bytes, 1, layout, c.report, realWheel)) {
        BlowerWheel w;
        w.name = r.fields[0];
        for (int i = 0; i < 5; ++i) {
            w.a[i] = FieldFigure(r.fields[i + 1]);
            w.b[i] = FieldFigure(r.fields[i + 6]);
        }
        c.wheels.push_back(std::move(w));
    }
    return c;
}

WheelCatalogue LoadWheelCatalogue(const QString& path) {
    WheelCatalogue c;
    const std::optional<QByteArray> bytes = ReadDataFile(path, c.report);
    if (bytes) return ReadWheelCatalogue(*bytes);
    return c;
}

QString CatalogueMessage(const WheelCatalogue& catalogue, const QString& fileName) {
    DataFileReport report = catalogue.report;
    report.setFileName(fileName);
    return report.message(QStringLiteral("no blower wheel can be selected"));
}

const BlowerWheel* FindWheel(const WheelCatalogue& catalogue, const QString& name) {
    for (const BlowerWheel& w : catalogue.wheels)
        if (w.name == name) return &w;
    return nullptr;
}

// ---- The operating point --------------------------------------------------------------------

std::optional<double> ReadDutyFlow(const QString& cfmText) { return ReadNumberStrict(cfmText); }

std::optional<Refusal<BlowerInput>> BlowerRefusal(const QString& cfmText, const QString& staticText,
                                                  bool si) {
    const auto caption = [si](const char* us, const char* metric) {
        return QString::fromUtf8(si ? metric : us).simplified();
    };
    if (const std::optional<double> flow = ReadDutyFlow(cfmText))
        if (auto m = MoreThanZero(*flow, caption(kBlowerFlowCaptionUs, kBlowerFlowCaptionMetric)))
            return Refusal<BlowerInput>{BlowerInput::Flow, *m};
    // A system curve below the flow axis has no crossing with any wheel.
    if (auto m =
            NotNegative(ReadNumber(staticText), caption(kBlowerStaticCaptionUs, kBlowerStaticCaptionMetric)))
        return Refusal<BlowerInput>{BlowerInput::Static, *m};
    return std::nullopt;
}

DutyPoint ReadDuty(const QString& cfmText, const QString& staticText, bool si) {
    DutyPoint d{ReadDutyFlow(cfmText).value_or(0), ReadNumber(staticText)};
    if (si) {
        d.cfm /= kBlowerM3sPerCfm;
        d.inH2O /= kBlowerPaPerInWc;
    }
    return d;
}

OperatingPoint FindOperatingPoint(const BlowerWheel& wheel, const DutyPoint& duty) {
    const double q = duty.cfm;
    const double p = duty.inH2O;
    const auto system = [q, p](double x) {
        const double ratio = x / q;
        return p * ratio * ratio;
    };
    const auto speed = [q](double x) { return kBlowerBaseRpm * q / x; };

    OperatingPoint op;
    double lo = 0;
    double hi = kBlowerFlowBound;

    // Coarse: 1, 51, 101, ... while the system curve stays at or below the wheel curve; a wheel
    // curve that falls below zero first closes the range there.
    for (double x = kCoarseStart; x <= hi; x += kCoarseStep) {
        op.rpm = speed(x);
        const double sp = wheel.sp(x);
        if (system(x) > sp) break;
        if (sp < 0) {
            hi = x;
            break;
        }
        lo = x;
    }
    // Medium: by 1 from the last flow still below the crossing.
    for (double x = lo > 0 ? lo : kMediumStep; x <= hi; x += kMediumStep) {
        op.rpm = speed(x);
        if (system(x) > wheel.sp(x)) break;
        lo = x;
    }
    // Fine: by 0.01; the first flow above the crossing is the operating flow. A search that runs
    // to the bound leaves the speed of its last step and the flow one step beyond it.
    double x = lo > 0 ? lo : kFineStep;
    for (; x <= hi; x += kFineStep) {
        op.rpm = speed(x);
        if (system(x) > wheel.sp(x)) break;
    }
    op.xop = x;

    const double r = op.rpm / kBlowerBaseRpm;
    op.power = wheel.hp(op.xop) * r * r * r;

    // Free delivery: the first flow by 0.1 from the medium search's last flow with no pressure.
    double fd = lo;
    for (; fd <= hi; fd += kFreeDeliveryStep)
        if (wheel.sp(fd) <= 0) break;
    op.xfd = fd;
    op.freeDelivery = fd * op.rpm / kBlowerBaseRpm;
    return op;
}

// ---- The curve at system speed ------------------------------------------------------------------

double BlowerListStep(double freeDelivery, bool si) {
    const double f = freeDelivery;
    double s = 5;
    if (f > 120) s = si ? kMetricStep4 : 10;
    if (f > 240) s = si ? kMetricStep8 : 20;
    if (f > 600) s = si ? kMetricStep20 : 50;
    if (f > 1200) s = std::floor(f / 1200 + 0.5) * (si ? kMetricStep20 : 50);
    return s;
}

QString BlowerListLine(double cfm, double inH2O, double hp, bool si) {
    const QString flow = si ? FormatWithMask(cfm * kBlowerM3sPerCfm, QStringLiteral("#.00"))
                            : FormatWithMask(cfm, QStringLiteral("0"));
    const QString sp = si ? FormatWithMask(inH2O * kBlowerPaPerInWc, QStringLiteral("0"))
                          : FormatWithMask(inH2O, QStringLiteral("0.00"));
    const QString power = si ? FormatWithMask(hp * kKwPerHpRounded, QStringLiteral("0.000"))
                             : FormatWithMask(hp, QStringLiteral("0.00"));
    return FormatWithMask(flow, QStringLiteral("@@@@@@@@")) + FormatWithMask(sp, QStringLiteral("@@@@@@@@")) +
           FormatWithMask(power, QStringLiteral("@@@@@@@@@"));
}

QString BlowerChartLabel(double cfm, bool si) {
    return si ? FormatWithMask(cfm * kBlowerM3sPerCfm, QStringLiteral("0.00")) : NumberText(std::floor(cfm));
}

BlowerDisplay BuildBlowerDisplay(const BlowerWheel& wheel, double rpm, double freeDelivery, double dutyCfm,
                                 bool si) {
    BlowerDisplay d;
    const double f = freeDelivery;
    if (!(f >= 0 && f <= kLargestFreeDelivery && std::isfinite(rpm) && rpm > 0)) {
        d.failed = true;  // no curve to show, or tables beyond any real wheel
        return d;
    }
    const double r = rpm / kBlowerBaseRpm;
    const auto spAt = [&wheel, r](double cfm) { return wheel.sp(cfm / r) * r * r; };
    const auto hpAt = [&wheel, r](double cfm) { return wheel.hp(cfm / r) * r * r * r; };
    const auto index = [](double cfm) { return static_cast<size_t>(RoundHalfEven(cfm)); };

    // The curve tables, one entry per cfm.
    const size_t size = index(f) + 1;
    d.curve.sp.assign(size, 0.0);
    d.curve.hp.assign(size, 0.0);
    for (size_t i = 0; static_cast<double>(i) <= f; ++i) {
        d.curve.sp[i] = spAt(static_cast<double>(i));
        d.curve.hp[i] = hpAt(static_cast<double>(i));
    }

    // The list: one line per step; the point at the step's own flow replaces the table entry of
    // that whole flow (under metric units the steps fall between whole flows).
    const double s = BlowerListStep(f, si);
    d.listStep = s;
    for (double x = 0; x <= f; x += s) {
        const double sp = spAt(x);
        const double hp = hpAt(x);
        d.listLines << BlowerListLine(x, sp, hp, si);
        d.curve.sp[index(x)] = sp;
        d.curve.hp[index(x)] = hp;
    }

    // The chart: Int(F / s) + 1 rows of the same points.
    d.chartTitle = si ? kBlowerChartTitleSi : kBlowerChartTitleUs;
    const double rowCount = std::floor(f / s) + 1;
    for (double x = 0; x <= f; x += s) {
        const double sp = spAt(x);
        d.curve.sp[index(x)] = sp;
        if (static_cast<double>(d.chartRows.size()) < rowCount)
            d.chartRows.push_back({BlowerChartLabel(x, si), si ? sp * kBlowerPaPerInWc : sp});
    }

    // The free-delivery point ends the list and replaces the chart's last row: no pressure.
    const double hpFree = hpAt(f);
    d.curve.sp[index(f)] = 0;
    d.chartRows.back() = {BlowerChartLabel(f, si), 0.0};
    d.listLines << BlowerListLine(f, 0, hpFree, si);
    d.curve.hp[index(f)] = hpFree;

    // A point of the curve that has no value leaves the whole display without a result.
    std::vector<double> values;
    for (const BlowerChartRow& row : d.chartRows) values.push_back(row.value);
    if (!AllFinite(d.curve.sp) || !AllFinite(d.curve.hp) || !AllFinite(values)) {
        d.failed = true;
        return d;
    }

    // The scroll bar: a position per cfm up to 32766 positions, then F / 32766 cfm a position;
    // it stands at the duty flow.
    if (f > kScrollPositions) {
        d.scroll.scale = static_cast<float>(f / kScrollPositions);
        d.scroll.maximum = kScrollPositions;
    } else {
        d.scroll.scale = 1;
        d.scroll.maximum = static_cast<int>(RoundHalfEven(f));
    }
    double position = RoundHalfEven(dutyCfm / static_cast<double>(d.scroll.scale));
    if (!(position >= 0)) position = 0;
    d.scroll.position = static_cast<int>(std::min(position, static_cast<double>(d.scroll.maximum)));
    return d;
}

BlowerRun CalculateBlower(const QString& cfmText, const QString& staticText, bool si,
                          const BlowerWheel& wheel) {
    BlowerRun run;
    run.duty = ReadDuty(cfmText, staticText, si);
    if (!(run.duty.cfm > 0) || run.duty.inH2O < 0) {
        // No system curve through a duty point without flow (or none typed), nor below the axis.
        run.failed = true;
        return run;
    }
    const OperatingPoint op = FindOperatingPoint(wheel, run.duty);
    run.point = op;
    const double f = op.freeDelivery;
    // A duty point far outside the wheel's range: a speed or power beyond any number, or a free
    // delivery whose tables (one entry per cfm) no real wheel comes near.
    if (!(std::isfinite(op.rpm) && op.rpm > 0 && std::isfinite(op.power) && std::isfinite(f) && f >= 0 &&
          f <= kLargestFreeDelivery)) {
        run.failed = true;
        return run;
    }
    run.rpmText = FormatWithMask(op.rpm, QStringLiteral("0"));
    run.hpText = si ? FormatWithMask(op.power * kKwPerHpRounded, QStringLiteral("0.000"))
                    : FormatWithMask(op.power, QStringLiteral("0.00"));
    run.display = BuildBlowerDisplay(wheel, op.rpm, f, run.duty.cfm, si);
    run.failed = run.display.failed;
    return run;
}

BlowerReadouts BlowerScrollReadouts(const BlowerCurve& curve, float scale, int position, bool si) {
    if (curve.sp.empty() || curve.hp.size() != curve.sp.size()) return {};
    const float flow = static_cast<float>(position) * scale;
    const double last = static_cast<double>(curve.sp.size() - 1);
    double i = RoundHalfEven(static_cast<double>(flow));
    if (!(i >= 0)) i = 0;
    if (i > last) i = last;
    const double sp = curve.sp[static_cast<size_t>(i)];
    const double hp = curve.hp[static_cast<size_t>(i)];
    if (si)
        return {FormatWithMask(static_cast<double>(flow) * kBlowerReadoutM3sPerCfm, QStringLiteral("0.00")),
                FormatWithMask(sp * kBlowerPaPerInWc, QStringLiteral("0")),
                FormatWithMask(hp * kKwPerHpRounded, QStringLiteral("0.000"))};
    return {FormatWithMask(static_cast<double>(flow), QStringLiteral("0")),
            FormatWithMask(sp, QStringLiteral("0.00")), FormatWithMask(hp, QStringLiteral("0.00"))};
}

}  // namespace kvt
