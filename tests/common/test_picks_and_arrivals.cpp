// Picks from a list and arrivals of the focus in a box, as the window kit reports them: a pick of
// the entry already selected is a pick too (once per pick, however the list reports it), a plain
// box keeps its caret when Tab brings the focus, and a list that selects its text on arrival does
// so on a click into it as well.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/window_parts.h"
#include "support/test_run.h"

using kvt::test::Settle;

namespace {

// A window holding one control under test and a box to take the focus elsewhere.
struct Form {
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    QLineEdit* elsewhere = new QLineEdit(&window);

    template <class W>
    W* add(W* w) {
        layout->addWidget(w);
        return w;
    }
    void show() {
        layout->addWidget(elsewhere);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(OnPicked, ADropDownListRunsItsHandlerOncePerPickAndOnAPickOfTheSelectedEntry) {
    kvt::test::TestRun run;
    Form form;
    auto* list = form.add(new QComboBox(&form.window));
    list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    list->setCurrentIndex(-1);
    int picks = 0;
    kvt::OnPicked(list, &form.window, [&] { ++picks; });
    form.show();

    struct Step {
        const char* what;
        std::function<void()> act;
        int picks;  // the handler's runs after the step
    };
    const Step steps[] = {
        {"the window's own selection", [&] { list->setCurrentIndex(1); }, 1},
        {"a pick of another entry, reported as a change and then an activation",
         [&] {
             list->setCurrentIndex(2);
             emit list->activated(2);
         },
         2},
        {"a pick of the entry already selected, reported as an activation alone",
         [&] { emit list->activated(2); }, 3},
        {"the arrow key: the next entry",
         [&] {
             list->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(list, Qt::Key_Up);
         },
         4},
        {"the same entry picked again after the change has settled", [&] { emit list->activated(1); }, 5},
        {"no entry", [&] { list->setCurrentIndex(-1); }, 5},
    };
    for (const Step& s : steps) {
        s.act();
        Settle();
        EXPECT_EQ(picks, s.picks) << s.what;
    }
}

TEST(OnPicked, AListBoxRunsItsHandlerOncePerClickAndOnAClickOfTheCurrentEntry) {
    kvt::test::TestRun run;
    Form form;
    auto* list = form.add(new QListWidget(&form.window));
    list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    int picks = 0;
    kvt::OnPicked(list, &form.window, [&] { ++picks; });
    form.show();
    const auto click = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        Settle();
    };

    list->setCurrentRow(0);  // the window's own selection
    EXPECT_EQ(picks, 1);
    click(1);  // another entry: one run, not two
    EXPECT_EQ(picks, 2);
    click(1);  // the current entry again
    EXPECT_EQ(picks, 3);
    // A press on one entry released on another is no click of either.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    Settle();
    EXPECT_EQ(picks, 3);
    QTest::keyClick(list, Qt::Key_Down);  // the keys move the entry: a change
    EXPECT_EQ(picks, 4);
}

TEST(FieldArrival, APlainBoxKeepsItsCaretWhateverBringsTheFocusAndANumericBoxSelects) {
    kvt::test::TestRun run;
    Form form;
    auto* plain = form.add(new QLineEdit(&form.window));
    auto* numeric = form.add(new QLineEdit(&form.window));
    kvt::FieldFilter::install(plain, kvt::FieldKind::Plain, {}, kvt::AfterEnter::NoTab);
    kvt::NumericField(numeric);
    form.show();
    for (const Qt::FocusReason reason :
         {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(static_cast<int>(reason));
        for (QLineEdit* box : {plain, numeric}) {
            box->setText(QStringLiteral("12345"));
            box->setCursorPosition(2);
            form.elsewhere->setFocus(Qt::OtherFocusReason);
            box->setFocus(reason);
            Settle();
            ASSERT_EQ(QApplication::focusWidget(), box);
        }
        EXPECT_FALSE(plain->hasSelectedText());
        EXPECT_EQ(plain->cursorPosition(), 2);
        EXPECT_EQ(numeric->selectedText(), QStringLiteral("12345"));
    }
    // A real Tab from the box before it.
    plain->setCursorPosition(4);
    form.elsewhere->setFocus(Qt::OtherFocusReason);
    QWidget::setTabOrder(form.elsewhere, plain);
    QTest::keyClick(form.elsewhere, Qt::Key_Tab);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), plain);
    EXPECT_FALSE(plain->hasSelectedText());
    EXPECT_EQ(plain->cursorPosition(), 4);
}

TEST(FieldArrival, AListThatSelectsOnArrivalDoesSoOnAClickIntoItsText) {
    kvt::test::TestRun run;
    Form form;
    auto* list = form.add(new QComboBox(&form.window));
    list->setEditable(true);
    list->addItems({QStringLiteral("9 x 4"), QStringLiteral("10 x 4")});
    list->setCurrentIndex(-1);
    list->setEditText(QStringLiteral("9 x 4"));
    kvt::SelectOnArrival(list);
    form.show();
    const auto away = [&] {
        form.elsewhere->setFocus(Qt::OtherFocusReason);
        Settle();
        ASSERT_FALSE(list->lineEdit()->hasSelectedText());
    };

    away();
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton, {}, QPoint(4, list->lineEdit()->height() / 2));
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->lineEdit()->selectedText(), QStringLiteral("9 x 4")) << "a click";
    // A second click, in a list that has the focus already, places the caret as usual.
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton, {}, QPoint(4, list->lineEdit()->height() / 2));
    EXPECT_FALSE(list->lineEdit()->hasSelectedText());

    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        away();
        list->setFocus(reason);
        Settle();
        EXPECT_EQ(list->lineEdit()->selectedText(), QStringLiteral("9 x 4")) << static_cast<int>(reason);
    }
}

}  // namespace
