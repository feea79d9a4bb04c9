/*
 * Lists the I-beams of one shape family and shows the picked one in eight boxes. The unit system
 * settles three things at loading: the captions, the flag BeamRows works with and the wording of
 * the list items. The rows stay in rows_ in list order; a pick reaches showRow, which stores its
 * number in beam_row_ and has ShowBeam write the texts through the box binding.
 */
#include "materials/wbeams_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/window_parts.h"
#include "materials/shape_sketch.h"

namespace kvt {

Wbeams::Wbeams() : ShapeWindow(kName) {
    setWindowTitle(QStringLiteral("Steel Standard W-Beams"));
    createControls();
    layOut();
    wireFields();
}

void Wbeams::createControls() {
    createFrame(190);
    Label8 = newHeading("Label8", QStringLiteral("I-Beam Section"));
    Label7 = NewLabel(this, "Label7");
    const int boxWidth = 110;
    txtwdepth = NewBox(this, "txtwdepth", kHelpId, boxWidth);
    txtwflange = NewBox(this, "txtwflange", kHelpId, boxWidth);
    txtwflangethk = NewBox(this, "txtwflangethk", kHelpId, boxWidth);
    txtwwt = NewBox(this, "txtwwt", kHelpId, boxWidth);
    txtwweb = NewBox(this, "txtwweb", kHelpId, boxWidth);
    txtwarea = NewBox(this, "txtwarea", kHelpId, boxWidth);
    TXTWIXX = NewBox(this, "TXTWIXX", kHelpId, boxWidth);
    TXTWIYY = NewBox(this, "TXTWIYY", kHelpId, boxWidth);
    lblsize = NewCaption(this, "lblsize");
    lblwt = NewCaption(this, "lblwt");
    Label2 = NewCaption(this, "Label2");
    Label3 = NewCaption(this, "Label3");
    lblwall = NewCaption(this, "lblwall");
    Label4 = NewCaption(this, "Label4");
    Label6 = NewCaption(this, "Label6");
    Label1 = NewCaption(this, "Label1");
    Picture1 = new ShapeSketch(this, ShapeSketch::Kind::BeamXX, 64);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new ShapeSketch(this, ShapeSketch::Kind::BeamYY, 64);
    Picture2->setObjectName(QStringLiteral("Picture2"));
}

void Wbeams::layOut() {
    layOutBrowser(Label8, Label7,
                  {{lblsize, txtwdepth},
                   {lblwt, txtwflange},
                   {Label2, txtwflangethk},
                   {Label3, txtwwt},
                   {lblwall, txtwweb},
                   {Label4, txtwarea}},
                  [this](QGridLayout* grid) {
                      AddCaptionRow(grid, 1, Label6, TXTWIXX, 3);
                      grid->addWidget(Picture1, 0, 5, 3, 1, Qt::AlignCenter);
                      AddCaptionRow(grid, 3, Label1, TXTWIYY, 3);
                      grid->addWidget(Picture2, 3, 5, 2, 1, Qt::AlignCenter);
                  });
}

void Wbeams::wireFields() {
    using T = ShapeBeamTexts;
    // Each box is paired with the member it shows, so the order of the pairs does not decide which
    // text a box gets, and it need not follow the tab order below.
    boxes = {
        {txtwwt, &T::weight},           {txtwdepth, &T::depth}, {txtwweb, &T::web}, {txtwflange, &T::flange},
        {txtwflangethk, &T::flangeThk}, {txtwarea, &T::area},   {TXTWIXX, &T::ixx}, {TXTWIYY, &T::iyy}};
    SetTabOrder({Combo1, txtwdepth, txtwflange, txtwflangethk, txtwwt, txtwweb, txtwarea, TXTWIXX, TXTWIYY,
                 Command4, Command3});
}

void Wbeams::Form_Load() {
    SetBeamLabels();
    if (si())
        LoadMetricBeams();
    else
        LoadInchBeams();
}

void Wbeams::SetBeamLabels() {
    // Label7 stands above the list, so its wording goes with the items loadBeams makes:
    // InchBeamItem for inch rows, the plain designation for metric ones. Change the two together.
    SetCaptions(si(), {{Label7, "Depth x Flange", "Designation"},
                       {lblsize, "Depth (in)", "Depth (mm)"},
                       {lblwt, "Flange Width (in)", "Flange Width (mm)"},
                       {Label2, "Flange Thickness (in)", "Flange Thickness (mm)"},
                       {Label3, "Weight (lb/ft)", "Weight (kg/m)"},
                       {lblwall, "Web Thickness (in)", "Web Thickness (mm)"},
                       {Label4, "Area (in2)", "Area (mm2)"},
                       {Label6, "I x-x (in4)", "I x-x (mm4)"},
                       {Label1, "I y-y (in4)", "I y-y (mm4)"}});
}

// The flag of loadBeams means inch, so the inch loader passes true and the metric one false.
void Wbeams::LoadInchBeams() { loadBeams(true); }

void Wbeams::LoadMetricBeams() { loadBeams(false); }

void Wbeams::loadBeams(bool inch) {
    ShapeFamily family = readFamily(kBeamFields, kBeamCapacity);
    rows_ = BeamRows(family, inch);
    QStringList items;
    for (const BeamRow& r : rows_) items << (inch ? InchBeamItem(r) : r.designation);
    listRows(items);
    reportLoad(family, kBeamCapacity);
}

void Wbeams::showRow(int row) {
    beam_row_ = row;
    ShowBeam();
}

void Wbeams::ShowBeam() {
    // Valid numbers run from 1 to rows_.size(), and beam 1 is rows_[0]. The starting value 0, or a
    // number left over from a longer family, returns here with the boxes untouched.
    if (beam_row_ < 1 || beam_row_ > static_cast<int>(rows_.size())) return;
    boxes.write(BeamBoxTexts(rows_[beam_row_ - 1]), false);
}

}  // namespace kvt
