// The kit pieces a window is built from: controls placed by a table in twips, lines between twip
// points, an entry picked as a click picks it, a pick by the user alone, the Enter key, captions
// with their units, options without a frame, a box that vets each character key, and the menu item
// the registry says shows a window; windows placed on the screen and sized, lists indented by
// depth, text views and menu strips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextBrowser>
#include <vector>

#include "common/fields.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "shell/kit/focus_arrival.h"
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

TEST(CharacterKeyField, TheHandlerSeesEachCharacterKeyFirstMaySwallowItAndTabKeepsTheCaret) {
    kvt::test::TestRun run;
    QWidget window;
    QLineEdit* before = NewBox(&window, "before", 0);
    QLineEdit* box = NewBox(&window, "box", 0);
    PlaceInTwips({{before, 0, 0, 1500, 300}, {box, 0, 450, 1500, 300}});
    int calls = 0;
    int enters = 0;
    bool swallow = false;
    CharacterKeyField(box, [&](bool enter) {
        ++calls;
        enters += enter ? 1 : 0;
        return swallow;
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Backspace);
    // The arrows and Delete are no characters: the handler never sees them.
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(box->text(), QString());
    swallow = true;
    QTest::keyClicks(box, QStringLiteral("9"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(enters, 1);

    box->setText(QStringLiteral("123"));
    box->setCursorPosition(1);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 1);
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

TEST(CaptionGrid, ACaptionLineStandsInTheBoxColumnAndItsCaptionNamesItsFirstControl) {
    QWidget window;
    QLabel* a = NewCaption(&window, "a", QStringLiteral("a ="));
    QLineEdit* box = NewBox(&window, "box", 0, 60);
    QLabel* after = NewLabel(&window, "after", QStringLiteral("-->"));
    QLineEdit* next = NewBox(&window, "next", 0, 40);
    QLabel* b = NewCaption(&window, "b", QStringLiteral("b ="));
    QLineEdit* wide = NewBox(&window, "wide", 0, 200);
    QGridLayout* grid =
        CaptionGrid({CaptionLine(a, Row(10, {box, after, next, Stretch()})), {b, wide}}, 8, 8);
    ASSERT_NE(grid->itemAtPosition(0, 1)->layout(), nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), a);
    EXPECT_EQ(a->buddy(), box);
    // The line keeps its controls side by side from the column's left edge, however wide the column.
    window.setLayout(grid);
    window.adjustSize();
    EXPECT_EQ(box->x(), wide->x());
    EXPECT_EQ(after->x(), box->x() + box->width() + 10);
    EXPECT_LT(next->x() + next->width(), wide->x() + wide->width());
}

TEST(CaptionColumn, RowsAndTabOrderMadeFromATableOfBoxes) {
    QWidget window;
    std::vector<CaptionRow> rows;
    std::vector<QWidget*> order;
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = NewBox(&window, ArrayName("Text1", i).constData(), 0);
        rows.emplace_back(NewCaption(&window, ArrayName("Label1", i).constData()), box);
        order.insert(order.begin(), box);  // last box first
    }
    QGridLayout* grid = CaptionColumn(rows, 8, 6);
    EXPECT_EQ(grid->itemAtPosition(2, 1)->widget(), rows[2].box);
    EXPECT_EQ(grid->rowStretch(3), 1);  // the height to spare below the last row
    SetTabOrder(order);
    // The next control Tab reaches (the captions take no focus).
    const auto next = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(next(rows[2].box), rows[1].box);
    EXPECT_EQ(next(rows[1].box), rows[0].box);
    delete grid;
}

TEST(OnFocusArrival, TabAClickAndTheWindowsOwnFocusArriveButActivationDoesNot) {
    QWidget window;
    QLineEdit* watched = NewBox(&window, "watched", 0);
    int arrivals = 0;
    OnFocusArrival(watched, [&] { ++arrivals; });
    const auto focusIn = [&](Qt::FocusReason reason) {
        QFocusEvent e(QEvent::FocusIn, reason);
        QApplication::sendEvent(watched, &e);
    };
    focusIn(Qt::TabFocusReason);
    focusIn(Qt::MouseFocusReason);
    focusIn(Qt::OtherFocusReason);
    EXPECT_EQ(arrivals, 3);
    focusIn(Qt::ActiveWindowFocusReason);
    focusIn(Qt::PopupFocusReason);
    EXPECT_EQ(arrivals, 3);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(watched, &out);
    EXPECT_EQ(arrivals, 3);
}

TEST(FixListToLines, WideEnoughForTheCharactersAndTallForTheRowsKeepingTheEntries) {
    QWidget window;
    QListWidget* empty = NewList(&window, "empty", 0);
    QListWidget* filled = NewList(&window, "filled", 0);
    filled->addItems({"one", "two"});
    FixListToLines(empty, 20, 5);
    FixListToLines(filled, 20, 5);
    EXPECT_EQ(empty->count(), 0);
    EXPECT_EQ(filled->count(), 2);
    EXPECT_EQ(empty->size(), filled->size());
    EXPECT_EQ(empty->minimumSize(), empty->maximumSize());
    EXPECT_GE(empty->width(), QFontMetrics(empty->font()).horizontalAdvance(QString(20, u'0')));
    EXPECT_EQ(filled->height(), 5 * filled->sizeHintForRow(0) + 2 * filled->frameWidth());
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

TEST(WindowOnScreen, CentredOnTheScreenCornerPlacedAndSized) {
    QWidget window;
    SizeInTwips(&window, 6000, 4500);
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_EQ(window.minimumSize(), QSize(0, 0));  // the user may still resize it

    for (ScreenArea area : {ScreenArea::Whole, ScreenArea::Available}) {
        CentreOnScreen(&window, area);
        const QScreen* screen = window.screen();
        ASSERT_NE(screen, nullptr);
        const QRect g = area == ScreenArea::Whole ? screen->geometry() : screen->availableGeometry();
        EXPECT_EQ(window.pos(), QPoint(g.x() + g.width() / 2 - 200, g.y() + g.height() / 2 - 150));
    }
    PutInTopLeftCorner(&window);
    EXPECT_EQ(window.pos(), QPoint(0, 0));
}

TEST(FixedSizeAtLeast, TheSizeTheControlsNeedButNoSmallerThanGiven) {
    struct Case {
        int width, height;  // twips, 0: no least
        bool wider, taller;
    };
    for (const Case& c :
         {Case{0, 0, false, false}, Case{0, 15000, false, true}, Case{15000, 0, true, false}}) {
        QWidget window;
        QLabel* label = NewLabel(&window, "label", QStringLiteral("A caption of some length"));
        window.setLayout(Row({label}));
        const QSize need = window.sizeHint();
        FixedSizeAtLeast(&window, c.width, c.height);
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.width(), c.wider ? 1000 : need.width());
        EXPECT_EQ(window.height(), c.taller ? 1000 : need.height());
    }
}

TEST(IndentByDepth, EachEntryStandsInByItsDepth) {
    QWidget window;
    QListWidget* list = NewList(&window, "Dir1", 0);
    IndentByDepth(list, 12);
    auto* root = new QListWidgetItem(QStringLiteral("/"), list);
    auto* sub = new QListWidgetItem(QStringLiteral("data"), list);
    SetEntryDepth(sub, 2);
    const QStyleOptionViewItem option;
    const QSize rootSize = list->itemDelegate()->sizeHint(option, list->indexFromItem(root));
    const QSize plain = QStyledItemDelegate().sizeHint(option, list->indexFromItem(sub));
    EXPECT_EQ(list->itemDelegate()->sizeHint(option, list->indexFromItem(sub)).width(), plain.width() + 24);
    EXPECT_EQ(rootSize, QStyledItemDelegate().sizeHint(option, list->indexFromItem(root)));
}

TEST(NewTextView, ReadOnlyAndItsLinksLeftToTheWindow) {
    QWidget window;
    QTextBrowser* view = NewTextView(&window, "txt_help");
    EXPECT_EQ(view->objectName(), "txt_help");
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_FALSE(view->openLinks());
    QMenuBar* bar = NewMenuStrip(&window, "menu_bar");
    EXPECT_EQ(bar->objectName(), "menu_bar");
    EXPECT_FALSE(bar->isNativeMenuBar());
}
