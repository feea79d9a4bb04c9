#pragma once
// The I-beam browser (Structural > Steel I-Beams, Aluminum I-Beams): the family the menu asked
// for, from the shape table of the unit system; pick a beam to read its dimensions, weight, area
// and moments of inertia. Inch rows that give Ixx as 0 have both moments worked out.
#include <vector>

#include "materials/shape_calc.h"
#include "materials/shape_window.h"
#include "shell/kit/box_binding.h"

class QLabel;
class QLineEdit;

namespace kvt {

class ShapeSketch;

class Wbeams : public ShapeWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "Wbeams";

    Wbeams();
    void Form_Load() override;

    void SetBeamLabels();
    void LoadInchBeams();
    void LoadMetricBeams();
    void ShowBeam();

    QLineEdit* txtwdepth;
    QLineEdit* txtwflange;
    QLineEdit* txtwflangethk;
    QLineEdit* txtwwt;
    QLineEdit* txtwweb;
    QLineEdit* txtwarea;
    QLineEdit* TXTWIXX;
    QLineEdit* TXTWIYY;
    QLabel* Label7;  // above the list
    QLabel* Label8;  // "I-Beam Section"
    QLabel* lblsize;
    QLabel* lblwt;
    QLabel* Label2;  // "Flange Thickness (in)"
    QLabel* Label3;  // "Weight (lb/ft)"
    QLabel* lblwall;
    QLabel* Label4;                    // "Area (in2)"
    QLabel* Label6;                    // "I x-x (in4)"
    QLabel* Label1;                    // "I y-y (in4)"
    ShapeSketch* Picture1;             // the beam about x-x, beside TXTWIXX
    ShapeSketch* Picture2;             // about y-y, beside TXTWIYY
    BoxBinding<ShapeBeamTexts> boxes;  // the eight boxes bound to their fields

  protected:
    void showRow(int row) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void loadBeams(bool inch);

    std::vector<BeamRow> rows_;
    int beam_row_ = 0;
};

}  // namespace kvt
