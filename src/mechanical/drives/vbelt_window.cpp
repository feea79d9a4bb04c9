#include "mechanical/drives/vbelt_window.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/window_parts.h"
#include "mechanical/drives/vbelt_padlock.h"
#include "shell/general.h"

namespace kvt {

namespace {

// The lists drop down 16 entries at a time.
constexpr int kListRows = 16;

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

    // Each selection frame's captions: "PITCH DIA" beside the picker, then one before each box.
    auto captions = [](QGroupBox* frame) {
        return SelectionCaptions{NewLabel(frame, "", QStringLiteral("PITCH DIA")),
                                 NewCaption(frame, "", QStringLiteral("PART #")),
                                 NewCaption(frame, "", QStringLiteral("O.D.")),
                                 NewCaption(frame, "", QStringLiteral("BUSHING")),
                                 NewCaption(frame, "", QStringLiteral("BUSHING PART #")),
                                 NewCaption(frame, "", QStringLiteral("KEYWAY"))};
    };
    driverCaptions_ = captions(Frame3);
    drivenCaptions_ = captions(Frame4);

    createResultControls();
}

void V_BELT::createResultControls() {
    // The combination list with its column heading and status box, in a fixed-pitch font.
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
    LayOutAboveButtons(
        this, Column(14, {layOutSides(), layOutSelections(), layOutResults()}),
        ButtonRow({Command1, Command4, Command5, Command6, BTN_PRINT_FORM, Command2, BTN_QUIT}, 84),
        QMargins(14, 12, 14, 12), 14);
    showSpeedRange(false);
}

QHBoxLayout* V_BELT::layOutSides() {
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
    return Row(16, {Frame1, Frame2, drive, Stretch()});
}

QHBoxLayout* V_BELT::layOutSelections() {
    // Selection frames: the padlocks and picker on top, the sheave's data below.
    auto selection = [](QGroupBox* frame, Padlock* locked, Padlock* unlocked, QComboBox* pd,
                        const SelectionCaptions& captions, std::initializer_list<QLineEdit*> boxes) {
        auto* v = static_cast<QVBoxLayout*>(frame->layout());
        v->addLayout(Row({locked, unlocked, Gap(6), captions.pitchDia, Stretch(), pd}));
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        int r = 0;
        for (QLineEdit* box : boxes) {
            AddCaptionRow(g, r, captions.rows[static_cast<size_t>(r)], box);
            ++r;
        }
        v->addLayout(g);
        v->addStretch();
    };
    selection(Frame3, pic_driver_locked, pic_driver_unlocked, CMB_DRIVER_PD, driverCaptions_,
              {TXT_DRIVER_PART_NUMBER, TXT_DRIVER_OD, TXT_DRIVER_BUSHING, TXT_DRIVER_BUSHING_PN,
               TXT_DRIVER_KEYWAY});
    selection(Frame4, pic_driven_locked, pic_driven_unlocked, CMB_DRIVEN_PD, drivenCaptions_,
              {TXT_DRIVEN_PART_NUMBER, TXT_DRIVEN_OD, TXT_DRIVEN_BUSHING, TXT_DRIVEN_BUSHING_PN,
               TXT_DRIVEN_KEYWAY});

    // The combination list with its heading and status box.
    const QFontMetrics fm(List1->font());
    const int listWidth = fm.horizontalAdvance(QString(30, u'0')) + 30;
    Text1->setFixedWidth(listWidth);
    List1->setFixedWidth(listWidth);
    txt_loading->setFixedWidth(listWidth);
    return Row(16, {Frame3, Frame4, Column(2, {Text1, Stretched(List1, 1), txt_loading}), Stretch()});
}

QHBoxLayout* V_BELT::layOutResults() {
    // Speeds and ratio on the left (the range joined to the closest speed by its connectors), the
    // layout and the rating on the right.
    QGridLayout* speeds =
        CaptionGrid({{LBL_BEST_MATCH_RPM, TXT_BEST_MATCH_RPM}, {Label1, TXT_SPEED_RATIO}}, 10, 8);
    QGridLayout* layoutGrid = CaptionGrid(
        {{LBL_BELT_LENGTH, txt_belt_length}, {LBL_CLEARANCE, TXT_CLEARANCE}, {Label2, TXT_HP_CORR}}, 10, 8);
    QGridLayout* beltGrid =
        CaptionColumn({{Label24, TXT_BELT_NUMBER}, {Label25, TXT_BELT_PART_NUMBER}}, 10, 8);
    return Row(24, {Column({speeds, Stretch()}), layOutSpeedRange(), layoutGrid, beltGrid, Stretch()});
}

QGridLayout* V_BELT::layOutSpeedRange() {
    // The speed range under a bracket: Line1 rises from the middle of the bar Line6-Line4-Line7, Line2 and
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

    return range;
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

    wirePicks();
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

void V_BELT::wirePicks() {
    // Only a pick runs a list's handler: the text typed into a list is no entry, and the focus
    // leaving a list whose text matches an entry is no pick (it would run a pair selection in the
    // middle of the click that took the focus away).
    for (QComboBox* list : {CMB_DRIVER_SHAFT, CMB_DRIVEN_SHAFT, CMB_SECTION, CMB_MOTOR_FRAME_SIZE,
                            CMB_DRIVER_PD, CMB_DRIVEN_PD})
        TypingClearsSelection(list);

    // A pick from a list by the user; the window's own selections call the handlers directly.
    OnUserPick(CMB_DRIVER_SHAFT, this, &V_BELT::CMB_DRIVER_SHAFT_Click);
    OnUserPick(CMB_DRIVEN_SHAFT, this, &V_BELT::CMB_DRIVEN_SHAFT_Click);
    OnUserPick(CMB_SECTION, this, &V_BELT::CMB_SECTION_Click);
    OnUserPick(CMB_MOTOR_FRAME_SIZE, this, &V_BELT::CMB_MOTOR_FRAME_SIZE_Click);
    OnUserPick(CMB_DRIVER_PD, this, &V_BELT::cmb_driver_pd_click);
    OnUserPick(CMB_DRIVEN_PD, this, &V_BELT::cmb_driven_pd_click);

    OptionHandlers(this, {{OPT_DRIVER_FIXED, &V_BELT::OPT_DRIVER_FIXED_CLICK},
                          {OPT_DRIVER_VARIABLE, &V_BELT::OPT_DRIVER_VARIABLE_Click},
                          {OPT_DRIVEN_FIXED, &V_BELT::OPT_DRIVEN_FIXED_CLICK},
                          {OPT_DRIVEN_VARIABLE, &V_BELT::OPT_DRIVEN_VARIABLE_Click}});

    connect(pic_driver_locked, &QAbstractButton::clicked, this, &V_BELT::pic_driver_locked_Click);
    connect(pic_driver_unlocked, &QAbstractButton::clicked, this, &V_BELT::pic_driver_unlocked_Click);
    connect(pic_driven_locked, &QAbstractButton::clicked, this, &V_BELT::pic_driven_locked_Click);
    connect(pic_driven_unlocked, &QAbstractButton::clicked, this, &V_BELT::pic_driven_unlocked_Click);

    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List1_Click();
    });
    OnMouseUp(List1->viewport(), [this] { List1_MouseUp(); });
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
            },
            [list](int pos) { return pos >= -1 && pos < list->count(); });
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
        if (const std::optional<QByteArray> bytes = ReadDataFile(DataFilePath(kSheaveFile), r.report))
            r = ReadSheaves(*bytes);
        sheave_table = std::move(r.table);
        TellDataFile(this, r.report, QStringLiteral("the pitch diameter lists stay empty"));
        DataFileReport belts(kBeltDataFile);
        if (const std::optional<QByteArray> bytes = ReadDataFile(DataFilePath(kBeltDataFile), belts))
            ReadBeltData(*bytes, &belts);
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

}  // namespace kvt
