#pragma once
// The NEMA card (Electrical > Electrical Enclosure Ratings > NEMA): eight NEMA enclosure types
// and what each protects against.
#include "electrical/enclosure_card.h"

namespace kvt {

class Nema_box : public EnclosureCard {
    Q_OBJECT
  public:
    static constexpr char kName[] = "Nema_box";
    static constexpr char kMenuItem[] = "NEMA";
    static constexpr int kHelpId = 1790;

    Nema_box();

    void Command1_Click();  // Exit
    void Command2_Click();  // Print

    // Exit lies beyond the card's right edge, out of sight at the card's fixed size; it is first in
    // the tab order and has the focus when the card opens, so Enter or Space closes the card.
    QPushButton* Command1;
    QPushButton* Command2;  // "Print"

  private:
    void createControls();
    void layOut();
    void wireFields();
};

// The card's rows: the type and its description.
struct NemaRow {
    CardText type;
    CardText description;
};
extern const NemaRow kNemaRows[8];

}  // namespace kvt
