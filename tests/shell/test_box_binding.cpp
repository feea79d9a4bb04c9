// The binding of a window's boxes to the fields of its calc struct: read once into the struct,
// written back with only the changed boxes touched and one beep for a run that failed, found by
// field.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "common/window_parts.h"
#include "shell/kit/box_binding.h"
#include "support/test_run.h"

using namespace kvt;

namespace {

struct Texts {
    QString a, b, c, picked;
    bool operator==(const Texts&) const = default;
};

struct Form {
    QWidget window;
    QLineEdit* A = NewBox(&window, "A", 0);
    QLineEdit* B = NewBox(&window, "B", 0);
    QLineEdit* C = NewBox(&window, "C", 0);
    QComboBox* list = NewCombo(&window, "list", 0, true);
    BoxBinding<Texts> boxes{{A, &Texts::a}, {B, &Texts::b}, {C, &Texts::c}, {list, &Texts::picked}};
};

struct Result {
    Texts texts;
    bool failed = false;
};

}  // namespace

TEST(BoxBinding, ReadsEveryBoxIntoItsFieldAndFindsTheBoxOfAField) {
    Form f;
    f.A->setText(QStringLiteral("1"));
    f.C->setText(QStringLiteral("3"));
    f.list->setEditText(QStringLiteral("typed"));
    EXPECT_EQ(f.boxes.read(), (Texts{"1", "", "3", "typed"}));
    EXPECT_EQ(f.boxes.of(&Texts::b), f.B);
    EXPECT_EQ(f.boxes.of(&Texts::picked), nullptr);  // a list is no box
}

TEST(BoxBinding, WritesOnlyChangedBoxesAndBeepsOnceForAFailedRun) {
    test::TestRun run(false);
    Form f;
    f.A->setText(QStringLiteral("12"));
    f.A->setCursorPosition(1);
    f.list->setEditText(QStringLiteral("kept"));
    f.boxes.write(Texts{"12", "2", "", "never written"}, true);
    EXPECT_EQ(f.A->cursorPosition(), 1);  // unchanged: not written
    EXPECT_EQ(f.boxes.read(), (Texts{"12", "2", "", "kept"}));
    EXPECT_EQ(run.fake().beeps, 1);

    // One writer for an action of several steps: one beep however many fail.
    ResultWriter action;
    f.boxes.write(action, Result{Texts{"x", "y", "z", ""}, true});
    f.boxes.write(action, Texts{"x", "y", "w", ""}, true, {&Texts::c});
    EXPECT_EQ(f.boxes.read(), (Texts{"x", "y", "w", "kept"}));
    EXPECT_EQ(run.fake().beeps, 2);

    // Only the fields named; a run that did not fail is silent.
    f.boxes.write(Result{Texts{"p", "q", "r", ""}, false});
    f.boxes.write(Texts{"0", "0", "0", ""}, false, {&Texts::b});
    EXPECT_EQ(f.boxes.read(), (Texts{"p", "0", "r", "kept"}));
    EXPECT_EQ(run.fake().beeps, 2);
}
