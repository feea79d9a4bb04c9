// The menu strip: its tree, which items are available, and what each kind of item asks for.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <functional>

#include "app/menu_tree.h"
#include "mechanical/shafts/hp_torque_window.h"
#include "shell/general.h"
#include "shell/menu_items.h"
#include "shell/splash_window.h"
#include "shell/table_request.h"
#include "shell_fixture.h"

namespace kvt::test {
namespace {

// The whole tree as the user sees it: caption, [name], own help id, "hidden" for items not shown
// and "disabled" for items shown but not available. U.S. units, every window available.
const char* const kGoldenTree = R"(File [filemenu]
  Select Units [Select_Units]
    Metric [SI_Metric]
    U.S. [Imperial] ticked
  Set Data Path [Set_Path]
  Set Printer [mnu_set_printer]
  Always On Top [Always_on_top] hidden
  Exit [Exit]
Math [Math]
  Calculator [calc]
  Triangle Solutions [Triangles]
  Areas of Plane Figures [VolumeSurface]
  Volumes of Solids [Volumes] hidden
  Decimals - Fractions - Metric [DecFracMet]
  Engineering Constants [EngConst]
  Orders of Magnitude [OrderMag]
  Conversion Factors [Conversion]
HVAC [Hvac]
  Temperature Conversions [TempConv]
  Fan Law Calculations [FanLaws]
  Orifice Flow [OrificeFlow]
  Air Flow Thru Perforated Plate [Perf_pd]
  Psychrometrics [Psychrometrics]
  Blower Wheels [blower_w]
  Safety Ventilation [SafetyVent]
  Saturation Tables [Sat_Tables] help=1370
    Liquid Phase [Liq_phase] help=1370
      Pressure Increments [Pres_inc_liq] help=1370
      Temperature Increments [temp_inc_liq] help=1370
    Vapor Phase [vapor_phase] help=1370
      Pressure Increments [pres_inc_vapor] help=1370
      Temperature Increments [temp_inc_vapor] help=1370
    Phase Change Data [phase_change]
      Pressure Increments [phase_change_p] help=1370
      Temperature Increments [phase_change_t] help=1370
  Convection Coefficients [convect]
  Solar Radiation [SolarRad]
  Insulation Values [Insulation] hidden
  Heat Load Calculations [HeatLoad] hidden
  Fuels and Heating Values [Fuels] hidden
  Heat Exchangers [HeatExch] hidden
  Properties of Air [air_prop]
  Valve Sizing [ValveSizing] hidden
  Steam Pipe Sizing [Steam_pipe]
  Fluid Flow in Pipes [Fluid_flow]
  Pipe Sizing [PipeSize]
    Air [AirPipes]
    Water [WaterPipes]
    Natural Gas [NaturalGas]
    Steam [SteamPipes] hidden
Mechanical [mechanics]
  Power and Torque [Horsepower]
  Critical Speed [CriticalSpeed]
  Moment of Inertia [Moment]
  Stress and Deflection [stress]
    Beams [beam_str]
    Columns [column]
  Torsional Deflection of Shafting [twist]
  Lineshaft Sizing [Lineshaft]
  Belt Conveyors [Conveyors]
  V-Belt Drives [BeltDrives]
  Roller Chain Sprockets [ChainDrives]
  Fluid Power [FluidPower] hidden
  Wire Rope [WireRope] hidden
  Keys and Keyseats [Keys]
  Drill Sizes [DrillSizes]
  Fastener Torque [fastener_torque]
  Screw Threads [ScrewThreads]
Electrical [Electrical]
  Ohm's Law Calculations [OhmsLaw]
  AC Power Calculations [ACPower] hidden
  Air Coil Inductor Design [inductor_design]
  Plate Capacitor Design [capacitor] hidden
  Lighting Calculations [Lighting] hidden
  Wire Tables [WireTables]
    Copper Wire [CuWire]
    Aluminum Wire [Alwire]
  Electric Motor Frames [NEMA_FRAMES]
    NEMA Standard Frames [NemaStandards]
    IEC vs NEMA Comparison [IEC_NEMA]
    AC Motor Dimensions [AC_MOTOR]
    DC Motor Dimensions [DC_motor] hidden
  Electric Motor FLA Ratings [ElectricMotor]
    Single Phase AC Motors [single_phase_fla]
    Three Phase AC Motors [AC_FLA]
    DC Motors [DCMotors] hidden
  NEMA Starter Sizes [NemaStarters]
  Electrical Enclosure Ratings [Electrical_Enclosures]
    NEMA [NEMA]
    IP [IP]
Materials [Materials]
  Mechanical Properties of Materials [MechProp]
    Metals [Mprop_Metals]
    Non-Metals [Mprop_Non_Metals]
  Physical Properties of Materials [PhysProp]
    Metals [pprop_metals]
    Non-Metals [pprop_non_metals] hidden
  Thermal Properties of Materials [ThermProp]
    Metals [tprop_metals]
    Non-metallic Solids [tp_nonmet]
    Liquids [tp_liquids]
    Gasses [tp_gasses]
  Periodic Chart of the Elements [PeriodicChart]
  Coefficients of Friction [Friction]
  Sheet Metal Gauges and Weights [SheetMetal]
  Pipe and Tubing Data [pipetube]
  Schedule 40 Pipe Data [Sched40pipe]
Structural [Structural]
  Structural Aluminum Shapes [Aluminum]
    Aluminum Equal Angles [AlumAngles]
    Aluminum Unequal Angles [AlumUnequalAngles]
    Aluminum Association Channels [AlumChannels]
    Aluminum Standard Channels [AlumStandardChannels]
    Aluminum Association I-Beams [AlumAssocBeams]
    Aluminum Standard I-Beams [AlumStandardBeams] hidden
    Aluminum Rectangular Tubing [AlumTubing] hidden
  Structural Steel Shapes [Steel]
    Steel Equal Angles [SteelAngles]
    Steel Unequal Angles [SteelUnequalAngles]
    Steel Channels [SteelChannels]
    Steel I-Beams (S Sections) [SteelS]
    Steel I-Beams (W Sections) [SteelW]
    Steel Rectangular Tubing [SteelTubing] hidden
Help [Help]
  Contents [Index] help=1000
  Search for help on... [Topics] hidden
  About... [About]
)";

// The names of the items that show a window (MenuKind::Show), in the tree's order: each names the
// window registered as shown by it.
std::vector<QString> ShowItems() {
    std::vector<QString> names;
    const std::function<void(const std::vector<MenuItemDef>&)> collect = [&](const auto& items) {
        for (const MenuItemDef& m : items) {
            if (m.kind == MenuKind::Show) names.push_back(m.name);
            collect(m.children);
        }
    };
    collect(MenuTree());
    return names;
}

// The window an item shows: the registry's for a Show item; the periodic chart's item shows its
// window through an action of its own.
QString WindowOf(const QString& item) {
    if (item == QLatin1String("PeriodicChart")) return QStringLiteral("PERIODIC");
    return WindowRegistry::instance().shownBy(item);
}

struct TableRow {
    const char* item;
    const char* usFile;
    const char* metricFile;  // empty: none
    int helpId;
    const char* viewer;
};
const TableRow kTableRows[] = {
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

struct ShapeRow {
    const char* item;
    const char* window;
    const char* section;
    const char* title;
    const char* material;  // empty: unchanged
};
const ShapeRow kShapeRows[] = {
    {"AlumAngles", "SteelAng", "[ALUMINUM EQUAL ANGLES]", "Aluminum Equal Angles", "Aluminum"},
    {"AlumUnequalAngles", "SteelAng", "[ALUMINUM UNEQUAL ANGLES]", "Aluminum Unequal Angles", "Aluminum"},
    {"AlumChannels", "stl_chan", "[ALUMINUM ASSOCIATION CHANNELS]", "Aluminum Association Channels", ""},
    {"AlumStandardChannels", "stl_chan", "[ALUMINUM STANDARD CHANNELS]", "Aluminum Standard Channels", ""},
    {"AlumAssocBeams", "Wbeams", "[ALUMINUM ASSOCIATION I-BEAMS]", "Aluminum Association I-Beams", ""},
    {"AlumStandardBeams", "Wbeams", "[ALUMINUM STANDARD W-BEAMS]", "Aluminum Standard W-Beams", ""},
    {"SteelAngles", "SteelAng", "[STEEL EQUAL ANGLES]", "Steel Equal Angles", "Steel"},
    {"SteelUnequalAngles", "SteelAng", "[STEEL UNEQUAL ANGLES]", "Steel Unequal Angles", "Steel"},
    {"SteelChannels", "stl_chan", "[STEEL CHANNELS]", "Steel Channels", ""},
    {"SteelS", "Wbeams", "[STEEL S-BEAMS]", "Steel S-Beams", ""},
    {"SteelW", "Wbeams", "[STEEL W-BEAMS]", "Steel W-Beams", ""},
};

class MenuTest : public ShellTest {
  protected:
    // Every window the strip can show, as a stand-in.
    static void RegisterAllFakes() {
        for (const QString& item : ShowItems()) RegisterFake(WindowOf(item));
        for (const char* w : {kTableViewer, kMotorTableViewer, "SteelAng", "stl_chan", "Wbeams", "keyways",
                              Splash::kName, "PERIODIC"})
            RegisterFake(QString::fromLatin1(w));
    }
    // Each menu re-reads what is available as it opens.
    void openAllMenus() {
        for (QMenu* m : main()->findChildren<QMenu*>()) emit m->aboutToShow();
    }
    static QString Flatten(const QList<QAction*>& actions, int depth) {
        QString out;
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            out += QString(depth * 2, u' ') + a->text() + QStringLiteral(" [") + a->objectName() + u']';
            if (const int id = a->property("helpContextId").toInt())
                out += QStringLiteral(" help=%1").arg(id);
            // An item that is not shown cannot be chosen either.
            if (!a->isVisible())
                out += QStringLiteral(" hidden");
            else if (!a->isEnabled())
                out += QStringLiteral(" disabled");
            if (a->isChecked()) out += QStringLiteral(" ticked");
            out += u'\n';
            if (a->menu()) out += Flatten(a->menu()->actions(), depth + 1);
        }
        return out;
    }
    const LoadRecord& lastLoad() const { return Loads().back(); }
};

TEST_F(MenuTest, TreeMatchesTheMenuStrip) {
    RegisterAllFakes();
    ASSERT_TRUE(startMain());
    openAllMenus();
    EXPECT_EQ(Flatten(main()->menuStrip()->actions(), 0).toStdString(), std::string(kGoldenTree));
    // Captions carry no access keys and no item has a shortcut.
    for (QAction* a : main()->findChildren<QAction*>()) {
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
        EXPECT_FALSE(a->text().contains(u'&')) << a->objectName().toStdString();
    }
}

TEST_F(MenuTest, HiddenItemsStayHiddenAndDisabledInBothUnitSystems) {
    RegisterAllFakes();
    ASSERT_TRUE(startMain());
    const char* hidden[] = {"Always_on_top",    "Volumes",     "Insulation",  "HeatLoad",   "Fuels",
                            "HeatExch",         "ValveSizing", "SteamPipes",  "FluidPower", "WireRope",
                            "ACPower",          "capacitor",   "Lighting",    "DC_motor",   "DCMotors",
                            "pprop_non_metals", "AlumTubing",  "SteelTubing", "Topics"};
    for (const char* units : {"SI_Metric", "Imperial"}) {
        choose(units);
        openAllMenus();
        for (const char* name : hidden) {
            EXPECT_FALSE(item(name)->isVisible()) << name;
            EXPECT_FALSE(item(name)->isEnabled()) << name;
        }
    }
}

TEST_F(MenuTest, ItemsLightUpOnlyForWindowsThatArePartOfTheProgram) {
    WindowRegistry& reg = WindowRegistry::instance();
    // Left out of the program: the power window, the periodic chart, the start-up window.
    const QString powerItem = QString::fromLatin1(HP_TORQUE::kMenuItem);
    const QString power = WindowOf(powerItem);
    ASSERT_FALSE(power.isEmpty());
    for (const QString& name : {power, QStringLiteral("PERIODIC"), QString::fromLatin1(Splash::kName)})
        reg.remove(name);
    ASSERT_TRUE(startMain());
    openAllMenus();
    EXPECT_FALSE(item(powerItem)->isEnabled());
    EXPECT_FALSE(item("PeriodicChart")->isEnabled());
    EXPECT_FALSE(item("About")->isEnabled());
    for (const QString& itemName : ShowItems())
        EXPECT_EQ(item(itemName)->isEnabled(), itemName != powerItem) << itemName.toStdString();
    for (const TableRow& r : kTableRows) EXPECT_EQ(item(r.item)->isEnabled(), reg.knows(r.viewer)) << r.item;
    for (const ShapeRow& r : kShapeRows) {
        if (item(r.item)->isVisible()) {
            EXPECT_EQ(item(r.item)->isEnabled(), reg.knows(r.window)) << r.item;
        }
    }
    for (const char* always : {"SI_Metric", "Imperial", "mnu_set_printer", "Exit", "calc", "Index"})
        EXPECT_TRUE(item(always)->isEnabled()) << always;

    // A window that joins the program enables its item the next time the menu opens.
    RegisterFake(QStringLiteral("power_stand_in"), {}, powerItem);
    RegisterAllFakes();
    openAllMenus();
    for (const QString& itemName : ShowItems())
        EXPECT_TRUE(item(itemName)->isEnabled()) << itemName.toStdString();
    EXPECT_TRUE(item("PeriodicChart")->isEnabled());
    EXPECT_TRUE(item("About")->isEnabled());
    EXPECT_TRUE(item("Keys")->isEnabled());
}

TEST_F(MenuTest, ShowItemsOpenTheirWindowOnceAndRaiseItAfterwards) {
    RegisterAllFakes();
    ASSERT_TRUE(startMain());
    std::vector<QString> items = ShowItems();
    items.push_back(QStringLiteral("PeriodicChart"));
    for (const QString& itemName : items) {
        SCOPED_TRACE(itemName.toStdString());
        const QString window = WindowOf(itemName);
        choose(itemName);
        ToolWindow* w = WindowRegistry::instance().find(window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        choose(itemName);
        EXPECT_EQ(WindowRegistry::instance().find(window), w);
        EXPECT_EQ(LoadCount(window), 1);
    }
    // The periodic chart's busy pointer is gone once the chart is up.
    EXPECT_EQ(main()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MenuTest, TableItemsRequestTheirFileInEachUnitSystem) {
    RegisterAllFakes();
    ASSERT_TRUE(startMain());
    for (bool si : {false, true}) {
        choose(si ? "SI_Metric" : "Imperial");
        for (const TableRow& r : kTableRows) {
            SCOPED_TRACE(std::string(r.item) + (si ? " metric" : " U.S."));
            const size_t before = Loads().size();
            choose(r.item);
            ASSERT_EQ(Loads().size(), before + 1);
            EXPECT_EQ(lastLoad().window, QString::fromLatin1(r.viewer));
            const char* expected = si && *r.metricFile ? r.metricFile : r.usFile;
            EXPECT_EQ(lastLoad().shared.table_file, QString::fromLatin1(expected));
            EXPECT_EQ(lastLoad().shared.table_help_id, r.helpId);
            EXPECT_TRUE(WindowRegistry::instance().find(r.viewer)->isVisible());
        }
    }
}

TEST_F(MenuTest, ASecondTableReloadsOnlyItsOwnViewer) {
    RegisterAllFakes();
    ASSERT_TRUE(startMain());
    WindowRegistry& reg = WindowRegistry::instance();
    choose("AC_MOTOR");
    choose("CuWire");
    QPointer<ToolWindow> display = reg.find(kTableViewer);
    QPointer<ToolWindow> display2 = reg.find(kMotorTableViewer);

    choose("IEC_NEMA");
    Settle();
    EXPECT_EQ(lastLoad().window, QString::fromLatin1(kMotorTableViewer));
    EXPECT_EQ(lastLoad().shared.table_file, QStringLiteral("IEC_NEMA.dat"));
    EXPECT_EQ(LoadCount(kMotorTableViewer), 2);
    EXPECT_TRUE(display2.isNull());  // the old viewer is gone, a fresh one shows the new table
    EXPECT_EQ(reg.find(kTableViewer), display.data());
    EXPECT_EQ(LoadCount(kTableViewer), 1);

    choose("Alwire");
    Settle();
    EXPECT_EQ(LoadCount(kTableViewer), 2);
    EXPECT_TRUE(display.isNull());
    EXPECT_EQ(lastLoad().shared.table_file, QStringLiteral("alumWIRE.dat"));
    EXPECT_EQ(lastLoad().shared.table_help_id, 1730);
    EXPECT_TRUE(reg.isLoaded(kMotorTableViewer));
}

TEST_F(MenuTest, KeysShowTheCardInUsUnitsAndTheMetricTableOtherwise) {
    RegisterAllFakes();
    ASSERT_TRUE(startMain());
    choose("Imperial");
    GENERAL().table_file = QStringLiteral("before.dat");
    GENERAL().table_help_id = 1234;
    choose("Keys");
    EXPECT_EQ(lastLoad().window, QStringLiteral("keyways"));
    EXPECT_EQ(GENERAL().table_file, QStringLiteral("before.dat"));
    EXPECT_EQ(GENERAL().table_help_id, 1234);
    EXPECT_EQ(LoadCount(kTableViewer), 0);

    choose("SI_Metric");
    choose("Keys");
    EXPECT_EQ(lastLoad().window, QString::fromLatin1(kTableViewer));
    EXPECT_EQ(lastLoad().shared.table_file, QStringLiteral("Met_Keys.dat"));
    EXPECT_EQ(lastLoad().shared.table_help_id, 1610);
}

TEST_F(MenuTest, ShapeItemsRequestTheirFamilyAndKeepTheLastMaterial) {
    RegisterAllFakes();
    ASSERT_TRUE(startMain());
    GENERAL().shape_material = QStringLiteral("none yet");
    QString material = GENERAL().shape_material;
    for (const ShapeRow& r : kShapeRows) {
        SCOPED_TRACE(r.item);
        choose(r.item);
        if (*r.material) material = QString::fromLatin1(r.material);
        EXPECT_EQ(lastLoad().window, QString::fromLatin1(r.window));
        EXPECT_EQ(lastLoad().shared.shape_section, QString::fromLatin1(r.section));
        EXPECT_EQ(lastLoad().shared.shape_title, QString::fromLatin1(r.title));
        EXPECT_EQ(lastLoad().shared.shape_material, material);
    }
    // Material carried over: steel after steel angles, aluminium after aluminium angles.
    const struct {
        const char* angles;
        const char* then;
        const char* material;
    } carry[] = {{"SteelAngles", "SteelChannels", "Steel"}, {"AlumUnequalAngles", "SteelW", "Aluminum"}};
    for (const auto& c : carry) {
        choose(c.angles);
        choose(c.then);
        EXPECT_EQ(lastLoad().shared.shape_material, QString::fromLatin1(c.material)) << c.then;
    }
    // The same family again loads its window afresh.
    const int before = LoadCount("Wbeams");
    choose("SteelW");
    EXPECT_EQ(LoadCount("Wbeams"), before + 1);
}

TEST_F(MenuTest, ARequestWhileItsWindowIsLoadingIsIgnored) {
    RegisterAllFakes();
    // A viewer whose load lets the user choose another table of the same viewer meanwhile.
    RegisterFake(kTableViewer, [this](FakeWindow*) { choose("Alwire"); });
    RegisterFake("Wbeams", [this](FakeWindow*) { choose("SteelS"); });
    ASSERT_TRUE(startMain());
    choose("CuWire");
    choose("SteelW");
    Settle();
    EXPECT_EQ(LoadCount(kTableViewer), 1);
    EXPECT_TRUE(WindowRegistry::instance().isLoaded(kTableViewer));
    EXPECT_EQ(GENERAL().table_file, QStringLiteral("COPRWIRE.dat"));
    EXPECT_EQ(LoadCount("Wbeams"), 1);
    EXPECT_TRUE(WindowRegistry::instance().isLoaded("Wbeams"));
    EXPECT_EQ(GENERAL().shape_section, QStringLiteral("[STEEL W-BEAMS]"));
}

TEST_F(MenuTest, SetPrinterCancelledSaysNothingAndAFailurePrintsALineOnTheStrip) {
    ASSERT_TRUE(startMain());
    choose("mnu_set_printer");
    EXPECT_EQ(fake().printerDialogs, 1);
    EXPECT_EQ(fake().printerDialogTitles.back(), "Select Printer");
    EXPECT_TRUE(main()->printedLines().isEmpty());

    fake().printerDialogAnswer = false;
    choose("mnu_set_printer");
    EXPECT_TRUE(main()->printedLines().isEmpty());

    fake().printerDialogFails = true;
    choose("mnu_set_printer");
    EXPECT_EQ(main()->printedLines(), QStringList{QStringLiteral("An error occurred")});
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(MenuTest, CalculatorStartsOrSaysThatNoneCouldBeStarted) {
    ASSERT_TRUE(startMain());
    choose("calc");
    EXPECT_EQ(fake().calculatorStarts, 1);
    EXPECT_TRUE(fake().messages.empty());

    fake().calculatorAvailable = false;
    fake().expectMessage();
    choose("calc");
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(fake().messages[0].text, QStringLiteral("No calculator program could be started."));
    EXPECT_EQ(fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(fake().messages[0].title, kProductTitle);
}

TEST_F(MenuTest, AboutShowsTheStartupWindowInItsAboutFormWhileTheStripIsHidden) {
    RegisterSelfClosingSplash();
    ASSERT_TRUE(startMain());
    EXPECT_FALSE(GENERAL().about_mode);
    choose("About");
    ASSERT_EQ(LoadCount(Splash::kName), 1);
    EXPECT_TRUE(lastLoad().shared.about_mode);
    EXPECT_FALSE(lastLoad().mainVisible);
    EXPECT_TRUE(main()->isVisible());
    EXPECT_TRUE(GENERAL().about_mode);  // nothing sets it back
}

}  // namespace
}  // namespace kvt::test
