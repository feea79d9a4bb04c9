// The three shape browsers as a user meets them: opened for a family as the Structural menu
// opens them, the first row shown without a selection, picks, the captions of both unit systems,
// and the faults of the shape table, each with one warning and a window that stays usable.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/platform.h"
#include "common/registry.h"
#include "materials/shape_sketch.h"
#include "materials/steelang_window.h"
#include "materials/stl_chan_window.h"
#include "materials/wbeams_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// What a Structural menu item does: unload the window, store the request, show the window.
template <class W>
W* Request(const char* section, const char* title, const char* material = nullptr, bool si = false) {
    // Any open copy goes away before the globals change, so each request is tested on a newly
    // opened window. A pointer from an earlier request for the same class must not be used past
    // this point; take the one returned here.
    UnloadWindow(QString::fromLatin1(W::kName));
    Settle();
    General& g = GENERAL();
    g.units_si = si;
    g.shape_section = QString::fromLatin1(section);
    g.shape_title = QString::fromLatin1(title);
    // A null material leaves the global as an earlier request stored it. The beam and channel
    // tests pass none, and the angle tests name "Steel" or "Aluminum".
    if (material) g.shape_material = QString::fromLatin1(material);
    return OpenActive<W>(QString::fromLatin1(W::kName));
}

// Boxes are looked up by object name, and case counts. findChild gives null for a name no line
// edit has, and the result is used unchecked, so the names must match the window's exactly.
QStringList Texts(QWidget* w, std::initializer_list<const char*> boxes) {
    QStringList t;
    for (const char* b : boxes) t << w->findChild<QLineEdit*>(QString::fromLatin1(b))->text();
    return t;
}

// The texts of a window's bound boxes, in the order the binding declares them.
template <class T>
QStringList Texts(const BoxBinding<T>& boxes) {
    QStringList t;
    for (const auto& b : boxes.bound()) t << b.box->text();
    return t;
}

// In Qt, setCurrentIndex alone does not send activated; that signal stands for a user's choice. It
// is sent by hand here, also when the index is already the current one, so a row can be picked
// twice.
void Pick(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The order follows the table's fields after the name. A record "C42,42,2,3,4,5,6,7,8,420" puts 42
// in txtwsize, 2 in txtwwt and so on up to 420 in txtx.
const std::initializer_list<const char*> kChannelBoxes = {
    "txtwsize", "txtwwt", "txtwweb", "txtwflange", "txtwflangethk", "txtwarea", "TXTWIXX", "TXTWIYY", "txtx"};

}  // namespace

TEST(Wbeams, OpensOnRowOneWithoutASelectionAndPicksRewriteTheBoxes) {
    TestRun run;
    Wbeams* w = Request<Wbeams>("[STEEL W-BEAMS]", "Steel W-Beams");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Steel W-Beams"));
    EXPECT_EQ(GENERAL().table_file, QStringLiteral("structre.dat"));
    // The first row shows while the index stays -1, so the index cannot tell which row the boxes
    // hold right after opening.
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_EQ(w->Combo1->currentText(), w->Combo1->itemText(0));
    // The blanks count in this comparison: each number takes six characters, filled on the left,
    // with two blanks on either side of the x.
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral(" 4.160  x   4.060"));
    const QStringList first = Texts(w->boxes);
    EXPECT_EQ(first, (QStringList{"13", "4.16", "0.28", "4.06", "0.345", "3.83", "11.3", "3.86"}));
    // Leaving row one and coming back proves that opening the window and picking index 0 fill the
    // boxes with the same texts.
    Pick(w->Combo1, 5);
    EXPECT_NE(Texts(w->boxes), first);
    Pick(w->Combo1, 0);
    EXPECT_EQ(Texts(w->boxes), first);
    // Typing into the list's edit field and pressing Enter picks nothing.
    QTest::keyClicks(w->Combo1->lineEdit(), QStringLiteral("8"));
    QTest::keyClick(w->Combo1->lineEdit(), Qt::Key_Return);
    // By default an editable QComboBox adds typed text as a new item on Enter, which would make
    // the count 194 here.
    EXPECT_EQ(w->Combo1->count(), 193);
    EXPECT_EQ(Texts(w->boxes), first);
    EXPECT_TRUE(run.fake().messages.empty());
    // The same menu item again lists each row once.
    w = Request<Wbeams>("[STEEL W-BEAMS]", "Steel W-Beams");
    // The count would be 386 if a second opening added its rows to those of the first.
    EXPECT_EQ(w->Combo1->count(), 193);
}

TEST(Wbeams, CaptionsAndItemsOfBothUnitSystems) {
    TestRun run;
    // The same section name is asked for in both passes. Only units_si differs, and it decides the
    // table file, the captions and whether an item shows a designation or depth x flange.
    for (bool si : {false, true}) {
        Wbeams* w = Request<Wbeams>("[STEEL S-BEAMS]", "Steel S-Beams", nullptr, si);
        EXPECT_EQ(w->Label7->text(), si ? QStringLiteral("Designation") : QStringLiteral("Depth x Flange"));
        EXPECT_EQ(w->lblsize->text(), si ? QStringLiteral("Depth (mm)") : QStringLiteral("Depth (in)"));
        EXPECT_EQ(w->Label6->text(), si ? QStringLiteral("I x-x (mm4)") : QStringLiteral("I x-x (in4)"));
        EXPECT_EQ(w->Combo1->itemText(0),
                  si ? QStringLiteral("S75X8.5") : QStringLiteral(" 3.000  x   2.330"));
        EXPECT_EQ(GENERAL().table_file, si ? QStringLiteral("structrm.dat") : QStringLiteral("structre.dat"));
    }
}

TEST(ShapeWindows, FaultsGiveOneWarningAndAUsableWindow) {
    // One run carries three faults in a row. The message list is cleared before the second and the
    // third, so each count of 1 covers that fault alone.
    TestRun run;
    // A missing table.
    QFile::remove(run.dataFolder() + QStringLiteral("structre.dat"));
    // Announced before the request because the warning comes up while the window opens, not
    // afterwards.
    run.fake().expectMessage();
    Wbeams* w = Request<Wbeams>("[STEEL W-BEAMS]", "Steel W-Beams");
    // An ASSERT rather than an EXPECT, since the next lines index messages[0] and must not run on
    // an empty list.
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(run.fake().messages[0].text.contains(QStringLiteral("structre.dat")));
    EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(w->Combo1->count(), 0);
    EXPECT_TRUE(w->txtwdepth->text().isEmpty());
    // Both buttons are pressed with no row loaded, so neither may depend on a picked shape. The
    // registry lookup below then shows that Exit really removed the window.
    w->Command4->click();  // Print works
    Settle();
    w->Command3->click();  // Exit unloads
    Settle();
    EXPECT_EQ(WindowRegistry::instance().find(QString::fromLatin1(Wbeams::kName)), nullptr);

    // A family not in the table.
    run.fake().messages.clear();
    // QFile::copy does not overwrite an existing file. It works here because the table was removed
    // at the start of the test.
    QFile::copy(kvt::test::SourceDataDir() + QStringLiteral("/structre.dat"),
                run.dataFolder() + QStringLiteral("structre.dat"));
    run.fake().expectMessage();
    // The blank before the closing bracket is intended. The shipped table has "[STEEL CHANNELS]",
    // so one extra character is enough for the family not to be found.
    stl_chan* c = Request<stl_chan>("[STEEL CHANNELS ]", "Steel Channels");
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(run.fake().messages[0].text.contains(QStringLiteral("[STEEL CHANNELS ]")));
    EXPECT_TRUE(run.fake().messages[0].text.contains(QStringLiteral("structre.dat")));
    EXPECT_EQ(c->Combo1->count(), 0);

    // Rows that cannot be read are left out and named; the rows around them are listed.
    run.fake().messages.clear();
    run.writeDataFile(QStringLiteral("structre.dat"),
                      "[STEEL W-BEAMS]\r\nh\r\nh\r\n"
                      "A,1,2,3,4,5,6,7,8\r\nB,1,2,x,4,5,6,7,8\r\nC,1,2\r\nD,1,2,3,4,5,6,7,8\r\n");
    run.fake().expectMessage();
    w = Request<Wbeams>("[STEEL W-BEAMS]", "Steel W-Beams");
    EXPECT_EQ(w->Combo1->count(), 2);
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text,
              "structre.dat, line 5: field 4 is not a number. 2 lines were left out.");
}

TEST(stl_chan, NinetyNineRowsFillTheListAndAPickRewritesEveryBox) {
    TestRun run;
    // One row more than the list takes. Each record carries its own number i in the second field
    // and 10 times i in the last, so the boxes tell which row they came from.
    QByteArray bytes = "[STEEL CHANNELS]\r\nh\r\nh\r\n";
    for (int i = 1; i <= 100; ++i)
        bytes += "C" + QByteArray::number(i) + "," + QByteArray::number(i) + ",2,3,4,5,6,7,8," +
                 QByteArray::number(i * 10) + "\r\n";
    run.writeDataFile(QStringLiteral("structre.dat"), bytes);
    run.fake().expectMessage();
    stl_chan* c = Request<stl_chan>("[STEEL CHANNELS]", "Steel Channels");
    EXPECT_EQ(c->Combo1->count(), 99);
    // Index 98 is the 99th row, so it is the last record, C100, that was dropped and not an
    // earlier one.
    EXPECT_EQ(c->Combo1->itemText(98), QStringLiteral("C99"));
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(run.fake().messages[0].text.contains(QStringLiteral("99")));
    // Indexes start at 0, so 41 is the row C42, with 42 in the first box and 420 in the last.
    Pick(c->Combo1, 41);
    EXPECT_EQ(Texts(c, kChannelBoxes), (QStringList{"42", "2", "3", "4", "5", "6", "7", "8", "420"}));
}

TEST(stl_chan, RealFamiliesInBothSystems) {
    TestRun run;
    for (bool si : {false, true}) {
        stl_chan* c = Request<stl_chan>("[STEEL CHANNELS]", "Steel Channels", nullptr, si);
        // Channels carry the same caption in both systems, unlike the beams, whose caption changes
        // with the units.
        EXPECT_EQ(c->Label1->text(), QStringLiteral("Designation"));
        const int row = c->Combo1->findText(si ? QStringLiteral("C250X22.8") : QStringLiteral("C10X15.3"));
        // findText gives -1 for an absent item. Stopping here keeps the pick below from running
        // with no row.
        ASSERT_GE(row, 0);
        Pick(c->Combo1, row);
        // Both rows are the same section: 10 in is 254 mm, and 67.3 in4 times 25.4 to the fourth
        // power is about 28.0 million mm4. Large values are expected as plain digits, without an
        // exponent.
        const QStringList metric = {"254", "22.8", "6.1", "66", "11.1", "2890", "28000000", "945000", "16.1"};
        const QStringList inch = {"10", "15.3", "0.24", "2.6", "0.436", "4.48", "67.3", "2.27", "0.634"};
        EXPECT_EQ(Texts(c, kChannelBoxes), si ? metric : inch);
    }
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(SteelAng, FirstRowMasksAndTheUnitSystemItLoadedIn) {
    TestRun run;
    SteelAng* a = Request<SteelAng>("[STEEL UNEQUAL ANGLES]", "Steel Unequal Angles", "Steel");
    const QStringList first = Texts(a->boxes);
    Pick(a->Combo1, 0);
    EXPECT_EQ(Texts(a->boxes), first);
    const int row = a->Combo1->findText(QStringLiteral("6.000  x  4.000  x  0.500"));
    ASSERT_GE(row, 0);
    Pick(a->Combo1, row);
    // Compared character by character, so the forms matter: 0.5 keeps its leading zero, while .976
    // in the eighth box has none.
    EXPECT_EQ(Texts(a->boxes), (QStringList{"6", "4", "0.5", "16.256", "4.777", "1.965", "17.253", ".976",
                                            "6.156", "1.68", "3.549"}));
    // Switching to metric units while the window is open changes neither captions nor masks.
    GENERAL().units_si = true;
    // Picked again so that the boxes are written after the switch. Without this the check would
    // only see the text left by the earlier pick.
    Pick(a->Combo1, row);
    EXPECT_EQ(a->TXTaIXX->text(), QStringLiteral("17.253"));
    EXPECT_EQ(a->Label8->text(), QStringLiteral("I x-x (in4)"));

    // Only a new request brings the metric captions and masks, because the window is unloaded and
    // then loads with units_si set.
    a = Request<SteelAng>("[STEEL EQUAL ANGLES]", "Steel Equal Angles", "Steel", true);
    const int l100 = a->Combo1->findText(QStringLiteral("100  x  100  x  10"));
    ASSERT_GE(l100, 0);
    Pick(a->Combo1, l100);
    EXPECT_EQ(a->txt_area->text(), QStringLiteral("1915"));
    EXPECT_EQ(a->txtaweight->text(), QStringLiteral("15.036"));
    // A moment in mm4 is shown without decimals, while the weight above keeps three.
    EXPECT_FALSE(a->TXTaIXX->text().contains(u'.'));
    EXPECT_EQ(a->Label8->text(), QStringLiteral("I x-x (mm4)"));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(SteelAng, AFamilyWithoutRowsShowsAnEmptyList) {
    TestRun run;
    // The next heading follows directly after the two h lines, so the family is found but has no
    // rows. Unlike a family that is not in the table, this is no fault and gives no message.
    run.writeDataFile(QStringLiteral("structre.dat"),
                      "[STEEL EQUAL ANGLES]\r\nh\r\nh\r\n[STEEL UNEQUAL ANGLES]\r\n");
    SteelAng* a = Request<SteelAng>("[STEEL EQUAL ANGLES]", "Steel Equal Angles", "Steel");
    EXPECT_EQ(a->Combo1->count(), 0);
    EXPECT_EQ(a->Combo1->currentText(), QString());
    for (const QString& t : Texts(a->boxes)) EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(ShapeWindows, AMissingFamilyShowsAnEmptyListAfterItsWarning) {
    // A shape table that holds steel angles only (the Structural menu offers aluminium all the same).
    for (const bool si : {false, true}) {
        // A new run for each unit system, so the table written for one pass and its messages do
        // not reach the other.
        TestRun run;
        run.writeDataFile(si ? QStringLiteral("structrm.dat") : QStringLiteral("structre.dat"),
                          "[STEEL EQUAL ANGLES]\r\nh\r\nh\r\n4,4,0.5,0.375,0.25\r\n");
        for (const char* family : {"[ALUMINUM EQUAL ANGLES]", "[ALUMINUM UNEQUAL ANGLES]"}) {
            run.fake().expectMessage();
            SteelAng* a = Request<SteelAng>(family, "Aluminum Angles", "Aluminum", si);
            EXPECT_EQ(run.fake().messages.size(), 1u) << family;
            // Cleared inside the loop so that the second family's warning is again counted from
            // zero.
            run.fake().messages.clear();
            EXPECT_EQ(a->Combo1->count(), 0) << family;
            EXPECT_EQ(a->Combo1->currentText(), QString()) << family;
            for (const QString& t : Texts(a->boxes)) EXPECT_TRUE(t.isEmpty()) << family;
        }
        run.fake().expectMessage();
        Wbeams* w = Request<Wbeams>("[NO SUCH BEAMS]", "Beams", nullptr, si);
        EXPECT_EQ(w->Combo1->currentText(), QString());
        run.fake().expectMessage();
        stl_chan* c = Request<stl_chan>("[NO SUCH CHANNELS]", "Channels", nullptr, si);
        EXPECT_EQ(c->Combo1->currentText(), QString());
    }
}

TEST(ShapeWindows, ButtonsStandApartAndTheAngleSketchesAreReadable) {
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "metric" : "U.S.");
        TestRun run;
        // Print and Exit read as two buttons.
        const auto gap = [](const ShapeWindow* w) {
            // QRect::right() is the last pixel inside the rectangle, hence the extra 1. With Print
            // ending at pixel 99 and Exit starting at 108, the gap is 108 - 99 - 1 = 8.
            // Overlapping or swapped buttons give a negative value.
            return w->Command3->geometry().left() - w->Command4->geometry().right() - 1;
        };
        EXPECT_GE(gap(Request<Wbeams>("[STEEL W-BEAMS]", "Steel W-Beams", nullptr, si)), 8);
        EXPECT_GE(gap(Request<stl_chan>("[STEEL CHANNELS]", "Steel Channels", nullptr, si)), 8);
        SteelAng* a = Request<SteelAng>("[STEEL EQUAL ANGLES]", "Steel Equal Angles", "Steel", si);
        EXPECT_GE(gap(a), 8);

        // The angle window at its design size: the right-hand column and the sketches at their
        // places, every caption shown whole.
        EXPECT_EQ(a->width(), Px(6060));
        EXPECT_EQ(a->height(), Px(4116));
        for (QLineEdit* box : {a->TXT_Y, a->TXTaIXX, a->txt_x, a->TXTaiYY, a->txt_z, a->txtaizz}) {
            EXPECT_EQ(box->x(), Px(4200)) << box->objectName().toStdString();
            EXPECT_EQ(box->width(), Px(1095)) << box->objectName().toStdString();
        }
        for (QLabel* l : a->findChildren<QLabel*>()) {
            // A label narrower than its size hint would cut its caption, and one outside the
            // window's rectangle would be clipped by the window.
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
            EXPECT_TRUE(a->rect().contains(l->geometry())) << l->objectName().toStdString();
        }
        for (QLabel* l : {a->lblx, a->Label8, a->lbly, a->Label1, a->lblz, a->Label6}) {
            // The captions end on one common edge at 3240 + 915 = 4155, which leaves 45 units
            // before the boxes at 4200. A longer caption therefore grows to the left, and the next
            // check keeps it off the weight box.
            EXPECT_EQ(l->geometry().right() + 1, Px(3240 + 915)) << l->objectName().toStdString();
            EXPECT_GT(l->x(), a->txtaweight->geometry().right()) << l->objectName().toStdString();
        }
        EXPECT_EQ(a->Picture1->pos(), QPoint(Px(5400), Px(1000)));
        EXPECT_EQ(a->Picture2->pos(), QPoint(Px(5400), Px(1900)));
        EXPECT_EQ(a->Picture3->pos(), QPoint(Px(5400), Px(2800)));

        // The angle's three sketches: large enough to read, inside the window, clear of every box,
        // button and one another.
        const QList<QWidget*> sketches = {a->Picture1, a->Picture2, a->Picture3};
        QList<QWidget*> others;
        // findChildren also returns nested widgets, such as the line edit inside an editable combo
        // box. Their geometry is relative to their own parent, so only direct children can be
        // compared with the sketches.
        for (QWidget* c : a->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPushButton*>(c) || qobject_cast<QComboBox*>(c))
                if (c->parentWidget() == a) others << c;
        for (QWidget* s : sketches) {
            EXPECT_GE(s->width(), 43) << s->objectName().toStdString();
            EXPECT_GE(s->height(), 43) << s->objectName().toStdString();
            EXPECT_TRUE(a->rect().contains(s->geometry())) << s->objectName().toStdString();
            // The sketches are added to the list so they are also tested against one another. A
            // sketch is skipped against itself, because a rectangle always intersects itself.
            for (QWidget* o : others + sketches)
                if (o != s) {
                    EXPECT_FALSE(s->geometry().intersects(o->geometry()))
                        << s->objectName().toStdString() << " on " << o->objectName().toStdString();
                }
        }
    }
}
