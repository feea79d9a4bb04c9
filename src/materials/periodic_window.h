#pragma once
// The periodic chart (Materials > Periodic Chart of the Elements): the 110 elements as coloured
// cells laid out by period and group, with the legend of the group colours and the group headings.
// Pick an element by its cell or by its name in the alphabetical list: its cell is highlighted and
// blinks, and 17 boxes show its data. One button copies the data to the clipboard as labelled
// lines. Nothing depends on the unit system.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <vector>

#include "common/platform.h"
#include "materials/periodic_calc.h"
#include "shell/kit/kit_window.h"

class QFrame;

namespace kvt {

class PERIODIC : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "PERIODIC";
    static constexpr int kHelpId = 1840;

    PERIODIC();

    void Form_Load() override;

    // Selection of element i (1 to 110): its data in the boxes, its cell highlighted.
    void text1_click(int i);
    // An entry of the list selected: the first element of that name, compared exactly.
    void List1_Click();
    // Every 500 ms: the selected cell alternates between the highlight and its own colour.
    void Timer1_Timer();
    void Command3_Click();  // copy to the clipboard
    void Command2_Click();  // Print
    void Command1_Click();  // Help
    void cmd_exit_Click();

    // Text1(0) to Text1(110): Text1(0) is hidden and plays no part.
    std::vector<QLineEdit*> Text1;
    // Text2(0) to Text2(17): the detail boxes; Text2(11) (metal status) is hidden.
    std::vector<QLineEdit*> Text2;
    QListWidget* List1;     // the elements' names in alphabetical order
    QPushButton* Command3;  // "Copy  Data  For  Selected  Element  to  the  Clipboard"
    QPushButton* Command2;  // "Print"
    QPushButton* Command1;  // "Help"
    QPushButton* cmd_exit;

    // The element data as read; entry i - 1 belongs to cell i.
    std::vector<ElementRecord> elements;
    int current_element = 0;
    int previous_element = 0;
    bool blink_on = false;

    // A cell's back and text colours as they stand.
    QColor cellBack(int i) const;
    QColor cellText(int i) const;

  private:
    void createControls();
    void createPanel();
    void createChart();
    void createLegendAndHeadings();
    void layOut();
    void layOutPanel();
    void layOutChart();
    void wireFields();
    void paintCell(int i, QColor back, QColor text);
    // The list highlights the entry of the element shown.
    void highlightInList(const QString& name);
    // The element's fields, or empty texts for a cell without a record.
    ElementRecord record(int i) const;

    std::unique_ptr<PlatformTimer> timer_;
    // The captions and units of the detail boxes, in the order of the panel's table (a box
    // without a unit has none).
    std::vector<QLabel*> panelCaptions_;
    std::vector<QLabel*> panelUnits_;
    // The legend: a key of each group's colour and its label.
    std::vector<QFrame*> legendKeys_;
    std::vector<QLabel*> legendLabels_;
    // The group headings over their columns, the period numbers and the two series' captions.
    std::vector<QLabel*> headings_;
    std::vector<QLabel*> periods_;
    QLabel* lanthanides_ = nullptr;
    QLabel* actinides_ = nullptr;
};

}  // namespace kvt
