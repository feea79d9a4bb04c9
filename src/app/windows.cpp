#include "app/windows.h"

#include "common/registry.h"

// Each window's header, grouped as the menus group them.
// -- shell
#include "shell/data_path_window.h"
#include "shell/mainform.h"
#include "shell/splash_window.h"
// -- table viewers
#include "shell/viewers/display2_window.h"
#include "shell/viewers/display_window.h"
// -- print
#include "shell/print/page_setup_window.h"
// -- math
#include "math/areas_window.h"
#include "math/constant_window.h"
#include "math/decfract_window.h"
#include "math/order_of_mag_window.h"
#include "math/triangle_window.h"
#include "math/unit_converter_window.h"
// -- shafts, beams and sections
#include "mechanical/shafts/beams_window.h"
#include "mechanical/shafts/columns_window.h"
#include "mechanical/shafts/critspeed_window.h"
#include "mechanical/shafts/hp_torque_window.h"
#include "mechanical/shafts/linshaft_window.h"
#include "mechanical/shafts/moment_window.h"
#include "mechanical/shafts/torsion_window.h"
// -- drives, conveyors and fasteners
#include "mechanical/drives/conveyor_window.h"
#include "mechanical/drives/fastener_window.h"
#include "mechanical/drives/keyways_window.h"
#include "mechanical/drives/screws_window.h"
#include "mechanical/drives/sprocket_window.h"
#include "mechanical/drives/vbelt_window.h"
// -- fluid flow and HVAC
#include "fluids/blower_window.h"
#include "fluids/convection_window.h"
#include "fluids/fan_law_window.h"
#include "fluids/fluid_flow_window.h"
#include "fluids/perforated_plate_window.h"
#include "fluids/psychro_window.h"
#include "fluids/safety_vent_window.h"
#include "fluids/steam_window.h"
#include "math/temp_cvt_window.h"
// -- materials
#include "fluids/orifice_window.h"
#include "fluids/pipe_data_window.h"
#include "materials/periodic_window.h"
#include "materials/sched40_window.h"
#include "materials/sheet_metal_window.h"
// -- structural shapes
#include "materials/steelang_window.h"
#include "materials/stl_chan_window.h"
#include "materials/wbeams_window.h"
// -- electrical
#include "electrical/inductor_window.h"
#include "electrical/ip_codes_window.h"
#include "electrical/nema_box_window.h"
#include "electrical/ohms_law_window.h"

namespace kvt {

// A window registered under its header's name constant; `menuItem` names the menu item that shows
// it, where one does (the menu itself names no window).
template <class W>
static void Add(const char* menuItem = "") {
    WindowRegistry::instance().add(
        QString::fromLatin1(W::kName), [] { return new W(); }, QString::fromLatin1(menuItem));
}

void RegisterAllWindows() {
    // -- shell
    Add<MAINFORM>();
    Add<Splash>();
    Add<frm_get_data_path>("Set_Path");
    // -- table viewers
    Add<DISPLAY>();
    Add<DISPLAY2>();
    // -- print
    Add<Page_Setup>();
    // -- math
    Add<TRIANGLE>("Triangles");
    Add<Areas>("VolumeSurface");
    Add<DecFract>("DecFracMet");
    Add<CONSTANT>("EngConst");
    Add<OrderofMag>("OrderMag");
    Add<UnitConverter>("Conversion");
    // -- shafts, beams and sections
    Add<HP_TORQUE>("Horsepower");
    Add<torsion>("twist");
    Add<linshaft>("Lineshaft");
    Add<beams>("beam_str");
    Add<MOMENT_I>("Moment");
    Add<columns2>("column");
    Add<crit_spd>("CriticalSpeed");
    // -- drives, conveyors and fasteners
    Add<CONVEYOR>("Conveyors");
    Add<V_BELT>("BeltDrives");
    Add<SPROCKET>("ChainDrives");
    Add<keyways>();
    Add<fastener>("fastener_torque");
    Add<screws>("ScrewThreads");
    // -- fluid flow and HVAC
    Add<steamflo>("Steam_pipe");
    Add<TEMP_CVT>("TempConv");
    Add<FanLawCalc>("FanLaws");
    Add<FlowCalc>("OrificeFlow");
    Add<perfloss>("Perf_pd");
    Add<Psychro>("Psychrometrics");
    Add<BLOWERS>("blower_w");
    Add<SAFEVENT>("SafetyVent");
    Add<convectn>("convect");
    Add<flow_2>("Fluid_flow");
    // -- materials
    Add<PERIODIC>();
    Add<SheetMet>("SheetMetal");
    Add<pipedata>("pipetube");
    Add<Sched40>("Sched40pipe");
    // -- structural shapes
    Add<SteelAng>();
    Add<stl_chan>();
    Add<Wbeams>();
    // -- electrical
    Add<OHMS_LAW>("OhmsLaw");
    Add<inductor>("inductor_design");
    Add<Nema_box>("NEMA");
    Add<IP_Codes>("IP");
}

}  // namespace kvt
