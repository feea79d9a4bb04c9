#pragma once
// The air-core inductor designer (Electrical > Air Coil Inductor Design): a single-layer coil from
// its length, its diameter and either its turns or its inductance, with the thickest wire gauge
// that fits the winding pitch, the wire length and the coil resistance, in inches and feet or in
// millimetres and metres.
#include <QString>

#include "electrical/inductor_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvt {

class inductor : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "inductor";
    static constexpr char kMenuItem[] = "inductor_design";
    static constexpr int kHelpId = 1720;

    inductor();

    void Form_Load() override;

    void txt_coil_length_KeyPress();
    void txt_coil_dia_KeyPress();
    void txt_turns_KeyPress();
    void txt_inductance_KeyPress();
    void btn_calc_click();
    // A pick from the gauge list.
    void cmb_gauge_Click();

    // Which input drove the last design: "gauge", "inductance" or "turns".
    QString last_entry;

    QLineEdit* txt_coil_length;
    QLineEdit* txt_coil_dia;
    QLineEdit* txt_turns;
    QComboBox* cmb_gauge;
    QLineEdit* txt_wire_dia;
    QLineEdit* txt_ohms_per_foot;
    QLineEdit* txt_wire_length;
    QLineEdit* txt_resistance;
    QLineEdit* txt_inductance;
    QPushButton* btn_calc;  // hidden: the calculation is reached by Enter

    QLabel* Label1;                   // coil length
    QLabel* Label2;                   // coil diameter
    QLabel* Label3;                   // "Number of Turns"
    QLabel* Label10;                  // heading over the gauge list
    QLabel* Label4;                   // "Max Wire Size"
    QLabel* Label5;                   // wire diameter
    QLabel* Label9;                   // resistance per length
    QLabel* Label6;                   // wire length
    QLabel* Label8;                   // "Coil Resistance (ohms)"
    QLabel* Label7;                   // "Inductance (uH)"
    BoxBinding<InductorTexts> boxes;  // the eight boxes bound to their fields

  private:
    void createControls();
    void layOut();
    void wireFields();

    InductorState state() const;
    void apply(const InductorStep& step);
};

}  // namespace kvt
