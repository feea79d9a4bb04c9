#pragma once
// DISPLAY, the general table viewer: a read-only grid of the requested table file that sizes the
// window to the table where the table is small enough.
#include "common/tool_window.h"
#include "shell/table_request.h"

namespace kvt {

class TableGrid;

class DISPLAY : public ToolWindow {
    Q_OBJECT
  public:
    static constexpr const char* kName = kTableViewer;

    DISPLAY();

    void Form_Load() override;

    TableGrid* Grid1;  // the table

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void Form_Resize();
    void Grid1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
};

}  // namespace kvt
