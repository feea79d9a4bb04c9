#pragma once
// The psychrometric window (HVAC > Psychrometrics): the dry bulb in F and C and either the
// relative humidity or the dew point; Enter in any of those five boxes computes the rest. The
// window computes once as it opens, for 70 F and 50 %. The focus stays where the user pressed
// Enter; a box that must hold a number and does not, or holds a physically impossible value, is
// named in a message and gets the focus.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fluids/psychro_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class Psychro : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "Psychro";
    static constexpr char kMenuItem[] = "Psychrometrics";
    static constexpr int kHelpId = 1340;

    Psychro();

    void Form_Load() override;

    // The calculation with the humidity source in force.
    void SolvePsychrometrics();

    void DryBulbF_KeyPress();
    void DryBulbC_KeyPress();
    void rh_KeyPress();
    void DewPointF_KeyPress();
    void DewPointC_KeyPress();
    void Command1_Click();  // Print
    void Command2_Click();  // Exit
    void Command3_Click();  // Help

    QLineEdit* DryBulbF;
    QLineEdit* DryBulbC;
    QLineEdit* rh;
    QLineEdit* DewPointF;
    QLineEdit* DewPointC;
    QLineEdit* HumidityRatio;
    QLineEdit* Grains;
    QLineEdit* PressDryBulb;
    QLineEdit* PressDewPoint;
    QLineEdit* PressRatio;
    QLineEdit* Enthalpy;
    // The eleven boxes bound to their fields: the runs read and write through it, tests too.
    BoxBinding<PsychroTexts> boxes;

    // Captions before the boxes.
    QLabel* Label1;  // "Dry Bulb Temp"
    QLabel* Label2;  // "Relative Humidity"
    QLabel* Label3;  // "Dew Point"
    QLabel* Label4;  // "Humidity Ratio"
    QLabel* Label5;  // "Sat. Pressure @ Dry Bulb"
    QLabel* Label6;  // "Sat. Pressure @ Dew Point"
    QLabel* Label8;  // "Sat. Vapor Pressure Ratio"
    QLabel* Label9;  // "Enthalpy"
    // Units after the boxes.
    QLabel* Label10;  // "F  =  " after the dry bulb
    QLabel* Label11;  // "C"
    QLabel* Label13;  // "%"
    QLabel* Label15;  // "F  =  " after the dew point
    QLabel* Label16;  // "C"
    QLabel* Label7;   // humidity ratio unit
    QLabel* Label17;  // grains unit
    QLabel* Label12;  // pressure at the dry bulb
    QLabel* Label14;  // pressure at the dew point
    QLabel* Label18;  // enthalpy unit

    QPushButton* Command1;  // "Print"
    QPushButton* Command2;  // "Exit"
    QPushButton* Command3;  // "Help"

    // "R" (relative humidity given) or "D" (dew point given); empty until the window loads.
    QString humidity_source;

  private:
    void createControls();
    void layOut();
    void wireFields();

    // Runs `enter` on the boxes once the refusals it meets elsewhere are settled (`entered`: the box
    // of the Enter, whose own refusal stops it), then writes its texts, or refuses the box that holds
    // no number or an impossible value, or beeps.
    void apply(PsychroRun (*enter)(const PsychroTexts&, const QString&, bool),
               QString PsychroTexts::*entered);
};

}  // namespace kvt
