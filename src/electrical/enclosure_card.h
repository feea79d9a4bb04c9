#pragma once
// The two enclosure-rating cards (Electrical > Electrical Enclosure Ratings): fixed two-column
// tables of bordered labels, a heading over each column and one label per cell, that explain the
// NEMA enclosure types and the digits of the IEC IP code. They compute nothing and keep nothing.
#include <QFont>
#include <QString>
#include <vector>

#include "shell/kit/kit_window.h"

class QLabel;
class QPushButton;

namespace kvt {

// One cell's text: a first line and, for a two-line cell, a second line.
struct CardText {
    const char* first;
    const char* second = nullptr;
    QString text() const;  // the lines joined by a line break
};

// The cards' font: Arial 7.8 point (see arial_font.h).
QFont CardFont();

class EnclosureCard : public KitWindow {
    Q_OBJECT
  public:
    // The label array Label1: the two headings (0 and 1), then row r's left cell at 2r and its
    // right cell at 2r + 1.
    std::vector<QLabel*> Label1;

  protected:
    EnclosureCard(const char* name, int helpId);

    // A heading label (centred text) and a cell label, bordered and wrapping at their width, in
    // Arial 7.8 point, the next elements of Label1; the card's layOut() places them.
    void addHeading(const char* text);
    void addCell(const CardText& text);
};

}  // namespace kvt
