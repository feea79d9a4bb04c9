#pragma once
// The motor viewer's drawing: the motor outline with its dimension letters, above the grid of the
// motor tables.
#include <QWidget>

namespace kvt {

// The motor outline (AC_MTR): end and side views with dimension and centre lines, the letters
// naming the dimensions of the motor tables.
class MotorDrawing : public QWidget {
    Q_OBJECT
  public:
    explicit MotorDrawing(QWidget* parent = nullptr);

  signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace kvt
