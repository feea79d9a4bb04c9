#pragma once
// The safety-ventilation window (HVAC > Safety Ventilation): a solvent oven's intake and exhaust
// air, purge time and intake-air heat, from the solvent quantity per batch or its evaporation
// rate, the solvent (from the list in solvents.dat, or its air figure typed), the LEL the monitor
// allows, the oven temperature and the oven volume. Enter in any entry, a click on an option, a
// solvent picked from the list and the Solve button calculate; the inputs save and load as an
// input set.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "common/fields.h"
#include "common/input_set.h"
#include "fluids/safety_vent_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class SAFEVENT : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "SAFEVENT";
    static constexpr char kMenuItem[] = "SafetyVent";
    static constexpr int kHelpId = 1360;

    SAFEVENT();

    void Form_Load() override;

    // The calculation: the hidden SOLVE button's click, run by every entry, option and pick, on the
    // boxes as they show.
    void cmd_solve_click() { solve(); }

    void Combo1_Click();
    void Combo1_KeyPress() { solve(); }
    void txt_gpbatch_KeyPress() { solve(&VentTexts::gpbatch); }
    void txt_gpm_KeyPress() { solve(&VentTexts::gpm); }
    void txt_cuft_KeyPress() { solve(&VentTexts::cuft); }
    void txt_temp_KeyPress() { solve(&VentTexts::temp); }
    void txt_chamber_volume_KeyPress() { solve(&VentTexts::volume); }
    void opt_per_batch_click();
    void opt_per_minute_click();
    void opt_monitor_yes_Click() { cmd_solve_click(); }
    void opt_monitor_no_25_Click() { cmd_solve_click(); }
    void opt_monitor_no_100_Click() { cmd_solve_click(); }
    void Command1_Click() { cmd_solve_click(); }  // Solve
    void Command2_Click();                        // Load
    void Command3_Click();                        // Save
    void cmd_prt_Click();
    void cmd_help_Click();
    void cmd_quit_Click();

    QGroupBox* Frame1;  // "Method of Calculation"
    QRadioButton* opt_per_batch;
    QRadioButton* opt_per_minute;
    QGroupBox* Frame2;  // "Solvent Monitor"
    QRadioButton* opt_monitor_yes;
    QRadioButton* opt_monitor_no_25;
    QRadioButton* opt_monitor_no_100;

    QLineEdit* txt_gpbatch;
    QLineEdit* txt_gpm;
    QComboBox* Combo1;  // the solvent, from solvents.dat or typed
    QLineEdit* txt_cuft;
    QLineEdit* txt_temp;
    QLineEdit* txt_chamber_volume;
    QLineEdit* txt_CORRFACTOR;
    QLineEdit* txt_atr;
    QLineEdit* txt_intake;
    QLineEdit* txt_exhaust;
    QLineEdit* txt_purge_time;
    QLineEdit* txt_btuh;
    QLineEdit* txt_kw;
    // The twelve boxes bound to their fields: the calculation reads and writes through it, tests too.
    BoxBinding<VentTexts> boxes;

    QLabel* lbl_gpbatch;
    QLabel* lbl_gpm;
    QLabel* Label1;   // "Select  Solvent"
    QLabel* Label2;   // air per gallon (litre)
    QLabel* Label3;   // oven volume
    QLabel* Label4;   // oven temperature
    QLabel* Label5;   // "---------> Correction Factor"
    QLabel* Label6;   // temperature ratio
    QLabel* Label7;   // intake air
    QLabel* Label8;   // exhaust air
    QLabel* Label9;   // "Purge Time (minutes)"
    QLabel* Label10;  // "Heat Input Compensation for Intake Air"
    QLabel* Label11;  // "--------->"
    QLabel* Label12;  // "BTUH"
    QLabel* Label13;  // "KW"

    QPushButton* Command2;   // "Load"
    QPushButton* Command3;   // "Save"
    QPushButton* Command1;   // "Solve"
    QPushButton* cmd_prt;    // "Print"
    QPushButton* cmd_help;   // "Help"
    QPushButton* cmd_quit;   // "Exit"
    QPushButton* Cmd_Solve;  // hidden: its click is the calculation

    // The solvent list as read when the window loaded: entry k belongs to list item k.
    std::vector<QString> solvent_name;
    std::vector<float> solvent_cuft;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    // The calculation. An impossible entry is refused first (its box shows its accepted text
    // again); an Enter in `entered` refused stops it, any other action goes on with the boxes as
    // they now show.
    void solve(QString VentTexts::*entered = nullptr);
    VentMethod method() const;
    LelMonitor monitor() const;
    // Reads solvents.dat into the tables and the list; warns when it cannot.
    void loadSolvents();
    // Selects list entry `index` as a click does (nothing is selected for a position the list
    // does not have).
    void selectSolvent(int index);
    // The position of the list entry the list shows; -1 when its text was typed.
    int solventIndex() const;
    // One quantity box in use, the other greyed out and disabled; the box in use gets the focus.
    void useQuantityBox(QLabel* onLabel, QLineEdit* onBox, QLabel* offLabel, QLineEdit* offBox);

    // One beep per user action, however many calculations a load or a pick runs.
    ActionWriter action_;
    // A load is applying its lines: the clicks it makes do not calculate.
    bool loading_ = false;
};

}  // namespace kvt
