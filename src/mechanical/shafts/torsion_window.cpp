#include "mechanical/shafts/torsion_window.h"

#include <QGridLayout>

#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

torsion::torsion() : TorsionBoxes(kName, kHelpId) {
    setWindowTitle(QStringLiteral("TORSIONAL  DEFLECTION  OF  SHAFTING"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void torsion::createControls() {
    createTorsionBoxes(84);
    Command5 = NewButton(this, "Command5", QStringLiteral("Load"), kHelpId, &torsion::Command5_Click);
    Command6 = NewButton(this, "Command6", QStringLiteral("Save"), kHelpId, &torsion::Command6_Click);
    Command4 = NewButton(this, "Command4", QStringLiteral("Clear"), kHelpId, &torsion::Command4_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &torsion::Command3_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &torsion::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &torsion::Command1_Click);
}

void torsion::layOut() {
    // Captions, boxes in the tab order's column, and the buttons at the right edge from the power
    // row (Load) down to the maximum shear stress row (Exit).
    QGridLayout* grid = CaptionGrid({{Label1, txt_L},
                                     {Label10, txt_d},
                                     {Label6, txt_g},
                                     {Label11, txt_RPM},
                                     {Label12, txt_power},
                                     {Label2, txt_torque},
                                     {Label3, txt_J},
                                     {Label5, txt_z},
                                     {Label7, txt_twist},
                                     {Label8, txt_max_stress}},
                                    8, 4);
    int row = 4;
    for (QPushButton* b : {Command5, Command6, Command4, Command3, Command2, Command1}) {
        b->setFixedWidth(64);
        grid->addWidget(b, row++, 3);
    }
    grid->setColumnStretch(2, 1);
    setLayout(Inset(grid, QMargins(10, 8, 10, 8)));
    // The window keeps its inside size, 5976 by 4500 twips.
    FixedTwipSize(this, 5976, 4500);
}

void torsion::wireFields() {
    installTorsionFields();
    SetTabOrder({txt_L, txt_d, txt_g, txt_RPM, txt_power, txt_torque, txt_J, txt_z, txt_twist, txt_max_stress,
                 Command6, Command5, Command1, Command2, Command3, Command4});
}

void torsion::describeInputSet() {
    inputSet.title = QStringLiteral("TORSIONAL DEFLECTION");
    inputSet.defaultFileName = QStringLiteral("torsion.dta");
    inputSet.items = {Field(QStringLiteral("Length"), txt_L),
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
    setTorsionCaptions();
    SetCaptions(si(), {{Label2, "Applied Torque (in-lb)", "Applied Torque (N-m)"},
                       {Label7, "Torsional Deflection (deg)", nullptr}});
    putShearModulusDefault();
    txt_L->setFocus(Qt::OtherFocusReason);
}

void torsion::Command1_Click() { unloadSelf(); }

void torsion::Command2_Click() { PrintSelf(); }

void torsion::Command3_Click() { SendHelpKey(); }

void torsion::Command4_Click() {
    for (QLineEdit* box :
         {txt_L, txt_d, txt_RPM, txt_power, txt_torque, txt_J, txt_z, txt_max_stress, txt_twist})
        box->clear();
    putShearModulusDefault();
    txt_L->setFocus(Qt::OtherFocusReason);
}

void torsion::Command5_Click() { loadInputSet(); }

void torsion::Command6_Click() { saveInputSet(); }

}  // namespace kvt
