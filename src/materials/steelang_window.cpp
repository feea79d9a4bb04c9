/*
 * Lists the angles of one shape family and shows the picked one in eleven boxes, with metric or
 * inch captions. Form_Load sets the captions, makes room for them and loads the rows through
 * loadAngles, which keeps them in rows_ in the order of the list. A pick arrives at showRow, which
 * stores its number in angle_row_ and has ShowAngleRow write the texts.
 */
#include "materials/steelang_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/fields.h"
#include "common/window_parts.h"
#include "materials/shape_sketch.h"
#include "shell/general.h"

namespace kvt {

// createControls has to come first, since the other two steps use the pointers it sets. Combo1,
// Command3 and Command4 are inherited; this class only places them and gives them their turn in
// the tab order.
SteelAng::SteelAng() : ShapeWindow(kName) {
    setWindowTitle(QStringLiteral("Steel Standard Angles"));
    createControls();
    layOut();
    wireFields();
}

void SteelAng::createControls() {
    createFrame(0);
    Label7 = NewLabel(this, "Label7", QStringLiteral("Leg 1  x  Leg 2  x  Thickness"));
    Label5 = newHeading("Label5", QStringLiteral("Angle Section"));
    lblsize = NewCaption(this, "lblsize", QStringLiteral("Leg 1 (in)"));
    txtaleg1 = NewBox(this, "txtaleg1", kHelpId);
    Label3 = NewCaption(this, "Label3", QStringLiteral("Leg 2 (in)"));
    txtaleg2 = NewBox(this, "txtaleg2", kHelpId);
    lblwall = NewCaption(this, "lblwall", QStringLiteral("Thickness (in)"));
    txtathickness = NewBox(this, "txtathickness", kHelpId);
    lblwt = NewCaption(this, "lblwt", QStringLiteral("Weight (lb/ft)"));
    txtaweight = NewBox(this, "txtaweight", kHelpId);
    Label4 = NewCaption(this, "Label4", QStringLiteral("Area (in2)"));
    txt_area = NewBox(this, "txt_area", kHelpId);
    lblx = NewCaption(this, "lblx", QStringLiteral("y (in)"));
    TXT_Y = NewBox(this, "TXT_Y", kHelpId);
    Label8 = NewCaption(this, "Label8", QStringLiteral("I x-x (in4)"));
    TXTaIXX = NewBox(this, "TXTaIXX", kHelpId);
    lbly = NewCaption(this, "lbly", QStringLiteral("x (in)"));
    txt_x = NewBox(this, "txt_x", kHelpId);
    Label1 = NewCaption(this, "Label1", QStringLiteral("I y-y (in4)"));
    TXTaiYY = NewBox(this, "TXTaiYY", kHelpId);
    lblz = NewCaption(this, "lblz", QStringLiteral("y (in)"));
    txt_z = NewBox(this, "txt_z", kHelpId);
    Label6 = NewCaption(this, "Label6", QStringLiteral("I z-z (in4)"));
    txtaizz = NewBox(this, "txtaizz", kHelpId);

    // Each sketch is a picture about 43 pixels square.
    Picture1 = new ShapeSketch(this, ShapeSketch::Kind::AngleXX, Px(645));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new ShapeSketch(this, ShapeSketch::Kind::AngleYY, Px(645));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture3 = new ShapeSketch(this, ShapeSketch::Kind::AngleZZ, Px(645));
    Picture3->setObjectName(QStringLiteral("Picture3"));
}

void SteelAng::layOut() {
    // The sketches are the tightest fit across: 5400 plus their 645 comes to 6045 of the window's
    // 6060. Downwards the buttons come last, at 3600 + 315 = 3915 of 4116.
    PlaceInTwips({{Combo1, 1800, 360, 2955, 288},
                  {Command4, 3540, 3600, 1095, 315},
                  {Command3, 4800, 3600, 1095, 315},
                  {Label7, 1860, 120, 3555, 195},
                  {Label5, 240, 420, 1515, 255},
                  {lblsize, 240, 960, 1515, 255},
                  {txtaleg1, 1800, 900, 1215, 315},
                  {Label3, 240, 1500, 1515, 255},
                  {txtaleg2, 1800, 1440, 1215, 315},
                  {lblwall, 60, 2040, 1695, 255},
                  {txtathickness, 1800, 1980, 1215, 315},
                  {lblwt, 0, 2580, 1755, 255},
                  {txtaweight, 1800, 2520, 1215, 315},
                  {Label4, 0, 3120, 1755, 255},
                  {txt_area, 1800, 3060, 1215, 315},
                  {lblx, 3240, 960, 915, 255},
                  {TXT_Y, 4200, 900, 1095, 315},
                  {Label8, 3240, 1320, 915, 255},
                  {TXTaIXX, 4200, 1260, 1095, 315},
                  {lbly, 3240, 1860, 915, 255},
                  {txt_x, 4200, 1800, 1095, 315},
                  {Label1, 3240, 2220, 915, 255},
                  {TXTaiYY, 4200, 2160, 1095, 315},
                  {lblz, 3240, 2760, 915, 255},
                  {txt_z, 4200, 2700, 1095, 315},
                  {Label6, 3240, 3120, 915, 255},
                  {txtaizz, 4200, 3060, 1095, 315},
                  // Each sketch beside its pair of boxes, at its own size.
                  {Picture1, 5400, 1000},
                  {Picture2, 5400, 1900},
                  {Picture3, 5400, 2800}});
    FixedTwipSize(this, 6060, 4116);
}

void SteelAng::wireFields() {
    // In the tab order: the left column, then each distance before its moment.
    boxes = {{txtaleg1, &AngleTexts::leg1},
             {txtaleg2, &AngleTexts::leg2},
             {txtathickness, &AngleTexts::thickness},
             {txtaweight, &AngleTexts::weight},
             {txt_area, &AngleTexts::area},
             {TXT_Y, &AngleTexts::y},
             {TXTaIXX, &AngleTexts::ixx},
             {txt_x, &AngleTexts::x},
             {TXTaiYY, &AngleTexts::iyy},
             {txt_z, &AngleTexts::z},
             {txtaizz, &AngleTexts::izz}};
    SetTabOrder({Combo1, txtaleg1, txtaleg2, txtathickness, txtaweight, txt_area, TXT_Y, TXTaIXX, txt_x,
                 TXTaiYY, txt_z, txtaizz, Command4, Command3});
}

void SteelAng::Form_Load() {
    SetAngleCaptions();
    // The right-hand captions end where they stand; where the font needs more room than their
    // places give, the column grows to the left, towards the boxes of the left-hand column.
    const auto need = [](QLabel* l) { return std::pair<QWidget*, int>{l, l->sizeHint().width()}; };
    FitCaptions({need(lblx), need(Label8), need(lbly), need(Label1), need(lblz), need(Label6)});
    if (si())
        LoadMetricAngles();
    else
        LoadInchAngles();
}

void SteelAng::SetAngleCaptions() {
    SetCaptions(si(), {{lblsize, "Leg 1 (in)", "Leg 1 (mm)"},
                       {Label3, "Leg 2 (in)", "Leg 2 (mm)"},
                       {lblwall, "Thickness (in)", "Thickness (mm)"},
                       {lblwt, "Weight (lb/ft)", "Weight (kg/m)"},
                       {Label4, "Area (in2)", "Area (mm2)"},
                       {lblx, "y (in)", "y (mm)"},
                       {Label8, "I x-x (in4)", "I x-x (mm4)"},
                       {lbly, "x (in)", "x (mm)"},
                       {Label1, "I y-y (in4)", "I y-y (mm4)"},
                       {lblz, "y (in)", "y (mm)"},
                       {Label6, "I z-z (in4)", "I z-z (mm4)"}});
}

void SteelAng::LoadMetricAngles() { loadAngles(true); }

void SteelAng::LoadInchAngles() { loadAngles(false); }

// The weight factor comes from the material set at this moment and goes into the rows as they are
// built. A later change of shape_material therefore does not reach rows_ until the family is
// loaded again.
void SteelAng::loadAngles(bool metric) {
    const double k = AngleWeightFactor(GENERAL().shape_material, metric);
    ShapeFamily family = readFamily(kAngleFields, kAngleCapacity);
    rows_ = AngleRows(family, metric, k);
    QStringList items;
    // Items are added in the order of rows_, which is what lets a list position find its row.
    // rows_ is already complete when listRows runs, so a row shown from then on belongs to the new
    // family.
    for (const AngleRow& r : rows_) items << AngleItem(r, metric);
    listRows(items);
    reportLoad(family, kAngleCapacity);
}

void SteelAng::showRow(int row) {
    angle_row_ = row;
    ShowAngleRow();
}

void SteelAng::ShowAngleRow() {
    // Rows count from 1, and the starting value 0 stands for none. With 3 rows, 1 shows rows_[0]
    // and 3 shows rows_[2], while 0 and 4 leave the boxes as they are.
    if (angle_row_ < 1 || angle_row_ > static_cast<int>(rows_.size())) return;
    // The texts are made for the unit system si() reports now, not for the flag loadAngles was
    // given. Form_Load keeps the two equal; a direct call of LoadMetricAngles or LoadInchAngles
    // has to do the same.
    boxes.write(AngleBoxTexts(rows_[angle_row_ - 1], si()), false);
}

}  // namespace kvt
