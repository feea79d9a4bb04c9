#include "fluids/orifice_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/drawing.h"

namespace kvt {

namespace {

// Every drawing lies in the same model rectangle: 12 wide, 8 high, the orifice's axis at y = 4,
// the opening 2.2 high.
constexpr double kModelWidth = 12;
constexpr double kModelHeight = 8;
constexpr double kAxis = 4;

using Outline = std::vector<QPointF>;

// One stored drawing: the walls in section (each outline drawn above the axis and mirrored below
// it), the edge of the jet (likewise mirrored) and the flow arrow along the axis.
struct Drawing {
    std::vector<Outline> walls;
    std::vector<Outline> jet;
    double arrowFrom;
    double arrowTo;
};

// Points of a quarter circle about (cx, cy) from angle a0 to a1 (degrees), `steps` pieces.
void AddArc(Outline& o, double cx, double cy, double r, double a0, double a1, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi / 180.0;
        o.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

// A smooth curve through the cubic Bezier from p0 to p3, as points.
void AddCurve(Outline& o, QPointF p0, QPointF c1, QPointF c2, QPointF p3, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double u = 1 - t;
        o.push_back(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3);
    }
}

Drawing ThinPlate() {
    Drawing d;
    // The plate, its hole's edge at y = 5.1: square on the upstream face, bevelled downstream,
    // so the edge the air meets is sharp.
    d.walls = {{{5.5, 8}, {6.1, 8}, {6.1, 5.6}, {5.75, 5.1}, {5.5, 5.1}}};
    // The jet springs from the sharp edge and contracts well past the plate.
    Outline jet;
    AddCurve(jet, {5.75, 5.1}, {6.6, 4.9}, {7.2, 4.72}, {8.2, 4.7}, 12);
    jet.emplace_back(11.6, 4.7);
    d.jet = {jet};
    d.arrowFrom = 0.6;
    d.arrowTo = 11.4;
    return d;
}

Drawing ReEntrantTube() {
    Drawing d;
    // The wall (x 7.0 to 7.6) and the tube through it, projecting 4 into the upstream side.
    d.walls = {{{3.0, 5.1}, {7.6, 5.1}, {7.6, 8}, {7.0, 8}, {7.0, 5.5}, {3.0, 5.5}}};
    // The flow turns right round the tube's lip and contracts hard inside it, then fills it.
    Outline jet;
    AddCurve(jet, {3.0, 5.1}, {3.5, 4.75}, {4.3, 4.55}, {5.1, 4.6}, 12);
    AddCurve(jet, {5.1, 4.6}, {5.9, 4.65}, {6.6, 4.95}, {7.3, 5.1}, 10);
    d.jet = {jet};
    d.arrowFrom = 0.6;
    d.arrowTo = 11.4;
    return d;
}

Drawing SquareEdgedTube() {
    Drawing d;
    // The wall (x 4.0 to 4.6) and a tube flush with its upstream face.
    d.walls = {{{4.0, 8}, {4.6, 8}, {4.6, 5.5}, {11.2, 5.5}, {11.2, 5.1}, {4.0, 5.1}}};
    // A smaller contraction just inside the square entrance; the jet fills the tube again.
    Outline jet;
    AddCurve(jet, {4.0, 5.1}, {4.4, 4.9}, {4.9, 4.8}, {5.5, 4.82}, 10);
    AddCurve(jet, {5.5, 4.82}, {6.2, 4.85}, {6.9, 5.0}, {7.6, 5.1}, 10);
    d.jet = {jet};
    d.arrowFrom = 0.6;
    d.arrowTo = 11.4;
    return d;
}

Drawing RoundedEntry() {
    Drawing d;
    // The wall (x 4.0 to 5.6) with its entrance rounded to a radius of 1.2 into the tube.
    Outline wall = {{4.0, 8}};
    AddArc(wall, 5.2, 6.3, 1.2, 180, 270, 12);
    wall.insert(wall.end(), {{11.2, 5.1}, {11.2, 5.5}, {5.6, 5.5}, {5.6, 8}});
    d.walls = {wall};
    // The air follows the rounded wall: no contraction to show.
    d.arrowFrom = 0.6;
    d.arrowTo = 11.4;
    return d;
}

const Drawing& DrawingOf(EdgeType edge) {
    static const Drawing drawings[] = {ThinPlate(), ReEntrantTube(), SquareEdgedTube(), RoundedEntry()};
    switch (edge) {
        case EdgeType::Sharp:
            return drawings[0];
        case EdgeType::ReEntrant:
            return drawings[1];
        case EdgeType::Square:
            return drawings[2];
        case EdgeType::Round:
        case EdgeType::Ideal:
            break;
    }
    return drawings[3];
}

// An outline above the axis and its mirror image below it, on the screen.
std::vector<QPolygonF> OnScreen(const SketchFit& fit, const Outline& o) {
    QPolygonF upper, lower;
    for (const QPointF& p : o) {
        upper << fit.at(p.x(), p.y());
        lower << fit.at(p.x(), 2 * kAxis - p.y());
    }
    return {upper, lower};
}

}  // namespace

OrificeSketch::OrificeSketch(QWidget* parent, EdgeType edge) : QWidget(parent), edge_(edge) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());  // every drawing the same size, two by two in the frame
}

QSize OrificeSketch::sizeHint() const { return {165, 110}; }

void OrificeSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    SketchStyle style;
    style.room = QMarginsF(4, 4, 4, 4);
    p.fillRect(rect(), style.paper);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    Sketch s(p, QRectF(rect()), QRectF(0, 0, kModelWidth, kModelHeight), font(), style);
    const Drawing& d = DrawingOf(edge_);
    for (const Outline& wall : d.walls) {
        for (const QPolygonF& poly : OnScreen(s, wall)) {
            QPainterPath path;
            path.addPolygon(poly);
            path.closeSubpath();
            s.figure(path);
        }
    }
    // The edge of the jet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.dimension, 1.1, Qt::DashLine));
    for (const Outline& line : d.jet)
        for (const QPolygonF& poly : OnScreen(s, line)) p.drawPolyline(poly);
    // The flow along the axis.
    const QColor flowColour(0, 110, 200);
    const QPointF from = s.at(d.arrowFrom, kAxis);
    const QPointF to = s.at(d.arrowTo, kAxis);
    p.setPen(QPen(flowColour, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to - QPointF(8, 0));
    p.setPen(QPen(flowColour, 1));
    p.setBrush(flowColour);
    DrawArrowHead(p, to, QPointF(1, 0), 11, 4.5);
}

}  // namespace kvt
