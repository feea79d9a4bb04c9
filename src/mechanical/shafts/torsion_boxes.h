#pragma once
// The ten boxes of the shaft torsion solver, their captions and their Enter handlers: the common
// base of the torsional-deflection window and the line-shaft window, which both carry them. A
// window creates the boxes, lays them out among its own controls, and installs their field
// behaviour; the line-shaft window overrides the handlers to which it adds its bending steps.
#include <QLabel>
#include <QLineEdit>

#include "common/fields.h"
#include "mechanical/shafts/torsion_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class TorsionBoxes : public KitWindow {
    Q_OBJECT
  public:
    // The solve from the diameter (Enter in diameter, length or shear modulus).
    virtual void CalcFromDiameter();
    // Enter in each box: the box's solve; the field filter swallows the key and sends the Tab.
    virtual void txt_d_KeyPress() { CalcFromDiameter(); }
    virtual void txt_L_KeyPress() { CalcFromDiameter(); }
    virtual void txt_G_KeyPress() { CalcFromDiameter(); }
    virtual void txt_power_KeyPress();
    virtual void txt_rpm_KeyPress();
    virtual void txt_torque_KeyPress();
    virtual void txt_twist_KeyPress();
    virtual void txt_max_stress_KeyPress();

    QLineEdit* txt_d = nullptr;           // shaft diameter
    QLineEdit* txt_L = nullptr;           // shaft length
    QLineEdit* txt_g = nullptr;           // shear modulus of elasticity
    QLineEdit* txt_RPM = nullptr;         // shaft speed
    QLineEdit* txt_power = nullptr;       // transmitted power
    QLineEdit* txt_torque = nullptr;      // applied torque
    QLineEdit* txt_J = nullptr;           // polar moment of inertia (result only)
    QLineEdit* txt_z = nullptr;           // polar section modulus (result only)
    QLineEdit* txt_twist = nullptr;       // angle of twist
    QLineEdit* txt_max_stress = nullptr;  // maximum shear stress
    // The ten boxes bound to their fields (installTorsionFields): the solves read and write
    // through it, tests too.
    BoxBinding<TorsionTexts> boxes;

    // Captions beside the boxes.
    QLabel* Label1 = nullptr;   // length
    QLabel* Label10 = nullptr;  // diameter
    QLabel* Label6 = nullptr;   // shear modulus
    QLabel* Label11 = nullptr;  // speed
    QLabel* Label12 = nullptr;  // power
    QLabel* Label2 = nullptr;   // torque
    QLabel* Label3 = nullptr;   // J
    QLabel* Label5 = nullptr;   // Z
    QLabel* Label7 = nullptr;   // twist
    QLabel* Label8 = nullptr;   // maximum shear stress

  protected:
    TorsionBoxes(const char* name, int helpId) : KitWindow(name, helpId) {}

    // The window's `handler` run as one user action, for a field filter or a signal to call:
    // results that cannot be shown during it, however many steps and handlers it runs, beep once.
    template <class W>
    static auto AsAction(W* window, void (W::*handler)()) {
        return [window, handler] {
            ActionWriter::Scope action(window->action_);
            (window->*handler)();
        };
    }

    // Creates the ten boxes, `boxWidth` pixels wide, and their captions.
    void createTorsionBoxes(int boxWidth);
    // The captions both windows word alike, in the window's units; each window words the torque
    // (Label2) and the twist (Label7) its own way.
    void setTorsionCaptions();
    // Binds the ten boxes to their fields and installs the shared field behaviour: the eight
    // input boxes select their text on focus and run their handler on Enter, followed by a Tab;
    // J and Z pass the focus on.
    void installTorsionFields();
    // The shear modulus of steel the window opens and clears with, in the window's units.
    void putShearModulusDefault();

    // Runs one solve on the boxes in the window's units.
    void runTorsionSolve(TorsionResult (*solve)(const TorsionTexts&, bool));

    // The writer of the user action in progress: every step of one action writes through it.
    ActionWriter action_;
};

}  // namespace kvt
