#pragma once
// The section-properties calculator (Mechanical > Moment of Inertia): the user picks one of ten
// cross-sections, sees its drawing, types its dimensions and presses Enter; the window writes the
// area, the distance to the extreme fibre, the moment of inertia, the section modulus and the
// radius of gyration. Dimensions that cannot form the section sound the beep and write nothing.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "common/fields.h"
#include "common/input_set.h"
#include "mechanical/shafts/moment_calc.h"
#include "mechanical/shafts/moment_sketch.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class MOMENT_I : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "MOMENT_I";
    static constexpr char kMenuItem[] = "Moment";
    static constexpr int kHelpId = 1530;
    // The window's height: 5976 twips, or more where the fonts need it.
    static constexpr int kHeightTwips = 5976;

    MOMENT_I();

    void Form_Load() override;

    // A change of section, from a click or from a load alike.
    void Option1_Click() { SelectSection(); }
    void Option2_Click() { SelectSection(); }
    void Option3_Click() { SelectSection(); }
    void Option4_Click() { SelectSection(); }
    void Option5_Click() { SelectSection(); }
    void Option6_Click() { SelectSection(); }
    void Option7_Click() { SelectSection(); }
    void Option8_Click() { SelectSection(); }
    void Option9_Click() { SelectSection(); }
    void Option10_Click() { SelectSection(); }
    // Enter in a dimension field (the shared field filter swallows the key and sends the Tab).
    void T1_KeyPress();
    void T2_KeyPress();
    void T3_KeyPress();
    void T4_KeyPress();
    void Command1_Click();  // Print
    void Command2_Click();  // Exit
    void Command3_Click();  // Help
    void btn_save_Click();
    void btn_load_Click();

    // Empties the fields (unless a load is applying its section), shows the selected section's
    // drawing, relabels the fields, computes it and puts the focus in T1.
    void SelectSection();
    // Computes the selected section from its fields.
    void CalcSection();

    // The section whose option is selected.
    Section selectedSection() const;
    // Option1 to Option10 by their number.
    QRadioButton* option(int number) const { return options_[number - 1]; }
    bool isLoading() const { return loading_; }

    // The section's dimensions, as many as it has, each captioned by the section (b, d, h, ...).
    QLineEdit* T1;  // the first dimension ("b", or the diameter of a round)
    QLineEdit* T2;  // the second ("d", or the inside diameter of a hollow round)
    QLineEdit* T3;  // the third ("h", "a" or "t")
    QLineEdit* T4;  // the fourth ("w" or "s")
    QLabel* L1;     // caption of T1
    QLabel* L2;     // caption of T2
    QLabel* L3;     // caption of T3
    QLabel* L4;     // caption of T4
    QLineEdit* txt_area;
    QLineEdit* TXT_Y;  // distance to the extreme fibre
    QLineEdit* txt_I;
    QLineEdit* txt_z;
    QLineEdit* TXT_K;   // radius of gyration
    QLabel* L5;         // "Area  (in2)"
    QLabel* L6;         // "Dist to Extreme Fiber (y)   (in)"
    QLabel* L7;         // "Moment of Inertia (I)  (in4)"
    QLabel* L8;         // "Section Modulus (Z)  (in3)"
    QLabel* L9;         // "Radius of Gyration (k)    (in)"
    QLabel* Label1;     // the unit note, "All dimensions are in INCHES."
    QGroupBox* Frame1;  // "SELECT CROSS SECTION"
    // The ten sections, in the order of the calculator's Section.
    QRadioButton* Option1;   // "Rectangle - Solid"
    QRadioButton* Option2;   // "Rectangle - Hollow"
    QRadioButton* Option3;   // "Round - Solid"
    QRadioButton* Option4;   // "Round - Hollow"
    QRadioButton* Option5;   // "Triangle - Axis at Center"
    QRadioButton* Option6;   // "Triangle - Axis at Bottom"
    QRadioButton* Option7;   // "Trapezoid"
    QRadioButton* Option8;   // "Angle"
    QRadioButton* Option9;   // "Channel"
    QRadioButton* Option10;  // "I - Beam"
    SectionDrawing* PIC;     // the drawing of the selected section
    QPushButton* btn_load;
    QPushButton* btn_save;
    QPushButton* Command3;  // "Help"
    QPushButton* Command1;  // "Print"
    QPushButton* Command2;  // "Exit"

  private:
    void createControls();
    void layOut();
    void wireFields();
    void describeInputSet();

    // Relabels and shows the fields the section uses, and computes it.
    void runSection(Section section);
    // Load: selects the option named in the file, as a click would.
    bool selectByName(const QString& name);

    std::array<QRadioButton*, kSectionCount> options_{};
    std::array<QLineEdit*, 4> fields_{};
    std::array<QLabel*, 4> fieldLabels_{};
    // Set by Load between filling the fields and selecting the loaded section, so that the
    // selection keeps the loaded texts; cleared by the selection and at the end of every Load.
    bool loading_ = false;
    // One beep per user action, however many calculations it runs.
    ActionWriter action_;
};

}  // namespace kvt
