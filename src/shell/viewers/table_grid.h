#pragma once
// The read-only grid the table viewers show a table in. Header rows at the top and label columns
// at the left are fixed: they look like headers and stay put while the rest scrolls, a whole row
// or column at a time. Sizes cross this widget's boundary in twips and become pixels inside it.
#include <QAbstractScrollArea>
#include <QString>
#include <QVector>

namespace kvt {

// The grid's alignment codes: 0-8 are left/centre/right (in threes) by top/centre/bottom;
// 9 is general, text to the left and numbers to the right, vertically centred. Any other code
// acts as 9.
constexpr int kAlignGeneral = 9;
Qt::Alignment GridAlignment(int code, bool isNumber);

// Whether a cell holds figures as the tables write them, which general alignment sets to the
// right: a number ("0.875"), a fraction or mixed number ("3/4", "1-1/2"), several of those with
// commas between ("1-1/2, 2"), or the "-" a table writes where it has no figure.
bool IsTableFigure(const QString& text);

class TableGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit TableGrid(QWidget* parent = nullptr);

    // The grid's place in its window, in twips, as a viewer sizes it to its table and to the
    // window; a width or height of 0 leaves the grid that thin (a window too low for any of it).
    void setTwipGeometry(int left, int top, int width, int height);
    // Its width (height) in twips, the other kept.
    void setTwipWidth(int width);
    void setTwipHeight(int height);

    // Counts, fixed ones included. Cells that stay inside the new counts keep their text.
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int n);
    void setFixedCols(int n);
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    void setColWidth(int col, int twips);
    int colWidth(int col) const;  // twips, as set
    // The height of every row, in twips: a row of the grid's font with its margins (RowHeight(1)).
    int rowHeight() const;

    // The alignment of a column's non-fixed cells, and of its fixed cells (all cells of a fixed
    // column); both start as general.
    void setColAlignment(int col, int code);
    void setFixedAlignment(int col, int code);
    int colAlignment(int col) const;
    int fixedAlignment(int col) const;
    // The alignment a cell is drawn with. Under general alignment a fixed cell goes by its own
    // text; the other cells of a column go together, to the right when every one that is not
    // empty holds figures, else to the left, so that a column reads down one edge.
    Qt::Alignment cellAlignment(int row, int col) const;
    bool isFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // The current cell; setting it makes it the whole selection (and does not scroll).
    void setRow(int row);
    void setCol(int col);
    int row() const { return row_; }
    int col() const { return col_; }
    void setText(const QString& text);  // the current cell's text
    QString text() const;

    QString textAt(int row, int col) const;
    void setTextAt(int row, int col, const QString& text);

    // The selected block: from the anchor cell to the current cell, as row/col bounds.
    int selectionTop() const { return std::min(anchorRow_, row_); }
    int selectionBottom() const { return std::max(anchorRow_, row_); }
    int selectionLeft() const { return std::min(anchorCol_, col_); }
    int selectionRight() const { return std::max(anchorCol_, col_); }

    // The first non-fixed row and column on show (scrolling moves them).
    int topRow() const;
    int leftCol() const;

    // The cell under a point of the viewport, or -1 when none.
    int rowAt(int y) const;
    int colAt(int x) const;
    // A cell's rectangle in viewport pixels (empty when it is scrolled out of sight).
    QRect cellRect(int row, int col) const;

  signals:
    // Every mouse press on the cells, before the grid's own selection handling.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void resizeCells(int rows, int cols);
    void updateRowHeight();
    void updateColumnStarts();
    void updateScrollBars();
    int fixedWidthPx() const;
    int fixedHeightPx() const;
    int colX(int col) const;  // left edge in viewport pixels of a fixed or on-show column
    int rowY(int row) const;
    void paintBlock(class QPainter& p, const QRect& clip, int firstRow, int firstCol, bool focusCell);
    void moveCurrent(int row, int col, bool extend);
    void ensureVisible(int row, int col);
    QRect textRect(const QRect& cell) const;

    int rows_ = 2;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QVector<int> widthTwips_;
    QVector<int> widthPx_;
    QVector<int> colStartPx_;  // cols + 1 prefix sums of widthPx_
    QVector<int> colAlign_;
    QVector<int> fixedAlign_;
    QVector<QString> cells_;
    QVector<bool> numeric_;  // whether each cell's text holds figures (general alignment)
    // Per column, whether its non-fixed cells all hold figures; worked out again when stale.
    mutable QVector<bool> figureCols_;
    mutable bool figureColsStale_ = true;
    int rowPx_ = 16;
    int row_ = 1;
    int col_ = 1;
    int anchorRow_ = 1;
    int anchorCol_ = 1;
    bool dragging_ = false;
};

// A grid named `name` in `parent`, placed by the viewer.
TableGrid* NewTableGrid(QWidget* parent, const char* name);

}  // namespace kvt
