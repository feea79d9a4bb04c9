#include "mechanical/drives/vbelt_window.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <cmath>

#include "common/fields.h"
#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "mechanical/drives/vbelt_padlock.h"
#include "shell/general.h"
#include "shell/table_request.h"

namespace kvt {

namespace {

// The lists drop down 16 entries at a time.
constexpr int kListRows = 16;
// How often the pair search paints the window while it runs, in milliseconds.
constexpr int kSearchPaintMs = 40;

const QStringList kSections = {QStringLiteral("A"), QStringLiteral("B")};
const QStringList kDriverShafts = {
    QStringLiteral("1/2"),   QStringLiteral("5/8"),   QStringLiteral("3/4"),    QStringLiteral("7/8"),
    QStringLiteral("15/16"), QStringLiteral("1"),     QStringLiteral("1-1/8"),  QStringLiteral("1-3/16"),
    QStringLiteral("1-1/4"), QStringLiteral("1-3/8"), QStringLiteral("1-7/16"), QStringLiteral("1-1/2")};
const QStringList kDrivenExtra = {QStringLiteral("1-3/4"), QStringLiteral("2"), QStringLiteral("2-1/4")};
const QStringList kFrames = {QStringLiteral("48"),   QStringLiteral("56"),   QStringLiteral("143T"),
                             QStringLiteral("145T"), QStringLiteral("182T"), QStringLiteral("184T"),
                             QStringLiteral("213T"), QStringLiteral("215T")};

}  // namespace

V_BELT::V_BELT() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("V-BELT   DRIVE   CALCULATOR"));
    createControls();
    layOut();
    wireFields();
    describeInputSet();
}

void V_BELT::createControls() {
    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("DRIVER"));
    LBL_DRIVER_RPM = NewLabel(Frame1, "LBL_DRIVER_RPM", QStringLiteral("RPM"));
    TXT_DRIVER_RPM = NewBox(Frame1, "TXT_DRIVER_RPM", kHelpId, 80, QStringLiteral("1725"));
    LBL_DRIVER_SHAFT = NewLabel(Frame1, "LBL_DRIVER_SHAFT", QStringLiteral("SHAFT"));
    CMB_DRIVER_SHAFT = NewTypedList(Frame1, "CMB_DRIVER_SHAFT", kHelpId, 80, kListRows);
    OPT_DRIVER_FIXED = NewOption(Frame1, "OPT_DRIVER_FIXED", QStringLiteral("FIXED"), kHelpId);
    OPT_DRIVER_VARIABLE = NewOption(Frame1, "OPT_DRIVER_VARIABLE", QStringLiteral("VARIABLE"), kHelpId);
    OPT_DRIVER_FIXED->setChecked(true);

    Frame2 = NewOptionGroup(this, "Frame2", QStringLiteral("DRIVEN"));
    LBL_DRIVEN_RPM = NewLabel(Frame2, "LBL_DRIVEN_RPM", QStringLiteral("RPM"));
    TXT_DRIVEN_RPM = NewBox(Frame2, "TXT_DRIVEN_RPM", kHelpId, 80, QStringLiteral("1725"));
    LBL_DRIVEN_SHAFT = NewLabel(Frame2, "LBL_DRIVEN_SHAFT", QStringLiteral("SHAFT"));
    CMB_DRIVEN_SHAFT = NewTypedList(Frame2, "CMB_DRIVEN_SHAFT", kHelpId, 80, kListRows);
    OPT_DRIVEN_FIXED = NewOption(Frame2, "OPT_DRIVEN_FIXED", QStringLiteral("FIXED"), kHelpId);
    OPT_DRIVEN_VARIABLE = NewOption(Frame2, "OPT_DRIVEN_VARIABLE", QStringLiteral("VARIABLE"), kHelpId);
    OPT_DRIVEN_FIXED->setChecked(true);
    OPT_DRIVEN_VARIABLE->hide();

    Label3 = NewCaption(this, "Label3", QStringLiteral("V-BELT SECTION"));
    CMB_SECTION = NewTypedList(this, "CMB_SECTION", kHelpId, 80, kListRows);
    LBL_MOTOR_FRAME_SIZE = NewCaption(this, "LBL_MOTOR_FRAME_SIZE", QStringLiteral("MOTOR FRAME SIZE"));
    CMB_MOTOR_FRAME_SIZE = NewTypedList(this, "CMB_MOTOR_FRAME_SIZE", kHelpId, 80, kListRows);
    LBL_CENTER_DIST = NewCaption(this, "LBL_CENTER_DIST", QStringLiteral("CENTER DISTANCE"));
    TXT_CENTER_DIST = NewBox(this, "TXT_CENTER_DIST", kHelpId, 80, QStringLiteral("8.84"));

    Frame3 = NewOptionGroup(this, "Frame3", QStringLiteral("DRIVER  SELECTION"));
    CMB_DRIVER_PD = NewTypedList(Frame3, "CMB_DRIVER_PD", kHelpId, 90, kListRows);
    TXT_DRIVER_PART_NUMBER = NewResultBox(Frame3, "TXT_DRIVER_PART_NUMBER", kHelpId, 110);
    TXT_DRIVER_OD = NewResultBox(Frame3, "TXT_DRIVER_OD", kHelpId, 110);
    TXT_DRIVER_BUSHING = NewResultBox(Frame3, "TXT_DRIVER_BUSHING", kHelpId, 110);
    TXT_DRIVER_BUSHING_PN = NewResultBox(Frame3, "TXT_DRIVER_BUSHING_PN", kHelpId, 110);
    TXT_DRIVER_KEYWAY = NewResultBox(Frame3, "TXT_DRIVER_KEYWAY", kHelpId, 110);
    pic_driver_locked = new Padlock(Frame3, "pic_driver_locked", true, kHelpId);
    pic_driver_unlocked = new Padlock(Frame3, "pic_driver_unlocked", false, kHelpId);

    Frame4 = NewOptionGroup(this, "Frame4", QStringLiteral("DRIVEN  SELECTION"));
    CMB_DRIVEN_PD = NewTypedList(Frame4, "CMB_DRIVEN_PD", kHelpId, 90, kListRows);
    TXT_DRIVEN_PART_NUMBER = NewResultBox(Frame4, "TXT_DRIVEN_PART_NUMBER", kHelpId, 110);
    TXT_DRIVEN_OD = NewResultBox(Frame4, "TXT_DRIVEN_OD", kHelpId, 110);
    TXT_DRIVEN_BUSHING = NewResultBox(Frame4, "TXT_DRIVEN_BUSHING", kHelpId, 110);
    TXT_DRIVEN_BUSHING_PN = NewResultBox(Frame4, "TXT_DRIVEN_BUSHING_PN", kHelpId, 110);
    TXT_DRIVEN_KEYWAY = NewResultBox(Frame4, "TXT_DRIVEN_KEYWAY", kHelpId, 110);
    pic_driven_locked = new Padlock(Frame4, "pic_driven_locked", true, kHelpId);
    pic_driven_unlocked = new Padlock(Frame4, "pic_driven_unlocked", false, kHelpId);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Text1 = NewResultBox(this, "Text1", kHelpId);
    Text1->setText(QStringLiteral(" RPM    Driver PD    Driven PD"));
    Text1->setFont(fixed);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setFrame(false);
    List1 = NewList(this, "List1", kHelpId);
    List1->setFont(fixed);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    txt_loading = NewResultBox(this, "txt_loading", kHelpId);
    txt_loading->setText(QStringLiteral("CHECKING COMBINATIONS"));
    txt_loading->setAlignment(Qt::AlignCenter);
    txt_loading->setFocusPolicy(Qt::NoFocus);
    txt_loading->hide();

    LBL_BEST_MATCH_RPM = NewCaption(this, "LBL_BEST_MATCH_RPM", QStringLiteral("CLOSEST MATCH RPM"));
    TXT_BEST_MATCH_RPM = NewResultBox(this, "TXT_BEST_MATCH_RPM", kHelpId, 90);
    LBL_MIN_RPM = NewCaption(this, "LBL_MIN_RPM", QStringLiteral("MIN RPM"));
    TXT_MIN_RPM = NewResultBox(this, "TXT_MIN_RPM", kHelpId, 90);
    LBL_MAX_RPM = NewCaption(this, "LBL_MAX_RPM", QStringLiteral("MAX RPM"));
    txt_max_rpm = NewResultBox(this, "txt_max_rpm", kHelpId, 90);
    Label1 = NewCaption(this, "Label1", QStringLiteral("SPEED RATIO"));
    TXT_SPEED_RATIO = NewResultBox(this, "TXT_SPEED_RATIO", kHelpId, 90);
    Label2 = NewCaption(this, "Label2", QStringLiteral("MAX HP / BELT"));
    TXT_HP_CORR = NewResultBox(this, "TXT_HP_CORR", kHelpId, 90);
    LBL_BELT_LENGTH = NewCaption(this, "LBL_BELT_LENGTH", QStringLiteral("BELT LENGTH"));
    txt_belt_length = NewResultBox(this, "txt_belt_length", kHelpId, 90);
    LBL_CLEARANCE = NewCaption(this, "LBL_CLEARANCE", QStringLiteral("SHEAVE CLEARANCE"));
    TXT_CLEARANCE = NewResultBox(this, "TXT_CLEARANCE", kHelpId, 90);
    Label24 = NewCaption(this, "Label24", QStringLiteral("BELT #"));
    TXT_BELT_NUMBER = NewResultBox(this, "TXT_BELT_NUMBER", kHelpId, 90);
    TXT_BELT_NUMBER->setText(QStringLiteral(" A 30"));
    Label25 = NewCaption(this, "Label25", QStringLiteral("BELT PART #"));
    TXT_BELT_PART_NUMBER = NewResultBox(this, "TXT_BELT_PART_NUMBER", kHelpId, 90);
    for (QLineEdit* b : {TXT_CLEARANCE, TXT_HP_CORR})
        if (QStyle* s = PaletteStyle()) b->setStyle(s);

    Line.assign(8, nullptr);
    for (int k = 1; k <= 7; ++k) {
        const QByteArray name = QStringLiteral("Line%1").arg(k).toLatin1();
        Line[static_cast<size_t>(k)] =
            NewLine(this, name.constData(), k <= 3 ? Qt::Vertical : Qt::Horizontal, QFrame::Plain);
    }

    Command1 = NewButton(this, "Command1", QStringLiteral("Auto Select"), kHelpId, &V_BELT::Command1_Click);
    Command4 =
        NewButton(this, "Command4", QStringLiteral("NEMA Standard Frames"), kHelpId, &V_BELT::Command4_Click);
    Command5 = NewButton(this, "Command5", QStringLiteral("Load"), kHelpId, &V_BELT::Command5_Click);
    Command6 = NewButton(this, "Command6", QStringLiteral("Save"), kHelpId, &V_BELT::Command6_Click);
    BTN_PRINT_FORM = NewButton(this, "BTN_PRINT_FORM", QStringLiteral("Print Form"), kHelpId,
                               &V_BELT::BTN_PRINT_FORM_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Help"), kHelpId, &V_BELT::Command2_Click);
    BTN_QUIT = NewButton(this, "BTN_QUIT", QStringLiteral("Exit"), kHelpId, &V_BELT::BTN_QUIT_Click);
}

void V_BELT::layOut() {
    // Driver and driven: speed and shaft in a grid, the sheave type below.
    auto side = [](QGroupBox* frame, QLabel* rpmLabel, QLineEdit* rpm, QLabel* shaftLabel, QComboBox* shaft,
                   QRadioButton* fixed, QRadioButton* variable) {
        auto* v = static_cast<QVBoxLayout*>(frame->layout());
        v->removeWidget(fixed);
        v->removeWidget(variable);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->addWidget(rpmLabel, 0, 0);
        g->addWidget(rpm, 0, 1);
        g->addWidget(shaftLabel, 1, 0);
        g->addWidget(shaft, 1, 1);
        v->addLayout(g);
        v->addLayout(Row({fixed, variable, Stretch()}));
    };
    side(Frame1, LBL_DRIVER_RPM, TXT_DRIVER_RPM, LBL_DRIVER_SHAFT, CMB_DRIVER_SHAFT, OPT_DRIVER_FIXED,
         OPT_DRIVER_VARIABLE);
    side(Frame2, LBL_DRIVEN_RPM, TXT_DRIVEN_RPM, LBL_DRIVEN_SHAFT, CMB_DRIVEN_SHAFT, OPT_DRIVEN_FIXED,
         OPT_DRIVEN_VARIABLE);

    QGridLayout* drive = CaptionColumn({{Label3, CMB_SECTION},
                                        {LBL_MOTOR_FRAME_SIZE, CMB_MOTOR_FRAME_SIZE},
                                        {LBL_CENTER_DIST, TXT_CENTER_DIST}},
                                       10, 10);
    QHBoxLayout* top = Row(16, {Frame1, Frame2, drive, Stretch()});

    // Selection frames: the padlocks and picker on top, the sheave's data below.
    auto selection = [](QGroupBox* frame, Padlock* locked, Padlock* unlocked, QComboBox* pd,
                        std::initializer_list<std::pair<const char*, QLineEdit*>> rows) {
        auto* v = static_cast<QVBoxLayout*>(frame->layout());
        v->addLayout(
            Row({locked, unlocked, Gap(6), NewLabel(frame, "", QStringLiteral("PITCH DIA")), Stretch(), pd}));
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        int r = 0;
        for (const auto& [text, box] : rows)
            AddCaptionRow(g, r++, NewCaption(frame, "", QString::fromLatin1(text)), box);
        v->addLayout(g);
        v->addStretch();
    };
    selection(Frame3, pic_driver_locked, pic_driver_unlocked, CMB_DRIVER_PD,
              {{"PART #", TXT_DRIVER_PART_NUMBER},
               {"O.D.", TXT_DRIVER_OD},
               {"BUSHING", TXT_DRIVER_BUSHING},
               {"BUSHING PART #", TXT_DRIVER_BUSHING_PN},
               {"KEYWAY", TXT_DRIVER_KEYWAY}});
    selection(Frame4, pic_driven_locked, pic_driven_unlocked, CMB_DRIVEN_PD,
              {{"PART #", TXT_DRIVEN_PART_NUMBER},
               {"O.D.", TXT_DRIVEN_OD},
               {"BUSHING", TXT_DRIVEN_BUSHING},
               {"BUSHING PART #", TXT_DRIVEN_BUSHING_PN},
               {"KEYWAY", TXT_DRIVEN_KEYWAY}});

    // The combination list with its heading and status box.
    const QFontMetrics fm(List1->font());
    const int listWidth = fm.horizontalAdvance(QString(30, u'0')) + 30;
    Text1->setFixedWidth(listWidth);
    List1->setFixedWidth(listWidth);
    txt_loading->setFixedWidth(listWidth);
    QHBoxLayout* middle =
        Row(16, {Frame3, Frame4, Column(2, {Text1, Stretched(List1, 1), txt_loading}), Stretch()});

    // Results: speeds and ratio on the left (the range joined to the closest speed by its
    // connectors), the layout and the rating on the right.
    QGridLayout* speeds =
        CaptionGrid({{LBL_BEST_MATCH_RPM, TXT_BEST_MATCH_RPM}, {Label1, TXT_SPEED_RATIO}}, 10, 8);
    // The range under a bracket: Line1 rises from the middle of the bar Line6-Line4-Line7, Line2 and
    // Line3 drop to the two boxes, Line5 joins them.
    auto* range = new QGridLayout;
    range->setSpacing(0);
    range->setVerticalSpacing(0);
    range->addWidget(Line[1], 0, 1, Qt::AlignHCenter);
    range->addWidget(Line[6], 1, 0, Qt::AlignRight);
    range->addWidget(Line[4], 1, 1);
    range->addWidget(Line[7], 1, 2, Qt::AlignLeft);
    range->addWidget(Line[2], 2, 0, Qt::AlignHCenter);
    range->addWidget(Line[3], 2, 2, Qt::AlignHCenter);
    for (int k : {1, 2, 3}) Line[static_cast<size_t>(k)]->setFixedSize(2, 10);
    for (int k : {4, 5, 6, 7}) Line[static_cast<size_t>(k)]->setFixedHeight(2);
    Line[6]->setFixedWidth(TXT_MIN_RPM->width() / 2 + 1);
    Line[7]->setFixedWidth(txt_max_rpm->width() / 2 + 1);
    range->addWidget(LBL_MIN_RPM, 3, 0, Qt::AlignHCenter);
    range->addWidget(LBL_MAX_RPM, 3, 2, Qt::AlignHCenter);
    range->addWidget(TXT_MIN_RPM, 4, 0);
    range->addWidget(Line[5], 4, 1);
    range->addWidget(txt_max_rpm, 4, 2);
    range->setRowMinimumHeight(3, 22);
    range->setColumnMinimumWidth(1, 24);
    range->setRowStretch(5, 1);
    LBL_MIN_RPM->setAlignment(Qt::AlignCenter);
    LBL_MAX_RPM->setAlignment(Qt::AlignCenter);
    // The range keeps its room while hidden, so the window keeps its size when it shows.
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_MIN_RPM, LBL_MAX_RPM, TXT_MIN_RPM, txt_max_rpm})
        KeepPlaceWhenHidden(w);
    for (size_t k = 1; k <= 7; ++k) KeepPlaceWhenHidden(Line[k]);

    QGridLayout* layoutGrid = CaptionGrid(
        {{LBL_BELT_LENGTH, txt_belt_length}, {LBL_CLEARANCE, TXT_CLEARANCE}, {Label2, TXT_HP_CORR}}, 10, 8);
    QGridLayout* beltGrid =
        CaptionColumn({{Label24, TXT_BELT_NUMBER}, {Label25, TXT_BELT_PART_NUMBER}}, 10, 8);
    QHBoxLayout* results = Row(24, {Column({speeds, Stretch()}), range, layoutGrid, beltGrid, Stretch()});

    LayOutAboveButtons(
        this, Column(14, {top, middle, results}),
        ButtonRow({Command1, Command4, Command5, Command6, BTN_PRINT_FORM, Command2, BTN_QUIT}, 84),
        QMargins(14, 12, 14, 12), 14);
    showSpeedRange(false);
}

void V_BELT::wireFields() {
    NumericField(TXT_DRIVER_RPM, [this] { TXT_DRIVER_RPM_KeyPress(); });
    NumericField(TXT_DRIVEN_RPM, [this] { TXT_DRIVEN_RPM_KeyPress(); });
    // The typed centre distance moves the focus on itself, after its layout.
    NumericField(TXT_CENTER_DIST, [this] { TXT_CENTER_DIST_KeyPress(); });
    for (QLineEdit* b :
         {TXT_BEST_MATCH_RPM, TXT_MIN_RPM, txt_max_rpm, TXT_SPEED_RATIO, TXT_HP_CORR, txt_belt_length,
          TXT_CLEARANCE, TXT_BELT_NUMBER, TXT_BELT_PART_NUMBER, TXT_DRIVER_PART_NUMBER, TXT_DRIVER_OD,
          TXT_DRIVER_BUSHING, TXT_DRIVER_BUSHING_PN, TXT_DRIVER_KEYWAY, TXT_DRIVEN_PART_NUMBER, TXT_DRIVEN_OD,
          TXT_DRIVEN_BUSHING, TXT_DRIVEN_BUSHING_PN, TXT_DRIVEN_KEYWAY})
        SkipField(b);

    // Only a pick runs a list's handler: the text typed into a list is no entry, and the focus
    // leaving a list whose text matches an entry is no pick (it would run a pair selection in the
    // middle of the click that took the focus away).
    for (QComboBox* list : {CMB_DRIVER_SHAFT, CMB_DRIVEN_SHAFT, CMB_SECTION, CMB_MOTOR_FRAME_SIZE,
                            CMB_DRIVER_PD, CMB_DRIVEN_PD})
        TypingClearsSelection(list);

    // A pick from a list (the user's; the window's own selections call the handlers directly). The
    // picked entry's text is the list's text even where the entry was already the current one.
    auto onPick = [this](QComboBox* list, void (V_BELT::*handler)()) {
        connect(list, &QComboBox::activated, this, [this, list, handler](int index) {
            PickEntry(list, index);
            (this->*handler)();
        });
    };
    onPick(CMB_DRIVER_SHAFT, &V_BELT::CMB_DRIVER_SHAFT_Click);
    onPick(CMB_DRIVEN_SHAFT, &V_BELT::CMB_DRIVEN_SHAFT_Click);
    onPick(CMB_SECTION, &V_BELT::CMB_SECTION_Click);
    onPick(CMB_MOTOR_FRAME_SIZE, &V_BELT::CMB_MOTOR_FRAME_SIZE_Click);
    onPick(CMB_DRIVER_PD, &V_BELT::cmb_driver_pd_click);
    onPick(CMB_DRIVEN_PD, &V_BELT::cmb_driven_pd_click);

    OnSelected(OPT_DRIVER_FIXED, this, &V_BELT::OPT_DRIVER_FIXED_CLICK);
    OnSelected(OPT_DRIVER_VARIABLE, this, &V_BELT::OPT_DRIVER_VARIABLE_Click);
    OnSelected(OPT_DRIVEN_FIXED, this, &V_BELT::OPT_DRIVEN_FIXED_CLICK);
    OnSelected(OPT_DRIVEN_VARIABLE, this, &V_BELT::OPT_DRIVEN_VARIABLE_Click);
    TabToSelectedOption(OPT_DRIVER_FIXED);
    TabToSelectedOption(OPT_DRIVER_VARIABLE);

    connect(pic_driver_locked, &QAbstractButton::clicked, this, &V_BELT::pic_driver_locked_Click);
    connect(pic_driver_unlocked, &QAbstractButton::clicked, this, &V_BELT::pic_driver_unlocked_Click);
    connect(pic_driven_locked, &QAbstractButton::clicked, this, &V_BELT::pic_driven_locked_Click);
    connect(pic_driven_unlocked, &QAbstractButton::clicked, this, &V_BELT::pic_driven_unlocked_Click);

    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List1_Click();
    });
    OnMouseUp(List1->viewport(), [this] { List1_MouseUp(); });

    SetTabOrder({TXT_DRIVER_RPM,
                 CMB_DRIVER_SHAFT,
                 OPT_DRIVER_FIXED,
                 OPT_DRIVER_VARIABLE,
                 TXT_DRIVEN_RPM,
                 CMB_DRIVEN_SHAFT,
                 CMB_SECTION,
                 CMB_MOTOR_FRAME_SIZE,
                 TXT_CENTER_DIST,
                 CMB_DRIVER_PD,
                 TXT_DRIVER_PART_NUMBER,
                 TXT_DRIVER_OD,
                 TXT_DRIVER_BUSHING,
                 TXT_DRIVER_BUSHING_PN,
                 TXT_DRIVER_KEYWAY,
                 CMB_DRIVEN_PD,
                 TXT_DRIVEN_PART_NUMBER,
                 TXT_DRIVEN_OD,
                 TXT_DRIVEN_BUSHING,
                 TXT_DRIVEN_BUSHING_PN,
                 TXT_DRIVEN_KEYWAY,
                 List1,
                 TXT_BEST_MATCH_RPM,
                 TXT_SPEED_RATIO,
                 TXT_MIN_RPM,
                 txt_max_rpm,
                 txt_belt_length,
                 TXT_CLEARANCE,
                 TXT_HP_CORR,
                 TXT_BELT_NUMBER,
                 TXT_BELT_PART_NUMBER,
                 Command1,
                 Command4,
                 Command5,
                 Command6,
                 BTN_PRINT_FORM,
                 Command2,
                 BTN_QUIT});
}

void V_BELT::describeInputSet() {
    inputSet.title = QStringLiteral("V-BELT DRIVES");
    inputSet.defaultFileName = QStringLiteral("v_belt.dta");
    // A list position: the entry equal to the list's text, or `whenNone`; loading one selects it
    // and runs the list's handler, as a click would.
    auto position = [](const char* label, QComboBox* list, int whenNone, std::function<void()> handler) {
        return Number(
            QString::fromLatin1(label),
            [list, whenNone] {
                const int pos =
                    list->findText(list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
                return static_cast<double>(pos >= 0 ? pos : whenNone);
            },
            [list, handler](int pos) {
                if (pos < -1 || pos >= list->count()) return false;
                PickEntry(list, pos);
                handler();
                return true;
            });
    };
    auto comboText = [](const char* label, QComboBox* list) {
        return Field(
            QString::fromLatin1(label), [list] { return list->currentText(); },
            [list](const QString& v) { list->setEditText(v); });
    };
    inputSet.items = {
        Choice(QStringLiteral("Driver type"), ChoiceStyle::A,
               {Option(QStringLiteral("Fixed"), OPT_DRIVER_FIXED),
                Option(QStringLiteral("Variable"), OPT_DRIVER_VARIABLE)}),
        Choice(QStringLiteral("Driven type"), ChoiceStyle::A,
               {Option(QStringLiteral("Fixed"), OPT_DRIVEN_FIXED),
                Option(QStringLiteral("Variable"), OPT_DRIVEN_VARIABLE)}),
        Field(QStringLiteral("Driver rpm"), TXT_DRIVER_RPM),
        position("Driver shaft dia", CMB_DRIVER_SHAFT, 1, [this] { CMB_DRIVER_SHAFT_Click(); }),
        Field(QStringLiteral("Driven rpm"), TXT_DRIVEN_RPM),
        position("Driven shaft dia", CMB_DRIVEN_SHAFT, 5, [this] { CMB_DRIVEN_SHAFT_Click(); }),
        position("Belt section", CMB_SECTION, 0, [this] { CMB_SECTION_Click(); }),
        comboText("Driver PD", CMB_DRIVER_PD),
        comboText("Driven PD", CMB_DRIVEN_PD),
        comboText("Motor frame size", CMB_MOTOR_FRAME_SIZE),
        Field(QStringLiteral("Center distance"), TXT_CENTER_DIST),
    };
    inputSet.beforeApply = [this] { loading_input_set = true; };
    inputSet.afterRead = [this](bool) { loading_input_set = false; };
    inputSet.afterLoad = [this] {
        ShowLockIcons();
        btn_select_sheaves_click();
        return true;
    };
}

void V_BELT::Form_Load() {
    loading_input_set = false;
    BusyPointer busy;

    // The catalogue, read once for the life of the window; the rating constants are read afresh
    // at every rating, but a damaged file is told once, here.
    {
        SheaveReading r;
        if (const std::optional<QByteArray> bytes = ReadFileBytes(DataFilePath(kSheaveFile)))
            r = ReadSheaves(*bytes);
        else
            r.report.setUnreadable();
        sheave_table = std::move(r.table);
        TellDataFile(this, r.report, QStringLiteral("the pitch diameter lists stay empty"));
        DataFileReport belts(kBeltDataFile);
        if (const std::optional<QByteArray> bytes = ReadFileBytes(DataFilePath(kBeltDataFile)))
            ReadBeltData(*bytes, &belts);
        else
            belts.setUnreadable();
        TellDataFile(this, belts, QStringLiteral("the V-belt rating (MAX HP / BELT) cannot be shown"));
    }

    FillUnselected(CMB_SECTION, kSections, QStringLiteral("A"));
    belt_section = QStringLiteral("A");
    driver_type = kFixed;
    driver_row = 0;
    driven_type = kFixed;
    driven_row = 0;
    FillUnselected(CMB_DRIVER_SHAFT, kDriverShafts, QStringLiteral("5/8"));
    FillUnselected(CMB_DRIVEN_SHAFT, kDriverShafts + kDrivenExtra, QStringLiteral("1"));
    FillUnselected(CMB_MOTOR_FRAME_SIZE, kFrames, QStringLiteral("56"));
    FillPitchDiameters();
    list_clicked = false;
    Command1_Click();
}

SheaveKeys V_BELT::keys() const { return {belt_section, driver_type, driver_bore, driven_bore}; }

void V_BELT::showSpeedRange(bool on) {
    for (size_t k = 1; k <= 7; ++k) Line[k]->setVisible(on);
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_MIN_RPM, LBL_MAX_RPM, TXT_MIN_RPM, txt_max_rpm})
        w->setVisible(on);
}

void V_BELT::setBoxColour(QLineEdit* box, BoxColour colour) {
    QColor c;
    switch (colour) {
        case BoxColour::Keep:
            return;
        case BoxColour::Window:
            c = QApplication::palette().color(QPalette::Base);
            break;
        case BoxColour::Yellow:
            c = QColor(255, 255, 0);
            break;
        case BoxColour::Red:
            c = QColor(255, 0, 0);
            break;
        case BoxColour::White:
            c = QColor(255, 255, 255);
            break;
    }
    SetColours(box, {{QPalette::Base, c}});
}

double V_BELT::keptOd(Side side) const {
    const int k = side == Side::Driver ? kept.driverRow : kept.drivenRow;
    return sheave_table.has(k) ? sheave_table.row(k).od : 0;
}

bool V_BELT::speedRefused() {
    std::optional<QString> refusal =
        MoreThanZero(ReadNumber(TXT_DRIVER_RPM->text()), QStringLiteral("Driver RPM"));
    if (!refusal) refusal = MoreThanZero(ReadNumber(TXT_DRIVEN_RPM->text()), QStringLiteral("Driven RPM"));
    if (!refusal) return false;
    if (!speed_refused_) {
        speed_refused_ = true;
        Warn(this, *refusal);
    }
    return true;
}

// ---- Buttons --------------------------------------------------------------------------------

void V_BELT::Command1_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    driver_row = 0;
    driven_row = 0;
    ShowLockIcons();
    repaint();
    btn_select_sheaves_click();
}

void V_BELT::Command2_Click() { SendHelpKey(); }

void V_BELT::Command4_Click() {
    RequestTable(kTableViewer, QStringLiteral("NEMAFRAM.DAT"), kNemaFramesHelpId);
}

void V_BELT::Command5_Click() {
    Action scope(*this);
    loadInputSet();
}

void V_BELT::Command6_Click() { saveInputSet(); }

void V_BELT::BTN_PRINT_FORM_Click() {
    repaint();
    PrintSelf();
}

void V_BELT::BTN_QUIT_Click() { unloadSelf(); }

// ---- Locks and pickers ----------------------------------------------------------------------

void V_BELT::ShowLockIcons() {
    pic_driver_locked->setVisible(driver_row != 0);
    pic_driver_unlocked->setVisible(driver_row == 0);
    pic_driven_locked->setVisible(driven_row != 0);
    pic_driven_unlocked->setVisible(driven_row == 0);
    repaint();
}

void V_BELT::FillPitchDiameters() {
    Action scope(*this);
    if (loading_input_set) return;
    txt_loading->setText(QStringLiteral("LOADING DATA"));
    txt_loading->show();
    repaint();
    driver_row = 0;
    driven_row = 0;
    const PitchDiameterLists items = PitchDiameterItems(sheave_table, keys());
    FillUnselected(CMB_DRIVER_PD, items.driver, QString());
    FillUnselected(CMB_DRIVEN_PD, items.driven, QString());
    // Selecting the last entry runs its picker, as a click would.
    if (CMB_DRIVER_PD->count() > 0) {
        PickEntry(CMB_DRIVER_PD, CMB_DRIVER_PD->count() - 1);
        cmb_driver_pd_click();
    }
    if (CMB_DRIVEN_PD->count() > 0) {
        PickEntry(CMB_DRIVEN_PD, CMB_DRIVEN_PD->count() - 1);
        cmb_driven_pd_click();
    }
    txt_loading->hide();
}

void V_BELT::cmb_driver_pd_click() {
    Action scope(*this);
    if (speedRefused()) return;
    driver_row =
        PickRow(sheave_table, Side::Driver, keys(), ReadNumber(CMB_DRIVER_PD->currentText()), driver_row);
    list_clicked = false;
    ShowLockIcons();
    btn_select_sheaves_click();
}

void V_BELT::cmb_driven_pd_click() {
    Action scope(*this);
    if (speedRefused()) return;
    driven_row =
        PickRow(sheave_table, Side::Driven, keys(), ReadNumber(CMB_DRIVEN_PD->currentText()), driven_row);
    list_clicked = false;
    ShowLockIcons();
    btn_select_sheaves_click();
}

void V_BELT::pic_driver_unlocked_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    cmb_driver_pd_click();
    ShowLockIcons();
}

void V_BELT::pic_driven_unlocked_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    cmb_driven_pd_click();
    ShowLockIcons();
}

void V_BELT::pic_driver_locked_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    driver_row = 0;
    ShowLockIcons();
    btn_select_sheaves_click();
}

void V_BELT::pic_driven_locked_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    driven_row = 0;
    if (!pic_driver_locked->isHidden()) cmb_driver_pd_click();
    ShowLockIcons();
    btn_select_sheaves_click();
}

// ---- Lists and options ----------------------------------------------------------------------

void V_BELT::CMB_DRIVER_SHAFT_Click() { btn_select_sheaves_click(); }

void V_BELT::CMB_DRIVEN_SHAFT_Click() { btn_select_sheaves_click(); }

void V_BELT::CMB_SECTION_Click() {
    Action scope(*this);
    belt_section = CMB_SECTION->currentText();
    FillPitchDiameters();
    btn_select_sheaves_click();
    Command1_Click();
    CMB_SECTION->setFocus(Qt::OtherFocusReason);
}

void V_BELT::OPT_DRIVER_FIXED_CLICK() {
    Action scope(*this);
    driver_type = kFixed;
    driver_row = 0;
    showSpeedRange(false);
    FillPitchDiameters();
    btn_select_sheaves_click();
}

void V_BELT::OPT_DRIVER_VARIABLE_Click() {
    Action scope(*this);
    driver_type = kVariable;
    driver_row = 0;
    showSpeedRange(true);
    FillPitchDiameters();
    btn_select_sheaves_click();
}

void V_BELT::OPT_DRIVEN_FIXED_CLICK() {
    Action scope(*this);
    driven_type = kFixed;
    driven_row = 0;
    FillPitchDiameters();
    btn_select_sheaves_click();
}

void V_BELT::OPT_DRIVEN_VARIABLE_Click() { OPT_DRIVEN_FIXED->setChecked(true); }

void V_BELT::List1_Click() { list_clicked = true; }

void V_BELT::List1_MouseUp() {
    Action scope(*this);
    if (speedRefused()) return;
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    const ClickedPair p = ReadCombinationLine(selected.isEmpty() ? QString() : selected.first()->text());
    driver_row = PickRow(sheave_table, Side::Driver, keys(), p.driverPd, driver_row);
    driven_row = PickRow(sheave_table, Side::Driven, keys(), p.drivenPd, driven_row);
    CMB_DRIVER_PD->setEditText(NumberText(p.driverPd));
    CMB_DRIVEN_PD->setEditText(NumberText(p.drivenPd));
    btn_select_sheaves_click();
}

// ---- The pair selection ---------------------------------------------------------------------

void V_BELT::btn_select_sheaves_click() {
    Action scope(*this);
    if (loading_input_set || selecting_) return;
    if (speedRefused()) return;
    selecting_ = true;
    const auto done = qScopeGuard([this] { selecting_ = false; });
    ShowLockIcons();
    if (!list_clicked) List1->clear();
    txt_loading->setText(QStringLiteral("CHECKING COMBINATIONS"));
    txt_loading->show();
    repaint();
    BusyPointer busy;

    driver_type = OPT_DRIVER_FIXED->isChecked() ? kFixed : kVariable;
    driver_bore = CMB_DRIVER_SHAFT->currentText();
    driven_bore = CMB_DRIVEN_SHAFT->currentText();
    driven_type = OPT_DRIVEN_FIXED->isChecked() ? kFixed : kVariable;
    SearchInputs in;
    in.driverRpm = ReadNumber(TXT_DRIVER_RPM->text());
    in.targetRpm = ReadNumber(TXT_DRIVEN_RPM->text());
    belt_section = CMB_SECTION->currentText();
    in.keys = keys();
    in.driverRow = driver_row;
    in.drivenRow = driven_row;
    in.listClicked = list_clicked;

    // While the search runs the closest speed so far shows in its box, and the window is painted
    // again every few hundredths of a second (painted, not handed events: nothing the user does
    // runs before the search ends).
    const std::unique_ptr<PlatformTimer> paintTimer = platform().createTimer();
    paintTimer->setInterval(kSearchPaintMs);
    paintTimer->start();
    SearchWatch watch;
    watch.best = [this](double rpm) {
        if (std::isfinite(rpm)) TXT_BEST_MATCH_RPM->setText(NumberText(rpm));
    };
    watch.tried = [this, &paintTimer] {
        if (paintTimer->due()) repaint();
    };
    const SearchOutcome out = SearchPairs(sheave_table, in, kept, watch);
    paintTimer->stop();
    kept = out.kept;
    List1->addItems(out.appended);

    if (!out.bothLocked) {
        QStringList lines;
        for (int k = 0; k < List1->count(); ++k) lines << List1->item(k)->text();
        const QString bestLine = kept.taken()
                                     ? CombinationLine(kept.rpm, sheave_table.row(kept.driverRow).pdMean,
                                                       sheave_table.row(kept.drivenRow).pdMean)
                                     : QString();
        // The window's own marking is no click of the user's: the next search lists afresh.
        const LineMarking m = MarkChosenLine(lines, bestLine);
        {
            const QSignalBlocker block(List1);
            if (m.scrolledTo >= 0) List1->scrollToItem(List1->item(m.scrolledTo));
            if (m.selected >= 0) {
                List1->setCurrentRow(m.selected);
                List1->scrollToItem(List1->item(m.selected));
            } else {
                List1->setCurrentRow(-1);
                List1->clearSelection();
            }
        }
    }

    const PairTexts r = PairResults(sheave_table, kept, out.found, in.driverRpm, driver_bore, driven_bore);
    ResultWriter& w = action_.writer();
    w.writeTexts({{TXT_BEST_MATCH_RPM, r.bestMatchRpm},
                  {TXT_SPEED_RATIO, r.speedRatio},
                  {txt_max_rpm, r.maxRpm},
                  {TXT_MIN_RPM, r.minRpm},
                  {TXT_DRIVER_PART_NUMBER, r.driverPartNumber},
                  {TXT_DRIVER_OD, r.driverOd},
                  {TXT_DRIVER_BUSHING_PN, r.driverBushingPn},
                  {TXT_DRIVER_BUSHING, r.driverBushing},
                  {TXT_DRIVER_KEYWAY, r.driverKeyway},
                  {TXT_DRIVEN_PART_NUMBER, r.drivenPartNumber},
                  {TXT_DRIVEN_OD, r.drivenOd},
                  {TXT_DRIVEN_BUSHING_PN, r.drivenBushingPn},
                  {TXT_DRIVEN_BUSHING, r.drivenBushing},
                  {TXT_DRIVEN_KEYWAY, r.drivenKeyway}},
                 r.failed);
    CMB_DRIVER_PD->setEditText(r.driverPd);
    CMB_DRIVEN_PD->setEditText(r.drivenPd);

    writeLayout(LayoutForSelection(CMB_MOTOR_FRAME_SIZE->currentText(), CMB_DRIVEN_SHAFT->currentText(),
                                   CMB_SECTION->currentText(), kept.taken(), keptOd(Side::Driver),
                                   keptOd(Side::Driven)),
                true);
    BTN_CALCULATE_CLICK();
    txt_loading->hide();
}

void V_BELT::writeLayout(const LayoutTexts& t, bool withBeltNumber) {
    ResultWriter& w = action_.writer();
    w.writeTexts({{TXT_CENTER_DIST, t.centre}, {txt_belt_length, t.length}, {TXT_CLEARANCE, t.clearance}},
                 t.failed);
    setBoxColour(TXT_CLEARANCE, t.clearanceColour);
    if (t.beep) platform().beep();
    if (withBeltNumber)
        w.writeTexts({{TXT_BELT_NUMBER, t.beltNumber}, {TXT_BELT_PART_NUMBER, t.beltPartNumber}}, false);
}

// ---- The layout variants --------------------------------------------------------------------

void V_BELT::CMB_MOTOR_FRAME_SIZE_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    TXT_CENTER_DIST->clear();
    txt_belt_length->clear();
    TXT_CLEARANCE->clear();
    int group = FrameGroup(CMB_MOTOR_FRAME_SIZE->currentText());
    if (group == 0) {
        CMB_MOTOR_FRAME_SIZE->setEditText(QStringLiteral("56"));
        group = 2;
    } else {
        PickEntry(CMB_DRIVER_SHAFT, FrameDriverShaftPosition(CMB_MOTOR_FRAME_SIZE->currentText()));
        CMB_DRIVER_SHAFT_Click();
    }
    if (const auto entry = CentreDistanceEntry(group, CMB_DRIVEN_SHAFT->currentText()))
        TXT_CENTER_DIST->setText(NumberText(*entry));
    const LayoutTexts t =
        LayoutForFrame(TXT_CENTER_DIST->text(), kept.taken(), keptOd(Side::Driver), keptOd(Side::Driven));
    if (ReadNumber(t.centre) > 0) writeLayout(t, false);
}

void V_BELT::TXT_CENTER_DIST_KeyPress() {
    Action scope(*this);
    const LayoutTexts t = LayoutForTypedCentre(TXT_CENTER_DIST->text(), kept.taken(), keptOd(Side::Driver),
                                               keptOd(Side::Driven));
    if (ReadNumber(t.centre) > 0) writeLayout(t, false);
}

// ---- The rating -----------------------------------------------------------------------------

void V_BELT::BTN_CALCULATE_CLICK() {
    Action scope(*this);
    if (loading_input_set) return;
    // The constants are read afresh at every rating.
    std::optional<std::vector<BeltRecord>> records;
    if (const std::optional<QByteArray> bytes = ReadFileBytes(DataFilePath(kBeltDataFile)))
        records = ReadBeltData(*bytes);
    const RatingTexts in{CMB_DRIVER_PD->currentText(), CMB_DRIVEN_PD->currentText(), TXT_DRIVER_RPM->text(),
                         TXT_DRIVEN_RPM->text(),       txt_max_rpm->text(),          TXT_CENTER_DIST->text()};
    const RatingOutcome r = RateBelt(in, CMB_SECTION->currentText(), records ? &*records : nullptr);
    switch (r.action) {
        case RatingOutcome::Action::Keep:
            return;
        case RatingOutcome::Action::Unrated:
            TXT_HP_CORR->clear();
            setBoxColour(TXT_HP_CORR, BoxColour::Red);
            return;
        case RatingOutcome::Action::Write: {
            ResultWriter& w = action_.writer();
            w.writeTexts({{TXT_HP_CORR, r.text}}, r.failed);
            setBoxColour(TXT_HP_CORR, r.colour);
            if (r.beep) platform().beep();
            return;
        }
    }
}

}  // namespace kvt
