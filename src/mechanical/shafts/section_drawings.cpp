#include "mechanical/shafts/section_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "common/drawing.h"

namespace kvt {

namespace {

const QColor kPaper(255, 255, 255);
const QColor kInk(25, 25, 25);
const QColor kFill(214, 226, 242);
const QColor kHatch(120, 142, 176);
const QColor kDimension(0, 0, 150);
const QColor kAxis(192, 0, 0);

constexpr double kOffset = 22;      // from the outline to a dimension line, in pixels
constexpr double kArrowLength = 8;  // arrowhead
constexpr double kArrowHalf = 3;
constexpr double kGap = 3;        // between the outline and an extension line
constexpr double kOvershoot = 4;  // an extension line past its dimension line

// Where a dimension's letter stands.
enum class Place { Above, Below, Left, Right, AfterEnd };

// One drawing in model units (y upwards), fitted into its area at a uniform scale.
class Sketch {
  public:
    Sketch(QPainter& p, const QRectF& area, const QRectF& model, const QFont& baseFont) : p_(p), area_(area) {
        // Room around the section for the dimensions, their letters and the axis marks.
        const QRectF inner = area.adjusted(48, 44, -52, -46);
        scale_ = std::min(inner.width() / model.width(), inner.height() / model.height());
        x0_ = model.left();
        y0_ = model.top();
        ox_ = inner.left() + (inner.width() - model.width() * scale_) / 2;
        oy_ = inner.bottom() - (inner.height() - model.height() * scale_) / 2;
        letters_ = baseFont;
        letters_.setBold(true);
        letters_.setItalic(true);
        letters_.setPointSizeF(baseFont.pointSizeF() > 0 ? baseFont.pointSizeF() * 1.25 : 11);
        small_ = baseFont;
        small_.setBold(true);
        small_.setPointSizeF(baseFont.pointSizeF() > 0 ? baseFont.pointSizeF() * 1.1 : 10);
    }

    double sx(double x) const { return ox_ + (x - x0_) * scale_; }
    double sy(double y) const { return oy_ - (y - y0_) * scale_; }
    QPointF at(double x, double y) const { return {sx(x), sy(y)}; }

    QPainterPath polygon(std::initializer_list<QPointF> modelPoints) const {
        QPolygonF poly;
        for (const QPointF& m : modelPoints) poly << at(m.x(), m.y());
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        return path;
    }
    QPainterPath circle(double cx, double cy, double r) const {
        QPainterPath path;
        path.addEllipse(at(cx, cy), r * scale_, r * scale_);
        return path;
    }

    // The section: filled, hatched and outlined.
    void section(const QPainterPath& path) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(kFill);
        p_.drawPath(path);
        QBrush hatch(kHatch, Qt::BDiagPattern);
        hatch.setTransform(QTransform::fromScale(1.4, 1.4));
        p_.setBrush(hatch);
        p_.drawPath(path);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p_.drawPath(path);
    }

    // The axis about which the properties are taken, across the whole picture, marked X - X.
    void axis(double y) {
        const double ys = sy(y);
        axisY_ = ys;
        p_.setPen(QPen(kAxis, 1.3, Qt::DashDotLine));
        p_.drawLine(QPointF(area_.left() + 16, ys), QPointF(area_.right() - 16, ys));
        p_.setFont(small_);
        p_.setPen(kAxis);
        const QRectF left(area_.left() + 2, ys - 9, 14, 18);
        const QRectF right(area_.right() - 16, ys - 9, 14, 18);
        p_.drawText(left, Qt::AlignCenter, QStringLiteral("X"));
        p_.drawText(right, Qt::AlignCenter, QStringLiteral("X"));
    }

    // A horizontal dimension from (x1, y1) to (x2, y2), its line at the screen height lineY;
    // extension lines run from the outline to it. With arrowsOutside the arrows point inwards
    // from outside (a thickness too narrow for them).
    void dimH(double x1, double y1, double x2, double y2, double lineY, const QString& label, Place place,
              bool arrowsOutside = false) {
        const double a = sx(x1), b = sx(x2);
        p_.setPen(QPen(kDimension, 1));
        extension(QPointF(a, sy(y1)), QPointF(a, lineY));
        extension(QPointF(b, sy(y2)), QPointF(b, lineY));
        line(QPointF(a, lineY), QPointF(b, lineY), arrowsOutside);
        const double mid = (a + b) / 2;
        switch (place) {
            case Place::Above:
                letter(QPointF(mid, lineY - 11), label);
                break;
            case Place::Below:
                letter(QPointF(mid, lineY + 12), label);
                break;
            default:
                letter(QPointF(b + (arrowsOutside ? 22 : 10), lineY), label, Qt::AlignLeft);
                break;
        }
    }

    // A vertical dimension from (x1, y1) to (x2, y2), its line at the screen position lineX.
    void dimV(double x1, double y1, double x2, double y2, double lineX, const QString& label, Place place,
              bool arrowsOutside = false) {
        const double a = sy(y1), b = sy(y2);
        p_.setPen(QPen(kDimension, 1));
        extension(QPointF(sx(x1), a), QPointF(lineX, a));
        extension(QPointF(sx(x2), b), QPointF(lineX, b));
        line(QPointF(lineX, a), QPointF(lineX, b), arrowsOutside);
        double mid = (a + b) / 2;
        // A letter that would sit on the axis moves above it, clear of the axis and its marks.
        if (std::fabs(mid - axisY_) < 16) mid = axisY_ - 18;
        if (place == Place::Left)
            letter(QPointF(lineX - 7, mid), label, Qt::AlignRight);
        else
            letter(QPointF(lineX + 7, mid), label, Qt::AlignLeft);
    }

  private:
    // An extension line from a point of the outline to a dimension line, leaving a small gap at
    // the outline and running a little past the dimension line.
    void extension(QPointF from, QPointF to) {
        const QPointF d = to - from;
        const double len = std::hypot(d.x(), d.y());
        if (len < 2) return;  // the dimension line lies on the outline itself
        const QPointF u = d / len;
        p_.setPen(QPen(kDimension, 0.8));
        p_.drawLine(from + u * kGap, to + u * kOvershoot);
    }

    // The dimension line with an arrowhead at each end.
    void line(QPointF a, QPointF b, bool arrowsOutside) {
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        if (len < 1) return;
        const QPointF u = d / len;
        p_.setPen(QPen(kDimension, 1));
        if (arrowsOutside || len < 2 * kArrowLength + 6) {
            // Short: the arrows stand outside and point at the two faces.
            p_.drawLine(a - u * 16, b + u * 16);
            arrow(a, u);
            arrow(b, -u);
        } else {
            p_.drawLine(a, b);
            arrow(a, -u);
            arrow(b, u);
        }
    }

    // A filled arrowhead with its point at `tip`, pointing along `dir`.
    void arrow(QPointF tip, QPointF dir) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(kDimension);
        DrawArrowHead(p_, tip, dir, kArrowLength, kArrowHalf);
        p_.setBrush(Qt::NoBrush);
    }

    // A dimension's letter on a white ground, so that lines behind it do not cross it.
    void letter(QPointF anchor, const QString& text, Qt::Alignment h = Qt::AlignHCenter) {
        p_.setFont(letters_);
        const QFontMetricsF fm(letters_);
        const QSizeF size(fm.horizontalAdvance(text) + 6, fm.height());
        QPointF topLeft(anchor.x() - size.width() / 2, anchor.y() - size.height() / 2);
        if (h & Qt::AlignLeft) topLeft.setX(anchor.x());
        if (h & Qt::AlignRight) topLeft.setX(anchor.x() - size.width());
        const QRectF box(topLeft, size);
        p_.fillRect(box, kPaper);
        p_.setPen(kDimension);
        p_.drawText(box, Qt::AlignCenter, text);
    }

    QPainter& p_;
    QRectF area_;
    double scale_ = 1, x0_ = 0, y0_ = 0, ox_ = 0, oy_ = 0;
    double axisY_ = -1000;  // the axis on the screen, once drawn
    QFont letters_;
    QFont small_;
};

QRectF Model(double w, double h) { return QRectF(0, 0, w, h); }

void DrawRectangle(Sketch& s) {
    s.section(s.polygon({{0, 0}, {6, 0}, {6, 8}, {0, 8}}));
    s.axis(4);
    s.dimH(0, 0, 6, 0, s.sy(0) + kOffset, QStringLiteral("b"), Place::Below);
    s.dimV(6, 0, 6, 8, s.sx(6) + kOffset, QStringLiteral("d"), Place::Right);
}

void DrawHollowRectangle(Sketch& s) {
    QPainterPath path = s.polygon({{0, 0}, {6, 0}, {6, 8}, {0, 8}});
    path.addPath(s.polygon({{1.3, 1.7}, {4.7, 1.7}, {4.7, 6.3}, {1.3, 6.3}}));
    path.setFillRule(Qt::OddEvenFill);
    s.section(path);
    s.axis(4);
    s.dimH(0, 0, 6, 0, s.sy(0) + kOffset, QStringLiteral("b"), Place::Below);
    s.dimV(6, 0, 6, 8, s.sx(6) + kOffset, QStringLiteral("d"), Place::Right);
    // The hole, dimensioned through the wall.
    s.dimH(1.3, 6.3, 4.7, 6.3, s.sy(8) - kOffset, QStringLiteral("w"), Place::Above);
    s.dimV(1.3, 1.7, 1.3, 6.3, s.sx(0) - kOffset, QStringLiteral("h"), Place::Left);
}

void DrawRound(Sketch& s) {
    s.section(s.circle(4, 4, 4));
    s.axis(4);
    s.dimH(0, 4, 8, 4, s.sy(8) - kOffset, QStringLiteral("Diameter"), Place::Above);
}

void DrawHollowRound(Sketch& s) {
    QPainterPath path = s.circle(4, 4, 4);
    path.addPath(s.circle(4, 4, 2.3));
    path.setFillRule(Qt::OddEvenFill);
    s.section(path);
    s.axis(4);
    s.dimH(0, 4, 8, 4, s.sy(8) - kOffset, QStringLiteral("Outside Diameter"), Place::Above);
    s.dimH(1.7, 4, 6.3, 4, s.sy(0) + kOffset, QStringLiteral("Inside Diameter"), Place::Below);
}

void DrawTriangle(Sketch& s, bool axisAtBottom) {
    s.section(s.polygon({{0, 0}, {6, 0}, {3, 7}}));
    s.axis(axisAtBottom ? 0 : 7.0 / 3);
    s.dimH(0, 0, 6, 0, s.sy(0) + kOffset, QStringLiteral("b"), Place::Below);
    s.dimV(6, 0, 3, 7, s.sx(6) + kOffset, QStringLiteral("d"), Place::Right);
}

void DrawTrapezoid(Sketch& s) {
    constexpr double b = 7, a = 3.6, d = 5.5, left = (b - a) / 2;
    s.section(s.polygon({{0, 0}, {b, 0}, {left + a, d}, {left, d}}));
    s.axis(d * (b + 2 * a) / (3 * (a + b)));
    s.dimH(0, 0, b, 0, s.sy(0) + kOffset, QStringLiteral("b"), Place::Below);
    s.dimH(left, d, left + a, d, s.sy(d) - kOffset, QStringLiteral("a"), Place::Above);
    s.dimV(b, 0, left + a, d, s.sx(b) + kOffset, QStringLiteral("d"), Place::Right);
}

void DrawAngle(Sketch& s) {
    constexpr double b = 6, d = 8, t = 1.2, sf = 1.6;
    s.section(s.polygon({{0, 0}, {b, 0}, {b, sf}, {t, sf}, {t, d}, {0, d}}));
    s.axis((t * d * d / 2 + (b - t) * sf * sf / 2) / (t * d + (b - t) * sf));
    s.dimH(0, 0, b, 0, s.sy(0) + kOffset, QStringLiteral("b"), Place::Below);
    s.dimV(0, 0, 0, d, s.sx(0) - kOffset, QStringLiteral("d"), Place::Left);
    s.dimH(0, d, t, d, s.sy(d) - 16, QStringLiteral("t"), Place::AfterEnd, true);
    s.dimV(b, 0, b, sf, s.sx(b) + kOffset, QStringLiteral("s"), Place::Right);
}

void DrawChannel(Sketch& s) {
    constexpr double b = 5, d = 8, t = 1.1, sf = 1.2;
    s.section(s.polygon({{0, 0}, {b, 0}, {b, sf}, {t, sf}, {t, d - sf}, {b, d - sf}, {b, d}, {0, d}}));
    s.axis(d / 2);
    s.dimH(0, d, b, d, s.sy(d) - kOffset, QStringLiteral("b"), Place::Above);
    s.dimV(0, 0, 0, d, s.sx(0) - kOffset, QStringLiteral("d"), Place::Left);
    s.dimH(0, 5.6, t, 5.6, s.sy(5.6), QStringLiteral("t"), Place::AfterEnd, true);
    s.dimV(b, d - sf, b, d, s.sx(b) + kOffset, QStringLiteral("s"), Place::Right);
}

void DrawIBeam(Sketch& s) {
    constexpr double b = 6, d = 8, t = 1.0, sf = 1.1, w0 = (b - t) / 2, w1 = w0 + t;
    s.section(s.polygon({{0, 0},
                         {b, 0},
                         {b, sf},
                         {w1, sf},
                         {w1, d - sf},
                         {b, d - sf},
                         {b, d},
                         {0, d},
                         {0, d - sf},
                         {w0, d - sf},
                         {w0, sf},
                         {0, sf}}));
    s.axis(d / 2);
    s.dimH(0, d, b, d, s.sy(d) - kOffset, QStringLiteral("b"), Place::Above);
    s.dimV(0, 0, 0, d, s.sx(0) - kOffset, QStringLiteral("d"), Place::Left);
    s.dimH(w0, 5.6, w1, 5.6, s.sy(5.6), QStringLiteral("t"), Place::AfterEnd, true);
    s.dimV(b, d - sf, b, d, s.sx(b) + kOffset, QStringLiteral("s"), Place::Right);
}

QRectF ModelOf(Section section) {
    switch (section) {
        case Section::Round:
        case Section::HollowRound:
            return Model(8, 8);
        case Section::TriangleCenter:
        case Section::TriangleBottom:
            return Model(6, 7);
        case Section::Trapezoid:
            return Model(7, 5.5);
        case Section::Channel:
            return Model(5, 8);
        default:
            return Model(6, 8);
    }
}

}  // namespace

void PaintSection(QPainter& painter, const QRectF& area, Section section, const QFont& baseFont) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, kPaper);
    painter.setClipRect(area);
    Sketch s(painter, area, ModelOf(section), baseFont);
    switch (section) {
        case Section::Rectangle:
            DrawRectangle(s);
            break;
        case Section::HollowRectangle:
            DrawHollowRectangle(s);
            break;
        case Section::Round:
            DrawRound(s);
            break;
        case Section::HollowRound:
            DrawHollowRound(s);
            break;
        case Section::TriangleCenter:
            DrawTriangle(s, false);
            break;
        case Section::TriangleBottom:
            DrawTriangle(s, true);
            break;
        case Section::Trapezoid:
            DrawTrapezoid(s);
            break;
        case Section::Angle:
            DrawAngle(s);
            break;
        case Section::Channel:
            DrawChannel(s);
            break;
        case Section::IBeam:
            DrawIBeam(s);
            break;
    }
    painter.restore();
}

SectionDrawing::SectionDrawing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 240);
}

void SectionDrawing::setSection(Section section) {
    if (section == section_) return;
    section_ = section;
    update();
}

void SectionDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    PaintSection(p, r.adjusted(1, 1, -1, -1), section_, font());
    // The picture box's sunken border.
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace kvt
