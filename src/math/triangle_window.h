#pragma once
// Triangle Solutions (Math > Triangle Solutions): a drawing of a triangle with a box at each side
// and angle. The user picks which three parts are known, types them into the highlighted boxes and
// presses Enter in any box; the other three parts appear. Sides are in any one unit, angles in
// degrees; the window does not depend on the unit system.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "math/triangle_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class TriangleSketch;

class TRIANGLE : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "TRIANGLE";
    static constexpr char kMenuItem[] = "Triangles";
    static constexpr int kHelpId = 1220;

    TRIANGLE();

    void Form_Load() override;

    // The user picked an entry of the list (ClearTriangle runs it too).
    void Combo1_Click();
    // Enter in any of the six boxes (the field filter swallows the key; the focus stays).
    void SolveTriangle();
    void ClearTriangle();
    void Command1_Click();  // Clear
    void Command2_Click();  // Exit
    void Command3_Click();  // Print

    // The current case, 1 to 5, as the list orders them.
    int solve_case = kThreeSides;

    QLineEdit* B;
    QLineEdit* C;
    QLineEdit* A;
    QLineEdit* GAMMA;
    QLineEdit* BETA;
    QLineEdit* ALPHA;
    QComboBox* Combo1;      // the list of the five cases
    QPushButton* Command1;  // "Clear"
    QPushButton* Command2;  // "Exit"
    QPushButton* Command3;  // "Print"
    QLabel* Label1;         // " SELECT KNOWN ENTITIES:"
    QLabel* lblB;
    QLabel* lblC;
    QLabel* lblA;
    QLabel* lblGamma;
    QLabel* lblBeta;
    QLabel* lblAlpha;
    BoxBinding<TriangleTexts> boxes;  // the six boxes bound to their parts

    // The background of an input box of the current case, and of the others.
    static const QColor kInputColour;
    static const QColor kOtherColour;

  private:
    void createControls();
    void layOut();
    void wireFields();

    TriangleSketch* sketch_ = nullptr;
};

}  // namespace kvt
