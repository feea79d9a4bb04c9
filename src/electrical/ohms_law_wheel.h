#pragma once
// The formula wheel of the Ohm's-law window: the rim and the hub, the two diameters that cut it
// into the quadrants of E, I, R and W, the radial strokes that cut each quadrant's ring into three
// formula cells, and the fraction bars and radical signs of the formulas, drawn around the labels
// that hold the formulas' letters.
#include <QWidget>
#include <array>
#include <initializer_list>
#include <vector>

class QLabel;

namespace kvt {

class OhmsWheel : public QWidget {
    Q_OBJECT
  public:
    // Covers its parent's whole client area, beneath the labels.
    explicit OhmsWheel(QWidget* parent);

    // A fraction bar between the letters of a numerator and those of a denominator.
    void addBar(std::initializer_list<QLabel*> numerator, std::initializer_list<QLabel*> denominator);
    // A radical sign over the letters under the root.
    void addRadical(std::initializer_list<QLabel*> radicand);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    struct Bar {
        std::vector<QLabel*> over;
        std::vector<QLabel*> under;
    };
    std::vector<Bar> bars_;
    std::vector<std::vector<QLabel*>> radicals_;
};

// The ink of a label's text, in its parent's coordinates.
QRect TextInk(const QLabel* label);

// The labels the wheel is drawn around, each placed on the window with PlaceInTwips as it is made
// (a width that follows its text as Twips(pixels)): the quadrant letters and their units in the
// hub, and the pieces of the formulas in the ring, which the user clicks to pick a formula (they
// carry the window's help id).
class WheelLabels {
  public:
    WheelLabels(QWidget* window, int helpId, std::array<QLabel*, 28>& pieces);

    // A quadrant letter, 360 twips square, on a face the window paints.
    QLabel* letter(const char* name, const char* text, int left, int top);
    // A quadrant's unit, "(Volts)", under or over its letter.
    QLabel* unit(const char* name, const char* text, int left, int top);
    // Piece `n` (Label<n>): as wide as its text, or `width` twips with its text aligned in it (a
    // fraction's letters share one width and are centred over each other).
    QLabel* piece(int n, const char* text, int left, int top, int width = 0,
                  Qt::Alignment align = Qt::AlignLeft);
    // A raised 2: a piece in the smaller font, 180 twips high.
    QLabel* square(int n, int left, int top);
    // The letter after a raised 2: its box starts at its place, its text right after `two`.
    QLabel* afterSquare(int n, const char* text, int left, int top, QLabel* two);

  private:
    // Piece `n`, in the wheel's bold face `pixels` high, its text aligned `align` and centred
    // from top to bottom; not placed yet.
    QLabel* makePiece(int n, const char* text, int pixels, Qt::Alignment align);

    QWidget* window_;
    int helpId_;
    std::array<QLabel*, 28>& pieces_;
};

}  // namespace kvt
