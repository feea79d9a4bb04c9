#pragma once
// The torsional-deflection calculator (Mechanical > Torsional Deflection of Shafting): power,
// speed and torque of a solid round shaft, its diameter, length and shear modulus, its polar
// moment of inertia and section modulus, its angle of twist and maximum shear stress. Enter in
// any of the eight input boxes solves the rest (torsion_calc.h). The window's whole state is the
// text of its boxes.
#include <QLabel>
#include <QPushButton>

#include "common/input_set.h"
#include "common/tool_window.h"
#include "mechanical/shafts/torsion_fields.h"

namespace kvt {

class torsion : public ToolWindow, public TorsionBoxes {
    Q_OBJECT
  public:
    static constexpr int kHelpId = 1560;
    static constexpr const char* kName = "torsion";

    torsion();

    void Form_Load() override;

    void Command1_Click();  // Exit
    void Command2_Click();  // Print
    void Command3_Click();  // Help
    void Command4_Click();  // Clear
    void Command5_Click();  // Load
    void Command6_Click();  // Save

    // Captions beside the boxes.
    QLabel* Label1;         // length
    QLabel* Label10;        // diameter
    QLabel* Label6;         // shear modulus
    QLabel* Label11;        // speed
    QLabel* Label12;        // power
    QLabel* Label2;         // torque
    QLabel* Label3;         // J
    QLabel* Label5;         // Z
    QLabel* Label7;         // twist
    QLabel* Label8;         // maximum shear stress
    QPushButton* Command5;  // "Load"
    QPushButton* Command6;  // "Save"
    QPushButton* Command4;  // "Clear"
    QPushButton* Command3;  // "Help"
    QPushButton* Command2;  // "Print"
    QPushButton* Command1;  // "Exit"

    // The saved input set "TORSIONAL DEFLECTION".
    const InputSet& inputSet() const { return inputSet_; }

  private:
    InputSet inputSet_;
};

}  // namespace kvt
