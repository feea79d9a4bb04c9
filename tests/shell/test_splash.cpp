// The start-up window: its title animation, the start-up layout that closes itself, and the
// About layout with the disclaimer, Agree and Disagree.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/registry.h"
#include "shell/data_path_window.h"
#include "shell/general.h"
#include "shell/splash_window.h"
#include "shell/startup_calc.h"
#include "shell_fixture.h"

namespace kvt::test {
namespace {

const QString kSplashName = Splash::kName;

// Saves what a window shows when screenshots are asked for (KVT_SCREENSHOT_DIR).
void SaveShot(QWidget* w, const char* name) {
    const QString shots = qEnvironmentVariable("KVT_SCREENSHOT_DIR");
    if (!shots.isEmpty()) w->grab().save(QDir(shots).filePath(QLatin1String(name)));
}

// The two titles as one line: "K<points>" or "-" for "Kestrand", then the same for the second.
QString Describe(bool kShown, int kPoints, bool tShown, int tPoints) {
    const auto one = [](bool shown, int points) {
        return shown ? QStringLiteral("%1").arg(points) : QStringLiteral("-");
    };
    return QStringLiteral("K%1 T%2").arg(one(kShown, kPoints), one(tShown, tPoints));
}

// The titles after each tick 1..24 of a first showing.
const QStringList kTickGolden = {
    "K- T-",   "K- T-",   "K- T-",                         // 1-3: silent
    "K8 T-",                                               // 4: "Kestrand" shows
    "K16 T-",  "K18 T-",  "K20 T-",  "K24 T-",  "K28 T-",  // 5-9: straight from 8 to 16, on to 28
    "K28 T-",  "K28 T-",                                   // 10-11: pause
    "K28 T8",                                              // 12: "Volmar Tessix" shows
    "K28 T8",  "K28 T10", "K28 T12", "K28 T14", "K28 T16",
    "K28 T18", "K28 T20", "K28 T24", "K28 T28",  // 13-21
    "K28 T28", "K28 T28", "K28 T28",             // later ticks change nothing
};

TEST(SplashAnimationTest, TitlesShowAndGrowTickByTick) {
    SplashAnimation a;
    a.restart();
    QStringList seen;
    for (int tick = 1; tick <= kTickGolden.size(); ++tick) {
        a.tick();
        const SplashTitles& t = a.titles;
        seen << Describe(t.kestrand_shown, t.kestrand_points, t.tessix_shown, t.tessix_points);
        EXPECT_EQ(a.finished(), tick >= kSplashLastTick) << tick;
    }
    EXPECT_EQ(seen, kTickGolden);
}

// ---------------------------------------------------------------------------------------------
// Fitting a title to its box

// Where a text of `font` lands when centred by its advance in a box `room` pixels wide.
QRect CentredInk(const QFont& font, const QString& text, int room) {
    const QFontMetrics fm(font);
    return fm.tightBoundingRect(text).translated((room - fm.horizontalAdvance(text)) / 2, 0);
}

TEST(SplashTitleFitTest, EveryFaceOnTheMachineShowsTheTitleWholeInItsBox) {
    // Whichever face stands in for the title's, slanted by the font or by the renderer, the title
    // at its full size is narrowed, or set smaller, until its ink lies inside the box.
    const QString text = QStringLiteral("Volmar Tessix");
    for (const int room : {247, 120}) {
        for (const QString& family : QFontDatabase::families()) {
            QFont f(family);
            f.setBold(true);
            f.setItalic(true);
            f.setPointSize(28);
            const QRect ink = CentredInk(FitTitleFont(f, text, room), text, room);
            EXPECT_GE(ink.left(), 0) << family.toStdString() << " in " << room;
            EXPECT_LT(ink.right(), room) << family.toStdString() << " in " << room;
        }
    }
}

TEST(SplashTitleFitTest, ATitleThatFitsKeepsItsFace) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSize(28);
    EXPECT_EQ(FitTitleFont(f, QStringLiteral("Kestrand"), 1000), f);
    // Narrowing goes no further than two thirds; beyond that the type gets smaller.
    const QFont small = FitTitleFont(f, QStringLiteral("Volmar Tessix"), 60);
    EXPECT_LT(small.pointSizeF(), 28.0);
    EXPECT_GE(small.stretch(), 67);
}

// ---------------------------------------------------------------------------------------------
// The window

class SplashTest : public ShellTest {
  protected:
    Splash* splash() const { return qobject_cast<Splash*>(WindowRegistry::instance().find(kSplashName)); }
    QString titlesNow() const {
        const Splash* s = splash();
        const QLabel* k = s->txt_kestrand[0];
        const QLabel* t = s->txt_tessix[0];
        return Describe(k->isVisible(), k->font().pointSize(), t->isVisible(), t->font().pointSize());
    }
};

TEST_F(SplashTest, StartupLayoutAnimatesItsTitlesAndClosesItselfAfter2500Ms) {
    GENERAL().about_mode = false;
    Splash* s = qobject_cast<Splash*>(ShowWindow(kSplashName));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->findChild<QLabel*>("txt_kestrand(0)"), s->txt_kestrand[0]);

    // Only the titles and the version: no button to press, and the short height.
    EXPECT_FALSE(s->btn_Read_Disclaimer->isVisible());
    EXPECT_FALSE(s->Panel3D4->isVisible());
    EXPECT_TRUE(s->Label5->isVisible());
    EXPECT_EQ(s->Label5->text(), QStringLiteral("Version 1.9.5"));
    EXPECT_EQ(s->height(), Px(2460));
    EXPECT_TRUE(s->closeTimerActive());

    // The labels follow the tick table as the 5 ms timer runs.
    EXPECT_EQ(titlesNow(), QStringLiteral("K- T-"));
    for (int tick = 1; tick <= kTickGolden.size(); ++tick) {
        fake().advance(kSplashTickMs);
        ASSERT_EQ(titlesNow(), kTickGolden[tick - 1]) << "tick " << tick;
    }
    EXPECT_FALSE(s->titleTimerActive());  // nothing left to change
    SaveShot(s, "startup.png");

    // 2500 ms after loading, and not a moment earlier, it unloads itself.
    const int elapsed = kTickGolden.size() * kSplashTickMs;
    fake().advance(kSplashCloseMs - elapsed - 1);
    Settle();
    ASSERT_TRUE(WindowRegistry::instance().isLoaded(kSplashName));
    fake().advance(1);
    Settle();
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(kSplashName));
    EXPECT_FALSE(GENERAL().about_mode);
}

TEST_F(SplashTest, StartupShowsItModallyWhileTheStripWaitsThenGoesOn) {
    MAINFORM::setStartupWindowEnabled(true);
    bool seen = false, mainHidden = false, shortLayout = false, rescued = false;
    // Stepped from inside start-up's modal wait, as the real timers would fire there.
    QTimer step;
    step.setSingleShot(true);
    QObject::connect(&step, &QTimer::timeout, [&] {
        Splash* s = splash();
        seen = s != nullptr;
        const ToolWindow* m = WindowRegistry::instance().find(MAINFORM::kName);
        mainHidden = m && !m->isVisible();
        shortLayout = s && s->isVisible() && !s->Panel3D4->isVisible();
        fake().advance(kSplashCloseMs);
    });
    step.start(0);
    // A start-up window that never closes would hang the test; this ends the wait instead.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        UnloadWindow(kSplashName);
    });
    rescue.start(10000);

    MAINFORM* m = startMain();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(shortLayout);
    Settle();
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(kSplashName));
    // Start-up went on past the start-up window: units read, strip shown.
    EXPECT_TRUE(item("Imperial")->isChecked());
    EXPECT_TRUE(m->isVisible());
}

// The disclaimer exactly as the box shows it.
const QString kDisclaimer = QStringLiteral(
    "The information and formulas in this program have been obtained from a wide variety of reputable "
    "sources."
    "    While reasonable care has been exercised in the preparation and testing of the program, the author "
    "disclaims any warranty, expressed or implied, as to the accuracy or reliability of the data or "
    "calculations "
    "contained therein.  Many of the tables and formulas yield approximate or typical values, which will not "
    "be "
    "suitable for every application.  The software is designed for use by trained engineers and is not a "
    "substitute for sound professional judgment.  It is the sole responsibility of the user to validate the "
    "data "
    "and to determine whether the results of this program are accurate and suitable for any specific "
    "purpose.  No "
    "guarantee of accuracy or fitness for any purpose is expressed or implied. It is strongly recommended "
    "that the "
    "data be checked against other sources before application.  The author shall not be held liable for any "
    "direct, indirect, consequential or incidental damages incurred through use of the data or calculations. "
    " In "
    "no case shall the author's liability extend beyond the price paid for the software.\r\rYou must accept "
    "these "
    "terms if you wish to use the software.");

TEST_F(SplashTest, AboutLayoutStaysInFullWithTheDisclaimerUntilAgree) {
    GENERAL().about_mode = true;
    Splash* s = qobject_cast<Splash*>(ShowWindow(kSplashName));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->height(), Px(3732));
    EXPECT_EQ(s->width(), Px(4296));
    EXPECT_TRUE(s->btn_Read_Disclaimer->isVisible());
    EXPECT_TRUE(s->Panel3D4->isVisible());
    EXPECT_EQ(s->Label3->text(), QStringLiteral("I have read the disclaimer and I"));
    // Disagree on the left, Agree on the right.
    EXPECT_LT(s->btn_disagree->x(), s->btn_agree->x());
    EXPECT_FALSE(s->closeTimerActive());

    fake().advance(60000);
    Settle();
    ASSERT_TRUE(WindowRegistry::instance().isLoaded(kSplashName));
    EXPECT_EQ(titlesNow(), QStringLiteral("K28 T28"));

    // The disclaimer can be read again and again; the window comes back as it was, even when
    // the window system makes it active again afterwards.
    for (int i = 0; i < 2; ++i) {
        fake().expectMessage();
        s->btn_Read_Disclaimer->click();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(s, &activate);
        fake().advance(100);
        EXPECT_EQ(titlesNow(), QStringLiteral("K28 T28"));
    }
    ASSERT_EQ(fake().messages.size(), 2u);
    for (const ShownMessage& m : fake().messages) {
        EXPECT_EQ(m.text, kDisclaimer);
        EXPECT_EQ(m.style, 64);  // OK button, information icon
        EXPECT_EQ(m.title, QStringLiteral("Kestrand Volmar Tessix  -  D I S C L A I M E R "));
    }

    s->btn_agree->click();
    Settle();
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(kSplashName));
    EXPECT_EQ(fake().quits, 0);
    EXPECT_TRUE(GENERAL().about_mode);
}

TEST_F(SplashTest, DisagreeEndsTheProgram) {
    GENERAL().about_mode = true;
    Splash* s = qobject_cast<Splash*>(ShowWindow(kSplashName));
    ASSERT_NE(s, nullptr);
    s->btn_disagree->click();
    EXPECT_EQ(fake().quits, 1);
}

TEST_F(SplashTest, HelpAboutHidesTheStripAndAgreeBringsItBackWithItsCaptionAnimation) {
    MAINFORM* m = startMain();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(item("About")->isEnabled());
    EXPECT_TRUE(item(frm_get_data_path::kMenuItem)->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    fake().advance(2000);  // the caption animation of the first activation ends
    ASSERT_EQ(m->windowTitle(), kMainCaption);

    bool aboutLayout = false, mainHidden = false, rescued = false;
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        Splash* s = splash();
        if (!s) return;
        aboutLayout = s->isVisible() && s->Panel3D4->isVisible() && !s->closeTimerActive();
        mainHidden = !m->isVisible();
        s->btn_agree->click();
    });
    answer.start(0);
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        UnloadWindow(kSplashName);
    });
    rescue.start(10000);

    choose("About");
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(aboutLayout);
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(m->isVisible());
    Settle();
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(kSplashName));

    // Active again, the strip replays its caption animation from the widest caption.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    EXPECT_EQ(m->windowTitle(), AnimationCaption(50));
    fake().advance(2000);
    EXPECT_EQ(m->windowTitle(), kMainCaption);
}

TEST_F(SplashTest, AboutWindowShowsEveryTextWhole) {
    GENERAL().about_mode = true;
    Splash* s = qobject_cast<Splash*>(ShowWindow(kSplashName));
    ASSERT_NE(s, nullptr);
    fake().advance(60000);  // both titles at their full 28 points
    Settle();
    // Each text, at its final size, fits its box and stays inside the window.
    for (QLabel* l : s->findChildren<QLabel*>()) {
        const QFontMetrics fm(l->font());
        const QRect ink = fm.tightBoundingRect(l->text());
        EXPECT_LE(ink.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(fm.ascent() + ink.bottom(), l->height()) << l->objectName().toStdString();
        const QRect inWindow(l->mapTo(s, QPoint(0, 0)), l->size());
        EXPECT_TRUE(s->rect().contains(inWindow)) << l->objectName().toStdString();
    }
    for (QPushButton* b : s->findChildren<QPushButton*>())
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width())
            << b->objectName().toStdString();
    SaveShot(s, "about.png");
}

}  // namespace
}  // namespace kvt::test
