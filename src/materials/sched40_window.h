#pragma once
// The schedule 40 pipe browser (Materials > Schedule 40 Pipe Data): for each nominal size of the
// pipe table, its diameters, wall, weight, section properties, thread and flange data, the inside
// and annular areas, and the velocity in ft/s of a flow typed in U.S. gallons per minute. Inch
// units only: the window never consults the unit system.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "materials/sched40_calc.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class Sched40 : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "Sched40";
    static constexpr char kMenuItem[] = "Sched40pipe";
    static constexpr int kHelpId = 1880;

    Sched40();

    void Form_Load() override;

    // A size picked (by the user or by the load): its row shown.
    void Combo1_Click();
    // Shows row pipe_row with the velocity of the flow in gpm ("0.00").
    void ShowPipe();
    // Enter in gpm: the velocity alone, through "##.##"; the focus stays.
    void gpm_KeyPress();
    // Enter in fpm: nothing.
    void fpm_KeyPress();
    void Command1_Click();  // Print
    void Command2_Click();  // Exit

    QLabel* lbl_size;
    QComboBox* Combo1;  // the nominal sizes of the table
    QLineEdit* pid;
    QLineEdit* pod;
    QLineEdit* pwall;
    QLineEdit* txt_area;
    QLineEdit* pwt;
    QLineEdit* pthd;
    QLineEdit* peng;
    QLineEdit* pi;
    QLineEdit* ps;
    QLineEdit* pr;
    QLineEdit* txt_annular_area;
    QLineEdit* pflange;
    QLineEdit* pbc;
    QLineEdit* pbolt;
    QLineEdit* pnumber;
    QLineEdit* gpm;
    QLineEdit* fpm;
    QPushButton* Command1;  // "Print"
    QPushButton* Command2;  // "Exit"
    QFrame* Line1;          // the rule above the flow boxes
    QFrame* Line2;          // the rule below them
    // The captions before the boxes, each named after its box ("lbl_pid").
    QLabel* lbl_pid;
    QLabel* lbl_pod;
    QLabel* lbl_pwall;
    QLabel* lbl_txt_area;
    QLabel* lbl_pwt;
    QLabel* lbl_pthd;
    QLabel* lbl_peng;
    QLabel* lbl_pi;
    QLabel* lbl_ps;
    QLabel* lbl_pr;
    QLabel* lbl_txt_annular_area;
    QLabel* lbl_pflange;
    QLabel* lbl_pbc;
    QLabel* lbl_pbolt;
    QLabel* lbl_pnumber;
    QLabel* lbl_gpm;
    QLabel* lbl_fpm;

    // The rows read at load, and the one shown (counted from 0).
    std::vector<Sched40Row> rows;
    int pipe_row = 0;

  private:
    void createControls();
    void layOut();
    void wireFields();
};

}  // namespace kvt
