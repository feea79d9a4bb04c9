// The frame every window shares, one row per window the registry knows: the window opens as the
// menu opens it, F1 (and its Help button, where it has one) opens its help topic, Print hands it to
// the print layout window, Exit unloads it, and it comes back with what it keeps. The calculators
// add the unit rule: a window computes in the unit system it loaded in, whatever the File menu
// says meanwhile. A new window gets all of this by adding its row to FrameRows().
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/menu_tree.h"
#include "common/registry.h"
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
#include "shell/general.h"
#include "shell/help_file.h"
#include "shell/mainform.h"
#include "shell/menu_items.h"
#include "shell/print/page_setup_window.h"
#include "shell/print/print_request.h"
#include "shell/splash_window.h"
#include "shell/viewers/display2_window.h"
#include "shell/viewers/display_window.h"
#include "shell/viewers/table_grid.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

namespace kvt {
namespace {

using namespace test;

using Texts = std::vector<std::pair<const char*, const char*>>;

// ---------------------------------------------------------------------------------------------
// A row of the table

// How the menu opens the window: its menu item, triggered for real, or the request a menu item or
// Print button makes. A modal window runs the checks inside its modal wait.
struct OpenBy {
    // Looked up through MAINFORM::item() in FrameRun::choose(), so it is the item's name in the
    // menu tree and not its caption. When both this and `request` are set, start() uses this one.
    const char* item = nullptr;
    // Called only when `item` is null. It stands for windows that no menu item opens directly
    // here, such as the print layout window, which appears when something asks to print.
    std::function<void()> request;
    // Set where triggering the item does not return until the window has closed. FrameRun::open()
    // then has to queue the checks before it triggers the item, because afterwards there is no
    // window left to check.
    bool modal = false;
};

// What a user does in a window: options and check boxes clicked, then texts typed, each with
// Enter, in order, then anything more a row does.
struct UserSteps {
    // Object names of buttons, clicked before any text is typed. The order matters where an option
    // decides what the boxes mean: the beams row selects "cantilevered" and then fills in the span
    // and load.
    std::vector<const char*> clicked;
    // Pairs of box name and text, worked through in the order written. Enter follows each text, so
    // a window may already calculate from the first boxes before the later ones are filled.
    Texts typed;
    // Runs last, after the clicks and the texts. Rows use it for what a button name or a typed
    // text cannot express, such as picking from a list. It may be empty.
    std::function<void(ToolWindow*)> more;
};

// How Print reaches the print request: its button, or another road (a viewer's right click).
struct PrintBy {
    // Takes precedence over `other`: the frame test presses this button when it is set and does
    // not look at the second member.
    const char* button = nullptr;
    // Gets the fake platform as well as the window, because a road to printing may first raise a
    // question whose answer has to be scripted, as RightClickYes() does.
    std::function<void(ToolWindow*, FakePlatform&)> other;
    // False for a row that never calls print(), such as DecFract or keyways. The frame test then
    // skips the whole print block for that window.
    bool exists() const { return button || other; }
};

// How the window is left: its Exit button or another road (a close box); File > Exit of the menu
// strip ends the program instead.
struct ExitBy {
    // Takes precedence over `other` in FrameRun::exit(). With both left empty, exit() would do
    // nothing and the window would still be loaded afterwards, so a row has to give one of the
    // two.
    const char* button = nullptr;
    std::function<void(ToolWindow*)> other;
    // When set, the frame test expects exactly one quit request instead of an unloaded window, and
    // ends there: the window is not opened a second time, so the row's Keeps would not be read.
    bool endsProgram = false;
};

// What the reopened window shows: texts of boxes and labels, the options selected, and anything
// more a row checks.
struct Keeps {
    // Pairs of control name and expected text, read through TextOf(), so boxes, labels and the
    // current entry of a drop-down list can be mixed, as the TRIANGLE row does with "A" and
    // "Combo1".
    Texts texts;
    // Object names of buttons that must be checked. Those that must be off are not listed; in a
    // group of exclusive options, one being on already means the others are off.
    std::vector<const char*> checked;
    std::function<void(ToolWindow*)> more;
};

// The unit rule for a calculator: the steps that compute one result, that result's box and one
// caption naming its unit, as they read when the window loaded in U.S. units and in metric units.
struct UnitStep {
    // Done twice with the same numbers, once per unit system, so a figure is not converted between
    // the passes. In the HP_TORQUE row 1750 and 10 give 0.28 hp the first time and 1837.5 W the
    // second.
    UserSteps steps;
    // Name of the control holding the result. Its text is compared exactly with the two strings
    // below, so they carry the window's own rounding and zeros: "0.500" would not match "0.5".
    const char* result = nullptr;
    const char* usResult = nullptr;
    const char* metricResult = nullptr;
    // May be null, as in the V_BELT row, where the result is a ratio that reads 2.000 in both
    // systems. The caption checks are then skipped and the two caption strings are not read.
    const char* caption = nullptr;
    const char* usCaption = nullptr;
    const char* metricCaption = nullptr;
};

// One window's row. Rows read as a chain: Row<W>(how it opens).help(...).print(...)...
struct FrameRow {
    // Also becomes the name of the row's test through RowName(), and is the key by which the
    // window is found in the registry. The pointer is stored, not the text, so it must stay valid
    // for the whole run.
    const char* window = nullptr;  // the window's kName
    // Stays 0 for a window class without kHelpId, and the help file test reads 0 as "asks for no
    // topic". It is kept apart from `helpId` so that both can be checked when a row names a
    // different topic.
    int ownHelpId = 0;             // its kHelpId, where it has one
    OpenBy open;
    // The topic F1 must open. A row that never calls help() leaves it at 0, and the frame test
    // then expects F1 to ask for topic 0.
    int helpId = 0;
    const char* helpButton = nullptr;
    PrintBy printBy;
    ExitBy exitBy;
    UserSteps changed;  // done before Exit, so that the reopened window shows what it kept
    Keeps kept;
    // Having a value here is what makes a row a calculator: CalculatorRows() picks rows by it, and
    // only those run the unit rule test.
    std::optional<UnitStep> units;

    // F1 opens topic `id`; with `button`, its Help button opens it too.
    FrameRow& help(int id, const char* button = nullptr) {
        // Sets what is expected from F1 and leaves ownHelpId alone. An integer argument selects
        // this overload and a string the one below, so help(1730) names a topic while
        // help("Command3") names a button.
        helpId = id;
        helpButton = button;
        // The reference lets the calls be chained on the temporary that Row() returns. In
        // FrameRows() the finished row is copied into the list before that temporary is destroyed;
        // binding the result of a chain to a reference would leave it dangling.
        return *this;
    }
    // The same with the window's own topic, its kHelpId.
    FrameRow& help(const char* button = nullptr) { return help(ownHelpId, button); }
    FrameRow& print(PrintBy by) {
        // A second call replaces the whole PrintBy rather than adding to it, and the same holds
        // for the setters that follow.
        printBy = std::move(by);
        return *this;
    }
    FrameRow& exit(ExitBy by) {
        exitBy = std::move(by);
        return *this;
    }
    FrameRow& change(UserSteps steps) {
        changed = std::move(steps);
        return *this;
    }
    FrameRow& keeps(Keeps k) {
        kept = std::move(k);
        return *this;
    }
    FrameRow& unitRule(UnitStep step) {
        // Fills the optional and so enters the row in the unit rule test as well as the frame
        // test.
        units = std::move(step);
        return *this;
    }
};

// The row of window W: its name and help topic come from its header (kName, kHelpId).
template <class W>
FrameRow Row(OpenBy open) {
    // Fields not set here keep their defaults, so a row with no further calls expects no Help
    // button, no printing, no steps and nothing kept.
    FrameRow row;
    row.window = W::kName;
    // Decided at compile time: a class without kHelpId drops the assignment instead of failing to
    // compile, and its row keeps 0.
    if constexpr (requires { W::kHelpId; }) row.ownHelpId = W::kHelpId;
    row.open = std::move(open);
    return row;
}

// The row of window W opened by its own menu item, the one its header names (kMenuItem).
template <class W>
FrameRow Row() {
    // Needs W::kMenuItem, so a class without one does not compile here and must use the overload
    // that takes an OpenBy. The item is taken as not modal; a modal window needs ModalItem().
    return Row<W>(OpenBy{W::kMenuItem, {}, false});
}

// ---------------------------------------------------------------------------------------------
// Controls found by name

template <class T>
T* Named(ToolWindow* w, const char* name) {
    // Searches the children at all depths by type and name together, so a control of that name but
    // another type also counts as missing. The failure is recorded without stopping the test and
    // null is returned, which is why callers test the pointer.
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << w->objectName().toStdString() << " has no " << name;
    return c;
}

// Tries the types in a fixed order, box, label, then list, so if two controls shared a name the
// box would be read. This lets a row name results, captions and lists alike without giving their
// type.
QString TextOf(ToolWindow* w, const char* name) {
    if (auto* box = w->findChild<QLineEdit*>(QLatin1String(name))) return box->text();
    if (auto* label = w->findChild<QLabel*>(QLatin1String(name))) return label->text();
    if (auto* combo = w->findChild<QComboBox*>(QLatin1String(name))) return combo->currentText();
    // The recorded failure is needed because of the empty string returned next: many rows expect
    // "", and a misspelled control name would otherwise pass as an empty box.
    ADD_FAILURE() << w->objectName().toStdString() << " has no text control " << name;
    return {};
}

void Click(ToolWindow* w, const char* name) {
    if (auto* b = Named<QAbstractButton>(w, name)) {
        // QAbstractButton::click() does not move the focus as a real mouse press does. Moving it
        // first makes a box that was being edited see the focus leave before the button acts.
        b->setFocus(Qt::MouseFocusReason);
        b->click();
    }
    Settle();
}

void Do(ToolWindow* w, const UserSteps& steps) {
    // Options first, then texts, then the extra step, whatever order a row would like. A row that
    // needs a click after typing has to do it in `more`, as the TRIANGLE row does with its list.
    for (const char* option : steps.clicked) Click(w, option);
    for (const auto& [box, text] : steps.typed)
        if (auto* b = Named<QLineEdit>(w, box)) EnterText(b, QString::fromLatin1(text));
    // Calling an empty std::function throws, so the test is required: rows made by Typed() and
    // Clicked() leave it empty.
    if (steps.more) {
        steps.more(w);
        Settle();
    }
}

// The focused control of the window, or the window itself: where a user's F1 goes.
QWidget* FocusIn(ToolWindow* w) {
    // The focus widget belongs to the whole application, so it may be null or sit in another
    // window, such as the menu strip. Sending the key there would test the wrong window, hence the
    // comparison with `w`.
    QWidget* f = QApplication::focusWidget();
    return f && f->window() == w ? f : w;
}

// ---------------------------------------------------------------------------------------------
// The table

// How a row's parts are written.
ExitBy CloseBox() {
    // The null button is what sends FrameRun::exit() on to the function. close() delivers a close
    // event to the window, as its close box would.
    return {nullptr, [](ToolWindow* w) { w->close(); }, false};
}
// The three makers differ in which OpenBy members they fill: this one names an item, ModalItem()
// also sets the modal flag, and Request() leaves the name null so that start() calls the function.
OpenBy Item(const char* name) { return {name, {}, false}; }
OpenBy ModalItem(const char* name) { return {name, {}, true}; }
OpenBy Request(std::function<void()> request) { return {nullptr, std::move(request), false}; }
PrintBy PrintButton(const char* name) { return {name, {}}; }
ExitBy ExitButton(const char* name) { return {name, {}, false}; }
UserSteps Typed(Texts typed) { return {{}, std::move(typed), {}}; }
// Clicks come first in Do() even when texts are given too. With the second argument left out, the
// steps are clicks alone.
UserSteps Clicked(std::vector<const char*> clicked, Texts typed = {}) {
    return {std::move(clicked), std::move(typed), {}};
}
UserSteps Doing(std::function<void(ToolWindow*)> more) { return {{}, {}, std::move(more)}; }
Keeps KeepsTexts(Texts texts, std::vector<const char*> checked = {}) {
    return {std::move(texts), std::move(checked), {}};
}
Keeps KeepsChecked(std::vector<const char*> checked, std::function<void(ToolWindow*)> more = {}) {
    return {{}, std::move(checked), std::move(more)};
}
Keeps KeepsWhat(std::function<void(ToolWindow*)> more) { return {{}, {}, std::move(more)}; }

// The print request any Print button makes, for a small window.
void RequestPrint() {
    // Built on the first call and not at program start, since a QWidget needs the application
    // object. It is never deleted, so it is still there after this function returns and serves
    // later calls too.
    static QWidget* source = [] {
        auto* w = new QWidget;
        w->resize(320, 200);
        return w;
    }();
    PrintWindow(source);
}

// A right click on the table asks "Print this form?"; Yes prints.
void RightClickYes(ToolWindow* w, FakePlatform& fake) {
    // Found by type alone, without a name, so it relies on the window having a TableGrid among its
    // children. ASSERT ends just this function; the checks after it in the frame test still run
    // and report that nothing was printed.
    auto* grid = w->findChild<TableGrid*>();
    ASSERT_NE(grid, nullptr);
    // The answer has to be scripted before the click, because the question is asked while the
    // click is being handled.
    fake.expectMessage(Msg::Yes);
    // The click goes to the viewport and not the grid itself, since in a Qt scroll area that is
    // the child that receives mouse events over the contents. The point lies 30 pixels in from its
    // top left corner.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, QPoint(30, 30));
}

// A pipe typed into the fluid flow window: its bore, then the flow with Enter.
void TypePipe(ToolWindow* w, const char* bore, const char* flow) {
    // An unchecked cast, valid because the flow_2 row is the one that calls this. The same holds
    // for the casts inside the table: each goes to the class of its own row.
    auto* f = static_cast<flow_2*>(w);
    // Set without Enter, unlike the flow on the next line, so that the one Enter comes when both
    // values are in place.
    f->txt_diameter->setText(QString::fromLatin1(bore));
    EnterText(f->txt_gpm, QString::fromLatin1(flow));
}

// A row of a shape browser's list picked, as the drop-down list picks it.
UserSteps PickRow(int index) {
    // The index is captured by value because the step runs long after PickRow() has returned, when
    // the test reaches it.
    return Doing([index](ToolWindow* w) {
        auto* list = static_cast<ShapeWindow*>(w)->Combo1;
        // Changing the index in code does not emit activated(), which Qt keeps for a choice made
        // by the user. It is emitted by hand on the next line so that the window reacts as to a
        // real pick.
        list->setCurrentIndex(index);
        emit list->activated(index);
    });
}

// A shape browser opened again for its family: row 1 shown, nothing selected in the list.
Keeps ShowsRowOne() {
    // Pairs with PickRow(3): the shown row has to go back from the picked one to 1. The list's -1
    // is Qt's value for no current entry, so the row shown and the list's selection differ on
    // purpose here.
    return KeepsWhat([](ToolWindow* w) {
        auto* shape = static_cast<ShapeWindow*>(w);
        EXPECT_EQ(shape->shownRow(), 1);
        EXPECT_EQ(shape->Combo1->currentIndex(), -1);
    });
}

// The titles of the start-up window: whether each shows and at what size.
std::vector<int> Titles(ToolWindow* w) {
    // Four numbers in a fixed order: shown and size of the first title, then shown and size of the
    // second. {1, 8, 0, 8} therefore means the first is showing at size 8 and the second is still
    // hidden.
    const SplashTitles& t = static_cast<Splash*>(w)->animation().titles;
    return {t.kestrand_shown, t.kestrand_points, t.tessix_shown, t.tessix_points};
}

const std::vector<FrameRow>& FrameRows() {
    // Built on the first call and shared from then on. googletest asks for the rows while it
    // registers the parameterised tests, before a test body runs, so a row may hold names and
    // functions but must not touch a window as it is built.
    static const std::vector<FrameRow> rows =
        {
            // -- shell
            Row<MAINFORM>(Request([] { ShowWindow(MAINFORM::kName); }))
                .help(1000)
                .exit({nullptr, [](ToolWindow* w) { static_cast<MAINFORM*>(w)->item("Exit")->trigger(); },
                       true}),
            Row<Splash>(ModalItem("About"))
                .exit(ExitButton("btn_agree"))
                .change(Doing([](ToolWindow*) { static_cast<FakePlatform&>(platform()).advance(60000); }))
                .keeps(KeepsWhat([](ToolWindow* w) {
                    // Each load starts the title animation afresh: both titles hidden at their start
                    // size, then "Kestrand" after four ticks.
                    auto* s = static_cast<Splash*>(w);
                    EXPECT_EQ(s->animation().anim_tick, 0);
                    EXPECT_EQ(s->animation().anim_delay, 0);
                    // Before leaving, the row ran the animation on by 60000 ms, so these start
                    // values can come only from a fresh start and not from a state left by the
                    // first opening.
                    EXPECT_EQ(Titles(w), std::vector<int>({0, 8, 0, 8}));
                    static_cast<FakePlatform&>(platform()).advance(4 * kSplashTickMs);
                    EXPECT_EQ(Titles(w), std::vector<int>({1, 8, 0, 8}));
                })),
            Row<frm_get_data_path>()
                .exit(ExitButton("btnCancel"))
                .change(Doing([](ToolWindow* w) {
                    // Leaves the file type list on its second entry, so that the later check for
                    // "*.dat" looks at a list that was moved and not at one nobody touched.
                    static_cast<frm_get_data_path*>(w)->comboFileTypes->setCurrentIndex(1);
                }))
                .keeps(KeepsWhat([](ToolWindow* w) {
                    // Browsing is forgotten: the lists start again in the data folder with "*.dat".
                    auto* d = static_cast<frm_get_data_path*>(w);
                    EXPECT_EQ(d->lblFolders->text(), GENERAL().data_path);
                    EXPECT_EQ(d->comboFileTypes->currentText(), QStringLiteral("*.dat"));
                })),
            Row<DISPLAY>(Item("CuWire"))
                .help(1730)
                .print({nullptr, RightClickYes})
                .exit(CloseBox()),
            Row<DISPLAY2>(Item("AC_MOTOR"))
                .help(1760)
                .print({nullptr, RightClickYes})
                .exit(CloseBox()),
            Row<Page_Setup>(Request(RequestPrint))
                .exit(ExitButton("Command2"))
                .change(Typed({{"txt_top_margin", "2"}}))
                .keeps({{{"txt_percent", "100"}, {"txt_top_margin", "0"}, {"txt_left_margin", "0"}},
                        {},
                        [](ToolWindow* w) {
                            // The top margin was set to 2 before leaving. It is checked in three
                            // places, the box, the window's own value and the shared print layout
                            // in GENERAL(), since a reset of one would not show that the others
                            // followed.
                            EXPECT_EQ(static_cast<Page_Setup*>(w)->topMargin(), 0);
                            EXPECT_FLOAT_EQ(GENERAL().print_layout.print_top, 0);
                        }}),
            // -- math
            Row<TRIANGLE>()
                .help()
                .print(PrintButton("Command3"))
                .exit(ExitButton("Command2"))
                .change({{}, {{"B", "10"}, {"ALPHA", "120"}, {"C", "6"}}, [](ToolWindow* w) {
                             // The three texts have been entered by now. Picking entry 3 moves the
                             // window off its first kind of problem, so the kept checks can show
                             // it back at solve_case 1 with empty boxes.
                             auto* list = static_cast<TRIANGLE*>(w)->Combo1;
                             list->setCurrentIndex(3);
                             emit list->activated(3);
                         }})
                .keeps({{{"A", ""}, {"B", ""}, {"C", ""}, {"Combo1", "ALL THREE SIDES"}},
                        {},
                        [](ToolWindow* w) { EXPECT_EQ(static_cast<TRIANGLE*>(w)->solve_case, 1); }}),
            Row<Areas>()
                .help()
                .print(PrintButton("btn_print"))
                .exit(ExitButton("btn_exit"))
                .change(Typed({{"T(0)", "10"}}))
                .keeps(KeepsTexts({{"T(0)", ""}})),
            Row<DecFract>()
                .help()
                .exit(CloseBox())
                .change(Doing([](ToolWindow* w) {
                    QTest::mouseClick(static_cast<DecFract*>(w)->Spin1up, Qt::LeftButton);
                    // Confirms that the click did change the value. Without it a click that missed
                    // would leave "0" in the box, and the check for "0" after reopening would pass
                    // without showing anything.
                    EXPECT_EQ(static_cast<DecFract*>(w)->dec->text(), QStringLiteral("0.1"));
                }))
                .keeps(KeepsTexts({{"dec", "0"}, {"FRACTION", "0"}, {"METRIC", "0"}})),
            Row<CONSTANT>()
                .help("Command2")
                .print(PrintButton("Command3"))
                .exit(ExitButton("Command1"))
                .change(Doing([](ToolWindow* w) { static_cast<CONSTANT*>(w)->List1->setCurrentRow(3); }))
                .keeps(KeepsWhat([](ToolWindow* w) {
                    // The row was moved to 3 before leaving, so 0 shows that the selection starts
                    // again at the top.
                    EXPECT_EQ(static_cast<CONSTANT*>(w)->List1->currentRow(), 0);
                })),
            Row<OrderofMag>().help().exit(ExitButton("Command1")),
            Row<UnitConverter>()
                .help()
                .exit(CloseBox())
                .change(Typed({{"Text1", "5"}}))
                .keeps(KeepsTexts({{"Text1", "100"}, {"Text2", "2540"}})),
            // -- shafts, beams and sections
            Row<HP_TORQUE>()
                .help()
                .print(PrintButton("Command1"))
                .exit(ExitButton("Command2"))
                .change(Typed({{"RPM", "1750"}, {"TORQUE", "10"}}))
                .keeps(KeepsTexts({{"FORCE", ""}, {"RADIUS", ""}, {"TORQUE", ""}, {"RPM", ""}, {"HP", ""}}))
                .unitRule({Typed({{"RPM", "1750"}, {"TORQUE", "10"}}), "HP", "0.28", "1837.5", "txtHP",
                           "Power (hp)", "Power (W)"}),
            Row<torsion>()
                .help("Command3")
                .print(PrintButton("Command2"))
                .exit(ExitButton("Command1"))
                .change(Typed({{"txt_d", "2"}, {"txt_g", "1"}}))
                .keeps(KeepsTexts({{"txt_L", ""},
                                   {"txt_d", ""},
                                   {"txt_g", "11500000"},
                                   {"txt_RPM", ""},
                                   {"txt_power", ""},
                                   {"txt_torque", ""},
                                   {"txt_J", ""},
                                   {"txt_z", ""},
                                   {"txt_twist", ""},
                                   {"txt_max_stress", ""}}))
                .unitRule({Typed({{"txt_d", "1"}, {"txt_torque", "360"}}), "txt_max_stress", "1836.735",
                           "1837057.914", "Label8", "Maximum Shear Stress (psi)",
                           "Maximum Shear Stress (MPa)"}),
            Row<linshaft>()
                .help("Command3")
                .print(PrintButton("Command5"))
                .exit(ExitButton("Command1"))
                .change(Typed({{"txt_side_load", "500"}, {"txt_e_tensile", "1"}}))
                .keeps(KeepsTexts({{"txt_side_load", ""}, {"txt_e_tensile", "29000000"}}))
                .unitRule({Typed({{"txt_d", "1.5"}, {"txt_torque", "1000"}}), "txt_max_stress", "1508.296",
                           "1508561.049", "Label8", "Maximum Shear Stress (psi)",
                           "Maximum Shear Stress (MPa)"}),
            Row<beams>()
                .help("Command3")
                .print(PrintButton("Command1"))
                .exit(ExitButton("Command2"))
                .change(Clicked({"cantilevered"}, {{"L", "120"}}))
                .keeps(KeepsTexts({{"L", ""}, {"TORQUE", ""}, {"deflection", "0.0000"}}, {"simple"}))
                .unitRule({Clicked({"cantilevered"},
                                   {{"L", "120"}, {"W", "1000"}, {"I", "10"}, {"Z", "5"}, {"E", "30000000"}}),
                           "TORQUE", "60000", "60", "lbl_deflection", "Deflection at Free End (in)",
                           "Deflection at Free End (mm)"}),
            Row<MOMENT_I>()
                .help("Command3")
                .print(PrintButton("Command1"))
                .exit(ExitButton("Command2"))
                .change(Clicked({"Option8"}))
                .keeps(KeepsChecked({"Option1"},
                                    [](ToolWindow* w) {
                                        // The drawing is checked apart from the option button,
                                        // because the button being back on Option1 does not show
                                        // that the picture went back with it from the section
                                        // chosen through Option8.
                                        EXPECT_EQ(static_cast<MOMENT_I*>(w)->PIC->section(),
                                                  Section::Rectangle);
                                    }))
                .unitRule({Typed({{"T2", "4"}, {"T1", "2"}}), "txt_I", "10.666667", "10.666667", "L7",
                           "Moment of Inertia (I)  (in4)", "Moment of Inertia (I)  (mm4)"}),
            Row<columns2>()
                .help("btn_help")
                .print(PrintButton("btn_print"))
                .exit(ExitButton("btn_exit"))
                .change(Clicked({"opt_secant", "opt_both_fixed"}, {{"txt_length", "50"}}))
                .keeps(KeepsTexts({{"txt_length", "102"}}, {"opt_euler", "opt_both_rounded"}))
                .unitRule({Clicked({"opt_area"}), "txt_crit_stress", "6036.9",
                           "41.6", "Label14", "Critical Unit Stress (psi)", "Critical Unit Stress (MPa)"}),
            Row<crit_spd>()
                .help("Command3")
                .print(PrintButton("Command1"))
                .exit(ExitButton("Command2"))
                .change(Typed({{"txt_brg_spacing", "12"}}))
                .keeps(KeepsTexts({{"txt_brg_spacing", "8"}, {"txt_critical_rpm", ""}}))
                .unitRule({Typed({{"txt_impeller_wt", "50"}}), "txt_critical_rpm", "2085", "1473", "Label22",
                           "(lb/in)", "(N/mm)"}),
            // -- drives, conveyors and fasteners
            Row<V_BELT>()
                .help("Command2")
                .print(PrintButton("BTN_PRINT_FORM"))
                .exit(ExitButton("BTN_QUIT"))
                .change(Typed({{"TXT_DRIVER_RPM", "1750"}, {"TXT_CENTER_DIST", "12"}}))
                .keeps(KeepsTexts(
                    {{"TXT_DRIVER_RPM", "1725"}, {"TXT_DRIVEN_RPM", "1725"}, {"TXT_CENTER_DIST", "8.84"}}))
                .unitRule({Typed({{"TXT_DRIVEN_RPM", "870"}}), "TXT_SPEED_RATIO", "2.000", "2.000", nullptr,
                           nullptr, nullptr}),
            Row<CONVEYOR>()
                .help("Command4")
                .print(PrintButton("Command2"))
                .exit(ExitButton("Command3"))
                .change(Typed({{"txt_Conveyor_Length", "100"}}))
                .keeps(KeepsTexts({{"txt_Conveyor_Length", "216"}}))
                .unitRule({Typed({{"txt_Conveyor_Length", "216"}}), "txt_belt_length", "451.35", "903.24",
                           "Label1", "Conveyor Length (in)", "Conveyor Length (mm)"}),
            Row<SPROCKET>()
                .help()
                .print(PrintButton("Command1"))
                .exit(ExitButton("BTN_QUIT"))
                .change(Typed({{"TXT_TEETH", "18"}}))
                .keeps(KeepsTexts({{"TXT_TEETH", "9"}}))
                .unitRule({Typed({{"TXT_BORE", "1"}}), "TXT_PITCH", "0.500", "12.7", "LBL_BORE",
                           "Bore Diameter (in)", "Bore Diameter (mm)"}),
            Row<keyways>(Item("Keys")).help().exit(CloseBox()),
            Row<fastener>()
                .help("Command1")
                .print(PrintButton("Command2"))
                .exit(ExitButton("btn_exit"))
                .change(Typed({{"txt_stress", "20000"}, {"txt_dia", "1"}}))
                .keeps(KeepsTexts(
                    {{"txt_stress", "30000"}, {"txt_dia", "0.5"}, {"txt_force", ""}, {"txt_torque", ""}},
                    {"opt_coarse"}))
                .unitRule({Typed({{"txt_dia", "0.5"}}), "txt_force", "4212.4", "19.6", "Label5",
                           "Max. Clamping Force (lb)", "Max. Clamping Force (N)"}),
            Row<screws>()
                .help()
                .exit(CloseBox())
                .change({{"Fine"}, {}, [](ToolWindow* w) {
                             // Comes after the click on "Fine", so both the thread series and the
                             // list position have been changed when the window closes, and the
                             // kept step checks both.
                             auto* list = static_cast<screws*>(w)->Combo1;
                             list->setCurrentIndex(3);
                             emit list->activated(3);
                         }})
                .keeps(KeepsChecked({"Coarse"}, [](ToolWindow* w) {
                    // currentRow() is the window's own row, not the list index set before leaving.
                    // It must read 1 again, together with "Coarse" being selected.
                    EXPECT_EQ(static_cast<screws*>(w)->currentRow(), 1);
                })),
            // -- electrical
            Row<OHMS_LAW>()
                .help("btn_help")
                .print(PrintButton("btn_print"))
                .exit(ExitButton("Command1"))
                .change(Doing([](ToolWindow* w) {
                    // Clicking the label chooses a formula. That is the state the reopened window
                    // must have dropped: unknown_quantity is empty again and Text3 is not hidden.
                    QTest::mouseClick(static_cast<OHMS_LAW*>(w)->Label[1], Qt::LeftButton);
                }))
                .keeps(KeepsWhat([](ToolWindow* w) {
                    // No formula chosen: every box shows again.
                    EXPECT_TRUE(static_cast<OHMS_LAW*>(w)->unknown_quantity.isEmpty());
                    // isHidden() asks whether the box itself was hidden, whatever the state of its
                    // parents, so the check does not depend on the window having been drawn yet.
                    EXPECT_FALSE(static_cast<OHMS_LAW*>(w)->Text3->isHidden());
                })),
            Row<inductor>()
                .help()
                .exit(CloseBox())
                .change(Typed({{"txt_coil_length", "20"}}))
                .keeps(KeepsTexts({{"txt_coil_length", ""}, {"txt_inductance", ""}}))
                .unitRule({Typed({{"txt_coil_length", "20"}, {"txt_coil_dia", "10"}, {"txt_turns", "45"}}),
                           "txt_inductance", "206.632653", "8.135144", "Label1", "Coil Length (in)",
                           "Coil Length (mm)"}),
            Row<Nema_box>()
                .help()
                .print(PrintButton("Command2"))
                .exit(ExitButton("Command1")),
            Row<IP_Codes>()
                .help()
                .print(PrintButton("Command2"))
                .exit(CloseBox()),
            // -- fluid flow and HVAC
            Row<TEMP_CVT>()
                .help()
                .exit(CloseBox())
                .change(Typed({{"C", "37.5"}}))
                .keeps({{{"F", "212"}, {"C", "100"}, {"R", "671.67"}, {"K", "373.15"}},
                        {},
                        [](ToolWindow* w) { EXPECT_EQ(static_cast<TEMP_CVT*>(w)->CSlider->value(), 100); }}),
            Row<flow_2>()
                .help("btn_help")
                .print(PrintButton("btn_print"))
                .exit(ExitButton("btn_exit"))
                .change(
                    Doing(
                        [](ToolWindow* w) {
                            // A bore and a flow have to be in place first, so that the viscosity
                            // entered next lands in a window that already has a pipe to work on.
                            TypePipe(w, "2", "50");
                            EnterText(static_cast<flow_2*>(w)->txt_SSU, "20");
                            // Entering 20 leaves 32 in last_ssu, not the typed figure. The check
                            // also shows that the member did move away from 0, which gives the
                            // test for 0 after reopening its meaning.
                            EXPECT_EQ(static_cast<flow_2*>(w)->last_ssu, 32.0f);
                        }))
                .keeps({{{"txt_diameter", ""}, {"txt_length", "100"}, {"txt_SSU", ""}},
                        {},
                        [](ToolWindow* w) {
                            // The Saybolt value last entered and the kind of calculation are forgotten.
                            EXPECT_EQ(static_cast<flow_2*>(w)->last_ssu, 0.0f);
                            // Compared as the window stands straight after loading, before
                            // anything is typed, since calc_mode follows the kind of calculation
                            // in use.
                            EXPECT_EQ(static_cast<flow_2*>(w)->calc_mode, "FORMLOAD");
                        }})
                .unitRule({Doing([](ToolWindow* w) { TypePipe(w, "6", "100"); }), "txt_velocity", "1.133333",
                           "58.875", "Label3", "Inside Diameter (in)", "Inside Diameter (mm)"}),
            Row<FanLawCalc>()
                .help("Command3")
                .print(PrintButton("Command2"))
                .exit(ExitButton("Command1"))
                .change(Typed({{"rpm1", "1000"}}))
                .keeps(KeepsTexts({{"rpm1", "1725"}})),
            Row<FlowCalc>()
                .help("Command3")
                .print(PrintButton("Command1"))
                .exit(ExitButton("Command2"))
                .change(Typed({{"dia", "3"}}))
                .keeps(KeepsTexts({{"dia", "0"}, {"flow", "0"}}, {"ideal"}))
                .unitRule({Typed({{"pressure", "1"}, {"dia", "1"}}), "flow", "21.843882", "1.01328", "Label3",
                           "Flow Rate (CFM)", "Flow Rate (m3/s)"}),
            Row<perfloss>()
                .help("Command2")
                .print(PrintButton("Command3"))
                .exit(ExitButton("Command1"))
                .change(Typed({{"txt_cfm", "600"}}))
                .keeps(KeepsTexts({{"txt_cfm", "1000"}, {"txt_sqft", "1"}})),
            Row<Psychro>()
                .help("Command3")
                .print(PrintButton("Command1"))
                .exit(ExitButton("Command2"))
                .change(Typed({{"DryBulbF", "80"}}))
                .keeps(KeepsTexts({{"DryBulbF", "70.0"}, {"rh", "50.0"}})),
            Row<BLOWERS>()
                .help("Command1")
                .print(PrintButton("BTN_PRINT_FORM"))
                .exit(ExitButton("BTN_QUIT"))
                .change(Typed({{"txt_cfm", "1500"}}))
                .keeps(KeepsTexts({{"txt_cfm", "1000"}})),
            Row<SAFEVENT>()
                .help("cmd_help")
                .print(PrintButton("cmd_prt"))
                .exit(ExitButton("cmd_quit"))
                .change(Typed({{"txt_gpbatch", "3"}}))
                .keeps(KeepsTexts({{"txt_gpbatch", ""}})),
            Row<convectn>()
                .help("btn_help")
                .print(PrintButton("Command2"))
                .exit(ExitButton("btn_exit"))
                .change(Typed({{"txt_fpm", "300"}, {"txt_ambient_temp", "60"}}))
                .keeps(KeepsTexts({{"txt_fpm", ""}, {"txt_ambient_temp", "70"}, {"txt_sq_ft", "1"}}))
                .unitRule({Typed({{"txt_surf_temp", "150"}, {"txt_sq_ft", "10"}, {"txt_fpm", "300"}}),
                           "txt_total_btuh", "1632", "791459", "Label1", "Air Velocity (fpm)",
                           "Air Velocity (m/s)"}),
            Row<steamflo>()
                .help()
                .print(PrintButton("Command3"))
                .exit(ExitButton("Command4"))
                .change(Typed({{"txt_length", "50"}}))
                .keeps(KeepsTexts({{"txt_length", "100"}, {"txt_flow", ""}}))
                .unitRule({Typed({{"txt_length", "100"}, {"txt_dia", "1.049"}, {"txt_density", ".023"},
                                  {"txt_pressure_drop", "1"}}),
                           "txt_flow", "42.382", ".002", "Label7", "Flow Rate (lb/h)", "Flow Rate (kg/h)"}),
            // -- materials
            Row<PERIODIC>(Item("PeriodicChart"))
                .help("Command1")
                .print(PrintButton("Command2"))
                .exit(ExitButton("cmd_exit"))
                .change({{}, {}, [](ToolWindow* w) { static_cast<PERIODIC*>(w)->text1_click(29); }})
                .keeps(KeepsTexts({{"Text2(2)", "Actinium"}})),
            Row<SheetMet>()
                .help()
                .exit(CloseBox())
                .change({{"aluminum"}, {{"txt_area", "5"}}, {}})
                .keeps(KeepsTexts({{"txt_area", "1"}, {"txt_total_weight", ""}, {"txt_thickness", "0.239"}},
                                  {"carbon"})),
            Row<pipedata>()
                .help("Command1")
                .print(PrintButton("Command2"))
                .exit(ExitButton("btn_exit"))
                .change(Typed({{"txt_gpm", "50"}}))
                .keeps(KeepsTexts({{"txt_gpm", "1"}})),
            Row<Sched40>()
                .help()
                .print(PrintButton("Command1"))
                .exit(ExitButton("Command2"))
                .change(Typed({{"gpm", "10"}}))
                .keeps(KeepsTexts({{"gpm", "1"}, {"fpm", "5.65"}})),
            // -- structural shapes
            Row<SteelAng>(Item("SteelAngles"))
                .help()
                .print(PrintButton("Command4"))
                .exit(ExitButton("Command3"))
                .change(PickRow(3))
                .keeps(ShowsRowOne()),
            Row<stl_chan>(Item("SteelChannels"))
                .help()
                .print(PrintButton("Command4"))
                .exit(ExitButton("Command3"))
                .change(PickRow(3))
                .keeps(ShowsRowOne()),
            Row<Wbeams>(Item("SteelW"))
                .help()
                .print(PrintButton("Command4"))
                .exit(ExitButton("Command3"))
                .change(PickRow(3))
                .keeps(ShowsRowOne()),
        };
    return rows;
}

// Returns copies of the rows that have a unit step, in table order. Because of this filter the
// unit rule test can dereference row.units without testing it.
std::vector<FrameRow> CalculatorRows() {
    std::vector<FrameRow> out;
    for (const FrameRow& row : FrameRows())
        if (row.units) out.push_back(row);
    return out;
}

// Failure messages name the row by its window.
void PrintTo(const FrameRow& row, std::ostream* os) { *os << row.window; }

// googletest accepts only letters, digits and underscores in these names and wants each one once
// in a suite. A window's kName therefore has to keep to that, and a second row for the same window
// would clash here.
std::string RowName(const testing::TestParamInfo<FrameRow>& info) { return info.param.window; }

// ---------------------------------------------------------------------------------------------
// A run of the program for one row: the data folder, the scripted platform and the menu strip.

class FrameRun {
  public:
    // Keeps a reference to the row, so the row must outlive this object. Both tests pass the row
    // from GetParam(), which lasts as long as the test.
    explicit FrameRun(const FrameRow& row) : row_(row) {
        // Must come before the menu strip is shown, so that the start-up window does not open over
        // the window under test. The switch is static and outlives this object, which is why the
        // destructor turns it on again.
        MAINFORM::setStartupWindowEnabled(false);
        main_ = qobject_cast<MAINFORM*>(ShowWindow(MAINFORM::kName));
        // A failure here does not stop the test, and main_ stays null. choose() allows for that
        // and reports the missing item by name instead of crashing.
        EXPECT_NE(main_, nullptr);
    }
    // Runs also when an ASSERT has left the test early, so the tests that follow find the start-up
    // window enabled.
    ~FrameRun() { MAINFORM::setStartupWindowEnabled(true); }
    // Not copyable, since the destructor of a copy would switch the start-up window on again while
    // the first run was still going.
    FrameRun(const FrameRun&) = delete;
    FrameRun& operator=(const FrameRun&) = delete;

    FakePlatform& fake() { return run_.fake(); }

    // Chooses a menu item as the user does.
    void choose(const char* item) {
        QAction* a = main_ ? main_->item(QLatin1String(item)) : nullptr;
        // ASSERT leaves only this method. The caller goes on, finds no window in the registry, and
        // open() returns false, which the tests then report as a window that did not open.
        ASSERT_NE(a, nullptr) << "no menu item " << item;
        EXPECT_TRUE(a->isEnabled()) << item;
        a->trigger();
    }

    // Opens the row's window as the menu does and runs `body` on it while it is open; false when
    // the window did not open.
    bool open(const std::function<void(ToolWindow*)>& body) {
        const QString name = QString::fromLatin1(row_.window);
        // Says that the window was found and the checks were started, not that they passed.
        // Failures inside `body` are recorded by googletest on their own.
        bool ran = false;
        const auto runBody = [&] {
            // Looked up at the moment the checks run, not before, because on the modal path the
            // window does not exist yet when this lambda is made. If it is missing, `ran` stays
            // false.
            ToolWindow* w = WindowRegistry::instance().find(name);
            if (!w) return;
            ran = true;
            body(w);
        };
        if (row_.open.modal) {
            // The window's modal wait runs the checks; should they not end it, this does.
            QTimer::singleShot(0, runBody);
            // Local to this branch, so it is destroyed as soon as start() has returned and cannot
            // fire later on a window that closed in time.
            QTimer rescue;
            rescue.setSingleShot(true);
            QObject::connect(&rescue, &QTimer::timeout, [&] {
                ADD_FAILURE() << row_.window << " was still open after its checks";
                // Unloading the window is what should let the modal wait, and with it start(),
                // return. Without this a failed check that left the window open would hang the
                // whole test run.
                UnloadWindow(name);
            });
            // Ten seconds, counted from just before the window opens, so it covers the opening and
            // all the checks of the row together.
            rescue.start(10000);
            // Blocks until the modal window has closed. The queued `runBody` and, if needed, the
            // rescue timer are served by the event loop that runs inside this call.
            start();
        } else {
            start();
            Settle();
            ToolWindow* w = WindowRegistry::instance().find(name);
            if (w) {
                // F1 and the focus steps need an active window: FocusIn() goes by the
                // application's focus widget, which belongs to the active window. A timeout is
                // recorded, and the checks still run.
                EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << row_.window;
            }
            runBody();
        }
        Settle();
        return ran;
    }

    // Leaves the window the row's way.
    void exit(ToolWindow* w) {
        // Leaving the window normally unloads it, so `w` must not be used after this call. The
        // frame test looks the window up by name in the registry afterwards.
        if (row_.exitBy.button)
            Click(w, row_.exitBy.button);
        else if (row_.exitBy.other)
            row_.exitBy.other(w);
        Settle();
    }

  private:
    // The item comes first and the request second. With neither set nothing happens, and open()
    // reports that through its return value.
    void start() {
        if (row_.open.item)
            choose(row_.open.item);
        else if (row_.open.request)
            row_.open.request();
    }

    // Declared before the others so that it is constructed first: the constructor body already
    // shows the menu strip, which needs the platform and data folder to be in place. It is also
    // destroyed last.
    TestRun run_;
    // A reference to the caller's row, not a copy.
    const FrameRow& row_;
    MAINFORM* main_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The frame

class WindowFrame : public testing::TestWithParam<FrameRow> {};

// One pass through a window's life: open, help, print, change, leave, open again, check what was
// kept. The order matters, since the change must come last before leaving and the second opening
// must follow a real unload.
TEST_P(WindowFrame, OpensFromTheMenuHelpsPrintsExitsAndKeeps) {
    const FrameRow& row = GetParam();
    FrameRun run(row);
    const QString name = QString::fromLatin1(row.window);
    WindowRegistry& reg = WindowRegistry::instance();

    const bool opened = run.open([&](ToolWindow* w) {
        // The registry name and the object name have to agree, because lookups use one and failure
        // messages such as those of Named() print the other.
        EXPECT_EQ(w->objectName(), name);
        EXPECT_TRUE(w->isVisible());

        // F1 on the window, and its Help button, open the window's topic.
        QTest::keyClick(FocusIn(w), Qt::Key_F1);
        if (row.helpButton) Click(w, row.helpButton);
        // The whole list is compared, so a missing, extra or wrong request fails. For torsion,
        // which has a Help button, its topic must appear exactly twice, once from F1 and once from
        // the button; for Areas exactly once.
        EXPECT_EQ(run.fake().helpTopics, std::vector<int>(row.helpButton ? 2 : 1, row.helpId));

        // Print reaches the print request: the window's size, and the print layout window shown.
        if (row.printBy.exists()) {
            // Cleared first, so that sizes above zero can come only from this Print and not from
            // an earlier one in the same run.
            GENERAL().print_width = 0;
            GENERAL().print_height = 0;
            if (row.printBy.button)
                Click(w, row.printBy.button);
            else
                row.printBy.other(w, run.fake());
            Settle();
            EXPECT_GT(GENERAL().print_width, 0);
            EXPECT_GT(GENERAL().print_height, 0);
            // Found through the registry, since the print layout window is opened by the print
            // request and the row's window gives no pointer to it.
            ToolWindow* layout = reg.find(QString::fromLatin1(Page_Setup::kName));
            EXPECT_TRUE(layout && layout->isVisible()) << "Print did not show the print layout window";
            // Removed before the row's own steps, so that the window under test is left and opened
            // again without the print layout window still around.
            UnloadWindow(Page_Setup::kName);
            Settle();
        }

        // Done after help and print, so those are checked on the window as it opened, and the
        // changed state is the last thing it holds when it closes.
        Do(w, row.changed);
        run.exit(w);
        // The fake platform counts the quit request instead of ending the process, so the test can
        // go on and check it. For the other windows leaving must take them out of the registry.
        if (row.exitBy.endsProgram)
            EXPECT_EQ(run.fake().quits, 1);
        else
            EXPECT_FALSE(reg.isLoaded(name)) << "Exit left the window loaded";
    });
    // Stops here on failure, because opening a window again says nothing about what it keeps if it
    // never opened the first time.
    ASSERT_TRUE(opened) << row.window << " did not open from its menu item or request";
    if (row.exitBy.endsProgram) return;

    // Opened again: what it keeps, and what it does not.
    const bool reopened = run.open([&](ToolWindow* w) {
        // For a row without keeps(), such as keyways, both loops are empty and the second opening
        // shows just that the window can be opened and left again.
        for (const auto& [control, text] : row.kept.texts)
            EXPECT_EQ(TextOf(w, control), QString::fromLatin1(text)) << control;
        for (const char* option : row.kept.checked)
            if (auto* b = Named<QAbstractButton>(w, option)) {
                EXPECT_TRUE(b->isChecked()) << option;
            }
        // Comes after the plain texts and options because it may change the window: the Splash row
        // runs the title animation on to look at a later state.
        if (row.kept.more) row.kept.more(w);
        run.exit(w);  // a modal window ends its wait
    });
    EXPECT_TRUE(reopened) << row.window << " did not open again";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFrame, testing::ValuesIn(FrameRows()), RowName);

// ---------------------------------------------------------------------------------------------
// The unit rule

class UnitRule : public testing::TestWithParam<FrameRow> {};

// Two loads in one run, with the switch to metric made while the first window is open. The first
// load must keep its U.S. units and the second must pick up the setting left behind by the switch.
TEST_P(UnitRule, ComputesInTheUnitsItLoadedInUntilItIsUnloaded) {
    const FrameRow& row = GetParam();
    // Safe to dereference because the suite is built from CalculatorRows(), which leaves out rows
    // without a unit step.
    const UnitStep& u = *row.units;
    FrameRun run(row);

    // Loaded in U.S. units, switched to metric: the U.S. result under the U.S. captions.
    const bool opened = run.open([&](ToolWindow* w) {
        // Chosen after the window has loaded and before anything is typed, so the calculation
        // itself takes place while the menu already says metric.
        run.choose("SI_Metric");
        // Without a real switch the U.S. result below would prove nothing. ASSERT leaves only this
        // lambda, so open() still returns true and the second opening is still tried.
        ASSERT_TRUE(GENERAL().units_si);
        Do(w, u.steps);
        // Compared as text. In the SPROCKET row the pitch must read "0.500" here, in inches, and
        // "12.7" after the reload, in millimetres: 0.5 × 25.4.
        EXPECT_EQ(TextOf(w, u.result), QString::fromLatin1(u.usResult));
        if (u.caption) {
            EXPECT_EQ(TextOf(w, u.caption), QString::fromLatin1(u.usCaption));
        }
        // Needed for the second half: the units are taken up on loading, so the window has to be
        // unloaded before it can come back in metric.
        run.exit(w);
    });
    ASSERT_TRUE(opened);

    // Loaded again after the switch: metric.
    const bool reopened = run.open([&](ToolWindow* w) {
        // The switch is not made again. units_si is still set from the first half, and the same
        // steps with the same numbers now have to give the metric result.
        Do(w, u.steps);
        EXPECT_EQ(TextOf(w, u.result), QString::fromLatin1(u.metricResult));
        if (u.caption) {
            EXPECT_EQ(TextOf(w, u.caption), QString::fromLatin1(u.metricCaption));
        }
    });
    EXPECT_TRUE(reopened);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, UnitRule, testing::ValuesIn(CalculatorRows()), RowName);

// ---------------------------------------------------------------------------------------------
// The table itself

TEST(FrameTable, EveryRegisteredWindowHasOneRow) {
    TestRun run(false);
    QStringList rows;
    for (const FrameRow& row : FrameRows()) {
        const QString name = QString::fromLatin1(row.window);
        // Catches a window entered twice, which would also give two tests the same name in the
        // suites above.
        EXPECT_FALSE(rows.contains(name)) << row.window << " has two rows";
        EXPECT_TRUE(WindowRegistry::instance().knows(name)) << row.window << " is not registered";
        rows << name;
    }
    // The other direction of the check. Together with the loop above it makes the table and the
    // registry name the same windows, so registering a new window fails here until it has a row.
    for (const QString& name : WindowRegistry::instance().names())
        EXPECT_TRUE(rows.contains(name)) << name.toStdString() << " has no row in the frame table";
}

// Walks the tree depth first. An item missing from the menu strip ends the walk of its own list,
// since ASSERT returns from this call, while the callers carry on with their next items.
void CheckShowItems(const MAINFORM* main, const std::vector<MenuItemDef>& items) {
    for (const MenuItemDef& item : items) {
        if (item.kind == MenuKind::Show) {
            const QAction* a = main->item(item.name);
            ASSERT_NE(a, nullptr) << item.name.toStdString();
            // Asks the registry which window this item shows, by the item's name. An empty answer
            // means that choosing the item would have nothing to open.
            EXPECT_FALSE(WindowRegistry::instance().shownBy(item.name).isEmpty())
                << item.name.toStdString() << " shows no registered window (src/app/windows.cpp names none)";
            EXPECT_TRUE(a->isEnabled()) << item.name.toStdString();
        }
        // Outside the kind test on purpose: the items to check sit below entries that are not Show
        // items themselves, such as a submenu.
        CheckShowItems(main, item.children);
    }
}

TEST(FrameTable, EveryShowItemShowsARegisteredWindow) {
    TestRun run(false);
    MAINFORM::setStartupWindowEnabled(false);
    auto* main = qobject_cast<MAINFORM*>(ShowWindow(MAINFORM::kName));
    // Turned on again before the ASSERT below, which could otherwise leave the test with the
    // start-up window disabled for the tests that follow.
    MAINFORM::setStartupWindowEnabled(true);
    ASSERT_NE(main, nullptr);
    CheckShowItems(main, MenuTree());
}

// The window each table, shape and action item needs, as the tree names it from that window's
// header: registered, so that the item lights up; a shape item's family is in ShapeItems too.
void CheckItemTargets(const std::vector<MenuItemDef>& items) {
    for (const MenuItemDef& item : items) {
        const std::string name = item.name.toStdString();
        // Table and shape items must name the window they open. Other kinds may leave the target
        // empty, and theirs is checked further down only where there is one.
        if (item.kind == MenuKind::Table || item.kind == MenuKind::Shape) {
            EXPECT_FALSE(item.target.isEmpty()) << name << " names no window";
        }
        if (item.kind == MenuKind::Shape) {
            EXPECT_NE(FindShapeItem(item.name), nullptr) << name << " has no row in ShapeItems";
        }
        // Applies to items of all kinds, so an action item that names a window is covered along
        // with tables and shapes.
        if (!item.target.isEmpty()) {
            EXPECT_TRUE(WindowRegistry::instance().knows(item.target))
                << name << " needs " << item.target.toStdString()
                << ", which is not registered (src/app/windows.cpp)";
        }
        CheckItemTargets(item.children);
    }
}

TEST(FrameTable, EveryWindowAMenuItemNeedsIsRegistered) {
    TestRun run(false);
    // Works on the tree alone and needs no menu strip, unlike the test before it, which also looks
    // at the state of the real menu actions.
    CheckItemTargets(MenuTree());
}

// The help file as the build packs it, and the topics its Contents topic links to.
struct BuiltHelp {
    QMap<int, HelpTopic> topics;
    // Topic ids, not link texts. Links that LinkedTopic() does not recognise as a topic are left
    // out.
    QSet<int> linkedFromContents;
};

BuiltHelp ReadBuiltHelp() {
    BuiltHelp help;
    QFile file(QStringLiteral(KVT_HELP_FILE));
    // A file that cannot be opened gives an empty result without a failure here. The test that
    // calls this asserts that the Contents topic is present and prints the file's path.
    if (!file.open(QIODevice::ReadOnly)) return help;
    help.topics = ParseHelpFile(file.readAll());
    // Captures what stands between the quotes of an href, up to the next double quote. An href in
    // single quotes is not matched. Static, so the pattern is compiled once.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    // value() gives an empty topic when Contents is missing, so the loop then finds no links
    // rather than failing.
    for (const QRegularExpressionMatch& m : link.globalMatch(help.topics.value(kContentsTopic).html))
        if (const std::optional<int> id = LinkedTopic(m.captured(1))) help.linkedFromContents.insert(*id);
    return help;
}

// F1 in every window opens a topic the help file holds, one the Contents topic links to, and so do
// the table items of the menu.
TEST(FrameTable, EveryHelpTopicIsInTheHelpFileAndLinkedFromContents) {
    const BuiltHelp help = ReadBuiltHelp();
    // Ends the test early when the file is missing or has no Contents topic; otherwise each window
    // would add two failures with the same cause.
    ASSERT_TRUE(help.topics.contains(kContentsTopic)) << KVT_HELP_FILE;
    std::vector<std::pair<QString, int>> asked;  // who asks for the topic, and its id
    for (const FrameRow& row : FrameRows()) {
        // Both ids are collected when they differ: the one in the window's header and the one the
        // row expects from F1. Zero means that there is no topic to look for, and equal ids are
        // entered once.
        if (row.ownHelpId != 0) asked.emplace_back(QString::fromLatin1(row.window), row.ownHelpId);
        if (row.helpId != 0 && row.helpId != row.ownHelpId)
            asked.emplace_back(QString::fromLatin1(row.window), row.helpId);
    }
    // Added because these topics belong to the single tables: the rows for DISPLAY and DISPLAY2
    // each open just one table, CuWire and AC_MOTOR, and so name just one topic.
    for (const TableItem& table : TableItems()) asked.emplace_back(table.item, table.helpId);
    for (const auto& [who, id] : asked) {
        EXPECT_TRUE(help.topics.contains(id))
            << who.toStdString() << ": no topic " << id << " in the help file";
        // Contents need not link to itself, so it is only required to exist.
        if (id != kContentsTopic) {
            EXPECT_TRUE(help.linkedFromContents.contains(id))
                << who.toStdString() << ": topic " << id << " is not linked from Contents (help/1000.html)";
        }
    }
}

}  // namespace
}  // namespace kvt
