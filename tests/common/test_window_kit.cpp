// The kit pieces a window is built from: controls placed by a table in twips, lines between twip
// points, an entry picked as a click picks it, a pick by the user alone, the Enter key, captions with their
// units, options without a frame, and the menu item the registry says shows a window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include "common/fields.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "support/test_run.h"

using namespace kvt;

TEST(PlaceInTwips, PlacesEachControlAndKeepsTheOwnSizeWhereNoneIsGiven) {
    QWidget window;
    QLineEdit* box = NewBox(&window, "box", 0);
    QLabel* label = NewLabel(&window, "label", QStringLiteral("Leg 1 (in)"));
    QLabel* pixelled = NewLabel(&window, "pixelled", QStringLiteral("x"));
    PlaceInTwips(
        {{box, 2340, 180, 1815, 315}, {label, 120, 240}, {pixelled, Twips(37), Twips(11), 0, Twips(9)}});
    EXPECT_EQ(box->geometry(), QRect(156, 12, 121, 21));
    EXPECT_EQ(label->pos(), QPoint(8, 16));
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(pixelled->geometry(), QRect(37, 11, pixelled->sizeHint().width(), 9));

    FixedTwipSize(&window, 6060, 4116);
    EXPECT_EQ(window.minimumSize(), QSize(404, 274));
    EXPECT_EQ(window.maximumSize(), QSize(404, 274));
}

TEST(NewTwipLine, ALinePixelThickWithBothEndsIncludedAndAFrameOfTheStyleGiven) {
    QWidget window;
    QFrame* across = NewTwipLine(&window, "Line1", 3480, 4260, 4380, 4260);
    QFrame* down = NewTwipLine(&window, "Line2", 3480, 4260, 3480, 4380);
    EXPECT_EQ(across->objectName(), "Line1");
    EXPECT_EQ(across->geometry(), QRect(232, 284, 61, 1));
    EXPECT_EQ(down->geometry(), QRect(232, 284, 1, 9));
    EXPECT_EQ(across->frameShape(), QFrame::HLine);
    EXPECT_EQ(down->frameShape(), QFrame::VLine);
    EXPECT_EQ(ArrayName("Text1", 3), QByteArray("Text1(3)"));

    QFrame* panel = NewFrame(&window, "Panel3D1", QFrame::Panel | QFrame::Raised, 2);
    EXPECT_EQ(panel->objectName(), "Panel3D1");
    EXPECT_EQ(panel->frameStyle(), QFrame::Panel | QFrame::Raised);
    EXPECT_EQ(panel->lineWidth(), 2);
}

TEST(PickEntry, TheEntryBecomesCurrentAndTheTextEvenOverTypedText) {
    QWidget window;
    QComboBox* list = NewTypedList(&window, "list", 0, 80, 8);
    list->addItems({QStringLiteral("A"), QStringLiteral("B")});
    QSignalSpy changes(list, &QComboBox::currentIndexChanged);
    PickEntry(list, 1);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(list->currentText(), "B");
    EXPECT_EQ(changes.count(), 1);
    // Typed over, then picked again: the entry's text comes back, with no change of selection.
    list->setEditText(QStringLiteral("typed"));
    PickEntry(list, 1);
    EXPECT_EQ(list->currentText(), "B");
    EXPECT_EQ(changes.count(), 1);
    // No entry there: nothing selected, the text empty.
    for (int none : {-1, 2}) {
        PickEntry(list, 1);
        PickEntry(list, none);
        EXPECT_EQ(list->currentIndex(), -1) << none;
        EXPECT_EQ(list->currentText(), "") << none;
    }
}

TEST(OnUserPick, APickBringsTheEntrysTextBackAndTheWindowsOwnSelectionRunsNothing) {
    QWidget window;
    QComboBox* list = NewTypedList(&window, "list", 0, 80, 8);
    list->addItems({QStringLiteral("A"), QStringLiteral("B")});
    int runs = 0;
    QString seen;
    OnUserPick(list, &window, [&] {
        ++runs;
        seen = list->currentText();
    });
    // The window's own selection is no pick.
    PickEntry(list, 1);
    list->setCurrentIndex(0);
    EXPECT_EQ(runs, 0);
    // The user picks the current entry over typed text: its text is back before the handler runs.
    list->setEditText(QStringLiteral("typed"));
    emit list->activated(0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, "A");
    emit list->activated(1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(seen, "B");
}

TEST(IsEnterKey, ReturnAndKeypadEnterWithCtrlOrAltLeftToTheControlUnlessAsked) {
    const QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    const QKeyEvent pad(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    const QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    const QKeyEvent alt(QEvent::KeyPress, Qt::Key_Enter, Qt::AltModifier);
    const QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    const QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(IsEnterKey(&ret));
    EXPECT_TRUE(IsEnterKey(&pad));
    EXPECT_FALSE(IsEnterKey(&ctrl));
    EXPECT_FALSE(IsEnterKey(&alt));
    EXPECT_TRUE(IsEnterKey(&ctrl, EnterHeld::Any));
    EXPECT_TRUE(IsEnterKey(&alt, EnterHeld::Any));
    EXPECT_FALSE(IsEnterKey(&release, EnterHeld::Any));
    EXPECT_FALSE(IsEnterKey(&tab, EnterHeld::Any));
}

TEST(CaptionGrid, UnitsStandInAThirdColumn) {
    QWidget window;
    QLabel* a = NewCaption(&window, "a", QStringLiteral("a ="));
    QLineEdit* box = NewBox(&window, "box", 0);
    QLabel* unit = NewLabel(&window, "unit", QStringLiteral("(in)"));
    QLabel* b = NewCaption(&window, "b", QStringLiteral("b ="));
    QLineEdit* other = NewBox(&window, "other", 0);
    QGridLayout* grid = CaptionGrid({{a, box, unit}, RowGap(12), {b, other}}, 8, 8);
    EXPECT_EQ(grid->itemAtPosition(0, 2)->widget(), unit);
    EXPECT_EQ(grid->itemAtPosition(2, 1)->widget(), other);
    EXPECT_EQ(grid->itemAtPosition(2, 2), nullptr);
    EXPECT_EQ(a->buddy(), box);
    delete grid;
}

TEST(OneChoice, OptionsWithoutAFrameAreOneChoiceAmongThemselvesAlone) {
    QWidget window;
    QRadioButton* chain = NewOption(&window, "chain", QStringLiteral("Chain"), 7);
    QRadioButton* direct = NewOption(&window, "direct", QStringLiteral("Direct"), 7);
    QRadioButton* other = NewOption(&window, "other", QStringLiteral("Other"), 7);
    OneChoice({chain, direct});
    EXPECT_EQ(HelpContextId(chain), 7);
    chain->setChecked(true);
    other->setChecked(true);
    EXPECT_TRUE(chain->isChecked());
    direct->setChecked(true);
    EXPECT_FALSE(chain->isChecked());
    EXPECT_TRUE(other->isChecked());
}

TEST(Registry, TheMenuItemThatShowsAWindowIsTheRegisteredOne) {
    test::TestRun run(false);
    WindowRegistry& reg = WindowRegistry::instance();
    reg.add(
        QStringLiteral("KIT_PROBE"), [] { return new ToolWindow(QStringLiteral("KIT_PROBE")); },
        QStringLiteral("ProbeItem"));
    EXPECT_EQ(reg.shownBy(QStringLiteral("ProbeItem")), "KIT_PROBE");
    EXPECT_EQ(reg.shownBy(QStringLiteral("NoSuchItem")), "");
    reg.remove(QStringLiteral("KIT_PROBE"));
    EXPECT_EQ(reg.shownBy(QStringLiteral("ProbeItem")), "");
}
