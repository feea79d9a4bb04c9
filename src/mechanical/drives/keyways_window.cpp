#include "mechanical/drives/keyways_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QVBoxLayout>

#include "common/window_parts.h"
#include "mechanical/drives/keyways_sketch.h"

namespace kvt {

keyways::keyways() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Standard Keyseats for Square Parallel Keys"));
    createControls();
    layOut();
}

void keyways::createControls() {
    card_ = new KeysCard(this);
    card_->setObjectName(QStringLiteral("card"));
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
        Label1[i] = NewLabel(card_, ArrayName("Label1", i).constData(), text);
        if (i < 2) {
            Label1[i]->setFont(heading);
            Label1[i]->setAlignment(Qt::AlignCenter);
        } else {
            Label1[i]->setFont(table);
            Label1[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

void keyways::layOut() {
    // The headings in row 0, then each key's bore range and keyseat side by side.
    for (int i = 0; i < 24; ++i) card_->grid()->addWidget(Label1[i], i / 2, i % 2);
    // Below the headings a little more room, for the rule.
    card_->grid()->setRowMinimumHeight(0, Label1[0]->sizeHint().height() + 10);
    LayOutWindow(this, Column({card_}), QMargins(16, 16, 16, 16));
}

}  // namespace kvt
