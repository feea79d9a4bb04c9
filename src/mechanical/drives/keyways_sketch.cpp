#include "mechanical/drives/keyways_sketch.h"

#include <QPainter>

namespace kvt {

KeysCard::KeysCard(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(18, 8, 18, 10);
    grid_->setHorizontalSpacing(36);
    grid_->setVerticalSpacing(5);
}

void KeysCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect heading = grid_->cellRect(0, 0);
    const QRect firstRow = grid_->cellRect(1, 0);
    const int y = (heading.bottom() + firstRow.top()) / 2;
    p.drawLine(0, y, width() - 1, y);
    const int x = (grid_->cellRect(0, 0).right() + grid_->cellRect(0, 1).left()) / 2;
    p.drawLine(x, 0, x, height() - 1);
}

}  // namespace kvt
