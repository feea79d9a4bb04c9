// The Areas of Plane Figures window driven as a user drives it: figures chosen, values typed and
// entered, Clear, Copy, and its drawings from MAIN.PLT.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "common/numbers.h"
#include "common/platform.h"
#include "math/areas_plot.h"
#include "math/areas_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

Areas* OpenAreas() { return OpenActive<Areas>(QString::fromLatin1(Areas::kName)); }

// Chooses figure n (1..15) as a click on its option's button does.
void Choose(Areas* w, int n) {
    QRadioButton* o = w->Option[n - 1];
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    Settle();
}

QStringList Texts(Areas* w) {
    QStringList t;
    for (QLineEdit* box : w->T) t << box->text();
    return t;
}

QStringList ShownCaptions(Areas* w) {
    QStringList c;
    for (int i = 0; i < kFigureBoxes; ++i)
        if (!w->T[i]->isHidden()) c << w->L[i]->text();
    return c;
}

std::vector<PlotItem> Drawing(const char* key) {
    return PlotFigure(ReadAll(DataFilePath(QStringLiteral("MAIN.PLT"))), QString::fromLatin1(key),
                      FigurePicture::kWidthTwips, FigurePicture::kHeightTwips)
        .items;
}

}  // namespace

TEST(AreasWindow, OpensOnTheSquareDrawnWithItsBoxesEmpty) {
    TestRun run;
    Areas* w = OpenAreas();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Areas  of  Plane  Figures"));
    EXPECT_TRUE(w->Option[0]->isChecked());
    EXPECT_EQ(w->figure_key, QStringLiteral("SQUARE"));
    EXPECT_EQ(ShownCaptions(w), (QStringList{"s", "d", "Area"}));
    for (int i = 0; i < kFigureBoxes; ++i) {
        EXPECT_EQ(w->T[i]->isVisible(), i < 3) << i;
        EXPECT_EQ(w->L[i]->isVisible(), i < 3) << i;
    }
    EXPECT_EQ(Texts(w), QStringList(kFigureBoxes, QString()));
    EXPECT_EQ(QApplication::focusWidget(), w->T[0]);
    EXPECT_FALSE(w->PIC->items().empty());
    EXPECT_EQ(w->PIC->items(), Drawing("SQUARE"));
    EXPECT_EQ(w->PIC->drawings(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(run.fake().messages.empty());
    // Help 1210 on the window and its controls.
    EXPECT_EQ(w->helpContextId(), 1210);
    for (QWidget* c : std::initializer_list<QWidget*>{w->T[0], w->T[8], w->PIC, w->Option[14], w->Command2,
                                                      w->Command1, w->btn_print, w->btn_exit})
        EXPECT_EQ(HelpContextId(c), 1210) << c->objectName().toStdString();
    EXPECT_EQ(w->Command2->text(), QStringLiteral("Copy  Area  to  Clipboard"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("SELECT FIGURE"));
}

TEST(AreasWindow, EnterMovesOnOrBackToTheFirstBoxAndNeverRedraws) {
    TestRun run;
    Areas* w = OpenAreas();
    EnterText(w->T[0], QStringLiteral("12 m"));
    EXPECT_EQ(w->T[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::focusWidget(), w->T[1]);
    EXPECT_EQ(w->last_box, 0);
    // The last box of the square sends the focus back to T(0).
    EnterText(w->T[2], QStringLiteral("3.50"));
    EXPECT_EQ(QApplication::focusWidget(), w->T[0]);
    EXPECT_EQ(w->last_box, 2);
    EXPECT_EQ(w->PIC->drawings(), 1);

    // The polygon uses all nine: Enter in T(7) moves to T(8), and in T(8) the focus stays.
    Choose(w, 9);
    EXPECT_EQ(w->PIC->drawings(), 2);
    EXPECT_EQ(w->PIC->items(), Drawing("POLYGON"));
    EnterText(w->T[7], QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), w->T[8]);
    EnterText(w->T[8], QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), w->T[8]);
    EXPECT_EQ(w->PIC->drawings(), 2);
}

TEST(AreasWindow, ChoosingAFigureEmptiesEveryBoxAndDrawsIt) {
    TestRun run;
    Areas* w = OpenAreas();
    const char* const keys[] = {"SQUARE", "RECTANG2", "PARAGRAM", "RIGHTTRI", "ACUTE",
                                "OBTUSE", "TRPZOID2", "TRAPZIUM", "POLYGON",  "CIRCLE",
                                "SECTOR", "SEGMENT",  "CIRCRING", "RINGSECT", "FILLET"};
    for (int n : {10, 14, 2, 15, 1, 12}) {
        for (QLineEdit* box : w->T) box->setText(QStringLiteral("7"));
        const int before = w->PIC->drawings();
        Choose(w, n);
        EXPECT_EQ(w->figure_key, QString::fromLatin1(keys[n - 1]));
        EXPECT_EQ(Texts(w), QStringList(kFigureBoxes, QString())) << n;
        EXPECT_EQ(w->PIC->drawings(), before + 1) << n;
        EXPECT_EQ(w->PIC->items(), Drawing(keys[n - 1])) << n;
        EXPECT_EQ(ShownCaptions(w).size(), FigureTable()[n - 1].procedure(FigureInput{}).used) << n;
        EXPECT_EQ(QApplication::focusWidget(), w->T[0]) << n;
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(AreasWindow, ClearEmptiesAllNineBoxesAndKeepsTheFigure) {
    TestRun run;
    Areas* w = OpenAreas();
    Choose(w, 10);
    EnterText(w->T[1], QStringLiteral("5"));
    ASSERT_EQ(w->last_box, 1);
    for (QLineEdit* box : w->T) box->setText(QStringLiteral("9"));  // hidden ones too
    w->T[2]->setFocus();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Texts(w), QStringList(kFigureBoxes, QString()));
    EXPECT_EQ(QApplication::focusWidget(), w->T[0]);
    EXPECT_EQ(ShownCaptions(w), (QStringList{"D", "r", "Circumference", "Area"}));
    EXPECT_TRUE(w->Option[9]->isChecked());
    EXPECT_EQ(w->PIC->drawings(), 2);
    // The box Enter was last pressed in outlives Clear and a change of figure.
    EXPECT_EQ(w->last_box, 1);
    Choose(w, 3);
    EXPECT_EQ(w->last_box, 1);
}

TEST(AreasWindow, CopyTakesTheAreaBoxExactlyAsShown) {
    TestRun run;
    Areas* w = OpenAreas();
    struct Case {
        int figure;
        int areaBox;
        const char* text;
    };
    const Case cases[] = {
        {10, 3, "78.5398163397447"}, {1, 2, "4"}, {9, 8, "  259.8 "}, {5, 4, "No Solution"}, {13, 2, ""}};
    for (const Case& c : cases) {
        Choose(w, c.figure);
        for (QLineEdit* box : w->T) box->setText(QStringLiteral("other"));
        w->T[c.areaBox]->setText(QString::fromUtf8(c.text));
        run.fake().clipText = QStringLiteral("before");
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        EXPECT_EQ(run.fake().clipText, QString::fromUtf8(c.text)) << c.figure;
    }
}

TEST(AreasWindow, ADrawingsFileThatCannotBeReadIsToldOnce) {
    struct Case {
        const char* name;
        bool folder;  // a folder stands where the file should be
    };
    for (const Case c : {Case{"missing", false}, Case{"a folder in its place", true}}) {
        TestRun run;
        const QString path = DataFilePath(QStringLiteral("MAIN.PLT"));
        ASSERT_TRUE(QFile::remove(path)) << c.name;
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        run.fake().expectMessage();
        Areas* w = OpenAreas();
        ASSERT_EQ(run.fake().messages.size(), 1u) << c.name;
        const auto& m = run.fake().messages[0];
        EXPECT_TRUE(m.text.contains(QStringLiteral("MAIN.PLT"))) << c.name;
        EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation);
        EXPECT_EQ(m.title, kProductTitle);
        EXPECT_TRUE(w->PIC->items().empty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Later figures are drawn blank without a further word, and still set up and solve.
        Choose(w, 11);
        EXPECT_EQ(run.fake().messages.size(), 1u) << c.name;
        EXPECT_TRUE(w->PIC->items().empty());
        EXPECT_EQ(ShownCaptions(w), (QStringList{"L", "a", "r", "Area"}));
        EnterText(w->T[0], QStringLiteral("10.0"));
        EXPECT_EQ(w->T[0]->text(), QStringLiteral("10"));
        // The next life of the window tells it again.
        w->btn_exit->click();
        Settle();
        run.fake().expectMessage();
        OpenAreas();
        EXPECT_EQ(run.fake().messages.size(), 2u) << c.name;
    }
}

TEST(AreasWindow, AFigureMissingFromTheDrawingsIsDrawnBlankWithoutAWord) {
    TestRun run;
    run.writeDataFile(QStringLiteral("MAIN.PLT"), "[SQUARE]\r\n3,0,0\r\n4,100,100\r\n2\r\n");
    Areas* w = OpenAreas();
    EXPECT_EQ(w->PIC->items().size(), 2u);
    Choose(w, 2);
    EXPECT_TRUE(w->PIC->items().empty());
    EXPECT_EQ(ShownCaptions(w), (QStringList{"a", "b", "d", "Area"}));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(AreasWindow, StraightFiguresSolveAsTheUserTypes) {
    TestRun run;
    Areas* w = OpenAreas();
    // Rectangle: a, then b; Enter in b fills d and the area and moves on to d.
    Choose(w, 2);
    EnterText(w->T[0], QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), w->T[1]);
    EnterText(w->T[1], QStringLiteral("4"));
    EXPECT_EQ(Texts(w).mid(0, 4), (QStringList{"3", "4", "5", "12"}));
    EXPECT_EQ(QApplication::focusWidget(), w->T[2]);
    // A diagonal shorter than a: no rectangle; b and the area go, with one beep.
    EnterText(w->T[0], QStringLiteral("5"));
    EnterText(w->T[2], QStringLiteral("3"));
    EXPECT_EQ(Texts(w).mid(0, 4), (QStringList{"5", "", "3", ""}));
    EXPECT_EQ(run.fake().beeps, 1);

    // Acute triangle: three sides that make none; Copy takes the message.
    Choose(w, 5);
    EnterText(w->T[0], QStringLiteral("1"));
    EnterText(w->T[1], QStringLiteral("2"));
    EnterText(w->T[2], QStringLiteral("3"));
    EXPECT_EQ(Texts(w).mid(0, 5), (QStringList{"1", "2", "3", "", "No Solution"}));
    w->Command2->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("No Solution"));
    EnterText(w->T[2], QStringLiteral("2.5"));
    EXPECT_EQ(Texts(w).mid(0, 5), (QStringList{"1", "2", "2.5", "0.949917759598166", "0.949917759598166"}));

    // Right triangle: the hypotenuse with an area no right triangle has; Enter in the area
    // (the last box) goes back to a.
    Choose(w, 4);
    EnterText(w->T[0], QStringLiteral("5"));
    EnterText(w->T[3], QStringLiteral("7"));
    EXPECT_EQ(Texts(w).mid(0, 4), (QStringList{"5", "", "", "7"}));
    EXPECT_EQ(run.fake().beeps, 2);
    EXPECT_EQ(QApplication::focusWidget(), w->T[0]);
    EnterText(w->T[3], QStringLiteral("6"));
    EXPECT_EQ(Texts(w).mid(0, 4), (QStringList{"5", "4", "3", "6"}));
    EXPECT_EQ(run.fake().beeps, 2);

    // Regular polygon: n, then R.
    Choose(w, 9);
    EnterText(w->T[0], QStringLiteral("6"));
    EnterText(w->T[3], QStringLiteral("10"));
    EXPECT_EQ(Texts(w), (QStringList{"6", "20", "17.3205080756888", "10", "8.66025403784439", "60", "120",
                                     "9.99999999999999", "259.807621135331"}));
    EXPECT_EQ(QApplication::focusWidget(), w->T[4]);
    w->Command2->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("259.807621135331"));
    EXPECT_EQ(w->PIC->drawings(), 5);
}

TEST(AreasWindow, CircularFiguresSolveAsTheUserTypes) {
    TestRun run;
    Areas* w = OpenAreas();
    // Circle from its area; Enter in the last box goes back to D.
    Choose(w, 10);
    EnterText(w->T[3], QStringLiteral("100"));
    EXPECT_EQ(Texts(w).mid(0, 4),
              (QStringList{"11.2837916709551", "5.64189583547757", "35.4490770181103", "100"}));
    EXPECT_EQ(QApplication::focusWidget(), w->T[0]);

    // Ring: more than the full disc has no inner circle; I.D. goes, with one beep.
    Choose(w, 13);
    EnterText(w->T[0], QStringLiteral("10"));
    EnterText(w->T[1], QStringLiteral("6"));
    EXPECT_EQ(Texts(w).mid(0, 3), (QStringList{"10", "6", "50.2654824574366"}));
    EnterText(w->T[2], QStringLiteral("100"));
    EXPECT_EQ(Texts(w).mid(0, 3), (QStringList{"10", "", "100"}));
    EXPECT_EQ(run.fake().beeps, 1);

    // Ring segment: the radii typed, no O.D.; a length gives no angle and no area.
    Choose(w, 14);
    w->T[1]->setText(QStringLiteral("5"));
    w->T[3]->setText(QStringLiteral("3"));
    EnterText(w->T[5], QStringLiteral("5"));
    EXPECT_EQ(Texts(w).mid(0, 7), (QStringList{"", "5", "", "3", "", "5", ""}));
    EXPECT_EQ(run.fake().beeps, 2);
    // Enter in R first makes the diameters agree; then the length solves.
    EnterText(w->T[1], QStringLiteral("5"));
    EXPECT_EQ(Texts(w).mid(0, 7), (QStringList{"10", "5", "6", "3", "57.2957795130824", "5", "8"}));
    EXPECT_EQ(run.fake().beeps, 2);

    // Segment from arc and chord: the radius search, with the chord shown as typed.
    Choose(w, 12);
    EnterText(w->T[3], QStringLiteral("9"));
    EXPECT_EQ(w->T[3]->text(), QStringLiteral("9"));
    // The chord box shows each of the 73 trial chords as the search goes, then the chord again.
    QStringList chordBox;
    const QMetaObject::Connection seen =
        QObject::connect(w->T[3], &QLineEdit::textChanged, [&](const QString& t) { chordBox << t; });
    EnterText(w->T[0], QStringLiteral("10"));
    QObject::disconnect(seen);
    ASSERT_EQ(chordBox.size(), 74);
    EXPECT_EQ(chordBox.front(), NumberText(20 / 3.14159265358979));  // the half circle's chord
    EXPECT_GT(ReadNumber(chordBox[72]), 9);
    EXPECT_EQ(chordBox.back(), QStringLiteral("9"));
    EXPECT_EQ(w->T[3]->text(), QStringLiteral("9"));
    EXPECT_NEAR(ReadNumber(w->T[2]->text()), 6.35580, 5e-6);
    EXPECT_NEAR(ReadNumber(w->T[1]->text()), 90.1472, 5e-5);
    EXPECT_NEAR(ReadNumber(w->T[4]->text()), 1.86735, 5e-6);
    EXPECT_NEAR(ReadNumber(w->T[5]->text()), 11.5810, 5e-5);
    EXPECT_EQ(QApplication::focusWidget(), w->T[1]);
    EXPECT_EQ(run.fake().beeps, 2);
    // A chord as long as its arc: nothing found, one beep, the boxes as they were.
    for (int i : {1, 2, 4, 5}) w->T[i]->clear();
    w->T[3]->setText(QStringLiteral("10"));
    EnterText(w->T[0], QStringLiteral("10"));
    EXPECT_EQ(Texts(w).mid(0, 6), (QStringList{"10", "", "", "10", "", ""}));
    EXPECT_EQ(run.fake().beeps, 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// An entry of no number leaves no result of an earlier entry standing: the square's d of
// 1.4142135623731E+300 and its area once stayed beside a side of "abc". They are emptied, with one
// beep. A negative side is refused with a message naming it, and the square stays as it was.
TEST(AreasWindow, NoResultIsLeftFromAnEarlierEntryAndANegativeFigureIsRefused) {
    TestRun run;
    Areas* w = OpenAreas();
    Choose(w, 1);
    EnterText(w->T[0], QStringLiteral("1e300"));
    ASSERT_EQ(Texts(w).mid(0, 2), (QStringList{"1E+300", "1.4142135623731E+300"}));
    const int beeps = run.fake().beeps;
    EnterText(w->T[0], QStringLiteral("abc"));
    EXPECT_EQ(Texts(w).mid(0, 3), (QStringList{"abc", "", ""}));
    EXPECT_EQ(run.fake().beeps, beeps + 1);

    EnterText(w->T[0], QStringLiteral("2"));
    const QStringList square = Texts(w);
    run.fake().expectMessage();
    EnterText(w->T[1], QStringLiteral("-3"));
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "d must not be negative.");
    EXPECT_EQ(Texts(w), square);
    EXPECT_EQ(QApplication::focusWidget(), w->T[1]);
    EXPECT_EQ(w->T[1]->selectedText(), w->T[1]->text());
}
