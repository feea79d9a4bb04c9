#include "app/windows.h"

#include "common/registry.h"

// Each window's header, grouped as the menus group them.
// -- shell
// -- table viewers
// -- print
#include "shell/print/page_setup_window.h"
// -- shafts, beams and sections
#include "mechanical/shafts/hp_torque_window.h"

namespace kvt {

template <class W>
static void Add(const char* name) {
    WindowRegistry::instance().add(QString::fromLatin1(name), [] { return new W(); });
}

void RegisterAllWindows() {
    // -- shell
    // -- table viewers
    // -- print
    Add<Page_Setup>("Page_Setup");
    // -- shafts, beams and sections
    Add<HP_TORQUE>("HP_TORQUE");
}

}  // namespace kvt
