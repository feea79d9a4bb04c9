#pragma once
// The picture of the unit conversion window: the double-headed arrow between its two boxes, drawn
// with lines in the window's text colour.
#include <QWidget>

namespace kvt {

class DoubleArrow : public QWidget {
  public:
    explicit DoubleArrow(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace kvt
