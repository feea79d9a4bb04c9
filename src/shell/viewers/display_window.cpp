#include "shell/viewers/display_window.h"

#include "common/window_parts.h"
#include "shell/viewers/grid_sizing.h"
#include "shell/viewers/table_grid.h"
#include "shell/viewers/table_viewer.h"

namespace kvt {

namespace {
constexpr int kClientWidth = 9492;  // twips, the window's own size for tables that do not fit
constexpr int kClientHeight = 6732;
}  // namespace

DISPLAY::DISPLAY() : ToolWindow(QString::fromLatin1(kName)) {
    setWindowTitle(QString::fromLatin1(kName));
    createControls();
    layOut();
    wireFields();
}

void DISPLAY::createControls() { Grid1 = NewTableGrid(this, "Grid1"); }

void DISPLAY::layOut() {
    // The window's own size until a table sizes it; the grid fills it.
    Grid1->setTwipGeometry(0, 0, kClientWidth, kClientHeight);
    SizeInTwips(this, kClientWidth, kClientHeight);
}

void DISPLAY::wireFields() { connect(Grid1, &TableGrid::mousePressed, this, &DISPLAY::Grid1_MouseDown); }

void DISPLAY::Form_Load() {
    // The whole file is read and checked before anything of the window changes.
    const auto table = StartViewerLoad(this, Grid1, {Grid1});
    if (!table) return;

    // The grid reports the size it was given, to whole pixels.
    const GridReport reportWidth = [this](int twips) {
        Grid1->setTwipWidth(twips);
        return Twips(Grid1->width());
    };
    const GridReport reportHeight = [this](int twips) {
        Grid1->setTwipHeight(twips);
        return Twips(Grid1->height());
    };
    // Window sizes are outer sizes; the client area is what the border leaves.
    const WidthFit across = FitWidth(table->widths, reportWidth);
    if (across.windowWidth) SizeInTwips(this, *across.windowWidth - kFrameWidth, Twips(height()));
    Grid1->setTwipWidth(across.gridWidth);
    const HeightFit down = FitHeight(table->rows, Grid1->rowHeight(), reportHeight);
    if (down.windowHeight) SizeInTwips(this, Twips(width()), *down.windowHeight - kFrameHeight);

    SetGridAlignments(Grid1, *table, true);
    SetGridCells(Grid1, *table);
}

void DISPLAY::resizeEvent(QResizeEvent* e) {
    ToolWindow::resizeEvent(e);
    Form_Resize();
}

void DISPLAY::Form_Resize() {
    const QSize window = ViewerWindowSize(this);
    Grid1->setTwipGeometry(0, 0, ResizedGridWidth(window.width()), ResizedGridHeight(window.height()));
}

void DISPLAY::Grid1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
    if (button == Qt::RightButton) AskToPrint(this);
}

}  // namespace kvt
