#pragma once
// The keys card's face: its labels in a two-column grid, ruled with a border, a rule under the
// headings and a rule between the columns.
#include <QGridLayout>
#include <QWidget>

namespace kvt {

class KeysCard : public QWidget {
  public:
    explicit KeysCard(QWidget* parent);
    // The grid the window places the card's labels in: row 0 the headings, then one row per key.
    QGridLayout* grid() const { return grid_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QGridLayout* grid_;
};

}  // namespace kvt
