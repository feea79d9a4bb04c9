/*
 * Builds the controls of the shaft torsion solver and runs its solves on their texts. An Enter
 * handler picks a solve function, and runTorsionSolve reads the boxes, passes the texts through it
 * and writes the result back. Boxes must be created before captions, defaults or field behaviour
 * are applied, because those use the pointers, and the binding must be installed before a solve
 * runs.
 */
#include "mechanical/shafts/torsion_boxes.h"

#include "common/window_parts.h"

namespace kvt {

void TorsionBoxes::createTorsionBoxes(int boxWidth) {
    const int help = helpContextId();
    txt_L = NewBox(this, "txt_L", help, boxWidth);
    txt_d = NewBox(this, "txt_d", help, boxWidth);
    txt_g = NewBox(this, "txt_g", help, boxWidth);
    txt_RPM = NewBox(this, "txt_RPM", help, boxWidth);
    txt_power = NewBox(this, "txt_power", help, boxWidth);
    txt_torque = NewBox(this, "txt_torque", help, boxWidth);
    txt_J = NewBox(this, "txt_J", help, boxWidth);
    txt_z = NewBox(this, "txt_z", help, boxWidth);
    txt_twist = NewBox(this, "txt_twist", help, boxWidth);
    txt_max_stress = NewBox(this, "txt_max_stress", help, boxWidth);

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
}

void TorsionBoxes::setTorsionCaptions() {
    // Speed is in rpm in both systems, so it has no metric wording.
    SetCaptions(si(), {{Label1, "Shaft Length (in)", "Shaft Length (mm)"},
                       {Label10, "Shaft Diameter (in)", "Shaft Diameter (mm)"},
                       {Label6, "Shear Modulus of Elasticity (psi)", "Shear Modulus of Elasticity (MPa)"},
                       {Label11, "Shaft Speed (rpm)", nullptr},
                       {Label12, "Transmitted Power (hp)", "Transmitted Power (kW)"},
                       {Label3, "Polar Moment of Inertia (in4)", "Polar Moment of Inertia (mm4)"},
                       {Label5, "Polar Section Modulus (in3)", "Polar Section Modulus (mm3)"},
                       {Label8, "Maximum Shear Stress (psi)", "Maximum Shear Stress (MPa)"}});
}

void TorsionBoxes::installTorsionFields() {
    // Every member here is a QString, so a box paired with the wrong one still compiles.
    boxes = {{txt_d, &TorsionTexts::d},         {txt_L, &TorsionTexts::L},
             {txt_g, &TorsionTexts::g},         {txt_RPM, &TorsionTexts::rpm},
             {txt_power, &TorsionTexts::power}, {txt_torque, &TorsionTexts::torque},
             {txt_J, &TorsionTexts::J},         {txt_z, &TorsionTexts::z},
             {txt_twist, &TorsionTexts::twist}, {txt_max_stress, &TorsionTexts::max_stress}};
    // Each handler runs as one action, so a failed result beeps once whatever the handler adds.
    NumericField(txt_L, AsAction(this, &TorsionBoxes::txt_L_KeyPress));
    // The member pointer dispatches virtually, so a window's override of the handler runs.
    NumericField(txt_d, AsAction(this, &TorsionBoxes::txt_d_KeyPress));
    NumericField(txt_g, AsAction(this, &TorsionBoxes::txt_G_KeyPress));
    NumericField(txt_RPM, AsAction(this, &TorsionBoxes::txt_rpm_KeyPress));
    NumericField(txt_power, AsAction(this, &TorsionBoxes::txt_power_KeyPress));
    NumericField(txt_torque, AsAction(this, &TorsionBoxes::txt_torque_KeyPress));
    NumericField(txt_twist, AsAction(this, &TorsionBoxes::txt_twist_KeyPress));
    NumericField(txt_max_stress, AsAction(this, &TorsionBoxes::txt_max_stress_KeyPress));
    // Still solve inputs: without a positive diameter, CalcFromDiameter takes twist and stress
    // from the J and Z already shown.
    SkipField(txt_J);
    SkipField(txt_z);
}

// Two round values, not a conversion: 80000 MPa x 145 is 11600000 psi.
void TorsionBoxes::putShearModulusDefault() { txt_g->setText(UnitText(si(), "11500000", "80000")); }

void TorsionBoxes::runTorsionSolve(TorsionResult (*solve)(const TorsionTexts&, bool)) {
    ActionWriter::Scope action(action_);
    // The result starts as a copy of the texts read, so a step whose inputs are not positive
    // leaves its box text as it was.
    boxes.write(action_.writer(), solve(boxes.read(), si()));
}

// The qualifier is needed, as the plain name would find this member. Diameter 1 in and torque 360
// in-lb show Z as 0.196, giving 360 / 0.196 = 1836.735 psi.
void TorsionBoxes::CalcFromDiameter() { runTorsionSolve(&kvt::CalcFromDiameter); }
// Speed wins over torque: 10 hp at 1750 rpm rewrites the torque as 63000 x 10 / 1750 = 360 in-lb.
void TorsionBoxes::txt_power_KeyPress() { runTorsionSolve(&PowerSolve); }
void TorsionBoxes::txt_rpm_KeyPress() { runTorsionSolve(&SpeedSolve); }
void TorsionBoxes::txt_torque_KeyPress() { runTorsionSolve(&TorqueSolve); }
void TorsionBoxes::txt_twist_KeyPress() { runTorsionSolve(&TwistSolve); }
// Replaces the diameter: 360 in-lb at 1800 psi needs Z = 0.2 in3, so about 1.006 in.
void TorsionBoxes::txt_max_stress_KeyPress() { runTorsionSolve(&StressSolve); }

}  // namespace kvt
