// The Temperature Conversion window driven as a user drives it: values typed and entered, the
// bars moved by keys, by the program and by dragging their thumbs, and texts the bars cannot take.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/tool_window.h"
#include "math/temp_cvt_window.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

namespace kvt {
// A failed comparison shows the four texts, F, C, R, K.
static void PrintTo(const TempTexts& t, std::ostream* os) {
    for (const QString* s : {&t.f, &t.c, &t.r, &t.k}) *os << '"' << s->toStdString() << "\" ";
}
}  // namespace kvt

using namespace kvt;
using kvt::test::OpenActive;
using kvt::test::Settle;
using kvt::test::TestRun;

namespace {

TEMP_CVT* OpenTemp() { return OpenActive<TEMP_CVT>(QString::fromLatin1(TEMP_CVT::kName)); }

// F, C, R, K as the boxes show them.
// The four boxes, through the window's binding.
TempTexts Texts(TEMP_CVT* w) { return w->boxes.read(); }
// FSlider, CSlider, rslider, kslider.
std::vector<int> Bars(TEMP_CVT* w) {
    return {w->FSlider->value(), w->CSlider->value(), w->rslider->value(), w->kslider->value()};
}

void TypeEnter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
}

// Drags a bar's thumb to `value` and holds it there.
void DragTo(QScrollBar* bar, int value) {
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
}

}  // namespace

TEST(TempCvtWindow, OpensOnTheBoilingPointOfWater) {
    TestRun run;
    TEMP_CVT* w = OpenTemp();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Temperature Conversion"));
    EXPECT_EQ(Texts(w), (TempTexts{"212", "100", "671.67", "373.15"}));
    EXPECT_EQ(Bars(w), (std::vector<int>{212, 100, 672, 373}));
    EXPECT_EQ((QStringList{w->Label1->text(), w->Label2->text(), w->degr->text(), w->Label3->text()}),
              (QStringList{"Fahrenheit", "Celsius", "Rankine", "Kelvin"}));
    const struct {
        QScrollBar* bar;
        int min, max, page, step;
    } bars[] = {{w->FSlider, -100, 1500, 10, 1},
                {w->CSlider, -73, 815, 10, 1},
                {w->rslider, 360, 1959, 1, 1},
                {w->kslider, 200, 1088, 1, 1}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.bar->objectName().toStdString());
        EXPECT_EQ(b.bar->minimum(), b.min);
        EXPECT_EQ(b.bar->maximum(), b.max);
        EXPECT_EQ(b.bar->pageStep(), b.page);
        EXPECT_EQ(b.bar->singleStep(), b.step);
        EXPECT_EQ(b.bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(HelpContextId(b.bar), 1310);
    }
    for (QWidget* b : {w->F, w->C, w->R, w->K}) EXPECT_EQ(HelpContextId(b), 1310);
    EXPECT_EQ(w->helpContextId(), 1310);
    // The tab order, bars included.
    w->F->setFocus();
    for (QWidget* next : std::initializer_list<QWidget*>{w->F, w->C, w->FSlider, w->CSlider, w->R, w->rslider,
                                                         w->K, w->kslider}) {
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST(TempCvtWindow, EnterConvertsWhatIsTypedAndMovesEveryBar) {
    TestRun run;
    TEMP_CVT* w = OpenTemp();
    // 37.5 C converts as typed; every bar goes to its scale's nearest whole degree (half to even)
    // and rewrites no box.
    TypeEnter(w->C, "37.5");
    EXPECT_EQ(Texts(w), (TempTexts{"99.5", "37.5", "559.17", "310.65"}));
    EXPECT_EQ(Bars(w), (std::vector<int>{100, 38, 559, 311}));
    EXPECT_EQ(QApplication::focusWidget(), w->C);
    TypeEnter(w->C, "37.6");
    EXPECT_EQ(Texts(w), (TempTexts{"99.68", "37.6", "559.35", "310.75"}));
    EXPECT_EQ(Bars(w), (std::vector<int>{100, 38, 559, 311}));
    // A Kelvin arrow then steps from 311 K, not from where the bar stood before.
    w->kslider->setFocus();
    QTest::keyClick(w->kslider, Qt::Key_Right);
    EXPECT_EQ(Texts(w), (TempTexts{"101.93", "38.85", "561.6", "312"}));

    TypeEnter(w->F, "98.6");
    EXPECT_EQ(w->FSlider->value(), 99);
    EXPECT_EQ(Texts(w), (TempTexts{"98.6", "37", "558.27", "310.15"}));

    TypeEnter(w->K, "373.15");
    EXPECT_EQ(Texts(w), (TempTexts{"212", "100", "671.67", "373.15"}));
    EXPECT_EQ(w->kslider->value(), 373);

    TypeEnter(w->C, "-40");
    EXPECT_EQ(Texts(w), (TempTexts{"-40", "-40", "419.67", "233.15"}));

    // The Kelvin bar moves without its change handler's rounding.
    TypeEnter(w->K, "300.5");
    EXPECT_EQ(w->kslider->value(), 300);
    EXPECT_EQ(Texts(w), (TempTexts{"81.23", "27.35", "540.9", "300.5"}));

    TypeEnter(w->R, "491.69");
    EXPECT_EQ(w->rslider->value(), 492);
    EXPECT_EQ(Texts(w), (TempTexts{"32.02", "0.0111111111111111", "491.69", "273.161111111111"}));
    EXPECT_EQ(Bars(w), (std::vector<int>{32, 0, 492, 273}));
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(TempCvtWindow, ATemperatureBeyondABarStillConverts) {
    TestRun run;
    TEMP_CVT* w = OpenTemp();
    // The four boxes agree, and the bar stands at its end.
    TypeEnter(w->K, "0");
    EXPECT_EQ(Texts(w), (TempTexts{"-459.67", "-273.15", "0", "0"}));
    EXPECT_EQ(Bars(w), (std::vector<int>{-100, -73, 360, 200}));
    TypeEnter(w->F, "-459.67");
    EXPECT_EQ(Texts(w), (TempTexts{"-459.67", "-273.15", "0", "0"}));
    EXPECT_EQ(w->FSlider->value(), -100);
    TypeEnter(w->C, "1000");
    EXPECT_EQ(Texts(w), (TempTexts{"1832", "1000", "2291.67", "1273.15"}));
    EXPECT_EQ(w->CSlider->value(), 815);
    TypeEnter(w->R, "2000");
    EXPECT_EQ(Texts(w), (TempTexts{"1540.33", "837.961111111111", "2000", "1111.11111111111"}));
    EXPECT_EQ(w->rslider->value(), 1959);
    EXPECT_EQ(run.fake().beeps, 0);
}

// A temperature beyond what a box can show empties that box with one beep; its bar follows the
// temperature to its end rather than staying where an earlier entry left it (F and R once stayed
// at -100 and 360 beside their emptied boxes).
TEST(TempCvtWindow, TheBarsFollowATemperatureNoBoxCanShow) {
    TestRun run;
    TEMP_CVT* w = OpenTemp();
    TypeEnter(w->K, "0");
    ASSERT_EQ(Bars(w), (std::vector<int>{-100, -73, 360, 200}));
    TypeEnter(w->C, "1e308");
    EXPECT_EQ(w->F->text(), "");
    EXPECT_EQ(w->R->text(), "");
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_EQ(Bars(w), (std::vector<int>{1500, 815, 1959, 1088}));
    // And back: every bar at the start of its range again.
    TypeEnter(w->K, "0");
    EXPECT_EQ(Bars(w), (std::vector<int>{-100, -73, 360, 200}));
    EXPECT_EQ(run.fake().beeps, 1);
}

TEST(TempCvtWindow, BarsMovedByKeysAndByTheProgram) {
    TestRun run;
    TEMP_CVT* w = OpenTemp();
    // An arrow key on the focused Kelvin bar: 373 to 374, converted exactly.
    w->kslider->setFocus();
    QTest::keyClick(w->kslider, Qt::Key_Right);
    EXPECT_EQ(w->kslider->value(), 374);
    EXPECT_EQ(Texts(w), (TempTexts{"213.53", "100.85", "673.2", "374"}));
    // Left and Up step back, Down forward, as on any horizontal bar.
    QTest::keyClick(w->kslider, Qt::Key_Left);
    EXPECT_EQ(w->kslider->value(), 373);
    QTest::keyClick(w->kslider, Qt::Key_Up);
    EXPECT_EQ(w->kslider->value(), 372);
    QTest::keyClick(w->kslider, Qt::Key_Down);
    QTest::keyClick(w->kslider, Qt::Key_Down);
    EXPECT_EQ(w->kslider->value(), 374);
    EXPECT_EQ(w->K->text(), QStringLiteral("374"));
    w->kslider->setValue(200);
    EXPECT_EQ(Texts(w), (TempTexts{"-99.67", "-73.15", "360", "200"}));
    w->kslider->setValue(201);
    EXPECT_EQ(Texts(w), (TempTexts{"-97.87", "-72.15", "361.8", "201"}));
    w->kslider->setValue(273);
    EXPECT_EQ(Texts(w), (TempTexts{"31.73", "-0.15", "491.4", "273"}));

    w->CSlider->setValue(815);
    EXPECT_EQ(Texts(w), (TempTexts{"1499", "815", "1958.67", "1088.15"}));
    w->FSlider->setValue(32);
    EXPECT_EQ(Texts(w), (TempTexts{"32", "0", "491.67", "273.15"}));
    // A click in the Celsius track moves it ten degrees; the other bars follow.
    w->CSlider->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(w->CSlider->value(), -10);
    EXPECT_EQ(w->C->text(), QStringLiteral("-10"));
    EXPECT_EQ(Bars(w), (std::vector<int>{14, -10, 474, 263}));
}

TEST(TempCvtWindow, DraggingTheKelvinThumb) {
    TestRun run;
    TEMP_CVT* w = OpenTemp();
    DragTo(w->kslider, 300);
    DragTo(w->kslider, 273);
    // While dragged, the scroll handler shows the thumb's place; the value waits.
    EXPECT_EQ(w->kslider->value(), 373);
    EXPECT_EQ(Texts(w), (TempTexts{"31.73", "-0.15", "491.4", "273"}));
    // Released there, the change handler shows the same.
    w->kslider->setSliderDown(false);
    EXPECT_EQ(w->kslider->value(), 273);
    EXPECT_EQ(Texts(w), (TempTexts{"31.73", "-0.15", "491.4", "273"}));
}

TEST(TempCvtWindow, NoNumberOrATemperatureBelowAbsoluteZeroIsRefusedWithABeep) {
    TestRun run;
    TEMP_CVT* w = OpenTemp();
    const TempTexts boiling{"212", "100", "671.67", "373.15"};
    const struct {
        QString TempTexts::*scale;
        const char* text;
    } cases[] = {{&TempTexts::c, "abc"},     {&TempTexts::r, "37 F"}, {&TempTexts::k, "-0.01"},
                 {&TempTexts::r, "-5"},      {&TempTexts::k, "-1"},   {&TempTexts::f, "-459.68"},
                 {&TempTexts::c, "-273.16"}, {&TempTexts::c, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLineEdit* box = w->boxes.of(c.scale);
        const int beeps = run.fake().beeps;
        TypeEnter(box, QString::fromLatin1(c.text));
        // The box shows its accepted temperature again, selected, so the four boxes agree; an
        // emptied box stays empty.
        TempTexts want = boiling;
        if (!*c.text) want.*c.scale = QString();
        EXPECT_EQ(Texts(w), want);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(Bars(w), (std::vector<int>{212, 100, 672, 373}));
        // The window's own refusal: one beep, no message.
        EXPECT_EQ(run.fake().beeps, beeps + 1);
        EXPECT_TRUE(run.fake().messages.empty());
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}
