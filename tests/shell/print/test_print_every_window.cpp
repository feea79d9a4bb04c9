// Every window the registry can show, printed at the default settings on an A4 and on a letter
// page, in both unit systems: the printed picture lies wholly on the printable area, a window that
// fits prints at exactly the scale asked for, and one that does not is shrunk to fit, in its own
// proportions, with the preview saying so. A window added to the registry is covered here without
// new test code.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <iostream>

#include "common/registry.h"
#include "print_test_support.h"
#include "shell/general.h"
#include "shell/mainform.h"
#include "shell/print/print_request.h"
#include "shell/viewers/display2_window.h"
#include "shell/viewers/display_window.h"

namespace kvt::test {
namespace {

// What the menu sets up before it shows a window that needs a request of its own.
void PrepareRequest(const QString& name) {
    if (name == QLatin1String(DISPLAY::kName) || name == QLatin1String(DISPLAY2::kName))
        GENERAL().table_file = QStringLiteral("3PH-FLA.DAT");
    const char* section = name == QLatin1String("Wbeams")     ? "[STEEL W-BEAMS]"
                          : name == QLatin1String("stl_chan") ? "[STEEL CHANNELS]"
                          : name == QLatin1String("SteelAng") ? "[STEEL UNEQUAL ANGLES]"
                                                              : nullptr;
    if (section) {
        GENERAL().shape_section = QString::fromLatin1(section);
        GENERAL().shape_title = QStringLiteral("Shapes");
        GENERAL().shape_material = QStringLiteral("Steel");
    }
}

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};

// The printer's paper, portrait, with the printer's own margins left as they are.
void UsePaper(FakePlatform& fake, const Paper& paper) {
    fake.printer().setPageSize(QPageSize(paper.id));
    fake.printer().setPageOrientation(QPageLayout::Portrait);
}

PageTwips PrintableTwips(FakePlatform& fake) {
    const QRectF inches = fake.printer().pageRect(QPrinter::Inch);
    return {static_cast<qint32>(std::lround(inches.width() * 1440.0)),
            static_cast<qint32>(std::lround(inches.height() * 1440.0))};
}

TEST(PrintEveryWindow, PrintedPictureLiesOnThePageAtTheScaleAskedForOrFittedToIt) {
    QStringList names;
    {
        TestRun run(false);
        names = WindowRegistry::instance().names();
    }
    ASSERT_FALSE(names.isEmpty());
    const Paper papers[] = {{"A4", QPageSize::A4}, {"letter", QPageSize::Letter}};
    std::map<std::string, int> fittedOn, keptOn;
    MAINFORM::setStartupWindowEnabled(false);  // the menu strip loads without the start-up window

    for (bool si : {false, true}) {
        TestRun run;
        for (const QString& name : names) {
            GENERAL().units_si = si;
            PrepareRequest(name);
            ToolWindow* w = ShowWindow(name);
            Settle();
            ASSERT_TRUE(w) << name.toStdString();
            for (const Paper& paper : papers) {
                const std::string where =
                    name.toStdString() + (si ? " [SI] on " : " [US] on ") + paper.name + " portrait";
                SCOPED_TRACE(where);
                UsePaper(run.fake(), paper);
                const PageTwips page = PrintableTwips(run.fake());
                if (name != QLatin1String(Page_Setup::kName)) UnloadWindow(Page_Setup::kName);
                PrintWindow(w);
                Settle();
                Page_Setup* setup = FindPageSetup();
                ASSERT_TRUE(setup);
                // Page Setup printing itself is only raised by its request: lay out again.
                if (setup == w) TypeAndEnter(setup->txt_percent, QStringLiteral("100"));
                ASSERT_EQ(setup->txt_percent->text(), "100");

                const int width = GENERAL().print_width, height = GENERAL().print_height;
                ASSERT_GT(width, 0);
                ASSERT_GT(height, 0);
                ASSERT_EQ(setup->Picture1->page().width, page.width);
                ASSERT_EQ(setup->Picture1->page().height, page.height);
                const PageLayout& l = GENERAL().print_layout;
                const PrintedRect r = PrintedRectangle(l);
                // Wholly on the printable area.
                EXPECT_GE(r.left, 0);
                EXPECT_GE(r.top, 0);
                EXPECT_LE(r.left + r.width, page.width);
                EXPECT_LE(r.top + r.height, page.height);
                // The preview shows exactly that rectangle.
                EXPECT_EQ(setup->Picture1->pictureRect(), QRectF(r.left, r.top, r.width, r.height));

                // At 100 % the window prints at 94 % of its size from the page's corner.
                const bool fits = width * kPrintShrink <= page.width && height * kPrintShrink <= page.height;
                if (fits) {
                    ++keptOn[paper.name];
                    EXPECT_FALSE(l.fitted);
                    EXPECT_EQ(l.used_percent, 100);
                    EXPECT_EQ(l.print_out_width, static_cast<float>(width));
                    EXPECT_EQ(l.print_out_height, static_cast<float>(height));
                    EXPECT_EQ(r.left, 0);
                    EXPECT_EQ(r.top, 0);
                    EXPECT_FALSE(setup->lbl_fitted->isVisible());
                } else {
                    ++fittedOn[paper.name];
                    std::cout << "[ fitted   ] " << where << ": " << width << " x " << height << " twips at "
                              << setup->lbl_fitted->text().toStdString() << '\n';
                    EXPECT_TRUE(l.fitted);
                    EXPECT_LT(l.used_percent, 100);
                    // In the window's own proportions, out to the page's right or bottom edge.
                    EXPECT_NEAR(l.print_out_width / l.print_out_height, static_cast<double>(width) / height,
                                1e-5 * width / height);
                    EXPECT_GT(std::max((r.left + r.width) / page.width, (r.top + r.height) / page.height),
                              0.99999);
                    EXPECT_TRUE(setup->lbl_fitted->isVisible());
                    EXPECT_EQ(setup->lbl_fitted->text(), FittedText(l));
                    EXPECT_TRUE(setup->lbl_fitted->text().startsWith(QStringLiteral("Fitted to the page (")));
                }
            }
            UnloadWindow(Page_Setup::kName);
            UnloadWindow(name);
            Settle();
        }
    }
    MAINFORM::setStartupWindowEnabled(true);
    // Both roads are taken on both papers: some windows fit, some are too wide for a portrait page.
    for (const Paper& paper : papers) {
        std::cout << "[ pages    ] " << paper.name << ": " << keptOn[paper.name] << " at 100 %, "
                  << fittedOn[paper.name] << " fitted\n";
        EXPECT_GT(keptOn[paper.name], 0) << paper.name;
        EXPECT_GT(fittedOn[paper.name], 0) << paper.name;
    }
}

}  // namespace
}  // namespace kvt::test
