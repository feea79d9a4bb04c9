/*
 * Draws a horizontal double-headed arrow as five straight lines, placed from the size of the
 * widget at each paint.
 */
#include "math/unit_converter_sketch.h"

#include <QPainter>

namespace kvt {

DoubleArrow::DoubleArrow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Line1"));
    setFixedSize(72, 20);
}

void DoubleArrow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    const double y = height() / 2.0;
    // At 72 by 20 the shaft runs from x = 4 to 68 at y = 10, and each head reaches 8 inwards and 4
    // up and down.
    const double left = 4, right = width() - 4, head = 8;
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.drawLine(QPointF(left, y), QPointF(left + head, y - head / 2));
    p.drawLine(QPointF(left, y), QPointF(left + head, y + head / 2));
    p.drawLine(QPointF(right, y), QPointF(right - head, y - head / 2));
    p.drawLine(QPointF(right, y), QPointF(right - head, y + head / 2));
}

}  // namespace kvt
