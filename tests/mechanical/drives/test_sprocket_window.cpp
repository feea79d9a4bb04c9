// The sprocket window driven as a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include "common/registry.h"
#include "mechanical/drives/sprocket_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

SPROCKET* Open(bool si = false) { return OpenIn<SPROCKET>(si); }

// Picks a list entry as the drop-down does.
void Pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
    Settle();
}

QStringList Results(const SPROCKET* w) {
    return {w->TXT_PITCH->text(),    w->TXT_ROLLER->text(),   w->txt_plate_thickness->text(),
            w->TXT_PITCHDIA->text(), w->TXT_OUTDIA->text(),   w->TXT_HUBDIA->text(),
            w->TXT_MAXBORE->text(),  w->TXT_OALENGTH->text(), w->TXT_KEYSEAT->text()};
}

}  // namespace

TEST(SprocketWindow, OpensWithChain40AndNineTeethInBothUnitSystems) {
    struct Case {
        bool si;
        QStringList
            captions;  // bore, pitch, roller, pitch dia, outside dia, plate, hub, max bore, length, keyseat
        QStringList results;
    };
    const std::vector<Case> cases = {
        {false,
         {"Bore Diameter (in)", "Chain Pitch (in)", "Roller Diameter (in)", "Pitch Diameter (in)",
          "Outside Diameter (in)", "Plate Thickness (in)", "Hub Diameter (in)", "Max. Bore Diameter (in)",
          "Overall Length (in)", "Keyseat (in)"},
         {"0.500", "0.312", "0.284", "1.462", "1.674", "", "", "", ""}},
        {true,
         {"Bore Diameter (mm)", "Chain Pitch (mm)", "Roller Diameter (mm)", "Pitch Diameter (mm)",
          "Outside Diameter (mm)", "Plate Thickness (mm)", "Hub Diameter (mm)", "Max. Bore Diameter (mm)",
          "Overall Length (mm)", "Keyseat (mm)"},
         {"12.7", "7.9", "7.2", "37.1", "42.5", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        TestRun run;
        SPROCKET* w = Open(c.si);
        EXPECT_EQ(w->windowTitle(), "Roller  Chain  Sprockets");
        const QStringList captions = {
            w->LBL_BORE->text(),     w->LBL_PITCH->text(),  w->LBL_ROLLER->text(), w->LBL_PITCHDIA->text(),
            w->LBL_OUTDIA->text(),   w->lbl_plate->text(),  w->LBL_HUBDIA->text(), w->LBL_MAXBORE->text(),
            w->LBL_OALENGTH->text(), w->LBL_KEYSEAT->text()};
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(Results(w), c.results);
        EXPECT_EQ(w->LBL_RC->text(), "ANSI Chain Size");
        EXPECT_EQ(w->LBL_TEETH->text(), "Number of Teeth");
        EXPECT_EQ(w->TXT_TEETH->text(), "9");
        EXPECT_EQ(w->TXT_BORE->text(), " ");
        // Both lists read a text with no entry selected.
        EXPECT_EQ(w->CMB_RC->currentText(), "40");
        EXPECT_EQ(w->CMB_RC->currentIndex(), -1);
        EXPECT_EQ(w->CMB_RC->count(), 25);
        EXPECT_EQ(w->CMB_RC->itemText(3), "40");
        EXPECT_EQ(w->CMB_SPROCKET_TYPE->currentText(), "FINISHED BORE");
        EXPECT_EQ(w->CMB_SPROCKET_TYPE->currentIndex(), -1);
        EXPECT_EQ(w->CMB_SPROCKET_TYPE->itemText(6), "Q1 BUSHING");
        EXPECT_TRUE(w->btn_calc->isHidden());
        EXPECT_EQ(run.fake().beeps, 0);
        EXPECT_TRUE(run.fake().messages.empty());
    }
}

TEST(SprocketWindow, EnterCalculatesAndMovesOn) {
    TestRun run;
    SPROCKET* w = Open();

    EnterText(w->TXT_TEETH, "5");
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_EQ(w->TXT_TEETH->text(), "9");
    EXPECT_EQ(QApplication::focusWidget(), w->CMB_SPROCKET_TYPE);

    EnterInList(w->CMB_RC, "60");
    EXPECT_EQ(w->TXT_PITCH->text(), "0.750");
    EXPECT_EQ(w->CMB_RC->currentText(), "60");
    EXPECT_EQ(w->CMB_RC->currentIndex(), -1);  // typed, not picked
    EXPECT_EQ(QApplication::focusWidget(), w->TXT_TEETH);
    EXPECT_EQ(w->TXT_TEETH->selectedText(), "9");

    EnterText(w->TXT_TEETH, "18");
    EXPECT_EQ(w->TXT_PITCHDIA->text(), "4.319");
    EnterText(w->TXT_BORE, "1");
    EXPECT_EQ(w->TXT_KEYSEAT->text(), "0.25");
    EXPECT_EQ(w->sprocket.keyseat, 0.25);
    // The Tab after Enter passes the skip boxes and stops in the plate thickness box.
    EXPECT_EQ(QApplication::focusWidget(), w->txt_plate_thickness);

    // Typing into a picked list clears its selection: the type reads as none.
    Pick(w->CMB_SPROCKET_TYPE, kGBushing);
    EXPECT_EQ(w->TXT_HUBDIA->text(), "2.0");
    w->CMB_SPROCKET_TYPE->setFocus();
    w->CMB_SPROCKET_TYPE->lineEdit()->selectAll();
    QTest::keyClicks(w->CMB_SPROCKET_TYPE, "H BUSHING");
    QTest::keyClick(w->CMB_SPROCKET_TYPE, Qt::Key_Return);
    Settle();
    EXPECT_EQ(w->CMB_SPROCKET_TYPE->currentIndex(), -1);
    EXPECT_EQ(w->CMB_SPROCKET_TYPE->currentText(), "H BUSHING");
    EnterText(w->TXT_BORE, "1");
    EXPECT_EQ(w->TXT_HUBDIA->text(), "");
    EXPECT_EQ(run.fake().beeps, 1);
}

TEST(SprocketWindow, PicksShowTheHubOfEachType) {
    TestRun run;
    SPROCKET* w = Open();
    Pick(w->CMB_RC, 5);  // 60
    Pick(w->CMB_SPROCKET_TYPE, kTypeAPlate);
    EXPECT_EQ(w->TXT_OALENGTH->text(), "0.459");
    EXPECT_EQ(w->TXT_HUBDIA->text(), "");
    EXPECT_EQ(w->TXT_MAXBORE->text(), "");
    Pick(w->CMB_SPROCKET_TYPE, kFinishedBore);
    EXPECT_EQ(w->TXT_OALENGTH->text(), "");  // chain 60: no catalogue

    // Chain 40 with 18 teeth: the shipped catalogue's row.
    Pick(w->CMB_RC, 3);
    EnterText(w->TXT_TEETH, "18");
    EXPECT_EQ(w->TXT_HUBDIA->text(), "2.25");
    EXPECT_EQ(w->TXT_MAXBORE->text(), "1.375");
    EXPECT_EQ(w->TXT_OALENGTH->text(), "0.8125");
    EXPECT_EQ(w->sprocket.catalogue_length, 0.8125);
    EnterText(w->TXT_TEETH, "18.5");  // a count the catalogue lacks
    EXPECT_EQ(Results(w).mid(5, 3), QStringList({"", "", ""}));
    EXPECT_EQ(w->sprocket.catalogue_length, 0.8125);

    // A row of the catalogue in the data folder is the one shown.
    run.writeDataFile("SPROCKET.dat", "40,19,1.1,0.7,1.95\r\n");
    EnterText(w->TXT_TEETH, "19");
    EXPECT_EQ(Results(w).mid(5, 3), QStringList({"1.95", "1.1", "0.7"}));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(SprocketWindow, PickingTheSelectedEntryAgainCalculatesAgain) {
    TestRun run;
    SPROCKET* w = Open();
    Pick(w->CMB_RC, 4);  // 50
    Pick(w->CMB_SPROCKET_TYPE, kTypeAPlate);
    ASSERT_EQ(w->TXT_PITCHDIA->text(), "1.827");
    // A count typed without Enter is taken up by a pick of either list's selected entry.
    struct Case {
        QComboBox* list;
        int entry;
        const char* teeth;
        const char* pitchDia;
    };
    for (const Case& c :
         {Case{w->CMB_RC, 4, "18", "3.599"}, Case{w->CMB_SPROCKET_TYPE, kTypeAPlate, "9", "1.827"}}) {
        w->TXT_TEETH->setText(QString::fromLatin1(c.teeth));
        Pick(c.list, c.entry);
        EXPECT_EQ(w->TXT_PITCHDIA->text(), c.pitchDia) << c.list->objectName().toStdString();
    }
}

TEST(SprocketWindow, KeepsTheUnitSystemItOpenedIn) {
    TestRun run;
    SPROCKET* w = Open();
    GENERAL().units_si = true;  // File > Select Units while the window is open
    EnterText(w->TXT_BORE, "1");
    EXPECT_EQ(w->LBL_BORE->text(), "Bore Diameter (in)");
    EXPECT_EQ(w->TXT_PITCH->text(), "0.500");
    EXPECT_EQ(w->TXT_KEYSEAT->text(), "0.25");
    w->BTN_QUIT->click();
    Settle();
    w = Open(true);
    EXPECT_EQ(w->LBL_BORE->text(), "Bore Diameter (mm)");
    EXPECT_EQ(w->TXT_PITCH->text(), "12.7");
}

TEST(SprocketWindow, MetricBushingAndBore) {
    TestRun run;
    SPROCKET* w = Open(true);
    Pick(w->CMB_SPROCKET_TYPE, kGBushing);
    EXPECT_EQ(Results(w).mid(5, 3), QStringList({"50.8", "23.8", "38.1"}));
    EnterText(w->TXT_BORE, "12.7");
    EXPECT_EQ(w->TXT_KEYSEAT->text(), "3.2");
    EXPECT_EQ(w->sprocket.bore, 0.5);
}

TEST(SprocketWindow, ClearResetsTheInputs) {
    TestRun run;
    SPROCKET* w = Open();
    EnterInList(w->CMB_RC, "80");
    EnterText(w->TXT_TEETH, "30");
    EnterText(w->TXT_BORE, "1.5");
    ASSERT_EQ(w->TXT_KEYSEAT->text(), "0.375");
    w->btn_clear->click();
    Settle();
    EXPECT_EQ(w->CMB_RC->currentText(), "25");
    EXPECT_EQ(w->CMB_RC->currentIndex(), 0);
    EXPECT_EQ(w->TXT_TEETH->text(), "9");
    EXPECT_EQ(w->TXT_BORE->text(), "");
    EXPECT_EQ(w->CMB_SPROCKET_TYPE->currentText(), "TYPE B MIN BORE");
    EXPECT_EQ(Results(w), QStringList({"0.250", "0.130", "0.110", "", "", "", "", "", ""}));
    EXPECT_EQ(QApplication::focusWidget(), w->TXT_TEETH);
    // Cleared again: the lists already show their entries, so nothing is calculated.
    EnterText(w->TXT_TEETH, "12");
    w->btn_clear->click();
    Settle();
    EXPECT_EQ(w->TXT_PITCHDIA->text(), "");
    EXPECT_EQ(w->sprocket.teeth, 12);
}

TEST(SprocketWindow, MissingCatalogueWarnsOncePerOpening) {
    TestRun run;
    QFile::remove(run.dataFolder() + QStringLiteral("SPROCKET.dat"));
    run.fake().expectMessage();
    SPROCKET* w = Open();
    ASSERT_EQ(run.fake().messages.size(), 1u);  // told as the window opens
    EXPECT_EQ(run.fake().messages[0].text,
              "SPROCKET.dat cannot be read, so the hub data of chains 40 and 50 cannot be shown.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(run.fake().messages[0].title, "Kestrand Volmar Tessix");
    Pick(w->CMB_SPROCKET_TYPE, kTypeBMinBore);
    for (const char* teeth : {"18", "20", "9"}) EnterText(w->TXT_TEETH, teeth);
    EXPECT_EQ(run.fake().messages.size(), 1u);
    // Still usable: everything but the hub is shown.
    EXPECT_EQ(w->TXT_PITCHDIA->text(), "1.462");
    EXPECT_EQ(w->TXT_HUBDIA->text(), "");

    w->BTN_QUIT->click();
    Settle();
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(SPROCKET::kName));
    run.fake().expectMessage();
    w = Open();
    Pick(w->CMB_SPROCKET_TYPE, kFinishedBore);
    EXPECT_EQ(run.fake().messages.size(), 2u);
}

TEST(SprocketWindow, CatalogueGoneAfterOpeningIsToldOnce) {
    TestRun run;
    SPROCKET* w = Open();
    EXPECT_TRUE(run.fake().messages.empty());
    QFile::remove(run.dataFolder() + QStringLiteral("SPROCKET.dat"));
    run.fake().expectMessage();
    Pick(w->CMB_SPROCKET_TYPE, kTypeBMinBore);
    for (const char* teeth : {"18", "20"}) EnterText(w->TXT_TEETH, teeth);
    EXPECT_EQ(run.fake().messages.size(), 1u);
}

TEST(SprocketWindow, SkipBoxesAndScriptButtons) {
    TestRun run;
    SPROCKET* w = Open();
    w->TXT_HUBDIA->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_NE(QApplication::focusWidget(), w->TXT_HUBDIA);

    EXPECT_EQ(w->Frame1->title(), "Generate Autocad Script Files");
    EXPECT_EQ(w->BTN_END_VIEW->text(), "GENERATE   END VIEW");
    EXPECT_EQ(w->BTN_SIDE_VIEW->text(), "GENERATE   SIDE VIEW");
}
