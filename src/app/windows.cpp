#include "app/windows.h"

#include "app/menu_tree.h"
#include "common/registry.h"

// Each window's header.
#include "electrical/inductor_window.h"
#include "electrical/ip_codes_window.h"
#include "electrical/nema_box_window.h"
#include "electrical/ohms_law_window.h"
#include "fluids/blower_window.h"
#include "fluids/convection_window.h"
#include "fluids/fan_law_window.h"
#include "fluids/fluid_flow_window.h"
#include "fluids/orifice_window.h"
#include "fluids/perforated_plate_window.h"
#include "fluids/pipe_data_window.h"
#include "fluids/psychro_window.h"
#include "fluids/safety_vent_window.h"
#include "fluids/steam_window.h"
#include "materials/periodic_window.h"
#include "materials/sched40_window.h"
#include "materials/sheet_metal_window.h"
#include "materials/steelang_window.h"
#include "materials/stl_chan_window.h"
#include "materials/wbeams_window.h"
#include "math/areas_window.h"
#include "math/constant_window.h"
#include "math/decfract_window.h"
#include "math/order_of_mag_window.h"
#include "math/temp_cvt_window.h"
#include "math/triangle_window.h"
#include "math/unit_converter_window.h"
#include "mechanical/drives/conveyor_window.h"
#include "mechanical/drives/fastener_window.h"
#include "mechanical/drives/keyways_window.h"
#include "mechanical/drives/screws_window.h"
#include "mechanical/drives/sprocket_window.h"
#include "mechanical/drives/vbelt_window.h"
#include "mechanical/shafts/beams_window.h"
#include "mechanical/shafts/columns_window.h"
#include "mechanical/shafts/critspeed_window.h"
#include "mechanical/shafts/hp_torque_window.h"
#include "mechanical/shafts/linshaft_window.h"
#include "mechanical/shafts/moment_window.h"
#include "mechanical/shafts/torsion_window.h"
#include "shell/data_path_window.h"
#include "shell/mainform.h"
#include "shell/print/page_setup_window.h"
#include "shell/splash_window.h"
#include "shell/viewers/display2_window.h"
#include "shell/viewers/display_window.h"

namespace kvt {

// A window registered under its header's name constant, with the menu item that shows it where
// its header names one (kMenuItem): the menu tree (menu_tree.cpp) names its Show items by the same
// constants, so that an item and its window cannot disagree.
template <class W>
static void Add(WindowRegistry::Factory factory = [] { return new W(); }) {
    QString menuItem;
    if constexpr (requires { W::kMenuItem; }) menuItem = QString::fromLatin1(W::kMenuItem);
    WindowRegistry::instance().add(QString::fromLatin1(W::kName), std::move(factory), menuItem);
}

void RegisterAllWindows() {
    // In any order: the menus' order is the menu tree's.
    // -- shell
    Add<MAINFORM>([] { return new MAINFORM(MenuTree()); });
    Add<Splash>();
    Add<frm_get_data_path>();
    // -- table viewers
    Add<DISPLAY>();
    Add<DISPLAY2>();
    // -- print
    Add<Page_Setup>();
    // -- math
    Add<TRIANGLE>();
    Add<Areas>();
    Add<DecFract>();
    Add<CONSTANT>();
    Add<OrderofMag>();
    Add<UnitConverter>();
    // -- shafts, beams and sections
    Add<HP_TORQUE>();
    Add<torsion>();
    Add<linshaft>();
    Add<beams>();
    Add<MOMENT_I>();
    Add<columns2>();
    Add<crit_spd>();
    // -- drives, conveyors and fasteners
    Add<CONVEYOR>();
    Add<V_BELT>();
    Add<SPROCKET>();
    Add<keyways>();
    Add<fastener>();
    Add<screws>();
    // -- fluid flow and HVAC
    Add<steamflo>();
    Add<TEMP_CVT>();
    Add<FanLawCalc>();
    Add<FlowCalc>();
    Add<perfloss>();
    Add<Psychro>();
    Add<BLOWERS>();
    Add<SAFEVENT>();
    Add<convectn>();
    Add<flow_2>();
    // -- materials
    Add<PERIODIC>();
    Add<SheetMet>();
    Add<pipedata>();
    Add<Sched40>();
    // -- structural shapes
    Add<SteelAng>();
    Add<stl_chan>();
    Add<Wbeams>();
    // -- electrical
    Add<OHMS_LAW>();
    Add<inductor>();
    Add<Nema_box>();
    Add<IP_Codes>();
}

}  // namespace kvt
