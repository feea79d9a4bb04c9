#include "common/window_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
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

QGridLayout* CaptionGrid(CaptionRows rows, int hSpacing, int vSpacing) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(hSpacing);
    grid->setVerticalSpacing(vSpacing);
    int row = 0;
    for (const CaptionRow& r : rows) {
        if (r.caption && r.box)
            AddCaptionRow(grid, row, r.caption, r.box);
        else if (r.caption)
            grid->addWidget(r.caption, row, 0);
        else
            grid->setRowMinimumHeight(row, r.gap);
        ++row;
    }
    return grid;
}

QGridLayout* CaptionColumn(CaptionRows rows, int hSpacing, int vSpacing) {
    QGridLayout* grid = CaptionGrid(rows, hSpacing, vSpacing);
    grid->setRowStretch(static_cast<int>(rows.size()), 1);
    return grid;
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

void KeepPlaceWhenHidden(QWidget* control) {
    QSizePolicy keep = control->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    control->setSizePolicy(keep);
}

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

namespace {

// The click of a control without a click signal: the left button released over the control it
// was pressed on.
class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != control_) return false;
        if (e->type() == QEvent::MouseButtonPress) {
            pressed_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            const bool click = pressed_ && m->button() == Qt::LeftButton &&
                               control_->rect().contains(m->position().toPoint());
            pressed_ = false;
            if (click) handler_();
        }
        return false;
    }

  private:
    QWidget* control_;
    std::function<void()> handler_;
    bool pressed_ = false;
};

// A mouse button pressed on a control, whichever button.
class MouseDownFilter : public QObject {
  public:
    MouseDownFilter(QWidget* control, std::function<void(Qt::MouseButton)> handler)
        : QObject(control), control_(control), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == control_ && e->type() == QEvent::MouseButtonPress)
            handler_(static_cast<QMouseEvent*>(e)->button());
        return false;
    }

  private:
    QWidget* control_;
    std::function<void(Qt::MouseButton)> handler_;
};

// A click on the entry of a list box that is already current: the list reports no change, but
// the user picked the entry all the same. The entry under the press is noted before the list
// makes it current, and the click that follows on the same entry counts only when it was current
// then (a click that changes the entry is reported as a change).
class RePickFilter : public QObject {
  public:
    RePickFilter(QListWidget* list, std::function<void()> handler)
        : QObject(list), list_(list), handler_(std::move(handler)) {
        QObject::connect(list, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
            const bool again = pressedCurrent_ && index.row() == pressedRow_;
            pressedCurrent_ = false;
            if (again) handler_();
        });
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            pressedRow_ = list_->indexAt(m->position().toPoint()).row();
            pressedCurrent_ =
                m->button() == Qt::LeftButton && pressedRow_ >= 0 && pressedRow_ == list_->currentRow();
        }
        return false;
    }

  private:
    QListWidget* list_;
    std::function<void()> handler_;
    int pressedRow_ = -1;
    bool pressedCurrent_ = false;
};

}  // namespace

void OnPicked(QComboBox* list, QObject* context, std::function<void()> handler) {
    // A pick from the drop-down (or by a key) that changes the entry reports the change and then,
    // within the same call, the activation; the window's own selection reports the change alone.
    // `changed` marks a change whose activation may still follow, until the pending events run.
    auto changed = std::make_shared<bool>(false);
    QPointer<QComboBox> guard(list);
    QObject::connect(list, &QComboBox::currentIndexChanged, context, [guard, changed, handler](int index) {
        if (index < 0) return;
        handler();
        *changed = true;
        if (guard) QTimer::singleShot(0, guard.data(), [changed] { *changed = false; });
    });
    QObject::connect(list, &QComboBox::activated, context, [changed, handler](int index) {
        if (*changed) {
            *changed = false;
            return;
        }
        if (index >= 0) handler();
    });
}

void OnPicked(QListWidget* list, QObject* context, std::function<void()> handler) {
    QObject::connect(list, &QListWidget::currentRowChanged, context, [handler](int row) {
        if (row >= 0) handler();
    });
    list->viewport()->installEventFilter(new RePickFilter(list, std::move(handler)));
}

void OnClick(QWidget* control, std::function<void()> handler) {
    control->installEventFilter(new ClickFilter(control, std::move(handler)));
}

void OnMouseDown(QWidget* control, std::function<void(Qt::MouseButton)> handler) {
    control->installEventFilter(new MouseDownFilter(control, std::move(handler)));
}

void TabToSelectedOption(QRadioButton* option) {
    auto follow = [option](bool on) { option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); };
    follow(option->isChecked());
    QObject::connect(option, &QRadioButton::toggled, option, follow);
}

}  // namespace kvt
