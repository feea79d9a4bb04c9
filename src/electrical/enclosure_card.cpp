#include "electrical/enclosure_card.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "common/window_parts.h"
#include "electrical/arial_font.h"

namespace kvt {

QString CardText::text() const {
    QString t = QString::fromLatin1(first);
    if (second) t += u'\n' + QString::fromLatin1(second);
    return t;
}

QFont CardFont() {
    QFont f = ArialFont();
    f.setPointSizeF(7.8);
    return f;
}

EnclosureCard::EnclosureCard(const char* name, int helpId) : KitWindow(name, helpId) { setFont(CardFont()); }

namespace {

// A bordered cell whose text wraps at its width. It lays its lines out itself, from the ink of
// the letters rather than the font's line spacing: some faces that stand in for Arial carry a
// line spacing too tall for two lines in the card's shorter cells, and the cells of a table
// share their borders with the next row.
class CardCell : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setFont(font());

        const QFontMetrics fm(font());
        const QRect area = rect().adjusted(4, 0, -3, 0);
        const QStringList lines = BreakLines(text(), fm, area.width());
        const QRect ink = fm.tightBoundingRect(QStringLiteral("Ag(|"));
        const int above = -ink.top();        // ink above the baseline
        const int below = ink.bottom() + 1;  // and below it
        // The first baseline two pixels of space under the border; the last line's ink clear of
        // the bottom border, which the next row may share.
        const int first = 1 + 2 + above;
        const int room = height() - 3 - below - first;
        const int n = static_cast<int>(lines.size());
        const int pitch = n > 1 ? std::min(fm.lineSpacing(), std::max(room / (n - 1), above + below)) : 0;
        for (int i = 0; i < n; ++i) {
            const int w = fm.horizontalAdvance(lines[i]);
            const int x =
                (alignment() & Qt::AlignHCenter) ? area.left() + (area.width() - w) / 2 : area.left();
            p.drawText(x, first + i * pitch, lines[i]);
        }
    }

  private:
    // The text's lines at a width: each of its own lines, broken at blanks where it is wider.
    static QStringList BreakLines(const QString& text, const QFontMetrics& fm, int width) {
        QStringList out;
        for (const QString& line : text.split(u'\n')) {
            QString current;
            for (const QString& word : line.split(u' ')) {
                const QString tried = current.isNull() ? word : current + u' ' + word;
                if (!current.isNull() && fm.horizontalAdvance(tried) > width) {
                    out << current;
                    current = word;
                } else {
                    current = tried;
                }
            }
            out << current;
        }
        return out;
    }
};

QLabel* CardLabel(QWidget* card, int index, const QString& text) {
    auto* l = new CardCell(text, card);
    l->setObjectName(QString::fromLatin1(ArrayName("Label1", index)));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

void EnclosureCard::addHeading(const char* text) {
    QLabel* l = CardLabel(this, static_cast<int>(Label1.size()), QString::fromLatin1(text));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1.push_back(l);
}

void EnclosureCard::addCell(const CardText& text) {
    QLabel* l = CardLabel(this, static_cast<int>(Label1.size()), text.text());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1.push_back(l);
}

}  // namespace kvt
