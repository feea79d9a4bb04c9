#include "electrical/ohms_law_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "electrical/arial_font.h"
#include "electrical/ohms_law_calc.h"
#include "electrical/ohms_law_wheel.h"

namespace kvt {

namespace {

const QColor kPicked(128, 255, 255);  // the chosen quadrant letter: light cyan

// A formula on the wheel: its quadrant and the input box (1 to 3) it has no use for.
struct Formula {
    QChar quadrant;
    int hidden;
};

// The formula that label n is a piece of.
Formula FormulaOf(int label) {
    switch (label) {
        case 1:  // E = I R
            return {u'E', 3};
        case 2:
        case 3:  // E = W / I
            return {u'E', 2};
        case 4:  // E = square root of W R
            return {u'E', 1};
        case 6:
        case 7:  // I = E / R
            return {u'I', 3};
        case 8:
        case 9:  // I = square root of W / R
            return {u'I', 1};
        case 10:
        case 11:  // I = W / E
            return {u'I', 2};
        case 5:  // W = E I
            return {u'W', 3};
        case 23:
        case 24:
        case 25:  // W = I squared R
            return {u'W', 1};
        case 12:
        case 13:
        case 22:  // W = E squared / R
            return {u'W', 2};
        case 26:
        case 27:  // R = E / I
            return {u'R', 3};
        case 16:
        case 17:
        case 20:  // R = W / I squared
            return {u'R', 1};
        default:  // 14, 15, 21: R = E squared / W
            return {u'R', 2};
    }
}

}  // namespace

OHMS_LAW::OHMS_LAW() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("OHM'S  LAW  CALCULATIONS"));
    PaintFace(this, kFaceGrey);
    createWheel();
    createControls();
    layOut();
    wireFields();
}

OHMS_LAW::~OHMS_LAW() = default;

void OHMS_LAW::createWheel() {
    wheel_ = new OhmsWheel(this);

    // The quadrant letters in the hub, each with its unit on the side towards the centre.
    WheelLabels put(this, kHelpId, Label);
    txt_E = put.letter("txt_E", "E", 3060, 1500);
    txt_I = put.letter("txt_I", "I", 3840, 1500);
    txt_r = put.letter("txt_r", "R", 3060, 2700);
    txt_w = put.letter("txt_w", "W", 3840, 2700);
    Label31 = put.unit("Label31", "(Volts)", 2940, 1875);
    Label32 = put.unit("Label32", "(Amps)", 3720, 1875);
    Label33 = put.unit("Label33", "(Ohms)", 2940, 2505);
    Label34 = put.unit("Label34", "(Watts)", 3720, 2505);

    // The formula pieces at their places in the ring. A letter that carries a raised 2 ends where
    // the 2 begins; the letter after a raised 2 starts after it.
    // E quadrant: E = I R, W / I, square root of W R.
    put.piece(1, "I R", 1860, 1800);
    put.piece(2, "W", 2340, 900, 240, Qt::AlignHCenter);
    put.piece(3, "I", 2340, 1200, 240, Qt::AlignHCenter);
    put.piece(4, "WR", 3120, 660);
    // I quadrant: I = E / R, square root of W / R, W / E.
    put.piece(6, "E", 3840, 480, 240, Qt::AlignHCenter);
    put.piece(7, "R", 3840, 780, 240, Qt::AlignHCenter);
    put.piece(8, "W", 4620, 900, 240, Qt::AlignHCenter);
    put.piece(9, "R", 4620, 1200, 240, Qt::AlignHCenter);
    put.piece(11, "W", 4920, 1620, 240, Qt::AlignHCenter);
    put.piece(10, "E", 4920, 1920, 240, Qt::AlignHCenter);
    // W quadrant: W = E I, I squared R, E squared / R.
    put.piece(5, "E I", 4920, 2520);
    put.piece(24, "I", 4500, 3180, 120, Qt::AlignRight);
    put.afterSquare(25, "R", 4620, 3180, put.square(23, 4620, 3120));
    put.piece(13, "E", 3840, 3480, 240, Qt::AlignRight);
    put.square(22, 4080, 3420);
    put.piece(12, "R", 3840, 3780, 240, Qt::AlignRight);
    // R quadrant: R = E / I, W / I squared, E squared / W.
    put.piece(26, "E", 1920, 2340, 240, Qt::AlignHCenter);
    put.piece(27, "I", 1920, 2640, 240, Qt::AlignHCenter);
    put.piece(17, "W", 2340, 3000, 240, Qt::AlignHCenter);
    put.piece(16, "I", 2400, 3360, 120, Qt::AlignRight);
    put.square(20, 2520, 3300);
    put.piece(15, "E", 3060, 3480, 240, Qt::AlignRight);
    put.square(21, 3300, 3420);
    put.piece(14, "W", 3060, 3780, 240, Qt::AlignRight);

    // Line8, Line16, Line17, Line25 to Line29: the fraction bars.
    wheel_->addBar({Label[2]}, {Label[3]});
    wheel_->addBar({Label[6]}, {Label[7]});
    wheel_->addBar({Label[8]}, {Label[9]});
    wheel_->addBar({Label[11]}, {Label[10]});
    wheel_->addBar({Label[13], Label[22]}, {Label[12]});
    wheel_->addBar({Label[26]}, {Label[27]});
    wheel_->addBar({Label[17]}, {Label[16], Label[20]});
    wheel_->addBar({Label[15], Label[21]}, {Label[14]});
    // Line12 to Line15 and Line21 to Line24: the radical signs.
    wheel_->addRadical({Label[4]});
    wheel_->addRadical({Label[8], Label[9]});
}

void OHMS_LAW::createControls() {
    lbl_1 = NewLabel(this, "lbl_1");
    Text1 = NewBox(this, "Text1", kHelpId);
    lbl_2 = NewLabel(this, "lbl_2");
    Text2 = NewBox(this, "Text2", kHelpId);
    lbl_3 = NewLabel(this, "lbl_3");
    Text3 = NewBox(this, "Text3", kHelpId);
    lbl_4 = NewLabel(this, "lbl_4");
    for (QLineEdit* b : {Text1, Text2, Text3}) SetColours(b, {{QPalette::Base, Qt::white}});
    Text4 = NewResultBox(this, "Text4", kHelpId);

    lbl_select = NewLabel(this, "lbl_select", QStringLiteral("Click on a Formula"));
    SetColours(lbl_select, {{QPalette::WindowText, QColor(0, 0, 255)}});
    lbl_select->hide();

    Command2 = NewButton(this, "Command2", QStringLiteral("Clear"), kHelpId, &OHMS_LAW::Command2_Click);
    btn_help = NewButton(this, "btn_help", QStringLiteral("Help"), kHelpId, &OHMS_LAW::btn_help_Click);
    btn_print = NewButton(this, "btn_print", QStringLiteral("Print"), kHelpId, &OHMS_LAW::btn_print_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &OHMS_LAW::Command1_Click);
    btn_calc = NewButton(this, "btn_calc", QStringLiteral("calc"), kHelpId, &OHMS_LAW::btn_calc_click);
    btn_calc->hide();
}

void OHMS_LAW::layOut() {
    // The wheel's labels were placed on it as they were made; the wheel covers the whole window.
    PlaceInTwips({{wheel_, 0, 0, 6996, 5892},
                  {lbl_1, 360, 4440, 240, 255},
                  {Text1, 600, 4380, 1695, 375},
                  {lbl_2, 360, 4920, 240, 255},
                  {Text2, 600, 4860, 1695, 375},
                  {lbl_3, 360, 5400, 240, 255},
                  {Text3, 600, 5340, 1695, 375},
                  {lbl_4, 2760, 4920, 240, 255},
                  {Text4, 3000, 4860, 1935, 375},
                  {lbl_select, 2460, 4500, 2535, 255},
                  {Command2, 3000, 5340, 1215, 375},
                  {btn_help, 5400, 4380, 1215, 375},
                  {btn_print, 5400, 4860, 1215, 375},
                  {Command1, 5400, 5340, 1215, 375}});
    FixedTwipSize(this, 6996, 5892);
}

void OHMS_LAW::wireFields() {
    Timer1 = platform().createTimer();
    Timer1->setInterval(1000);
    Timer1->setCallback([this] { Timer1_Timer(); });
    // The inputs keep their text and caret on focus; Enter computes, then a Tab moves on.
    for (QLineEdit* b : {Text1, Text2, Text3})
        FieldFilter::install(b, FieldKind::Plain, [this] { btn_calc_click(); });
    SkipField(Text4);

    OnClick(txt_E, [this] { txt_e_click(); });
    OnClick(txt_I, [this] { txt_i_click(); });
    OnClick(txt_r, [this] { txt_r_click(); });
    OnClick(txt_w, [this] { txt_w_click(); });
    for (int n = 1; n < static_cast<int>(Label.size()); ++n)
        if (Label[n]) OnClick(Label[n], [this, n] { Label_Click(n); });

    SetTabOrder({Text1, Text2, Text3, Text4, btn_calc, Command1, btn_print, btn_help, Command2});
}

void OHMS_LAW::Form_Load() {
    for (QLabel* l : {txt_E, txt_I, txt_r, txt_w}) SetColours(l, {{QPalette::Window, Qt::white}});
    for (QLabel* l : {lbl_1, lbl_2, lbl_3, lbl_4}) l->clear();
    for (QLineEdit* b : {Text1, Text2, Text3, Text4}) b->clear();
    unknown_quantity.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_1, lbl_2, lbl_3, Text1, Text2, Text3}) w->show();
    // The prompt stays hidden for the first second, then blinks until the first pick.
    Timer1->start();
    btn_help->setFocus(Qt::OtherFocusReason);
}

void OHMS_LAW::txt_e_click() { selectQuadrant(u'E'); }
void OHMS_LAW::txt_i_click() { selectQuadrant(u'I'); }
void OHMS_LAW::txt_r_click() { selectQuadrant(u'R'); }
void OHMS_LAW::txt_w_click() { selectQuadrant(u'W'); }

void OHMS_LAW::selectQuadrant(QChar quantity) {
    Timer1->stop();
    lbl_select->hide();
    const std::pair<QLabel*, QChar> letters[] = {{txt_E, u'E'}, {txt_I, u'I'}, {txt_r, u'R'}, {txt_w, u'W'}};
    for (const auto& [label, q] : letters)
        SetColours(label, {{QPalette::Window, q == quantity ? kPicked : QColor(Qt::white)}});

    const QString inputs = OhmsInputQuantities(QString(quantity));
    lbl_1->setText(OhmsCaption(inputs.at(0)));
    lbl_2->setText(OhmsCaption(inputs.at(1)));
    lbl_3->setText(OhmsCaption(inputs.at(2)));
    lbl_4->setText(OhmsCaption(quantity));
    for (QLineEdit* b : {Text1, Text2, Text3, Text4}) b->clear();
    unknown_quantity = QString(quantity);
    focusFirstInput();
}

// The focus goes to Text1 where it is shown, else to Text2.
void OHMS_LAW::focusFirstInput() { (Text1->isHidden() ? Text2 : Text1)->setFocus(Qt::OtherFocusReason); }

void OHMS_LAW::Label_Click(int label) {
    const Formula f = FormulaOf(label);
    selectQuadrant(f.quadrant);
    QLabel* const captions[] = {lbl_1, lbl_2, lbl_3};
    QLineEdit* const boxes[] = {Text1, Text2, Text3};
    for (int i = 0; i < 3; ++i) {
        if (i + 1 == f.hidden) continue;
        captions[i]->show();
        boxes[i]->show();
    }
    QLineEdit* hidden = boxes[f.hidden - 1];
    // The focus leaves the box before it goes, for the next control in the tab order.
    if (focusWidget() == hidden) focusNextChild();
    captions[f.hidden - 1]->hide();
    hidden->hide();
}

void OHMS_LAW::btn_calc_click() {
    const OhmsLawResult r = SolveOhmsLaw(unknown_quantity, ReadNumber(Text1->text()),
                                         ReadNumber(Text2->text()), ReadNumber(Text3->text()));
    ResultWriter out;
    switch (r.outcome) {
        case OhmsOutcome::Unchanged:
            return;
        case OhmsOutcome::Result:
        case OhmsOutcome::Empty:
            out.writeTexts({{Text4, r.text}}, r.failed);
            return;
    }
}

void OHMS_LAW::Command2_Click() {
    for (QLineEdit* b : {Text1, Text2, Text3, Text4}) b->clear();
    focusFirstInput();
}

void OHMS_LAW::Command1_Click() { unloadSelf(); }

void OHMS_LAW::btn_help_Click() { SendHelpKey(); }

void OHMS_LAW::btn_print_Click() { PrintSelf(); }

void OHMS_LAW::Timer1_Timer() { lbl_select->setVisible(lbl_select->isHidden()); }

}  // namespace kvt
