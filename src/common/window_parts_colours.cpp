// The window parts that colour: a control's colours, a window's face, the style that shows them,
// and the busy pointer.
#include <QApplication>
#include <QStyleFactory>

#include "common/window_parts.h"

namespace kvt {

QStyle* PaletteStyle() {
    static QStyle* style = [] {
        QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"));
        if (s) s->setParent(qApp);
        return s;
    }();
    return style;
}

void SetColours(QWidget* control, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette p = control->palette();
    for (const auto& [role, colour] : colours) p.setColor(role, colour);
    control->setPalette(p);
}

void PaintFace(QWidget* window, const QColor& colour) {
    SetColours(window, {{QPalette::Window, colour}});
    window->setAutoFillBackground(true);
}

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

}  // namespace kvt
