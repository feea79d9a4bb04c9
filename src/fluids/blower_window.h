#pragma once
// The blower wheel selector (HVAC > Blower Wheels): a duty point (flow and static pressure) and a
// wheel from the catalogue give the speed at which the wheel meets the duty point on the system
// curve through it and the shaft power there; the wheel's whole curve at that speed shows as a
// list, a chart and a scroll bar whose position reads out one point of the curve. A pick from
// the wheel list, Enter in an input, a load and the scroll bar's taking the focus all run the
// calculation.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "common/fields.h"
#include "common/input_set.h"
#include "fluids/blower_calc.h"
#include "fluids/blower_chart.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class BLOWERS : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "BLOWERS";
    static constexpr char kMenuItem[] = "blower_w";
    static constexpr int kHelpId = 1350;

    BLOWERS();

    // Captions and defaults of the unit system, the wheel list from the catalogue, and a first
    // calculation.
    void Form_Load() override;

    // The calculation (the hidden CALCULATE button's click), on the boxes as they show.
    void BTN_CALCULATE_CLICK() { calculate(nullptr); }
    // A pick from the wheel list.
    void CMB_WHEEL_Click();
    // Enter in an input: the calculation, then a Tab.
    void txt_cfm_KeyPress();
    void TXT_STATIC_KeyPress();
    void CMB_WHEEL_KeyPress();
    // A change of the scroll position, by the user or the calculation; a drag of its thumb.
    void HSCROLL1_Change();
    void HSCROLL1_Scroll();
    // The scroll bar takes the focus: the calculation again, then the readouts.
    void HSCROLL1_GotFocus();

    void BTN_PRINT_FORM_Click();
    void Command1_Click();  // Help
    void Command2_Click();  // Save
    void Command3_Click();  // Load
    void BTN_QUIT_Click();

    // Inputs.
    QLineEdit* txt_cfm;
    QLineEdit* TXT_STATIC;
    QComboBox* CMB_WHEEL;
    // Results.
    QLineEdit* txt_RPM;
    QLineEdit* txt_hp;
    QListWidget* List1;  // the wheel's table: flow, static pressure, power
    BlowerChart* Graph1;
    QScrollBar* HScroll1;  // moves along the table, the readouts below showing its row
    QLineEdit* TXT_NEW_CFM;
    QLineEdit* TXT_NEW_STATIC;
    QLineEdit* TXT_NEW_HP;

    QLabel* LBL_CFM;
    QLabel* LBL_STATIC;
    QLabel* Label1;  // "Nominal  Wheel  Size"
    QLabel* LBL_Wheel;
    QLabel* LBL_RPM;
    QLabel* LBL_HP;
    QLabel* Label5;  // heading of the list
    QLabel* Label4;  // "Flow"
    QLabel* Label2;  // "S.P."
    QLabel* Label3;  // "Pwr."

    QPushButton* BTN_CALCULATE;   // hidden: its click is the calculation
    QPushButton* Command2;        // "Save"
    QPushButton* Command3;        // "Load"
    QPushButton* BTN_PRINT_FORM;  // "Print"
    QPushButton* Command1;        // "Help"
    QPushButton* BTN_QUIT;        // "Exit"

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    // Fills the wheel list from the catalogue the window was loaded with.
    void fillWheelList();
    // The wheel list's selected position, as a save writes it: -1 when the list's text is not
    // the selected entry's.
    int selectedWheel() const;
    // Writes the readouts of the scroll position.
    void writeReadouts();
    // An impossible duty point is named in a message and its box shows its accepted text again;
    // true when the action goes on with the boxes as they now show (false: the Enter in `entered`
    // was refused).
    bool settled(QLineEdit* entered);
    // The calculation; `entered` names the box whose Enter runs it.
    void calculate(QLineEdit* entered);
    // Shows the calculation's results; a run without a result empties them all, with one beep.
    void showRun(BlowerRun& run);

    // One writer per user action: a load that calculates beeps once.
    ActionWriter action_;

    // The curve tables of the last calculation that found its wheel, and the flow of one scroll
    // position; empty until a calculation has built them.
    BlowerCurve curve_;
    float scroll_scale = 1;
};

}  // namespace kvt
