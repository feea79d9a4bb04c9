// The window parts that place: controls at their places in twips, fitted to their texts, and the
// window's size and place on the screen.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <iterator>

#include "common/window_parts.h"

namespace kvt {

void PlaceInTwips(std::initializer_list<TwipPlace> places) {
    for (const TwipPlace& p : places) {
        QSize own;
        if (p.width == 0 || p.height == 0) {
            p.control->adjustSize();
            own = p.control->size();
        }
        p.control->setGeometry(Px(p.left), Px(p.top), p.width ? Px(p.width) : own.width(),
                               p.height ? Px(p.height) : own.height());
    }
}

void FixedTwipSize(QWidget* window, int width, int height) { window->setFixedSize(Px(width), Px(height)); }

QFrame* NewTwipLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2) {
    const bool down = x1 == x2;
    QFrame* line = NewLine(parent, name, down ? Qt::Vertical : Qt::Horizontal, QFrame::Plain);
    line->setLineWidth(1);
    if (down)
        line->setGeometry(Px(x1), Px(y1), 1, Px(y2) - Px(y1) + 1);
    else
        line->setGeometry(Px(x1), Px(y1), Px(x2) - Px(x1) + 1, 1);
    return line;
}

void FitToFontHeight(QWidget* control) {
    const int need = control->sizeHint().height();
    if (need > control->height()) control->resize(control->width(), need);
}

void FitLabel(QLabel* label) {
    QRect g = label->geometry();
    const auto needWidth = [label] {
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2;
    };
    if (needWidth() > g.width()) {
        if (label->alignment() & Qt::AlignRight) {
            g.setLeft(std::max(0, g.right() + 1 - needWidth()));
            QFont f = label->font();
            while (needWidth() > g.width() && f.pointSizeF() > 6) {
                f.setPointSizeF(f.pointSizeF() - 0.5);
                label->setFont(f);
            }
        } else {
            g.setWidth(needWidth());
        }
    }
    const QFontMetrics fm(label->font());
    const int needHeight = fm.height();
    if (needHeight > g.height()) {
        const int centre = g.center().y();
        g.setTop(centre - needHeight / 2);
        g.setHeight(needHeight);
    }
    label->setGeometry(g);
}

void FitCaptions(std::initializer_list<std::pair<QWidget*, int>> column) {
    int grow = 0;
    for (auto [w, needed] : column) grow = std::max(grow, needed - w->width());
    if (grow <= 0) return;
    for (auto [w, needed] : column) {
        const QRect g = w->geometry();
        w->setGeometry(g.left() - grow, g.top(), g.width() + grow, g.height());
    }
}

void FitButtonRow(std::initializer_list<QPushButton*> row) {
    int shift = 0;
    for (auto it = std::rbegin(row); it != std::rend(row); ++it) {
        QPushButton* b = *it;
        const QRect g = b->geometry();
        const int width = std::max(g.width(), b->fontMetrics().horizontalAdvance(b->text()) + 12);
        const int left = g.right() - shift + 1 - width;
        shift = g.left() - left;
        b->setGeometry(left, g.top(), width, g.height());
    }
}

namespace {

// The room the caption-bar buttons and the window's icon take beside the title, as the widest
// desktops draw them.
constexpr int kCaptionBarAllowance = 160;

}  // namespace

int CaptionBarWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kCaptionBarAllowance;
}

void FixedSizeShowingTitle(QWidget* window, int width, int height) {
    const int gain = std::max(0, CaptionBarWidth(window->windowTitle()) - width);
    if (gain > 0)
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->x() + gain / 2, child->y());
    window->setFixedSize(width + gain, height);
}

void CentreOnScreen(QWidget* window, ScreenArea area) {
    const QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect g = area == ScreenArea::Whole ? screen->geometry() : screen->availableGeometry();
    window->move(g.x() + g.width() / 2 - window->width() / 2, g.y() + g.height() / 2 - window->height() / 2);
}

void PutInTopLeftCorner(QWidget* window) { window->move(0, 0); }

void SizeInTwips(QWidget* window, int width, int height) { window->resize(Px(width), Px(height)); }

void FixedSizeAtLeast(QWidget* window, int width, int height) {
    window->adjustSize();
    const QSize need = window->sizeHint();
    window->setFixedSize(
        need.expandedTo(QSize(width ? Px(width) : need.width(), height ? Px(height) : need.height())));
}

}  // namespace kvt
