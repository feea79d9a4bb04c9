#pragma once
// Conversion factors (Math > Conversion Factors): every conversion of CONVERSN.dat in a list of
// two aligned name columns. The user picks one, types a value into the left box (the "from" unit)
// or the right box (the "to" unit) and presses Enter, and the other box shows the converted value;
// either box's text can be copied to the clipboard. The window has no unit system of its own.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "common/fields.h"
#include "math/unit_converter_calc.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class UnitConverter : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "UnitConverter";
    static constexpr char kMenuItem[] = "Conversion";
    static constexpr int kHelpId = 1250;

    UnitConverter();

    // Reads the table, picks the first conversion and shows 100 of its "from" unit.
    void Form_Load() override;
    // A conversion picked (a click, a keyboard move, or the load): 1 of its "from" unit.
    void List1_Click();
    // Enter in the left box: the right box gets its value in the "to" unit; the focus stays.
    void Text1_KeyPress();
    // Enter in the right box: the left box gets its value in the "from" unit; the focus stays.
    void Text2_KeyPress();
    void btn_copy_left_Click();
    void btn_copy_right_Click();

    QLineEdit* Text1;    // the value in the conversion's "from" unit
    QLineEdit* Text2;    // the value in its "to" unit
    QListWidget* List1;  // the conversions
    QPushButton* btn_copy_left;
    QPushButton* btn_copy_right;

    // The conversion table, record i at position i of the list.
    std::vector<ConversionRecord> conversions;

  private:
    void createControls();
    void layOut();
    void wireFields();
    // The record at the list's current position, or nullptr when none is selected.
    const ConversionRecord* currentRecord() const;

    QWidget* arrow_ = nullptr;
    // One beep per user action: the load picks the first conversion and then converts 100.
    ActionWriter action_;
};

}  // namespace kvt
