#include "shell/print/page_setup_sketch.h"

#include <QPainter>

#include "common/tool_window.h"

namespace kvt {

void DrawStretched(QPainter& p, const QRectF& rect, const QImage& picture) {
    const bool flipH = rect.width() < 0;
    const bool flipV = rect.height() < 0;
    if (flipH || flipV)
        p.drawImage(rect.normalized(), picture.mirrored(flipH, flipV));
    else
        p.drawImage(rect, picture);
}

SurfaceText::SurfaceText(const QStringList* lines, QWidget* parent) : QWidget(parent), lines_(lines) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SurfaceText::paintEvent(QPaintEvent*) {
    if (lines_->isEmpty()) return;
    QPainter p(this);
    const QFontMetrics fm(font());
    int y = 0;
    for (const QString& line : *lines_) {
        const QRect box(0, y, fm.horizontalAdvance(line) + 6, fm.height() + 2);
        p.fillRect(box, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(box.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, line);
        y += box.height();
    }
}

PagePreview::PagePreview(QWidget* parent) : QWidget(parent) {}

void PagePreview::setPage(PageTwips page) {
    page_ = page;
    resize(sizeHint());
    update();
}

QSize PagePreview::sizeHint() const {
    // The page at one eighth of its twips, inside a one-pixel edge.
    return {Px(page_.width * kPreviewScale) + 2, Px(page_.height * kPreviewScale) + 2};
}

void PagePreview::setPicture(const QImage& picture, const QRectF& rect) {
    picture_ = picture;
    rect_ = rect;
    update();
}

void PagePreview::clearPicture() {
    picture_ = QImage();
    rect_ = QRectF();
    update();
}

void PagePreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(96, 96, 96));
    p.setBrush(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (picture_.isNull() || page_.width <= 0 || page_.height <= 0) return;
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    p.setClipRect(inside);
    // Page twips from the top-left corner of the page to its bottom-right corner.
    p.translate(inside.topLeft());
    p.scale(inside.width() / static_cast<double>(page_.width),
            inside.height() / static_cast<double>(page_.height));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the part of the picture that falls on the page is drawn, however far the layout puts
    // the picture off it.
    const QRectF visible = rect_.normalized().intersected(QRectF(0, 0, page_.width, page_.height));
    if (visible.isEmpty()) return;
    DrawStretched(p, rect_, picture_);
}

}  // namespace kvt
