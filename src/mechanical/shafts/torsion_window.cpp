#include "mechanical/shafts/torsion_window.h"

#include <QGridLayout>

#include "common/fields.h"
#include "common/platform.h"
#include "common/registry.h"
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
    auto newLabel = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    Label1 = newLabel("Label1");
    Label10 = newLabel("Label10");
    Label6 = newLabel("Label6");
    Label11 = newLabel("Label11");
    Label12 = newLabel("Label12");
    Label2 = newLabel("Label2");
    Label3 = newLabel("Label3");
    Label5 = newLabel("Label5");
    Label7 = newLabel("Label7");
    Label8 = newLabel("Label8");
    auto newButton = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(true);
        SetHelpContextId(b, kHelpId);
        return b;
    };
    Command5 = newButton("Command5", QStringLiteral("Load"));
    Command6 = newButton("Command6", QStringLiteral("Save"));
    Command4 = newButton("Command4", QStringLiteral("Clear"));
    Command3 = newButton("Command3", QStringLiteral("Help"));
    Command2 = newButton("Command2", QStringLiteral("Print"));
    Command1 = newButton("Command1", QStringLiteral("Exit"));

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
        rows[i].first->setBuddy(rows[i].second);
        rows[i].second->setFixedWidth(84);
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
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
    connect(Command1, &QPushButton::clicked, this, &torsion::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &torsion::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &torsion::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &torsion::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &torsion::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &torsion::Command6_Click);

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

void torsion::Command1_Click() { UnloadWindow(objectName()); }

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
