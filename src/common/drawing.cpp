#include "common/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kvt {

void DrawArrowHead(QPainter& p, QPointF tip, QPointF dir, double length, double halfWidth) {
    const QPointF back = tip - dir * length;
    const QPointF side(-dir.y() * halfWidth, dir.x() * halfWidth);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + side);
    head.lineTo(back - side);
    head.closeSubpath();
    p.drawPath(head);
}

void DrawDimensionLine(QPainter& p, QPointF from, QPointF to, double headLength, double headHalfWidth) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;  // no direction to point the heads along
    const QPointF u = d / len;
    DrawArrowHead(p, from, -u, headLength, headHalfWidth);
    DrawArrowHead(p, to, u, headLength, headHalfWidth);
}

}  // namespace kvt
