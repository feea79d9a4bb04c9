#pragma once
// The ten boxes of the shaft torsion solver and their Enter handlers, as the torsional-deflection
// window and the line-shaft window both carry them. A window derives from TorsionBoxes next to
// ToolWindow, creates the boxes, lays them out with its own captions, and installs the field
// behaviour; the line-shaft window overrides the handlers to which it adds its bending steps.
#include <QLineEdit>

#include "mechanical/shafts/torsion_calc.h"

class QWidget;

namespace kvt {

class TorsionBoxes {
  public:
    virtual ~TorsionBoxes() = default;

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

  protected:
    // One user action (a key, a click, a load). Results that cannot be shown during it, however
    // many steps and handlers it runs, give one beep when the outermost action ends.
    class Action {
      public:
        explicit Action(TorsionBoxes& boxes) : boxes_(boxes) { ++boxes_.actionDepth_; }
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

      private:
        TorsionBoxes& boxes_;
    };

    // The window's `handler` run as one action, for a field filter or a signal to call.
    template <class W>
    static auto AsAction(W* window, void (W::*handler)()) {
        return [window, handler] {
            Action action(*window);
            (window->*handler)();
        };
    }

    // Creates the ten boxes as children of `window`, each carrying the help id.
    void createTorsionBoxes(QWidget* window, int helpId);
    // Installs the shared field behaviour: the eight input boxes select their text on focus and
    // run their handler on Enter, followed by a Tab; J and Z pass the focus on.
    void installTorsionFields();

    TorsionTexts torsionTexts() const;
    // Writes the boxes whose text changed, so a box the step did not touch keeps its caret.
    void showTorsionTexts(const TorsionTexts& texts);
    // Runs one solve on the boxes in the unit system now in force.
    void runTorsionSolve(TorsionResult (*solve)(const TorsionTexts&, bool));
    // Marks the current action as having met a result it could not show.
    void noteFailure(bool failed) { actionFailed_ = actionFailed_ || failed; }

    // Writes a box's text when it differs.
    static void SetText(QLineEdit* box, const QString& text);

  private:
    int actionDepth_ = 0;
    bool actionFailed_ = false;
};

}  // namespace kvt
