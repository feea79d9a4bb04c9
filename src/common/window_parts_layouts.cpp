// The window parts that are layouts: captions beside their boxes, rows and columns, the ruled
// frame, the button row and the window's whole layout.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "common/window_parts.h"

namespace kvt {

void AddCaptionRow(QGridLayout* grid, int row, QLabel* caption, QWidget* box, int column) {
    caption->setBuddy(box);
    grid->addWidget(caption, row, column);
    grid->addWidget(box, row, column + 1);
}

QGridLayout* CaptionGrid(const std::vector<CaptionRow>& rows, int hSpacing, int vSpacing) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(hSpacing);
    grid->setVerticalSpacing(vSpacing);
    int row = 0;
    for (const CaptionRow& r : rows) {
        if (r.caption && r.box) {
            AddCaptionRow(grid, row, r.caption, r.box);
        } else if (r.caption && r.line) {
            if (r.line->count() > 0) r.caption->setBuddy(r.line->itemAt(0)->widget());
            grid->addWidget(r.caption, row, 0);
            grid->addLayout(r.line, row, 1);
        } else if (r.caption) {
            grid->addWidget(r.caption, row, 0);
        } else {
            grid->setRowMinimumHeight(row, r.gap);
        }
        if (r.unit) grid->addWidget(r.unit, row, 2);
        ++row;
    }
    return grid;
}

QGridLayout* CaptionGrid(CaptionRows rows, int hSpacing, int vSpacing) {
    return CaptionGrid(std::vector<CaptionRow>(rows), hSpacing, vSpacing);
}

QGridLayout* CaptionColumn(const std::vector<CaptionRow>& rows, int hSpacing, int vSpacing) {
    QGridLayout* grid = CaptionGrid(rows, hSpacing, vSpacing);
    grid->setRowStretch(static_cast<int>(rows.size()), 1);
    return grid;
}

QGridLayout* CaptionColumn(CaptionRows rows, int hSpacing, int vSpacing) {
    return CaptionColumn(std::vector<CaptionRow>(rows), hSpacing, vSpacing);
}

namespace {

template <class Box>
Box* Fill(Box* box, int spacing, LayoutEntries entries) {
    if (spacing >= 0) box->setSpacing(spacing);
    for (const LayoutEntry& e : entries) {
        if (e.widget)
            box->addWidget(e.widget, e.stretch, e.align);
        else if (e.layout)
            box->addLayout(e.layout, e.stretch);
        else if (e.gap >= 0)
            box->addSpacing(e.gap);
        else
            box->addStretch();
    }
    return box;
}

}  // namespace

QHBoxLayout* Row(int spacing, LayoutEntries entries) { return Fill(new QHBoxLayout, spacing, entries); }
QHBoxLayout* Row(LayoutEntries entries) { return Row(-1, entries); }
QVBoxLayout* Column(int spacing, LayoutEntries entries) { return Fill(new QVBoxLayout, spacing, entries); }
QVBoxLayout* Column(LayoutEntries entries) { return Column(-1, entries); }

QLayout* Inset(QLayout* layout, const QMargins& margins) {
    layout->setContentsMargins(margins);
    return layout;
}

namespace {

// The frame of NewRuledFrame: its rows in a column, a border and the rules painted over them.
class RuledFrame : public QWidget {
  public:
    RuledFrame(QWidget* parent, int ruleBelow) : QWidget(parent), ruleBelow_(ruleBelow) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QLayout* rows = layout();
        QLayoutItem* above = nullptr;
        for (int i = 0; i < rows->count(); ++i) {
            QLayoutItem* item = rows->itemAt(i);
            if (item->spacerItem()) continue;
            if (above) {
                const int y = above->geometry().bottom() + ruleBelow_;
                p.drawLine(0, y, width() - 1, y);
            }
            above = item;
        }
    }

  private:
    int ruleBelow_;
};

}  // namespace

QWidget* NewRuledFrame(QWidget* parent, const QMargins& margins, int spacing, int ruleBelow,
                       LayoutEntries rows) {
    auto* frame = new RuledFrame(parent, ruleBelow);
    QVBoxLayout* column = Column(spacing, rows);
    column->setContentsMargins(margins);
    frame->setLayout(column);
    return frame;
}

QVBoxLayout* Fraction(QLabel* numerator, QFrame* bar, QLabel* denominator) {
    numerator->setAlignment(Qt::AlignHCenter);
    denominator->setAlignment(Qt::AlignHCenter);
    return Column(2, {numerator, bar, denominator});
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, int minWidth) {
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    for (QPushButton* b : buttons) {
        b->setMinimumWidth(minWidth);
        row->addWidget(b);
    }
    row->addStretch();
    return row;
}

void LayOutAboveButtons(QWidget* window, QLayout* controls, QLayout* buttons, const QMargins& margins,
                        int spacing) {
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(margins);
    root->setSpacing(spacing);
    root->addLayout(controls);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);
}

void LayOutWindow(QWidget* window, QLayout* controls, const QMargins& margins) {
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(margins);
    root->addLayout(controls);
    root->setSizeConstraint(QLayout::SetFixedSize);
}

void KeepPlaceWhenHidden(QWidget* control) {
    QSizePolicy keep = control->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    control->setSizePolicy(keep);
}

}  // namespace kvt
