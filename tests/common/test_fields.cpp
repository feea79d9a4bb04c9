// A numeric box selects its whole text when the focus arrives, but not when the focus only comes
// back from a popup (the box's own context menu): Paste or Delete from that menu must act on the
// user's selection, not on the whole text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include "common/fields.h"
#include "support/test_run.h"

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

}  // namespace
