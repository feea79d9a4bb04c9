#include "fluids/fan_law_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"

namespace kvt {

namespace {

constexpr int kBoxWidth = 90;  // every box, in pixels

// The ruled frame around one column: its border and the rule under its heading (five of the
// window's ten lines).
class ColumnFrame : public QWidget {
  public:
    ColumnFrame(QWidget* parent, QLabel* heading, QGridLayout* rows) : QWidget(parent), heading_(heading) {
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(14, 8, 14, 14);
        v->setSpacing(16);
        heading->setAlignment(Qt::AlignHCenter);
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
        v->addWidget(heading);
        v->addLayout(rows);
        v->addStretch();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const int y = heading_->geometry().bottom() + 8;
        p.drawLine(0, y, width() - 1, y);
    }

  private:
    QLabel* heading_;
};

}  // namespace

FanLawCalc::FanLawCalc() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("FAN  LAW  CALCULATOR"));
    createControls();
    layOut();
    wireFields();
}

void FanLawCalc::createControls() {
    rpm1 = NewBox(this, "rpm1", kHelpId, kBoxWidth, QStringLiteral("1725"));
    cfm1 = NewBox(this, "cfm1", kHelpId, kBoxWidth, QStringLiteral("1000"));
    txt_massflow1 = NewBox(this, "txt_massflow1", kHelpId, kBoxWidth, QStringLiteral("4500"));
    sp1 = NewBox(this, "sp1", kHelpId, kBoxWidth, QStringLiteral("1"));
    hp1 = NewBox(this, "hp1", kHelpId, kBoxWidth, QStringLiteral(".33"));
    Hz1 = NewBox(this, "Hz1", kHelpId, kBoxWidth, QStringLiteral("60"));
    txt_degf1 = NewBox(this, "txt_degf1", kHelpId, kBoxWidth, QStringLiteral("70.0"));
    txt_degc1 = NewBox(this, "txt_degc1", kHelpId, kBoxWidth, QStringLiteral("21.1"));
    txt_rpm2 = NewBox(this, "txt_rpm2", kHelpId, kBoxWidth);
    txt_cfm2 = NewBox(this, "txt_cfm2", kHelpId, kBoxWidth);
    txt_massflow2 = NewBox(this, "txt_massflow2", kHelpId, kBoxWidth);
    txt_sp2 = NewBox(this, "txt_sp2", kHelpId, kBoxWidth);
    txt_hp2 = NewBox(this, "txt_hp2", kHelpId, kBoxWidth);
    txt_hz2 = NewBox(this, "txt_hz2", kHelpId, kBoxWidth);
    txt_degf2 = NewBox(this, "txt_degf2", kHelpId, kBoxWidth, QStringLiteral("70.0"));
    txt_degc2 = NewBox(this, "txt_degc2", kHelpId, kBoxWidth, QStringLiteral("21.1"));
    txt_atr = NewBox(this, "txt_atr", kHelpId, kBoxWidth, QStringLiteral("1.000"));

    Label1 = NewLabel(this, "Label1", QStringLiteral("Initial Conditions"));
    Label6 = NewLabel(this, "Label6", QStringLiteral("Adjusted Conditions"));
    Label2 = NewCaption(this, "Label2", QStringLiteral("RPM"));
    Label7 = NewCaption(this, "Label7", QStringLiteral("RPM"));
    Label3 = NewCaption(this, "Label3");
    Label8 = NewCaption(this, "Label8");
    Label18 = NewCaption(this, "Label18");
    Label17 = NewCaption(this, "Label17");
    Label4 = NewCaption(this, "Label4");
    Label9 = NewCaption(this, "Label9");
    Label5 = NewCaption(this, "Label5");
    Label10 = NewCaption(this, "Label10");
    Label14 = NewCaption(this, "Label14", QStringLiteral("Hz"));
    Label12 = NewCaption(this, "Label12", QStringLiteral("Hz"));
    Label13 = NewCaption(this, "Label13", QStringLiteral("Deg.F"));
    Label11 = NewCaption(this, "Label11", QStringLiteral("Deg.F"));
    Label16 = NewCaption(this, "Label16", QStringLiteral("Deg.C"));
    Label15 = NewCaption(this, "Label15", QStringLiteral("Deg.C"));
    Label19 = NewCaption(this, "Label19", QStringLiteral("ATR"));

    Command4 = NewButton(this, "Command4", QStringLiteral("Clear"), kHelpId, &FanLawCalc::Command4_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Help"), kHelpId, &FanLawCalc::Command3_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &FanLawCalc::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &FanLawCalc::Command1_Click);
}

void FanLawCalc::layOut() {
    // Each column: its unit labels before its boxes, row for row; the ratio below the adjusted one.
    QGridLayout* base = CaptionGrid({{Label2, rpm1},
                                     {Label3, cfm1},
                                     {Label18, txt_massflow1},
                                     {Label4, sp1},
                                     {Label5, hp1},
                                     {Label14, Hz1},
                                     {Label13, txt_degf1},
                                     {Label16, txt_degc1}},
                                    10, 8);
    QGridLayout* adjusted = CaptionGrid({{Label7, txt_rpm2},
                                         {Label8, txt_cfm2},
                                         {Label17, txt_massflow2},
                                         {Label9, txt_sp2},
                                         {Label10, txt_hp2},
                                         {Label12, txt_hz2},
                                         {Label11, txt_degf2},
                                         {Label15, txt_degc2},
                                         {Label19, txt_atr}},
                                        10, 8);
    for (QGridLayout* grid : {base, adjusted}) grid->setColumnMinimumWidth(0, 48);
    LayOutAboveButtons(
        this, Row(20, {new ColumnFrame(this, Label1, base), new ColumnFrame(this, Label6, adjusted)}),
        ButtonRow({Command4, Command3, Command2, Command1}, 84));
}

void FanLawCalc::wireFields() {
    // Base column: Enter ends with a Tab; only the flow and the temperatures compute.
    NumericField(cfm1, [this] { cfm1_KeyPress(); });
    NumericField(txt_degf1, [this] { txt_DegF1_KeyPress(); });
    NumericField(txt_degc1, [this] { txt_DegC1_KeyPress(); });
    for (QLineEdit* b : {rpm1, sp1, hp1, Hz1, txt_massflow1, txt_massflow2}) NumericField(b);
    // Adjusted column: Enter computes and the focus stays.
    const std::pair<QLineEdit*, void (FanLawCalc::*)()> adjusted[] = {
        {txt_rpm2, &FanLawCalc::txt_rpm2_KeyPress},  {txt_cfm2, &FanLawCalc::txt_cfm2_KeyPress},
        {txt_sp2, &FanLawCalc::txt_sp2_KeyPress},    {txt_hp2, &FanLawCalc::txt_hp2_KeyPress},
        {txt_hz2, &FanLawCalc::txt_Hz2_KeyPress},    {txt_degf2, &FanLawCalc::txt_DegF2_KeyPress},
        {txt_degc2, &FanLawCalc::txt_DegC2_KeyPress}};
    for (const auto& [b, handler] : adjusted)
        NumericField(
            b, [this, h = handler] { (this->*h)(); }, AfterEnter::NoTab);
    // The ratio is the program's to write: the focus passes straight on.
    SkipField(txt_atr);

    SetTabOrder({rpm1,      cfm1,      txt_massflow1, sp1,           hp1,      Hz1,      txt_degf1,
                 txt_degc1, txt_rpm2,  txt_cfm2,      txt_massflow2, txt_sp2,  txt_hp2,  txt_hz2,
                 txt_degf2, txt_degc2, txt_atr,       Command4,      Command1, Command2, Command3});
}

void FanLawCalc::Form_Load() {
    SetCaptions(si(), {{Label3, "cfm", "m3/s"},
                       {Label8, "cfm", "m3/s"},
                       {Label18, "lb/h", "kg/h"},
                       {Label17, "lb/h", "kg/h"},
                       {Label4, "in H2O", "Pa"},
                       {Label9, "in H2O", "Pa"},
                       {Label5, "hp", "kW"},
                       {Label10, "hp", "kW"}});
    const FanLawTexts d = FanLawDefaults(si());
    cfm1->setText(d.cfm1);
    txt_massflow1->setText(d.massflow1);
    sp1->setText(d.sp1);
    hp1->setText(d.hp1);
    Hz1->setText(d.hz1);
    rpm1->setFocus(Qt::OtherFocusReason);
}

FanLawTexts FanLawCalc::texts() const {
    FanLawTexts t;
    t.rpm1 = rpm1->text();
    t.cfm1 = cfm1->text();
    t.massflow1 = txt_massflow1->text();
    t.sp1 = sp1->text();
    t.hp1 = hp1->text();
    t.hz1 = Hz1->text();
    t.degf1 = txt_degf1->text();
    t.degc1 = txt_degc1->text();
    t.rpm2 = txt_rpm2->text();
    t.cfm2 = txt_cfm2->text();
    t.massflow2 = txt_massflow2->text();
    t.sp2 = txt_sp2->text();
    t.hp2 = txt_hp2->text();
    t.hz2 = txt_hz2->text();
    t.degf2 = txt_degf2->text();
    t.degc2 = txt_degc2->text();
    t.atr = txt_atr->text();
    return t;
}

void FanLawCalc::writeBack(const FanLawResult& r) {
    if (!r.refusal.isEmpty()) {
        // A physically impossible quantity: nothing changes.
        platform().messageBox(this, r.refusal, Msg::OkOnly + Msg::Exclamation, kAppTitle);
        return;
    }
    const FanLawTexts& t = r.texts;
    ResultWriter out;
    out.writeTexts({{rpm1, t.rpm1},
                    {cfm1, t.cfm1},
                    {txt_massflow1, t.massflow1},
                    {sp1, t.sp1},
                    {hp1, t.hp1},
                    {Hz1, t.hz1},
                    {txt_degf1, t.degf1},
                    {txt_degc1, t.degc1},
                    {txt_rpm2, t.rpm2},
                    {txt_cfm2, t.cfm2},
                    {txt_massflow2, t.massflow2},
                    {txt_sp2, t.sp2},
                    {txt_hp2, t.hp2},
                    {txt_hz2, t.hz2},
                    {txt_degf2, t.degf2},
                    {txt_degc2, t.degc2},
                    {txt_atr, t.atr}},
                   r.failed);
}

void FanLawCalc::cfm1_KeyPress() { writeBack(EnterInBaseFlow(texts(), si())); }
void FanLawCalc::txt_DegF1_KeyPress() { writeBack(EnterInDegF1(texts(), si())); }
void FanLawCalc::txt_DegC1_KeyPress() { writeBack(EnterInDegC1(texts(), si())); }
void FanLawCalc::txt_rpm2_KeyPress() { writeBack(EnterInSpeed2(texts(), si())); }
void FanLawCalc::txt_cfm2_KeyPress() { writeBack(EnterInFlow2(texts(), si())); }
void FanLawCalc::txt_sp2_KeyPress() { writeBack(EnterInPressure2(texts(), si())); }
void FanLawCalc::txt_hp2_KeyPress() { writeBack(EnterInPower2(texts(), si())); }
void FanLawCalc::txt_Hz2_KeyPress() { writeBack(EnterInFrequency2(texts(), si())); }
void FanLawCalc::txt_DegF2_KeyPress() { writeBack(EnterInDegF2(texts(), si())); }
void FanLawCalc::txt_DegC2_KeyPress() { writeBack(EnterInDegC2(texts(), si())); }

void FanLawCalc::Command1_Click() { unloadSelf(); }

void FanLawCalc::Command2_Click() { PrintSelf(); }

void FanLawCalc::Command3_Click() { SendHelpKey(); }

void FanLawCalc::Command4_Click() { writeBack({FanLawCleared(), false, QString()}); }

}  // namespace kvt
