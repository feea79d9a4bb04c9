#pragma once
// The torsional-deflection calculator (Mechanical > Torsional Deflection of Shafting): power,
// speed and torque of a solid round shaft, its diameter, length and shear modulus, its polar
// moment of inertia and section modulus, its angle of twist and maximum shear stress. Enter in
// any of the eight input boxes solves the rest (torsion_calc.h). The window's whole state is the
// text of its boxes.
#include <QPushButton>

#include "common/input_set.h"
#include "mechanical/shafts/torsion_boxes.h"

namespace kvt {

class torsion : public TorsionBoxes {
    Q_OBJECT
  public:
    static constexpr char kName[] = "torsion";
    static constexpr char kMenuItem[] = "twist";
    static constexpr int kHelpId = 1560;

    torsion();

    void Form_Load() override;

    void Command1_Click();  // Exit
    void Command2_Click();  // Print
    void Command3_Click();  // Help
    void Command4_Click();  // Clear
    void Command5_Click();  // Load
    void Command6_Click();  // Save

    QPushButton* Command5;  // "Load"
    QPushButton* Command6;  // "Save"
    QPushButton* Command4;  // "Clear"
    QPushButton* Command3;  // "Help"
    QPushButton* Command2;  // "Print"
    QPushButton* Command1;  // "Exit"

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();
};

}  // namespace kvt
