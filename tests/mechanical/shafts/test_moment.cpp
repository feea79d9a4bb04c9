/*
 * Checks the properties of ten cross sections, their drawings, the window that offers them and the
 * help topics that describe them. ComputeSection is tested on bare numbers first, for its results
 * and for the two ways it turns dimensions down: silently or with a beep. The window tests then
 * follow the same worked sections through typing, changes of section, saving and loading. They
 * share small helpers that read or set boxes by position, and each builds its TestRun before
 * opening the window, since dialog answers, messages and beeps are handled by that run's fake.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "common/platform.h"
#include "common/registry.h"
#include "mechanical/shafts/moment_calc.h"
#include "mechanical/shafts/moment_sketch.h"
#include "mechanical/shafts/moment_window.h"
#include "shell/general.h"
#include "shell/help_file.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

using Status = SectionOutcome::Status;

std::string Show(const SectionTexts& t) {
    return QStringLiteral("A[%1] y[%2] I[%3] Z[%4] k[%5]")
        .arg(t.area, t.y, t.inertia, t.modulus, t.gyration)
        .toStdString();
}

MOMENT_I* OpenMoment() { return OpenActive<MOMENT_I>(MOMENT_I::kName); }

// Returns what the boxes show, so an empty box stays distinct from a zero and a rounding
// difference in the last digit is seen.
QStringList Texts(const std::vector<QLineEdit*>& boxes) {
    QStringList out;
    for (QLineEdit* b : boxes) out << b->text();
    return out;
}

// The order is area, y, I, Z, k, the same as in SectionTexts; the expected lists in the window
// tests rely on it.
QStringList Results(MOMENT_I* w) { return Texts({w->txt_area, w->TXT_Y, w->txt_I, w->txt_z, w->TXT_K}); }
QStringList Dimensions(MOMENT_I* w) { return Texts({w->T1, w->T2, w->T3, w->T4}); }

// Sets the texts without sending Enter, so the test has to start the calculation itself, by Enter,
// CalcSection or a load. Fields past the end of the list are emptied, hidden ones included, so
// nothing from an earlier section stays behind.
void SetDimensions(MOMENT_I* w, const QStringList& dims) {
    QLineEdit* boxes[] = {w->T1, w->T2, w->T3, w->T4};
    for (int i = 0; i < 4; ++i) boxes[i]->setText(i < dims.size() ? dims[i] : QString());
}

}  // namespace

TEST(MomentCalc, WorkedSections) {
    struct Case {
        Section section;
        // The numbers stand in the order of the fields T1 to T4: b, d, h, w for the hollow
        // rectangle, b, d, a for the trapezoid, and b, d, t, s for the angle, channel and I-beam.
        // Positions left out of the braces are zero, which also stands for an empty field.
        std::array<double, 4> dims;
        SectionTexts out;
    };
    // Two rows traced. Hollow rectangle 4, 6, 4, 3: area 24 - 12 = 12, I = (4·6³ - 3·4³)/12 = 56,
    // y = 3, Z = 56/3 and k = sqrt(56/12). Angle 4, 6, 1, 2: the legs have area 6 each with
    // centroids at 3 and 1, so the common one is at 2 and y = 6 - 2 = 4; I = 18 + 6 + 2 + 6 = 32
    // and Z = 8.
    const std::vector<Case> cases = {
        {Section::Rectangle, {2, 4}, {"8.", "2.", "10.666667", "5.333333", "1.154701"}},
        // The test is on the product: both negative pass, y and Z come out negative.
        {Section::Rectangle, {-2, -4}, {"8.", "-2.", "10.666667", "-5.333333", "1.154701"}},
        // Single precision shows in the last digit of Z.
        {Section::HollowRectangle, {4, 6, 4, 3}, {"12.", "3.", "56.", "18.666666", "2.160247"}},
        {Section::Round, {2}, {"3.142", "1.", ".785398", ".785398", ".5"}},
        {Section::HollowRound, {4, 2}, {"9.425", "2.", "11.780972", "5.890486", "1.118034"}},
        {Section::HollowRound, {2, 0}, {"3.142", "1.", ".785398", ".785398", ".5"}},  // no bore: solid
        {Section::TriangleCenter, {6, 3}, {"9.", "2.", "4.5", "2.25", ".707107"}},
        {Section::TriangleBottom, {6, 3}, {"9.", "3.", "13.5", "4.5", "1.224745"}},
        {Section::Trapezoid, {4, 3, 2}, {"9.", "1.667", "6.5", "3.9", ".849837"}},
        {Section::Trapezoid, {6, 3, 0}, {"9.", "2.", "4.5", "2.25", ".707107"}},  // a 0: the triangle
        // Equal legs: the classic angle formulas.
        {Section::Angle, {4, 6, 1, 1}, {"9.", "3.833", "30.75", "8.021739", "1.848423"}},
        // Unequal legs: the composite of a 1 x 6 leg and a 3 x 2 leg, centroid 2 above the outer face.
        {Section::Angle, {4, 6, 1, 2}, {"12.", "4.", "32.", "8.", "1.632993"}},
        // Single precision in the channel's I and Z.
        {Section::Channel, {4, 6, .5, 1}, {"10.", "3.", "53.333332", "17.777777", "2.309401"}},
        {Section::IBeam, {4, 6, .5, 1}, {"10.", "3.", "53.333332", "17.777777", "2.309401"}},
    };
    // The two triangles differ in their axis. For 6 by 3, the axis through the centroid gives y =
    // 2·3/3 = 2 and I = 6·3³/36 = 4.5; the axis along the base gives y = 3 and I = 6·3³/12 = 13.5.
    // The trapezoid's y is measured to the farther, narrower side: 3 - 1.333 = 1.667.
    for (const Case& c : cases) {
        const SectionOutcome r = ComputeSection(c.section, c.dims);
        // Stops the test at a refused section, whose properties are not worth comparing.
        ASSERT_EQ(r.status, Status::Computed) << LayoutOf(c.section).caption.toStdString();
        // Compared after formatting, so the masks are part of the check: area and y have up to
        // three decimals, the other results up to six.
        EXPECT_EQ(FormatSection(r.properties), c.out)
            << LayoutOf(c.section).caption.toStdString() << ": got " << Show(FormatSection(r.properties));
    }
}

TEST(MomentCalc, DimensionsThatCannotFormTheSection) {
    struct Case {
        const char* name;
        Section section;
        std::array<double, 4> dims;
        // Silent stands for dimensions that are not complete yet, as when the first of two fields
        // is entered; Beep is for a full set that contradicts itself or has no usable result.
        Status status;
    };
    // The last group passes the comparisons and fails in the arithmetic. A hole as large as its
    // section leaves an area of 0 to divide by. The trapezoid b -2, d -3, a 1 has area 1.5 but I =
    // -27·(1 - 8 + 4)/(36·(-1)) = -2.25, so k would be the root of a negative number. A square of
    // 1e20 has an area of 1e40, above the single precision limit of about 3.4e38.
    const std::vector<Case> cases = {
        // First tests: silent.
        {"a zero side", Section::Rectangle, {0, 4}, Status::Silent},
        {"an empty field in the product", Section::HollowRectangle, {4, 0, 1, 1}, Status::Silent},
        {"round without diameter", Section::Round, {0}, Status::Silent},
        {"hollow round without outside diameter", Section::HollowRound, {0, 2}, Status::Silent},
        {"negative depth of a triangle", Section::TriangleBottom, {6, -3}, Status::Silent},
        {"angle with one negative", Section::Angle, {4, 6, -1, 1}, Status::Silent},
        {"channel with no flange", Section::Channel, {4, 6, .5, 0}, Status::Silent},
        // Second tests: the beep.
        {"hole deeper than the section", Section::HollowRectangle, {4, 6, 7, 3}, Status::Beep},
        {"hole wider than the section", Section::HollowRectangle, {4, 6, 4, 5}, Status::Beep},
        {"hole of negative area", Section::HollowRectangle, {4, 6, 4, -3}, Status::Beep},
        {"bore as large as the round", Section::HollowRound, {4, 4}, Status::Beep},
        {"negative bore", Section::HollowRound, {4, -1}, Status::Beep},
        {"trapezoid with a negative side", Section::Trapezoid, {4, 3, -1}, Status::Beep},
        {"angle leg thicker than its width", Section::Angle, {4, 6, 5, 1}, Status::Beep},
        {"angle leg thicker than its depth", Section::Angle, {4, 6, 1, 7}, Status::Beep},
        {"channel web thicker than the flange", Section::Channel, {4, 6, 5, 1}, Status::Beep},
        {"I-beam flange thicker than the depth", Section::IBeam, {4, 6, 1, 7}, Status::Beep},
        // The same number typed in both boxes is equal, even where b is held in single precision
        // (0.7 rounds down there) and the other dimension in double.
        {"hole exactly as wide as the section", Section::HollowRectangle, {.7, 2.3, 1, .7}, Status::Computed},
        {"hole exactly as deep as the section",
         Section::HollowRectangle,
         {.7, 2.3, 2.3, .3},
         Status::Computed},
        {"angle leg exactly as thick as its width", Section::Angle, {.7, 2.3, .7, .3}, Status::Computed},
        {"angle leg exactly as thick as its depth", Section::Angle, {.7, 2.3, .2, 2.3}, Status::Computed},
        {"channel web exactly as thick as its width", Section::Channel, {.7, 2.3, .7, .3}, Status::Computed},
        {"I-beam flange exactly as thick as its depth", Section::IBeam, {.7, 2.3, .2, 2.3}, Status::Computed},
        // Results that cannot be formed: treated as a failed test.
        {"hole as large as the section", Section::HollowRectangle, {4, 6, 6, 4}, Status::Beep},
        {"trapezoid with a + b = 0", Section::Trapezoid, {-4, -3, 4}, Status::Beep},
        {"I / A negative", Section::Trapezoid, {-2, -3, 1}, Status::Beep},
        {"results beyond single precision", Section::Rectangle, {1e20, 1e20}, Status::Beep},
        {"a dimension beyond single precision", Section::Round, {1e39}, Status::Beep},
    };
    // Only the status is compared. For the rows where two sizes are equal it is the comparison
    // itself that counts: turning a "larger than" test into "larger or equal" would make them
    // beep.
    for (const Case& c : cases) EXPECT_EQ(ComputeSection(c.section, c.dims).status, c.status) << c.name;
}

// Runs over the sections by number, which needs the enumerators to run from 1 to kSectionCount
// without a gap.
TEST(SectionDrawings, TenDistinctDrawingsWithDimensionsAndAxis) {
    QSet<QByteArray> seen;
    for (int n = 1; n <= kSectionCount; ++n) {
        // At four bytes a pixel the rows have no padding, so the raw bytes compared further down
        // hold pixels and nothing else.
        QImage img(300, 290, QImage::Format_RGB32);
        img.fill(Qt::black);
        {
            // The inner block ends the painter before the pixels are read; an image should not be
            // examined while a painter is still active on it.
            QPainter p(&img);
            PaintSection(p, QRectF(img.rect()), static_cast<Section>(n), QFont());
        }
        // The dimension lines (blue) and the axis (red) are there.
        int blue = 0, red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Loose limits on each colour channel let blended shades at the edge of a line
                // count too. The totals below need only show that the lines exist, so a change of
                // line width or position does not break the test.
                if (c.blue() > 110 && c.red() < 90 && c.green() < 90) ++blue;
                if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++red;
            }
        EXPECT_GT(blue, 100) << n;
        EXPECT_GT(red, 50) << n;
        // The bytes are copied into the set, as the image is gone at the end of the pass. Two
        // sections painted alike would collapse into one entry and leave the set smaller than the
        // number of sections.
        seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), kSectionCount);
}

TEST(MomentWindow, OpensOnTheRectangleWithCaptionsOfTheUnitSystem) {
    struct Case {
        bool si;
        QStringList captions;  // L5 L6 L7 L8 L9 Label1
    };
    const std::vector<Case> cases = {
        {false,
         {"Area  (in2)", "Dist to Extreme Fiber (y)   (in)", "Moment of Inertia (I)  (in4)",
          "Section Modulus (Z)  (in3)", "Radius of Gyration (k)    (in)", "All dimensions are in INCHES."}},
        {true,
         {"Area  (mm2)", "Dist to Extreme Fiber (y)   (mm)", "Moment of Inertia (I)  (mm4)",
          "Section Modulus (Z)  (mm3)", "Radius of Gyration (k)    (mm)",
          "All dimensions are in MILLIMETERS."}},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        // Has to come before the window opens, since the captions take their units at that time.
        GENERAL().units_si = c.si;
        MOMENT_I* w = OpenMoment();
        EXPECT_EQ(QStringList({w->L5->text(), w->L6->text(), w->L7->text(), w->L8->text(), w->L9->text(),
                               w->Label1->text()}),
                  c.captions);
        EXPECT_EQ(w->windowTitle(), "MOMENT  OF INERTIA  &  SECTION  MODULUS");
        EXPECT_EQ(w->Frame1->title(), "SELECT CROSS SECTION");
        EXPECT_TRUE(w->Option1->isChecked());
        EXPECT_EQ(w->PIC->section(), Section::Rectangle);
        EXPECT_EQ(w->L1->text(), "b");
        EXPECT_EQ(w->L2->text(), "d");
        EXPECT_TRUE(w->T1->isVisible() && w->T2->isVisible());
        // The rectangle needs two dimensions only, so the other two fields are hidden together
        // with their labels.
        EXPECT_FALSE(w->T3->isVisible() || w->T4->isVisible() || w->L3->isVisible() || w->L4->isVisible());
        EXPECT_EQ(Dimensions(w), QStringList({"", "", "", ""}));
        EXPECT_EQ(Results(w), QStringList({"", "", "", "", ""}));
        EXPECT_EQ(QApplication::focusWidget(), w->T1);
        // At least, not exactly: the height given in twips is converted to pixels and the window
        // may end up taller.
        EXPECT_GE(w->height(), Px(MOMENT_I::kHeightTwips));
        EXPECT_FALSE(w->isLoading());
    }
}

TEST(MomentWindow, SectionChangeEmptiesRelabelsAndSwapsTheDrawing) {
    TestRun run(false);
    MOMENT_I* w = OpenMoment();
    TypeAndEnter(w->T1, "2");
    TypeAndEnter(w->T2, "4");
    Settle();
    ASSERT_EQ(Results(w), QStringList({"8.", "2.", "10.666667", "5.333333", "1.154701"}));

    struct Case {
        int option;
        Section drawing;
        QStringList labels;  // shown labels, in order
    };
    // Each row selects a section other than the one before it, beginning from the rectangle, so
    // every click is a real change. The numbers of fields go up and down between rows, which shows
    // that fields are brought back as well as hidden.
    const std::vector<Case> cases = {
        {4, Section::HollowRound, {"Outside Diameter", " Inside Diameter"}},
        {2, Section::HollowRectangle, {"b", "d", "h", "w"}},
        {3, Section::Round, {"Diameter"}},
        {7, Section::Trapezoid, {"b", "d", "a"}},
        {8, Section::Angle, {"b", "d", "t", "s"}},
        {10, Section::IBeam, {"b", "d", "t", "s"}},
        {6, Section::TriangleBottom, {"b", "d"}},
    };
    QLabel* labels[] = {w->L1, w->L2, w->L3, w->L4};
    QLineEdit* fields[] = {w->T1, w->T2, w->T3, w->T4};
    for (const Case& c : cases) {
        // All four fields and one result are filled by hand, whether the current section shows
        // them or not. A field hidden by the next section must be emptied too, or its old number
        // would be there when it is shown again.
        SetDimensions(w, {"9", "9", "9", "9"});
        w->txt_area->setText("9.");
        w->option(c.option)->click();
        EXPECT_EQ(w->PIC->section(), c.drawing) << c.option;
        EXPECT_EQ(Dimensions(w), QStringList({"", "", "", ""})) << c.option;
        EXPECT_EQ(Results(w), QStringList({"", "", "", "", ""})) << c.option;
        for (int i = 0; i < 4; ++i) {
            const bool shown = i < c.labels.size();
            EXPECT_EQ(labels[i]->isVisible(), shown) << c.option << " field " << i;
            EXPECT_EQ(fields[i]->isVisible(), shown) << c.option << " field " << i;
            if (shown) {
                EXPECT_EQ(labels[i]->text(), c.labels[i]) << c.option;
            }
        }
        EXPECT_EQ(QApplication::focusWidget(), w->T1) << c.option;
    }
    // Emptied fields count as incomplete dimensions, which are refused silently, so changing the
    // section makes no sound.
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(MomentWindow, EnterRoadComputesTheWholeSection) {
    TestRun run(false);
    MOMENT_I* w = OpenMoment();
    // d first, with b empty: nothing computed, the focus goes on to the option group.
    TypeAndEnter(w->T2, "4");
    Settle();
    EXPECT_EQ(Results(w), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(QApplication::focusWidget(), w->Option1);

    // b typed and Enter: the section is computed; T1's text is selected again before the Tab.
    w->T1->setFocus();
    w->T1->setText("2");
    w->T1->deselect();
    // The key is sent directly because the text has to be checked between the Enter and the move
    // of the focus; after Settle the focus is already in T2.
    QTest::keyClick(w->T1, Qt::Key_Return);
    EXPECT_EQ(w->T1->selectedText(), "2");
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), w->T2);
    EXPECT_EQ(w->T2->selectedText(), "4");
    EXPECT_EQ(Results(w), QStringList({"8.", "2.", "10.666667", "5.333333", "1.154701"}));

    // Dimensions that cannot form the section: one beep, the earlier results stay.
    w->Option2->click();
    SetDimensions(w, {"4", "6", "4", "3"});
    TypeAndEnter(w->T4, "3");
    Settle();
    ASSERT_EQ(Results(w), QStringList({"12.", "3.", "56.", "18.666666", "2.160247"}));
    // The road leaves the last field for the option group and lands on the button that is checked,
    // here the second and not the first.
    EXPECT_EQ(QApplication::focusWidget(), w->Option2);
    // A hole depth of 7 in a section 6 deep is refused with a beep. The focus still goes on to the
    // next field, so a bad number does not hold the user in its box.
    TypeAndEnter(w->T3, "7");
    Settle();
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_EQ(Results(w), QStringList({"12.", "3.", "56.", "18.666666", "2.160247"}));
    EXPECT_EQ(QApplication::focusWidget(), w->T4);
}

TEST(MomentWindow, SaveAndLoadRoundTrip) {
    TestRun run(false);
    MOMENT_I* w = OpenMoment();
    w->Option9->click();
    // No Enter follows, so the save happens with the results not yet computed. That does no harm,
    // because the file holds the section and its dimensions only.
    SetDimensions(w, {"4", "6", ".5", "1"});
    const QString path = run.dataFolder() + "channel.dta";
    run.fake().fileAnswers.push_back(path);
    w->btn_save->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "moment.dta");
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(ReadAll(path),
              "MOMENT OF INERTIA\r\nX-section option,Option9\r\nDIM1,4\r\nDIM2,6\r\nDIM3,.5\r\nDIM4,1\r\n");

    // Loaded while another section is selected: the channel comes back with its values computed.
    w->Option2->click();
    // Moves the focus off T1, so that finding it there after the load means the load put it there.
    w->Command1->setFocus();
    run.fake().fileAnswers.push_back(path);
    w->btn_load->click();
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].offeredName, "moment.dta");
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data...");
    EXPECT_TRUE(w->Option9->isChecked());
    EXPECT_EQ(w->PIC->section(), Section::Channel);
    EXPECT_EQ(Dimensions(w), QStringList({"4", "6", ".5", "1"}));
    // The file has no results in it, so these were computed from the loaded dimensions: A = 24 -
    // 3.5·4 = 10, I = (864 - 224)/12 = 53.333.
    EXPECT_EQ(Results(w), QStringList({"10.", "3.", "53.333332", "17.777777", "2.309401"}));
    EXPECT_EQ(QApplication::focusWidget(), w->T1);
    EXPECT_FALSE(w->isLoading());

    // The same file loaded over the same section, with the fields changed meanwhile.
    SetDimensions(w, {"1", "1", "1", "1"});
    run.fake().fileAnswers.push_back(path);
    w->btn_load->click();
    EXPECT_EQ(Dimensions(w), QStringList({"4", "6", ".5", "1"}));
    EXPECT_EQ(Results(w), QStringList({"10.", "3.", "53.333332", "17.777777", "2.309401"}));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(MomentWindow, RefusedAndOddFilesLeaveTheWindowUsable) {
    TestRun run(false);
    MOMENT_I* w = OpenMoment();
    SetDimensions(w, {"2", "4"});
    // The fields were set without Enter, so the calculation is called directly to have results on
    // show that a refused file could damage.
    w->CalcSection();
    const QStringList before = Results(w);

    // A wrong title: refused, nothing changed.
    run.fake().fileAnswers.push_back(
        run.writeDataFile("other.dta", "BEAMS\r\nX-section option,Option3\r\nDIM1,7\r\n"));
    run.fake().expectMessage();
    w->btn_load->click();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Invalid data file.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly);
    EXPECT_EQ(run.fake().messages[0].title, kAppTitle);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(Dimensions(w), QStringList({"2", "4", "", ""}));
    EXPECT_EQ(Results(w), before);

    // A section name that matches no option: the file is damaged, nothing is loaded, and no flag
    // is left behind, so a later section change empties the fields.
    run.fake().fileAnswers.push_back(run.writeDataFile(
        "odd.dta",
        "MOMENT OF INERTIA\r\nX-section option,option9\r\nDIM1,6\r\nDIM2,3\r\nDIM3,\r\nDIM4,\r\n"));
    run.fake().expectMessage();
    w->btn_load->click();
    EXPECT_EQ(run.fake().lastMessage(),
              "odd.dta, line 2: \"X-section option\" holds \"option9\", which is not "
              "one of its options. Nothing was loaded.");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(Dimensions(w), QStringList({"2", "4", "", ""}));
    EXPECT_EQ(Results(w), before);
    EXPECT_FALSE(w->isLoading());
    // Shows by its effect that no load is pending: the texts 2 and 4 left from before are emptied,
    // as on an ordinary change of section.
    w->Option5->click();
    EXPECT_EQ(Dimensions(w), QStringList({"", "", "", ""}));

    // A file that ends early: nothing is loaded, no flag is left.
    run.fake().fileAnswers.push_back(
        run.writeDataFile("short.dta", "MOMENT OF INERTIA\r\nX-section option,Option3\r\nDIM1,5\r\n"));
    run.fake().expectMessage();
    w->btn_load->click();
    EXPECT_EQ(run.fake().lastMessage(),
              "short.dta, line 4: the file ends where the line \"DIM2\" is expected. Nothing was loaded.");
    EXPECT_TRUE(w->Option5->isChecked());
    EXPECT_EQ(w->T1->text(), "");
    EXPECT_FALSE(w->isLoading());
}

// Reads the built help file from a path set at compile time, so the help has to be built before
// this test can pass.
TEST(MomentAndBeamsHelp, BuiltHelpFileHoldsBothTopics) {
    QFile f(QStringLiteral(KVT_HELP_FILE));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto topics = ParseHelpFile(f.readAll());
    // Checked before the lookups below, so a missing topic stops the test here and is not mistaken
    // for one with wrong text.
    ASSERT_TRUE(topics.contains(1530) && topics.contains(1540));
    EXPECT_EQ(topics[1530].title, "Moment of Inertia");
    EXPECT_EQ(topics[1540].title, "Beams");
    // The words are samples of what the topic must cover. 1.632993 is the same k as for the angle
    // 4, 6, 1, 2 in WorkedSections, so a change to that formula concerns the help text too.
    for (const char* word : {"Trapezoid", "3.14159265", "moment.dta", "1.632993"})
        EXPECT_TRUE(topics[1530].html.contains(QLatin1String(word))) << word;
    for (const char* word : {"5/384", "Copy to Clipboard", "beams.dta", "N&middot;m"})
        EXPECT_TRUE(topics[1540].html.contains(QLatin1String(word))) << word;
}

TEST(MomentWindow, ALoadedSectionThatCannotBeFormedBeepsOnce) {
    TestRun run(false);
    MOMENT_I* w = OpenMoment();
    SetDimensions(w, {"2", "4"});
    w->CalcSection();
    // A hole deeper than the section, loaded over the rectangle: the selection the load makes and
    // the calculation that ends it once sounded two beeps for the one Load.
    run.fake().fileAnswers.push_back(run.writeDataFile(
        "hole.dta",
        "MOMENT OF INERTIA\r\nX-section option,Option2\r\nDIM1,4\r\nDIM2,6\r\nDIM3,8\r\nDIM4,3\r\n"));
    w->btn_load->click();
    // A hole 8 deep in a section 6 deep fails the second kind of test, the one that beeps. The
    // refused file values stay in the fields, where they can be corrected.
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(Dimensions(w), QStringList({"4", "6", "8", "3"}));
    EXPECT_EQ(QApplication::focusWidget(), w->T1);
    // The same dimensions a hole that fits: computed once the file is in.
    run.fake().fileAnswers.push_back(run.writeDataFile(
        "fits.dta",
        "MOMENT OF INERTIA\r\nX-section option,Option2\r\nDIM1,4\r\nDIM2,6\r\nDIM3,4\r\nDIM4,3\r\n"));
    w->btn_load->click();
    // The count runs on from the first load, so 1 means that this load was silent.
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_EQ(Results(w), QStringList({"12.", "3.", "56.", "18.666666", "2.160247"}));
}
