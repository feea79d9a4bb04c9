#include "math/triangle_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "common/drawing.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

// From the side to its dimension line, and how far the extension lines reach past it.
constexpr double kDimensionOffset = 20;
constexpr double kExtensionGap = 4;
constexpr double kExtensionOvershoot = 6;
constexpr double kHeadLength = 9;
constexpr double kHeadHalf = 3.5;
constexpr double kArcRadius = 26;

struct Segment {
    QPointF from, to;
};

Segment Ends(TriangleSketch::Side side) {
    switch (side) {
        case TriangleSketch::Side::A:
            return {TriangleSketch::kGammaCorner, TriangleSketch::kBetaCorner};
        case TriangleSketch::Side::B:
            return {TriangleSketch::kGammaCorner, TriangleSketch::kAlphaCorner};
        case TriangleSketch::Side::C:
            break;
    }
    return {TriangleSketch::kAlphaCorner, TriangleSketch::kBetaCorner};
}

QPointF Unit(QPointF v) { return v / std::hypot(v.x(), v.y()); }

// The unit normal of a side pointing away from the triangle.
QPointF Outward(TriangleSketch::Side side) {
    const Segment s = Ends(side);
    const QPointF d = Unit(s.to - s.from);
    QPointF n(d.y(), -d.x());
    const QPointF centre =
        (TriangleSketch::kGammaCorner + TriangleSketch::kBetaCorner + TriangleSketch::kAlphaCorner) / 3.0;
    const QPointF mid = (s.from + s.to) / 2.0;
    const QPointF in = centre - mid;
    if (n.x() * in.x() + n.y() * in.y() > 0) n = -n;
    return n;
}

double Degrees(QPointF v) { return std::atan2(-v.y(), v.x()) * kDegreesPerRadianExact; }

// The arc of the angle at `corner` between the directions to `p` and `q`.
void AngleArc(QPainter& painter, QPointF corner, QPointF p, QPointF q) {
    double a1 = Degrees(p - corner);
    double a2 = Degrees(q - corner);
    double span = a2 - a1;
    while (span <= -180) span += 360;
    while (span > 180) span -= 360;
    const QRectF box(corner.x() - kArcRadius, corner.y() - kArcRadius, 2 * kArcRadius, 2 * kArcRadius);
    QPainterPath path;
    path.arcMoveTo(box, a1);
    path.arcTo(box, a1, span);
    painter.drawPath(path);
}

}  // namespace

TriangleSketch::TriangleSketch(QWidget* parent) : QWidget(parent) { setFixedSize(720, 330); }

QPointF TriangleSketch::Beside(Side side, double distance) {
    const Segment s = Ends(side);
    return (s.from + s.to) / 2.0 + Outward(side) * distance;
}

void TriangleSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 0);

    // The triangle.
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({kGammaCorner, kBetaCorner, kAlphaCorner}));

    // The angle arcs.
    p.setPen(QPen(ink, 1));
    AngleArc(p, kGammaCorner, kBetaCorner, kAlphaCorner);
    AngleArc(p, kBetaCorner, kAlphaCorner, kGammaCorner);
    AngleArc(p, kAlphaCorner, kGammaCorner, kBetaCorner);

    // Each side's dimension line, clear of the side, with its extension lines from the corners.
    for (Side side : {Side::A, Side::B, Side::C}) {
        const Segment s = Ends(side);
        const QPointF n = Outward(side);
        const QPointF from = s.from + n * kDimensionOffset;
        const QPointF to = s.to + n * kDimensionOffset;
        p.setPen(QPen(ink, 1));
        p.drawLine(s.from + n * kExtensionGap, from + n * kExtensionOvershoot);
        p.drawLine(s.to + n * kExtensionGap, to + n * kExtensionOvershoot);
        p.setBrush(ink);
        DrawDimensionLine(p, from, to, kHeadLength, kHeadHalf);
        p.setBrush(Qt::NoBrush);
    }
}

}  // namespace kvt
