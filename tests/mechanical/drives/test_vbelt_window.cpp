// The V-belt drive window driven as a user drives it: on the shipped catalogue, and on small
// catalogues written for a test.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "mechanical/drives/vbelt_padlock.h"
#include "mechanical/drives/vbelt_window.h"
#include "shell/general.h"
#include "shell/viewers/display_window.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

V_BELT* Open() { return OpenActive<V_BELT>(QString::fromLatin1(V_BELT::kName)); }

QByteArray Catalogue(std::initializer_list<const char*> records) {
    QByteArray bytes = "Type,Section,PD min,PD max,OD,Bore,Keyway,Part\r\nTest catalogue\r\n";
    for (const char* r : records) bytes += QByteArray(r) + "\r\n";
    return bytes;
}

QStringList Lines(const V_BELT* w) {
    QStringList out;
    for (int k = 0; k < w->List1->count(); ++k) out << w->List1->item(k)->text();
    return out;
}

QString Selected(const V_BELT* w) {
    const auto items = w->List1->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

QColor Base(const QWidget* box) { return box->palette().color(QPalette::Base); }

// A user's pick from a list: the entry whose text is `text`.
void Pick(QComboBox* list, const QString& text) {
    const int k = list->findText(text);
    ASSERT_GE(k, 0) << text.toStdString();
    list->setCurrentIndex(k);
    list->setEditText(QStringLiteral("typed over"));  // a pick replaces whatever was typed
    emit list->activated(k);
    Settle();
}

// A click on a line of the combination list: press, release, then the list's mouse-up.
void ClickLine(V_BELT* w, int row) {
    const QRect r = w->List1->visualItemRect(w->List1->item(row));
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, r.center());
    Settle();
}

bool Shown(const QWidget* c) { return !c->isHidden(); }

}  // namespace

TEST(VBeltWindow, OpensWithTheDefaultsAndAnAutoSelectedPair) {
    TestRun run;
    V_BELT* w = Open();
    EXPECT_EQ(w->windowTitle(), "V-BELT   DRIVE   CALCULATOR");
    EXPECT_EQ(w->TXT_DRIVER_RPM->text(), "1725");
    EXPECT_EQ(w->TXT_DRIVEN_RPM->text(), "1725");
    EXPECT_EQ(w->CMB_SECTION->currentText(), "A");
    EXPECT_EQ(w->CMB_DRIVER_SHAFT->currentText(), "5/8");
    EXPECT_EQ(w->CMB_DRIVEN_SHAFT->currentText(), "1");
    EXPECT_EQ(w->CMB_MOTOR_FRAME_SIZE->currentText(), "56");
    EXPECT_EQ(w->CMB_DRIVER_SHAFT->count(), 12);
    EXPECT_EQ(w->CMB_DRIVEN_SHAFT->count(), 15);
    EXPECT_EQ(w->CMB_MOTOR_FRAME_SIZE->count(), 8);
    // Both sides free after Auto Select.
    EXPECT_EQ(w->driver_row, 0);
    EXPECT_EQ(w->driven_row, 0);
    EXPECT_TRUE(Shown(w->pic_driver_unlocked));
    EXPECT_FALSE(Shown(w->pic_driver_locked));
    EXPECT_TRUE(Shown(w->pic_driven_unlocked));
    EXPECT_FALSE(Shown(w->pic_driven_locked));
    // The two 3.2 in sheaves: the last pair of the catalogue at 1725 rpm.
    EXPECT_EQ(w->CMB_DRIVER_PD->currentText(), " 3.2");
    EXPECT_EQ(w->CMB_DRIVEN_PD->currentText(), " 3.2");
    EXPECT_EQ(w->TXT_DRIVER_PART_NUMBER->text(), "A1F032-B10");
    EXPECT_EQ(w->TXT_DRIVEN_PART_NUMBER->text(), "A1F032-B16");
    EXPECT_EQ(w->TXT_DRIVER_OD->text(), "3.45");
    EXPECT_EQ(w->TXT_DRIVER_KEYWAY->text(), "3/16 x 3/32");
    EXPECT_EQ(w->TXT_DRIVEN_KEYWAY->text(), "1/4 x 1/8");
    EXPECT_EQ(w->TXT_DRIVER_BUSHING->text(), "");
    EXPECT_EQ(w->TXT_BEST_MATCH_RPM->text(), "1725");
    EXPECT_EQ(w->TXT_SPEED_RATIO->text(), "1.000");
    EXPECT_EQ(w->TXT_CENTER_DIST->text(), "8.84");
    // 2 x 8.84 + 1.57 x 6.90 = 28.513; 8.84 - 3.45 = 5.390.
    EXPECT_EQ(w->txt_belt_length->text(), "28.513");
    EXPECT_EQ(w->TXT_CLEARANCE->text(), "5.390");
    EXPECT_EQ(Base(w->TXT_CLEARANCE), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(w->TXT_BELT_NUMBER->text(), " A 27");
    EXPECT_EQ(w->TXT_BELT_PART_NUMBER->text(), "107027");
    EXPECT_EQ(w->TXT_HP_CORR->text(), "1.62");
    EXPECT_EQ(Base(w->TXT_HP_CORR), QColor(255, 255, 255));
    // The list holds the combinations near 1725 rpm, the chosen one marked.
    ASSERT_GT(w->List1->count(), 1);
    EXPECT_EQ(Selected(w), CombinationLine(1725, " 3.2", " 3.2"));
    for (const QString& line : Lines(w))
        EXPECT_LT(std::abs(ReadNumber(line.left(4)) - 1725), 100) << line.toStdString();
    // The window's own marking is no click of the user's.
    EXPECT_FALSE(w->list_clicked);
    EXPECT_FALSE(Shown(w->TXT_MIN_RPM));
    EXPECT_FALSE(Shown(w->Line[1]));
    EXPECT_EQ(run.fake().messages.size(), 0u);
}

TEST(VBeltWindow, SheaveTypeOptionsShowTheRangeAndLockBothSides) {
    TestRun run;
    V_BELT* w = Open();
    w->OPT_DRIVER_VARIABLE->click();
    Settle();
    for (QWidget* c : std::initializer_list<QWidget*>{w->LBL_MIN_RPM, w->LBL_MAX_RPM, w->TXT_MIN_RPM,
                                                      w->txt_max_rpm, w->Line[1], w->Line[7]})
        EXPECT_TRUE(Shown(c)) << c->objectName().toStdString();
    // Both sides locked to the last entries of the refilled lists.
    EXPECT_NE(w->driver_row, 0);
    EXPECT_NE(w->driven_row, 0);
    EXPECT_TRUE(Shown(w->pic_driver_locked));
    EXPECT_TRUE(Shown(w->pic_driven_locked));
    EXPECT_EQ(w->CMB_DRIVER_PD->currentText(), w->CMB_DRIVER_PD->itemText(w->CMB_DRIVER_PD->count() - 1));
    EXPECT_EQ(w->TXT_DRIVER_PART_NUMBER->text(), "A1V041-B10");  // 3.6 to 4.6 in, bored 5/8
    // 1725 x 4.6 / 3.2 and 1725 x 3.6 / 3.2.
    EXPECT_EQ(w->txt_max_rpm->text(), "2480");
    EXPECT_EQ(w->TXT_MIN_RPM->text(), "1941");
    EXPECT_EQ(Lines(w), BothLockedLines());

    w->OPT_DRIVER_FIXED->click();
    Settle();
    EXPECT_FALSE(Shown(w->TXT_MIN_RPM));
    EXPECT_FALSE(Shown(w->LBL_MAX_RPM));
    EXPECT_FALSE(Shown(w->Line[4]));
    EXPECT_NE(w->driver_row, 0);
    EXPECT_NE(w->driven_row, 0);
    EXPECT_EQ(w->TXT_DRIVER_PART_NUMBER->text(), "A1F030-B10");  // the last driver entry
}

TEST(VBeltWindow, PadlocksLockAndFreeASide) {
    TestRun run;
    V_BELT* w = Open();
    w->pic_driver_unlocked->click();
    Settle();
    EXPECT_NE(w->driver_row, 0);
    EXPECT_EQ(w->sheave_table.row(w->driver_row).partNumber, "A1F032-B10");
    EXPECT_TRUE(Shown(w->pic_driver_locked));
    EXPECT_FALSE(Shown(w->pic_driver_unlocked));
    // Locked driver: every fitting driven sheave is listed, however far from the wanted speed.
    EXPECT_EQ(w->List1->count(),
              PitchDiameterItems(w->sheave_table, {"A", "FIXED", "5/8", "1"}).driven.size());

    w->pic_driver_locked->click();
    Settle();
    EXPECT_EQ(w->driver_row, 0);
    EXPECT_TRUE(Shown(w->pic_driver_unlocked));
    EXPECT_FALSE(Shown(w->pic_driver_locked));
}

TEST(VBeltWindow, ClicksInTheCombinationList) {
    TestRun run;
    V_BELT* w = Open();
    // A listed pair: both sides lock to it and the list stays.
    const QStringList before = Lines(w);
    ASSERT_GE(before.size(), 2);
    const int row = 1;
    const ClickedPair p = ReadCombinationLine(before[row]);
    ClickLine(w, row);
    EXPECT_EQ(Lines(w), before);
    EXPECT_EQ(Selected(w), before[row]);
    ASSERT_NE(w->driver_row, 0);
    ASSERT_NE(w->driven_row, 0);
    EXPECT_EQ(ReadNumber(w->sheave_table.row(w->driver_row).pdMean), p.driverPd);
    EXPECT_EQ(ReadNumber(w->sheave_table.row(w->driven_row).pdMean), p.drivenPd);
    EXPECT_EQ(w->TXT_BEST_MATCH_RPM->text(), before[row].left(4).trimmed());
    EXPECT_TRUE(Shown(w->pic_driver_locked));
    EXPECT_TRUE(Shown(w->pic_driven_locked));

    // Both locked: a search lists the message lines; a click on one of them reads 0 for both
    // pitch diameters, matches no row and keeps the locks; the selection then shows the locked
    // pair's pitch diameters again.
    const int lockedDriver = w->driver_row;
    const int lockedDriven = w->driven_row;
    w->list_clicked = false;
    w->btn_select_sheaves_click();
    ASSERT_EQ(Lines(w), BothLockedLines());
    EXPECT_TRUE(w->List1->selectedItems().isEmpty());
    ClickLine(w, 1);
    EXPECT_EQ(w->driver_row, lockedDriver);
    EXPECT_EQ(w->driven_row, lockedDriven);
    EXPECT_EQ(w->CMB_DRIVER_PD->currentText(), w->sheave_table.row(lockedDriver).pdMean);
    EXPECT_EQ(w->CMB_DRIVEN_PD->currentText(), w->sheave_table.row(lockedDriven).pdMean);
    EXPECT_EQ(Lines(w), BothLockedLines());
}

TEST(VBeltWindow, EveryListedLineOfTheShippedCatalogueReadsBack) {
    TestRun run;
    V_BELT* w = Open();
    w->Command1_Click();
    const QStringList lines = Lines(w);
    for (int k = 0; k < lines.size(); ++k) {
        w->Command1_Click();  // both sides free, the list rebuilt
        ASSERT_EQ(Lines(w), lines);
        ClickLine(w, k);
        const ClickedPair p = ReadCombinationLine(lines[k]);
        EXPECT_EQ(ReadNumber(w->sheave_table.row(w->driver_row).pdMean), p.driverPd) << k;
        EXPECT_EQ(ReadNumber(w->sheave_table.row(w->driven_row).pdMean), p.drivenPd) << k;
        EXPECT_EQ(w->TXT_BEST_MATCH_RPM->text(), lines[k].left(4).trimmed()) << k;
    }
}

TEST(VBeltWindow, ANewSearchListsOnlyItsOwnCombinations) {
    TestRun run;
    V_BELT* w = Open();
    const QStringList at1725 = Lines(w);
    ASSERT_FALSE(at1725.isEmpty());
    for (int repeat = 0; repeat < 2; ++repeat) {
        EnterText(w->TXT_DRIVEN_RPM, QStringLiteral("1150"));
        const QStringList lines = Lines(w);
        ASSERT_FALSE(lines.isEmpty());
        for (const QString& line : lines)
            EXPECT_LT(std::abs(ReadNumber(line.left(4)) - 1150), 100) << line.toStdString();
        // The chosen pair's line is marked.
        const QString best = CombinationLine(w->kept.rpm, w->sheave_table.row(w->kept.driverRow).pdMean,
                                             w->sheave_table.row(w->kept.drivenRow).pdMean);
        EXPECT_EQ(w->List1->currentRow(), lines.indexOf(best));
        EXPECT_EQ(Selected(w), best);
        EXPECT_LT(std::abs(w->kept.rpm - 1150), 100);
        EXPECT_FALSE(w->list_clicked);
        EXPECT_NE(w->focusWidget(), w->TXT_DRIVEN_RPM);  // Enter moved the focus on
    }
    // The same search twice lists the same lines; back at 1725 the first list again.
    EnterText(w->TXT_DRIVEN_RPM, QStringLiteral("1725"));
    EXPECT_EQ(Lines(w), at1725);
    // A shaft pick searches afresh too.
    Pick(w->CMB_DRIVEN_SHAFT, QStringLiteral("1-1/4"));
    for (const QString& line : Lines(w))
        EXPECT_LT(std::abs(ReadNumber(line.left(4)) - 1725), 100) << line.toStdString();
    EXPECT_EQ(run.fake().messages.size(), 0u);
}

TEST(VBeltWindow, ASpeedOfZeroOrLessIsRefusedOnce) {
    TestRun run;
    V_BELT* w = Open();
    auto snapshot = [w] {
        return QStringList{w->TXT_BEST_MATCH_RPM->text(),     w->TXT_SPEED_RATIO->text(),
                           w->TXT_DRIVER_PART_NUMBER->text(), w->TXT_DRIVEN_PART_NUMBER->text(),
                           w->CMB_DRIVER_PD->currentText(),   w->CMB_DRIVEN_PD->currentText(),
                           w->txt_belt_length->text(),        w->TXT_HP_CORR->text()} +
               Lines(w);
    };
    const QStringList before = snapshot();
    const int driverRow = w->driver_row, drivenRow = w->driven_row;
    const QString driven = w->TXT_DRIVEN_RPM->text();
    size_t shown = 0;
    for (const char* speed : {"0", "-1725", "abc"}) {
        SCOPED_TRACE(speed);
        run.fake().expectMessage();
        EnterText(w->TXT_DRIVEN_RPM, QString::fromLatin1(speed));
        ASSERT_EQ(run.fake().messages.size(), ++shown);
        EXPECT_EQ(run.fake().messages.back().text, "Driven RPM must be more than 0.");
        EXPECT_EQ(run.fake().messages.back().style, Msg::OkOnly + Msg::Exclamation);
        EXPECT_EQ(run.fake().messages.back().title, kProductTitle);
        // The speed shows its accepted figure again, selected; nothing else changed.
        EXPECT_EQ(w->TXT_DRIVEN_RPM->text(), driven);
        EXPECT_EQ(w->TXT_DRIVEN_RPM->selectedText(), driven);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(w->driver_row, driverRow);
        EXPECT_EQ(w->driven_row, drivenRow);
    }
    // An action that runs several selections beside a speed typed without Enter refuses it once,
    // puts the accepted speed back and takes effect with it: Auto Select selects the same pair.
    w->TXT_DRIVEN_RPM->setText(QStringLiteral("0"));
    run.fake().expectMessage();
    w->Command1->click();
    Settle();
    EXPECT_EQ(run.fake().messages.size(), ++shown);
    EXPECT_EQ(w->TXT_DRIVEN_RPM->text(), driven);
    EXPECT_EQ(snapshot(), before);
    // A shaft picked likewise: the pick stands and its sheaves show (3/4 at the driver).
    w->TXT_DRIVEN_RPM->setText(QStringLiteral("-1"));
    run.fake().expectMessage();
    Pick(w->CMB_DRIVER_SHAFT, QStringLiteral("3/4"));
    EXPECT_EQ(run.fake().messages.size(), ++shown);
    EXPECT_EQ(w->TXT_DRIVEN_RPM->text(), driven);
    EXPECT_EQ(w->CMB_DRIVER_SHAFT->currentText(), "3/4");
    EXPECT_EQ(w->driver_bore, "3/4");
    EXPECT_EQ(run.fake().beeps, 0);
    // A speed above 0 searches again.
    EnterText(w->TXT_DRIVEN_RPM, QStringLiteral("1725"));
    EXPECT_EQ(run.fake().messages.size(), shown);
    EXPECT_EQ(w->TXT_BEST_MATCH_RPM->text(), "1725");
    // The driver speed likewise.
    const QStringList now = snapshot();
    const QString driver = w->TXT_DRIVER_RPM->text();
    run.fake().expectMessage();
    EnterText(w->TXT_DRIVER_RPM, QStringLiteral("-5"));
    ASSERT_EQ(run.fake().messages.size(), ++shown);
    EXPECT_EQ(run.fake().messages.back().text, "Driver RPM must be more than 0.");
    EXPECT_EQ(w->TXT_DRIVER_RPM->text(), driver);
    EXPECT_EQ(snapshot(), now);
}

TEST(VBeltWindow, TheClosestSpeedSoFarShowsWhileTheSearchRuns) {
    TestRun run;
    V_BELT* w = Open();
    QStringList shown;
    QObject::connect(w->TXT_BEST_MATCH_RPM, &QLineEdit::textChanged, [&](const QString& t) { shown << t; });
    EnterText(w->TXT_DRIVEN_RPM, QStringLiteral("1150"));
    // Each pair taken as the best so far, as its plain speed, each closer to 1150 than the one
    // before; then the chosen pair's speed in whole revolutions.
    const QString final = FormatWithMask(w->kept.rpm, QStringLiteral("0"));
    EXPECT_EQ(w->TXT_BEST_MATCH_RPM->text(), final);
    if (!shown.isEmpty() && shown.back() == final && final != NumberText(w->kept.rpm)) shown.removeLast();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.back(), NumberText(w->kept.rpm));
    for (int k = 1; k < shown.size(); ++k)
        EXPECT_LE(std::abs(ReadNumber(shown[k]) - 1150), std::abs(ReadNumber(shown[k - 1]) - 1150)) << k;
    EXPECT_TRUE(w->txt_loading->isHidden());
}

TEST(VBeltWindow, FarWantedSpeedEmptiesTheSheavesAndKeepsTheSpeedsAndRating) {
    TestRun run;
    V_BELT* w = Open();
    const QString rating = w->TXT_HP_CORR->text();
    EnterText(w->TXT_DRIVEN_RPM, QStringLiteral("99999"));
    for (QLineEdit* b :
         {w->TXT_DRIVER_PART_NUMBER, w->TXT_DRIVER_OD, w->TXT_DRIVEN_PART_NUMBER, w->TXT_DRIVEN_KEYWAY})
        EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
    EXPECT_EQ(w->CMB_DRIVER_PD->currentText(), "");
    EXPECT_EQ(w->TXT_BEST_MATCH_RPM->text(), "1725");
    EXPECT_EQ(w->TXT_SPEED_RATIO->text(), "1.000");
    EXPECT_EQ(w->TXT_HP_CORR->text(), rating);
    EXPECT_EQ(Base(w->TXT_HP_CORR), QColor(255, 255, 255));
}

TEST(VBeltWindow, ASearchWhoseChosenPairIsNotListedMarksNoLine) {
    TestRun run;
    // 1725 rpm: 4 to 4 gives 1725, 4 to 5 gives 1380.
    run.writeDataFile("SHEAVES.dat",
                      Catalogue({"FIXED,A,4,4,4.25,H,in bushing,H4", "FIXED,A,5,5,5.25,1,k,N5"}));
    V_BELT* w = Open();
    ASSERT_EQ(Selected(w), CombinationLine(1725, " 4", " 4"));
    // 1230: the closest pair is 1380, 150 off and not among the lines.
    EnterText(w->TXT_DRIVEN_RPM, QStringLiteral("1230"));
    EXPECT_EQ(Lines(w), QStringList());
    EXPECT_TRUE(w->List1->selectedItems().isEmpty());
    EXPECT_FALSE(w->list_clicked);
    EXPECT_EQ(w->TXT_BEST_MATCH_RPM->text(), "1380");
    EXPECT_EQ(w->TXT_DRIVEN_PART_NUMBER->text(), "N5");
}

TEST(VBeltWindow, CatalogueFaults) {
    {
        TestRun run;
        QFile::remove(run.dataFolder() + "SHEAVES.dat");
        run.fake().expectMessage();
        V_BELT* w = Open();
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].text,
                  "SHEAVES.dat cannot be read, so the pitch diameter lists stay empty.");
        EXPECT_EQ(run.fake().messages[0].style, Msg::Exclamation);
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
        EXPECT_EQ(w->CMB_DRIVER_PD->count(), 0);
        EXPECT_EQ(w->List1->count(), 0);
        EXPECT_FALSE(w->kept.taken());
        // Nothing divides 0 by 0: the speed boxes stay empty, and so does the layout.
        for (QLineEdit* b :
             {w->TXT_BEST_MATCH_RPM, w->TXT_SPEED_RATIO, w->TXT_MIN_RPM, w->txt_max_rpm, w->txt_belt_length,
              w->TXT_CLEARANCE, w->TXT_BELT_NUMBER, w->TXT_BELT_PART_NUMBER})
            EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
        // Still usable.
        EnterText(w->TXT_DRIVEN_RPM, QStringLiteral("870"));
        w->OPT_DRIVER_VARIABLE->click();
        w->Command1->click();
        Settle();
        EXPECT_EQ(w->TXT_BEST_MATCH_RPM->text(), "");
    }
    {
        TestRun run;
        run.writeDataFile("SHEAVES.dat", Catalogue({}));  // headings only
        run.fake().expectMessage();
        V_BELT* w = Open();
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].text,
                  "SHEAVES.dat holds no record, so the pitch diameter lists stay empty.");
        EXPECT_EQ(w->List1->count(), 0);
        EXPECT_EQ(w->TXT_SPEED_RATIO->text(), "");
        EXPECT_EQ(w->TXT_DRIVER_PART_NUMBER->text(), "");
    }
    {
        TestRun run;
        QByteArray bytes = "h1\r\nh2\r\n";
        for (int k = 1; k <= 251; ++k)
            bytes += "FIXED,A,4,4,4.25,H,in bushing,P" + QByteArray::number(k) + "\r\n";
        run.writeDataFile("SHEAVES.dat", bytes);
        run.fake().expectMessage();
        V_BELT* w = Open();
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].text,
                  "SHEAVES.dat holds more records than the 250 the window takes: 1 more was not read.");
        EXPECT_EQ(w->sheave_table.count(), 250);
        EXPECT_EQ(w->CMB_DRIVER_PD->count(), 250);
        EXPECT_EQ(w->TXT_DRIVER_PART_NUMBER->text(), "P250");
    }
}

TEST(VBeltWindow, BushedSheaves) {
    TestRun run;
    run.writeDataFile("SHEAVES.dat", Catalogue({"FIXED,A,4,4,4.25,H,in bushing,H4",
                                                "BUSHING,,1.125,1.125,1.125,1-1/8,k,BSH-1",
                                                "BUSHING,,1.125,1.125,1.125,1-1/8,k,BSH-2"}));
    V_BELT* w = Open();
    Pick(w->CMB_DRIVER_SHAFT, QStringLiteral("1-1/8"));
    EXPECT_EQ(w->TXT_DRIVER_BUSHING->text(), "H 1-1/8");
    EXPECT_EQ(w->TXT_DRIVER_BUSHING_PN->text(), "BSH-2");
    EXPECT_EQ(w->TXT_DRIVER_KEYWAY->text(), "in bushing");
    // The driven shaft 1 has no bushing row: no part number, not the driver's.
    EXPECT_EQ(w->TXT_DRIVEN_BUSHING->text(), "H 1");
    EXPECT_EQ(w->TXT_DRIVEN_BUSHING_PN->text(), "");
    Pick(w->CMB_DRIVER_SHAFT, QStringLiteral("1/2"));
    EXPECT_EQ(w->TXT_DRIVER_BUSHING->text(), "H 1/2");
    EXPECT_EQ(w->TXT_DRIVER_BUSHING_PN->text(), "");
}

// ---- The layout ---------------------------------------------------------------------------------

TEST(VBeltLayout, FramePickSetsTheShaftAndTheCentreDistance) {
    TestRun run;
    V_BELT* w = Open();
    run.fake().beeps = 0;
    Pick(w->CMB_MOTOR_FRAME_SIZE, QStringLiteral("182T"));
    EXPECT_EQ(w->CMB_DRIVER_SHAFT->currentText(), "1-1/8");
    EXPECT_EQ(w->TXT_CENTER_DIST->text(), "10.82");
    // The selection for the 1-1/8 shaft ran: 3.6 in sheaves, the driver's bored 1-1/8.
    EXPECT_EQ(w->TXT_DRIVER_PART_NUMBER->text(), "A1F036-B18");
    EXPECT_EQ(w->TXT_DRIVER_KEYWAY->text(), "1/4 x 1/8");
    // 2 x 10.82 + 1.57 x (3.85 + 3.85) = 33.729; clearance 10.82 - 3.85 as plain text.
    EXPECT_EQ(w->txt_belt_length->text(), "33.729");
    EXPECT_EQ(w->TXT_CLEARANCE->text(), "6.97");
    EXPECT_EQ(w->TXT_BELT_NUMBER->text(), " A 32");
    EXPECT_EQ(run.fake().beeps, 0);

    // The same frame picked again runs it all again.
    w->TXT_CENTER_DIST->setText(QStringLiteral("20"));
    Pick(w->CMB_MOTOR_FRAME_SIZE, QStringLiteral("182T"));
    EXPECT_EQ(w->TXT_CENTER_DIST->text(), "10.82");

    // A typed frame that is none of the eight: the next selection has no centre distance, and so
    // no length, clearance or belt.
    w->CMB_MOTOR_FRAME_SIZE->setEditText(QStringLiteral("100"));
    EnterText(w->TXT_DRIVER_RPM, QStringLiteral("1725"));
    for (QLineEdit* b : {w->TXT_CENTER_DIST, w->txt_belt_length, w->TXT_CLEARANCE, w->TXT_BELT_NUMBER,
                         w->TXT_BELT_PART_NUMBER})
        EXPECT_EQ(b->text(), "") << b->objectName().toStdString();

    // Driven shaft 7/8 has no column.
    w->CMB_MOTOR_FRAME_SIZE->setEditText(QStringLiteral("56"));
    Pick(w->CMB_DRIVEN_SHAFT, QStringLiteral("7/8"));
    EXPECT_EQ(w->TXT_CENTER_DIST->text(), "");
    EXPECT_EQ(w->txt_belt_length->text(), "");
}

TEST(VBeltLayout, TypedCentreDistance) {
    TestRun run;
    V_BELT* w = Open();
    const QString belt = w->TXT_BELT_NUMBER->text();
    const QString rating = w->TXT_HP_CORR->text();
    EnterText(w->TXT_CENTER_DIST, QStringLiteral("12"));
    // 24 + 1.57 x 6.9 = 34.833; 12 - 3.45 = 8.55: plain text.
    EXPECT_EQ(w->txt_belt_length->text(), "34.833");
    EXPECT_EQ(w->TXT_CLEARANCE->text(), "8.55");
    EXPECT_EQ(w->TXT_BELT_NUMBER->text(), belt);
    EXPECT_EQ(w->TXT_HP_CORR->text(), rating);
    EXPECT_NE(w->focusWidget(), w->TXT_CENTER_DIST);

    run.fake().beeps = 0;
    EnterText(w->TXT_CENTER_DIST, QStringLiteral("3.45"));
    EXPECT_EQ(w->TXT_CLEARANCE->text(), "0");
    EXPECT_EQ(Base(w->TXT_CLEARANCE), QColor(255, 0, 0));
    EXPECT_EQ(run.fake().beeps, 1);
    EnterText(w->TXT_CENTER_DIST, QStringLiteral("3.95"));
    EXPECT_EQ(w->TXT_CLEARANCE->text(), "0.5");
    EXPECT_EQ(Base(w->TXT_CLEARANCE), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(run.fake().beeps, 1);
}

TEST(VBeltLayout, CloseRimsAfterASelection) {
    TestRun run;
    V_BELT* w = Open();
    run.fake().beeps = 0;
    // Two 8 in sheaves (8.25 in outside) at 8.84 in: 0.59 in between the rims.
    Pick(w->CMB_DRIVER_PD, QStringLiteral(" 8"));
    Pick(w->CMB_DRIVEN_PD, QStringLiteral(" 8"));
    EXPECT_EQ(w->TXT_CLEARANCE->text(), "0.590");
    EXPECT_EQ(Base(w->TXT_CLEARANCE), QColor(255, 255, 0));
    // Two 8.6 in sheaves overlap.
    const int beeps = run.fake().beeps;
    EXPECT_GE(beeps, 1);
    Pick(w->CMB_DRIVER_PD, QStringLiteral(" 8.6"));
    Pick(w->CMB_DRIVEN_PD, QStringLiteral(" 8.6"));
    EXPECT_EQ(w->TXT_CLEARANCE->text(), "-0.010");
    EXPECT_EQ(Base(w->TXT_CLEARANCE), QColor(255, 0, 0));
    EXPECT_GT(run.fake().beeps, beeps);
}

// ---- The rating ---------------------------------------------------------------------------------

TEST(VBeltRating, ConstantsFileAndSections) {
    TestRun run;
    V_BELT* w = Open();
    // Constants that make the rating negative: red with a beep.
    run.writeDataFile("BELTDATA.DAT", "A,1.004,100,1.547e-4,0.2126,0,0,0,0,0\r\n");
    run.fake().beeps = 0;
    w->Command1_Click();
    EXPECT_EQ(Base(w->TXT_HP_CORR), QColor(255, 0, 0));
    EXPECT_TRUE(w->TXT_HP_CORR->text().startsWith(u'-')) << w->TXT_HP_CORR->text().toStdString();
    EXPECT_EQ(run.fake().beeps, 1);
    // The file is read afresh: back to positive and white.
    run.writeDataFile("BELTDATA.DAT", ReadAll(kvt::test::SourceDataDir() + "/BELTDATA.DAT"));
    w->Command1_Click();
    EXPECT_EQ(w->TXT_HP_CORR->text(), "1.62");
    EXPECT_EQ(Base(w->TXT_HP_CORR), QColor(255, 255, 255));
    // A typed section without constants, and a missing file: empty and red, no beep, no message.
    run.fake().beeps = 0;
    w->CMB_SECTION->setEditText(QStringLiteral("Z"));
    EnterText(w->TXT_DRIVER_RPM, QStringLiteral("1725"));
    EXPECT_EQ(w->TXT_HP_CORR->text(), "");
    EXPECT_EQ(Base(w->TXT_HP_CORR), QColor(255, 0, 0));
    w->CMB_SECTION->setEditText(QStringLiteral("A"));
    QFile::remove(run.dataFolder() + "BELTDATA.DAT");
    w->Command1_Click();
    EXPECT_EQ(w->TXT_HP_CORR->text(), "");
    EXPECT_EQ(Base(w->TXT_HP_CORR), QColor(255, 0, 0));
    EXPECT_EQ(run.fake().beeps, 0);
    EXPECT_EQ(run.fake().messages.size(), 0u);
}

// ---- Save, Load, table, print ------------------------------------------------------------------

TEST(VBeltInputSet, SavesTheExactFile) {
    TestRun run;
    V_BELT* w = Open();
    const QString path = run.dataFolder() + "v_belt.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command6->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "v_belt.dta");
    EXPECT_EQ(ReadAll(path), QByteArray("V-BELT DRIVES\r\n"
                                        "Driver type,Fixed\r\n"
                                        "Driven type,Fixed\r\n"
                                        "Driver rpm,1725\r\n"
                                        "Driver shaft dia, 1 \r\n"
                                        "Driven rpm,1725\r\n"
                                        "Driven shaft dia, 5 \r\n"
                                        "Belt section, 0 \r\n"
                                        "Driver PD, 3.2\r\n"
                                        "Driven PD, 3.2\r\n"
                                        "Motor frame size,56\r\n"
                                        "Center distance,8.84\r\n"));
}

TEST(VBeltInputSet, LoadsBack) {
    TestRun run;
    V_BELT* w = Open();
    // A typed driver shaft that is no list item is saved as position 1 and loads back as 5/8.
    w->CMB_DRIVER_SHAFT->setEditText(QStringLiteral("3/8"));
    w->TXT_DRIVEN_RPM->setText(QStringLiteral("870"));
    const QString path = run.dataFolder() + "set.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command6->click();
    w->CMB_DRIVER_SHAFT->setEditText(QStringLiteral("1"));
    w->TXT_DRIVEN_RPM->setText(QStringLiteral("1725"));
    run.fake().fileAnswers.push_back(path);
    w->Command5->click();
    Settle();
    EXPECT_EQ(run.fake().openRequests.back().title, "Load data...");
    EXPECT_EQ(w->CMB_DRIVER_SHAFT->currentText(), "5/8");
    EXPECT_EQ(w->TXT_DRIVEN_RPM->text(), "870");
    EXPECT_FALSE(w->loading_input_set);
    EXPECT_LT(std::abs(w->kept.rpm - 870), 100);  // the closing selection ran

    // A set of another section: the pitch-diameter lists are not refilled by the load.
    QStringList lists;
    for (int k = 0; k < w->CMB_DRIVER_PD->count(); ++k) lists << w->CMB_DRIVER_PD->itemText(k);
    run.writeDataFile(
        "b.dta",
        "V-BELT DRIVES\r\nDriver type,Fixed\r\nDriven type,Fixed\r\nDriver rpm,1725\r\n"
        "Driver shaft dia, 1 \r\nDriven rpm,1725\r\nDriven shaft dia, 5 \r\nBelt section, 1 \r\n"
        "Driver PD, 5.4\r\nDriven PD, 5.4\r\nMotor frame size,56\r\nCenter distance,9\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "b.dta");
    w->Command5->click();
    Settle();
    EXPECT_EQ(w->CMB_SECTION->currentText(), "B");
    QStringList after;
    for (int k = 0; k < w->CMB_DRIVER_PD->count(); ++k) after << w->CMB_DRIVER_PD->itemText(k);
    EXPECT_EQ(after, lists);
    EXPECT_EQ(w->TXT_CENTER_DIST->text(), "8.84");  // the selection put the frame's distance back

    // A wrong title is refused; a position the list does not have makes the file damaged, and
    // nothing of it is applied.
    run.writeDataFile("other.dta", "COLUMNS\r\nLength,1\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "other.dta");
    run.fake().expectMessage();
    w->Command5->click();
    EXPECT_EQ(run.fake().lastMessage(), "Invalid data file.");
    run.writeDataFile("bad.dta",
                      "V-BELT DRIVES\r\nDriver type,Variable\r\nDriven type,Fixed\r\nDriver rpm,1750\r\n"
                      "Driver shaft dia, 40 \r\nDriven rpm,1725\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "bad.dta");
    run.fake().expectMessage();
    w->Command5->click();
    EXPECT_EQ(run.fake().lastMessage(),
              "bad.dta, line 5: \"Driver shaft dia\" holds \"40\", which is no position of its list. Nothing "
              "was loaded.");
    EXPECT_FALSE(w->OPT_DRIVER_VARIABLE->isChecked());
    EXPECT_NE(w->TXT_DRIVER_RPM->text(), "1750");
    EXPECT_FALSE(w->loading_input_set);
}

TEST(VBeltWindow, TheFramesButtonRequestsTheFrameTable) {
    TestRun run;
    V_BELT* w = Open();
    w->Command4->click();
    Settle();
    EXPECT_EQ(GENERAL().table_file, "NEMAFRAM.DAT");
    EXPECT_EQ(GENERAL().table_help_id, 1750);
    EXPECT_TRUE(WindowRegistry::instance().isLoaded(DISPLAY::kName));
}

// A quick click of the mouse on a control: the press and the release reach the window at one
// point, one straight after the other, and go to whatever is there at that moment.
void ClickWindowAt(QWidget* window, QWidget* control) {
    const QPoint at = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    Settle();
}

TEST(VBeltWindow, FirstClickAfterEnterInASpeedReachesTheButton) {
    TestRun run;
    V_BELT* w = Open();
    // Enter moves the focus on to the speed's shaft list, whose text is no selected entry; the
    // next click takes the focus from the list and must still be the button's click.
    const std::pair<QLineEdit*, QPushButton*> cases[] = {{w->TXT_DRIVER_RPM, w->Command2},
                                                         {w->TXT_DRIVEN_RPM, w->BTN_QUIT}};
    for (const auto& [speed, button] : cases) {
        EnterText(speed, "1200");
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(list, nullptr) << speed->objectName().toStdString();
        ASSERT_EQ(list->currentIndex(), -1);
        // Exit closes the window, and its controls go with it: take what the checks need first.
        const bool quits = button == w->BTN_QUIT;
        const std::string name = button->objectName().toStdString();
        int clicks = 0;
        const auto counting = QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        ClickWindowAt(w, button);
        QObject::disconnect(counting);
        EXPECT_EQ(clicks, 1) << name;
        if (quits) break;
        // Leaving the list picked no entry, so no pair selection ran.
        EXPECT_EQ(list->currentIndex(), -1);
    }
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(QString::fromLatin1(V_BELT::kName)));
}
