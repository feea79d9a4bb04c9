#include "shell/viewers/motor_sketch.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "common/window_parts.h"

namespace kvt {

namespace {
const QColor kDimensionRed(192, 0, 0);

// The drawing, in twips from the top-left corner of its box.
struct Box {
    int left, top, width, height;
};
struct Line {
    int x1, y1, x2, y2;
};
struct Letter {
    const char* text;
    int left, top;
};

constexpr Box kShapes[] = {
    {0, 240, 195, 735},     // Shape9, the fan cover
    {180, 300, 1155, 615},  // Shape10, the frame
    {1320, 540, 315, 135},  // Shape8, the shaft
    {360, 900, 735, 135},   // Shape7, the feet
};
constexpr Box kEndView = {2640, 300, 615, 615};  // Shape6, the frame seen from the shaft end
constexpr int kLetterWidth = 135;
constexpr int kLetterHeight = 195;
constexpr Letter kLetters[] = {
    {"V", 1920, 60},   {"D", 1920, 720},  {"F", 540, 1080},  {"F", 840, 1080},
    {"B", 1140, 1080}, {"E", 2700, 1080}, {"E", 3120, 1080},
};
// Dimension and centre lines.
constexpr Line kDimensionLines[] = {
    {720, 480, 720, 180},     {720, 540, 720, 660},    {720, 720, 720, 1260},   {420, 960, 420, 1260},
    {1020, 960, 1020, 1260},  {1320, 960, 1320, 1260}, {2580, 960, 2580, 1260}, {3360, 960, 3360, 1260},
    {2940, 480, 2940, 180},   {2940, 540, 2940, 660},  {2940, 720, 2940, 1260}, {2880, 600, 3000, 600},
    {2820, 600, 2520, 600},   {2460, 600, 2340, 600},  {2280, 600, 1800, 600},  {3060, 600, 3360, 600},
    {2460, 1020, 1800, 1020}, {1620, 480, 1620, 0},    {1320, 240, 1320, 0},    {1320, 120, 1080, 120},
    {1260, 60, 1320, 120},    {1260, 180, 1320, 120},  {1620, 120, 1860, 120},  {1680, 180, 1620, 120},
    {1680, 60, 1620, 120},
};
// The feet under the end view.
constexpr Line kFootLines[] = {
    {2760, 840, 2700, 1020}, {2520, 1020, 2700, 1020}, {3120, 840, 3240, 1020}, {3420, 1020, 3240, 1020}};

QRect PxRect(const Box& b) { return QRect(Px(b.left), Px(b.top), Px(b.width), Px(b.height)); }

void DrawLines(QPainter& p, const Line* lines, std::size_t n, const QColor& colour) {
    p.setPen(QPen(colour, 0));
    for (std::size_t i = 0; i < n; ++i)
        p.drawLine(Px(lines[i].x1), Px(lines[i].y1), Px(lines[i].x2), Px(lines[i].y2));
}
}  // namespace

MotorDrawing::MotorDrawing(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    SetColours(this, {{QPalette::Window, kFaceGrey}, {QPalette::WindowText, Qt::black}});
    QFont small = font();
    small.setPointSize(8);
    for (const Letter& l : kLetters) {
        auto* label = new QLabel(QString::fromLatin1(l.text), this);
        label->setFont(small);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(Px(l.left), Px(l.top), Px(kLetterWidth), Px(kLetterHeight));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void MotorDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette().color(QPalette::WindowText), 0));
    // An outline covers its box: the right and bottom edges are the box's last pixels.
    for (const Box& b : kShapes) p.drawRect(PxRect(b).adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawEllipse(QRectF(PxRect(kEndView)).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawLines(p, kDimensionLines, std::size(kDimensionLines), kDimensionRed);
    DrawLines(p, kFootLines, std::size(kFootLines), Qt::black);
}

void MotorDrawing::mousePressEvent(QMouseEvent* e) {
    emit mousePressed(e->button(), e->modifiers(), e->position().toPoint());
}

}  // namespace kvt
