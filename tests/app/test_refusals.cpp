// One way to refuse, over every window that refuses an entry: after a refusal the refused box
// shows its last accepted text again and nothing else in the window changed, and the next
// calculation gives what it gives in a window where the refused entry was never typed. A refusal
// met by another action (a pick, an option, a click, an Enter in another box, a load) puts the
// refused box back the same way, and the action then takes effect as in a window where the
// refused figure was never typed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

#include "app/refusal_table.h"
#include "common/registry.h"
#include "common/tool_window.h"
#include "common/window_parts.h"
#include "fluids/blower_window.h"
#include "fluids/convection_window.h"
#include "fluids/fan_law_window.h"
#include "fluids/fluid_flow_window.h"
#include "fluids/orifice_window.h"
#include "fluids/perforated_plate_window.h"
#include "fluids/pipe_data_window.h"
#include "fluids/psychro_window.h"
#include "fluids/safety_vent_window.h"
#include "materials/sheet_metal_window.h"
#include "math/areas_window.h"
#include "math/temp_cvt_window.h"
#include "mechanical/drives/conveyor_window.h"
#include "mechanical/drives/vbelt_window.h"
#include "mechanical/shafts/beams_window.h"
#include "mechanical/shafts/columns_window.h"
#include "shell/general.h"
#include "support/qstring_print.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

namespace kvt {
namespace {

using test::TestRun;

// One step a user takes: Enter after typing into a box, typing without Enter, a click on a button
// or option, or a pick from a list.
struct Enter {
    // The Qt object name of a QLineEdit, which Find matches exactly; a display caption would not
    // be found.
    const char* box;
    const char* text;
};
// Differs from Enter in that Take sends the keys and no Return. That is how a MetRow plants an
// impossible figure that a later step has to meet.
struct Type {
    const char* box;
    const char* text;
};
// Serves radio buttons, check boxes and push buttons alike, because Take looks the control up as a
// QAbstractButton.
struct Click {
    const char* control;
};
struct Pick {
    const char* list;
    // Zero-based, as QComboBox counts: 0 picks the first entry and 3 the fourth.
    int index;
};
// Load through a Load button: the file dialog answers with `file`, written into the data folder
// with `bytes`.
struct Load {
    const char* button;
    const char* file;
    const char* bytes;
};
using Step = std::variant<Enter, Type, Click, Pick, Load>;

// One case of the first test. `setup` and `next` run in two windows, `refused` in one of them, and
// the texts of the two are then compared, so `next` has to make sense whether or not the refusal
// happened.
struct Row {
    // Shown through SCOPED_TRACE together with the unit system, so a failed check tells which row
    // it belongs to.
    const char* name;
    const char* window;
    std::vector<Step> setup;  // before the refusal, in both windows
    Enter refused;            // the entry that is refused ...
    const char* box;          // ... and the box it refuses
    // Chooses which of two signs the test demands: true means one more beep and no message at all,
    // false means exactly one message and no further beep.
    bool beep;                // refused with the window's beep rather than a message
    // These steps also show whether a refused figure lingers out of sight: if the window had kept
    // it internally, the texts worked out here would differ from those of the window that never
    // met it.
    std::vector<Step> next;   // the calculation that follows
    // Where another box than the one entered holds the fault: typed there, without Enter, just
    // before the refused entry.
    std::optional<Type> fault = std::nullopt;
};

// Both the type and the object name must match. A miss is recorded as a test failure with the
// name, but execution goes on and null is returned. Callers use the result at once, so a row has
// to name controls that exist in its window.
template <class W>
W* Find(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Plays one step by trying the alternatives of the variant in turn; exactly one of them matches.
// It acts on the widgets as a user would, so the window's own signal handlers do the work and the
// tests call no calculation directly.
void Take(TestRun& run, QWidget* window, const Step& step) {
    if (const auto* e = std::get_if<Enter>(&step)) {
        test::EnterText(Find<QLineEdit>(window, e->box), QString::fromLatin1(e->text));
    } else if (const auto* t = std::get_if<Type>(&step)) {
        QLineEdit* box = Find<QLineEdit>(window, t->box);
        // With the old text selected, the first key replaces it. Without this the keys would go in
        // at the cursor, and "-500" could end up joined to the figure already there.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(t->text));
    } else if (const auto* c = std::get_if<Click>(&step)) {
        Find<QAbstractButton>(window, c->control)->click();
    } else if (const auto* p = std::get_if<Pick>(&step)) {
        // A pick from the drop-down: the entry changes, then the list reports the activation.
        QComboBox* list = Find<QComboBox>(window, p->list);
        PickEntry(list, p->index);
        // Qt sends `activated` only when a user chooses an entry, not when the current index is
        // changed from code. It is therefore sent by hand, after the index has changed, so that a
        // handler reading the list sees the new entry.
        emit list->activated(p->index);
    } else if (const auto* l = std::get_if<Load>(&step)) {
        run.fake().fileAnswers.push_back(run.writeDataFile(QString::fromLatin1(l->file), l->bytes));
        Find<QAbstractButton>(window, l->button)->click();
    }
    // Lets pending events run after each step, so that the next step or check sees the window once
    // it has reacted.
    test::Settle();
}

// Every named box of the window and its text.
std::map<QString, QString> Boxes(QWidget* window) {
    // Keyed by object name, so two windows compare box by box whatever order findChildren returns,
    // and a failed comparison prints names next to texts.
    std::map<QString, QString> shown;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // Unnamed boxes would all share one empty key and overwrite each other. Names starting
        // with "qt_" are those Qt gives to line edits inside its own widgets, such as the editor
        // of a spin box, so they are not boxes of the window itself.
        if (box->objectName().isEmpty() || box->objectName().startsWith(QLatin1String("qt_"))) continue;
        shown[box->objectName()] = box->text();
    }
    return shown;
}

// Every list's entry, every option and check box, as the window shows them.
std::map<QString, QString> Choices(QWidget* window) {
    // Lists and buttons share this one map, each under its object name. The last two tests compare
    // it alongside Boxes, since an action can change an option or a list without any box showing
    // it.
    std::map<QString, QString> shown;
    // Index and text are both kept, as in "3 9 x 9" for a fourth entry reading "9 x 9". The index
    // tells apart entries with equal texts, and the text shows when a list was refilled while its
    // index stayed the same.
    for (const QComboBox* list : window->findChildren<QComboBox*>())
        shown[list->objectName()] =
            QString::number(list->currentIndex()) + QLatin1Char(' ') + list->currentText();
    // Plain push buttons have no lasting state to compare, so they are left out; radio buttons and
    // check boxes are checkable and come in as "on" or "off".
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isCheckable())
            shown[b->objectName()] = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return shown;
}

// Brings a window to the state a row starts from. Both windows of a comparison go through here
// with the same arguments, so a later difference comes from the steps taken afterwards. A TestRun
// has to exist first, since creating one registers the windows that are opened by name.
QWidget* Open(TestRun& run, const char* window, const std::vector<Step>& setup, bool si) {
    // The unit system is a program-wide setting, so it is set on each call and before the window
    // opens; otherwise the value left by the previous pass of the loop would still apply.
    GENERAL().units_si = si;
    QWidget* w = test::OpenActive<ToolWindow>(QString::fromLatin1(window));
    for (const Step& step : setup) Take(run, w, step);
    return w;
}

// Built once, on first use, and shared by the first test and WindowsWithRefusalRows. Adding a row
// here therefore also tells the sweep that the window's refusals are covered.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"fan laws: a negative adjusted speed",
         FanLawCalc::kName,
         {},
         {"txt_rpm2", "-2000"},
         "txt_rpm2",
         false,
         {Enter{"txt_degf2", "100"}}},
        {"psychrometrics: a Celsius dew point above the dry bulb",
         Psychro::kName,
         {},
         {"DewPointC", "30"},
         "DewPointC",
         false,
         {Enter{"DryBulbF", "95"}}},
        {"psychrometrics: a Fahrenheit dew point above the dry bulb",
         Psychro::kName,
         {},
         {"DewPointF", "70.08"},
         "DewPointF",
         false,
         {Enter{"DryBulbF", "95"}}},
        {"psychrometrics: a dry bulb out of range",
         Psychro::kName,
         {},
         {"DryBulbF", "1e308"},
         "DryBulbF",
         false,
         {Enter{"rh", "40"}}},
        {"temperature conversion: below absolute zero",
         TEMP_CVT::kName,
         {},
         {"K", "-1"},
         "K",
         true,
         {Enter{"C", "37.5"}}},
        {"sheet metal: a total of a gauge the material lacks",
         SheetMet::kName,
         {Click{"galvanized"}, Pick{"Combo1", 0}, Enter{"txt_area", "10"}},
         {"txt_total_weight", "50"},
         "txt_total_weight",
         true,
         {Click{"carbon"}}},
        {"convection: a negative velocity",
         convectn::kName,
         {},
         {"txt_fpm", "-1"},
         "txt_fpm",
         false,
         {Click{"opt_top"}}},
        {"perforated plate: a negative face velocity",
         perfloss::kName,
         {},
         {"txt_fpm", "-1000"},
         "txt_fpm",
         false,
         {Enter{"txt_cfm", "2000"}}},
        {"perforated plate: absolute zero",
         perfloss::kName,
         {},
         {"txt_temp", "-500"},
         "txt_temp",
         false,
         {Enter{"txt_sqft", "2"}}},
        {"blower: a flow of 0",
         BLOWERS::kName,
         {},
         {"txt_cfm", "0"},
         "txt_cfm",
         false,
         {Enter{"TXT_STATIC", "2"}}},
        {"pipe data: a negative flow",
         pipedata::kName,
         {},
         {"txt_gpm", "-10"},
         "txt_gpm",
         false,
         {Pick{"Combo2", 1}}},
        {"safety ventilation: an oven below absolute zero",
         SAFEVENT::kName,
         {},
         {"txt_temp", "-500"},
         "txt_temp",
         false,
         {Enter{"txt_gpbatch", "2"}}},
        {"V-belt: a driven speed of 0",
         V_BELT::kName,
         {},
         {"TXT_DRIVEN_RPM", "0"},
         "TXT_DRIVEN_RPM",
         false,
         {Enter{"TXT_CENTER_DIST", "10"}}},
        {"V-belt: a centre distance beyond any belt",
         V_BELT::kName,
         {},
         {"TXT_CENTER_DIST", "1e400"},
         "TXT_CENTER_DIST",
         false,
         {Enter{"TXT_CENTER_DIST", "12"}}},
        {"beams: a span that is no number",
         beams::kName,
         {Enter{"L", "120"}, Enter{"W", "1000"}, Enter{"I", "10"}, Enter{"Z", "5"}, Enter{"E", "30000000"}},
         {"L", "240 in"},
         "L",
         false,
         {Enter{"W", "2000"}}},
        {"orifice: a coefficient that is no number",
         FlowCalc::kName,
         {},
         {"dc", "abc"},
         "dc",
         false,
         {Enter{"area", "2"}}},
        // Perforated plate, convection, blowers, safety ventilation, pipe data.
        {"perforated plate: a negative area",
         perfloss::kName,
         {},
         {"txt_sqft", "-1"},
         "txt_sqft",
         false,
         {Enter{"txt_cfm", "2"}}},
        {"convection: a negative area",
         convectn::kName,
         {Enter{"txt_fpm", "300"}, Enter{"txt_surf_temp", "150"}, Enter{"txt_sq_ft", "10"}},
         {"txt_sq_ft", "-1"},
         "txt_sq_ft",
         false,
         {Click{"opt_bottom"}}},
        {"blower: a negative static pressure",
         BLOWERS::kName,
         {},
         {"TXT_STATIC", "-1"},
         "TXT_STATIC",
         false,
         {Pick{"CMB_WHEEL", 1}}},

        // Orifice, fluid flow, fan laws, psychrometrics.
        {"orifice: a negative diameter",
         FlowCalc::kName,
         {},
         {"dia", "-1"},
         "dia",
         false,
         {Enter{"pressure", "1"}}},
        {"fluid flow: a density of 0",
         flow_2::kName,
         {Enter{"txt_diameter", "50"}},
         {"txt_density", "0"},
         "txt_density",
         false,
         {Enter{"txt_gpm", "50"}}},
        {"fluid flow: a negative flow",
         flow_2::kName,
         {Enter{"txt_diameter", "50"}},
         {"txt_gpm", "-10"},
         "txt_gpm",
         false,
         {Enter{"txt_gpm", "50"}}},
        {"psychrometrics: a Celsius dew point below the range of its formula",
         Psychro::kName,
         {},
         {"DewPointC", "-260"},
         "DewPointC",
         false,
         {Enter{"DryBulbF", "95"}}},
        {"psychrometrics: a Fahrenheit dew point below the range of its formula",
         Psychro::kName,
         {},
         {"DewPointF", "-240"},
         "DewPointF",
         false,
         {Enter{"DryBulbF", "95"}}},
        {"psychrometrics: a dew point that shows as its limit",
         Psychro::kName,
         {Enter{"rh", "10"}, Enter{"DryBulbC", "120"}},
         {"DewPointC", "99.79"},
         "DewPointC",
         false,
         {Enter{"DewPointC", "99.7"}}},

        // Beams, V-belts, belt conveyor, columns, areas, temperature conversion.
        {"beams: a negative span",
         beams::kName,
         {Enter{"L", "100"}, Enter{"W", "1000"}, Enter{"I", "10"}, Enter{"Z", "5"}, Enter{"E", "29000000"}},
         {"L", "-100"},
         "L",
         false,
         {Enter{"W", "2000"}}},
        {"V-belt: a negative centre distance",
         V_BELT::kName,
         {},
         {"TXT_CENTER_DIST", "-5"},
         "TXT_CENTER_DIST",
         false,
         {Enter{"TXT_CENTER_DIST", "12"}}},
        {"belt conveyor: a negative friction",
         CONVEYOR::kName,
         {},
         {"txt_friction_coef", "-5"},
         "txt_friction_coef",
         false,
         {Enter{"txt_belt_speed", "80"}}},
        {"belt conveyor: an oven below absolute zero",
         CONVEYOR::kName,
         {},
         {"txt_operating_temp", "-500"},
         "txt_operating_temp",
         false,
         {Enter{"txt_belt_speed", "80"}}},
        {"columns: a negative area",
         columns2::kName,
         {Enter{"txt_length", "102"}},
         {"txt_area", "-2.79"},
         "txt_area",
         false,
         {Enter{"txt_length", "90"}}},
        {"areas: a negative side of a square",
         Areas::kName,
         {Click{"Option1"}, Enter{"T(0)", "2"}},
         {"T(0)", "-3"},
         "T(0)",
         false,
         {Enter{"T(1)", "4"}}},
    };
    return rows;
}

// Plays each row in two windows. The first takes setup, refusal and next steps; the second takes
// setup and next steps alone. The checks right after the refusal look at what the user sees, and
// the final comparison looks for anything the window remembers without showing it.
TEST(Refusals, ARefusedEntryLeavesNothingBehind) {
    for (const Row& row : Rows()) {
        // Each row runs twice, first in U.S. and then in metric units, because the accepted text
        // to be put back can differ between the two.
        for (bool si : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (si ? ", metric" : ", U.S."));
            // Declared outside the inner block because it has to outlive the first window. It
            // holds copies of the texts and no widget pointers.
            std::map<QString, QString> refusedThenNext;
            {
                // Lives only to the end of the inner block, so the first run is over before the
                // second TestRun is made and the two windows do not share one set of recorded
                // messages and beeps.
                TestRun run;
                QWidget* w = Open(run, row.window, row.setup, si);
                // Taken after the setup steps, so it holds the accepted texts. For the beam row
                // that enters 120 as the span, it holds what L shows for 120, and L has to show
                // that again once "240 in" has been refused.
                std::map<QString, QString> before = Boxes(w);
                if (row.fault) Take(run, w, Step{*row.fault});
                // The entered box keeps what was typed where the fault is another box's.
                if (std::string_view(row.refused.box) != row.box)
                    before[QString::fromLatin1(row.refused.box)] = QString::fromLatin1(row.refused.text);
                // Opening the window and the setup steps may already have beeped, so the count is
                // kept here and only the difference is judged.
                const int beeps = run.fake().beeps;
                // Announced before the entry is made, because the message comes up while Take is
                // still running. Rows that beep announce nothing, as no message belongs there.
                if (!row.beep) run.fake().expectMessage();
                Take(run, w, Step{row.refused});
                // Counts from the start of the run, not from the refusal, so for these rows
                // neither opening the window nor the setup may bring up a message. A second
                // message for the same refusal would fail here too.
                EXPECT_EQ(run.fake().messages.size(), row.beep ? 0u : 1u);
                // With 2 beeps so far, a row that beeps has to end at 3 and a row with a message
                // has to stay at 2.
                EXPECT_EQ(run.fake().beeps, beeps + (row.beep ? 1 : 0));
                // The refused box shows its accepted text again, selected, and has the focus;
                // every other box is as it was.
                EXPECT_EQ(Boxes(w), before);
                QLineEdit* box = Find<QLineEdit>(w, row.box);
                EXPECT_EQ(QApplication::focusWidget(), box);
                // With the whole text selected, the user's next key replaces it, so the entry can
                // be corrected without clearing the box first.
                EXPECT_EQ(box->selectedText(), box->text());
                // The steps go on in the same window, straight after the refusal and with nothing
                // reset in between; this is what gives a leftover figure the chance to show.
                for (const Step& step : row.next) Take(run, w, step);
                refusedThenNext = Boxes(w);
            }
            TestRun run;
            // The reference window gets the same setup and unit system but not the refused entry.
            // For the V-belt row that refuses "1e400" as the centre distance, this window sees
            // just the 12 that follows.
            QWidget* w = Open(run, row.window, row.setup, si);
            for (const Step& step : row.next) Take(run, w, step);
            // Compares the texts of all named boxes, inputs and results alike, so no expected
            // figures have to be written into the rows. Option and list states are not part of
            // this comparison.
            EXPECT_EQ(refusedThenNext, Boxes(w)) << "the next calculation as if nothing had been refused";
        }
    }
}

// A refusal met by another action: a figure typed without Enter into `box` is refused when the
// user picks, clicks, presses Enter in another box or loads a set; the box shows its accepted
// text again and the action takes effect on the boxes as they now show.
struct MetRow {
    const char* name;
    const char* window;
    std::vector<Step> setup;   // before the fault, in both windows
    // The action has to work on another control than this box. An Enter in the same box would type
    // over the figure before the window had read it, and there would be no refusal to check.
    Type fault;                // the impossible figure, typed without Enter ...
    // However many steps are given, together they have to bring up exactly one message, because
    // the test counts once after the last of them.
    std::vector<Step> action;  // ... and the action that meets it
};

// The faults cover negative figures, zeros, temperatures below absolute zero and texts that are no
// number, met by picks, clicks and Enters. Windows that appear here also count as covered for the
// sweep.
const std::vector<MetRow>& MetRows() {
    static const std::vector<MetRow> rows = {
        {"perforated plate: a pattern picked over absolute zero",
         perfloss::kName,
         {},
         {"txt_temp", "-500"},
         {Pick{"Combo1", 3}}},
        {"perforated plate: an Enter in the flow over absolute zero",
         perfloss::kName,
         {},
         {"txt_temp", "-500"},
         {Enter{"txt_cfm", "2000"}}},
        {"perforated plate: 20 % picked over a negative velocity",
         perfloss::kName,
         {},
         {"txt_fpm", "-1000"},
         {Pick{"Combo1", 2}}},
        {"perforated plate: an Enter in the temperature over a negative area",
         perfloss::kName,
         {},
         {"txt_sqft", "-1"},
         {Enter{"txt_temp", "100"}}},
        {"perforated plate: an Enter in the area over a negative flow",
         perfloss::kName,
         {},
         {"txt_cfm", "-2000"},
         {Enter{"txt_sqft", "2"}}},
        // Convection, blowers, safety ventilation, pipe data.
        {"convection: Top picked over a negative velocity",
         convectn::kName,
         {Enter{"txt_fpm", "300"}, Enter{"txt_surf_temp", "150"}, Enter{"txt_sq_ft", "10"}},
         {"txt_fpm", "-1"},
         {Click{"opt_top"}}},
        {"convection: an Enter in the area over a surface below absolute zero",
         convectn::kName,
         {Enter{"txt_fpm", "300"}, Enter{"txt_surf_temp", "150"}},
         {"txt_surf_temp", "-500"},
         {Enter{"txt_sq_ft", "10"}}},
        {"convection: an Enter in the velocity over a negative area",
         convectn::kName,
         {Enter{"txt_fpm", "300"}, Enter{"txt_surf_temp", "150"}, Enter{"txt_sq_ft", "10"}},
         {"txt_sq_ft", "-1"},
         {Enter{"txt_fpm", "600"}}},
        {"blower: 9 x 9 picked over a negative flow",
         BLOWERS::kName,
         {},
         {"txt_cfm", "-5"},
         {Pick{"CMB_WHEEL", 3}}},
        {"blower: 9 x 6 picked over a negative static pressure",
         BLOWERS::kName,
         {},
         {"TXT_STATIC", "-1"},
         {Pick{"CMB_WHEEL", 1}}},
        {"blower: an Enter in the flow over a negative static pressure",
         BLOWERS::kName,
         {},
         {"TXT_STATIC", "-1"},
         {Enter{"txt_cfm", "2"}}},
        {"safety ventilation: the per-minute option over an oven below absolute zero",
         SAFEVENT::kName,
         {Enter{"txt_gpbatch", "1"}, Enter{"txt_temp", "300"}, Enter{"txt_chamber_volume", "100"}},
         {"txt_temp", "-500"},
         {Click{"opt_per_minute"}}},
        {"safety ventilation: 50 % LEL over an oven below absolute zero",
         SAFEVENT::kName,
         {Enter{"txt_gpbatch", "1"}, Enter{"txt_temp", "300"}, Enter{"txt_chamber_volume", "100"}},
         {"txt_temp", "-500"},
         {Click{"opt_monitor_yes"}}},
        {"safety ventilation: a new solvent picked over an oven below absolute zero",
         SAFEVENT::kName,
         {Click{"opt_per_minute"}, Enter{"txt_gpm", "0.1"}, Enter{"txt_temp", "300"}},
         {"txt_temp", "-500"},
         {Pick{"Combo1", 2}}},
        {"safety ventilation: an Enter in the volume over an oven below absolute zero",
         SAFEVENT::kName,
         {Enter{"txt_gpbatch", "1"}, Enter{"txt_temp", "300"}},
         {"txt_temp", "-500"},
         {Enter{"txt_chamber_volume", "200"}}},
        {"pipe data: a size picked over a negative flow",
         pipedata::kName,
         {},
         {"txt_gpm", "-10"},
         {Pick{"Combo2", 2}}},
        {"pipe data: a material picked over a negative flow",
         pipedata::kName,
         {},
         {"txt_gpm", "-10"},
         {Pick{"Combo1", 3}}},

        // Orifice, fluid flow, fan laws, psychrometrics.
        {"orifice: an edge option over an area that is no number",
         FlowCalc::kName,
         {Enter{"pressure", "1"}, Enter{"dia", "1"}},
         {"area", "abc"},
         {Click{"RoundEdge"}}},
        {"orifice: an Enter in the pressure over a negative area",
         FlowCalc::kName,
         {Enter{"dia", "1"}},
         {"area", "-1"},
         {Enter{"pressure", "1"}}},
        {"orifice: an Enter in the pressure over a diameter it does not read",
         FlowCalc::kName,
         {},
         {"dia", "-1"},
         {Enter{"pressure", "1"}}},
        {"fluid flow: an Enter in the flow over a density of 0",
         flow_2::kName,
         {Enter{"txt_diameter", "50"}},
         {"txt_density", "0"},
         {Enter{"txt_gpm", "50"}}},
        {"fluid flow: an Enter in the length over a negative flow",
         flow_2::kName,
         {Enter{"txt_diameter", "50"}, Enter{"txt_gpm", "50"}},
         {"txt_gpm", "-10"},
         {Enter{"txt_length", "200"}}},
        {"fan laws: an adjusted speed over a base speed of 0",
         FanLawCalc::kName,
         {},
         {"rpm1", "0"},
         {Enter{"txt_rpm2", "2000"}}},
        {"fan laws: an adjusted speed over a base temperature it does not read",
         FanLawCalc::kName,
         {},
         {"txt_degc1", "-300"},
         {Enter{"txt_rpm2", "2000"}}},
        {"fan laws: an adjusted temperature over a negative base flow",
         FanLawCalc::kName,
         {},
         {"cfm1", "-5"},
         {Enter{"txt_degf2", "100"}}},
        {"psychrometrics: a dry bulb over a dew point below the range of its formula",
         Psychro::kName,
         {},
         {"DewPointC", "-260"},
         {Enter{"DryBulbF", "95"}}},
        {"psychrometrics: a Celsius dry bulb over a dew point that is no number",
         Psychro::kName,
         {},
         {"DewPointF", "abc"},
         {Enter{"DryBulbC", "30"}}},

        // Beams, V-belts, belt conveyor, columns, areas, temperature conversion.
        {"beams: Cantilevered picked over a negative span",
         beams::kName,
         {Enter{"L", "100"}, Enter{"W", "1000"}, Enter{"I", "10"}, Enter{"Z", "5"}, Enter{"E", "29000000"}},
         {"L", "-100"},
         {Click{"cantilevered"}}},
        {"beams: a concentrated load picked over a span that is no number",
         beams::kName,
         {Enter{"L", "100"}, Enter{"W", "1000"}, Enter{"I", "10"}, Enter{"Z", "5"}, Enter{"E", "29000000"}},
         {"L", "240 in"},
         {Click{"conc"}}},
        {"beams: an Enter in the load over a negative span",
         beams::kName,
         {Enter{"L", "100"}, Enter{"W", "1000"}, Enter{"I", "10"}, Enter{"Z", "5"}, Enter{"E", "29000000"}},
         {"L", "-100"},
         {Enter{"W", "2000"}}},
        {"V-belt: a variable driver over a driven speed of 0",
         V_BELT::kName,
         {},
         {"TXT_DRIVEN_RPM", "0"},
         {Click{"OPT_DRIVER_VARIABLE"}}},
        {"V-belt: a section picked over a negative driver speed",
         V_BELT::kName,
         {},
         {"TXT_DRIVER_RPM", "-1725"},
         {Pick{"CMB_SECTION", 1}}},
        {"V-belt: a driver shaft picked over a driven speed that is no number",
         V_BELT::kName,
         {},
         {"TXT_DRIVEN_RPM", "abc"},
         {Pick{"CMB_DRIVER_SHAFT", 2}}},
        {"V-belt: an Enter in the centre distance over a driven speed of 0",
         V_BELT::kName,
         {},
         {"TXT_DRIVEN_RPM", "0"},
         {Enter{"TXT_CENTER_DIST", "12"}}},
        {"V-belt: an Enter in the driver speed over a driven speed of 0",
         V_BELT::kName,
         {},
         {"TXT_DRIVEN_RPM", "0"},
         {Enter{"TXT_DRIVER_RPM", "1140"}}},
        {"belt conveyor: direct drive over a negative friction",
         CONVEYOR::kName,
         {},
         {"txt_friction_coef", "-5"},
         {Click{"opt_direct_drive"}}},
        {"belt conveyor: a chain picked over a negative length",
         CONVEYOR::kName,
         {},
         {"txt_Conveyor_Length", "-216"},
         {Pick{"CMB_RC", 5}}},
        {"belt conveyor: an Enter in the speed over a negative sprocket",
         CONVEYOR::kName,
         {},
         {"txt_conv_sprocket_dia", "-6"},
         {Enter{"txt_belt_speed", "80"}}},
        {"columns: a formula picked over a negative length",
         columns2::kName,
         {Enter{"txt_length", "102"}},
         {"txt_length", "-102"},
         {Click{"opt_johnson"}}},
        {"columns: an Enter in the safety factor over a negative radius",
         columns2::kName,
         {Enter{"txt_length", "102"}},
         {"txt_rad_gyr", "-.569"},
         {Enter{"txt_safety_factor", "4"}}},
        {"areas: an Enter in a rectangle's side over its other side negative",
         Areas::kName,
         {Click{"Option2"}, Enter{"T(0)", "3"}, Enter{"T(1)", "4"}},
         {"T(1)", "-4"},
         {Enter{"T(0)", "5"}}},
    };
    return rows;
}

// Differs from the first test in where the fault sits: it is typed and left, and the action on
// another control makes the window meet it. The action must still be carried out, so the result is
// compared with a window that received the action alone.
TEST(Refusals, ARefusalMetByAnotherActionLetsTheActionTakeEffect) {
    for (const MetRow& row : MetRows()) {
        for (bool si : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (si ? ", metric" : ", U.S."));
            std::map<QString, QString> boxes, choices;
            {
                TestRun run;
                QWidget* w = Open(run, row.window, row.setup, si);
                // Read after the setup and before the fault is typed over it. In the convection
                // row that enters a velocity of 300 and then types "-1", this is the text the box
                // shows for 300.
                const QString accepted = Find<QLineEdit>(w, row.fault.box)->text();
                Take(run, w, Step{row.fault});
                // Placed after the fault is typed and before the action, so that the message is
                // announced for the action that meets the figure and not for the typing itself.
                run.fake().expectMessage();
                for (const Step& step : row.action) Take(run, w, step);
                // Holds for all rows, including those named for a figure the action does not read:
                // the impossible figure has to be refused there as well, and refused once.
                EXPECT_EQ(run.fake().messages.size(), 1u);
                // Checked after the whole action, so a row fits here only if its action does not
                // itself work out a new text for the faulty box.
                EXPECT_EQ(Find<QLineEdit>(w, row.fault.box)->text(), accepted);
                boxes = Boxes(w);
                // Shows that the pick or click itself survived the refusal: had the window set the
                // list or option back along with the box, this map would differ from that of the
                // second window.
                choices = Choices(w);
            }
            TestRun run;
            QWidget* w = Open(run, row.window, row.setup, si);
            // The same action without the fault before it. No message is announced in this run,
            // since nothing impossible has been typed.
            for (const Step& step : row.action) Take(run, w, step);
            EXPECT_EQ(boxes, Boxes(w)) << "the action as in a window where the figure was never typed";
            EXPECT_EQ(choices, Choices(w));
        }
    }
}

// A load whose recalculation refuses a loaded figure: the set is the one the window saved, with
// `label`'s line holding `bad`; the user changed `box` after saving it. The refused box shows what
// it showed before the load, and the rest of the window is what loading the same set with that
// text in the line gives in a fresh window.
struct LoadRow {
    const char* name;
    const char* window;
    // Object names, which follow no common pattern: "Command5" saves in the orifice window but
    // loads in the beam and belt conveyor windows. Each pair has to be taken from its own window.
    const char* save;              // the Save button
    const char* load;              // the Load button
    // Has to equal the whole text before the line's first comma, with the same capitals. A partial
    // label matches no line, and the set would then be loaded unaltered.
    const char* label;             // the line of the set that holds the refused figure ...
    const char* bad;               // ... the figure
    // Gives the box a text that is neither the saved one nor the refused one, so that after the
    // load it can be told whether the box went back to what the user last had.
    Enter change;                  // typed after saving, in the box the line fills
    // Empty by default, so a row needs it only when the window must hold further figures first, as
    // the fluid flow row does with its diameter.
    std::vector<Step> setup = {};  // before saving
};

// The third table that counts towards the sweep's coverage. In each row `label` and `change.box`
// have to mean the same figure, as "Friction" and "txt_friction_coef" do, because the reference
// load writes that box's text into that line.
const std::vector<LoadRow>& LoadRows() {
    static const std::vector<LoadRow> rows = {
        {"orifice: a pressure that is no number",
         FlowCalc::kName,
         "Command5",
         "Command4",
         "Pressure",
         "abc",
         {"pressure", "9"}},
        {"fluid flow: a negative flow",
         flow_2::kName,
         "Command1",
         "Command2",
         "Flow gpm",
         "-10",
         {"txt_gpm", "20"},
         {Enter{"txt_diameter", "50"}}},
        {"convection: a negative area",
         convectn::kName,
         "Command1",
         "Command3",
         "Surface area",
         "-1",
         {"txt_sq_ft", "3"}},
        {"blower: a negative static pressure",
         BLOWERS::kName,
         "Command2",
         "Command3",
         "Static",
         "-1",
         {"TXT_STATIC", "2"}},
        {"safety ventilation: an oven below absolute zero",
         SAFEVENT::kName,
         "Command3",
         "Command2",
         "Operating temperature",
         "-500",
         {"txt_temp", "300"}},
        {"beams: a negative span", beams::kName, "Command4", "Command5", "Span", "-100", {"L", "200"}},
        {"columns: a negative length",
         columns2::kName,
         "Command1",
         "Command2",
         "Length",
         "-5",
         {"txt_length", "90"}},
        {"belt conveyor: a negative friction",
         CONVEYOR::kName,
         "Command1",
         "Command5",
         "Friction",
         "-5",
         {"txt_friction_coef", ".3"}},
    };
    return rows;
}

// The saved set with the value of the line `label` replaced by `value`.
QByteArray WithLine(const QByteArray& set, const char* label, const QString& value) {
    // Splitting at the line feed alone leaves a carriage return at the end of each line of a CRLF
    // file, and a final line feed yields an empty last piece. Joining with the line feed therefore
    // gives back the same layout.
    QList<QByteArray> lines = set.split('\n');
    // The comma belongs to the search text, so "Length" does not also match a line whose label
    // merely begins with that word.
    const QByteArray start = QByteArray(label) + ',';
    // Each line that starts with the label is rewritten and keeps its own line ending:
    // "Length,102" followed by a carriage return becomes "Length,-5" followed by a carriage
    // return. If no line matches, the set comes back unchanged.
    for (QByteArray& line : lines)
        if (line.startsWith(start)) line = start + value.toUtf8() + (line.endsWith('\r') ? "\r" : "");
    return lines.join('\n');
}

// Saves the window's set, types the row's change, and loads the saved set with `value` in the
// row's line; the saved bytes are the same in every window opened alike.
// Returns what the changed box showed before the load.
QString SaveChangeAndLoad(TestRun& run, QWidget* w, const LoadRow& row, const std::optional<QString>& value) {
    // The first of two files in the run's data folder. The altered set goes into a second one, so
    // what the window saved stays as it was.
    const QString saved = run.dataFolder() + QStringLiteral("saved.dta");
    // The answer has to be waiting before the button is clicked, because the window asks for the
    // file name during the click. The load below queues its own answer in the same way.
    run.fake().fileAnswers.push_back(saved);
    Find<QAbstractButton>(w, row.save)->click();
    test::Settle();
    // Comes after the save on purpose: the file keeps the earlier figure while the window already
    // shows the changed one.
    Take(run, w, Step{row.change});
    const QByteArray set = test::ReadAll(saved);
    // Read from the box and not taken from the row, because the window may show an accepted entry
    // in another form than it was typed, for example ".3".
    const QString before = Find<QLineEdit>(w, row.change.box)->text();
    // With a value given, the line gets the figure to be refused, such as "abc" for the orifice
    // pressure. Without one it gets the text the box shows now, which makes the load the reference
    // that the other is compared with.
    const QString text = value ? *value : before;
    run.fake().fileAnswers.push_back(
        run.writeDataFile(QStringLiteral("load.dta"), WithLine(set, row.label, text)));
    Find<QAbstractButton>(w, row.load)->click();
    test::Settle();
    return before;
}

// Both windows save, change and load in the same way and differ in one line of the loaded set. If
// the refusal puts the box back and the results follow it, both must end with the same texts and
// choices, because the second set holds the very text that the first window has to restore.
TEST(Refusals, ALoadThatMeetsARefusalPutsTheBoxBackAndTheResultsFollowIt) {
    for (const LoadRow& row : LoadRows()) {
        for (bool si : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (si ? ", metric" : ", U.S."));
            std::map<QString, QString> boxes, choices;
            {
                TestRun run;
                QWidget* w = Open(run, row.window, row.setup, si);
                // Announced ahead of the whole sequence, since the load happens inside the helper.
                // The count that follows covers setup, save, change and load together, so the
                // refusal has to be the one message among them.
                run.fake().expectMessage();
                const QString shown = SaveChangeAndLoad(run, w, row, QString::fromLatin1(row.bad));
                EXPECT_EQ(run.fake().messages.size(), 1u);
                // The box must return to the user's changed text, not to the figure that was saved
                // earlier and not to the refused one from the file.
                EXPECT_EQ(Find<QLineEdit>(w, row.change.box)->text(), shown);
                boxes = Boxes(w);
                choices = Choices(w);
            }
            TestRun run;
            QWidget* w = Open(run, row.window, row.setup, si);
            SaveChangeAndLoad(run, w, row, std::nullopt);
            // Makes sure that the reference load was itself accepted. If it had been refused too,
            // two equally wrong windows could agree in the comparisons below.
            EXPECT_EQ(run.fake().messages.size(), 0u);
            EXPECT_EQ(boxes, Boxes(w)) << "the load as if the line held what the box showed";
            // Covers the options and lists the set brought in, so a refusal that broke off the
            // load before these were filled would show up here.
            EXPECT_EQ(choices, Choices(w));
        }
    }
}

}  // namespace

// Stands outside the unnamed namespace so that the sweep, in another source file, can call it. The
// sweep fails a window that refused an entry and is missing from this set.
std::set<QString> WindowsWithRefusalRows() {
    std::set<QString> windows;
    // A row in any one of the three tables is enough; temperature conversion, for instance, has
    // one only here. Windows with several rows are kept once, as the result is a set.
    for (const auto& row : Rows()) windows.insert(QString::fromLatin1(row.window));
    for (const auto& row : MetRows()) windows.insert(QString::fromLatin1(row.window));
    for (const auto& row : LoadRows()) windows.insert(QString::fromLatin1(row.window));
    return windows;
}

}  // namespace kvt
