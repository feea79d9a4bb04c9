#pragma once
// The inch keys card (Mechanical > Keys and Keyseats in U.S. units): the square parallel key and
// its keyseat for each range of shaft (bore) diameters, from 1/2 in to 5 in, as a ruled table.
// The card has no behaviour; the window's close box closes it. In metric units the same menu item
// opens the metric keys table instead.
#include <QLabel>
#include <array>

#include "shell/kit/kit_window.h"

namespace kvt {

class KeysCard;

// The card's eleven rows: bore range and keyseat (width x depth in the shaft), in inches, as the
// labels write them with their alignment blanks (the card sets them in a fixed-pitch font, so the
// dashes, the x's and the fractions stand in columns).
struct KeyCardRow {
    const char* bore;
    const char* keyseat;
};
inline constexpr std::array<KeyCardRow, 11> kKeyCardRows = {{
    {"    1/2    -      9/16", "   1/8    x   1/16"},
    {"    5/8    -      7/8", "   3/16   x   3/32"},
    {"   15/16   -  1   1/4", "   1/4    x   1/8"},
    {"1   5/16   -  1   3/8", "   5/16   x   5/32"},
    {"1   7/16   -  1   3/4", "   3/8    x   3/16"},
    {"1  13/16   -  2   1/4", "   1/2    x   1/4"},
    {"2   5/16   -  2   3/4", "   5/8    x   5/16"},
    {"2  13/16   -  3   1/4", "   3/4    x   3/8"},
    {"3   3/8    -  3   3/4", "   7/8    x   7/16"},
    {"3   7/8    -  4   1/2", "1         x   1/2"},
    {"4   5/8    -  5 ", "1  1/4    x   5/8"},
}};

class keyways : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "keyways";
    static constexpr int kHelpId = 1610;

    keyways();

    // Label1(0) "BORE RANGE" and Label1(1) "KEYSEAT" head the two columns; then Label1(2 k) is
    // the bore range and Label1(2 k + 1) the keyseat of row k (k = 1 to 11, top to bottom).
    std::array<QLabel*, 24> Label1{};

  private:
    void createControls();
    void layOut();

    KeysCard* card_ = nullptr;  // the ruled card the labels stand on
};

}  // namespace kvt
