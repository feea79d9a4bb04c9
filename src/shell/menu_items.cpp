#include "shell/menu_items.h"

#include "shell/table_request.h"

namespace kvt {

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
        {"AlumAngles", "[ALUMINUM EQUAL ANGLES]", "Aluminum Equal Angles", "Aluminum"},
        {"AlumUnequalAngles", "[ALUMINUM UNEQUAL ANGLES]", "Aluminum Unequal Angles", "Aluminum"},
        {"AlumChannels", "[ALUMINUM ASSOCIATION CHANNELS]", "Aluminum Association Channels", ""},
        {"AlumStandardChannels", "[ALUMINUM STANDARD CHANNELS]", "Aluminum Standard Channels", ""},
        {"AlumAssocBeams", "[ALUMINUM ASSOCIATION I-BEAMS]", "Aluminum Association I-Beams", ""},
        // Asks for the W-beam section and titles its window W-Beams, as the shape table names it.
        {"AlumStandardBeams", "[ALUMINUM STANDARD W-BEAMS]", "Aluminum Standard W-Beams", ""},
        {"SteelAngles", "[STEEL EQUAL ANGLES]", "Steel Equal Angles", "Steel"},
        {"SteelUnequalAngles", "[STEEL UNEQUAL ANGLES]", "Steel Unequal Angles", "Steel"},
        {"SteelChannels", "[STEEL CHANNELS]", "Steel Channels", ""},
        {"SteelS", "[STEEL S-BEAMS]", "Steel S-Beams", ""},
        {"SteelW", "[STEEL W-BEAMS]", "Steel W-Beams", ""},
    };
    return rows;
}

const ShapeItem* FindShapeItem(const QString& item) {
    for (const ShapeItem& s : ShapeItems())
        if (s.item == item) return &s;
    return nullptr;
}

}  // namespace kvt
