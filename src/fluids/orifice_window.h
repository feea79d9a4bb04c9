#pragma once
// The orifice flow calculator (HVAC > Orifice Flow): the flow of air through an orifice from its
// diameter or area, the pressure drop across it and the discharge coefficient of its edge, or the
// orifice size that passes a wanted flow. Enter in a box computes what depends on that box; an
// edge option writes its coefficient and computes the flow again. The window's state is its box
// texts and the option; Save and Load keep them in an input set.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/fields.h"
#include "common/input_set.h"
#include "fluids/orifice_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class OrificeSketch;

class FlowCalc : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "FlowCalc";
    static constexpr char kMenuItem[] = "OrificeFlow";
    static constexpr int kHelpId = 1330;

    FlowCalc();

    void Form_Load() override;

    // Enter in each box: the key is swallowed and the focus stays.
    void dia_KeyPress();
    void area_KeyPress();
    void pressure_KeyPress();
    void flow_KeyPress();
    void dc_KeyPress();
    // An edge option becomes selected (a click, or a load choosing it).
    void Ideal_Click() { selectEdge(EdgeType::Ideal); }
    void SharpEdge_Click() { selectEdge(EdgeType::Sharp); }
    void ReEntrant_Click() { selectEdge(EdgeType::ReEntrant); }
    void SquareEdge_Click() { selectEdge(EdgeType::Square); }
    void RoundEdge_Click() { selectEdge(EdgeType::Round); }

    void Command1_Click();  // Print
    void Command2_Click();  // Exit
    void Command3_Click();  // Help
    void Command4_Click();  // Load
    void Command5_Click();  // Save

    QLineEdit* dia;
    QLineEdit* area;
    QLineEdit* pressure;
    QLineEdit* flow;
    QLineEdit* dc;
    // The five boxes bound to their fields: the handlers read and write through it, tests too.
    BoxBinding<OrificeTexts> boxes;
    // Unit captions of dia, area, pressure and flow.
    QLabel* Diameter;
    QLabel* Label1;  // area
    QLabel* Label2;  // pressure
    QLabel* Label3;  // flow

    QGroupBox* DischCoef;  // "Discharge Coefficient"
    QRadioButton* SharpEdge;
    QRadioButton* ReEntrant;
    QRadioButton* SquareEdge;
    QRadioButton* RoundEdge;
    QRadioButton* ideal;
    // The drawings of the four edges: thin plate, tube projecting inward, square-edged tube,
    // rounded entry.
    OrificeSketch* Picture1;
    OrificeSketch* Picture2;
    OrificeSketch* Picture3;
    OrificeSketch* Picture4;

    QPushButton* Command1;  // "Print"
    QPushButton* Command2;  // "Exit"
    QPushButton* Command3;  // "Help"
    QPushButton* Command4;  // "Load"
    QPushButton* Command5;  // "Save"

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    // An Enter: the refusals of the boxes `handler` reads settled (the entered box's own refusal
    // stops it), then its new texts written.
    void run(OrificeResult (*handler)(const OrificeTexts&, bool), QString OrificeTexts::*entered);
    void selectEdge(EdgeType edge);

    // Load selects an option, whose handler writes its coefficient, then computes once: one action.
    ActionWriter action_;
    // While a load applies its values the options only write their coefficients.
    bool loading_ = false;
};

}  // namespace kvt
