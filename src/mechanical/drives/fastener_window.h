#pragma once
// The fastener torque calculator (Mechanical > Fastener Torque): from an allowable stress, a
// nominal diameter, the thread series and a coefficient of friction it gives the clamping force
// and the tightening torque; or, given a clamping force, the smallest fastener of a 1/16-in
// (metric 1-mm) series that carries it. Enter in a box sets the entry mode to that box and
// calculates; the thread options calculate again in the mode in force. The window computes
// nothing until the first Enter or option click. After a search the stress box shows the stress
// reached, while every later calculation reads the allowable stress the user entered.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/typed_entry.h"
#include "mechanical/drives/fastener_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class fastener : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "fastener";
    static constexpr char kMenuItem[] = "fastener_torque";
    static constexpr int kHelpId = 1630;

    fastener();

    void Form_Load() override;

    // The calculation in the entry mode in force (the hidden calc button's handler).
    void btn_calc_click();
    void opt_coarse_Click() { btn_calc_click(); }
    void opt_fine_Click() { btn_calc_click(); }

    // Enter in the boxes: the mode becomes the box's word and the calculation runs; the key is
    // swallowed and a Tab follows, except in the torque box, which sends the focus to the stress.
    void txt_dia_KeyPress();
    void txt_force_KeyPress();
    void txt_friction_KeyPress();
    void txt_stress_KeyPress();
    void txt_torque_KeyPress();

    void Command2_Click();  // Print
    void btn_exit_Click();
    void Command1_Click();  // Help

    // The entry mode: "DIA", "FORCE", "FRICTION", "STRESS" or "TORQUE".
    const QString& entryMode() const { return entry_mode_; }

    QLineEdit* txt_stress;
    QLineEdit* txt_dia;
    QLineEdit* txt_friction;
    QLineEdit* txt_force;
    QLineEdit* txt_torque;
    // The five boxes bound to their fields: the calculation reads and writes through it.
    BoxBinding<FastenerTexts> boxes;
    // Captions beside the boxes (their texts follow the unit system).
    QLabel* Label1;     // "Allowable Stress (psi)"
    QLabel* Label2;     // "Fastener Nominal Dia (in)"
    QLabel* Label3;     // "Coefficient of Friction"
    QLabel* Label5;     // "Max. Clamping Force (lb)"
    QLabel* Label6;     // "Assembly Torque (ft-lb)"
    QGroupBox* Frame1;  // "Thread "
    QRadioButton* opt_coarse;
    QRadioButton* opt_fine;
    QPushButton* btn_calc;  // hidden: its handler is the calculation
    QPushButton* Command2;  // "Print"
    QPushButton* btn_exit;  // "Exit"
    QPushButton* Command1;  // "Help"

  private:
    void createControls();
    void layOut();
    void wireFields();
    void enterIn(const QString& mode);

    QString entry_mode_ = kModeDia;
    // The allowable stress the user entered: a force search shows the stress it reached in the
    // stress box, and the next calculation still reads the allowable.
    TypedEntry stress_entry_;
};

}  // namespace kvt
