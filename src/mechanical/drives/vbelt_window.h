#pragma once
// The V-belt drive calculator (Mechanical > V-Belt Drives): from the driver speed, the wanted
// driven speed, the two shafts, the belt section and the sheave types it picks a driver and a
// driven sheave from the sheave catalogue whose speed ratio comes closest, lists the stock
// combinations near the wanted speed, and lays the drive out for the motor frame: centre distance,
// belt length, rim clearance, belt number and the power one belt carries. Either side can be
// locked to one sheave. Inches and rpm only, whatever the unit system.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <vector>

#include "common/fields.h"
#include "common/input_set.h"
#include "mechanical/drives/vbelt_calc.h"
#include "shell/kit/kit_window.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;

namespace kvt {

class Padlock;

class V_BELT : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "V_BELT";
    static constexpr char kMenuItem[] = "BeltDrives";
    static constexpr int kHelpId = 1590;
    // The help topic of the NEMA frames table "NEMA Standard Frames" asks the viewer for.
    static constexpr int kNemaFramesHelpId = 1750;

    V_BELT();

    void Form_Load() override;

    // The pair selection and the belt rating (hidden buttons the window presses itself).
    void btn_select_sheaves_click();
    void BTN_CALCULATE_CLICK();

    void Command1_Click();  // Auto Select
    void Command2_Click();  // Help
    void Command4_Click();  // NEMA Standard Frames
    void Command5_Click();  // Load
    void Command6_Click();  // Save
    void BTN_PRINT_FORM_Click();
    void BTN_QUIT_Click();

    void ShowLockIcons();
    void FillPitchDiameters();
    void pic_driver_unlocked_Click();
    void pic_driven_unlocked_Click();
    void pic_driver_locked_Click();
    void pic_driven_locked_Click();
    void cmb_driver_pd_click();
    void cmb_driven_pd_click();
    void CMB_DRIVER_SHAFT_Click();
    void CMB_DRIVEN_SHAFT_Click();
    void CMB_SECTION_Click();
    void CMB_MOTOR_FRAME_SIZE_Click();
    void OPT_DRIVER_FIXED_CLICK();
    void OPT_DRIVER_VARIABLE_Click();
    void OPT_DRIVEN_FIXED_CLICK();
    void OPT_DRIVEN_VARIABLE_Click();
    void List1_Click();
    void List1_MouseUp();
    void TXT_DRIVER_RPM_KeyPress();
    void TXT_DRIVEN_RPM_KeyPress();
    void TXT_CENTER_DIST_KeyPress();

    // Driver.
    QGroupBox* Frame1;  // "DRIVER"
    QLabel* LBL_DRIVER_RPM;
    QLineEdit* TXT_DRIVER_RPM;
    QLabel* LBL_DRIVER_SHAFT;
    QComboBox* CMB_DRIVER_SHAFT;
    QRadioButton* OPT_DRIVER_FIXED;
    QRadioButton* OPT_DRIVER_VARIABLE;
    // Driven.
    QGroupBox* Frame2;  // "DRIVEN"
    QLabel* LBL_DRIVEN_RPM;
    QLineEdit* TXT_DRIVEN_RPM;
    QLabel* LBL_DRIVEN_SHAFT;
    QComboBox* CMB_DRIVEN_SHAFT;
    QRadioButton* OPT_DRIVEN_FIXED;
    QRadioButton* OPT_DRIVEN_VARIABLE;  // hidden: the driven sheave is always fixed
    // Section, frame, centre distance.
    QLabel* Label3;  // "V-BELT SECTION"
    QComboBox* CMB_SECTION;
    QLabel* LBL_MOTOR_FRAME_SIZE;
    QComboBox* CMB_MOTOR_FRAME_SIZE;
    QLabel* LBL_CENTER_DIST;
    QLineEdit* TXT_CENTER_DIST;
    // The two selection frames.
    QGroupBox* Frame3;  // "DRIVER  SELECTION"
    QComboBox* CMB_DRIVER_PD;
    QLineEdit* TXT_DRIVER_PART_NUMBER;
    QLineEdit* TXT_DRIVER_OD;
    QLineEdit* TXT_DRIVER_BUSHING;
    QLineEdit* TXT_DRIVER_BUSHING_PN;
    QLineEdit* TXT_DRIVER_KEYWAY;
    Padlock* pic_driver_locked;
    Padlock* pic_driver_unlocked;
    QGroupBox* Frame4;  // "DRIVEN  SELECTION"
    QComboBox* CMB_DRIVEN_PD;
    QLineEdit* TXT_DRIVEN_PART_NUMBER;
    QLineEdit* TXT_DRIVEN_OD;
    QLineEdit* TXT_DRIVEN_BUSHING;
    QLineEdit* TXT_DRIVEN_BUSHING_PN;
    QLineEdit* TXT_DRIVEN_KEYWAY;
    Padlock* pic_driven_locked;
    Padlock* pic_driven_unlocked;
    // The combination list.
    QLineEdit* Text1;    // the combination list's column heading, " RPM    Driver PD    Driven PD"
    QListWidget* List1;  // the stock combinations near the wanted speed, one pair a line
    QLineEdit* txt_loading;
    // Results.
    QLabel* LBL_BEST_MATCH_RPM;
    QLineEdit* TXT_BEST_MATCH_RPM;
    QLabel* LBL_MIN_RPM;
    QLineEdit* TXT_MIN_RPM;
    QLabel* LBL_MAX_RPM;
    QLineEdit* txt_max_rpm;
    QLabel* Label1;  // "SPEED RATIO"
    QLineEdit* TXT_SPEED_RATIO;
    QLabel* Label2;  // "MAX HP / BELT"
    QLineEdit* TXT_HP_CORR;
    QLabel* LBL_BELT_LENGTH;
    QLineEdit* txt_belt_length;
    QLabel* LBL_CLEARANCE;
    QLineEdit* TXT_CLEARANCE;
    QLabel* Label24;  // "BELT #"
    QLineEdit* TXT_BELT_NUMBER;
    QLabel* Label25;  // "BELT PART #"
    QLineEdit* TXT_BELT_PART_NUMBER;
    std::vector<QFrame*> Line;  // Line1 .. Line7 at [1] .. [7]: the speed range's connectors

    QPushButton* Command1;  // "Auto Select"
    QPushButton* Command4;  // "NEMA Standard Frames"
    QPushButton* Command5;  // "Load"
    QPushButton* Command6;  // "Save"
    QPushButton* BTN_PRINT_FORM;
    QPushButton* Command2;  // "Help"
    QPushButton* BTN_QUIT;

    // Window state.
    SheaveCatalogue sheave_table;
    QString belt_section;
    QString driver_type;
    QString driven_type;
    QString driver_bore;
    QString driven_bore;
    int driver_row = 0;
    int driven_row = 0;
    bool list_clicked = false;
    bool loading_input_set = false;
    KeptPair kept;  // best_driver_row, best_driven_row, best_rpm

  private:
    // A selection frame's captions, unnamed: "PITCH DIA" beside the picker, then "PART #", "O.D.",
    // "BUSHING", "BUSHING PART #" and "KEYWAY" before the sheave's boxes.
    struct SelectionCaptions {
        QLabel* pitchDia = nullptr;
        std::array<QLabel*, 5> rows{};
    };

    void createControls();
    void createResultControls();
    void layOut();
    QHBoxLayout* layOutSides();
    QHBoxLayout* layOutSelections();
    QHBoxLayout* layOutResults();
    QGridLayout* layOutSpeedRange();
    void wireFields();
    void wirePicks();
    void describeInputSet();

    SheaveKeys keys() const;
    void showSpeedRange(bool on);
    void setBoxColour(QLineEdit* box, BoxColour colour);
    void writeLayout(const LayoutTexts& t, bool withBeltNumber);
    // The steps of the pair selection: the inputs read from the window (the side types, bores and
    // section kept as the window's state), the search with the window painted as it runs, the kept
    // pair marked in the combination list, and the pair's results written.
    SearchInputs readSearchInputs();
    SearchOutcome searchPairs(const SearchInputs& in);
    void markKeptPair();
    void writePairResults(const PairTexts& r);
    // The kept pair's outside diameters.
    double keptOd(Side side) const;

    // A driver or driven speed of 0 or less is refused once per action, however many selections
    // it runs: the refused box shows its accepted speed again and the action goes on with the
    // speeds as they now show. True, and the rest of the action changes nothing, when the speed
    // refused is the one `entered` (an Enter in that box) or shows its accepted text already.
    bool speedRefused(const QLineEdit* entered = nullptr);

    // One user action: the writer its selections share, and the one refusal it shows.
    class Action {
      public:
        explicit Action(V_BELT& w) : w_(w), scope_(w.action_) { ++w_.action_depth_; }
        ~Action() {
            if (--w_.action_depth_ == 0) w_.speed_refused_ = false;
        }
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

      private:
        V_BELT& w_;
        ActionWriter::Scope scope_;
    };

    SelectionCaptions driverCaptions_;
    SelectionCaptions drivenCaptions_;
    // One writer for each user action, however many selections its handlers run.
    ActionWriter action_;
    int action_depth_ = 0;
    bool speed_refused_ = false;
    // The pair selection is running: a second request meanwhile is ignored.
    bool selecting_ = false;
};

}  // namespace kvt
