#include "shell/print/updown.h"

#include <QToolButton>

namespace kvt {

namespace {
QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setArrowType(arrow);
    // A spinner click leaves the focus in the box it steps.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}
}  // namespace

UpDown::UpDown(const QString& name, QWidget* parent)
    : QWidget(parent),
      up_(MakeArrow(this, Qt::UpArrow, "up")),
      down_(MakeArrow(this, Qt::DownArrow, "down")) {
    setObjectName(name);
    connect(up_, &QToolButton::clicked, this, &UpDown::upClicked);
    connect(down_, &QToolButton::clicked, this, &UpDown::downClicked);
}

void UpDown::resizeEvent(QResizeEvent* e) {
    // The two arrows share the height, the upper one taking the odd pixel.
    const int upHeight = (height() + 1) / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
    QWidget::resizeEvent(e);
}

UpDown* NewUpDown(QWidget* parent, const char* name) { return new UpDown(QString::fromLatin1(name), parent); }

}  // namespace kvt
