#pragma once
// The sheet-metal gauge browser (Materials > Sheet Metal Gauges and Weights): for a gauge picked
// from the gauge table and one of four materials, the sheet's thickness and weight per square
// foot; an area in square feet gives the total weight in pounds and back. A button opens the
// English / metric soft-conversion chart of the gauges in the table viewer. U.S. units only; no
// Print, Help or Exit button (F1 opens the help, the title bar closes it).
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "materials/sheet_metal_calc.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class SheetMet : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "SheetMet";
    static constexpr char kMenuItem[] = "SheetMetal";
    static constexpr int kHelpId = 1860;

    SheetMet();

    void Form_Load() override;

    // The four options share one body: a change of material, by the user or by code.
    void carbon_Click();
    void galvanized_Click();
    void stainless_Click();
    void aluminum_Click();
    // A gauge picked from the list.
    void Combo1_Click();
    // Enter in the area: the total weight.
    void txt_area_KeyPress();
    // Enter in the total weight: the area that weighs it.
    void txt_total_weight_KeyPress();
    // The soft-conversion chart in the table viewer.
    void Command1_Click();

    QLabel* Label1;     // "Sheet Metal Gauge"
    QComboBox* Combo1;  // the gauges of the table
    QLabel* Label2;     // "Thickness (in)"
    QLineEdit* txt_thickness;
    QLabel* Label3;  // "lb/ft2."
    QLineEdit* txt_weight;
    QGroupBox* Frame1;  // "Material", round the four options
    QRadioButton* carbon;
    QRadioButton* galvanized;
    QRadioButton* stainless;
    QRadioButton* aluminum;
    QLineEdit* txt_area;
    QLabel* lblsqft;
    QLabel* Label5;  // "="
    QLineEdit* txt_total_weight;
    QLabel* Label4;         // "Pounds"
    QPushButton* Command1;  // "English / Metric  Sheet  Metal  Soft  Conversion  Chart"

    // The gauge table as read, and the row shown (its index; 0 is the first row).
    std::vector<SheetRow> gauge_rows;
    int gauge_row = 0;

    // The material whose option is on.
    SheetMaterial material() const;

  private:
    void createControls();
    void layOut();
    void wireFields();
    // The material choice (the body of the four option handlers).
    void materialChoice();
    bool hasRow() const { return gauge_row >= 0 && gauge_row < static_cast<int>(gauge_rows.size()); }
};

}  // namespace kvt
