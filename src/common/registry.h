#pragma once
// The window registry: one instance per window for the whole run. Showing a window loads it
// (creates its controls and runs Form_Load) only when it is not loaded, and brings an open one to
// the front with its inputs kept; unloading destroys it. Values that outlive an unload live in
// the window's own state, which the registry keeps for the whole run.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/tool_window.h"

namespace kvt {

class WindowRegistry {
  public:
    using Factory = std::function<ToolWindow*()>;

    static WindowRegistry& instance();

    // Registers a window by its name; the factory creates its controls (not yet loaded).
    // `menuItem` names the menu item that shows the window (empty: no item shows it), so that the
    // menu needs no window's name: it asks shownBy().
    void add(const QString& name, Factory factory, const QString& menuItem = QString());
    // The name of the window the menu item `menuItem` shows; empty when no registered window is
    // shown by that item.
    QString shownBy(const QString& menuItem) const;
    bool knows(const QString& name) const { return factories_.contains(name); }
    QStringList names() const;

    // Loads the window if needed and returns it (nullptr for an unknown name or while that same
    // window is still loading).
    ToolWindow* load(const QString& name);
    // Loads if needed, shows, raises and activates the window. A window that opens (one that
    // was not on the screen) opens wholly inside the available area of its screen.
    ToolWindow* show(const QString& name);
    // Shows it modally (the start-up window), returning when it closes or unloads.
    void showModal(const QString& name);
    // Destroys the window if it is loaded; its state survives.
    void unload(const QString& name);
    // The loaded window, or nullptr.
    ToolWindow* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    bool isLoading(const QString& name) const { return loading_.contains(name); }

    // The window's own state, created on first use and kept for the whole run.
    template <class T>
    T& state(const QString& name) {
        auto& slot = states_[name];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // Forgets a window (its factory and state); tests remove the stand-ins they registered.
    void remove(const QString& name);
    // Forgets every window and state (tests start each case from a clean run).
    void resetForTests();

  private:
    // Gives a window without a place of its own the next place of a cascade, and moves a window
    // that would reach beyond its screen's available area inside it.
    void placeInsideScreen(QWidget* w);

    QHash<QString, Factory> factories_;
    QHash<QString, QString> menuItems_;  // menu item -> the window it shows
    QHash<QString, QPointer<ToolWindow>> windows_;
    QHash<QString, std::shared_ptr<void>> states_;
    QStringList loading_;
    int cascade_ = 0;  // windows placed by the cascade since it last started again
};

// Shortcuts on the one registry.
inline ToolWindow* ShowWindow(const QString& name) { return WindowRegistry::instance().show(name); }
inline void UnloadWindow(const QString& name) { WindowRegistry::instance().unload(name); }

}  // namespace kvt
