#include "app/windows.h"

#include "common/registry.h"

// Each window's header, grouped as the menus group them.
// -- shell
// -- table viewers
// -- print
// -- shafts, beams and sections

namespace kvt {

template <class W>
[[maybe_unused]] static void Add(const char* name) {
    WindowRegistry::instance().add(QString::fromLatin1(name), [] { return new W(); });
}

void RegisterAllWindows() {
    // -- shell
    // -- table viewers
    // -- print
    // -- shafts, beams and sections
}

}  // namespace kvt
