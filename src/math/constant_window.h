#pragma once
// Engineering constants (Math > Engineering Constants): the physical and engineering constants of
// CONSTNTS.dat with their values, in a list of two aligned columns; "Copy to Clipboard" copies the
// selected constant's value. The window has no unit system of its own.
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "math/constants_calc.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class CONSTANT : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "CONSTANT";
    static constexpr char kMenuItem[] = "EngConst";
    static constexpr int kHelpId = 1240;

    CONSTANT();

    // Reads the list and selects its first constant.
    void Form_Load() override;
    void Command1_Click();  // Exit
    void Command2_Click();  // Help
    void Command3_Click();  // Print
    // Copies the value of the selected constant (not its name) to the clipboard.
    void Command4_Click();

    QListWidget* List1;     // the constants, name and value
    QPushButton* Command1;  // "Exit"
    QPushButton* Command2;  // "Help"
    QPushButton* Command3;  // "Print"
    QPushButton* Command4;  // "Copy to Clipboard"

    // The constants, entry i at position i of the list.
    std::vector<ConstantEntry> constants;

  private:
    void createControls();
    void layOut();
    void wireFields();
};

}  // namespace kvt
