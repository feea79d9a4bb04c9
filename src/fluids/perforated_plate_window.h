#pragma once
// The perforated-plate window (HVAC > Air Flow Thru Perforated Plate): the pattern, the air
// velocity (or the flow and the plate area) and the air temperature give the absolute temperature
// ratio, the air density and the pressure drop across the plate. Picking a pattern and Enter in
// any of the four entries calculate; the focus stays where it is. An air temperature at or below
// absolute zero is refused with a message and nothing changes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/fields.h"
#include "fluids/perforated_plate_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class perfloss : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "perfloss";
    static constexpr char kMenuItem[] = "Perf_pd";
    static constexpr int kHelpId = 1335;

    perfloss();

    void Form_Load() override;

    // The calculation, with the coefficients of the pattern picked last, on the boxes as they show;
    // `entered` names the box whose Enter runs it.
    void CalcPressureDrop(QString PerfTexts::*entered = nullptr);

    void Combo1_Click();
    // Enter in the flow or the area: the velocity from them, then the calculation.
    void txt_cfm_KeyPress();
    void txt_sqft_KeyPress();
    // Enter in the velocity or the temperature: the calculation from the velocity as typed.
    void txt_fpm_KeyPress() { CalcPressureDrop(&PerfTexts::fpm); }
    void txt_temp_KeyPress() { CalcPressureDrop(&PerfTexts::temp); }
    void Command1_Click();  // Exit
    void Command2_Click();  // Help
    void Command3_Click();  // Print

    QComboBox* Combo1;  // the perforation pattern, % open area
    QLineEdit* txt_sqft;
    QLineEdit* txt_cfm;
    QLineEdit* txt_fpm;
    QLineEdit* txt_temp;
    QLineEdit* txt_density;
    QLineEdit* txt_atr;
    QLineEdit* txt_p_drop;
    // The seven boxes bound to their fields: the calculations read and write through it, tests too.
    BoxBinding<PerfTexts> boxes;

    QLabel* Label1;   // "Perf Pattern % Open Area"
    QLabel* Label2;   // area
    QLabel* Label4;   // flow
    QLabel* Label5;   // velocity
    QLabel* Label6;   // temperature
    QLabel* Label7;   // density
    QLabel* Label9;   // pressure drop
    QLabel* Label10;  // "Absolute Temp Ratio"

    QPushButton* Command1;  // "Exit"
    QPushButton* Command2;  // "Help"
    QPushButton* Command3;  // "Print"

    // The curve of the pattern picked last; 0 until one is picked.
    PerfCoefficients coefficients;

  private:
    void createControls();
    void layOut();
    void wireFields();

    // Enter in the flow or the area: the velocity from them, then the calculation.
    void reconcileAndCalculate();
    // The ratio, density and drop from the boxes as they show; no drop where `velocityKnown` is
    // false (the velocity box was emptied for a flow and area without a velocity).
    void calculate(bool velocityKnown);
    // An impossible entry is named in a message and its box shows its accepted text again; true when
    // the action goes on with the boxes as they now show (false: the Enter in `entered` was refused).
    bool settled(QString PerfTexts::*entered = nullptr);

    // One beep per user action: a flow entry reconciles and calculates; a load picks and calculates.
    ActionWriter action_;
};

}  // namespace kvt
