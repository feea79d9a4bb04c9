#include "common/registry.h"

#include <QEventLoop>

namespace kvt {

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry r;
    return r;
}

void WindowRegistry::add(const QString& name, Factory factory) { factories_.insert(name, std::move(factory)); }

QStringList WindowRegistry::names() const {
    QStringList n = factories_.keys();
    n.sort();
    return n;
}

ToolWindow* WindowRegistry::find(const QString& name) const {
    auto it = windows_.constFind(name);
    return it == windows_.constEnd() ? nullptr : it->data();
}

ToolWindow* WindowRegistry::load(const QString& name) {
    if (ToolWindow* w = find(name)) return w;
    if (loading_.contains(name)) return nullptr;  // a second request while the first one loads
    auto f = factories_.constFind(name);
    if (f == factories_.constEnd()) return nullptr;
    loading_.append(name);
    ToolWindow* w = (*f)();
    windows_.insert(name, w);
    w->Form_Load();
    loading_.removeAll(name);
    // A load that unloaded its own window (a file it could not use) leaves nothing behind.
    return find(name);
}

ToolWindow* WindowRegistry::show(const QString& name) {
    ToolWindow* w = load(name);
    if (!w) return nullptr;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void WindowRegistry::showModal(const QString& name) {
    ToolWindow* w = load(name);
    if (!w) return;
    QPointer<ToolWindow> guard(w);
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
    if (guard && find(name) == guard) loop.exec();
}

void WindowRegistry::unload(const QString& name) {
    auto it = windows_.find(name);
    if (it == windows_.end()) return;
    QPointer<ToolWindow> w = *it;
    windows_.erase(it);
    if (w) {
        w->hide();
        // Deleted once the handler that asked for it has returned, since that handler may be
        // one of the window's own.
        w->deleteLater();
    }
}

void WindowRegistry::remove(const QString& name) {
    unload(name);
    factories_.remove(name);
    states_.remove(name);
}

void WindowRegistry::resetForTests() {
    const QStringList open = windows_.keys();
    for (const QString& n : open) unload(n);
    states_.clear();
    loading_.clear();
}

}  // namespace kvt
