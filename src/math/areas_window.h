#pragma once
// Areas of Plane Figures (Math > Areas of Plane Figures): the user picks one of fifteen figures,
// sees its drawing and up to nine captioned boxes, types the values known and presses Enter; the
// figure's procedure fills in the other dimensions and the area. Clear empties the boxes, Copy
// puts the area on the clipboard. The window does not depend on the unit system: any consistent
// unit serves.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "common/refusal.h"
#include "math/areas_calc.h"
#include "math/areas_sketch.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class Areas : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "Areas";
    static constexpr char kMenuItem[] = "VolumeSurface";
    static constexpr int kHelpId = 1210;

    Areas();

    void Form_Load() override;

    // Enter in T(index) (the field filter swallows the key; the focus moves here).
    void T_KeyPress(int index);
    // Any option newly selected, by a click or by code.
    void Option_Click() { SelectFigure(); }
    void Command1_Click();  // Clear
    void Command2_Click();  // Copy  Area  to  Clipboard
    void btn_print_Click();
    void btn_exit_Click();

    // Empties the boxes, sets the selected figure up and draws it.
    void SelectFigure();
    // Runs the selected figure's procedure over the boxes as they stand; draws nothing.
    void RecalcFigure();
    // Empties all nine boxes and puts the focus into T(0).
    void ClearFigure();
    // Draws the section of MAIN.PLT named by figure_key.
    void DrawFigure();

    // The selected figure's row of the figure table, or nullptr when none is selected.
    const FigureEntry* selectedFigure() const;

    FigurePicture* PIC;                              // the drawing of the selected figure
    std::array<QLabel*, kFigureBoxes> L;             // the boxes' captions, "L(0)" .. "L(8)"
    std::array<QLineEdit*, kFigureBoxes> T;          // the figure's boxes, "T(0)" .. "T(8)"
    QGroupBox* Frame1;                               // "SELECT FIGURE", round the options
    std::array<QRadioButton*, kFigureCount> Option;  // Option1 .. Option15 at [0] .. [14]
    QPushButton* Command2;                           // "Copy  Area  to  Clipboard"
    QPushButton* Command1;                           // "Clear"
    QPushButton* btn_print;
    QPushButton* btn_exit;

    // The drawing section of the selected figure; empty until the first selection.
    QString figure_key;
    // The box Enter was last pressed in; Clear and a change of figure keep it.
    int last_box = 0;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void apply(const FigureInput& in, const FigureOutput& out);
    // The first shown box holding a negative figure, with the message naming it.
    std::optional<EntryRefusal> refusal() const;

    // The drawings file has been checked (and told when damaged or missing) in this window's life.
    bool plotFileChecked_ = false;
};

}  // namespace kvt
