#pragma once
// What the print layout window draws: the page preview, and the lines of text the window writes
// on its own surface.
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include "shell/print/page_layout_calc.h"

class QPainter;

namespace kvt {

// The page preview: the page in white at one eighth of its size, with the picture it was last
// given painted at its place in page twips, at the size it prints. It keeps its own copy of that picture, so
// a newer print request does not show until the next layout.
class PagePreview : public QWidget {
    Q_OBJECT
  public:
    explicit PagePreview(QWidget* parent = nullptr);

    // Sizes the preview for a page of the given twips.
    void setPage(PageTwips page);
    // Shows `picture` stretched to `rect` (page twips); a null picture leaves the page blank.
    void setPicture(const QImage& picture, const QRectF& rect);
    void clearPicture();

    PageTwips page() const { return page_; }
    // The size setPage gave it.
    QSize sizeHint() const override;
    const QImage& picture() const { return picture_; }
    QRectF pictureRect() const { return rect_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    PageTwips page_;
    QImage picture_;
    QRectF rect_;
};

// The window's own surface for lines of text, laid over its controls so that a line stays
// readable where it crosses the preview. Clicks pass through to the controls beneath.
class SurfaceText : public QWidget {
  public:
    SurfaceText(const QStringList* lines, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const QStringList* lines_;
};

// Paints the picture stretched into `rect`; a negative width or height mirrors it, as stretching
// a picture into a reversed rectangle does.
void DrawStretched(QPainter& p, const QRectF& rect, const QImage& picture);

}  // namespace kvt
