#include "common/tool_window.h"

#include <QApplication>
#include <QKeyEvent>

#include "common/platform.h"
#include "common/registry.h"

namespace kvt {

static const char* const kHelpProperty = "helpContextId";

void SetHelpContextId(QWidget* w, int id) { w->setProperty(kHelpProperty, id); }

int HelpContextId(const QWidget* w) { return w ? w->property(kHelpProperty).toInt() : 0; }

ToolWindow::ToolWindow(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
}

int ToolWindow::focusedHelpContextId() const {
    const QWidget* f = QApplication::focusWidget();
    if (f && (f == this || isAncestorOf(f))) {
        const int id = HelpContextId(f);
        if (id != 0) return id;
    }
    return helpContextId();
}

void ToolWindow::unloadSelf() {
    WindowRegistry& reg = WindowRegistry::instance();
    if (reg.find(objectName()) == this)
        reg.unload(objectName());
    else
        close();
}

void ToolWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        platform().openHelp(focusedHelpContextId());
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool ToolWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

}  // namespace kvt
