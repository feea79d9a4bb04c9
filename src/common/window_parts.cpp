#include "common/window_parts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <memory>

#include "common/tool_window.h"

namespace kvt {

void SetNameAndHelp(QWidget* control, const QString& name, int helpId) {
    control->setObjectName(name);
    SetHelpContextId(control, helpId);
}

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

QByteArray ArrayName(const char* name, int index) {
    return QByteArray(name) + '(' + QByteArray::number(index) + ')';
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* NewCaption(QWidget* parent, const char* name) {
    QLabel* l = NewLabel(parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* NewCaption(QWidget* parent, const char* name, const QString& text) {
    QLabel* l = NewCaption(parent, name);
    l->setText(text);
    return l;
}

QLabel* NewClickLabel(QWidget* parent, const char* name, const QString& text, int helpId) {
    QLabel* l = NewLabel(parent, name, text);
    SetHelpContextId(l, helpId);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QFrame* NewLine(QWidget* parent, const char* name, Qt::Orientation orientation, QFrame::Shadow shadow) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(shadow);
    return line;
}

QLineEdit* NewBox(QWidget* parent, const char* name, int helpId, int width, const QString& text) {
    auto* b = new QLineEdit(text, parent);
    SetNameAndHelp(b, QString::fromLatin1(name), helpId);
    if (width > 0) b->setFixedWidth(width);
    return b;
}

QLineEdit* NewResultBox(QWidget* parent, const char* name, int helpId, int width) {
    QLineEdit* b = NewBox(parent, name, helpId, width);
    b->setReadOnly(true);
    return b;
}

namespace {

// The box of NewWrappedBox: a line edit's frame and colours, its text drawn over several lines.
class WrappedBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    // Where the text stands: inside the frame, a little in from its edges.
    QRect textRect() const {
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        return style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).adjusted(2, 1, -2, -1);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }
};

}  // namespace

QLineEdit* NewWrappedBox(QWidget* parent, const char* name, int helpId) {
    auto* b = new WrappedBox(parent);
    SetNameAndHelp(b, QString::fromLatin1(name), helpId);
    b->setReadOnly(true);
    return b;
}

int WrappedBoxHeight(const QLineEdit* box, const QString& text) {
    const auto* wrapped = dynamic_cast<const WrappedBox*>(box);
    const QRect room = wrapped ? wrapped->textRect() : box->rect();
    const int frame = box->height() - room.height();
    const QRect needed =
        QFontMetrics(box->font()).boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
    return needed.height() + frame;
}

void FitWrappedBox(QLineEdit* box, const QStringList& texts, int maxHeight) {
    const auto tallest = [&] {
        int h = 0;
        for (const QString& t : texts) h = std::max(h, WrappedBoxHeight(box, t));
        return h;
    };
    box->resize(box->width(), std::min(maxHeight, std::max(box->height(), tallest())));
    QFont f = box->font();
    while (tallest() > box->height() && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        box->setFont(f);
    }
}

QRadioButton* NewOption(QGroupBox* group, const char* name, const QString& caption, int helpId) {
    auto* o = new QRadioButton(caption, group);
    SetNameAndHelp(o, QString::fromLatin1(name), helpId);
    if (QLayout* l = group->layout()) l->addWidget(o);
    return o;
}

QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption, int helpId) {
    auto* o = new QRadioButton(caption, parent);
    SetNameAndHelp(o, QString::fromLatin1(name), helpId);
    return o;
}

void OneChoice(std::initializer_list<QRadioButton*> options) {
    if (options.size() == 0) return;
    auto* group = new QButtonGroup((*options.begin())->parentWidget());
    for (QRadioButton* o : options) group->addButton(o);
}

QFrame* NewFrame(QWidget* parent, const char* name, int frameStyle, int lineWidth) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(frameStyle);
    f->setLineWidth(lineWidth);
    return f;
}

QGroupBox* NewGroupBox(QWidget* parent, const char* name, const QString& caption, int helpId) {
    auto* g = new QGroupBox(caption, parent);
    SetNameAndHelp(g, QString::fromLatin1(name), helpId);
    return g;
}

QGroupBox* NewOptionGroup(QWidget* parent, const char* name, const QString& caption) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    new QVBoxLayout(g);
    return g;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, int helpId) {
    auto* c = new QCheckBox(caption, parent);
    SetNameAndHelp(c, QString::fromLatin1(name), helpId);
    return c;
}

QListWidget* NewList(QWidget* parent, const char* name, int helpId) {
    auto* l = new QListWidget(parent);
    SetNameAndHelp(l, QString::fromLatin1(name), helpId);
    return l;
}

QListWidget* NewList(QWidget* parent, const char* name, int helpId, const QColor& background,
                     const QFont& font) {
    QListWidget* l = NewList(parent, name, helpId);
    SetColours(l, {{QPalette::Base, background}});
    l->setFont(font);
    return l;
}

namespace {

// Where an entry of an indented list keeps its depth.
constexpr int kEntryDepthRole = Qt::UserRole + 1;

// Draws each entry of a list `indent` pixels further in for each level of its depth.
class IndentDelegate : public QStyledItemDelegate {
  public:
    IndentDelegate(QObject* parent, int indent) : QStyledItemDelegate(parent), indent_(indent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(indented.rect.left() + index.data(kEntryDepthRole).toInt() * indent_);
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += index.data(kEntryDepthRole).toInt() * indent_;
        return s;
    }

  private:
    int indent_;
};

}  // namespace

void IndentByDepth(QListWidget* list, int indent) { list->setItemDelegate(new IndentDelegate(list, indent)); }

void SetEntryDepth(QListWidgetItem* entry, int depth) { entry->setData(kEntryDepthRole, depth); }

QTextBrowser* NewTextView(QWidget* parent, const char* name) {
    auto* view = new QTextBrowser(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setOpenLinks(false);
    return view;
}

QMenuBar* NewMenuStrip(QWidget* window, const char* name) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setNativeMenuBar(false);
    return bar;
}

void FixListToLines(QListWidget* list, int characters, int rows) {
    const QFontMetrics fm(list->font());
    list->setFixedWidth(fm.horizontalAdvance(QString(characters, u'0')) + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    // The height of an entry, from an entry of its own where the list holds none yet.
    const bool empty = list->count() == 0;
    if (empty) list->addItem(QStringLiteral("0"));
    list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth());
    if (empty) delete list->takeItem(0);
}

QComboBox* NewCombo(QWidget* parent, const char* name, int helpId, bool editable) {
    auto* c = new QComboBox(parent);
    SetNameAndHelp(c, QString::fromLatin1(name), helpId);
    c->setEditable(editable);
    return c;
}

namespace {

// A scroll bar reads its Up and Page Up keys as steps back (towards its minimum) and Down and Page
// Down as steps forward; Qt carries that reading over to Left and Right, so a horizontal bar would
// step back on Right. Here Left steps back and Right forward, as on any horizontal bar.
class HorizontalArrows : public QObject {
  public:
    explicit HorizontalArrows(QScrollBar* bar) : QObject(bar), bar_(bar) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != bar_ || e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (k->key() == Qt::Key_Left) {
            bar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        if (k->key() == Qt::Key_Right) {
            bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
        return false;
    }

  private:
    QScrollBar* bar_;
};

}  // namespace
QComboBox* NewTypedList(QWidget* parent, const char* name, int helpId, int width, int visibleItems) {
    QComboBox* c = NewCombo(parent, name, helpId, true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(visibleItems);
    if (width > 0) c->setFixedWidth(width);
    return c;
}

void TypingClearsSelection(QComboBox* list) {
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* edit = list->lineEdit();
    if (!edit) return;
    QObject::disconnect(edit, &QLineEdit::editingFinished, list, nullptr);
    QObject::disconnect(edit, &QLineEdit::returnPressed, list, nullptr);
    QObject::connect(edit, &QLineEdit::textEdited, list, [list, edit](const QString& text) {
        if (list->currentIndex() < 0) return;
        const int cursor = edit->cursorPosition();
        {
            // Clearing the selection is no pick: the list's handlers do not run.
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(-1);
            list->setEditText(text);
        }
        edit->setCursorPosition(cursor);
    });
}

void FillUnselected(QComboBox* list, const QStringList& entries, const QString& text) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void SetUnselectedText(QComboBox* list, const QString& text) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void PickEntry(QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) index = -1;
    list->setCurrentIndex(index);
    list->setEditText(index >= 0 ? list->itemText(index) : QString());
}

QScrollBar* NewScrollBar(QWidget* parent, const char* name, int helpId) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->installEventFilter(new HorizontalArrows(s));
    SetNameAndHelp(s, QString::fromLatin1(name), helpId);
    s->setFocusPolicy(Qt::StrongFocus);
    return s;
}

void SetCaptions(bool si, std::initializer_list<UnitCaption> captions) {
    for (const UnitCaption& c : captions) c.label->setText(UnitText(si, c.us, c.metric));
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, int helpId) {
    auto* b = new QPushButton(caption, parent);
    SetNameAndHelp(b, QString::fromLatin1(name), helpId);
    b->setAutoDefault(true);
    return b;
}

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

QStyle* PaletteStyle() {
    static QStyle* style = [] {
        QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"));
        if (s) s->setParent(qApp);
        return s;
    }();
    return style;
}

void SetColours(QWidget* control, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette p = control->palette();
    for (const auto& [role, colour] : colours) p.setColor(role, colour);
    control->setPalette(p);
}

void PaintFace(QWidget* window, const QColor& colour) {
    SetColours(window, {{QPalette::Window, colour}});
    window->setAutoFillBackground(true);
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

void KeepPlaceWhenHidden(QWidget* control) {
    QSizePolicy keep = control->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    control->setSizePolicy(keep);
}

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

}  // namespace kvt
