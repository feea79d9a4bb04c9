// The window parts that are controls: labels, boxes, options, frames, buttons, the text view, the
// menu strip and the scroll bar, each named and carrying its help id.
#include "common/window_parts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace kvt {

void SetNameAndHelp(QWidget* control, const QString& name, int helpId) {
    control->setObjectName(name);
    SetHelpContextId(control, helpId);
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

}  // namespace kvt
