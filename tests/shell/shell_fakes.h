#pragma once
// Stand-ins for the windows the menu strip shows, so that the strip's requests can be checked on
// the shared state without the real viewers and tools: each load records the shared state as the
// loading window sees it.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/registry.h"
#include "shell/general.h"
#include "shell/mainform.h"
#include "shell/splash_window.h"

namespace kvt::test {

struct LoadRecord {
    QString window;
    General shared;            // GENERAL() as the window's load handler saw it
    bool mainVisible = false;  // whether the strip was on screen meanwhile
};

inline std::vector<LoadRecord>& Loads() {
    static std::vector<LoadRecord> loads;
    return loads;
}

inline int LoadCount(const QString& window) {
    int n = 0;
    for (const LoadRecord& r : Loads()) n += r.window == window;
    return n;
}

class FakeWindow : public ToolWindow {
  public:
    FakeWindow(const QString& name, std::function<void(FakeWindow*)> onLoad)
        : ToolWindow(name), onLoad_(std::move(onLoad)) {
        resize(120, 80);
    }
    void Form_Load() override {
        ToolWindow* main = WindowRegistry::instance().find(MAINFORM::kName);
        Loads().push_back({objectName(), GENERAL(), main && main->isVisible()});
        if (onLoad_) onLoad_(this);
    }

  private:
    std::function<void(FakeWindow*)> onLoad_;
};

// Registers a stand-in under `name` for the rest of this test; with `menuItem`, as the window that
// menu item shows.
inline void RegisterFake(const QString& name, std::function<void(FakeWindow*)> onLoad = {},
                         const QString& menuItem = QString()) {
    WindowRegistry::instance().add(
        name, [name, onLoad] { return new FakeWindow(name, onLoad); }, menuItem);
}

// A stand-in start-up window that closes itself as soon as it is shown modally.
inline void RegisterSelfClosingSplash() {
    RegisterFake(Splash::kName, [](FakeWindow* w) {
        QMetaObject::invokeMethod(
            w, [w] { w->close(); }, Qt::QueuedConnection);
    });
}

}  // namespace kvt::test
