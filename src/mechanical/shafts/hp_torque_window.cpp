#include "mechanical/shafts/hp_torque_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "common/drawing.h"
#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/print/print_request.h"

namespace kvt {

namespace {

// The ruled frame around the formulas: a border and a rule between rows.
class RuledFrame : public QWidget {
  public:
    explicit RuledFrame(QWidget* parent) : QWidget(parent), rows_(new QVBoxLayout(this)) {
        rows_->setContentsMargins(1, 1, 1, 1);
        rows_->setSpacing(0);
    }
    void addRow(QWidget* row) { rows_->addWidget(row); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        for (int i = 1; i < rows_->count(); ++i) {
            const int y = rows_->itemAt(i)->geometry().top();
            p.drawLine(0, y, width() - 1, y);
        }
    }

  private:
    QVBoxLayout* rows_;
};

// The static sketch: a wheel with its centre, a radius marked r and, at its end, a tangential
// force arrow marked F.
class WheelSketch : public QWidget {
  public:
    explicit WheelSketch(QWidget* parent) : QWidget(parent) { setFixedSize(190, 210); }

    static constexpr QPointF kCentre{82, 92};
    static constexpr double kRadius = 62;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = palette().color(QPalette::WindowText);
        // Shape1: the wheel.
        p.setPen(QPen(ink, 2));
        p.setBrush(palette().color(QPalette::Base));
        p.drawEllipse(kCentre, kRadius, kRadius);
        // Shape2: its centre.
        p.setBrush(ink);
        p.drawEllipse(kCentre, 4, 4);
        // The radius, with arrowheads at both ends of its dimension.
        const QPointF rim(kCentre.x() + kRadius, kCentre.y());
        p.setPen(QPen(ink, 1.5));
        p.drawLine(kCentre, rim);
        p.setBrush(ink);
        DrawArrowHead(p, rim, QPointF(1, 0), kHeadLength, kHeadHalf);
        // The force, tangent to the wheel at the end of the radius, pointing down.
        const QPointF tip(rim.x(), rim.y() + 78);
        p.setPen(QPen(QColor(192, 0, 0), 2.5));
        p.setBrush(QColor(192, 0, 0));
        p.drawLine(rim, tip - QPointF(0, 6));
        DrawArrowHead(p, tip, QPointF(0, 1), kHeadLength, kHeadHalf);
    }

  private:
    // The arrowheads: length and half width.
    static constexpr double kHeadLength = 11;
    static constexpr double kHeadHalf = 5;
};

// A fraction: numerator over a bar over denominator, centred.
QWidget* Fraction(QWidget* parent, QLabel* numerator, QFrame* bar, QLabel* denominator) {
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    numerator->setAlignment(Qt::AlignHCenter);
    denominator->setAlignment(Qt::AlignHCenter);
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Plain);
    bar->setLineWidth(1);
    v->addWidget(numerator);
    v->addWidget(bar);
    v->addWidget(denominator);
    return w;
}

QWidget* Row(QWidget* parent, QLayout* layout) {
    auto* w = new QWidget(parent);
    w->setLayout(layout);
    layout->setContentsMargins(12, 8, 12, 8);
    return w;
}

}  // namespace

HP_TORQUE::HP_TORQUE() : ToolWindow(QStringLiteral("HP_TORQUE")) {
    setWindowTitle(QStringLiteral("POWER  AND  TORQUE"));
    setHelpContextId(kHelpId);

    // The buttons first: the window opens with the focus on Exit.
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &HP_TORQUE::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &HP_TORQUE::Command1_Click);

    auto newBox = [this](const char* name) {
        auto* b = NewBox(this, name, kHelpId);
        b->setFixedWidth(130);
        return b;
    };
    FORCE = newBox("FORCE");
    RADIUS = newBox("RADIUS");
    TORQUE = newBox("TORQUE");
    RPM = newBox("RPM");
    HP = newBox("HP");

    Label7 = NewLabel(this, "Label7");
    txtRadius = NewLabel(this, "txtRadius");
    txtTorque = NewLabel(this, "txtTorque");
    txtRPM = NewLabel(this, "txtRPM");
    txtHP = NewLabel(this, "txtHP");

    // Left: the five boxes with their captions, then Print and Exit.
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(10);
    boxes->setVerticalSpacing(12);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {Label7, FORCE}, {txtRadius, RADIUS}, {txtTorque, TORQUE}, {txtRPM, RPM}, {txtHP, HP}};
    for (int i = 0; i < 5; ++i) {
        rows[i].first->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AddCaptionRow(boxes, i, rows[i].first, rows[i].second);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    left->addStretch();
    left->addLayout(buttons);

    // Middle: the formulas in their ruled frame.
    auto* frame = new RuledFrame(this);
    QFont formulaFont = font();
    formulaFont.setPointSizeF(formulaFont.pointSizeF() * 1.1);
    Label1 = NewLabel(frame, "Label1");
    Label4 = NewLabel(frame, "Label4");
    Label5 = NewLabel(frame, "Label5");
    Label6 = NewLabel(frame, "Label6", QStringLiteral("RPM"));
    Label12 = NewLabel(frame, "Label12", QStringLiteral("P  ="));
    Label13 = NewLabel(frame, "Label13", QStringLiteral("F  x  r  x  RPM"));
    Label14 = NewLabel(frame, "Label14");
    Label15 = NewLabel(frame, "Label15", QStringLiteral("Where:"));
    Label2 = NewLabel(frame, "Label2");
    Label18 = NewLabel(frame, "Label18");
    Label17 = NewLabel(frame, "Label17");
    Label16 = NewLabel(frame, "Label16");
    for (QLabel* l : {Label1, Label4, Label5, Label6, Label12, Label13, Label14}) l->setFont(formulaFont);
    Line2 = new QFrame(frame);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line3 = new QFrame(frame);
    Line3->setObjectName(QStringLiteral("Line3"));

    auto* torqueRow = new QHBoxLayout;
    torqueRow->addWidget(Label1);
    torqueRow->addStretch();
    frame->addRow(Row(frame, torqueRow));

    auto* fromPower = new QHBoxLayout;
    fromPower->setSpacing(10);
    fromPower->addWidget(Label4);
    fromPower->addWidget(Fraction(frame, Label5, Line2, Label6));
    fromPower->addStretch();
    frame->addRow(Row(frame, fromPower));

    auto* power = new QHBoxLayout;
    power->setSpacing(10);
    power->addWidget(Label12);
    power->addWidget(Fraction(frame, Label13, Line3, Label14));
    power->addStretch();
    frame->addRow(Row(frame, power));

    auto* legend = new QVBoxLayout;
    legend->setSpacing(3);
    legend->addWidget(Label15);
    for (QLabel* l : {Label2, Label18, Label17, Label16}) {
        l->setIndent(14);
        legend->addWidget(l);
    }
    frame->addRow(Row(frame, legend));

    // Right: the sketch and its two marks.
    auto* sketch = new WheelSketch(this);
    Label8 = NewLabel(sketch, "Label8", QStringLiteral("r"));
    Label9 = NewLabel(sketch, "Label9", QStringLiteral("F"));
    QFont markFont = font();
    markFont.setBold(true);
    markFont.setItalic(true);
    markFont.setPointSizeF(markFont.pointSizeF() * 1.3);
    for (QLabel* l : {Label8, Label9}) {
        l->setFont(markFont);
        l->adjustSize();
    }
    const QPointF c = WheelSketch::kCentre;
    const double r = WheelSketch::kRadius;
    Label8->move(int(c.x() + r / 2 - Label8->width() / 2.0), int(c.y() - Label8->height() - 2));
    Label9->move(int(c.x() + r + 10), int(c.y() + 40));

    auto* right = new QVBoxLayout;
    right->addWidget(sketch);
    right->addStretch();

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(20);
    root->addLayout(left);
    root->addWidget(frame, 0, Qt::AlignTop);
    root->addLayout(right);
    root->setSizeConstraint(QLayout::SetFixedSize);

    NumericField(FORCE, [this] { FORCE_KeyPress(); });
    NumericField(RADIUS, [this] { RADIUS_KeyPress(); });
    NumericField(TORQUE, [this] { TORQUE_KeyPress(); });
    NumericField(RPM, [this] { rpm_KeyPress(); });
    NumericField(HP, [this] { hp_KeyPress(); });

    SetTabOrder({Command2, Command1, FORCE, RADIUS, TORQUE, RPM, HP});
}

void HP_TORQUE::Form_Load() {
    const bool si = GENERAL().units_si;
    Label7->setText(si ? QStringLiteral("Force (N)") : QStringLiteral("Force (lb)"));
    txtRadius->setText(si ? QStringLiteral("Radius (m)") : QStringLiteral("Radius (in)"));
    txtTorque->setText(si ? QStringLiteral("Torque (N-m)") : QStringLiteral("Torque (in-lb)"));
    txtRPM->setText(QStringLiteral("RPM"));
    txtHP->setText(si ? QStringLiteral("Power (W)") : QStringLiteral("Power (hp)"));
    Label1->setText(QStringLiteral("M  =  F  x  r"));
    Label4->setText(QStringLiteral("M  ="));
    Label5->setText(si ? QStringLiteral("P  x  9.55") : QStringLiteral("P  x  63025"));
    Label14->setText(si ? QStringLiteral("9.55") : QStringLiteral("63025"));
    Label16->setText(si ? QStringLiteral("F  =  Force (N)") : QStringLiteral("F  =  Force (lb)"));
    Label17->setText(si ? QStringLiteral("r  =  Radius (m)") : QStringLiteral("r  =  Radius (in)"));
    Label18->setText(si ? QStringLiteral("M  =  Torque (N-m)") : QStringLiteral("M  =  Torque (in-lb)"));
    Label2->setText(si ? QStringLiteral("P  =  Power (W)") : QStringLiteral("P  =  Power (hp)"));
    Command2->setFocus(Qt::OtherFocusReason);
}

HpTorqueTexts HP_TORQUE::texts() const {
    return {FORCE->text(), RADIUS->text(), TORQUE->text(), RPM->text(), HP->text()};
}

void HP_TORQUE::writeBack(const HpTorqueResult& r) {
    // Only boxes whose text changed are rewritten, so a box the step did not write keeps its
    // caret and undo history.
    const std::pair<QLineEdit*, const QString*> boxes[] = {{FORCE, &r.texts.force},
                                                           {RADIUS, &r.texts.radius},
                                                           {TORQUE, &r.texts.torque},
                                                           {RPM, &r.texts.rpm},
                                                           {HP, &r.texts.hp}};
    for (const auto& [box, text] : boxes)
        if (box->text() != *text) box->setText(*text);
    if (r.overflow) platform().beep();
}

void HP_TORQUE::FORCE_KeyPress() { writeBack(EnterInForce(texts(), GENERAL().units_si)); }
void HP_TORQUE::RADIUS_KeyPress() { writeBack(EnterInRadius(texts(), GENERAL().units_si)); }
void HP_TORQUE::TORQUE_KeyPress() { writeBack(EnterInTorque(texts(), GENERAL().units_si)); }
void HP_TORQUE::rpm_KeyPress() { writeBack(EnterInRpm(texts(), GENERAL().units_si)); }
void HP_TORQUE::hp_KeyPress() { writeBack(EnterInHp(texts(), GENERAL().units_si)); }

void HP_TORQUE::Command1_Click() { PrintWindow(this); }

void HP_TORQUE::Command2_Click() { unloadSelf(); }

}  // namespace kvt
