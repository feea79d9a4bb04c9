// A numeric box selects its whole text when the focus arrives, but not when the focus only comes
// back from a popup (the box's own context menu): Paste or Delete from that menu must act on the
// user's selection, not on the whole text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/refusal.h"
#include "support/fake_platform.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

namespace {

TEST(NumericField, APopupClosingKeepsTheUsersSelection) {
    kvt::test::TestRun run;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    kvt::NumericField(box);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setText(QStringLiteral("12345"));
    other->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(box->selectedText(), QStringLiteral("12345"));

    box->setSelection(1, 2);
    QMenu menu;
    menu.addAction(QStringLiteral("Paste"));
    menu.popup(box->mapToGlobal(QPoint(5, 5)));
    QApplication::processEvents();
    menu.hide();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), QStringLiteral("23"));
}

// Enter in an editable list: the list, not its text box, holds the focus and takes the keys. Enter
// runs the handler once with the typed text, is swallowed (the list adds no entry of the typed
// text) and moves the focus on.
TEST(ListEnterField, AnEditableListTakesEnter) {
    kvt::test::TestRun run;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QComboBox(&window);
    auto* next = new QLineEdit(&window);
    layout->addWidget(list);
    layout->addWidget(next);
    list->setEditable(true);
    list->addItems({QStringLiteral("one"), QStringLiteral("two")});
    int entered = 0;
    QString seen;
    kvt::ListEnterField(list, [&] {
        ++entered;
        seen = list->currentText();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), list);

    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(list, QStringLiteral("four"));
    QTest::keyClick(list, Qt::Key_Return);
    kvt::test::Settle();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(seen, QStringLiteral("four"));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

}  // namespace

// A refusal puts the box's accepted text back, selected, with the focus in it and no Tab after the
// Enter; the texts a window accepts are those of the last action that wrote results and refused
// nothing after. An emptied box stays empty.
TEST(Refuse, TheAcceptedTextComesBackAndTheFocusStays) {
    kvt::test::TestRun run;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* speed = new QLineEdit(&window);
    auto* result = new QLineEdit(&window);
    layout->addWidget(speed);
    layout->addWidget(result);
    kvt::NumericField(speed, [&] {
        if (kvt::ReadNumber(speed->text()) <= 0) {
            kvt::Refuse(speed, QStringLiteral("Speed must be more than 0."));
            return;
        }
        kvt::ResultWriter out;
        out.writeText(result, speed->text() + QStringLiteral(" rpm"));
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    kvt::test::EnterText(speed, QStringLiteral("1750"));
    EXPECT_EQ(result->text(), QStringLiteral("1750 rpm"));
    EXPECT_EQ(QApplication::focusWidget(), result);  // the Enter's Tab
    run.fake().expectMessage();
    kvt::test::EnterText(speed, QStringLiteral("-5"));
    EXPECT_EQ(run.fake().lastMessage(), QStringLiteral("Speed must be more than 0."));
    EXPECT_EQ(run.fake().messages.back().title, kvt::kProductTitle);
    EXPECT_EQ(speed->text(), QStringLiteral("1750"));
    EXPECT_EQ(speed->selectedText(), QStringLiteral("1750"));
    EXPECT_EQ(QApplication::focusWidget(), speed);
    EXPECT_EQ(result->text(), QStringLiteral("1750 rpm"));

    run.fake().expectMessage();
    kvt::test::EnterText(speed, QString());
    EXPECT_EQ(speed->text(), QString()) << "an emptied box is the user's to fill";

    // A refusal after the action's first write keeps the texts from being accepted.
    speed->setText(QStringLiteral("900"));
    {
        kvt::ResultWriter out;
        out.writeText(result, QStringLiteral("900 rpm"));
        run.fake().expectMessage();
        kvt::Refuse(result, QStringLiteral("refused"));
    }
    EXPECT_EQ(kvt::AcceptedText(speed), QStringLiteral("1750"));
    kvt::RefuseWithBeep(speed);
    EXPECT_EQ(speed->text(), QStringLiteral("1750"));
    EXPECT_EQ(run.fake().beeps, 1);
}
