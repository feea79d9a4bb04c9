#pragma once
// Orders of magnitude (Math > Orders of Magnitude): a fixed card of the decimal prefixes from tera
// to atto with their multipliers and symbols. It reads nothing and keeps nothing; OK closes it.
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "shell/kit/kit_window.h"

namespace kvt {

// One row of the card: the prefix, its symbol and the exponent of its multiplier ("" for deka,
// whose multiplier is the bare 10).
struct PrefixRow {
    const char* prefix;
    const char* symbol;
    const char* exponent;
};
extern const PrefixRow kPrefixRows[14];

// A row label's text: "10", the prefix from character 20 and the symbol from character 37.
QString PrefixRowText(const PrefixRow& row);

class OrderofMag : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "OrderofMag";
    static constexpr char kMenuItem[] = "OrderMag";
    static constexpr int kHelpId = 1260;

    OrderofMag();

    void Command1_Click();  // OK

    QLabel* Label1;               // the underlined heading
    std::vector<QLabel*> Label2;  // the fourteen rows, 0 (tera) to 13 (atto)
    std::vector<QLabel*> Label3;  // each row's exponent; nullptr for deka
    QPushButton* Command1;        // "OK"

  private:
    void createControls();
    void layOut();
};

}  // namespace kvt
