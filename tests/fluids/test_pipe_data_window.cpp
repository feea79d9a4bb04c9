#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <climits>

#include "common/platform.h"
#include "common/registry.h"
#include "fluids/pipe_data_window.h"
#include "mechanical/shafts/beams_calc.h"
#include "mechanical/shafts/beams_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

pipedata* OpenPipe() { return OpenActive<pipedata>(pipedata::kName); }

// The worked row alone under steel pipe; a solid bar and a film under steel tube.
const QByteArray kWorkedTable =
    "[STEEL PIPE]\r\n"
    "\"Carbon steel\",7.85,29000000,0\r\n"
    "\"Size\",\"Schedule\",\"O.D.\",\"I.D.\"\r\n"
    "\"1\",\"40\",1.315,1.049\r\n"
    "\"2\",\"40\",2.375,2.067\r\n"
    "[STEEL TUBE]\r\n"
    "\"Carbon steel\",7.85,29000000,0\r\n"
    "\"Size\",\"Wall\",\"O.D.\",\"I.D.\"\r\n"
    "\"1\",\"bar\",1,0\r\n";

QStringList Properties(const pipedata* w) {
    return {w->txt_wall->text(),
            w->txt_ins_area->text(),
            w->txt_mat_area->text(),
            w->txt_density->text(),
            w->txt_weight->text(),
            w->txt_fps->text(),
            w->txt_moment_of_inertia->text(),
            w->txt_section_modulus->text(),
            w->txt_radius_of_gyration->text(),
            w->txt_elastic_mod->text(),
            w->txt_max_service_temp->text()};
}

void Pick(pipedata* w, int material) {
    w->Combo1->setCurrentIndex(material);
    w->Combo1_Click();
}

constexpr int kSteelTubeIndex = 9;

}  // namespace

TEST(PipeDataWindow, AFreshWindowShowsTheFirstSteelPipe) {
    struct Case {
        bool si;
        QStringList captions;
        QString firstLine;
        QStringList properties;
    };
    const Case cases[] = {
        {false,
         {"Wall Thickness (in)", "Inside Area (in2)", "Annular Area (in2)", "Density (lb/in3)",
          "Weight (lb/ft)", "Elastic Modulus (psi)", "Max Service Temp (F)", "Moment of Inertia (in4)",
          "Section Modulus (in3)", "Radius of Gyration (in)", "Flow Rate (gal/min)", "Fluid Velocity (ft/s)",
          "O.D. (in)", "I.D. (in)"},
         "1/8       10         0.405    0.307",
         {".049", ".074", ".0548", ".283", ".186", "4.33", ".0009", ".0044", ".1271", "29000000", ""}},
        {true,
         {"Wall Thickness (mm)", "Inside Area (mm2)", "Annular Area (mm2)", "Density (g/cm3)",
          "Weight (kg/m)", "Elastic Modulus (MPa)", "Max Service Temp (C)", "Moment of Inertia (mm4)",
          "Section Modulus (mm3)", "Radius of Gyration (mm)", "Flow Rate (l/min)", "Fluid Velocity (m/s)",
          "O.D. (mm)", "I.D. (mm)"},
         "1/8       10          10.3      7.8",
         // The flow of the same case: 3.785 l/min is 1 gal/min, 1.32 m/s is 4.33 ft/s.
         {"1.24", "47.8", "35.4", "7.85", ".278", "1.32", "368", "72", "3.23", "200000", ""}},
    };
    for (const Case& c : cases) {
        TestRun run;
        GENERAL().units_si = c.si;
        pipedata* w = OpenPipe();
        EXPECT_EQ(w->windowTitle(), "Pipe  Data");
        QStringList captions;
        for (QLabel* l : {w->Label2, w->Label4, w->Label7, w->Label8, w->Label9, w->Label10, w->Label11,
                          w->Label21, w->Label22, w->Label20, w->Label18, w->Label17, w->Label5, w->Label6})
            captions << l->text();
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(w->Combo1->count(), 10);
        EXPECT_EQ(w->Combo1->itemText(0), "ABS Pipe");
        EXPECT_EQ(w->Combo1->currentText(), "Steel Pipe");
        EXPECT_EQ(w->section_keys.at(4), "[COPPER REFRIGERATION TUBE]");
        EXPECT_EQ(w->lbl_type->text(), "Schedule");
        EXPECT_EQ(w->Combo2->currentIndex(), 0);
        EXPECT_EQ(w->Combo2->currentText(), c.firstLine);
        EXPECT_EQ(w->Combo2->count(), static_cast<int>(w->pipe_rows.size()));
        EXPECT_EQ(w->txt_gpm->text(), c.si ? "3.785" : "1");
        EXPECT_EQ(Properties(w), c.properties);
        EXPECT_TRUE(run.fake().messages.empty());
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(PipeDataWindow, WorkedRowInBothUnitSystems) {
    struct Case {
        bool si;
        QStringList properties;
    };
    const Case cases[] = {
        {false,
         {".133", ".8643", ".4939", ".283", "1.677", "0.37", ".0873", ".1328", ".4205", "29000000", ""}},
        {true, {"3.38", "557.6", "318.6", "7.85", "2.501", "0.03", "36355", "2177", "10.68", "200000", ""}},
    };
    for (const Case& c : cases) {
        TestRun run;
        run.writeDataFile("PIPETUBE.DAT", kWorkedTable);
        GENERAL().units_si = c.si;
        pipedata* w = OpenPipe();
        EXPECT_EQ(w->Combo2->count(), 2);
        // The worked values are for a flow of 1 in either unit system.
        EnterText(w->txt_gpm, "1");
        EXPECT_EQ(Properties(w), c.properties);
    }
}

TEST(PipeDataWindow, OtherMaterialsAndTheirTypeColumn) {
    TestRun run;
    pipedata* w = OpenPipe();
    Pick(w, 5);
    EXPECT_EQ(w->lbl_type->text(), "Type");
    EXPECT_EQ(w->Combo2->currentText(), "1/4       K          0.375    0.305");
    EXPECT_EQ(w->txt_density->text(), ".322");
    Pick(w, 7);
    EXPECT_EQ(w->lbl_type->text(), "Schedule");
    EXPECT_EQ(w->txt_max_service_temp->text(), "140");
    EXPECT_EQ(w->txt_elastic_mod->text(), "400000");
    Pick(w, 6);
    EXPECT_EQ(w->lbl_type->text(), "DR");
    // The ending row of a section is never a size: polyethylene lists its 152 sizes and no more.
    EXPECT_EQ(w->Combo2->count(), 152);
    for (int i = 0; i < w->Combo2->count(); ++i) EXPECT_FALSE(w->Combo2->itemText(i).startsWith('['));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(PipeDataWindow, FlowBoxEnterAndSizePicks) {
    TestRun run;
    run.writeDataFile("PIPETUBE.DAT", kWorkedTable);
    pipedata* w = OpenPipe();
    const QStringList before = Properties(w);
    // Enter computes the velocity only and keeps the focus.
    EnterText(w->txt_gpm, "10");
    EXPECT_EQ(w->txt_fps->text(), "3.71");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_gpm);
    QStringList after = Properties(w);
    after[5] = before[5];
    EXPECT_EQ(after, before);
    // A flow typed without Enter is used at the next size pick.
    w->txt_gpm->setText("20");
    w->Combo2->setCurrentIndex(1);
    w->Combo2_Click();
    EXPECT_EQ(w->txt_fps->text(), "1.91");
    EXPECT_EQ(w->txt_gpm->text(), "20");
    // The velocity box passes the focus on.
    w->txt_fps->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), w->btn_send_to_beams);
}

// A negative flow is refused with one message and the flow box shows its accepted flow again: its
// Enter changes nothing, and a size picked beside a negative flow typed without Enter shows its
// own properties with the velocity of the accepted flow.
TEST(PipeDataWindow, ANegativeFlowIsRefused) {
    for (bool si : {false, true}) {
        TestRun run;
        GENERAL().units_si = si;
        run.writeDataFile("PIPETUBE.DAT", kWorkedTable);
        pipedata* w = OpenPipe();
        const QStringList before = Properties(w);
        const QString flow = w->txt_gpm->text();
        run.fake().expectMessage();
        EnterText(w->txt_gpm, "-10");
        EXPECT_EQ(Properties(w), before);
        EXPECT_EQ(w->txt_gpm->text(), flow);
        EXPECT_EQ(QApplication::focusWidget(), w->txt_gpm);

        w->txt_gpm->setText("-10");
        run.fake().expectMessage();
        w->Combo2->setCurrentIndex(1);
        w->Combo2_Click();
        EXPECT_EQ(w->txt_gpm->text(), flow);
        const QString velocity = w->txt_fps->text();
        EXPECT_FALSE(velocity.isEmpty());
        EXPECT_FALSE(w->txt_wall->text().isEmpty());
        EnterText(w->txt_gpm, flow);
        EXPECT_EQ(w->txt_fps->text(), velocity) << "the velocity of the flow shown";
        ASSERT_EQ(run.fake().messages.size(), 2u) << si;
        for (const auto& m : run.fake().messages) {
            EXPECT_EQ(m.text, si ? "Flow Rate (l/min) must not be negative."
                                 : "Flow Rate (gal/min) must not be negative.");
            EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation);
            EXPECT_EQ(m.title, kProductTitle);
        }
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(PipeDataWindow, SizesWithoutABoreOrWithoutMetal) {
    TestRun run;
    // A size without metal (no wall between its diameters) is no size: left out, and told once.
    run.writeDataFile("PIPETUBE.DAT", kWorkedTable + "\"1\",\"film\",1,1\r\n");
    run.fake().expectMessage();
    pipedata* w = OpenPipe();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(
        run.fake().messages[0].text,
        "PIPETUBE.DAT, line 10: the inside diameter (field 4) is not below the outside diameter. 1 line "
        "was left out.");
    Pick(w, kSteelTubeIndex);
    EXPECT_EQ(w->lbl_type->text(), "Wall");
    EXPECT_EQ(w->Combo2->count(), 1);
    // The solid bar: no velocity, the rest written; one beep.
    EXPECT_EQ(w->txt_fps->text(), "");
    EXPECT_EQ(w->txt_moment_of_inertia->text(), ".0491");
    EXPECT_EQ(run.fake().beeps, 1);
    EnterText(w->txt_gpm, "5");
    EXPECT_EQ(w->txt_fps->text(), "");
    EXPECT_EQ(run.fake().beeps, 2);
    EXPECT_EQ(run.fake().messages.size(), 1u);
}

TEST(PipeDataWindow, TablesThatCannotBeListed) {
    struct Case {
        const char* name;
        QByteArray table;  // empty: no file
        QString message;
    };
    const Case cases[] = {
        {"no file", {}, "PIPETUBE.DAT cannot be read, so no pipe size can be listed."},
        {"other case", QByteArray(kWorkedTable).replace("[STEEL PIPE]", "[Steel Pipe]"),
         "The section [STEEL PIPE] is not in the pipe table PIPETUBE.DAT."},
        {"no sizes",
         "[STEEL PIPE]\r\n\"Carbon steel\",7.85,29000000,0\r\n\"Size\",\"Schedule\",\"O.D.\",\"I.D.\"\r\n",
         "PIPETUBE.DAT holds no record, so no pipe size can be listed."},
        {"a size in another section only",
         "[STEEL PIPE]\r\n\"Carbon steel\",7.85,29000000,0\r\n\"Size\",\"Schedule\",\"O.D.\",\"I.D.\"\r\n"
         "[PVC PIPE]\r\n\"PVC\",1.40,400000,140\r\nS,T,O,I\r\n\"1/2\",\"40\",0.840,0.622\r\n",
         "The section [STEEL PIPE] of the pipe table PIPETUBE.DAT holds no sizes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run;
        if (c.table.isEmpty())
            QFile::remove(run.dataFolder() + "PIPETUBE.DAT");
        else
            run.writeDataFile("PIPETUBE.DAT", c.table);
        run.fake().expectMessage();
        pipedata* w = OpenPipe();
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].text, c.message);
        EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
        EXPECT_EQ(w->Combo2->count(), 0);
        EXPECT_EQ(Properties(w), QStringList(11, ""));
        // The list stays usable, and the copy to the beam window passes zeros.
        EXPECT_TRUE(w->Combo1->isEnabled());
        w->btn_send_to_beams->click();
        Settle();
        auto* b = qobject_cast<beams*>(WindowRegistry::instance().find("beams"));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->I->text(), "0");
        EXPECT_EQ(b->Z->text(), "0");
        EXPECT_EQ(b->E->text(), "0");
    }
}

TEST(PipeDataWindow, CopyToTheBeamWindow) {
    TestRun run;
    run.writeDataFile("PIPETUBE.DAT", kWorkedTable);
    pipedata* w = OpenPipe();
    ASSERT_FALSE(WindowRegistry::instance().isLoaded("beams"));
    // The beam window opens with its own defaults and computes with the section.
    w->btn_send_to_beams->click();
    Settle();
    auto* b = qobject_cast<beams*>(WindowRegistry::instance().find("beams"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->I->text(), "0.0873");
    EXPECT_EQ(b->Z->text(), "0.1328");
    EXPECT_EQ(b->E->text(), "29000000");

    // Open with a span, load and options of its own: those stay, the results are computed anew.
    b->L->setText("120");
    b->W->setText("100");
    b->conc->click();
    b->deflection->setText("stale");
    b->max_stress->setText("stale");
    w->Combo2->setCurrentIndex(1);
    w->Combo2_Click();
    w->btn_send_to_beams->click();
    Settle();
    EXPECT_EQ(WindowRegistry::instance().find("beams"), b);
    EXPECT_EQ(b->I->text(), "0.6657");
    EXPECT_EQ(b->Z->text(), "0.5606");
    EXPECT_EQ(b->L->text(), "120");
    EXPECT_EQ(b->W->text(), "100");
    EXPECT_TRUE(b->conc->isChecked());
    const BeamResult expected = CalcBeam({"120", "100", "0.6657", "0.5606", "29000000"}, BeamSupport::Simple,
                                         BeamLoad::Concentrated, false);
    EXPECT_EQ(b->deflection->text(), expected.deflection);
    EXPECT_EQ(b->max_stress->text(), expected.maxStress);
    EXPECT_NE(b->deflection->text(), "stale");
}

TEST(PipeDataWindow, CopyToABeamWindowInTheOtherUnits) {
    TestRun run;
    run.writeDataFile("PIPETUBE.DAT", kWorkedTable);
    pipedata* w = OpenPipe();  // U.S. units
    GENERAL().units_si = true;
    ShowWindow("beams");  // opened after the switch: metric
    w->btn_send_to_beams->click();
    Settle();
    auto* b = qobject_cast<beams*>(WindowRegistry::instance().find("beams"));
    ASSERT_NE(b, nullptr);
    // .0873 in4, .1328 in3 and 29000000 psi, in mm4, mm3 and MPa.
    EXPECT_EQ(b->I->text(), "36337.00345488");
    EXPECT_EQ(b->Z->text(), "2176.2020992");
    EXPECT_EQ(b->E->text(), "200000");
}

namespace {

// Where a strip of a grabbed image holds ink (dark text): its runs from left to right, as
// [first, last] x in the window; blank gaps narrower than `join` pixels (the space between two
// words of one title) do not end a run.
std::vector<std::pair<int, int>> InkRuns(const QImage& image, int offsetX, int top, int bottom, int left,
                                         int right, int join = 6) {
    std::vector<std::pair<int, int>> runs;
    for (int x = std::max(0, left); x <= std::min(image.width() - 1, right); ++x) {
        bool ink = false;
        for (int y = std::max(0, top); y <= std::min(image.height() - 1, bottom) && !ink; ++y)
            ink = qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 110;
        if (!ink) continue;
        if (!runs.empty() && x + offsetX - runs.back().second <= join)
            runs.back().second = x + offsetX;
        else
            runs.emplace_back(x + offsetX, x + offsetX);
    }
    return runs;
}

}  // namespace

TEST(PipeDataWindow, ColumnTitlesStandOverTheirColumns) {
    for (const bool si : {false, true}) {
        for (const int material : {kSteelPipeIndex, 4 /* copper refrigeration tubing */}) {
            SCOPED_TRACE(si ? "metric" : "U.S.");
            SCOPED_TRACE(material);
            TestRun run;
            GENERAL().units_si = si;
            pipedata* w = OpenPipe();
            Pick(w, material);
            Settle();
            ASSERT_GT(w->Combo2->count(), 1);

            // The list's figures, over every size: the size column's left edge, and the extent of
            // the two diameters (the last two words of each line).
            QStyleOptionComboBox option;
            option.initFrom(w->Combo2);
            const QRect field = w->Combo2->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, w->Combo2);
            const int listX = w->Combo2->mapTo(w, QPoint(0, 0)).x();
            int sizeLeft = INT_MAX, odLeft = INT_MAX, odRight = 0, idLeft = INT_MAX, idRight = 0;
            for (int k = 0; k < w->Combo2->count(); ++k) {
                w->Combo2->setCurrentIndex(k);
                const QImage list = w->Combo2->grab().toImage();
                const auto runs = InkRuns(list, listX, field.center().y() - 5, field.center().y() + 5,
                                          field.left(), field.right());
                ASSERT_GE(runs.size(), 3u) << w->Combo2->itemText(k).toStdString();
                const auto& od = runs[runs.size() - 2];
                const auto& id = runs.back();
                sizeLeft = std::min(sizeLeft, runs.front().first);
                odLeft = std::min(odLeft, od.first);
                odRight = std::max(odRight, od.second);
                idLeft = std::min(idLeft, id.first);
                idRight = std::max(idRight, id.second);
            }

            // The four titles, each clear of the next.
            QWidget* strip = w->Label3->parentWidget();
            const QImage titles = strip->grab().toImage();
            const auto t = InkRuns(titles, strip->mapTo(w, QPoint(0, 0)).x(), 0, titles.height() - 1, 0,
                                   titles.width() - 1, 10);
            qDebug() << t << sizeLeft << odLeft << odRight << idLeft << idRight;
            titles.save("/tmp/qafix/titles.png");
            ASSERT_EQ(t.size(), 4u) << "the titles run together";
            EXPECT_NEAR(t[0].first, sizeLeft, 2) << "Size";
            // Each diameter's title centred over its figures (a few pixels aside where two titles
            // would come too close).
            EXPECT_NEAR(t[2].first + t[2].second, odLeft + odRight, 8) << "O.D.";
            EXPECT_NEAR(t[3].first + t[3].second, idLeft + idRight, 8) << "I.D.";
            // The type column's title starts where its texts start, ten characters in.
            const double cw = QFontMetricsF(w->Combo2->font()).horizontalAdvance(QString(10, u'0')) / 10;
            EXPECT_NEAR(t[1].first, sizeLeft + 10 * cw, 2.5) << "type";
        }
    }
}
