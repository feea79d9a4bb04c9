#include "fluids/orifice_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

#include "common/platform.h"
#include "common/refusal.h"
#include "common/window_parts.h"
#include "fluids/orifice_sketch.h"
#include "shell/general.h"

namespace kvt {

FlowCalc::FlowCalc() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Orifice Flow Calculations (Air)"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void FlowCalc::createControls() {
    dia = NewBox(this, "dia", kHelpId, 120, QStringLiteral("0"));
    area = NewBox(this, "area", kHelpId, 120, QStringLiteral("0"));
    pressure = NewBox(this, "pressure", kHelpId, 120, QStringLiteral("0"));
    flow = NewBox(this, "flow", kHelpId, 120, QStringLiteral("0"));
    Diameter = NewCaption(this, "Diameter");
    Label1 = NewCaption(this, "Label1");
    Label2 = NewCaption(this, "Label2");
    Label3 = NewCaption(this, "Label3");

    DischCoef = NewGroupBox(this, "DischCoef", OrificeCaption(OrificeBox::Dc, false));
    SharpEdge = NewOption(DischCoef, "SharpEdge", QStringLiteral("Sharp Edge"), kHelpId);
    ReEntrant = NewOption(DischCoef, "ReEntrant", QStringLiteral("Re-entrant"), kHelpId);
    SquareEdge = NewOption(DischCoef, "SquareEdge", QStringLiteral("Square Edge"), kHelpId);
    RoundEdge = NewOption(DischCoef, "RoundEdge", QStringLiteral("Round Edge"), kHelpId);
    ideal = NewOption(DischCoef, "ideal", QStringLiteral("Ideal"), kHelpId);
    ideal->setChecked(true);
    dc = NewBox(DischCoef, "dc", kHelpId, 90, QStringLiteral("  1.0"));
    Picture1 = new OrificeSketch(DischCoef, EdgeType::Sharp);
    Picture2 = new OrificeSketch(DischCoef, EdgeType::ReEntrant);
    Picture3 = new OrificeSketch(DischCoef, EdgeType::Square);
    Picture4 = new OrificeSketch(DischCoef, EdgeType::Round);
    int n = 1;
    for (OrificeSketch* p : {Picture1, Picture2, Picture3, Picture4})
        SetNameAndHelp(p, QStringLiteral("Picture%1").arg(n++), kHelpId);

    Command5 = NewButton(this, "Command5", QStringLiteral("Save"), kHelpId, &FlowCalc::Command5_Click);
    Command4 = NewButton(this, "Command4", QStringLiteral("Load"), kHelpId, &FlowCalc::Command4_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &FlowCalc::Command1_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &FlowCalc::Command3_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &FlowCalc::Command2_Click);
}

void FlowCalc::layOut() {
    // Left: the four quantities, caption before box.
    QVBoxLayout* left = Column(
        {Gap(12), CaptionGrid({{Diameter, dia}, {Label1, area}, {Label2, pressure}, {Label3, flow}}, 10, 14),
         Stretch()});

    // Right: the frame, each edge's drawing above its option, two by two, then Ideal and the
    // coefficient the options write.
    auto* edges = new QGridLayout;
    edges->setHorizontalSpacing(16);
    edges->setVerticalSpacing(4);
    const std::pair<OrificeSketch*, QRadioButton*> cells[] = {
        {Picture1, SharpEdge}, {Picture2, ReEntrant}, {Picture3, SquareEdge}, {Picture4, RoundEdge}};
    for (int i = 0; i < 4; ++i) {
        const int row = (i / 2) * 3;
        edges->addWidget(cells[i].first, row, i % 2);
        edges->addWidget(cells[i].second, row + 1, i % 2);
    }
    edges->setRowMinimumHeight(2, 8);
    DischCoef->setLayout(Column(10, {edges, Row({ideal, Stretch(), dc})}));

    LayOutAboveButtons(this, Row(24, {left, DischCoef}),
                       ButtonRow({Command5, Command4, Command1, Command3, Command2}, 84));
}

void FlowCalc::wireFields() {
    boxes = {{dia, &OrificeTexts::dia},
             {area, &OrificeTexts::area},
             {pressure, &OrificeTexts::pressure},
             {flow, &OrificeTexts::flow},
             {dc, &OrificeTexts::dc}};

    // Enter computes and keeps the focus in the box; no box selects its text on focus.
    EnterFields(this, FieldKind::Plain, AfterEnter::NoTab,
                {{dia, &FlowCalc::dia_KeyPress},
                 {area, &FlowCalc::area_KeyPress},
                 {pressure, &FlowCalc::pressure_KeyPress},
                 {flow, &FlowCalc::flow_KeyPress},
                 {dc, &FlowCalc::dc_KeyPress}});

    // A click on an option, even the one already selected, writes its coefficient; a load selects
    // an option through the input set, which runs the same handler.
    const std::pair<QRadioButton*, void (FlowCalc::*)()> options[] = {
        {SharpEdge, &FlowCalc::SharpEdge_Click},
        {ReEntrant, &FlowCalc::ReEntrant_Click},
        {SquareEdge, &FlowCalc::SquareEdge_Click},
        {RoundEdge, &FlowCalc::RoundEdge_Click},
        {ideal, &FlowCalc::Ideal_Click}};
    for (const auto& [option, handler] : options) {
        TabToSelectedOption(option);
        connect(option, &QRadioButton::clicked, this, handler);
    }

    SetTabOrder({dia, area, pressure, flow, SharpEdge, ReEntrant, SquareEdge, RoundEdge, ideal, dc, Command5,
                 Command4, Command1, Command3, Command2});
}

void FlowCalc::describeInputSet() {
    inputSet.title = QStringLiteral("ORIFICE FLOW");
    inputSet.defaultFileName = QStringLiteral("orifice.dta");
    inputSet.items = {
        Field(QStringLiteral("Dia"), dia),
        Field(QStringLiteral("Area"), area),
        Field(QStringLiteral("Pressure"), pressure),
        Field(QStringLiteral("Flow"), flow),
        Choice(QStringLiteral("Edge Type"), ChoiceStyle::A,
               // An option chosen by a load runs its handler as a click does, unless it is selected
               // already.
               {Option(QStringLiteral("Sharp"), SharpEdge, [this] { SharpEdge_Click(); }),
                Option(QStringLiteral("Reentrant"), ReEntrant, [this] { ReEntrant_Click(); }),
                Option(QStringLiteral("Square"), SquareEdge, [this] { SquareEdge_Click(); }),
                Option(QStringLiteral("Round"), RoundEdge, [this] { RoundEdge_Click(); }),
                Option(QStringLiteral("Ideal"), ideal, [this] { Ideal_Click(); })}),
        MaskedField(QStringLiteral("Discharge Coefficient"), dc, QStringLiteral("#.###")),
    };
    inputSet.beforeApply = [this] { loading_ = true; };
    inputSet.afterRead = [this](bool) { loading_ = false; };
    // The flow from the loaded coefficient, area and pressure. A loaded text that is no figure, or a
    // negative size, flow or coefficient, is refused: its box shows what it showed before the load
    // and the flow follows the boxes as they now show. A flow with no real result (its box
    // emptied) is reported as the load's read error.
    inputSet.afterLoad = [this] {
        if (!boxes.settle([this](const OrificeTexts& in) { return OrificeBoxRefusal(in, si()); }))
            return true;
        const OrificeResult r = EnterInDc(boxes.read(), si());
        if (r.refused) return true;
        action_.writer().writeText(flow, r.texts.flow);
        return !r.failed;
    };
}

void FlowCalc::Form_Load() {
    for (const auto& [label, box] :
         {std::pair{Diameter, OrificeBox::Dia}, std::pair{Label1, OrificeBox::Area},
          std::pair{Label2, OrificeBox::Pressure}, std::pair{Label3, OrificeBox::Flow}})
        label->setText(OrificeCaption(box, si()));
    dia->setFocus(Qt::OtherFocusReason);
}

void FlowCalc::run(OrificeResult (*handler)(const OrificeTexts&, bool), QString OrificeTexts::*entered) {
    ActionWriter::Scope action(action_);
    // The handler's own refusals first (the entered box's stops the Enter), then any other box's: a
    // refused box shows its accepted text again and the Enter goes on.
    const auto check = [this, handler](const OrificeTexts& in) {
        const std::optional<OrificeRefusal> r = handler(in, si()).refused;
        return r ? r : OrificeBoxRefusal(in, si());
    };
    if (!boxes.settle(check, entered)) return;
    boxes.write(action_.writer(), handler(boxes.read(), si()));
}

void FlowCalc::dia_KeyPress() { run(EnterInDia, &OrificeTexts::dia); }
void FlowCalc::area_KeyPress() { run(EnterInArea, &OrificeTexts::area); }
void FlowCalc::pressure_KeyPress() { run(EnterInPressure, &OrificeTexts::pressure); }
void FlowCalc::flow_KeyPress() { run(EnterInFlow, &OrificeTexts::flow); }
void FlowCalc::dc_KeyPress() { run(EnterInDc, &OrificeTexts::dc); }

void FlowCalc::selectEdge(EdgeType edge) {
    ActionWriter::Scope action(action_);
    // A load writes the file's coefficient next and computes the flow once at its end.
    if (loading_) {
        dc->setText(EdgeCoefficientText(edge));
        return;
    }
    // The option's coefficient goes into its box whatever else is refused; the flow follows the
    // area and pressure as they show once their refusals are settled.
    const auto check = [this, edge](const OrificeTexts& in) {
        const OrificeResult r = SelectEdge(in, edge, si());
        return r.refused ? r.refused : OrificeBoxRefusal(r.texts, si());
    };
    const bool settled = boxes.settle(check);
    const OrificeResult r = SelectEdge(boxes.read(), edge, si());
    if (!settled || r.refused) {
        action_.writer().writeText(dc, r.texts.dc);
        return;
    }
    boxes.write(action_.writer(), r);
}

void FlowCalc::Command1_Click() { PrintSelf(); }

void FlowCalc::Command2_Click() { unloadSelf(); }

void FlowCalc::Command3_Click() { SendHelpKey(); }

void FlowCalc::Command4_Click() {
    ActionWriter::Scope action(action_);
    loadInputSet();
}

void FlowCalc::Command5_Click() { saveInputSet(); }

}  // namespace kvt
