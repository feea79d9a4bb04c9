#pragma once
// The start-up window: the product name with its growing titles and the version. At start-up it
// shows only those and closes itself after two and a half seconds; as About (about_mode set) it
// shows in full, with the disclaimer and the Agree / Disagree panel, and stays until answered.
#include <QFont>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "common/platform.h"
#include "common/tool_window.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kvt {

// ---------------------------------------------------------------------------------------------
// The title animation as plain data: no widgets.

// The title an animation tick acts on.
enum class SplashTitle { Kestrand, Tessix };

// One row of the tick table: at `tick` the title either shows (points == 0) or takes a font size.
struct SplashTickStep {
    int tick = 0;
    SplashTitle title = SplashTitle::Kestrand;
    int points = 0;  // 0: show the title
};

// What a tick does once the first silent ticks have passed and "Kestrand" shows; nullopt for the
// ticks that change nothing.
std::optional<SplashTickStep> SplashTickAction(int animTick);

// The last tick that changes anything; the timer has nothing left to do after it.
constexpr int kSplashLastTick = 21;

// The font size both titles start at each time the animation restarts.
constexpr int kSplashStartPoints = 8;

// How the two titles look.
struct SplashTitles {
    bool kestrand_shown = false;
    int kestrand_points = kSplashStartPoints;
    bool tessix_shown = false;
    int tessix_points = kSplashStartPoints;
};

// The animation's counters and titles. Both counters start at 0 with each load of the window.
struct SplashAnimation {
    int anim_tick = 0;   // ticks of the title timer
    int anim_delay = 0;  // the first, silent ticks
    SplashTitles titles;

    // Both titles hidden at the start size; the counters are kept.
    void restart();
    // One tick of the title timer.
    void tick();
    // True once no later tick can change anything.
    bool finished() const;
};

// ---------------------------------------------------------------------------------------------
// Texts of the window.

// The disclaimer as "Read the Disclaimer" shows it, and its box's title.
QString DisclaimerText();
inline const QString kDisclaimerTitle = QStringLiteral("Kestrand Volmar Tessix  -  D I S C L A I M E R ");
inline const QString kVersionText = QStringLiteral("Version 1.9.5");

// The window's sizes in twips: the client area, and the outer height of the start-up layout.
constexpr int kSplashWidthTwips = 4296;
constexpr int kSplashHeightTwips = 3732;
constexpr int kSplashShortHeightTwips = 2460;
// The start-up layout closes itself this long after loading.
constexpr int kSplashCloseMs = 2500;
// Pace of the title animation.
constexpr int kSplashTickMs = 5;

// ---------------------------------------------------------------------------------------------
// Fitting a title to its box, whatever face stands in for the one the window was drawn for.

// The width a text needs to show whole when centred in a box: its advance, and on each side the
// ink that reaches past it (a slanted face, real or synthesised, overhangs its last advance).
int CentredTextWidth(const QFont& font, const QString& text);

// `font`, made to show `text` centred in `room` pixels: a face that is too wide is first narrowed,
// down to two thirds of its width; what still does not fit is set in smaller type.
QFont FitTitleFont(QFont font, const QString& text, int room);

// ---------------------------------------------------------------------------------------------

class Splash : public ToolWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "Splash";

    Splash();
    ~Splash() override;

    void Form_Load() override;
    void Form_Activate() override;

    void Timer1_Timer();
    void Timer2_Timer();
    void btn_Read_Disclaimer_Click();
    void btn_agree_Click();
    void btn_disagree_Click();

    const SplashAnimation& animation() const { return anim_; }
    bool titleTimerActive() const { return Timer1->isActive(); }
    bool closeTimerActive() const { return Timer2->isActive(); }

    // Controls, by the names tests and saved layouts find them by; the two titles are one-element
    // control arrays.
    QFrame* Panel3D1 = nullptr;  // the raised background panel
    std::array<QLabel*, 1> txt_kestrand{};
    std::array<QLabel*, 1> txt_tessix{};
    QLabel* Label5 = nullptr;  // the version, "Version 1.9.5"
    QPushButton* btn_Read_Disclaimer = nullptr;
    QFrame* Panel3D4 = nullptr;  // the agreement panel: Label3, Disagree and Agree
    QLabel* Label3 = nullptr;    // "I have read the disclaimer and I"
    QPushButton* btn_disagree = nullptr;
    QPushButton* btn_agree = nullptr;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void ShortSplash();
    void showTitles();

    std::unique_ptr<PlatformTimer> Timer1;  // title animation
    std::unique_ptr<PlatformTimer> Timer2;  // start-up close
    SplashAnimation anim_;
    bool animation_started_ = false;
};

}  // namespace kvt
