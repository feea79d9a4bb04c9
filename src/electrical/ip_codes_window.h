#pragma once
// The IP card (Electrical > Electrical Enclosure Ratings > IP): what the first digit (solid
// objects and dust) and the second digit (liquids) of an IEC IP rating code mean.
#include "electrical/enclosure_card.h"

namespace kvt {

class IP_Codes : public EnclosureCard {
    Q_OBJECT
  public:
    static constexpr char kName[] = "IP_Codes";
    static constexpr char kMenuItem[] = "IP";
    // The card's button carries the help topic; the card itself has none.
    static constexpr int kHelpId = 1790;

    IP_Codes();

    void Command2_Click();  // Print

    QPushButton* Command2;

  private:
    void createControls();
    void layOut();
    void wireFields();
};

// The card's rows: the code digit and its meaning.
struct IpRow {
    CardText code;
    CardText description;
};
extern const IpRow kIpRows[10];

}  // namespace kvt
