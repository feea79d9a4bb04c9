#include "materials/shape_sketch.h"

#include <QPainter>
#include <QPainterPath>

#include "common/drawing.h"

namespace kvt {

ShapeSketch::ShapeSketch(QWidget* parent, Kind kind, int size) : QWidget(parent), kind_(kind) {
    setFixedSize(size, size);
}

namespace {

void DashedAxis(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    QPen pen(colour, 1, Qt::DashLine);
    pen.setDashPattern({4, 2});
    p.setPen(pen);
    p.drawLine(from, to);
}

void Mark(QPainter& p, QPointF at, const QString& text, const QColor& colour) {
    p.setPen(colour);
    const QRectF box(at.x() - 6, at.y() - 7, 12, 14);
    p.drawText(box, Qt::AlignCenter, text);
}

void Dimension(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    DrawDimensionLine(p, from, to, 3.5, 1.8);
    p.setBrush(Qt::NoBrush);
}

// The inks of a sketch: the section's outline and fill, its axis and its dimensions.
struct SketchInks {
    QColor outline, fill, axis, dim;
};

// The section outlined and filled.
void DrawSection(QPainter& p, const QPainterPath& section, const SketchInks& c) {
    p.setPen(QPen(c.outline, 1.2));
    p.setBrush(c.fill);
    p.drawPath(section);
    p.setBrush(Qt::NoBrush);
}

// An I-section `w` by `h` inside its margin `m`, with its x-x (`xx`) or y-y axis.
void DrawBeam(QPainter& p, double w, double h, double m, bool xx, const SketchInks& c) {
    QPainterPath section;
    const double l = m, r = w - m, t = m, b = h - m, tf = h * 0.1, tw = w * 0.1;
    const double cx = w / 2;
    section.addRect(QRectF(l, t, r - l, tf));
    section.addRect(QRectF(l, b - tf, r - l, tf));
    section.addRect(QRectF(cx - tw / 2, t + tf, tw, b - t - 2 * tf));
    DrawSection(p, section.simplified(), c);
    if (xx) {
        DashedAxis(p, {3, h / 2}, {w - 3, h / 2}, c.axis);
        Mark(p, {w - 7, h / 2 - 8}, QStringLiteral("x"), c.axis);
    } else {
        DashedAxis(p, {cx, 3}, {cx, h - 3}, c.axis);
        Mark(p, {cx + 8, 8}, QStringLiteral("y"), c.axis);
    }
}

// A channel, with its x-x axis, or its y-y axis and the distance x from the back of the web.
void DrawChannel(QPainter& p, double w, double h, double m, bool xx, const SketchInks& c) {
    QPainterPath section;
    const double l = m, r = w - m, t = m, b = h - m, tf = h * 0.1, tw = w * 0.12;
    section.addRect(QRectF(l, t, r - l, tf));
    section.addRect(QRectF(l, b - tf, r - l, tf));
    section.addRect(QRectF(l, t + tf, tw, b - t - 2 * tf));
    DrawSection(p, section.simplified(), c);
    if (xx) {
        DashedAxis(p, {3, h / 2}, {w - 3, h / 2}, c.axis);
        Mark(p, {w - 7, h / 2 - 8}, QStringLiteral("x"), c.axis);
    } else {
        const double ax = l + (r - l) * 0.3;
        DashedAxis(p, {ax, 3}, {ax, h - 3}, c.axis);
        Mark(p, {ax + 8, 8}, QStringLiteral("y"), c.axis);
        Dimension(p, {l, h / 2}, {ax, h / 2}, c.dim);
        Mark(p, {(l + ax) / 2 + 3, h / 2 - 8}, QStringLiteral("x"), c.dim);
    }
}

// An angle, with its x-x axis and the distance y from the bottom face, or its y-y axis and the
// distance x from the back of the upright leg. The section keeps clear of the side its distance is
// marked on, so that the dimension and its letter stand beside the drawing, not on it.
void DrawAngle(QPainter& p, double w, double h, double m, bool xx, const SketchInks& c) {
    QPainterPath section;
    const double l = xx ? m * 0.6 : m, r = xx ? w - m * 1.6 : w - m;
    const double t = xx ? m * 0.7 : m * 1.4, b = h - m, th = w * 0.14;
    section.addRect(QRectF(l, t, th, b - t));
    section.addRect(QRectF(l, b - th, r - l, th));
    DrawSection(p, section.simplified(), c);
    if (xx) {
        const double ay = b - (b - t) * 0.3, dx = r + m * 0.35;
        DashedAxis(p, {2, ay}, {w - 2, ay}, c.axis);
        Dimension(p, {dx, b}, {dx, ay}, c.dim);
        Mark(p, {dx + m * 0.65, (ay + b) / 2}, QStringLiteral("y"), c.dim);
    } else {
        const double ax = l + (r - l) * 0.3, dy = t - m * 0.55;
        DashedAxis(p, {ax, 2}, {ax, h - 2}, c.axis);
        Dimension(p, {l, dy}, {ax, dy}, c.dim);
        Mark(p, {ax + 8, dy}, QStringLiteral("x"), c.dim);
    }
}

// An angle heel up: the two legs run down and out from the heel at 45 degrees; the distance of the
// z-z axis from the heel is marked to the right of the legs.
void DrawAngleHeelUp(QPainter& p, double w, double h, const SketchInks& c) {
    const QPointF heel(w * 0.4, h * 0.22);
    const double leg = h * 0.55, th = w * 0.1;
    QPainterPath v;
    v.moveTo(heel);
    v.lineTo(heel + QPointF(-leg * 0.707, leg * 0.707));
    v.lineTo(heel + QPointF(-leg * 0.707 + th * 0.707, leg * 0.707 + th * 0.707));
    v.lineTo(heel + QPointF(0, th * 1.414));
    v.lineTo(heel + QPointF(leg * 0.707 - th * 0.707, leg * 0.707 + th * 0.707));
    v.lineTo(heel + QPointF(leg * 0.707, leg * 0.707));
    v.closeSubpath();
    DrawSection(p, v, c);
    const double az = heel.y() + leg * 0.45, dx = w * 0.76;
    DashedAxis(p, {2, az}, {w - 2, az}, c.axis);
    p.setPen(QPen(c.dim, 1, Qt::DotLine));
    p.drawLine(QPointF(heel.x() + 3, heel.y()), QPointF(dx + 3, heel.y()));
    Dimension(p, {dx, heel.y()}, {dx, az}, c.dim);
    Mark(p, {dx + w * 0.13, (heel.y() + az) / 2}, QStringLiteral("y"), c.dim);
}

}  // namespace

void ShapeSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    const SketchInks inks{palette().color(QPalette::WindowText), palette().color(QPalette::Midlight),
                          QColor(192, 0, 0), QColor(0, 0, 160)};
    QFont f = font();
    f.setPixelSize(std::max(9, int(h / 4.5)));
    f.setItalic(true);
    p.setFont(f);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const double m = w * 0.2;  // margin around the section
    switch (kind_) {
        case Kind::BeamXX:
        case Kind::BeamYY:
            DrawBeam(p, w, h, m, kind_ == Kind::BeamXX, inks);
            break;
        case Kind::ChannelXX:
        case Kind::ChannelYY:
            DrawChannel(p, w, h, m, kind_ == Kind::ChannelXX, inks);
            break;
        case Kind::AngleXX:
        case Kind::AngleYY:
            DrawAngle(p, w, h, m, kind_ == Kind::AngleXX, inks);
            break;
        case Kind::AngleZZ:
            DrawAngleHeelUp(p, w, h, inks);
            break;
    }
}

}  // namespace kvt
