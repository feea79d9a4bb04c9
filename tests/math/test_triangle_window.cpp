// The Triangle Solutions window driven as a user drives it: a case picked from the list, the
// parts typed, Enter, Clear, and parts that make no triangle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/tool_window.h"
#include "math/triangle_window.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

namespace kvt {
// A failed comparison shows the six texts, a to gamma.
static void PrintTo(const TriangleTexts& t, std::ostream* os) {
    for (const QString* s : {&t.a, &t.b, &t.c, &t.alpha, &t.beta, &t.gamma})
        *os << '"' << s->toStdString() << "\" ";
}
}  // namespace kvt

using namespace kvt;
using kvt::test::EnterText;
using kvt::test::OpenActive;
using kvt::test::Settle;
using kvt::test::TestRun;

namespace {

TRIANGLE* OpenTriangle() { return OpenActive<TRIANGLE>(QString::fromLatin1(TRIANGLE::kName)); }

// The six boxes, through the window's binding.
TriangleTexts Texts(TRIANGLE* w) { return w->boxes.read(); }

// The boxes that stand out as the current case's inputs.
QStringList Highlighted(TRIANGLE* w) {
    // The names come out in this fixed box order, whatever order a case takes its inputs in, so
    // expected lists must follow it: case 4 reads B, ALPHA, C but is listed as B, C, ALPHA. A box
    // in neither of the two colours fails right here, so each call also checks the boxes that are
    // left out of the list.
    QStringList names;
    for (QLineEdit* b : {w->A, w->B, w->C, w->ALPHA, w->BETA, w->GAMMA}) {
        const QColor c = b->palette().color(QPalette::Base);
        if (c == TRIANGLE::kInputColour)
            names << b->objectName();
        else
            EXPECT_EQ(c, TRIANGLE::kOtherColour) << b->objectName().toStdString();
    }
    return names;
}

// Types into a box as a user does, leaving the focus there.
void Type(QLineEdit* box, const QString& text) {
    // Enter is left to the caller, so several parts can be typed before anything is solved.
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    // Typing an empty text would send no key at all and leave the selected old text standing, so
    // emptying a box takes a Delete on the selection.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Picks the case `n` (1..5) from the list with the keyboard, as a user may.
void Pick(TRIANGLE* w, int n) {
    // Cases count from 1 and list rows from 0, so case n sits at row n - 1. At most one of the
    // loops runs, and it ends only once that row is reached, so n must stay within 1 to 5: at n =
    // 6 the Down key would stop at the last row and the loop would go on for good. From case 1 to
    // case 4 three Down keys are sent, which selects cases 2 and 3 on the way.
    w->Combo1->setFocus(Qt::TabFocusReason);
    while (w->Combo1->currentIndex() > n - 1) QTest::keyClick(w->Combo1, Qt::Key_Up);
    while (w->Combo1->currentIndex() < n - 1) QTest::keyClick(w->Combo1, Qt::Key_Down);
    Settle();
}

}  // namespace

TEST(TriangleWindow, OpensOnAllThreeSidesWithEmptyBoxes) {
    TestRun run;
    TRIANGLE* w = OpenTriangle();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TRIANGLE  SOLUTIONS"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral(" SELECT KNOWN ENTITIES:"));
    EXPECT_EQ(w->Combo1->count(), 5);
    EXPECT_EQ(w->Combo1->itemText(3), QStringLiteral("TWO SIDES & INCLUDED ANGLE"));
    EXPECT_TRUE(w->Combo1->isEditable());
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("ALL THREE SIDES"));
    EXPECT_EQ(w->solve_case, 1);
    // A default TriangleTexts holds null strings; Qt compares a null and an empty string as equal,
    // so this matches boxes that show nothing.
    EXPECT_EQ(Texts(w), TriangleTexts{});
    EXPECT_EQ(Highlighted(w), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(QApplication::focusWidget(), w->B);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("Clear"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("Exit"));
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Print"));
    EXPECT_EQ(w->helpContextId(), 1220);
    for (QWidget* c : std::initializer_list<QWidget*>{w->A, w->B, w->C, w->ALPHA, w->BETA, w->GAMMA,
                                                      w->Combo1, w->Command1, w->Command2, w->Command3})
        EXPECT_EQ(HelpContextId(c), 1220) << c->objectName().toStdString();
    // Tab order: B, C, A, gamma, beta, alpha, the list, then the buttons.
    QWidget* order[] = {w->B,     w->C,      w->A,        w->GAMMA,    w->BETA,
                        w->ALPHA, w->Combo1, w->Command1, w->Command2, w->Command3};
    // The focus is checked before each Tab, so the first round confirms that B has it on opening,
    // and where the Tab from the last button leads is not checked.
    for (QWidget* next : order) {
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST(TriangleWindow, EnterSolvesTheCaseAndKeepsTheFocus) {
    TestRun run;
    TRIANGLE* w = OpenTriangle();
    Type(w->A, "3");
    Type(w->B, "4");
    Type(w->C, "5");
    QTest::keyClick(w->C, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Texts(w), (TriangleTexts{"3", "4", "5", "36.9", "53.1", "90."}));
    EXPECT_EQ(QApplication::focusWidget(), w->C);
    // Enter in a box that is no input of the case solves it all the same.
    Type(w->A, "5");
    // C still holds 5 from the first triangle, so changing A and B is enough to make an
    // equilateral one, and the new angles must replace 36.9, 53.1 and 90.
    Type(w->B, "5");
    w->GAMMA->setFocus();
    QTest::keyClick(w->GAMMA, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Texts(w), (TriangleTexts{"5", "5", "5", "60.", "60.", "60."}));
    EXPECT_EQ(QApplication::focusWidget(), w->GAMMA);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(TriangleWindow, PickingACaseChangesOnlyTheHighlight) {
    TestRun run;
    TRIANGLE* w = OpenTriangle();
    Type(w->A, "3");
    Type(w->B, "10");
    Type(w->C, "7");
    Type(w->ALPHA, "30");
    // BETA is a result box in case 2, so this text must survive the pick and then be overwritten
    // by the solution without being read as an input.
    Type(w->BETA, "x");
    Type(w->GAMMA, "60");
    Pick(w, 2);
    EXPECT_EQ(w->solve_case, 2);
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("TWO ANGLES & INCLUDED SIDE"));
    EXPECT_EQ(Highlighted(w), (QStringList{"B", "ALPHA", "GAMMA"}));
    EXPECT_EQ(Texts(w), (TriangleTexts{"3", "10", "7", "30", "x", "60"}));
    // Enter in C, no input of case 2: solved from B, ALPHA and GAMMA.
    w->C->setFocus();
    QTest::keyClick(w->C, Qt::Key_Return);
    Settle();
    // BETA is 180 - 30 - 60 = 90, A is 10 sin(30) / sin(90) = 5 and C is 10 sin(60) = 8.66. The
    // old 3 in A and 7 in C play no part, being results here.
    EXPECT_EQ(Texts(w), (TriangleTexts{"5.", "10", "8.66", "30", "90.", "60"}));

    // Starting from case 2, the order walks down the list to case 5 and then back up to case 1, so
    // both directions of Pick are used. Case 1 must come last, because the check after the typed
    // text expects it to be still selected.
    const struct {
        int n;
        QStringList inputs;
    } cases[] = {
        {3, {"B", "ALPHA", "BETA"}}, {4, {"B", "C", "ALPHA"}}, {5, {"B", "C", "BETA"}}, {1, {"A", "B", "C"}}};
    for (const auto& c : cases) {
        Pick(w, c.n);
        EXPECT_EQ(w->solve_case, c.n);
        EXPECT_EQ(Highlighted(w), c.inputs) << c.n;
    }
    // Text typed into the list picks nothing.
    w->Combo1->setFocus();
    w->Combo1->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo1->lineEdit(), QStringLiteral("TWO SIDES & ADJACENT ANGLE"));
    QTest::keyClick(w->Combo1->lineEdit(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(w->solve_case, 1);
    // An editable QComboBox can add typed text as a new item on Return, so the count is checked as
    // well as the case.
    EXPECT_EQ(w->Combo1->count(), 5);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(TriangleWindow, AnInputThatIsNoPositiveNumberLeavesEverything) {
    TestRun run;
    TRIANGLE* w = OpenTriangle();
    Type(w->A, "3");
    Type(w->B, "4");
    Type(w->C, "5");
    QTest::keyClick(w->C, Qt::Key_Return);
    // The angles of the 3-4-5 triangle must stay in place after every bad entry, though they no
    // longer belong to the text in B. This refusal is silent, unlike parts that are numbers but
    // make no triangle, which beep.
    for (const char* bad : {"", "0", "-4", "abc"}) {
        Type(w->B, QString::fromLatin1(bad));
        QTest::keyClick(w->B, Qt::Key_Return);
        Settle();
        EXPECT_EQ(Texts(w), (TriangleTexts{"3", bad, "5", "36.9", "53.1", "90."})) << bad;
        EXPECT_EQ(QApplication::focusWidget(), w->B);
    }
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(TriangleWindow, PartsThatMakeNoTriangleEmptyTheResultsWithOneBeep) {
    TestRun run;
    TRIANGLE* w = OpenTriangle();
    Type(w->A, "3");
    Type(w->B, "4");
    Type(w->C, "5");
    QTest::keyClick(w->C, Qt::Key_Return);
    Settle();
    ASSERT_EQ(w->GAMMA->text(), QStringLiteral("90."));

    // One side as long as the other two, and longer.
    for (const char* sides : {"1 1 3", "1 2 3"}) {
        // With 1 1 3 the half perimeter is 2.5, less than the side of 3, so s - c is -0.5 and no
        // angle exists. With 1 2 3 it is 3, and the cosine squared of half of alpha is 3 x 2 / (2
        // x 3) = 1, a flat figure that is refused too.
        const QStringList s = QString::fromLatin1(sides).split(QLatin1Char(' '));
        Type(w->A, s[0]);
        Type(w->B, s[1]);
        Type(w->C, s[2]);
        const int before = run.fake().beeps;
        QTest::keyClick(w->C, Qt::Key_Return);
        Settle();
        EXPECT_EQ(Texts(w), (TriangleTexts{s[0], s[1], s[2], "", "", ""})) << sides;
        EXPECT_EQ(run.fake().beeps, before + 1) << sides;
    }

    // Case 5 after a good triangle: c sin(beta) beyond b.
    Pick(w, 5);
    // A solvable triangle comes first so that A, ALPHA and GAMMA hold values which the failure
    // below has to empty. Here sin(gamma) is 5 sin(40) / 4 = 0.803, and the acute 53.5 is taken,
    // not 126.5.
    Type(w->B, "4");
    Type(w->C, "5");
    Type(w->BETA, "40");
    QTest::keyClick(w->BETA, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Texts(w), (TriangleTexts{"6.212", "4", "5", "86.536", "40", "53.5"}));
    const int before = run.fake().beeps;
    Type(w->B, "1");
    Type(w->C, "3");
    Type(w->BETA, "60");
    QTest::keyClick(w->BETA, Qt::Key_Return);
    Settle();
    // 3 sin(60) is 2.6, longer than the side of 1, so no gamma exists. The three inputs stay as
    // typed and just the results are emptied.
    EXPECT_EQ(Texts(w), (TriangleTexts{"", "1", "3", "", "60", ""}));
    EXPECT_EQ(run.fake().beeps, before + 1);

    // The window stays usable.
    Type(w->B, "1.5");
    Type(w->C, "2");
    Type(w->BETA, "150");
    QTest::keyClick(w->BETA, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Texts(w), (TriangleTexts{"-.614", "1.5", "2", "11.811", "150", "41.8"}));
    // The count is still the one from the failure above, so a solved case adds no beep.
    EXPECT_EQ(run.fake().beeps, before + 1);
}

TEST(TriangleWindow, ClearEmptiesTheBoxesAndReturnsToAllThreeSides) {
    TestRun run;
    TRIANGLE* w = OpenTriangle();
    // Case 4 is chosen so that the return to case 1 on Clear can be seen. The side found is the
    // square root of 100 + 36 + 60 = 196, since the cosine of 120 degrees is -0.5.
    Pick(w, 4);
    Type(w->B, "10");
    Type(w->ALPHA, "120");
    Type(w->C, "6");
    QTest::keyClick(w->C, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Texts(w), (TriangleTexts{"14.", "10", "6", "120", "38.2", "21.8"}));
    w->Command1->setFocus();
    QTest::keyClick(w->Command1, Qt::Key_Space);
    Settle();
    EXPECT_EQ(Texts(w), TriangleTexts{});
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("ALL THREE SIDES"));
    EXPECT_EQ(w->solve_case, 1);
    EXPECT_EQ(Highlighted(w), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
}
