#include "app/menu_tree.h"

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
#include "shell/menu_items.h"
#include "shell/splash_window.h"

namespace kvt {

namespace {

using Items = std::vector<MenuItemDef>;

MenuItemDef Sub(const char* name, const char* caption, Items children, int helpId = 0) {
    return {QString::fromLatin1(name), QString::fromLatin1(caption), MenuKind::Submenu, {}, helpId, false,
            std::move(children)};
}
// An item that shows window W: named by W's kMenuItem, the item it is registered as shown by
// (windows.cpp), so that the name is written once, in W's header.
template <class W>
MenuItemDef Show(const char* caption) {
    return {
        QString::fromLatin1(W::kMenuItem), QString::fromLatin1(caption), MenuKind::Show, {}, 0, false, {}};
}
MenuItemDef Table(const char* name, const char* caption, int helpId = 0) {
    return {QString::fromLatin1(name), QString::fromLatin1(caption), MenuKind::Table, {}, helpId, false, {}};
}
// An item that asks shape window W for a family of shapes (ShapeItems names the family).
template <class W>
MenuItemDef Shape(const char* name, const char* caption) {
    return {QString::fromLatin1(name),
            QString::fromLatin1(caption),
            MenuKind::Shape,
            QString::fromLatin1(W::kName),
            0,
            false,
            {}};
}
// An item that acts by itself; `needs`, the name of the window it needs (from that window's header).
MenuItemDef Act(const char* name, const char* caption, const char* needs = "", int helpId = 0) {
    return {QString::fromLatin1(name),
            QString::fromLatin1(caption),
            MenuKind::Action,
            QString::fromLatin1(needs),
            helpId,
            false,
            {}};
}
// Items the strip carries for tools that are not part of this edition: never shown, never enabled.
MenuItemDef Hidden(const char* name, const char* caption) {
    return {QString::fromLatin1(name), QString::fromLatin1(caption), MenuKind::Action, {}, 0, true, {}};
}

// Fills in the viewer each table item works with.
void AttachTargets(Items& items) {
    for (MenuItemDef& m : items) {
        if (m.kind == MenuKind::Table) {
            if (const TableItem* t = FindTableItem(m.name)) m.target = t->viewer;
        }
        AttachTargets(m.children);
    }
}

MenuItemDef FileMenu() {
    return Sub("filemenu", "File",
               {
                   Sub("Select_Units", "Select Units",
                       {
                           Act("SI_Metric", "Metric"),
                           Act("Imperial", "U.S."),
                       }),
                   Show<frm_get_data_path>("Set Data Path"),
                   Act("mnu_set_printer", "Set Printer"),
                   Hidden("Always_on_top", "Always On Top"),
                   Act("Exit", "Exit"),
               });
}

MenuItemDef MathMenu() {
    return Sub("Math", "Math",
               {
                   Act("calc", "Calculator"),
                   Show<TRIANGLE>("Triangle Solutions"),
                   Show<Areas>("Areas of Plane Figures"),
                   Hidden("Volumes", "Volumes of Solids"),
                   Show<DecFract>("Decimals - Fractions - Metric"),
                   Show<CONSTANT>("Engineering Constants"),
                   Show<OrderofMag>("Orders of Magnitude"),
                   Show<UnitConverter>("Conversion Factors"),
               });
}

MenuItemDef HvacMenu() {
    constexpr int kSat = 1370;  // the saturation tables' help topic
    return Sub("Hvac", "HVAC",
               {
                   Show<TEMP_CVT>("Temperature Conversions"),
                   Show<FanLawCalc>("Fan Law Calculations"),
                   Show<FlowCalc>("Orifice Flow"),
                   Show<perfloss>("Air Flow Thru Perforated Plate"),
                   Show<Psychro>("Psychrometrics"),
                   Show<BLOWERS>("Blower Wheels"),
                   Show<SAFEVENT>("Safety Ventilation"),
                   Sub("Sat_Tables", "Saturation Tables",
                       {
                           Sub("Liq_phase", "Liquid Phase",
                               {
                                   Table("Pres_inc_liq", "Pressure Increments", kSat),
                                   Table("temp_inc_liq", "Temperature Increments", kSat),
                               },
                               kSat),
                           Sub("vapor_phase", "Vapor Phase",
                               {
                                   Table("pres_inc_vapor", "Pressure Increments", kSat),
                                   Table("temp_inc_vapor", "Temperature Increments", kSat),
                               },
                               kSat),
                           Sub("phase_change", "Phase Change Data",
                               {
                                   Table("phase_change_p", "Pressure Increments", kSat),
                                   Table("phase_change_t", "Temperature Increments", kSat),
                               }),
                       },
                       kSat),
                   Show<convectn>("Convection Coefficients"),
                   Table("SolarRad", "Solar Radiation"),
                   Hidden("Insulation", "Insulation Values"),
                   Hidden("HeatLoad", "Heat Load Calculations"),
                   Hidden("Fuels", "Fuels and Heating Values"),
                   Hidden("HeatExch", "Heat Exchangers"),
                   Table("air_prop", "Properties of Air"),
                   Hidden("ValveSizing", "Valve Sizing"),
                   Show<steamflo>("Steam Pipe Sizing"),
                   Show<flow_2>("Fluid Flow in Pipes"),
                   Sub("PipeSize", "Pipe Sizing",
                       {
                           Table("AirPipes", "Air"),
                           Table("WaterPipes", "Water"),
                           Table("NaturalGas", "Natural Gas"),
                           Hidden("SteamPipes", "Steam"),
                       }),
               });
}

MenuItemDef MechanicalMenu() {
    return Sub("mechanics", "Mechanical",
               {
                   Show<HP_TORQUE>("Power and Torque"),
                   Show<crit_spd>("Critical Speed"),
                   Show<MOMENT_I>("Moment of Inertia"),
                   Sub("stress", "Stress and Deflection",
                       {
                           Show<beams>("Beams"),
                           Show<columns2>("Columns"),
                       }),
                   Show<torsion>("Torsional Deflection of Shafting"),
                   Show<linshaft>("Lineshaft Sizing"),
                   Show<CONVEYOR>("Belt Conveyors"),
                   Show<V_BELT>("V-Belt Drives"),
                   Show<SPROCKET>("Roller Chain Sprockets"),
                   Hidden("FluidPower", "Fluid Power"),
                   Hidden("WireRope", "Wire Rope"),
                   Act("Keys", "Keys and Keyseats", keyways::kName),  // in U.S. units; metric shows its table
                   Table("DrillSizes", "Drill Sizes"),
                   Show<fastener>("Fastener Torque"),
                   Show<screws>("Screw Threads"),
               });
}

MenuItemDef ElectricalMenu() {
    return Sub("Electrical", "Electrical",
               {
                   Show<OHMS_LAW>("Ohm's Law Calculations"),
                   Hidden("ACPower", "AC Power Calculations"),
                   Show<inductor>("Air Coil Inductor Design"),
                   Hidden("capacitor", "Plate Capacitor Design"),
                   Hidden("Lighting", "Lighting Calculations"),
                   Sub("WireTables", "Wire Tables",
                       {
                           Table("CuWire", "Copper Wire"),
                           Table("Alwire", "Aluminum Wire"),
                       }),
                   Sub("NEMA_FRAMES", "Electric Motor Frames",
                       {
                           Table("NemaStandards", "NEMA Standard Frames"),
                           Table("IEC_NEMA", "IEC vs NEMA Comparison"),
                           Table("AC_MOTOR", "AC Motor Dimensions"),
                           Hidden("DC_motor", "DC Motor Dimensions"),
                       }),
                   Sub("ElectricMotor", "Electric Motor FLA Ratings",
                       {
                           Table("single_phase_fla", "Single Phase AC Motors"),
                           Table("AC_FLA", "Three Phase AC Motors"),
                           Hidden("DCMotors", "DC Motors"),
                       }),
                   Table("NemaStarters", "NEMA Starter Sizes"),
                   Sub("Electrical_Enclosures", "Electrical Enclosure Ratings",
                       {
                           Show<Nema_box>("NEMA"),
                           Show<IP_Codes>("IP"),
                       }),
               });
}

MenuItemDef MaterialsMenu() {
    return Sub("Materials", "Materials",
               {
                   Sub("MechProp", "Mechanical Properties of Materials",
                       {
                           Table("Mprop_Metals", "Metals"),
                           Table("Mprop_Non_Metals", "Non-Metals"),
                       }),
                   Sub("PhysProp", "Physical Properties of Materials",
                       {
                           Table("pprop_metals", "Metals"),
                           Hidden("pprop_non_metals", "Non-Metals"),
                       }),
                   Sub("ThermProp", "Thermal Properties of Materials",
                       {
                           Table("tprop_metals", "Metals"),
                           Table("tp_nonmet", "Non-metallic Solids"),
                           Table("tp_liquids", "Liquids"),
                           Table("tp_gasses", "Gasses"),
                       }),
                   Act("PeriodicChart", "Periodic Chart of the Elements", PERIODIC::kName),
                   Table("Friction", "Coefficients of Friction"),
                   Show<SheetMet>("Sheet Metal Gauges and Weights"),
                   Show<pipedata>("Pipe and Tubing Data"),
                   Show<Sched40>("Schedule 40 Pipe Data"),
               });
}

MenuItemDef StructuralMenu() {
    return Sub("Structural", "Structural",
               {
                   Sub("Aluminum", "Structural Aluminum Shapes",
                       {
                           Shape<SteelAng>("AlumAngles", "Aluminum Equal Angles"),
                           Shape<SteelAng>("AlumUnequalAngles", "Aluminum Unequal Angles"),
                           Shape<stl_chan>("AlumChannels", "Aluminum Association Channels"),
                           Shape<stl_chan>("AlumStandardChannels", "Aluminum Standard Channels"),
                           Shape<Wbeams>("AlumAssocBeams", "Aluminum Association I-Beams"),
                           Shape<Wbeams>("AlumStandardBeams", "Aluminum Standard I-Beams"),
                           Hidden("AlumTubing", "Aluminum Rectangular Tubing"),
                       }),
                   Sub("Steel", "Structural Steel Shapes",
                       {
                           Shape<SteelAng>("SteelAngles", "Steel Equal Angles"),
                           Shape<SteelAng>("SteelUnequalAngles", "Steel Unequal Angles"),
                           Shape<stl_chan>("SteelChannels", "Steel Channels"),
                           Shape<Wbeams>("SteelS", "Steel I-Beams (S Sections)"),
                           Shape<Wbeams>("SteelW", "Steel I-Beams (W Sections)"),
                           Hidden("SteelTubing", "Steel Rectangular Tubing"),
                       }),
               });
}

MenuItemDef HelpMenu() {
    return Sub("Help", "Help",
               {
                   Act("Index", "Contents", "", 1000),
                   Hidden("Topics", "Search for help on..."),
                   Act("About", "About...", Splash::kName),
               });
}

Items BuildTree() {
    Items tree = {FileMenu(),       MathMenu(),      HvacMenu(),       MechanicalMenu(),
                  ElectricalMenu(), MaterialsMenu(), StructuralMenu(), HelpMenu()};
    AttachTargets(tree);
    return tree;
}

}  // namespace

const std::vector<MenuItemDef>& MenuTree() {
    static const Items tree = BuildTree();
    return tree;
}

}  // namespace kvt
