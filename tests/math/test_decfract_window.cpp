// The Decimals - Fractions - Metric window driven as a user drives it: keys in the three boxes,
// the step buttons with their pressed and raised faces, and the faces themselves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "common/tool_window.h"
#include "math/decfract_faces.h"
#include "math/decfract_window.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

namespace kvt {
// A failed comparison shows the three texts, decimal, fraction, metric.
static void PrintTo(const DecFractTexts& t, std::ostream* os) {
    for (const QString* s : {&t.dec, &t.fraction, &t.metric}) *os << '"' << s->toStdString() << "\" ";
}
}  // namespace kvt

using namespace kvt;
using kvt::test::OpenActive;
using kvt::test::Settle;
using kvt::test::TestRun;

namespace {

DecFract* OpenDecFract() { return OpenActive<DecFract>(QString::fromLatin1(DecFract::kName)); }

// The three boxes, through the window's binding.
DecFractTexts Texts(DecFract* w) { return w->boxes.read(); }

// Replaces a box's text, as a user selecting it and typing does (the keys run the box's handler).
void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Enter(QLineEdit* box) {
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
}

void Click(QLabel* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(14, 9));
    Settle();
}

bool Shows(QLabel* button, const QPixmap& face) { return button->pixmap().toImage() == face.toImage(); }

// Counts the Enter keys a box leaves to the window.
class EnterCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) ++count;
        return false;
    }
};

}  // namespace

TEST(DecFractFaces, PixelsOfTheFourFaces) {
    const QRgb silver = qRgb(192, 192, 192), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    const QImage up = StepFace(true, false), dn = StepFace(false, false);
    const QImage upPressed = StepFace(true, true), dnPressed = StepFace(false, true);
    for (const QImage* f : {&up, &dn, &upPressed, &dnPressed}) EXPECT_EQ(f->size(), QSize(29, 18));
    // Up: tip at column 13 of row 5, base in row 11 from column 7 to 19.
    EXPECT_EQ(up.pixel(13, 5), black);
    EXPECT_EQ(up.pixel(12, 5), silver);
    EXPECT_EQ(up.pixel(14, 5), silver);
    EXPECT_EQ(up.pixel(13, 4), silver);
    EXPECT_EQ(up.pixel(7, 11), black);
    EXPECT_EQ(up.pixel(19, 11), black);
    EXPECT_EQ(up.pixel(6, 11), silver);
    EXPECT_EQ(up.pixel(20, 11), silver);
    EXPECT_EQ(up.pixel(13, 12), silver);
    // Down: base in row 5, tip in row 11.
    EXPECT_EQ(dn.pixel(7, 5), black);
    EXPECT_EQ(dn.pixel(19, 5), black);
    EXPECT_EQ(dn.pixel(13, 11), black);
    EXPECT_EQ(dn.pixel(12, 11), silver);
    // The raised bevel: white along the top and left, black along the bottom and right, two wide.
    for (const QImage* f : {&up, &dn}) {
        EXPECT_EQ(f->pixel(0, 0), white);
        EXPECT_EQ(f->pixel(10, 1), white);
        EXPECT_EQ(f->pixel(1, 9), white);
        EXPECT_EQ(f->pixel(10, 2), silver);
        EXPECT_EQ(f->pixel(10, 16), black);
        EXPECT_EQ(f->pixel(27, 9), black);
        EXPECT_EQ(f->pixel(28, 17), black);
        EXPECT_EQ(f->pixel(10, 15), silver);
    }
    // Pressed: sunken, the triangle one pixel right and one down.
    for (const QImage* f : {&upPressed, &dnPressed}) {
        EXPECT_EQ(f->pixel(0, 0), black);
        EXPECT_EQ(f->pixel(1, 9), black);
        EXPECT_EQ(f->pixel(10, 16), white);
        EXPECT_EQ(f->pixel(28, 17), white);
    }
    EXPECT_EQ(upPressed.pixel(14, 6), black);
    EXPECT_EQ(upPressed.pixel(13, 6), silver);
    EXPECT_EQ(upPressed.pixel(8, 12), black);
    EXPECT_EQ(upPressed.pixel(20, 12), black);
    EXPECT_EQ(upPressed.pixel(7, 12), silver);
    EXPECT_EQ(dnPressed.pixel(14, 12), black);
    EXPECT_EQ(dnPressed.pixel(8, 6), black);
    EXPECT_EQ(dnPressed.pixel(20, 6), black);
}

TEST(DecFractWindow, OpensWithZerosAndRaisedFaces) {
    TestRun run;
    DecFract* w = OpenDecFract();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DECIMAL  <-------->  FRACTION  <-------->  METRIC"));
    EXPECT_EQ(Texts(w), (DecFractTexts{"0", "0", "0"}));
    for (QLabel* b : {w->Spin1up, w->Spin2up, w->Spin3up})
        EXPECT_TRUE(Shows(b, w->up)) << b->objectName().toStdString();
    for (QLabel* b : {w->Spin1dn, w->Spin2dn, w->Spin3dn})
        EXPECT_TRUE(Shows(b, w->dn)) << b->objectName().toStdString();
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Decimal"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Millimeters"));
    EXPECT_EQ(w->helpContextId(), 1230);
    for (QWidget* b : {w->dec, w->FRACTION, w->METRIC}) EXPECT_EQ(HelpContextId(b), 1230);
    // Tab goes dec, FRACTION, METRIC, and selects nothing.
    w->dec->setFocus();
    QTest::keyClick(w->dec, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->FRACTION);
    EXPECT_FALSE(w->FRACTION->hasSelectedText());
    QTest::keyClick(w->FRACTION, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->METRIC);
    EXPECT_FALSE(w->METRIC->hasSelectedText());
}

TEST(DecFractWindow, KeysInTheBoxes) {
    TestRun run;
    DecFract* w = OpenDecFract();
    EnterCounter leftToWindow;
    w->installEventFilter(&leftToWindow);

    // Enter in dec holding 0: "0" everywhere, and the key is left to the box.
    w->dec->setFocus();
    Enter(w->dec);
    EXPECT_EQ(Texts(w), (DecFractTexts{"0", "0", "0"}));
    EXPECT_EQ(leftToWindow.count, 1);

    // While typing, METRIC shows the text as it stood before the last key; Enter catches up.
    w->dec->setText(QStringLiteral("1."));
    QTest::keyClick(w->dec, Qt::Key_5);
    EXPECT_EQ(w->METRIC->text(), QStringLiteral("25.4"));
    EXPECT_EQ(w->dec->text(), QStringLiteral("1.5"));
    Enter(w->dec);
    EXPECT_EQ(Texts(w), (DecFractTexts{"1.5", " 1- 1/ 2", "38.1"}));
    EXPECT_EQ(leftToWindow.count, 1);
    EXPECT_EQ(QApplication::focusWidget(), w->dec);
    // Backspace is a character too; the arrows are not.
    w->dec->setText(QStringLiteral("12"));
    w->dec->end(false);
    QTest::keyClick(w->dec, Qt::Key_Backspace);
    EXPECT_EQ(w->dec->text(), QStringLiteral("1"));
    EXPECT_EQ(w->METRIC->text(), QStringLiteral("304.8"));
    w->METRIC->setText(QStringLiteral("kept"));
    QTest::keyClick(w->dec, Qt::Key_Left);
    QTest::keyClick(w->dec, Qt::Key_Delete);
    EXPECT_EQ(w->METRIC->text(), QStringLiteral("kept"));

    // Enter in METRIC: three decimals in dec, the fraction from them, METRIC as typed.
    Type(w->METRIC, "10");
    Enter(w->METRIC);
    EXPECT_EQ(Texts(w), (DecFractTexts{"0.394", " 0- 25/ 64", "10"}));
    EXPECT_EQ(QApplication::focusWidget(), w->METRIC);

    // Enter in FRACTION: the fraction stays as typed.
    Type(w->FRACTION, "2-6/16");
    Enter(w->FRACTION);
    EXPECT_EQ(Texts(w), (DecFractTexts{"2.375", "2-6/16", "60.325"}));
    EXPECT_EQ(leftToWindow.count, 1);

    // A negative length carries its sign before the whole number, for the fraction too, and the
    // fraction box reads it back the same way.
    Type(w->dec, "-2.5");
    Enter(w->dec);
    EXPECT_EQ(Texts(w), (DecFractTexts{"-2.5", "-2- 1/ 2", "-63.5"}));
    w->dec->clear();
    w->FRACTION->setFocus();
    Enter(w->FRACTION);
    EXPECT_EQ(Texts(w), (DecFractTexts{"-2.5", "-2- 1/ 2", "-63.5"}));

    // A decimal whose millimetres lie beyond the range of a double: METRIC empty, one beep.
    Type(w->dec, "1e400");
    Enter(w->dec);
    EXPECT_EQ(w->METRIC->text(), QString());
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_FALSE(w->FRACTION->text().contains(QLatin1String("inf"), Qt::CaseInsensitive));
}

TEST(DecFractWindow, StepButtons) {
    TestRun run;
    DecFract* w = OpenDecFract();
    Click(w->Spin1up);
    EXPECT_EQ(Texts(w), (DecFractTexts{"0.1", " 0- 3/ 32", "2.54"}));
    Click(w->Spin1up);
    Click(w->Spin1up);
    EXPECT_EQ(w->dec->text(), QStringLiteral("0.3"));

    w->dec->setText(QStringLiteral("0"));
    w->FRACTION->setText(QStringLiteral("0"));
    Click(w->Spin2dn);
    EXPECT_EQ(Texts(w), (DecFractTexts{"-0.015625", "-0- 1/ 64", "-0.396875"}));
    Click(w->Spin2dn);
    EXPECT_EQ(Texts(w), (DecFractTexts{"-0.03125", "-0- 1/ 32", "-0.79375"}));
    Click(w->Spin2up);
    Click(w->Spin2up);
    EXPECT_EQ(Texts(w), (DecFractTexts{"0", "0", "0"}));

    w->FRACTION->setText(QStringLiteral(" 0- 1/ 64"));
    Click(w->Spin2up);
    EXPECT_EQ(Texts(w), (DecFractTexts{"0.03125", " 0- 1/ 32", "0.79375"}));

    Click(w->Spin3up);
    EXPECT_EQ(Texts(w), (DecFractTexts{"0.071", " 0- 5/ 64", "1.79375"}));
    Click(w->Spin3dn);
    Click(w->Spin3dn);
    EXPECT_EQ(Texts(w), (DecFractTexts{"-0.008", "-0- 1/ 64", "-0.20625"}));

    // Spin1 from an empty box starts from 0.
    w->dec->clear();
    Click(w->Spin1up);
    EXPECT_EQ(Texts(w), (DecFractTexts{"0.1", " 0- 3/ 32", "2.54"}));
    Click(w->Spin1dn);
    Click(w->Spin1dn);
    EXPECT_EQ(Texts(w), (DecFractTexts{"-0.1", "-0- 3/ 32", "-2.54"}));
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(DecFractWindow, PressedAndRaisedFaces) {
    TestRun run;
    DecFract* w = OpenDecFract();
    const QPoint inside(14, 9);
    // Held down: the pressed face; released on the button: the raised face, then the step.
    QTest::mousePress(w->Spin1up, Qt::LeftButton, {}, inside);
    EXPECT_TRUE(Shows(w->Spin1up, w->up_pressed));
    EXPECT_EQ(w->dec->text(), QStringLiteral("0"));
    QTest::mouseRelease(w->Spin1up, Qt::LeftButton, {}, inside);
    EXPECT_TRUE(Shows(w->Spin1up, w->up));
    EXPECT_EQ(w->dec->text(), QStringLiteral("0.1"));

    // Released elsewhere: no step, and the pressed face stays until the button's next click.
    QTest::mousePress(w->Spin2dn, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(w->Spin2dn, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_TRUE(Shows(w->Spin2dn, w->dn_pressed));
    EXPECT_EQ(w->dec->text(), QStringLiteral("0.1"));
    Click(w->Spin1up);
    EXPECT_TRUE(Shows(w->Spin2dn, w->dn_pressed));
    Click(w->Spin2dn);
    EXPECT_TRUE(Shows(w->Spin2dn, w->dn));

    // Any mouse button shows the pressed face; only the left one clicks.
    QTest::mousePress(w->Spin3dn, Qt::RightButton, {}, inside);
    EXPECT_TRUE(Shows(w->Spin3dn, w->dn_pressed));
    const DecFractTexts before = Texts(w);
    QTest::mouseRelease(w->Spin3dn, Qt::RightButton, {}, inside);
    EXPECT_TRUE(Shows(w->Spin3dn, w->dn_pressed));
    EXPECT_EQ(Texts(w), before);
}
