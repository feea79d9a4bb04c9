#include "mechanical/shafts/torsion_window.h"

#include <QGridLayout>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/print/print_request.h"

namespace kvt {

namespace {

QString ShearModulusDefault(bool si) { return si ? QStringLiteral("80000") : QStringLiteral("11500000"); }

}  // namespace

torsion::torsion() : ToolWindow(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("TORSIONAL  DEFLECTION  OF  SHAFTING"));
    setHelpContextId(kHelpId);

    createTorsionBoxes(this, kHelpId);
    Label1 = NewCaption(this, "Label1");
    Label10 = NewCaption(this, "Label10");
    Label6 = NewCaption(this, "Label6");
    Label11 = NewCaption(this, "Label11");
    Label12 = NewCaption(this, "Label12");
    Label2 = NewCaption(this, "Label2");
    Label3 = NewCaption(this, "Label3");
    Label5 = NewCaption(this, "Label5");
    Label7 = NewCaption(this, "Label7");
    Label8 = NewCaption(this, "Label8");
    Command5 = NewButton(this, "Command5", QStringLiteral("Load"), kHelpId, &torsion::Command5_Click);
    Command6 = NewButton(this, "Command6", QStringLiteral("Save"), kHelpId, &torsion::Command6_Click);
    Command4 = NewButton(this, "Command4", QStringLiteral("Clear"), kHelpId, &torsion::Command4_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &torsion::Command3_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &torsion::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &torsion::Command1_Click);

    // Captions, boxes in the tab order's column, and the buttons at the right edge from the power
    // row (Load) down to the maximum shear stress row (Exit).
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {Label1, txt_L},      {Label10, txt_d},        {Label6, txt_g}, {Label11, txt_RPM},
        {Label12, txt_power}, {Label2, txt_torque},    {Label3, txt_J}, {Label5, txt_z},
        {Label7, txt_twist},  {Label8, txt_max_stress}};
    for (int i = 0; i < 10; ++i) {
        rows[i].second->setFixedWidth(84);
        AddCaptionRow(grid, i, rows[i].first, rows[i].second);
    }
    QPushButton* const buttons[] = {Command5, Command6, Command4, Command3, Command2, Command1};
    for (int i = 0; i < 6; ++i) {
        buttons[i]->setFixedWidth(64);
        grid->addWidget(buttons[i], 4 + i, 3);
    }
    grid->setColumnStretch(2, 1);
    // The window keeps its designed inside size, 5976 by 4500 twips.
    setFixedSize(Px(5976), Px(4500));

    installTorsionFields();

    SetTabOrder({txt_L, txt_d, txt_g, txt_RPM, txt_power, txt_torque, txt_J, txt_z, txt_twist, txt_max_stress,
                 Command6, Command5, Command1, Command2, Command3, Command4});

    inputSet_.title = QStringLiteral("TORSIONAL DEFLECTION");
    inputSet_.defaultFileName = QStringLiteral("torsion.dta");
    inputSet_.loadDialogTitle = QStringLiteral("Load data...");
    inputSet_.items = {Field(QStringLiteral("Length"), txt_L),
                       Field(QStringLiteral("Diameter"), txt_d),
                       Field(QStringLiteral("G"), txt_g),
                       Field(QStringLiteral("RPM"), txt_RPM),
                       Field(QStringLiteral("HP"), txt_power),
                       Field(QStringLiteral("Torque"), txt_torque),
                       Field(QStringLiteral("J"), txt_J),
                       Field(QStringLiteral("Z"), txt_z),
                       Field(QStringLiteral("Deflection"), txt_twist),
                       Field(QStringLiteral("Max stress"), txt_max_stress)};
}

void torsion::Form_Load() {
    const bool si = GENERAL().units_si;
    Label1->setText(si ? QStringLiteral("Shaft Length (mm)") : QStringLiteral("Shaft Length (in)"));
    Label10->setText(si ? QStringLiteral("Shaft Diameter (mm)") : QStringLiteral("Shaft Diameter (in)"));
    Label6->setText(si ? QStringLiteral("Shear Modulus of Elasticity (MPa)")
                       : QStringLiteral("Shear Modulus of Elasticity (psi)"));
    Label11->setText(QStringLiteral("Shaft Speed (rpm)"));
    Label12->setText(si ? QStringLiteral("Transmitted Power (kW)")
                        : QStringLiteral("Transmitted Power (hp)"));
    Label2->setText(si ? QStringLiteral("Applied Torque (N-m)") : QStringLiteral("Applied Torque (in-lb)"));
    Label3->setText(si ? QStringLiteral("Polar Moment of Inertia (mm4)")
                       : QStringLiteral("Polar Moment of Inertia (in4)"));
    Label5->setText(si ? QStringLiteral("Polar Section Modulus (mm3)")
                       : QStringLiteral("Polar Section Modulus (in3)"));
    Label7->setText(QStringLiteral("Torsional Deflection (deg)"));
    Label8->setText(si ? QStringLiteral("Maximum Shear Stress (MPa)")
                       : QStringLiteral("Maximum Shear Stress (psi)"));
    txt_g->setText(ShearModulusDefault(si));
    txt_L->setFocus(Qt::OtherFocusReason);
}

void torsion::Command1_Click() { unloadSelf(); }

void torsion::Command2_Click() { PrintWindow(this); }

void torsion::Command3_Click() { platform().postKey(Qt::Key_F1); }

void torsion::Command4_Click() {
    for (QLineEdit* box :
         {txt_L, txt_d, txt_RPM, txt_power, txt_torque, txt_J, txt_z, txt_max_stress, txt_twist})
        box->clear();
    txt_g->setText(ShearModulusDefault(GENERAL().units_si));
    txt_L->setFocus(Qt::OtherFocusReason);
}

void torsion::Command5_Click() { LoadInputSet(this, inputSet_, GENERAL().data_path); }

void torsion::Command6_Click() { SaveInputSet(this, inputSet_, GENERAL().data_path); }

}  // namespace kvt
