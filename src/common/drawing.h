#pragma once
// Small painting pieces the windows' sketches share: arrowheads and dimension lines.
#include <QPointF>

class QPainter;

namespace kvt {

// A filled arrowhead with its point at `tip`, pointing along the unit vector `dir`: `length` back
// from the point, `halfWidth` to each side. Drawn with the painter's pen and brush.
void DrawArrowHead(QPainter& p, QPointF tip, QPointF dir, double length, double halfWidth);

// A dimension line from `from` to `to` with an arrowhead at each end pointing outwards, onto the
// two marks it measures between. Drawn with the painter's pen and brush.
void DrawDimensionLine(QPainter& p, QPointF from, QPointF to, double headLength, double headHalfWidth);

}  // namespace kvt
