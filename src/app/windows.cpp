#include "app/windows.h"

#include "common/registry.h"

// Each window's header, grouped as the menus group them.
// -- shell
#include "shell/data_path_window.h"
#include "shell/splash_window.h"
#include "shell/mainform.h"
// -- table viewers
#include "shell/viewers/display2_window.h"
#include "shell/viewers/display_window.h"
// -- print
#include "shell/print/page_setup_window.h"
// -- shafts, beams and sections
#include "mechanical/shafts/linshaft_window.h"
#include "mechanical/shafts/torsion_window.h"
#include "mechanical/shafts/moment_window.h"
#include "mechanical/shafts/beams_window.h"
#include "mechanical/shafts/critspeed_window.h"
#include "mechanical/shafts/columns_window.h"
#include "mechanical/shafts/hp_torque_window.h"

namespace kvt {

template <class W>
static void Add(const char* name) {
    WindowRegistry::instance().add(QString::fromLatin1(name), [] { return new W(); });
}

void RegisterAllWindows() {
    // -- shell
    Add<frm_get_data_path>("frm_get_data_path");
    Add<Splash>("Splash");
    Add<MAINFORM>("MAINFORM");
    // -- table viewers
    Add<DISPLAY2>("DISPLAY2");
    Add<DISPLAY>("DISPLAY");
    // -- print
    Add<Page_Setup>("Page_Setup");
    // -- shafts, beams and sections
    Add<linshaft>("linshaft");
    Add<torsion>("torsion");
    Add<MOMENT_I>("MOMENT_I");
    Add<beams>("beams");
    Add<crit_spd>("crit_spd");
    Add<columns2>("columns2");
    Add<HP_TORQUE>("HP_TORQUE");
}

}  // namespace kvt
