#include "shell/splash_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fields.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

// ---------------------------------------------------------------------------------------------
// Title animation

namespace {

// Once "Kestrand" shows, it steps straight from 8 to 16 points and grows to 28; two ticks later
// "Volmar Tessix" shows and grows through every step from 8 to 28 points.
constexpr SplashTickStep kTickTable[] = {
    {5, SplashTitle::Kestrand, 16}, {6, SplashTitle::Kestrand, 18}, {7, SplashTitle::Kestrand, 20},
    {8, SplashTitle::Kestrand, 24}, {9, SplashTitle::Kestrand, 28}, {12, SplashTitle::Tessix, 0},
    {13, SplashTitle::Tessix, 8},   {14, SplashTitle::Tessix, 10},  {15, SplashTitle::Tessix, 12},
    {16, SplashTitle::Tessix, 14},  {17, SplashTitle::Tessix, 16},  {18, SplashTitle::Tessix, 18},
    {19, SplashTitle::Tessix, 20},  {20, SplashTitle::Tessix, 24},  {21, SplashTitle::Tessix, 28},
};

}  // namespace

std::optional<SplashTickStep> SplashTickAction(int animTick) {
    for (const SplashTickStep& step : kTickTable)
        if (step.tick == animTick) return step;
    return std::nullopt;
}

void SplashAnimation::restart() {
    titles.kestrand_shown = false;
    titles.kestrand_points = kSplashStartPoints;
    titles.tessix_shown = false;
    titles.tessix_points = kSplashStartPoints;
}

void SplashAnimation::tick() {
    ++anim_tick;
    if (anim_delay <= 2) {
        ++anim_delay;
        return;
    }
    if (!titles.kestrand_shown) {
        titles.kestrand_shown = true;
        return;
    }
    const auto step = SplashTickAction(anim_tick);
    if (!step) return;
    const bool kestrand = step->title == SplashTitle::Kestrand;
    if (step->points == 0)
        (kestrand ? titles.kestrand_shown : titles.tessix_shown) = true;
    else
        (kestrand ? titles.kestrand_points : titles.tessix_points) = step->points;
}

bool SplashAnimation::finished() const {
    return anim_delay > 2 && titles.kestrand_shown && anim_tick >= kSplashLastTick;
}

// ---------------------------------------------------------------------------------------------
// Texts

QString DisclaimerText() {
    static const char* const pieces[] = {
        "The information and formulas in this program have been obtained from a wide variety of reputable "
        "sources.  ",
        "  While reasonable care has been exercised in the preparation and testing of the program, the "
        "author "
        "disclaims any warranty, expressed or implied, as to the accuracy or reliability of the data or "
        "calculations contained therein.",
        "  Many of the tables and formulas yield approximate or typical values, which will not be suitable "
        "for "
        "every application.",
        "  The software is designed for use by trained engineers and is not a substitute for sound "
        "professional "
        "judgment.",
        "  It is the sole responsibility of the user to validate the data and to determine whether the "
        "results "
        "of this program are accurate and suitable for any specific purpose.",
        "  No guarantee of accuracy or fitness for any purpose is expressed or implied. It is strongly "
        "recommended that the data be checked against other sources before application.",
        "  The author shall not be held liable for any direct, indirect, consequential or incidental damages "
        "incurred through use of the data or calculations.",
        "  In no case shall the author's liability extend beyond the price paid for the software.",
    };
    QString text;
    for (const char* piece : pieces) text += QString::fromLatin1(piece);
    // Two carriage returns, no line feeds, before the closing sentence.
    text += QStringLiteral("\r\rYou must accept these terms if you wish to use the software.");
    return text;
}

// ---------------------------------------------------------------------------------------------
// Fitting a title to its box

int CentredTextWidth(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    const int advance = fm.horizontalAdvance(text);
    const QRect ink = fm.tightBoundingRect(text);
    const int overhang = std::max({0, -ink.left(), ink.right() + 1 - advance});
    return advance + 2 * overhang;
}

QFont FitTitleFont(QFont font, const QString& text, int room) {
    int need = CentredTextWidth(font, text);
    if (need <= room) return font;
    // A wider stand-in face is first narrowed, down to two thirds of its width.
    constexpr int kNarrowest = 67;
    for (int stretch = std::clamp(100 * room / std::max(1, need), kNarrowest, 99); stretch >= kNarrowest;
         --stretch) {
        font.setStretch(stretch);
        need = CentredTextWidth(font, text);
        if (need <= room) return font;
    }
    // What still does not fit, or a face that cannot be narrowed, is set in smaller type.
    for (qreal size = font.pointSizeF() - 0.5; size >= 1.0; size -= 0.5) {
        font.setPointSizeF(size);
        if (CentredTextWidth(font, text) <= room) break;
    }
    return font;
}

// ---------------------------------------------------------------------------------------------
// Window

namespace {

QFont TitleFont(int points) {
    // Where Times New Roman is missing, a face with the same widths stands in before any other serif.
    QFont f;
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"), QStringLiteral("Times")});
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    f.setItalic(true);
    f.setPointSize(points);
    return f;
}

void SetPoints(QLabel* label, int points) {
    // The size the title was last given, which the fitted face may undercut.
    static const char* const kAskedPoints = "kvtTitlePoints";
    if (label->property(kAskedPoints).toInt() == points) return;
    label->setProperty(kAskedPoints, points);
    label->setFont(FitTitleFont(TitleFont(points), label->text(), label->width() - 2));
}

}  // namespace

Splash::Splash() : ToolWindow(QString::fromLatin1(kName)) {
    // No caption bar: the window's own raised panel is its fixed frame. The start-up layout offers
    // nothing to press; About closes only through Agree or Disagree.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QString());
    createControls();
    layOut();
    wireFields();
}

Splash::~Splash() = default;

void Splash::createControls() {
    Panel3D1 = NewFrame(this, "Panel3D1", QFrame::Panel | QFrame::Raised, 2);
    txt_kestrand[0] =
        NewLabel(Panel3D1, ArrayName("txt_kestrand", 0).constData(), QStringLiteral("Kestrand"));
    txt_tessix[0] =
        NewLabel(Panel3D1, ArrayName("txt_tessix", 0).constData(), QStringLiteral("Volmar Tessix"));
    for (QLabel* title : {txt_kestrand[0], txt_tessix[0]}) {
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        title->setFont(TitleFont(kSplashStartPoints));
        title->hide();
    }
    SetColours(txt_kestrand[0], {{QPalette::WindowText, QColor(192, 0, 0)}});
    SetColours(txt_tessix[0], {{QPalette::WindowText, QColor(0, 0, 192)}});

    Label5 = NewLabel(Panel3D1, "Label5", kVersionText);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5->setFont(TitleFont(9));

    btn_Read_Disclaimer =
        NewButton(Panel3D1, "btn_Read_Disclaimer", QStringLiteral("Read the Disclaimer"), 0);
    Panel3D4 = NewFrame(Panel3D1, "Panel3D4", QFrame::Box | QFrame::Plain);
    Label3 = NewLabel(Panel3D4, "Label3", QStringLiteral("I have read the disclaimer and I"));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    btn_disagree = NewButton(Panel3D4, "btn_disagree", QStringLiteral("Disagree"), 0);
    btn_agree = NewButton(Panel3D4, "btn_agree", QStringLiteral("Agree"), 0);

    Timer1 = platform().createTimer();
    Timer2 = platform().createTimer();
}

void Splash::layOut() {
    // The background panel fills the window; the rest stand at their places on it.
    setLayout(Inset(Column(0, {Panel3D1}), QMargins()));
    PlaceInTwips({{txt_kestrand[0], 240, 120, 3732, 732},
                  {txt_tessix[0], 240, 720, 3732, 612},
                  {Label5, 240, 1560, 3732, 252},
                  {btn_Read_Disclaimer, 240, 1920, 3795, 372},
                  {Panel3D4, 240, 2400, 3795, 795},
                  {Label3, 120, 60, 3612, 252},
                  {btn_disagree, 120, 300, 1695, 375},
                  {btn_agree, 1980, 300, 1695, 375}});
    FixedTwipSize(this, kSplashWidthTwips, kSplashHeightTwips);
}

void Splash::wireFields() {
    SetTabOrder({btn_Read_Disclaimer, btn_disagree, btn_agree});
    connect(btn_Read_Disclaimer, &QPushButton::clicked, this, &Splash::btn_Read_Disclaimer_Click);
    connect(btn_agree, &QPushButton::clicked, this, &Splash::btn_agree_Click);
    connect(btn_disagree, &QPushButton::clicked, this, &Splash::btn_disagree_Click);

    Timer1->setInterval(kSplashTickMs);
    Timer1->setCallback([this] { Timer1_Timer(); });
    Timer2->setInterval(kSplashCloseMs);
    Timer2->setCallback([this] { Timer2_Timer(); });
}

void Splash::Form_Load() {
    anim_ = SplashAnimation{};
    // Centred on the screen at its full size; the short layout keeps this top, so it sits
    // a little above the centre.
    FixedTwipSize(this, kSplashWidthTwips, kSplashHeightTwips);
    CentreOnScreen(this, ScreenArea::Whole);
    ShortSplash();
}

void Splash::ShortSplash() {
    if (GENERAL().about_mode) return;
    btn_Read_Disclaimer->hide();
    Panel3D4->hide();
    // No caption bar or outer frame: the whole window is the short layout's outer height.
    FixedTwipSize(this, kSplashWidthTwips, kSplashShortHeightTwips);
    Timer2->start();
}

void Splash::showEvent(QShowEvent* e) {
    ToolWindow::showEvent(e);
    // The animation starts when the window first shows, whether or not the window system also
    // makes it the active window.
    Form_Activate();
}

void Splash::Form_Activate() {
    // The animation restarts once per load. Activation also comes back when the disclaimer box
    // closes or the user returns from another program; restarting then with the counters kept
    // would leave "Kestrand" at 8 points and "Volmar Tessix" hidden, so the window keeps its
    // titles as they are.
    if (animation_started_) return;
    animation_started_ = true;
    Timer1->stop();
    anim_.restart();
    showTitles();
    Timer1->start();
}

void Splash::Timer1_Timer() {
    anim_.tick();
    showTitles();
    // Later ticks change nothing; the window stays as it is until it is unloaded.
    if (anim_.finished()) Timer1->stop();
}

void Splash::showTitles() {
    const SplashTitles& t = anim_.titles;
    SetPoints(txt_kestrand[0], t.kestrand_points);
    SetPoints(txt_tessix[0], t.tessix_points);
    txt_kestrand[0]->setVisible(t.kestrand_shown);
    txt_tessix[0]->setVisible(t.tessix_shown);
}

void Splash::Timer2_Timer() {
    Timer2->stop();
    unloadSelf();
}

void Splash::btn_Read_Disclaimer_Click() {
    platform().messageBox(this, DisclaimerText(), Msg::OkOnly + Msg::Information, kDisclaimerTitle);
}

void Splash::btn_agree_Click() { unloadSelf(); }

void Splash::btn_disagree_Click() {
    // Ends the whole program at once; nothing else runs.
    platform().quit();
}

}  // namespace kvt
