#pragma once
// The angle browser (Structural > Steel / Aluminum Equal and Unequal Angles): the requested family
// of angles, each computed from its legs, thickness and radii as it is read; pick one to read its
// weight, area, the distances that place its centroidal axes and its moments of inertia about
// x-x, y-y and z-z.
#include <vector>

#include "materials/angle_calc.h"
#include "materials/shape_window.h"
#include "shell/kit/box_binding.h"

class QLabel;
class QLineEdit;

namespace kvt {

class ShapeSketch;

class SteelAng : public ShapeWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "SteelAng";

    SteelAng();
    void Form_Load() override;

    void SetAngleCaptions();
    void LoadMetricAngles();
    void LoadInchAngles();
    void ShowAngleRow();

    QLineEdit* txtaleg1;
    QLineEdit* txtaleg2;
    QLineEdit* txtathickness;
    QLineEdit* txtaweight;
    QLineEdit* txt_area;
    QLineEdit* TXT_Y;
    QLineEdit* TXTaIXX;
    QLineEdit* txt_x;
    QLineEdit* TXTaiYY;
    QLineEdit* txt_z;
    QLineEdit* txtaizz;
    QLabel* Label7;  // heading over the list
    QLabel* Label5;  // "Angle Section"
    QLabel* lblsize;
    QLabel* Label3;  // "Leg 2 (in)"
    QLabel* lblwall;
    QLabel* lblwt;
    QLabel* Label4;         // "Area (in2)"
    QLabel* lblx;           // "y (in)", the caption of TXT_Y (the window's given name, though it shows y)
    QLabel* Label8;         // "I x-x (in4)"
    QLabel* lbly;           // "x (in)", the caption of txt_x (the window's given name, though it shows x)
    QLabel* Label1;         // "I y-y (in4)"
    QLabel* lblz;           // "y (in)", the caption of txt_z
    QLabel* Label6;         // "I z-z (in4)"
    ShapeSketch* Picture1;  // the angle about x-x, beside TXT_Y and TXTaIXX
    ShapeSketch* Picture2;  // about y-y, beside txt_x and TXTaiYY
    ShapeSketch* Picture3;  // about z-z, beside txt_z and txtaizz
    BoxBinding<AngleTexts> boxes;  // the eleven boxes bound to their fields

  protected:
    void showRow(int row) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void loadAngles(bool metric);

    std::vector<AngleRow> rows_;
    int angle_row_ = 0;
};

}  // namespace kvt
