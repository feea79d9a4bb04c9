#pragma once
// The channel browser (Structural > Steel Channels, Aluminum Channels): the requested family of
// channels by designation; pick one to read its dimensions, weight, area, moments of inertia and
// the distance x from the back of the web to the y-y axis.
#include <vector>

#include "materials/shape_calc.h"
#include "materials/shape_window.h"

class QLabel;
class QLineEdit;

namespace kvt {

class ShapeSketch;

class stl_chan : public ShapeWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "stl_chan";

    stl_chan();
    void Form_Load() override;

    void SetChannelLabels();
    void LoadChannels();
    void ShowChannel();

    QLineEdit* txtwsize;
    QLineEdit* txtwflange;
    QLineEdit* txtwwt;
    QLineEdit* txtwweb;
    QLineEdit* txtwflangethk;
    QLineEdit* txtwarea;
    QLineEdit* TXTWIXX;
    QLineEdit* TXTWIYY;
    QLineEdit* txtx;
    QLabel* Label1;   // above the list
    QLabel* lblsize;  // "Channel Section"
    QLabel* Label6;   // "Channel Height (in)"
    QLabel* lblwt;    // "Flange Width (in)"
    QLabel* Label3;   // "Weight (lb/ft)"
    QLabel* lblwall;
    QLabel* Label2;         // "Flange Thickness (in)"
    QLabel* Label4;         // "Area (in2)"
    QLabel* Label5;         // "I x-x (in4)"
    QLabel* Label7;         // "I y-y (in4)"
    QLabel* Label8;         // "x (in)"
    ShapeSketch* Picture1;  // the channel about x-x
    ShapeSketch* Picture2;  // about y-y

  protected:
    void showRow(int row) override;

  private:
    void createControls();
    void layOut();
    void wireFields();

    std::vector<ChannelRow> rows_;
    int channel_row_ = 0;
};

}  // namespace kvt
