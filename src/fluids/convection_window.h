#pragma once
// The convection window (HVAC > Convection Coefficients): the air velocity, the surface and air
// temperatures, the area and the orientation of a bare plane surface give the temperature
// difference, the convection coefficient and the total heat. Enter in an input and a click on an
// orientation calculate; the inputs save and load as an input set.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/fields.h"
#include "common/input_set.h"
#include "fluids/convection_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class convectn : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "convectn";
    static constexpr char kMenuItem[] = "convect";
    static constexpr int kHelpId = 1380;

    convectn();

    void Form_Load() override;

    // The calculation (the hidden calc button's click), on the boxes as they show.
    void btn_calc_click() { calculate(); }

    // Enter in an input: the calculation, then a Tab.
    void txt_fpm_KeyPress() { calculate(&ConvectionTexts::fpm); }
    void txt_surf_temp_KeyPress() { calculate(&ConvectionTexts::surfTemp); }
    void txt_ambient_temp_KeyPress() { calculate(&ConvectionTexts::ambientTemp); }
    void txt_sq_ft_KeyPress() { calculate(&ConvectionTexts::sqFt); }
    void opt_vert_Click() { btn_calc_click(); }
    void opt_top_Click() { btn_calc_click(); }
    void opt_bottom_Click() { btn_calc_click(); }
    // Any character typed into the total sends a Tab (the character still reaches the box).
    void txt_total_btuh_KeyPress();
    void Command1_Click();  // Save
    void Command2_Click();  // Print
    void Command3_Click();  // Load
    void btn_help_Click();
    void btn_exit_Click();

    QLineEdit* txt_fpm;
    QLineEdit* txt_surf_temp;
    QLineEdit* txt_ambient_temp;
    QLineEdit* txt_sq_ft;
    QLineEdit* txt_delta_t;
    QLineEdit* txt_btuh_sf;
    QLineEdit* txt_total_btuh;
    // The seven boxes bound to their fields: the calculation reads and writes through it, tests too.
    BoxBinding<ConvectionTexts> boxes;

    QLabel* Label1;  // velocity
    QLabel* Label2;  // surface temperature
    QLabel* Label3;  // ambient temperature
    QLabel* Label4;  // area
    QLabel* Label7;  // temperature difference
    QLabel* Label5;  // coefficient
    QLabel* Label6;  // total

    QGroupBox* Frame1;  // "Surface Orientation"
    QRadioButton* opt_vert;
    QRadioButton* opt_top;
    QRadioButton* opt_bottom;

    QPushButton* Command3;  // "Load"
    QPushButton* Command1;  // "Save"
    QPushButton* Command2;  // "Print"
    QPushButton* btn_help;
    QPushButton* btn_exit;
    QPushButton* btn_calc;  // hidden: its click is the calculation

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    SurfaceOrientation orientation() const;
    // The calculation. An impossible entry is refused first (its box shows its accepted text
    // again); an Enter in `entered` refused stops it, any other action goes on with the boxes as
    // they now show.
    void calculate(QString ConvectionTexts::*entered = nullptr);

    // A load calculates for the orientation it restores and once after: one action, one beep.
    ActionWriter action_;
};

}  // namespace kvt
