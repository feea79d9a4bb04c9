// What a box does when the focus arrives in it, in the windows whose boxes keep their caret: Tab
// (forwards or backwards) brings the focus without selecting the text, as a click does; and the
// blower wheel list, which selects its whole text on every arrival, a click into it included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "common/registry.h"
#include "common/tool_window.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// Gives the focus to another control of the window, then to `box` for `reason`.
void Arrive(ToolWindow* w, QWidget* box, Qt::FocusReason reason) {
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c != box && c->isVisible() && c->focusPolicy() != Qt::NoFocus && !c->isAncestorOf(box) &&
            c != box->parentWidget()) {
            c->setFocus(Qt::OtherFocusReason);
            if (QApplication::focusWidget() == c) break;
        }
    Settle();
    box->setFocus(reason);
    Settle();
}

}  // namespace

TEST(BoxArrival, BoxesThatKeepTheirCaretSelectNothingWhenTabBringsTheFocus) {
    struct Row {
        const char* window;
        std::vector<const char*> boxes;
    };
    const Row rows[] = {
        {"Sched40", {"gpm", "fpm"}},
        {"SheetMet", {"txt_area", "txt_total_weight"}},
        {"OHMS_LAW", {"Text1", "Text2", "Text3"}},
        {"pipedata", {"txt_gpm"}},
    };
    for (const Row& row : rows) {
        TestRun run;
        auto* w = OpenActive<ToolWindow>(QString::fromLatin1(row.window));
        ASSERT_NE(w, nullptr) << row.window;
        for (const char* name : row.boxes) {
            auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << row.window << " " << name;
            for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
                SCOPED_TRACE(testing::Message() << row.window << " " << name << ", reason " << reason);
                box->setText(QStringLiteral("12345"));
                box->setCursorPosition(3);
                Arrive(w, box, reason);
                ASSERT_EQ(QApplication::focusWidget(), box);
                EXPECT_FALSE(box->hasSelectedText());
                EXPECT_EQ(box->cursorPosition(), 3);
            }
        }
    }
}

TEST(BoxArrival, TheTabKeyMovesBetweenOhmsLawBoxesWithoutSelecting) {
    TestRun run;
    auto* w = OpenActive<ToolWindow>(QStringLiteral("OHMS_LAW"));
    auto* text1 = w->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* text2 = w->findChild<QLineEdit*>(QStringLiteral("Text2"));
    text2->setText(QStringLiteral("230"));
    text1->setFocus(Qt::OtherFocusReason);
    Settle();
    QTest::keyClick(text1, Qt::Key_Tab);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), text2);
    EXPECT_FALSE(text2->hasSelectedText());
    // Typing adds to the text rather than replacing it.
    QTest::keyClick(text2, Qt::Key_End);
    QTest::keyClicks(text2, QStringLiteral("0"));
    EXPECT_EQ(text2->text(), QStringLiteral("2300"));
}

TEST(BoxArrival, TheBlowerWheelListSelectsItsTextOnEveryArrival) {
    TestRun run;
    auto* w = OpenActive<ToolWindow>(QStringLiteral("BLOWERS"));
    auto* wheel = w->findChild<QComboBox*>(QStringLiteral("CMB_WHEEL"));
    auto* cfm = w->findChild<QLineEdit*>(QStringLiteral("txt_cfm"));
    ASSERT_NE(wheel, nullptr);
    const QString name = wheel->currentText();
    ASSERT_FALSE(name.isEmpty());
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        Arrive(w, wheel, reason);
        EXPECT_EQ(wheel->lineEdit()->selectedText(), name) << reason;
    }
    // A click into the text, the focus being elsewhere.
    cfm->setFocus(Qt::OtherFocusReason);
    Settle();
    QLineEdit* edit = wheel->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 3, edit->height() / 2));
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), wheel);
    EXPECT_EQ(edit->selectedText(), name);
    // The flow box, a numeric box, selects on a Tab as before.
    cfm->setCursorPosition(1);
    Arrive(w, cfm, Qt::TabFocusReason);
    EXPECT_EQ(cfm->selectedText(), cfm->text());
}
