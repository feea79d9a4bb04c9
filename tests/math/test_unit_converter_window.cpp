// The Conversion Factors window driven as a user drives it: conversions picked with the mouse and
// the keys, values entered on either side, the copy buttons, and the files it cannot read in full.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTest>

#include "common/platform.h"
#include "common/registry.h"
#include "math/unit_converter_window.h"
#include "shell/general.h"
#include "support/qstring_print.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using kvt::test::OpenActive;
using kvt::test::Settle;
using kvt::test::TestRun;

namespace {

// The fixture's records: inches to centimetres, Celsius to Fahrenheit stored forward, Fahrenheit
// to Celsius stored in reverse.
const QByteArray kFixture =
    "in,cm,2.54,0,-1\r\n"
    "C,F,1.8,32,-1\r\n"
    "F,C,1.8,32,0\r\n";

UnitConverter* Open() { return OpenActive<UnitConverter>(QString::fromLatin1(UnitConverter::kName)); }

UnitConverter* OpenWith(TestRun& run, const QByteArray& bytes) {
    run.writeDataFile(kConversionFile, bytes);
    return Open();
}

// The controls that Tab reaches, from Text1 on.
QList<QWidget*> TabOrder(QWidget* w) {
    QList<QWidget*> order;
    QWidget* c = w->findChild<QWidget*>(QStringLiteral("Text1"));
    while (c && !order.contains(c)) {
        if (c->focusPolicy() & Qt::TabFocus) order << c;
        c = c->nextInFocusChain();
    }
    return order;
}

// A click on the item at `row`.
void Pick(UnitConverter* w, int row) {
    const QRect r = w->List1->visualItemRect(w->List1->item(row));
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, r.center());
    Settle();
}

// Types into a box as a user does and presses Enter; the focus stays in the box.
void Enter(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
}

}  // namespace

TEST(UnitConverterWindow, OpensOnTheFirstConversionOfTheRealTable) {
    TestRun run;
    UnitConverter* w = Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Unit  Conversions"));
    EXPECT_GT(w->List1->count(), 100);
    EXPECT_EQ(w->List1->count(), static_cast<int>(w->conversions.size()));
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_TRUE(w->List1->item(0)->isSelected());
    EXPECT_EQ(w->List1->item(0)->text(),
              QStringLiteral(" inches                       | millimeters                 "));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("2540"));
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(run.fake().beeps, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QFontMetrics fm(w->List1->font());  // fixed pitch: the name columns line up
    EXPECT_EQ(fm.horizontalAdvance(u'i'), fm.horizontalAdvance(u'M'));
    EXPECT_EQ(w->List1->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(w->btn_copy_left->text(), QStringLiteral("Copy  to  Clipboard"));
    EXPECT_EQ(w->btn_copy_right->text(), QStringLiteral("Copy  to  Clipboard"));
    EXPECT_EQ(w->helpContextId(), 1250);
    for (QWidget* c :
         std::initializer_list<QWidget*>{w->Text1, w->Text2, w->List1, w->btn_copy_left, w->btn_copy_right})
        EXPECT_EQ(HelpContextId(c), 1250) << c->objectName().toStdString();
    // The tab order the window was designed with.
    EXPECT_EQ(TabOrder(w),
              (QList<QWidget*>{w->Text1, w->Text2, w->List1, w->btn_copy_left, w->btn_copy_right}));
}

TEST(UnitConverterWindow, PickingAndEnteringConvertsBothWays) {
    TestRun run;
    UnitConverter* w = OpenWith(run, kFixture);
    // Opened on inches to centimetres: 100 in.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("254"));

    struct Step {
        const char* name;
        int pick;          // the row clicked first, or -1
        bool left;         // typed into Text1 (else Text2)
        const char* text;  // typed, then Enter
        const char* text1;
        const char* text2;
    } steps[] = {
        {"2.54 forward: picking shows one inch", 0, true, nullptr, "1", "2.54"},
        {"2.54 forward: 100 on the left", -1, true, "100", "100", "254"},
        {"2.54 forward: 254 on the right", -1, false, "254", "100", "254"},
        {"C to F forward: picking", 1, true, nullptr, "1", "33.8"},
        {"C to F forward: 100 C", -1, true, "100", "100", "212"},
        {"C to F forward: 212 F back", -1, false, "212", "100", "212"},
        {"C to F forward: an empty left box", -1, true, "", "", "32"},
        {"F to C reverse: picking", 2, true, nullptr, "1", "-17.2222222222222"},
        {"F to C reverse: 212 F", -1, true, "212", "212", "100"},
        {"F to C reverse: 50 F", -1, true, "50", "50", "10"},
        {"F to C reverse: 100 C back", -1, false, "100", "212", "100"},
        {"F to C reverse: an empty right box", -1, false, "", "32", ""},
    };
    for (const Step& s : steps) {
        if (s.pick >= 0) Pick(w, s.pick);
        QLineEdit* box = s.left ? w->Text1 : w->Text2;
        if (s.text) {
            Enter(box, QString::fromLatin1(s.text));
            // Enter converts and the focus stays where it was.
            EXPECT_EQ(QApplication::focusWidget(), box) << s.name;
        }
        EXPECT_EQ(w->Text1->text(), QString::fromLatin1(s.text1)) << s.name;
        EXPECT_EQ(w->Text2->text(), QString::fromLatin1(s.text2)) << s.name;
    }
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(UnitConverterWindow, AFirstRecordStoredInReverseOpensOnItsHundredConverted) {
    TestRun run;
    UnitConverter* w = OpenWith(run, "F,C,1.8,32,0\r\nin,cm,2.54,0,-1\r\n");
    EXPECT_EQ(w->Text1->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("37.7777777777778"));  // (100 - 32) / 1.8
}

TEST(UnitConverterWindow, PickingResetsTheLeftBoxAndKeyMovesPick) {
    TestRun run;
    UnitConverter* w = OpenWith(run, kFixture);
    // Typed without Enter, then another conversion picked: the typing is dropped.
    w->Text1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w->Text1, QStringLiteral("55"));
    Pick(w, 1);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("33.8"));
    // A move through the list with the keys picks as a click does.
    Enter(w->Text1, QStringLiteral("100"));
    w->List1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->List1, Qt::Key_Down);
    Settle();
    EXPECT_EQ(w->List1->currentRow(), 2);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("-17.2222222222222"));
    QTest::keyClick(w->List1, Qt::Key_Home);
    Settle();
    EXPECT_EQ(w->Text2->text(), QStringLiteral("2.54"));
}

TEST(UnitConverterWindow, CopyTakesTheBoxAsItStandsAndFocusSelectsAll) {
    TestRun run;
    UnitConverter* w = OpenWith(run, kFixture);
    w->Text2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->Text2->selectedText(), QStringLiteral("254"));  // the whole text, to type over
    QTest::keyClicks(w->Text2, QStringLiteral("3.5 typed"));
    w->btn_copy_right->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("3.5 typed"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("100"));  // typing alone converts nothing
    w->btn_copy_left->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("100"));
}

TEST(UnitConverterWindow, AConversionWithNoResultEmptiesItsBoxWithOneBeep) {
    TestRun run;
    UnitConverter* w = OpenWith(run, "a,b,1E-308,5,0\r\nc,d,1E300,0,-1\r\n");
    // Opening on a factor so small that dividing by it overflows: both the pick and the 100 have
    // no result; one beep.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(run.fake().beeps, 1);
    // The other way the factor multiplies: 7 x 1E-308 + 5.
    Enter(w->Text2, QStringLiteral("7"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("5"));
    EXPECT_EQ(run.fake().beeps, 1);
    Pick(w, 1);
    Enter(w->Text1, QStringLiteral("1e10"));
    EXPECT_EQ(w->Text2->text(), QString());  // beyond the range of a double
    EXPECT_EQ(run.fake().beeps, 2);
    // A click that picks the failing conversion again beeps once, not once per signal.
    Pick(w, 0);
    EXPECT_EQ(w->Text2->text(), QString());
    EXPECT_EQ(run.fake().beeps, 3);
    for (const QString& t : {w->Text1->text(), w->Text2->text()}) {
        EXPECT_FALSE(t.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    }
}

TEST(UnitConverterWindow, AMissingTableLeavesAnEmptyWindowThatStillWorks) {
    TestRun run;
    QFile::remove(run.dataFolder() + kConversionFile);
    run.fake().expectMessage();
    UnitConverter* w = Open();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    const auto& m = run.fake().messages[0];
    EXPECT_TRUE(m.text.contains(QStringLiteral("CONVERSN.dat"))) << m.text.toStdString();
    EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(m.title, QStringLiteral("Kestrand Volmar Tessix"));
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("?"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Enter with no conversion does nothing; the copy buttons still copy their boxes.
    Enter(w->Text1, QStringLiteral("5"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("?"));
    Enter(w->Text2, QStringLiteral("6"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("5"));
    EXPECT_EQ(run.fake().beeps, 0);
    w->btn_copy_right->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("6"));
    w->List1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->List1, Qt::Key_Down);
    Settle();
    EXPECT_EQ(w->Text1->text(), QStringLiteral("5"));
    EXPECT_EQ(run.fake().messages.size(), 1u);
}

TEST(UnitConverterWindow, ADamagedFileListsItsGoodRecordsAndSaysWhere) {
    QByteArray overfull;
    for (int i = 0; i < kListFileCapacity + 5; ++i) overfull += "in,mm,25.4,0,-1\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int listed;
        const char* says;
    } cases[] = {
        {"empty", "", 0, "CONVERSN.dat holds no record, so the list of conversions is empty."},
        {"more than 1001", overfull, 1001,
         "CONVERSN.dat holds more records than the 1001 the window takes: 5 more were not read."},
        {"cut short", "in,mm,25.4,0,-1\r\nft,m,0.3048\r\n", 1,
         "CONVERSN.dat, line 2: 3 fields where 5 are expected. 1 line was left out."},
        {"not a number", "in,mm,25.4,0,-1\r\nin,cm,2.54,0,-1\r\nft,m,x,0,-1\r\nyd,m,0.9144,0,-1\r\n", 3,
         "CONVERSN.dat, line 3: field 3 is not a number. 1 line was left out."},
    };
    for (const Case& c : cases) {
        TestRun run;
        run.fake().expectMessage();
        UnitConverter* w = OpenWith(run, c.bytes);
        EXPECT_EQ(w->List1->count(), c.listed) << c.name;
        ASSERT_EQ(run.fake().messages.size(), 1u) << c.name;
        const QString text = run.fake().messages[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("CONVERSN.dat"))) << c.name;
        EXPECT_EQ(text, QString::fromLatin1(c.says)) << c.name;
        EXPECT_EQ(w->Text1->text(), QString::fromLatin1(c.listed ? "100" : "1")) << c.name;
        EXPECT_EQ(w->Text2->text(), QString::fromLatin1(c.listed ? "2540" : "?")) << c.name;
    }
}

TEST(UnitConverterWindow, ShowingItAgainKeepsItsState) {
    TestRun run;
    UnitConverter* w = OpenWith(run, kFixture);
    Pick(w, 2);
    Enter(w->Text1, QStringLiteral("50"));
    EXPECT_EQ(ShowWindow(QString::fromLatin1(UnitConverter::kName)), w);
    EXPECT_EQ(w->List1->currentRow(), 2);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("50"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("10"));
}
