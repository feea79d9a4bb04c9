// The Engineering Constants list and the Orders of Magnitude card, driven as a user drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTest>

#include "common/platform.h"
#include "common/registry.h"
#include "math/constant_window.h"
#include "math/order_of_mag_window.h"
#include "shell/general.h"
#include "support/qstring_print.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using kvt::test::OpenActive;
using kvt::test::Settle;
using kvt::test::TestRun;

namespace {

// The list is already filled when this returns, so a test constructs its TestRun first and puts
// any file of its own in place beforehand.
CONSTANT* Open() { return OpenActive<CONSTANT>(QString::fromLatin1(CONSTANT::kName)); }

// The bytes are written before the window opens because the list, and any message about the file,
// is checked straight after opening; a file written later would come too late for those checks.
CONSTANT* OpenWith(TestRun& run, const QByteArray& bytes) {
    run.writeDataFile(kConstantsFile, bytes);
    return Open();
}

// Rows count from 0. visualItemRect answers in viewport coordinates, so the click goes to the
// viewport and not to the list itself; the row must exist and be scrolled into view for its centre
// to be hit.
void Pick(CONSTANT* w, int row) {
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {},
                      w->List1->visualItemRect(w->List1->item(row)).center());
    Settle();
}

// One record for each way a line can be laid out: a plain short name, a quoted name that holds a
// comma and exceeds the 40-character column, and a quoted value that holds a comma.
const QByteArray kFixture =
    "Universal G.,6.67E-11\r\n"
    "\"A name of forty-five characters, cut at forty\",2.5\r\n"
    "Atmosphere,\"101,325 Pa\"\r\n";

}  // namespace

TEST(ConstantWindow, OpensOnTheFirstConstantOfTheRealList) {
    TestRun run;
    CONSTANT* w = Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ENGINEERING  CONSTANTS"));
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w->List1->count(), static_cast<int>(w->constants.size()));
    // A loose lower bound, so constants can be added to the real file without touching this test
    // while a list cut short still fails.
    EXPECT_GT(w->List1->count(), 20);
    EXPECT_EQ(w->List1->currentRow(), 0);
    const QFontMetrics fm(w->List1->font());
    // The narrowest and widest letters advancing equally shows a fixed-pitch font. The columns are
    // lined up with blanks alone, so a proportional font would leave the values ragged.
    EXPECT_EQ(fm.horizontalAdvance(u'i'), fm.horizontalAdvance(u'M'));
    EXPECT_EQ(w->List1->palette().color(QPalette::Base), QColor(192, 192, 192));
    // Every item is shown whole: the list is as wide as its longest item.
    int widest = 0;
    for (int i = 0; i < w->List1->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(w->List1->item(i)->text()));
    EXPECT_LE(widest, w->List1->viewport()->width());
    // No row has been clicked yet: Copy has to work from row 0, which opening made current.
    w->Command4->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("299792458 m/s (exact)"));
}

TEST(ConstantWindow, ButtonsStandAndTabInTheirOrder) {
    TestRun run(false);
    CONSTANT* w = OpenWith(run, kFixture);
    EXPECT_EQ(w->Command4->text(), QStringLiteral("Copy to Clipboard"));
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Print"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("Help"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("Exit"));
    EXPECT_LT(w->Command4->x(), w->Command3->x());
    EXPECT_LT(w->Command3->x(), w->Command2->x());
    EXPECT_LT(w->Command2->x(), w->Command1->x());
    // QRect::bottom() is the last pixel row inside the list, so a greater y puts the button wholly
    // below it.
    EXPECT_GT(w->Command1->y(), w->List1->geometry().bottom());
    QList<QWidget*> order;
    // The focus chain is a ring, so the walk ends on meeting a widget already collected. Widgets
    // that Tab does not stop at are passed over. The expected order runs from the list to Exit and
    // then leftwards, the reverse of how the buttons stand.
    for (QWidget* c = w->List1; c && !order.contains(c); c = c->nextInFocusChain())
        if (c->focusPolicy() & Qt::TabFocus) order << c;
    EXPECT_EQ(order, (QList<QWidget*>{w->List1, w->Command1, w->Command2, w->Command3, w->Command4}));
    EXPECT_EQ(QApplication::focusWidget(), w->List1);
    for (QWidget* c :
         std::initializer_list<QWidget*>{w, w->List1, w->Command1, w->Command2, w->Command3, w->Command4})
        EXPECT_EQ(HelpContextId(c), 1240) << c->objectName().toStdString();
}

TEST(ConstantWindow, ItemsAndCopiedValues) {
    TestRun run(false);
    CONSTANT* w = OpenWith(run, kFixture);
    ASSERT_EQ(w->List1->count(), 3);
    // A 12-character name padded to 40, three blanks, the value at character 45.
    EXPECT_EQ(w->List1->item(0)->text(),
              QStringLiteral(" Universal G.") + QString(28, u' ') + QStringLiteral("   6.67E-11"));
    // Copy right after opening: exactly the first value.
    w->Command4->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("6.67E-11"));
    // A name of 45 characters cut to 40; its value still at character 45.
    EXPECT_EQ(w->List1->item(1)->text(), QStringLiteral(" A name of forty-five characters, cut at    2.5"));
    // A quoted value with a comma: shown and copied whole, without its quotes.
    EXPECT_TRUE(w->List1->item(2)->text().endsWith(QStringLiteral("   101,325 Pa")));
    // Also sets the starting point for the Up key below: from row 2 it moves to row 1, whose value
    // is 2.5.
    Pick(w, 2);
    w->Command4->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("101,325 Pa"));
    // The keys move the selection that Copy reads.
    QTest::keyClick(w->List1, Qt::Key_Up);
    w->Command4->click();
    EXPECT_EQ(run.fake().clipText, QStringLiteral("2.5"));
}

TEST(ConstantWindow, FilesThatCannotBeReadInFull) {
    QByteArray overfull;
    // One record beyond the capacity, the smallest overflow: 1002 records give 1001 listed and 1
    // reported as not read. The table below spells these figures out, so they change with
    // kListFileCapacity.
    for (int i = 0; i < kListFileCapacity + 1; ++i) overfull += "c,1\r\n";
    // A case marked missing never writes its bytes. The count listed also decides what Copy should
    // give, so a case that lists anything needs 1 as its first value.
    struct Case {
        const char* name;
        bool missing;
        QByteArray bytes;
        int listed;
        const char* says;
    } cases[] = {
        {"missing", true, "", 0, "CONSTNTS.dat cannot be read, so the list of constants is empty."},
        {"empty", false, "", 0, "CONSTNTS.dat holds no record, so the list of constants is empty."},
        {"a last name without its value", false, "a,1\r\nb\r\n", 1,
         "CONSTNTS.dat, line 2: 1 field where 2 are expected. 1 line was left out."},
        {"more than 1001", false, overfull, 1001,
         "CONSTNTS.dat holds more records than the 1001 the window takes: 1 more was not read."},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        // Announced before opening, since the message comes up while the window opens.
        run.fake().expectMessage();
        CONSTANT* w = c.missing ? Open() : OpenWith(run, c.bytes);
        EXPECT_EQ(w->List1->count(), c.listed) << c.name;
        ASSERT_EQ(run.fake().messages.size(), 1u) << c.name;
        const auto& m = run.fake().messages[0];
        EXPECT_TRUE(m.text.contains(QStringLiteral("CONSTNTS.dat"))) << c.name;
        EXPECT_EQ(m.text, QString::fromLatin1(c.says)) << c.name;
        EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation) << c.name;
        EXPECT_EQ(m.title, QStringLiteral("Kestrand Volmar Tessix")) << c.name;
        // With nothing selected Copy does nothing.
        run.fake().clipText = QStringLiteral("before");
        w->Command4->click();
        EXPECT_EQ(run.fake().clipText, c.listed ? QStringLiteral("1") : QStringLiteral("before")) << c.name;
        // Unloaded while this case's TestRun still lives, so the next case opens a new window on
        // its own file.
        UnloadWindow(CONSTANT::kName);
    }
}

TEST(OrderofMagCard, ShowsTheFourteenPrefixesAndOkClosesIt) {
    TestRun run(false);
    auto* w = OpenActive<OrderofMag>(QString::fromLatin1(OrderofMag::kName));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ORDERS  OF  MAGNITUDE"));
    EXPECT_EQ(w->helpContextId(), 1260);
    EXPECT_EQ(HelpContextId(w->Command1), 1260);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Multiplier         Prefix          Symbol"));
    EXPECT_TRUE(w->Label1->font().underline());
    ASSERT_EQ(w->Label2.size(), 14u);
    ASSERT_EQ(w->Label3.size(), 14u);
    EXPECT_EQ(w->Label2[0]->text(), QStringLiteral("10                 tera             T"));
    EXPECT_EQ(w->Label2[5]->text(), QStringLiteral("10                 deka             da"));
    EXPECT_EQ(w->Label2[9]->text(), QStringLiteral("10                 micro            u"));
    EXPECT_EQ(w->Label2[13]->text(), QStringLiteral("10                 atto             a"));
    // Indexed like the rows. The null at 5 is deka, 10 to the first power, which is written
    // without an exponent.
    const char* exponents[] = {"12", "9",  "6",  "3",  "2",   nullptr, "-1",
                               "-2", "-3", "-6", "-9", "-12", "-15",   "-18"};
    for (int i = 0; i < 14; ++i) {
        const QString row = w->Label2[i]->text();
        EXPECT_TRUE(row.startsWith(QStringLiteral("10 "))) << i;
        // The prefix column starts at character 19 and is 17 wide: "10" and 17 blanks, then "tera"
        // and 13 blanks, which puts the symbol at 36.
        EXPECT_EQ(row.mid(19, 17).trimmed(), QString::fromLatin1(kPrefixRows[i].prefix)) << i;
        EXPECT_EQ(row.mid(36), QString::fromLatin1(kPrefixRows[i].symbol)) << i;
        if (i > 0) {
            EXPECT_EQ(w->Label2[i]->y() - w->Label2[i - 1]->y(), Px(240)) << i;
        }
        if (!exponents[i]) {
            // A row without an exponent has a null pointer here, not an empty label, so code that
            // walks Label3 must test each entry.
            EXPECT_EQ(w->Label3[i], nullptr) << i;
            continue;
        }
        ASSERT_NE(w->Label3[i], nullptr) << i;
        EXPECT_EQ(w->Label3[i]->text(), QString::fromLatin1(exponents[i])) << i;
        // Raised above its row, just right of the "10".
        EXPECT_EQ(w->Label2[i]->y() - w->Label3[i]->y(), Px(60)) << i;
        const QFontMetrics fm(w->Label2[i]->font());
        EXPECT_EQ(w->Label3[i]->x(), w->Label2[i]->x() + fm.horizontalAdvance(QStringLiteral("10"))) << i;
    }
    // Nothing is cut off: every label lies inside the card, above the button.
    for (QLabel* l : w->findChildren<QLabel*>()) {
        // geometry() is relative to a label's parent, so this comparison holds for labels placed
        // directly on the card.
        EXPECT_TRUE(w->rect().contains(l->geometry())) << l->objectName().toStdString();
        // An invalid size hint has a width of -1, which would pass the next check without proving
        // that the text fits.
        EXPECT_GE(l->sizeHint().width(), 0);
        EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
        EXPECT_LT(l->geometry().bottom(), w->Command1->y()) << l->objectName().toStdString();
    }
    EXPECT_EQ(w->Command1->text(), QStringLiteral("OK"));
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
    QTest::keyClick(w->Command1, Qt::Key_Return);
    Settle();
    // Asked by name after events have settled, because w may no longer point to a live window once
    // the card has closed.
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(OrderofMag::kName));
}
