/*
 * Lists the channels of one shape family by designation and shows the picked one in nine boxes.
 * Form_Load sets the captions for the unit system, then LoadChannels reads the rows and keeps them
 * in rows_ in the order of the list. A pick reaches showRow, which stores its number in
 * channel_row_ and has ShowChannel fill the boxes.
 */
#include "materials/stl_chan_window.h"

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

stl_chan::stl_chan() : ShapeWindow(kName) {
    setWindowTitle(QStringLiteral("Steel  Standard  Channels"));
    createControls();
    layOut();
    wireFields();
}

// The captions are made without text here; they get their wording from SetChannelLabels, which
// Form_Load calls once the controls exist.
void stl_chan::createControls() {
    createFrame(190);
    lblsize = newHeading("lblsize", QStringLiteral("Channel Section"));
    Label1 = NewLabel(this, "Label1");
    const int boxWidth = 110;
    txtwsize = NewBox(this, "txtwsize", kHelpId, boxWidth);
    txtwflange = NewBox(this, "txtwflange", kHelpId, boxWidth);
    txtwwt = NewBox(this, "txtwwt", kHelpId, boxWidth);
    txtwweb = NewBox(this, "txtwweb", kHelpId, boxWidth);
    txtwflangethk = NewBox(this, "txtwflangethk", kHelpId, boxWidth);
    txtwarea = NewBox(this, "txtwarea", kHelpId, boxWidth);
    TXTWIXX = NewBox(this, "TXTWIXX", kHelpId, boxWidth);
    txtx = NewBox(this, "txtx", kHelpId, boxWidth);
    TXTWIYY = NewBox(this, "TXTWIYY", kHelpId, boxWidth);
    Label6 = NewCaption(this, "Label6");
    lblwt = NewCaption(this, "lblwt");
    Label3 = NewCaption(this, "Label3");
    lblwall = NewCaption(this, "lblwall");
    Label2 = NewCaption(this, "Label2");
    Label4 = NewCaption(this, "Label4");
    Label5 = NewCaption(this, "Label5");
    Label8 = NewCaption(this, "Label8");
    Label7 = NewCaption(this, "Label7");
    Picture1 = new ShapeSketch(this, ShapeSketch::Kind::ChannelXX, 64);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new ShapeSketch(this, ShapeSketch::Kind::ChannelYY, 64);
    Picture2->setObjectName(QStringLiteral("Picture2"));
}

void stl_chan::layOut() {
    layOutBrowser(lblsize, Label1,
                  {{Label6, txtwsize},
                   {lblwt, txtwflange},
                   {Label3, txtwwt},
                   {lblwall, txtwweb},
                   {Label2, txtwflangethk},
                   {Label4, txtwarea}},
                  [this](QGridLayout* grid) {
                      // The captions of the right-hand side start in grid column 3 and the
                      // sketches stand in column 5. Picture1 spans rows 0 and 1, Picture2 rows 2
                      // and 3, so they share no cell.
                      AddCaptionRow(grid, 1, Label5, TXTWIXX, 3);
                      AddCaptionRow(grid, 2, Label8, txtx, 3);
                      AddCaptionRow(grid, 3, Label7, TXTWIYY, 3);
                      grid->addWidget(Picture1, 0, 5, 2, 1, Qt::AlignCenter);
                      grid->addWidget(Picture2, 2, 5, 2, 1, Qt::AlignCenter);
                  });
}

void stl_chan::wireFields() {
    SetTabOrder({Combo1, txtwsize, txtwflange, txtwwt, txtwweb, txtwflangethk, txtwarea, TXTWIXX, txtx,
                 TXTWIYY, Command4, Command3});
}

void stl_chan::Form_Load() {
    SetChannelLabels();
    LoadChannels();
}

void stl_chan::SetChannelLabels() {
    SetCaptions(si(), {{Label1, "Designation", nullptr},
                       {Label6, "Channel Height (in)", "Channel Height (mm)"},
                       {lblwt, "Flange Width (in)", "Flange Width (mm)"},
                       {Label3, "Weight (lb/ft)", "Weight (kg/m)"},
                       {lblwall, "Web Thickness (in)", "Web Thickness (mm)"},
                       {Label2, "Flange Thickness (in)", "Flange Thickness (mm)"},
                       {Label4, "Area (in2)", "Area (mm2)"},
                       {Label5, "I x-x (in4)", "I x-x (mm4)"},
                       {Label7, "I y-y (in4)", "I y-y (mm4)"},
                       {Label8, "x (in)", "x (mm)"}});
}

void stl_chan::LoadChannels() {
    ShapeFamily family = readFamily(kChannelFields, kChannelCapacity);
    rows_ = ChannelRows(family);
    QStringList items;
    for (const ChannelRow& r : rows_) items << r.designation;
    listRows(items);
    reportLoad(family, kChannelCapacity);
}

void stl_chan::showRow(int row) {
    channel_row_ = row;
    ShowChannel();
}

void stl_chan::ShowChannel() {
    // Row numbers start at 1: with 5 rows, 5 reads rows_[4], while 0 (no pick yet) and 6 leave the
    // boxes unchanged.
    if (channel_row_ < 1 || channel_row_ > static_cast<int>(rows_.size())) return;
    const QStringList t = ChannelBoxTexts(rows_[channel_row_ - 1]);
    // This order has to match the list from ChannelBoxTexts, not the screen or the tab order: text
    // 1 goes to the weight box and text 3 to the flange width, though the flange width stands
    // second in the window. Reorder both sides together.
    QLineEdit* boxes[] = {txtwsize, txtwwt,  txtwweb, txtwflange, txtwflangethk,
                          txtwarea, TXTWIXX, TXTWIYY, txtx};
    // value(i) gives an empty text past the end of the list, so a missing entry clears its box,
    // where t[i] would be out of range.
    for (int i = 0; i < 9; ++i) boxes[i]->setText(t.value(i));
}

}  // namespace kvt
