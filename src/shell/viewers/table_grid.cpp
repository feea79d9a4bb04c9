#include "shell/viewers/table_grid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>

#include "common/numbers.h"
#include "common/tool_window.h"

namespace kvt {

namespace {
constexpr int kDefaultColWidth = 960;  // twips, a column the table has not sized
constexpr int kTextMarginPx = 2;       // blank space each side of a cell's text
constexpr int kRowMarginPx = 3;        // added to the font's height to make a row

// The font the tables are laid out for: an 8-point sans serif of Arial's widths, which the
// column widths of the table files assume (about 90 twips a digit).
QFont GridFont(const QFont& base) {
    QFont f = base;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    return f;
}
}  // namespace

Qt::Alignment GridAlignment(int code, bool isNumber) {
    if (code < 0 || code > 8) return Qt::AlignVCenter | (isNumber ? Qt::AlignRight : Qt::AlignLeft);
    static constexpr Qt::AlignmentFlag across[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag down[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return across[code / 3] | down[code % 3];
}

namespace {
bool IsWholeNumber(QStringView s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// One figure: a number, or a fraction "3/4" or mixed number "1-1/2" of whole numbers.
bool IsOneFigure(QStringView s) {
    s = s.trimmed();
    if (ReadNumberStrict(s.toString())) return true;
    const qsizetype slash = s.indexOf(u'/');
    if (slash < 0) return false;
    const qsizetype dash = s.left(slash).indexOf(u'-');
    if (dash >= 0 && !IsWholeNumber(s.left(dash))) return false;
    return IsWholeNumber(s.mid(dash + 1, slash - dash - 1)) && IsWholeNumber(s.mid(slash + 1));
}
}  // namespace

bool IsTableFigure(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    if (t == u"-") return true;
    if (t.isEmpty()) return false;
    const auto parts = t.split(u',');
    return std::all_of(parts.begin(), parts.end(), IsOneFigure);
}

TableGrid::TableGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    resizeCells(rows_, cols_);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    setFont(GridFont(font()));
    updateRowHeight();
}

void TableGrid::setTwipGeometry(int left, int top, int width, int height) {
    setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void TableGrid::setTwipWidth(int width) { resize(Px(width), this->height()); }

void TableGrid::setTwipHeight(int height) { resize(this->width(), Px(height)); }

TableGrid* NewTableGrid(QWidget* parent, const char* name) {
    auto* grid = new TableGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

// ---- counts and cells

void TableGrid::resizeCells(int rows, int cols) {
    QVector<QString> cells(qsizetype(rows) * cols);
    QVector<bool> numeric(cells.size(), false);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            const qsizetype from = qsizetype(r) * cols_ + c;
            if (from < cells_.size()) {
                cells[qsizetype(r) * cols + c] = cells_[from];
                numeric[qsizetype(r) * cols + c] = numeric_[from];
            }
        }
    }
    cells_ = std::move(cells);
    numeric_ = std::move(numeric);
    figureColsStale_ = true;
    widthTwips_.resize(cols, kDefaultColWidth);
    widthPx_.resize(cols, Px(kDefaultColWidth));
    colAlign_.resize(cols, kAlignGeneral);
    fixedAlign_.resize(cols, kAlignGeneral);
    rows_ = rows;
    cols_ = cols;
    fixedRows_ = std::min(fixedRows_, rows_ - 1);
    fixedCols_ = std::min(fixedCols_, cols_ - 1);
    row_ = std::clamp(row_, 0, rows_ - 1);
    col_ = std::clamp(col_, 0, cols_ - 1);
    anchorRow_ = row_;
    anchorCol_ = col_;
    updateColumnStarts();
    updateScrollBars();
    viewport()->update();
}

void TableGrid::setRows(int rows) { resizeCells(std::max(1, rows), cols_); }
void TableGrid::setCols(int cols) { resizeCells(rows_, std::max(1, cols)); }

void TableGrid::setFixedRows(int n) {
    fixedRows_ = std::clamp(n, 0, rows_ - 1);
    figureColsStale_ = true;
    updateScrollBars();
    viewport()->update();
}

void TableGrid::setFixedCols(int n) {
    fixedCols_ = std::clamp(n, 0, cols_ - 1);
    figureColsStale_ = true;
    updateColumnStarts();
    updateScrollBars();
    viewport()->update();
}

void TableGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) return;
    widthTwips_[col] = std::max(0, twips);
    widthPx_[col] = Px(widthTwips_[col]);
    updateColumnStarts();
    updateScrollBars();
    viewport()->update();
}

int TableGrid::colWidth(int col) const { return col >= 0 && col < cols_ ? widthTwips_[col] : 0; }

int TableGrid::rowHeight() const { return Twips(rowPx_); }

void TableGrid::setColAlignment(int col, int code) {
    if (col < 0 || col >= cols_) return;
    colAlign_[col] = code;
    viewport()->update();
}

void TableGrid::setFixedAlignment(int col, int code) {
    if (col < 0 || col >= cols_) return;
    fixedAlign_[col] = code;
    viewport()->update();
}

int TableGrid::colAlignment(int col) const {
    return col >= 0 && col < cols_ ? colAlign_[col] : kAlignGeneral;
}
int TableGrid::fixedAlignment(int col) const {
    return col >= 0 && col < cols_ ? fixedAlign_[col] : kAlignGeneral;
}

Qt::Alignment TableGrid::cellAlignment(int row, int col) const {
    if (isFixedCell(row, col)) return GridAlignment(fixedAlign_[col], numeric_[qsizetype(row) * cols_ + col]);
    if (figureColsStale_) {
        figureCols_.fill(true, cols_);
        for (int r = fixedRows_; r < rows_; ++r)
            for (int c = fixedCols_; c < cols_; ++c) {
                const qsizetype i = qsizetype(r) * cols_ + c;
                if (!numeric_[i] && !cells_[i].trimmed().isEmpty()) figureCols_[c] = false;
            }
        figureColsStale_ = false;
    }
    return GridAlignment(colAlign_[col], figureCols_[col]);
}

void TableGrid::setRow(int row) {
    row_ = std::clamp(row, 0, rows_ - 1);
    anchorRow_ = row_;
    anchorCol_ = col_;
    viewport()->update();
}

void TableGrid::setCol(int col) {
    col_ = std::clamp(col, 0, cols_ - 1);
    anchorRow_ = row_;
    anchorCol_ = col_;
    viewport()->update();
}

void TableGrid::setText(const QString& text) { setTextAt(row_, col_, text); }
QString TableGrid::text() const { return textAt(row_, col_); }

QString TableGrid::textAt(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return QString();
    return cells_[qsizetype(row) * cols_ + col];
}

void TableGrid::setTextAt(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    const qsizetype i = qsizetype(row) * cols_ + col;
    cells_[i] = text;
    numeric_[i] = IsTableFigure(text);
    figureColsStale_ = true;
    viewport()->update();
}

// ---- layout

void TableGrid::updateRowHeight() {
    rowPx_ = std::max(1, fontMetrics().height() + kRowMarginPx);
    updateScrollBars();
}

void TableGrid::updateColumnStarts() {
    colStartPx_.resize(cols_ + 1);
    colStartPx_[0] = 0;
    for (int c = 0; c < cols_; ++c) colStartPx_[c + 1] = colStartPx_[c] + widthPx_[c];
}

int TableGrid::fixedWidthPx() const { return colStartPx_[fixedCols_]; }
int TableGrid::fixedHeightPx() const { return fixedRows_ * rowPx_; }
int TableGrid::topRow() const { return fixedRows_ + verticalScrollBar()->value(); }
int TableGrid::leftCol() const { return fixedCols_ + horizontalScrollBar()->value(); }

int TableGrid::colX(int col) const {
    if (col < fixedCols_) return colStartPx_[col];
    return fixedWidthPx() + colStartPx_[col] - colStartPx_[leftCol()];
}

int TableGrid::rowY(int row) const {
    if (row < fixedRows_) return row * rowPx_;
    return fixedHeightPx() + (row - topRow()) * rowPx_;
}

int TableGrid::colAt(int x) const {
    if (x < 0) return -1;
    int absolute = x;
    if (x >= fixedWidthPx()) absolute = x - fixedWidthPx() + colStartPx_[leftCol()];
    const auto it = std::upper_bound(colStartPx_.cbegin(), colStartPx_.cend(), absolute);
    const int c = int(it - colStartPx_.cbegin()) - 1;
    return c >= 0 && c < cols_ ? c : -1;
}

int TableGrid::rowAt(int y) const {
    if (y < 0) return -1;
    const int r = y < fixedHeightPx() ? y / rowPx_ : topRow() + (y - fixedHeightPx()) / rowPx_;
    return r < rows_ ? r : -1;
}

QRect TableGrid::cellRect(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
    if ((row >= fixedRows_ && row < topRow()) || (col >= fixedCols_ && col < leftCol())) return {};
    return QRect(colX(col), rowY(row), widthPx_[col], rowPx_);
}

void TableGrid::updateScrollBars() {
    const QSize view = viewport()->size();
    // Scroll whole rows: the last row may come to the bottom, no further.
    const int rowsRoom = std::max(1, (view.height() - fixedHeightPx()) / std::max(1, rowPx_));
    const int scrollRows = rows_ - fixedRows_;
    verticalScrollBar()->setRange(0, std::max(0, scrollRows - rowsRoom));
    verticalScrollBar()->setPageStep(rowsRoom);
    // Scroll whole columns: stop at the first column from which the rest fits the view.
    const int colsRoom = view.width() - fixedWidthPx();
    int first = fixedCols_;
    while (first < cols_ - 1 && colStartPx_[cols_] - colStartPx_[first] > colsRoom) ++first;
    horizontalScrollBar()->setRange(0, first - fixedCols_);
    int visible = 0;
    for (int c = first, x = 0; c < cols_ && x + widthPx_[c] <= colsRoom; x += widthPx_[c], ++c) ++visible;
    horizontalScrollBar()->setPageStep(std::max(1, visible));
}

void TableGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void TableGrid::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) updateRowHeight();
}

void TableGrid::scrollContentsBy(int, int) { viewport()->update(); }

// ---- painting

QRect TableGrid::textRect(const QRect& cell) const {
    // Inside the grid lines (right and bottom), with a margin either side.
    return cell.adjusted(kTextMarginPx, 0, -kTextMarginPx - 1, -1);
}

void TableGrid::paintBlock(QPainter& p, const QRect& clip, int firstRow, int firstCol, bool focusCell) {
    if (clip.isEmpty()) return;
    p.save();
    p.setClipRect(clip);
    const QPalette& pal = palette();
    const bool multi = selectionTop() != selectionBottom() || selectionLeft() != selectionRight();
    const int lastRow = firstRow < fixedRows_ ? fixedRows_ : rows_;
    const int lastCol = firstCol < fixedCols_ ? fixedCols_ : cols_;
    const QFontMetrics fm = fontMetrics();
    for (int r = firstRow; r < lastRow; ++r) {
        const int y = rowY(r);
        if (y >= clip.bottom() + 1) break;
        for (int c = firstCol; c < lastCol; ++c) {
            const int x = colX(c);
            if (x >= clip.right() + 1) break;
            const int w = widthPx_[c];
            if (w <= 0) continue;
            const QRect cell(x, y, w, rowPx_);
            const bool fixed = isFixedCell(r, c);
            const bool selected = !fixed && multi && r >= selectionTop() && r <= selectionBottom() &&
                                  c >= selectionLeft() && c <= selectionRight();
            const QColor back = fixed      ? pal.color(QPalette::Button)
                                : selected ? pal.color(QPalette::Highlight)
                                           : pal.color(QPalette::Base);
            const QColor fore = fixed      ? pal.color(QPalette::ButtonText)
                                : selected ? pal.color(QPalette::HighlightedText)
                                           : pal.color(QPalette::Text);
            p.fillRect(cell, back);
            p.setPen(fixed ? pal.color(QPalette::Dark) : pal.color(QPalette::Midlight).darker(115));
            p.drawLine(cell.topRight(), cell.bottomRight());
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
            if (fixed) {
                p.setPen(pal.color(QPalette::Light));
                p.drawLine(cell.topLeft(), cell.topRight() - QPoint(1, 0));
                p.drawLine(cell.topLeft(), cell.bottomLeft() - QPoint(0, 1));
            }
            const QString& text = cells_[qsizetype(r) * cols_ + c];
            if (!text.isEmpty()) {
                const QRect tr = textRect(cell);
                // A text too wide for its column is cut with an ellipsis, never silently: a
                // number that lost digits must not look like another number.
                const QString shown = fm.horizontalAdvance(text) > tr.width()
                                          ? fm.elidedText(text, Qt::ElideRight, tr.width())
                                          : text;
                p.setPen(fore);
                p.drawText(tr, int(cellAlignment(r, c)) | Qt::TextSingleLine, shown);
            }
            if (focusCell && r == row_ && c == col_ && !fixed) {
                QStyleOptionFocusRect o;
                o.initFrom(this);
                o.rect = cell.adjusted(1, 1, -2, -2);
                o.backgroundColor = back;
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
            }
        }
    }
    p.restore();
}

void TableGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QRect all = viewport()->rect();
    p.fillRect(all, palette().color(QPalette::Window));
    const int fw = std::min(fixedWidthPx(), all.width());
    const int fh = std::min(fixedHeightPx(), all.height());
    const bool focus = hasFocus();
    // Scrolling cells first, then the fixed bands over them.
    paintBlock(p, QRect(fw, fh, all.width() - fw, all.height() - fh), topRow(), leftCol(), focus);
    paintBlock(p, QRect(fw, 0, all.width() - fw, fh), 0, leftCol(), false);
    paintBlock(p, QRect(0, fh, fw, all.height() - fh), topRow(), 0, false);
    paintBlock(p, QRect(0, 0, fw, fh), 0, 0, false);
}

// ---- mouse and keys

void TableGrid::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit mousePressed(e->button(), e->modifiers(), pos);
    if (e->button() != Qt::LeftButton) return;
    const int r = rowAt(pos.y());
    const int c = colAt(pos.x());
    if (r < 0 || c < 0) return;
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    if (r < fixedRows_ && c < fixedCols_) {  // the corner selects the whole table
        anchorRow_ = fixedRows_;
        anchorCol_ = fixedCols_;
        row_ = rows_ - 1;
        col_ = cols_ - 1;
    } else if (r < fixedRows_) {  // a header cell selects its column
        if (!extend) anchorCol_ = c;
        anchorRow_ = rows_ - 1;
        row_ = fixedRows_;
        col_ = c;
    } else if (c < fixedCols_) {  // a label cell selects its row
        if (!extend) anchorRow_ = r;
        anchorCol_ = cols_ - 1;
        row_ = r;
        col_ = fixedCols_;
    } else {
        row_ = r;
        col_ = c;
        if (!extend) {
            anchorRow_ = r;
            anchorCol_ = c;
        }
        dragging_ = true;
    }
    viewport()->update();
}

void TableGrid::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) {
        dragging_ = false;
        return;
    }
    const QPoint pos = e->position().toPoint();
    const int r = rowAt(pos.y());
    const int c = colAt(pos.x());
    if (r >= fixedRows_ && c >= fixedCols_ && (r != row_ || c != col_)) {
        row_ = r;
        col_ = c;
        viewport()->update();
    }
}

void TableGrid::moveCurrent(int row, int col, bool extend) {
    row_ = std::clamp(row, fixedRows_, rows_ - 1);
    col_ = std::clamp(col, fixedCols_, cols_ - 1);
    if (!extend) {
        anchorRow_ = row_;
        anchorCol_ = col_;
    }
    ensureVisible(row_, col_);
    viewport()->update();
}

void TableGrid::ensureVisible(int row, int col) {
    QScrollBar* v = verticalScrollBar();
    if (row >= fixedRows_) {
        const int first = row - fixedRows_;
        if (first < v->value())
            v->setValue(first);
        else if (first >= v->value() + v->pageStep())
            v->setValue(first - v->pageStep() + 1);
    }
    QScrollBar* h = horizontalScrollBar();
    if (col >= fixedCols_) {
        const int room = viewport()->width() - fixedWidthPx();
        int first = col - fixedCols_;
        if (first > h->value()) {
            // Keep the left column where it is if the column already fits beside it.
            int left = h->value() + fixedCols_;
            while (left < col && colStartPx_[col + 1] - colStartPx_[left] > room) ++left;
            first = left - fixedCols_;
        }
        h->setValue(first);
    }
}

void TableGrid::keyPressEvent(QKeyEvent* e) {
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int page = std::max(1, verticalScrollBar()->pageStep());
    switch (e->key()) {
        case Qt::Key_Up:
            moveCurrent(row_ - 1, col_, extend);
            break;
        case Qt::Key_Down:
            moveCurrent(row_ + 1, col_, extend);
            break;
        case Qt::Key_Left:
            moveCurrent(row_, col_ - 1, extend);
            break;
        case Qt::Key_Right:
            moveCurrent(row_, col_ + 1, extend);
            break;
        case Qt::Key_PageUp:
            moveCurrent(row_ - page, col_, extend);
            break;
        case Qt::Key_PageDown:
            moveCurrent(row_ + page, col_, extend);
            break;
        case Qt::Key_Home:
            moveCurrent(ctrl ? fixedRows_ : row_, fixedCols_, extend);
            break;
        case Qt::Key_End:
            moveCurrent(ctrl ? rows_ - 1 : row_, cols_ - 1, extend);
            break;
        default:
            // Everything else (F1 above all) goes on to the window.
            e->ignore();
            return;
    }
    e->accept();
}

bool TableGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        // A cut text shows whole in a tip.
        const QPoint pos = static_cast<QHelpEvent*>(e)->pos();
        const int r = rowAt(pos.y());
        const int c = colAt(pos.x());
        const QRect cell = cellRect(r, c);
        const QString text = textAt(r, c);
        if (!cell.isEmpty() && fontMetrics().horizontalAdvance(text) > textRect(cell).width()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text, viewport(), cell);
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

}  // namespace kvt
