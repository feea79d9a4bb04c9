#include "fluids/blower_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/refusal.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/kit/focus_arrival.h"

namespace kvt {

namespace {

constexpr int kInputWidth = 90;
constexpr int kWheelWidth = 120;
constexpr int kReadoutWidth = 80;
// Characters of a list line: flow 8, static pressure 8, power 9.
constexpr int kListColumns = 25;
constexpr int kListRows = 16;

}  // namespace

BLOWERS::BLOWERS() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("BLOWER   WHEEL  SELECTOR"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void BLOWERS::createControls() {
    LBL_CFM = NewCaption(this, "LBL_CFM");
    txt_cfm = NewBox(this, "txt_cfm", kHelpId, kInputWidth, QStringLiteral("1000"));
    LBL_STATIC = NewCaption(this, "LBL_STATIC");
    TXT_STATIC = NewBox(this, "TXT_STATIC", kHelpId, kInputWidth, QStringLiteral("1"));
    Label1 = NewCaption(this, "Label1", QStringLiteral("Nominal  Wheel  Size"));
    LBL_Wheel = NewCaption(this, "LBL_Wheel");
    CMB_WHEEL = NewCombo(this, "CMB_WHEEL", kHelpId, true);
    // Names are taken exactly as typed: no completion from the list, and a typed name selects no
    // entry.
    TypingClearsSelection(CMB_WHEEL);
    CMB_WHEEL->setMaxVisibleItems(20);
    CMB_WHEEL->setFixedWidth(kWheelWidth);
    LBL_RPM = NewCaption(this, "LBL_RPM", QStringLiteral("System  RPM"));
    txt_RPM = NewResultBox(this, "txt_RPM", kHelpId, kInputWidth);
    LBL_HP = NewCaption(this, "LBL_HP");
    txt_hp = NewResultBox(this, "txt_hp", kHelpId, kInputWidth);
    for (QLineEdit* b : {txt_cfm, TXT_STATIC, txt_RPM, txt_hp}) b->setAlignment(Qt::AlignRight);

    Label5 = NewLabel(this, "Label5");
    List1 = NewList(this, "List1", kHelpId);
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);

    Graph1 = new BlowerChart(this);
    SetNameAndHelp(Graph1, QStringLiteral("Graph1"), kHelpId);

    HScroll1 = NewScrollBar(this, "HScroll1", kHelpId);
    HScroll1->setRange(0, 32767);
    HScroll1->setValue(1);
    Label4 = NewCaption(this, "Label4", QStringLiteral("Flow"));
    TXT_NEW_CFM = NewResultBox(this, "TXT_NEW_CFM", kHelpId, kReadoutWidth);
    Label2 = NewCaption(this, "Label2", QStringLiteral("S.P."));
    TXT_NEW_STATIC = NewResultBox(this, "TXT_NEW_STATIC", kHelpId, kReadoutWidth);
    Label3 = NewCaption(this, "Label3", QStringLiteral("Pwr."));
    TXT_NEW_HP = NewResultBox(this, "TXT_NEW_HP", kHelpId, kReadoutWidth);
    for (QLineEdit* b : {TXT_NEW_CFM, TXT_NEW_STATIC, TXT_NEW_HP}) b->setAlignment(Qt::AlignRight);

    BTN_CALCULATE =
        NewButton(this, "BTN_CALCULATE", QStringLiteral("CALCULATE"), kHelpId, &BLOWERS::BTN_CALCULATE_CLICK);
    BTN_CALCULATE->setFocusPolicy(Qt::NoFocus);
    BTN_CALCULATE->hide();
    Command2 = NewButton(this, "Command2", QStringLiteral("Save"), kHelpId, &BLOWERS::Command2_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Load"), kHelpId, &BLOWERS::Command3_Click);
    BTN_PRINT_FORM =
        NewButton(this, "BTN_PRINT_FORM", QStringLiteral("Print"), kHelpId, &BLOWERS::BTN_PRINT_FORM_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Help"), kHelpId, &BLOWERS::Command1_Click);
    BTN_QUIT = NewButton(this, "BTN_QUIT", QStringLiteral("Exit"), kHelpId, &BLOWERS::BTN_QUIT_Click);
}

void BLOWERS::layOut() {
    // Left: the duty point, the wheel and the results above the list; right: the chart above the
    // scroll bar and its readouts.
    QGridLayout* grid = CaptionGrid({{LBL_CFM, txt_cfm},
                                     {LBL_STATIC, TXT_STATIC},
                                     {Label1, nullptr},
                                     {LBL_Wheel, CMB_WHEEL},
                                     RowGap(6),
                                     {LBL_RPM, txt_RPM},
                                     {LBL_HP, txt_hp}},
                                    10, 8);
    grid->setColumnStretch(0, 1);

    // The list is as wide as its lines and shows whole lines.
    FixListToLines(List1, kListColumns + 2, kListRows);
    QVBoxLayout* left = Column(14, {grid, Stretched(Column(2, {Label5, List1, Stretch()}), 1)});

    QHBoxLayout* readouts = Row(8, {Stretch()});
    for (auto [label, box] :
         {std::pair{Label4, TXT_NEW_CFM}, {Label2, TXT_NEW_STATIC}, {Label3, TXT_NEW_HP}}) {
        label->setBuddy(box);
        readouts->addWidget(label);
        readouts->addWidget(box);
        readouts->addSpacing(12);
    }
    readouts->addStretch();

    LayOutAboveButtons(this, Row(18, {left, Column(8, {Graph1, HScroll1, readouts})}),
                       ButtonRow({Command2, Command3, BTN_PRINT_FORM, Command1, BTN_QUIT}, 84),
                       QMargins(14, 14, 14, 12), 14);
}

void BLOWERS::wireFields() {
    EnterFields(this, FieldKind::Numeric, AfterEnter::Tab,
                {{txt_cfm, &BLOWERS::txt_cfm_KeyPress}, {TXT_STATIC, &BLOWERS::TXT_STATIC_KeyPress}});
    ListEnterField(CMB_WHEEL, [this] { CMB_WHEEL_KeyPress(); });
    SelectOnArrival(CMB_WHEEL);
    for (QLineEdit* b : {txt_RPM, txt_hp, TXT_NEW_CFM, TXT_NEW_STATIC, TXT_NEW_HP}) SkipField(b);

    // A pick from the list, by the mouse or by the arrow keys.
    connect(CMB_WHEEL, &QComboBox::activated, this, [this](int index) {
        PickEntry(CMB_WHEEL, index);
        CMB_WHEEL_Click();
    });

    connect(HScroll1, &QScrollBar::valueChanged, this, &BLOWERS::HSCROLL1_Change);
    connect(HScroll1, &QScrollBar::sliderMoved, this, &BLOWERS::HSCROLL1_Scroll);
    // The user tabbing or clicking into the scroll bar; its coming back with the window is no arrival.
    OnFocusArrival(HScroll1, [this] { HSCROLL1_GotFocus(); });

    SetTabOrder({txt_cfm, TXT_STATIC, CMB_WHEEL, txt_RPM, txt_hp, List1, HScroll1, TXT_NEW_CFM,
                 TXT_NEW_STATIC, TXT_NEW_HP, Command2, Command3, BTN_PRINT_FORM, Command1, BTN_QUIT});
}

void BLOWERS::describeInputSet() {
    inputSet.title = QStringLiteral("BLOWERS");
    inputSet.defaultFileName = QStringLiteral("blowers.dta");
    // The wheel's list position; with none selected "0" (no blanks), which loads the first.
    // A position the list does not have makes the file damaged.
    InputSetItem wheel = Value(
        QStringLiteral("Wheel"),
        [this] {
            const int pos = selectedWheel();
            return pos < 0 ? QStringLiteral("0") : NumberWithBlanks(pos);
        },
        [this](const QString& value) {
            const auto pos = InputSetWholeNumber(value);
            if (!pos || *pos < -1 || *pos >= CMB_WHEEL->count()) return false;
            if (*pos < 0) {
                // No entry selected; the name shown stays.
                SetUnselectedText(CMB_WHEEL, CMB_WHEEL->currentText());
            } else {
                PickEntry(CMB_WHEEL, *pos);
            }
            return true;
        });
    wheel.check = ListPositionCheck(CMB_WHEEL);
    inputSet.items = {
        Field(QStringLiteral("CFM"), txt_cfm),
        Field(QStringLiteral("Static"), TXT_STATIC),
        wheel,
    };
    inputSet.afterLoad = [this] {
        BTN_CALCULATE_CLICK();
        return true;
    };
}

void BLOWERS::Form_Load() {
    SetCaptions(si(),
                {{LBL_CFM, kBlowerFlowCaptionUs, kBlowerFlowCaptionMetric},
                 {LBL_STATIC, kBlowerStaticCaptionUs, kBlowerStaticCaptionMetric},
                 {LBL_HP, "System Power (hp)", "System Power (kW)"},
                 {LBL_Wheel, "Dia.  x  Depth (in)", "Dia.  x  Depth (mm)"},
                 {Label5, "CFM             SP                HP", "m3/s            Pa                 kW"}});
    txt_cfm->setText(UnitText(si(), "1000", "0.5"));
    TXT_STATIC->setText(UnitText(si(), "1", "500"));
    // The heading's first word stands over the flow column.
    const QFontMetrics list(List1->font());
    const QFontMetrics heading(Label5->font());
    const int indent =
        list.horizontalAdvance(QString(8, u'0')) - heading.horizontalAdvance(Label5->text().left(4));
    Label5->setIndent(std::max(0, indent + List1->frameWidth() + 2));
    fillWheelList();
    BTN_CALCULATE_CLICK();
}

void BLOWERS::fillWheelList() {
    const QString fileName = BlowerCatalogueName(si());
    const WheelCatalogue catalogue = LoadWheelCatalogue(DataFilePath(fileName));
    QStringList names;
    for (const BlowerWheel& w : catalogue.wheels) names << w.name;
    // The box shows the first name with no entry selected.
    FillUnselected(CMB_WHEEL, names, names.isEmpty() ? QString() : names.front());
    const QString message = CatalogueMessage(catalogue, fileName);
    if (!message.isEmpty()) Warn(this, message);
}

int BLOWERS::selectedWheel() const {
    const int index = CMB_WHEEL->currentIndex();
    return index >= 0 && CMB_WHEEL->itemText(index) == CMB_WHEEL->currentText() ? index : -1;
}

bool BLOWERS::settled(QLineEdit* entered) {
    return SettleRefusals(
        [this]() -> std::optional<EntryRefusal> {
            const auto r = BlowerRefusal(txt_cfm->text(), TXT_STATIC->text(), si());
            if (!r) return std::nullopt;
            return EntryRefusal{r->box == BlowerInput::Flow ? txt_cfm : TXT_STATIC, r->message};
        },
        entered);
}

void BLOWERS::calculate(QLineEdit* entered) {
    ActionWriter::Scope action(action_);
    // A refused duty point: its box shows its accepted text again; a pick or an Enter in another
    // box then calculates with the boxes as they show.
    if (!settled(entered)) return;
    BusyPointer busy;
    // Each calculation searches the catalogue afresh, that of the units the window shows; a name
    // the file does not hold changes nothing.
    const WheelCatalogue catalogue = LoadWheelCatalogue(DataFilePath(BlowerCatalogueName(si())));
    const BlowerWheel* wheel = FindWheel(catalogue, CMB_WHEEL->currentText());
    if (!wheel) return;
    BlowerRun run = CalculateBlower(txt_cfm->text(), TXT_STATIC->text(), si(), *wheel);
    showRun(run);
}

void BLOWERS::showRun(BlowerRun& run) {
    ResultWriter& out = action_.writer();
    // A duty point without a result (no flow, or one far outside the wheel's range): nothing of an
    // earlier duty point may stand beside it.
    out.writeText(txt_RPM, run.failed ? QString() : run.rpmText);
    out.writeText(txt_hp, run.failed ? QString() : run.hpText);
    if (run.failed) {
        run.display = BlowerDisplay{};
        run.display.chartTitle = si() ? kBlowerChartTitleSi : kBlowerChartTitleUs;
        out.fail();
    }

    BlowerDisplay& d = run.display;
    curve_ = std::move(d.curve);
    scroll_scale = d.scroll.scale;
    List1->clear();
    List1->addItems(d.listLines);
    Graph1->showRows(d.chartTitle, d.chartRows);
    {
        // The range before the position (a position outside the range would be clamped); the
        // readouts are written once, for the new tables, whether or not the position moved.
        const QSignalBlocker block(HScroll1);
        HScroll1->setRange(0, d.scroll.maximum);
        HScroll1->setPageStep(std::max(1, static_cast<int>(std::lround(d.listStep / d.scroll.scale))));
        HScroll1->setValue(d.scroll.position);
    }
    writeReadouts();
}

void BLOWERS::writeReadouts() {
    const BlowerReadouts r = BlowerScrollReadouts(curve_, scroll_scale, HScroll1->value(), si());
    ResultWriter& out = action_.writer();
    out.writeText(TXT_NEW_CFM, r.flow);
    out.writeText(TXT_NEW_STATIC, r.sp);
    out.writeText(TXT_NEW_HP, r.hp);
}

void BLOWERS::CMB_WHEEL_Click() { BTN_CALCULATE_CLICK(); }

void BLOWERS::txt_cfm_KeyPress() { calculate(txt_cfm); }

void BLOWERS::TXT_STATIC_KeyPress() { calculate(TXT_STATIC); }

void BLOWERS::CMB_WHEEL_KeyPress() {
    // A typed name that is in the list selects its entry, so a save keeps it.
    const int index =
        CMB_WHEEL->findText(CMB_WHEEL->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0 && index != CMB_WHEEL->currentIndex()) {
        const QSignalBlocker block(CMB_WHEEL);
        CMB_WHEEL->setCurrentIndex(index);
    }
    BTN_CALCULATE_CLICK();
}

void BLOWERS::HSCROLL1_Change() {
    ActionWriter::Scope action(action_);
    writeReadouts();
}

void BLOWERS::HSCROLL1_Scroll() { HSCROLL1_Change(); }

void BLOWERS::HSCROLL1_GotFocus() {
    ActionWriter::Scope action(action_);
    BTN_CALCULATE_CLICK();
    writeReadouts();
}

void BLOWERS::BTN_PRINT_FORM_Click() { PrintSelf(); }

void BLOWERS::Command1_Click() { SendHelpKey(); }

void BLOWERS::Command2_Click() { saveInputSet(); }

void BLOWERS::Command3_Click() {
    ActionWriter::Scope action(action_);
    loadInputSet();
}

void BLOWERS::BTN_QUIT_Click() { unloadSelf(); }

}  // namespace kvt
