#include "fluids/steam_window.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "common/fields.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "fluids/pipe_data_window.h"
#include "shell/general.h"
#include "shell/table_request.h"

namespace kvt {

namespace {
constexpr int kBoxWidth = 110;
}

steamflo::steamflo() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Steam  Pipe  Sizing"));
    createControls();
    layOut();
    wireFields();
}

void steamflo::createControls() {
    txt_length = NewBox(this, "txt_length", kHelpId, kBoxWidth);
    txt_dia = NewBox(this, "txt_dia", kHelpId, kBoxWidth);
    txt_density = NewBox(this, "txt_density", kHelpId, kBoxWidth);
    txt_pressure_drop = NewBox(this, "txt_pressure_drop", kHelpId, kBoxWidth);
    txt_flow = NewBox(this, "txt_flow", kHelpId, kBoxWidth);
    for (QLineEdit* b : {txt_length, txt_dia, txt_density, txt_pressure_drop, txt_flow})
        b->setAlignment(Qt::AlignRight);
    Label13 = NewCaption(this, "Label13");
    Label4 = NewCaption(this, "Label4");
    Label6 = NewCaption(this, "Label6");
    Label5 = NewCaption(this, "Label5");
    Label7 = NewCaption(this, "Label7");
    Command1 = NewButton(this, "Command1", QStringLiteral("Pipe Data"), kHelpId, &steamflo::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Steam Table"), kHelpId, &steamflo::Command2_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Print"), kHelpId, &steamflo::Command3_Click);
    Command4 = NewButton(this, "Command4", QStringLiteral("Exit"), kHelpId, &steamflo::Command4_Click);
}

void steamflo::layOut() {
    QGridLayout* grid = CaptionGrid({{Label13, txt_length},
                                     {Label4, txt_dia},
                                     {Label6, txt_density},
                                     {Label5, txt_pressure_drop},
                                     {Label7, txt_flow}},
                                    10, 10);
    LayOutAboveButtons(this, grid, ButtonRow({Command1, Command2, Command3, Command4}, 90),
                       QMargins(20, 20, 20, 16), 20);
}

void steamflo::wireFields() {
    boxes = {{txt_length, &SteamTexts::length},
             {txt_dia, &SteamTexts::dia},
             {txt_density, &SteamTexts::density},
             {txt_pressure_drop, &SteamTexts::pressure_drop},
             {txt_flow, &SteamTexts::flow}};
    EnterFields(this, FieldKind::Numeric, AfterEnter::Tab,
                {{txt_length, &steamflo::txt_length_KeyPress},
                 {txt_dia, &steamflo::txt_dia_KeyPress},
                 {txt_density, &steamflo::txt_density_KeyPress},
                 {txt_pressure_drop, &steamflo::txt_pressure_drop_KeyPress},
                 {txt_flow, &steamflo::txt_flow_KeyPress}});
    // A flow the user types is a new flow wanted.
    wanted_.attach(txt_flow);
    SetTabOrder({txt_length, txt_dia, txt_density, txt_pressure_drop, txt_flow, Command1, Command2, Command3,
                 Command4});
}

void steamflo::Form_Load() {
    SetCaptions(si(), {{Label13, "Length of Pipe (ft)", "Length of Pipe (m)"},
                       {Label4, "Inside Diameter (in)", "Inside Diameter (mm)"},
                       {Label6, "Steam Density (lb/ft3)", "Steam Density (kg/m3)"},
                       {Label5, "Pressure Drop (psi)", "Pressure Drop (MPa)"},
                       {Label7, "Flow Rate (lb/h)", "Flow Rate (kg/h)"}});
    txt_length->setText(UnitText(si(), "100", "30"));
    txt_dia->setText(UnitText(si(), "1.049", "27"));
    txt_density->setText(UnitText(si(), ".023", ".3684"));
    txt_pressure_drop->setText(UnitText(si(), "1", ".0069"));
    txt_flow->clear();
    wanted_.forget();
    txt_length->setFocus(Qt::OtherFocusReason);
}

void steamflo::writeBack(const SteamResult& r) {
    // A run writes the diameter and the flow; the other boxes are the user's.
    boxes.write(r.texts, r.failed, {&SteamTexts::dia, &SteamTexts::flow});
}

void steamflo::steamFlow() { writeBack(SteamFlowRun(boxes.read(), si())); }

void steamflo::txt_length_KeyPress() { steamFlow(); }
void steamflo::txt_dia_KeyPress() { steamFlow(); }
void steamflo::txt_density_KeyPress() { steamFlow(); }
void steamflo::txt_pressure_drop_KeyPress() { steamFlow(); }
void steamflo::txt_flow_KeyPress() {
    const QString wanted = wanted_.read();
    const SteamResult r = SizeSteamPipeRun(boxes.read(), si(), wanted);
    writeBack(r);
    if (!r.failed) wanted_.wrote(wanted);
}

void steamflo::Command1_Click() { ShowWindow(QString::fromLatin1(pipedata::kName)); }

void steamflo::Command2_Click() {
    RequestTable(kTableViewer, si() ? QStringLiteral("Sat_VP_M.dat") : QStringLiteral("vapor-p.DAT"),
                 kSteamTableHelpId);
}

void steamflo::Command3_Click() { PrintSelf(); }

void steamflo::Command4_Click() { unloadSelf(); }

}  // namespace kvt
