#include "mechanical/shafts/moment_sketch.h"

#include <QPainter>

#include "common/drawing.h"

namespace kvt {

namespace {

using Place = Sketch::Place;

QRectF Model(double w, double h) { return QRectF(0, 0, w, h); }

void DrawRectangle(Sketch& s) {
    s.figure(s.polygon({{0, 0}, {6, 0}, {6, 8}, {0, 8}}));
    s.axis(4);
    s.dimH(0, 0, 6, 0, s.below(0), QStringLiteral("b"), Place::Below);
    s.dimV(6, 0, 6, 8, s.rightOf(6), QStringLiteral("d"), Place::Right);
}

void DrawHollowRectangle(Sketch& s) {
    QPainterPath path = s.polygon({{0, 0}, {6, 0}, {6, 8}, {0, 8}});
    path.addPath(s.polygon({{1.3, 1.7}, {4.7, 1.7}, {4.7, 6.3}, {1.3, 6.3}}));
    path.setFillRule(Qt::OddEvenFill);
    s.figure(path);
    s.axis(4);
    s.dimH(0, 0, 6, 0, s.below(0), QStringLiteral("b"), Place::Below);
    s.dimV(6, 0, 6, 8, s.rightOf(6), QStringLiteral("d"), Place::Right);
    // The hole, dimensioned through the wall.
    s.dimH(1.3, 6.3, 4.7, 6.3, s.above(8), QStringLiteral("w"), Place::Above);
    s.dimV(1.3, 1.7, 1.3, 6.3, s.leftOf(0), QStringLiteral("h"), Place::Left);
}

void DrawRound(Sketch& s) {
    s.figure(s.circle(4, 4, 4));
    s.axis(4);
    s.dimH(0, 4, 8, 4, s.above(8), QStringLiteral("Diameter"), Place::Above);
}

void DrawHollowRound(Sketch& s) {
    QPainterPath path = s.circle(4, 4, 4);
    path.addPath(s.circle(4, 4, 2.3));
    path.setFillRule(Qt::OddEvenFill);
    s.figure(path);
    s.axis(4);
    s.dimH(0, 4, 8, 4, s.above(8), QStringLiteral("Outside Diameter"), Place::Above);
    s.dimH(1.7, 4, 6.3, 4, s.below(0), QStringLiteral("Inside Diameter"), Place::Below);
}

void DrawTriangle(Sketch& s, bool axisAtBottom) {
    s.figure(s.polygon({{0, 0}, {6, 0}, {3, 7}}));
    s.axis(axisAtBottom ? 0 : 7.0 / 3);
    s.dimH(0, 0, 6, 0, s.below(0), QStringLiteral("b"), Place::Below);
    s.dimV(6, 0, 3, 7, s.rightOf(6), QStringLiteral("d"), Place::Right);
}

void DrawTrapezoid(Sketch& s) {
    constexpr double b = 7, a = 3.6, d = 5.5, left = (b - a) / 2;
    s.figure(s.polygon({{0, 0}, {b, 0}, {left + a, d}, {left, d}}));
    s.axis(d * (b + 2 * a) / (3 * (a + b)));
    s.dimH(0, 0, b, 0, s.below(0), QStringLiteral("b"), Place::Below);
    s.dimH(left, d, left + a, d, s.above(d), QStringLiteral("a"), Place::Above);
    s.dimV(b, 0, left + a, d, s.rightOf(b), QStringLiteral("d"), Place::Right);
}

void DrawAngle(Sketch& s) {
    constexpr double b = 6, d = 8, t = 1.2, sf = 1.6;
    s.figure(s.polygon({{0, 0}, {b, 0}, {b, sf}, {t, sf}, {t, d}, {0, d}}));
    s.axis((t * d * d / 2 + (b - t) * sf * sf / 2) / (t * d + (b - t) * sf));
    s.dimH(0, 0, b, 0, s.below(0), QStringLiteral("b"), Place::Below);
    s.dimV(0, 0, 0, d, s.leftOf(0), QStringLiteral("d"), Place::Left);
    s.dimH(0, d, t, d, s.sy(d) - 16, QStringLiteral("t"), Place::AfterEnd, true);
    s.dimV(b, 0, b, sf, s.rightOf(b), QStringLiteral("s"), Place::Right);
}

void DrawChannel(Sketch& s) {
    constexpr double b = 5, d = 8, t = 1.1, sf = 1.2;
    s.figure(s.polygon({{0, 0}, {b, 0}, {b, sf}, {t, sf}, {t, d - sf}, {b, d - sf}, {b, d}, {0, d}}));
    s.axis(d / 2);
    s.dimH(0, d, b, d, s.above(d), QStringLiteral("b"), Place::Above);
    s.dimV(0, 0, 0, d, s.leftOf(0), QStringLiteral("d"), Place::Left);
    s.dimH(0, 5.6, t, 5.6, s.sy(5.6), QStringLiteral("t"), Place::AfterEnd, true);
    s.dimV(b, d - sf, b, d, s.rightOf(b), QStringLiteral("s"), Place::Right);
}

void DrawIBeam(Sketch& s) {
    constexpr double b = 6, d = 8, t = 1.0, sf = 1.1, w0 = (b - t) / 2, w1 = w0 + t;
    s.figure(s.polygon({{0, 0},
                        {b, 0},
                        {b, sf},
                        {w1, sf},
                        {w1, d - sf},
                        {b, d - sf},
                        {b, d},
                        {0, d},
                        {0, d - sf},
                        {w0, d - sf},
                        {w0, sf},
                        {0, sf}}));
    s.axis(d / 2);
    s.dimH(0, d, b, d, s.above(d), QStringLiteral("b"), Place::Above);
    s.dimV(0, 0, 0, d, s.leftOf(0), QStringLiteral("d"), Place::Left);
    s.dimH(w0, 5.6, w1, 5.6, s.sy(5.6), QStringLiteral("t"), Place::AfterEnd, true);
    s.dimV(b, d - sf, b, d, s.rightOf(b), QStringLiteral("s"), Place::Right);
}

QRectF ModelOf(Section section) {
    switch (section) {
        case Section::Round:
        case Section::HollowRound:
            return Model(8, 8);
        case Section::TriangleCenter:
        case Section::TriangleBottom:
            return Model(6, 7);
        case Section::Trapezoid:
            return Model(7, 5.5);
        case Section::Channel:
            return Model(5, 8);
        default:
            return Model(6, 8);
    }
}

}  // namespace

void PaintSection(QPainter& painter, const QRectF& area, Section section, const QFont& baseFont) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const SketchStyle style;
    painter.fillRect(area, style.paper);
    painter.setClipRect(area);
    Sketch s(painter, area, ModelOf(section), baseFont, style);
    switch (section) {
        case Section::Rectangle:
            DrawRectangle(s);
            break;
        case Section::HollowRectangle:
            DrawHollowRectangle(s);
            break;
        case Section::Round:
            DrawRound(s);
            break;
        case Section::HollowRound:
            DrawHollowRound(s);
            break;
        case Section::TriangleCenter:
            DrawTriangle(s, false);
            break;
        case Section::TriangleBottom:
            DrawTriangle(s, true);
            break;
        case Section::Trapezoid:
            DrawTrapezoid(s);
            break;
        case Section::Angle:
            DrawAngle(s);
            break;
        case Section::Channel:
            DrawChannel(s);
            break;
        case Section::IBeam:
            DrawIBeam(s);
            break;
    }
    painter.restore();
}

SectionDrawing::SectionDrawing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The picture box keeps its size whatever room the window's layout gives it.
    setFixedSize(sizeHint());
}

void SectionDrawing::setSection(Section section) {
    if (section == section_) return;
    section_ = section;
    update();
}

void SectionDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    PaintSection(p, r.adjusted(1, 1, -1, -1), section_, font());
    // The picture box's sunken border.
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace kvt
