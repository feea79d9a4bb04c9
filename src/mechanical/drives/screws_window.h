#pragma once
// The machine screw thread browser (Mechanical > Screw Threads): pick a screw size and the coarse
// or fine series, and read the major diameter, threads per inch (metric: pitch), tap drill and the
// hex nut's widths across flats and corners. Each time the window becomes the active window it
// reads the thread table of its unit system afresh ("screwthd.dat" or "screwmet.dat", whose name
// it leaves in the shared table_file), refills the list and shows the first size. It has no
// buttons; its close box closes it.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "mechanical/drives/screws_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class screws : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "screws";
    static constexpr char kMenuItem[] = "ScrewThreads";
    static constexpr int kHelpId = 1640;

    screws();

    // Fills the list from the thread table and shows the first size.
    void Form_Activate() override;
    // A size picked in the list becomes the current row.
    void Combo1_Click();
    void Coarse_Click() { showRow(); }
    void Fine_Click() { showRow(); }

    // The table as last read, and the current row (numbered from 1).
    const std::vector<ThreadRow>& rows() const { return rows_; }
    int currentRow() const { return current_row_; }

    QComboBox* Combo1;  // the screw sizes of the thread table
    QGroupBox* Frame1;  // "Thread Type"
    QRadioButton* Coarse;
    QRadioButton* Fine;
    QLineEdit* mdia;
    QLineEdit* tpi;
    QLineEdit* drill;
    QLineEdit* flats;
    QLineEdit* points;
    // The five boxes bound to their fields of the shown row.
    BoxBinding<ShownThread> boxes;
    QLabel* Label1;  // beside the list
    QLabel* Label2;  // tpi
    QLabel* Label3;  // drill
    QLabel* Label4;  // flats
    QLabel* Label5;  // points
    QLabel* Label6;  // mdia

  protected:
    bool event(QEvent* e) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void showRow();
    // True when the window's own list popup is up (it may take the activation while it shows).
    bool ownPopupActive() const;

    std::vector<ThreadRow> rows_;
    int current_row_ = 1;
    // The missing-file warning is given once per load of the window, not at every activation.
    bool warned_ = false;
    // The list's popup took the activation: its return is no new activation of the window.
    bool popup_took_activation_ = false;
};

}  // namespace kvt
