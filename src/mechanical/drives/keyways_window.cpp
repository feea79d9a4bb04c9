#include "mechanical/drives/keyways_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "common/window_parts.h"

namespace kvt {

namespace {

// The card: its labels in a two-column grid, ruled with a border, a rule under the headings and
// a rule between the columns.
class RuledCard : public QWidget {
  public:
    explicit RuledCard(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
        grid_->setContentsMargins(18, 8, 18, 10);
        grid_->setHorizontalSpacing(36);
        grid_->setVerticalSpacing(5);
    }
    QGridLayout* grid() const { return grid_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QRect heading = grid_->cellRect(0, 0);
        const QRect firstRow = grid_->cellRect(1, 0);
        const int y = (heading.bottom() + firstRow.top()) / 2;
        p.drawLine(0, y, width() - 1, y);
        const int x = (grid_->cellRect(0, 0).right() + grid_->cellRect(0, 1).left()) / 2;
        p.drawLine(x, 0, x, height() - 1);
    }

  private:
    QGridLayout* grid_;
};

}  // namespace

keyways::keyways() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Standard Keyseats for Square Parallel Keys"));
    createControls();
    layOut();
}

void keyways::createControls() {
    auto* card = new RuledCard(this);
    card->setObjectName(QStringLiteral("card"));
    const QFont table = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont heading = font();
    heading.setBold(true);
    for (int i = 0; i < 24; ++i) {
        QString text;
        if (i == 0)
            text = QStringLiteral("BORE RANGE");
        else if (i == 1)
            text = QStringLiteral("KEYSEAT");
        else
            text = QString::fromLatin1(i % 2 == 0 ? kKeyCardRows[i / 2 - 1].bore
                                                  : kKeyCardRows[i / 2 - 1].keyseat);
        Label1[i] = NewLabel(card, ArrayName("Label1", i).constData(), text);
        if (i < 2) {
            Label1[i]->setFont(heading);
            Label1[i]->setAlignment(Qt::AlignCenter);
        } else {
            Label1[i]->setFont(table);
            Label1[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        card->grid()->addWidget(Label1[i], i / 2, i % 2);
    }
    // Below the headings a little more room, for the rule.
    card->grid()->setRowMinimumHeight(0, Label1[0]->sizeHint().height() + 10);
}

void keyways::layOut() {
    LayOutWindow(this, Column({findChild<QWidget*>(QStringLiteral("card"))}), QMargins(16, 16, 16, 16));
}

}  // namespace kvt
