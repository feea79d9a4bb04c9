#include "electrical/ohms_law_wheel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <cmath>
#include <numbers>

#include "common/tool_window.h"
#include "common/window_parts.h"
#include "electrical/arial_font.h"

namespace kvt {

namespace {

// The wheel in twips: the rim (Shape1) 4095 across at 1560, 180; the hub (Shape2) 2055 across on
// the same centre.
constexpr double kCentreX = 1560 + 4095 / 2.0;
constexpr double kCentreY = 180 + 4095 / 2.0;
constexpr double kRimRadius = 4095 / 2.0;
constexpr double kHubRadius = 2055 / 2.0;

QPointF At(double twipsX, double twipsY) { return {twipsX / 15.0, twipsY / 15.0}; }

QRect InkOf(const std::vector<QLabel*>& labels) {
    QRect r;
    for (const QLabel* l : labels) r = r.united(TextInk(l));
    return r;
}

// A piece's width as wide as its text: its advance and a pixel on either side.
int TextWidth(const QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()) + 2; }

QFont WheelFont(int pixels, bool bold) {
    QFont f = ArialFont();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace

WheelLabels::WheelLabels(QWidget* window, int helpId, std::array<QLabel*, 28>& pieces)
    : window_(window), helpId_(helpId), pieces_(pieces) {}

QLabel* WheelLabels::letter(const char* name, const char* text, int left, int top) {
    QLabel* l = NewClickLabel(window_, name, QString::fromLatin1(text), helpId_);
    l->setFont(WheelFont(20, true));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    PlaceInTwips({{l, left, top, 360, 360}});
    return l;
}

QLabel* WheelLabels::unit(const char* name, const char* text, int left, int top) {
    QLabel* l = NewLabel(window_, name, QString::fromLatin1(text));
    l->setFont(WheelFont(10, false));
    l->setAlignment(Qt::AlignCenter);
    PlaceInTwips({{l, left, top, 600, 180}});
    return l;
}

QLabel* WheelLabels::makePiece(int n, const char* text, int pixels, Qt::Alignment align) {
    const QByteArray name = QStringLiteral("Label%1").arg(n).toLatin1();
    QLabel* l = NewClickLabel(window_, name.constData(), QString::fromLatin1(text), helpId_);
    l->setFont(WheelFont(pixels, true));
    l->setAlignment(align | Qt::AlignVCenter);
    pieces_[static_cast<size_t>(n)] = l;
    return l;
}

QLabel* WheelLabels::piece(int n, const char* text, int left, int top, int width, Qt::Alignment align) {
    QLabel* l = makePiece(n, text, 15, align);
    PlaceInTwips({{l, left, top, width > 0 ? width : Twips(TextWidth(l)), 270}});
    return l;
}

QLabel* WheelLabels::square(int n, int left, int top) {
    QLabel* l = makePiece(n, "2", 10, Qt::AlignLeft);
    PlaceInTwips({{l, left, top, Twips(TextWidth(l)), 180}});
    return l;
}

QLabel* WheelLabels::afterSquare(int n, const char* text, int left, int top, QLabel* two) {
    QLabel* l = makePiece(n, text, 15, Qt::AlignRight);
    PlaceInTwips({{l, left, top, Twips(two->x() + two->width() - Px(left) + TextWidth(l)), 270}});
    return l;
}

QRect TextInk(const QLabel* label) {
    const QFontMetrics fm = label->fontMetrics();
    const QRect cr = label->contentsRect();
    const QString text = label->text();
    const int width = fm.horizontalAdvance(text);
    const QRect line =
        QStyle::alignedRect(Qt::LeftToRight, label->alignment(), QSize(width, fm.height()), cr);
    const int baseline = line.top() + fm.ascent();
    QRect ink = fm.tightBoundingRect(text).translated(line.left(), baseline);
    ink.translate(label->pos());
    return ink;
}

OhmsWheel::OhmsWheel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wheel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
}

void OhmsWheel::addBar(std::initializer_list<QLabel*> numerator, std::initializer_list<QLabel*> denominator) {
    bars_.push_back({numerator, denominator});
}

void OhmsWheel::addRadical(std::initializer_list<QLabel*> radicand) { radicals_.emplace_back(radicand); }

void OhmsWheel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);

    const QPointF centre = At(kCentreX, kCentreY);
    const double rim = kRimRadius / 15.0;
    const double hub = kHubRadius / 15.0;
    p.drawEllipse(centre, rim, rim);  // Shape1
    p.drawEllipse(centre, hub, hub);  // Shape2
    // Line1 and Line2: the diameters.
    p.drawLine(centre - QPointF(rim, 0), centre + QPointF(rim, 0));
    p.drawLine(centre - QPointF(0, rim), centre + QPointF(0, rim));
    // Line3 to Line7, Line9 to Line11: two strokes across the ring in each quadrant, at 30 and
    // 60 degrees from its diameters.
    p.setPen(QPen(ink, 1));
    for (int deg = 30; deg < 360; deg += 30) {
        if (deg % 90 == 0) continue;
        const double a = deg * std::numbers::pi / 180;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(centre + dir * hub, centre + dir * rim);
    }

    // Fraction bars, midway between the numerator's ink and the denominator's.
    for (const Bar& b : bars_) {
        const QRect over = InkOf(b.over);
        const QRect under = InkOf(b.under);
        const QRect both = over.united(under);
        const double y = (over.bottom() + 1 + under.top()) / 2.0;
        p.drawLine(QPointF(both.left() - 2, y), QPointF(both.right() + 3, y));
    }
    // Radical signs: a short rising tick, the stroke down, the long stroke up to the bar over the
    // radicand.
    for (const std::vector<QLabel*>& r : radicals_) {
        const QRect in = InkOf(r);
        const double top = in.top() - 3.5;
        const double bottom = in.bottom() + 1.5;
        const double left = in.left() - 3;
        QPainterPath sign;
        sign.moveTo(left - 9, bottom - (bottom - top) * 0.45);
        sign.lineTo(left - 6.5, bottom - (bottom - top) * 0.55);
        sign.lineTo(left - 3.5, bottom);
        sign.lineTo(left, top);
        sign.lineTo(in.right() + 3, top);
        p.drawPath(sign);
    }
}

}  // namespace kvt
