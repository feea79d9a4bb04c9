#include "common/registry.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "common/refusal.h"

namespace kvt {

namespace {

// Where the cascade of windows without a place of their own starts, below the menu strip at the
// top-left corner, and how far each next window steps down and right.
constexpr QPoint kCascadeStart(40, 96);
constexpr int kCascadeStep = 28;

bool Framed(const QWidget* w) {
    return w->windowType() == Qt::Window && !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The frame the desktop puts round a window: its own once it has one, else that of a framed
// window already on the screen, the best guess for a window not yet shown.
QMargins FrameMargins(const QWidget* w) {
    if (w->isVisible() && w->windowHandle()) {
        const QMargins own = w->windowHandle()->frameMargins();
        if (!own.isNull()) return own;
    }
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top == w || !top->isVisible() || !Framed(top) || !top->windowHandle()) continue;
        const QMargins other = top->windowHandle()->frameMargins();
        if (!other.isNull()) return other;
    }
    return {};
}

// The top-left corner that puts `frame` inside `area`, moving it no more than needed; a frame
// larger than the area keeps its caption bar and left edge on the screen.
QPoint InsideArea(const QRect& frame, const QRect& area) {
    int x = std::min(frame.left(), area.left() + area.width() - frame.width());
    int y = std::min(frame.top(), area.top() + area.height() - frame.height());
    x = std::max(x, area.left());
    y = std::max(y, area.top());
    return {x, y};
}

}  // namespace

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry r;
    return r;
}

void WindowRegistry::add(const QString& name, Factory factory, const QString& menuItem) {
    factories_.insert(name, std::move(factory));
    if (!menuItem.isEmpty()) menuItems_.insert(menuItem, name);
}

QString WindowRegistry::shownBy(const QString& menuItem) const {
    const QString name = menuItems_.value(menuItem);
    return knows(name) ? name : QString();
}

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
    // A load that unloaded its own window (a file it could not use) leaves nothing behind; a
    // window that stays starts from what its boxes show now.
    ToolWindow* loaded = find(name);
    AcceptEntries(loaded);
    return loaded;
}

void WindowRegistry::placeInsideScreen(QWidget* w) {
    if (!Framed(w)) return;
    const QMargins m = FrameMargins(w);
    const QSize frameSize = w->size().grownBy(m);
    QPoint at = w->pos();  // the frame's top-left corner
    QScreen* screen = nullptr;
    if (w->testAttribute(Qt::WA_Moved)) {
        screen = QGuiApplication::screenAt(QRect(at, frameSize).center());
        if (!screen) screen = QGuiApplication::screenAt(at);
    }
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (!w->testAttribute(Qt::WA_Moved)) {
        // A window the program gives no place is placed here rather than by the desktop, which
        // may put it anywhere, off the screen included.
        at = area.topLeft() + kCascadeStart + QPoint(kCascadeStep, kCascadeStep) * cascade_;
        if (!area.contains(QRect(at, frameSize))) {
            cascade_ = 0;
            at = area.topLeft() + kCascadeStart;
        }
        ++cascade_;
    }
    at = InsideArea(QRect(at, frameSize), area);
    if (at != w->pos() || !w->testAttribute(Qt::WA_Moved)) w->move(at);
}

ToolWindow* WindowRegistry::show(const QString& name) {
    const ToolWindow* before = find(name);
    const bool opening = !before || !before->isVisible();
    ToolWindow* w = load(name);
    if (!w) return nullptr;
    if (opening) placeInsideScreen(w);
    w->show();
    // Shown, the window knows its own frame: a frame wider than guessed may still reach beyond.
    if (opening) placeInsideScreen(w);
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
    placeInsideScreen(w);
    w->show();
    placeInsideScreen(w);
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
    menuItems_.removeIf([&name](const auto& item) { return item.value() == name; });
}

void WindowRegistry::resetForTests() {
    const QStringList open = windows_.keys();
    for (const QString& n : open) unload(n);
    states_.clear();
    loading_.clear();
    cascade_ = 0;
}

}  // namespace kvt
