#include "math/order_of_mag_window.h"

#include <QFontMetrics>

#include "common/window_parts.h"
#include "math/list_look.h"

namespace kvt {

const PrefixRow kPrefixRows[14] = {
    {"tera", "T", "12"},   {"giga", "G", "9"},   {"mega", "M", "6"},  {"kilo", "k", "3"},
    {"hecto", "h", "2"},   {"deka", "da", ""},   {"deci", "d", "-1"}, {"centi", "c", "-2"},
    {"milli", "m", "-3"},  {"micro", "u", "-6"}, {"nano", "n", "-9"}, {"pico", "p", "-12"},
    {"femto", "f", "-15"}, {"atto", "a", "-18"},
};

QString PrefixRowText(const PrefixRow& row) {
    return QStringLiteral("10").leftJustified(19, u' ') +
           QString::fromLatin1(row.prefix).leftJustified(17, u' ') + QString::fromLatin1(row.symbol);
}

namespace {

// The card's places in twips: its margin, the heading, the first row and the row pitch, how far an
// exponent stands above its row, and the OK button.
constexpr int kMargin = 240;
constexpr int kHeadingTop = 240;
constexpr int kFirstRowTop = 660;
constexpr int kRowPitch = 240;
constexpr int kExponentRaise = 60;
constexpr int kButtonTop = kFirstRowTop + 14 * kRowPitch + 240;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr double kPointSize = 10;
constexpr double kExponentPointSize = 7.5;

}  // namespace

OrderofMag::OrderofMag() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("ORDERS  OF  MAGNITUDE"));
    createControls();
    layOut();
    Command1->setFocus(Qt::OtherFocusReason);
}

void OrderofMag::createControls() {
    PaintFace(this, kFaceGrey);
    const QFont font = FixedPitchFont(kPointSize);
    const QFont exponentFont = FixedPitchFont(kExponentPointSize);

    QFont headingFont = font;
    headingFont.setUnderline(true);
    Label1 = NewLabel(this, "Label1", QStringLiteral("Multiplier         Prefix          Symbol"));
    Label1->setFont(headingFont);
    for (int i = 0; i < 14; ++i) {
        const PrefixRow& row = kPrefixRows[i];
        QLabel* l = NewLabel(this, ArrayName("Label2", i).constData(), PrefixRowText(row));
        l->setFont(font);
        Label2.push_back(l);
        QLabel* e = nullptr;
        if (*row.exponent) {
            e = NewLabel(this, ArrayName("Label3", i).constData(), QString::fromLatin1(row.exponent));
            e->setFont(exponentFont);
        }
        Label3.push_back(e);
    }
    Command1 = NewButton(this, "Command1", QStringLiteral("OK"), kHelpId, &OrderofMag::Command1_Click);
}

// The rows stand at fixed twips; each exponent just right of its row's "10", and the card as wide
// as its widest line.
void OrderofMag::layOut() {
    const int exponentLeft =
        Px(kMargin) + QFontMetrics(FixedPitchFont(kPointSize)).horizontalAdvance(QStringLiteral("10"));
    int right = Px(kMargin) + Label1->sizeHint().width();
    for (int i = 0; i < 14; ++i) {
        const int top = kFirstRowTop + i * kRowPitch;
        PlaceInTwips({{Label2[i], kMargin, top}});
        if (Label3[i]) PlaceInTwips({{Label3[i], Twips(exponentLeft), Twips(Px(top) - Px(kExponentRaise))}});
        right = std::max(right, Px(kMargin) + Label2[i]->width());
    }
    const int width = right + Px(kMargin);
    PlaceInTwips(
        {{Label1, kMargin, kHeadingTop},
         {Command1, Twips((width - Px(kButtonWidth)) / 2), kButtonTop, kButtonWidth, kButtonHeight}});
    FixedTwipSize(this, Twips(width), kButtonTop + kButtonHeight + kMargin);
}

void OrderofMag::Command1_Click() { unloadSelf(); }

}  // namespace kvt
