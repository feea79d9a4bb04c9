#include "shell/viewers/display2_window.h"

#include <QMouseEvent>

#include "common/window_parts.h"
#include "shell/viewers/grid_sizing.h"
#include "shell/viewers/table_grid.h"
#include "shell/viewers/table_viewer.h"

namespace kvt {

namespace {
constexpr int kClientWidth = 9480;  // twips
constexpr int kClientHeight = 6792;
}  // namespace

DISPLAY2::DISPLAY2() : ToolWindow(QString::fromLatin1(kName)) {
    setWindowTitle(QString::fromLatin1(kName));
    createControls();
    layOut();
    wireFields();
}

void DISPLAY2::createControls() {
    PaintFace(this, kFaceGrey);
    AC_MTR = new MotorDrawing(this);
    AC_MTR->setObjectName(QStringLiteral("AC_MTR"));
    Grid1 = NewTableGrid(this, "Grid1");
}

void DISPLAY2::layOut() {
    // The drawing in its band at the top, the grid below it.
    PlaceInTwips({{AC_MTR, 2820, 60, 3495, 1335}});
    Grid1->setTwipGeometry(0, kMotorBandHeight, 9492, 5412);
    SizeInTwips(this, kClientWidth, kClientHeight);
}

void DISPLAY2::wireFields() {
    connect(AC_MTR, &MotorDrawing::mousePressed, this, &DISPLAY2::AC_MTR_MouseDown);
    connect(Grid1, &TableGrid::mousePressed, this, &DISPLAY2::Grid1_MouseDown);
}

void DISPLAY2::Form_Load() {
    const auto table = StartViewerLoad(this, Grid1, {Grid1, AC_MTR});
    if (!table) return;
    // Only the fixed cells take the file's alignment; the rest stay general.
    SetGridAlignments(Grid1, *table, false);
    SetGridCells(Grid1, *table);
}

void DISPLAY2::resizeEvent(QResizeEvent* e) {
    ToolWindow::resizeEvent(e);
    Form_Resize();
}

void DISPLAY2::Form_Resize() {
    const QSize window = ViewerWindowSize(this);
    const int gridHeight = ResizedMotorGridHeight(window.height());
    // A window too low for any of the grid shows the drawing alone.
    Grid1->setTwipGeometry(0, kMotorBandHeight, ResizedGridWidth(window.width()), gridHeight);
}

void DISPLAY2::mousePressEvent(QMouseEvent* e) {
    Form_MouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void DISPLAY2::Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
    if (button == Qt::RightButton) AskToPrint(this);
}

void DISPLAY2::AC_MTR_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
    if (button == Qt::RightButton) AskToPrint(this);
}

void DISPLAY2::Grid1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
    if (button == Qt::RightButton) AskToPrint(this);
}

}  // namespace kvt
