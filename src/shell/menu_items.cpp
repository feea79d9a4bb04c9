#include "shell/menu_items.h"

#include "shell/table_request.h"

namespace kvt {

namespace {

using Items = std::vector<MenuItemDef>;

MenuItemDef Sub(const char* name, const char* caption, Items children, int helpId = 0) {
    return {QString::fromLatin1(name), QString::fromLatin1(caption), MenuKind::Submenu, {}, helpId, false,
            std::move(children)};
}
// An item that shows a window: the window names the item as it is registered (src/app/windows.cpp).
MenuItemDef Show(const char* name, const char* caption) {
    return {QString::fromLatin1(name), QString::fromLatin1(caption), MenuKind::Show, {}, 0, false, {}};
}
MenuItemDef Table(const char* name, const char* caption, int helpId = 0) {
    return {QString::fromLatin1(name), QString::fromLatin1(caption), MenuKind::Table, {}, helpId, false, {}};
}
MenuItemDef Shape(const char* name, const char* caption) {
    return {QString::fromLatin1(name), QString::fromLatin1(caption), MenuKind::Shape, {}, 0, false, {}};
}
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

// Fills in the window each table and shape item works with.
void AttachTargets(Items& items) {
    for (MenuItemDef& m : items) {
        if (m.kind == MenuKind::Table) {
            if (const TableItem* t = FindTableItem(m.name)) m.target = t->viewer;
        } else if (m.kind == MenuKind::Shape) {
            if (const ShapeItem* s = FindShapeItem(m.name)) m.target = s->window;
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
                   Show("Set_Path", "Set Data Path"),
                   Act("mnu_set_printer", "Set Printer"),
                   Hidden("Always_on_top", "Always On Top"),
                   Act("Exit", "Exit"),
               });
}

MenuItemDef MathMenu() {
    return Sub("Math", "Math",
               {
                   Act("calc", "Calculator"),
                   Show("Triangles", "Triangle Solutions"),
                   Show("VolumeSurface", "Areas of Plane Figures"),
                   Hidden("Volumes", "Volumes of Solids"),
                   Show("DecFracMet", "Decimals - Fractions - Metric"),
                   Show("EngConst", "Engineering Constants"),
                   Show("OrderMag", "Orders of Magnitude"),
                   Show("Conversion", "Conversion Factors"),
               });
}

MenuItemDef HvacMenu() {
    constexpr int kSat = 1370;  // the saturation tables' help topic
    return Sub("Hvac", "HVAC",
               {
                   Show("TempConv", "Temperature Conversions"),
                   Show("FanLaws", "Fan Law Calculations"),
                   Show("OrificeFlow", "Orifice Flow"),
                   Show("Perf_pd", "Air Flow Thru Perforated Plate"),
                   Show("Psychrometrics", "Psychrometrics"),
                   Show("blower_w", "Blower Wheels"),
                   Show("SafetyVent", "Safety Ventilation"),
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
                   Show("convect", "Convection Coefficients"),
                   Table("SolarRad", "Solar Radiation"),
                   Hidden("Insulation", "Insulation Values"),
                   Hidden("HeatLoad", "Heat Load Calculations"),
                   Hidden("Fuels", "Fuels and Heating Values"),
                   Hidden("HeatExch", "Heat Exchangers"),
                   Table("air_prop", "Properties of Air"),
                   Hidden("ValveSizing", "Valve Sizing"),
                   Show("Steam_pipe", "Steam Pipe Sizing"),
                   Show("Fluid_flow", "Fluid Flow in Pipes"),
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
                   Show("Horsepower", "Power and Torque"),
                   Show("CriticalSpeed", "Critical Speed"),
                   Show("Moment", "Moment of Inertia"),
                   Sub("stress", "Stress and Deflection",
                       {
                           Show("beam_str", "Beams"),
                           Show("column", "Columns"),
                       }),
                   Show("twist", "Torsional Deflection of Shafting"),
                   Show("Lineshaft", "Lineshaft Sizing"),
                   Show("Conveyors", "Belt Conveyors"),
                   Show("BeltDrives", "V-Belt Drives"),
                   Show("ChainDrives", "Roller Chain Sprockets"),
                   Hidden("FluidPower", "Fluid Power"),
                   Hidden("WireRope", "Wire Rope"),
                   Act("Keys", "Keys and Keyseats"),
                   Table("DrillSizes", "Drill Sizes"),
                   Show("fastener_torque", "Fastener Torque"),
                   Show("ScrewThreads", "Screw Threads"),
               });
}

MenuItemDef ElectricalMenu() {
    return Sub("Electrical", "Electrical",
               {
                   Show("OhmsLaw", "Ohm's Law Calculations"),
                   Hidden("ACPower", "AC Power Calculations"),
                   Show("inductor_design", "Air Coil Inductor Design"),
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
                           Show("NEMA", "NEMA"),
                           Show("IP", "IP"),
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
                   Act("PeriodicChart", "Periodic Chart of the Elements", "PERIODIC"),
                   Table("Friction", "Coefficients of Friction"),
                   Show("SheetMetal", "Sheet Metal Gauges and Weights"),
                   Show("pipetube", "Pipe and Tubing Data"),
                   Show("Sched40pipe", "Schedule 40 Pipe Data"),
               });
}

MenuItemDef StructuralMenu() {
    return Sub("Structural", "Structural",
               {
                   Sub("Aluminum", "Structural Aluminum Shapes",
                       {
                           Shape("AlumAngles", "Aluminum Equal Angles"),
                           Shape("AlumUnequalAngles", "Aluminum Unequal Angles"),
                           Shape("AlumChannels", "Aluminum Association Channels"),
                           Shape("AlumStandardChannels", "Aluminum Standard Channels"),
                           Shape("AlumAssocBeams", "Aluminum Association I-Beams"),
                           Shape("AlumStandardBeams", "Aluminum Standard I-Beams"),
                           Hidden("AlumTubing", "Aluminum Rectangular Tubing"),
                       }),
                   Sub("Steel", "Structural Steel Shapes",
                       {
                           Shape("SteelAngles", "Steel Equal Angles"),
                           Shape("SteelUnequalAngles", "Steel Unequal Angles"),
                           Shape("SteelChannels", "Steel Channels"),
                           Shape("SteelS", "Steel I-Beams (S Sections)"),
                           Shape("SteelW", "Steel I-Beams (W Sections)"),
                           Hidden("SteelTubing", "Steel Rectangular Tubing"),
                       }),
               });
}

MenuItemDef HelpMenu() {
    return Sub("Help", "Help",
               {
                   Act("Index", "Contents", "", 1000),
                   Hidden("Topics", "Search for help on..."),
                   Act("About", "About...", "Splash"),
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

const std::vector<TableItem>& TableItems() {
    // File names are used exactly as written, letter case included.
    static const std::vector<TableItem> rows = {
        {"Pres_inc_liq", "liquid-p.DAT", "Sat_LP_M.dat", 1370, kTableViewer},
        {"temp_inc_liq", "liquid-t.DAT", "Sat_LT_M.dat", 1370, kTableViewer},
        {"pres_inc_vapor", "vapor-p.DAT", "Sat_VP_M.dat", 1370, kTableViewer},
        {"temp_inc_vapor", "vapor-t.DAT", "Sat_VT_M.dat", 1370, kTableViewer},
        {"phase_change_p", "steam-p.DAT", "Steam-pm.dat", 1370, kTableViewer},
        {"phase_change_t", "steam-t.DAT", "Steam-tm.DAT", 1370, kTableViewer},
        {"SolarRad", "solar.DAT", "", 1390, kTableViewer},
        {"air_prop", "air-prop.DAT", "airpropm.dat", 1410, kTableViewer},
        {"AirPipes", "flow-air.DAT", "", 1440, kTableViewer},
        {"WaterPipes", "flow-h2o.DAT", "flo-h2om.DAT", 1440, kTableViewer},
        {"NaturalGas", "flow-gas.DAT", "", 1440, kTableViewer},
        {"Keys", "", "Met_Keys.dat", 1610, kTableViewer},
        {"DrillSizes", "drillsiz.dat", "", 1620, kTableViewer},
        {"CuWire", "COPRWIRE.dat", "CoprWirM.dat", 1730, kTableViewer},
        {"Alwire", "alumWIRE.dat", "AlumWirM.dat", 1730, kTableViewer},
        {"NemaStandards", "NEMAFRAM.DAT", "", 1750, kTableViewer},
        {"IEC_NEMA", "IEC_NEMA.dat", "", 1610, kMotorTableViewer},
        {"AC_MOTOR", "ACMOTORS.dat", "IECframe.dat", 1760, kMotorTableViewer},
        {"single_phase_fla", "fla-1ph.DAT", "", 1770, kTableViewer},
        {"AC_FLA", "3PH-FLA.DAT", "3PH-FLC.DAT", 1770, kTableViewer},
        {"NemaStarters", "starters.DAT", "", 1780, kTableViewer},
        {"Mprop_Metals", "mech-met.dat", "", 1810, kTableViewer},
        {"Mprop_Non_Metals", "mech-non.dat", "", 1810, kTableViewer},
        {"pprop_metals", "METALS.dat", "METALS-m.dat", 1820, kTableViewer},
        {"tprop_metals", "metals-t.dat", "metal-tm.dat", 1830, kTableViewer},
        {"tp_nonmet", "non-met.dat", "non-metm.dat", 1830, kTableViewer},
        {"tp_liquids", "LIQUIDS.dat", "LiquidsM.dat", 1830, kTableViewer},
        {"tp_gasses", "GASSES.dat", "Gasses-m.dat", 1830, kTableViewer},
        {"Friction", "friction.dat", "", 1850, kTableViewer},
    };
    return rows;
}

const TableItem* FindTableItem(const QString& item) {
    for (const TableItem& t : TableItems())
        if (t.item == item) return &t;
    return nullptr;
}

QString TableFileFor(const TableItem& row, bool unitsSi) {
    return unitsSi && !row.metricFile.isEmpty() ? row.metricFile : row.usFile;
}

const std::vector<ShapeItem>& ShapeItems() {
    static const std::vector<ShapeItem> rows = {
        {"AlumAngles", "SteelAng", "[ALUMINUM EQUAL ANGLES]", "Aluminum Equal Angles", "Aluminum"},
        {"AlumUnequalAngles", "SteelAng", "[ALUMINUM UNEQUAL ANGLES]", "Aluminum Unequal Angles", "Aluminum"},
        {"AlumChannels", "stl_chan", "[ALUMINUM ASSOCIATION CHANNELS]", "Aluminum Association Channels", ""},
        {"AlumStandardChannels", "stl_chan", "[ALUMINUM STANDARD CHANNELS]", "Aluminum Standard Channels",
         ""},
        {"AlumAssocBeams", "Wbeams", "[ALUMINUM ASSOCIATION I-BEAMS]", "Aluminum Association I-Beams", ""},
        // Asks for the W-beam section and titles its window W-Beams, as the shape table names it.
        {"AlumStandardBeams", "Wbeams", "[ALUMINUM STANDARD W-BEAMS]", "Aluminum Standard W-Beams", ""},
        {"SteelAngles", "SteelAng", "[STEEL EQUAL ANGLES]", "Steel Equal Angles", "Steel"},
        {"SteelUnequalAngles", "SteelAng", "[STEEL UNEQUAL ANGLES]", "Steel Unequal Angles", "Steel"},
        {"SteelChannels", "stl_chan", "[STEEL CHANNELS]", "Steel Channels", ""},
        {"SteelS", "Wbeams", "[STEEL S-BEAMS]", "Steel S-Beams", ""},
        {"SteelW", "Wbeams", "[STEEL W-BEAMS]", "Steel W-Beams", ""},
    };
    return rows;
}

const ShapeItem* FindShapeItem(const QString& item) {
    for (const ShapeItem& s : ShapeItems())
        if (s.item == item) return &s;
    return nullptr;
}

}  // namespace kvt
