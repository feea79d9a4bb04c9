#pragma once
// The roller-chain sprocket window (Mechanical > Roller Chain Sprockets): a chain, a tooth count,
// a sprocket type and a bore give the chain's dimensions, the sprocket's pitch and outside
// diameters, the hub of the chosen type and the keyseat of the bore. Every calculation also works
// out one tooth space, from which the two script buttons write CAD drawing scripts.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

#include "common/fields.h"
#include "mechanical/drives/sprocket_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {
class PlatformTimer;
}

namespace kvt {

class SPROCKET : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "SPROCKET";
    static constexpr char kMenuItem[] = "ChainDrives";
    static constexpr int kHelpId = 1600;

    SPROCKET();
    ~SPROCKET() override;

    void Form_Load() override;

    // The calculation every handler runs.
    void btn_calc_click();
    void CMB_RC_Click() { btn_calc_click(); }
    void CMB_SPROCKET_TYPE_Click() { btn_calc_click(); }
    // Enter (the field filter sends the Tab and swallows the key).
    void CMB_RC_KeyPress() { btn_calc_click(); }
    void TXT_TEETH_KeyPress() { btn_calc_click(); }
    void TXT_BORE_KeyPress() { btn_calc_click(); }
    void btn_clear_Click();
    void Command1_Click();  // Print
    void BTN_QUIT_Click();  // Exit
    void BTN_END_VIEW_Click();
    void BTN_SIDE_VIEW_Click();

    // What the last calculation left: the chain, the diameters, the hub length found, the bore
    // and keyseat, and the tooth space the scripts draw.
    SprocketState sprocket;
    // The boxes each calculation writes, bound to their fields of SprocketTexts (the teeth box is
    // also an input: a count under 9 comes back raised).
    BoxBinding<SprocketTexts> boxes;

    QComboBox* CMB_RC;
    QLineEdit* TXT_TEETH;
    QComboBox* CMB_SPROCKET_TYPE;
    QLineEdit* TXT_BORE;
    QLineEdit* TXT_PITCH;
    QLineEdit* TXT_ROLLER;
    QLineEdit* txt_plate_thickness;
    QLineEdit* TXT_PITCHDIA;
    QLineEdit* TXT_OUTDIA;
    QLineEdit* TXT_HUBDIA;
    QLineEdit* TXT_MAXBORE;
    QLineEdit* TXT_OALENGTH;
    QLineEdit* TXT_KEYSEAT;

    QLabel* LBL_RC;
    QLabel* LBL_TEETH;
    QLabel* LBL_TYPE;  // "Sprocket Type"
    QLabel* LBL_BORE;
    QLabel* LBL_PITCH;
    QLabel* LBL_ROLLER;
    QLabel* lbl_plate;
    QLabel* LBL_PITCHDIA;
    QLabel* LBL_OUTDIA;
    QLabel* LBL_HUBDIA;
    QLabel* LBL_MAXBORE;
    QLabel* LBL_OALENGTH;
    QLabel* LBL_KEYSEAT;

    QPushButton* btn_calc;   // hidden: its handler is the calculation
    QPushButton* btn_clear;  // "Clear"
    QPushButton* Command1;   // "Print"
    QPushButton* BTN_QUIT;   // "Exit"

    QGroupBox* Frame1;  // "Generate Autocad Script Files"
    QPushButton* BTN_END_VIEW;
    QPushButton* BTN_SIDE_VIEW;
    QLabel* END_VIEW_COMPLETED;
    QLabel* SIDE_VIEW_COMPLETED;

  private:
    void createControls();
    void layOut();
    void wireFields();

    // Writes the end view or the side view: the file dialog, the temporary script, its copy into
    // the chosen file, then after half a second "FINISHED" (or at the first failure its message
    // and "FAILED").
    void writeScript(bool endView);
    static void showStatus(QLabel* status, const QString& text);
    // The half second is over: "FINISHED", then the writer pressed meanwhile.
    void scriptWaitOver();

    // A damaged hub catalogue is told once per opening of the window: as it opens, or when a
    // calculation first finds it gone.
    bool catalogueWarned_ = false;
    // Clear runs the calculation once per list it changes: one beep for the action.
    ActionWriter action_;
    // A writer waiting out its half second (`waitingView_`: true for the end view). A press of the
    // other button meanwhile writes its script once the wait is over; a second press of the same
    // button is ignored.
    bool scriptRunning_ = false;
    bool waitingView_ = false;
    std::optional<bool> pendingView_;
    std::unique_ptr<PlatformTimer> scriptTimer_;
    std::unique_ptr<PlatformTimer> pendingTimer_;
};

}  // namespace kvt
