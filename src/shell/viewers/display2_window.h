#pragma once
// DISPLAY2, the motor-table viewer: the motor outline with its dimension letters above a
// read-only grid of the requested table file.
#include <QWidget>

#include "common/tool_window.h"
#include "shell/table_request.h"
#include "shell/viewers/motor_sketch.h"

namespace kvt {

class TableGrid;

class DISPLAY2 : public ToolWindow {
    Q_OBJECT
  public:
    static constexpr const char* kName = kMotorTableViewer;

    DISPLAY2();

    void Form_Load() override;

    MotorDrawing* AC_MTR;  // the motor outline with its dimension letters
    TableGrid* Grid1;      // the table

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void Form_Resize();
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void AC_MTR_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Grid1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
};

}  // namespace kvt
