#pragma once
// The beam calculator (Mechanical > Stress and Deflection > Beams): span, load, moment of inertia,
// section modulus and elastic modulus in; the maximum deflection and stress (and, for a
// cantilever, the moment at the support) out, for the support and load picked. It recalculates on
// Enter in any input, on every option change, on opening and after a load. The pipe-data window
// hands a pipe's section over through beam_handoff.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <memory>

#include "common/fields.h"
#include "common/input_set.h"
#include "common/platform.h"
#include "mechanical/shafts/beams_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

// What outlives the window: the file name Save and Load offer (the last one saved or loaded).
struct BeamsState {
    QString fileName;
};

class beams : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "beams";
    static constexpr char kMenuItem[] = "beam_str";
    static constexpr int kHelpId = 1540;

    beams();

    // The pipe-data window's "Copy  Data  to  BEAMS  Module": shows the beam window (loading it
    // when it is not open), writes the pipe's moment of inertia, section modulus and elastic
    // modulus into I, Z and E as plain numbers (no unit conversion), empties the three results,
    // puts the focus in E and handles one Enter there: the beam is computed with the span, load
    // and options already in the window, and the focus moves on to Print.
    static beams* beam_handoff(double momentOfInertia, double sectionModulus, double elasticModulus);

    void Form_Load() override;

    // Enter in each input (the shared field filter swallows the key and sends the Tab).
    void L_KeyPress();
    void W_KeyPress();
    void I_KeyPress();
    void z_KeyPress();
    void E_KeyPress();
    // Option changes, from a click or from a load alike.
    void simple_click();
    void rigid_click();
    void cantilevered_click();
    void uniform_click();
    void conc_click();
    void btn_deflection_copy_Click();
    void btn_stress_copy_Click();
    void btn_torque_copy_Click();
    void Command1_Click();  // Print
    void Command2_Click();  // Exit
    void Command3_Click();  // Help
    void Command4_Click();  // Save
    void Command5_Click();  // Load

    // The calculation: reads every box, writes deflection, max_stress and (cantilevers) TORQUE.
    void CalcBeam();

    QLineEdit* L;  // span length
    QLineEdit* W;  // total load
    QLineEdit* I;  // moment of inertia
    QLineEdit* Z;  // section modulus
    QLineEdit* E;  // modulus of elasticity
    // The five inputs bound to their fields: the calculation reads them through it.
    BoxBinding<BeamTexts> boxes;
    QLineEdit* deflection;
    QLineEdit* max_stress;
    QLineEdit* TORQUE;
    QLabel* Label1;          // "Span Length (in)"
    QLabel* Label2;          // "Total Load (lb)"
    QLabel* Label3;          // "Moment of Inertia (in4)"
    QLabel* Label5;          // "Section Modulus (in3)"
    QLabel* Label6;          // "Modulus of Elasticity (psi)"
    QLabel* lbl_deflection;  // "Deflection at Center (in)", or "at Free End" for a cantilever
    QLabel* Label8;          // "Maximum Stress (psi)"
    QLabel* lbl_torque;      // "Torque (in·lb)", the moment at a cantilever's support
    QGroupBox* Frame1;       // "Beam Type"
    QRadioButton* simple;
    QRadioButton* rigid;
    QRadioButton* cantilevered;
    QGroupBox* Frame2;  // "Load Type"
    QRadioButton* uniform;
    QRadioButton* conc;
    QPushButton* btn_deflection_copy;  // "<--------   Copy  to  Clipboard" beside each result
    QPushButton* btn_stress_copy;
    QPushButton* btn_torque_copy;
    QPushButton* Command5;  // "Load"
    QPushButton* Command4;  // "Save"
    QPushButton* Command1;  // "Print"
    QPushButton* Command3;  // "Help"
    QPushButton* Command2;  // "Exit"

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    // The calculation of a user action: a refused box shows its accepted text again and the
    // action goes on with the boxes as they now show; `entered` names the box whose Enter it is,
    // and its own entry refused stops it. During a load a refused box stops it quietly: the
    // calculation that ends the load refuses it.
    void calculate(QString BeamTexts::*entered = nullptr);
    // Writes the results of the boxes as they show (which the calc no longer refuses).
    void writeResults();
    BeamSupport support() const;
    BeamLoad load() const;
    // The torque row: its caption, box and copy button, shown for cantilevers only.
    std::array<QWidget*, 3> torqueRow() const { return {lbl_torque, TORQUE, btn_torque_copy}; }
    void showTorqueRow(bool on);
    void setDeflectionCaption(bool freeEnd);
    // After a hand-over: the focus moves on from E once the handler in progress has returned.
    void moveOnFromE();

    // Set while a saved set is being applied: the option handlers then compute without warning,
    // and the one warning comes from the calculation that ends the load.
    bool loading_ = false;
    // One beep per user action, however many calculations it runs.
    ActionWriter action_;
    // Runs moveOnFromE's step through the platform, so that tests step it.
    std::unique_ptr<PlatformTimer> moveOn_;
};

}  // namespace kvt
