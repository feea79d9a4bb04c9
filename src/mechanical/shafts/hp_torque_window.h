#pragma once
// The power-and-torque calculator (Mechanical > Power and Torque): five boxes, force, radius,
// torque, speed and power; Enter in any of them computes what follows from it. The window's whole
// state is the text of its boxes. Its formulas and a sketch of the wheel explain the quantities.
//
// The model of a window built from the kit (HACKING.md): its controls made in createControls(),
// laid out in layOut(), their behaviour and the binding of its boxes to HpTorqueTexts set in
// wireFields(); each Enter handler reads the boxes through that binding, calls one calc function
// and writes the new texts back through it.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mechanical/shafts/hp_torque_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class WheelSketch;

class HP_TORQUE : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "HP_TORQUE";
    static constexpr char kMenuItem[] = "Horsepower";
    static constexpr int kHelpId = 1510;

    HP_TORQUE();

    void Form_Load() override;

    // Enter in each box (the shared field filter swallows the key and sends the Tab).
    void FORCE_KeyPress();
    void RADIUS_KeyPress();
    void TORQUE_KeyPress();
    void rpm_KeyPress();
    void hp_KeyPress();
    void Command1_Click();  // Print
    void Command2_Click();  // Exit

    QLineEdit* FORCE;
    QLineEdit* RADIUS;
    QLineEdit* TORQUE;
    QLineEdit* RPM;
    QLineEdit* HP;
    // The five boxes bound to their fields: the handlers read and write through it, tests too.
    BoxBinding<HpTorqueTexts> boxes;
    QPushButton* Command1;  // "Print"
    QPushButton* Command2;  // "Exit"

    // Captions beside the boxes (labels, despite their names).
    QLabel* Label7;  // "Force (lb)"
    QLabel* txtRadius;
    QLabel* txtTorque;
    QLabel* txtRPM;
    QLabel* txtHP;
    // Formulas and their legend.
    QLabel* Label1;   // "M  =  F  x  r"
    QLabel* Label4;   // "M  =" before the fraction Label5 / Label6
    QLabel* Label5;   // its numerator, "P  x  63025" (U.S.) or "P  x  9.55" (metric)
    QLabel* Label6;   // its denominator, "RPM"
    QLabel* Label12;  // "P  =" before the fraction Label13 / Label14
    QLabel* Label13;  // its numerator, "F  x  r  x  RPM"
    QLabel* Label14;  // its denominator, "63025" or "9.55"
    QLabel* Label15;  // "Where:", over the legend
    QLabel* Label2;   // the legend's first line, "P  =  Power (hp)"
    QLabel* Label18;  // "M  =  Torque (in-lb)"
    QLabel* Label17;  // "r  =  Radius (in)"
    QLabel* Label16;  // "F  =  Force (lb)"
    QFrame* Line2;    // the bar of the torque formula's fraction
    QFrame* Line3;    // the bar of the power formula's fraction
    // The sketch's marks.
    QLabel* Label8;  // "r"
    QLabel* Label9;  // "F"

  private:
    void createControls();
    void layOut();
    void wireFields();

    WheelSketch* sketch_ = nullptr;
};

}  // namespace kvt
