// Structural > Structural Aluminum Shapes > Aluminum Equal Angles and Aluminum Unequal Angles,
// chosen from the menu strip in U.S. and in metric units: the angle browser lists the whole family
// of the shipped shape table without a warning and shows a picked angle's figures.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "common/registry.h"
#include "materials/steelang_window.h"
#include "shell/general.h"
#include "shell/mainform.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// The menu strip opens without the start-up window for as long as this lives.
struct NoStartupWindow {
    NoStartupWindow() { MAINFORM::setStartupWindowEnabled(false); }
    ~NoStartupWindow() { MAINFORM::setStartupWindowEnabled(true); }
};

}  // namespace

TEST(AluminiumAngles, BothMenuItemsListTheirFamilyInBothUnitSystems) {
    struct Case {
        const char* units;  // the File > Select Units item
        const char* item;
        const char* title;
        int rows;
        const char* first;  // the first item, shown in the list's edit field
        const char* pick;
        // legs, thickness, weight, area, y, I x-x, x, I y-y, z, I z-z as the boxes show them
        QStringList boxes;
    } cases[] = {
        {"Imperial",
         "AlumAngles",
         "Aluminum Equal Angles",
         49,
         "1.500  x  1.500  x  0.125",
         "4.000  x  4.000  x  0.500",
         {"4", "4", "0.5", "4.414", "3.753", "1.171", "5.462", "1.171", "5.462", "1.656", "2.256"}},
        {"Imperial",
         "AlumUnequalAngles",
         "Aluminum Unequal Angles",
         67,
         "1.750  x  1.250  x  0.125",
         "6.000  x  4.000  x  0.500",
         {"6", "4", "0.5", "5.578", "4.743", "1.956", "16.952", ".968", "6.007", "1.667", "3.46"}},
        {"SI_Metric",
         "AlumAngles",
         "Aluminum Equal Angles",
         49,
         "38  x  38  x  3",
         "102  x  102  x  13",
         {"101.6", "101.6", "12.7", "6.587", "2422", "29.751", "2273578", "29.751", "2273578", "42.074",
          "939206"}},
        {"SI_Metric",
         "AlumUnequalAngles",
         "Aluminum Unequal Angles",
         67,
         "44  x  32  x  3",
         "152  x  102  x  13",
         {"152.4", "101.6", "12.7", "8.324", "3060", "49.69", "7055876", "24.577", "2500378", "42.342",
          "1440281"}},
    };
    TestRun run;
    const NoStartupWindow quiet;
    auto* main = qobject_cast<MAINFORM*>(ShowWindow(MAINFORM::kName));
    ASSERT_NE(main, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.units);
        main->item(QLatin1String(c.units))->trigger();
        QAction* item = main->item(QLatin1String(c.item));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible() && item->isEnabled());
        item->trigger();
        Settle();
        auto* a =
            qobject_cast<SteelAng*>(WindowRegistry::instance().find(QString::fromLatin1(SteelAng::kName)));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(a->Combo1->count(), c.rows);
        EXPECT_EQ(a->Combo1->currentText(), QString::fromLatin1(c.first));

        const int index = a->Combo1->findText(QString::fromLatin1(c.pick));
        ASSERT_GE(index, 0);
        a->Combo1->setCurrentIndex(index);
        emit a->Combo1->activated(index);
        const QStringList shown = {a->txtaleg1->text(),   a->txtaleg2->text(), a->txtathickness->text(),
                                   a->txtaweight->text(), a->txt_area->text(), a->TXT_Y->text(),
                                   a->TXTaIXX->text(),    a->txt_x->text(),    a->TXTaiYY->text(),
                                   a->txt_z->text(),      a->txtaizz->text()};
        EXPECT_EQ(shown, c.boxes);
    }
    EXPECT_TRUE(run.fake().messages.empty());
}
