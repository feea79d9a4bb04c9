#include "shell/print/page_layout_calc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/numbers.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {
// Page positions are 32-bit twips; a picture placed or sized beyond them cannot be drawn.
bool OnPageScale(float v) { return std::isfinite(v) && std::fabs(v) <= 2147483647.0f; }

// Whether the printed picture reaches past the page along one side, from `corner` over `extent`
// (negative for a mirrored picture). Centred, either edge counts; at the margins only the edge the
// picture runs towards does: a corner the user typed off the page is the user's placing.
bool Overruns(double corner, double extent, double page, bool center) {
    const double low = std::min(corner, corner + extent);
    const double high = std::max(corner, corner + extent);
    if (center) return low < 0 || high > page;
    return (extent > 0 && high > page) || (extent < 0 && low < 0);
}

bool OverrunsPage(const PageLayout& l, const PageLayoutInput& in) {
    const PrintedRect r = PrintedRectangle(l);
    return Overruns(r.left, r.width, in.page.width, in.center) ||
           Overruns(r.top, r.height, in.page.height, in.center);
}

// The share (at most 1) of a printed extent that still ends on the page, from a corner that stays
// where it is; none when the corner leaves no room at all.
std::optional<double> ShareFromCorner(double corner, double extent, double page) {
    if (extent > 0 && corner + extent > page) {
        if (corner >= page) return std::nullopt;
        return (page - corner) / extent;
    }
    if (extent < 0 && corner + extent < 0) {
        if (corner <= 0) return std::nullopt;
        return corner / -extent;
    }
    return 1.0;
}

// The share (at most 1) of a laid-out size that still fits the page when centred on it: the
// laid-out rectangle, from whose corner the printed one starts, may be no larger than the page.
std::optional<double> ShareCentred(double size, double page) {
    if (size <= page) return 1.0;
    if (page <= 0) return std::nullopt;
    return page / size;
}

void Place(PageLayout& l, const PageLayoutInput& in) {
    if (in.center) {
        l.print_left = static_cast<float>(in.page.width / 2.0 - l.print_out_width / 2.0);
        l.print_top = static_cast<float>(in.page.height / 2.0 - l.print_out_height / 2.0);
    } else {
        l.print_top = in.top_margin;
        l.print_left = in.full_width ? 0.0f : static_cast<float>(in.left_margin);
    }
}
}  // namespace

PageLayoutResult LayPageOut(const PageLayoutInput& in) {
    PageLayoutResult result;
    // Without a positive size there is nothing to scale, and full width would divide by zero.
    if (in.print_width <= 0 || in.print_height <= 0) {
        result.fault = LayoutFault::NoPicture;
        return result;
    }
    if (!std::isfinite(in.percent) || std::fabs(in.percent) > FLT_MAX) {
        result.fault = LayoutFault::ScaleTooLarge;
        return result;
    }

    PageLayout& l = result.layout;
    l.print_percent = static_cast<float>(in.percent);
    l.image_width = static_cast<float>(in.print_width);
    l.image_height = static_cast<float>(in.print_height);

    // The window's size in twips at the chosen scale.
    l.print_out_width = l.image_width * l.print_percent / 100.0f;
    l.print_out_height = l.image_height * l.print_percent / 100.0f;
    // The same scale as a share of the window's size, in double precision: a scale whose size
    // single precision cannot hold can still be fitted to the page.
    double scale = static_cast<double>(l.print_percent) / 100.0;
    l.used_percent = l.print_percent;

    if (in.full_width) {
        l.print_out_width = static_cast<float>(in.page.width);
        l.print_out_height = l.image_height * l.print_out_width / l.image_width;
        // The scale box shows the whole percentage this comes to, cut down, not rounded.
        l.full_width_percent = static_cast<qint64>(std::floor(l.print_out_width / l.image_width * 100.0f));
        scale = static_cast<double>(in.page.width) / in.print_width;
        l.used_percent = scale * 100.0;
    }
    Place(l, in);

    // Part of the picture would print off the page: shrink it until it ends at the page's edge.
    if (OverrunsPage(l, in)) {
        std::optional<double> shareX, shareY;
        if (in.center) {
            shareX = ShareCentred(std::fabs(in.print_width * scale), in.page.width);
            shareY = ShareCentred(std::fabs(in.print_height * scale), in.page.height);
        } else {
            shareX = ShareFromCorner(l.print_left, in.print_width * scale * kPrintShrink, in.page.width);
            shareY = ShareFromCorner(l.print_top, in.print_height * scale * kPrintShrink, in.page.height);
        }
        if (!shareX || !shareY) {
            result.fault = LayoutFault::NoRoom;
            result.layout = PageLayout();
            return result;
        }
        scale *= std::min({1.0, *shareX, *shareY});
        l.fitted = true;
        l.used_percent = scale * 100.0;
        l.print_out_width = static_cast<float>(in.print_width * scale);
        l.print_out_height = static_cast<float>(in.print_height * scale);
        Place(l, in);
        // Single precision may round the fitted size a hair past the edge: take it back.
        for (int i = 0; i < 64 && OverrunsPage(l, in); ++i) {
            l.print_out_width = std::nextafter(l.print_out_width, 0.0f);
            l.print_out_height = std::nextafter(l.print_out_height, 0.0f);
            Place(l, in);
        }
    }

    if (!OnPageScale(l.print_out_width) || !OnPageScale(l.print_out_height) || !OnPageScale(l.print_left) ||
        !OnPageScale(l.print_top)) {
        result.fault = LayoutFault::ScaleTooLarge;
        result.layout = PageLayout();
    }
    return result;
}

QString FittedText(const PageLayout& layout) {
    if (!layout.fitted) return QString();
    // Cut down, never up, so that the text never claims more than the page holds.
    const double p = layout.used_percent;
    const double shown = std::fabs(p) >= 1 ? std::trunc(p) : std::trunc(p * 100.0) / 100.0;
    return QStringLiteral("Fitted to the page (%1 %)").arg(NumberText(shown));
}

PrintedRect PrintedRectangle(const PageLayout& layout) {
    return {layout.print_left, layout.print_top, layout.print_out_width * kPrintShrink,
            layout.print_out_height * kPrintShrink};
}

std::optional<qint16> MarginTwips(double inches) {
    const double twips = inches * kTwipsPerInch;
    if (!std::isfinite(twips)) return std::nullopt;
    // Halves go to the even neighbour, as whole-number conversion does everywhere in the program.
    const double rounded = twips - std::remainder(twips, 1.0);
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<qint16>(rounded);
}

double MarginStepUp(double inches) { return inches + kMarginStep; }

double MarginStepDown(double inches) { return inches >= kMarginStep ? inches - kMarginStep : 0.0; }

QString OfferedPdfName(const QString& caption, const std::function<bool(const QString&)>& taken) {
    // Characters that some file system refuses in a name become blanks.
    static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
    QString base;
    for (QChar c : caption) base += (c.unicode() < 0x20 || kRefused.contains(c)) ? QChar(u' ') : c;
    base = base.simplified();
    // A name may not end in a dot or a blank on every system.
    while (base.endsWith(u'.')) base.chop(1);
    base = base.trimmed();
    if (base.isEmpty()) base = QStringLiteral("Page");
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1 %2.pdf").arg(base).arg(n);
        if (!taken(name)) return name;
    }
}

}  // namespace kvt
