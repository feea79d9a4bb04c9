/*
 * Follows pipe data from the raw bytes of a table to the text a user reads. ParsePipeSection turns
 * one named section into a PipeSection, whose status, material figures and rows feed the message,
 * the material boxes, the size lines and the section properties. Units are chosen at parsing, so a
 * density or row passed on must be paired with the same unit flag. The tests share a constant
 * table and one worked pipe row, and expected texts are compared exactly because rounding and the
 * missing leading zero are part of the result.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fluids/pipe_data_calc.h"

using namespace kvt;

namespace {

// A small table: two sections, the second the last of the file.
const QByteArray kTable =
    "Pipe and tubing table\r\n"
    "[STEEL PIPE]\r\n"
    "\"Carbon steel\",7.85,29000000,0\r\n"
    "\"Size\",\"Schedule\",\"O.D.\",\"I.D.\"\r\n"
    "\"1\",\"40\",1.315,1.049\r\n"
    "\"2\",\"80\",2.375,1.939\r\n"
    "[PVC PIPE]\r\n"
    "\"PVC\",1.40,400000,140\r\n"
    "\"Size\",\"Type\",\"O.D.\",\"I.D.\"\r\n"
    "\"1/2\",\"40\",0.840,0.622\r\n";

// The first steel row of the table, built by hand so that the property tests don't depend on the
// parser. In metric the diameters become 33.401 and 26.6446 mm.
PipeRow WorkedRow(bool si) {
    const double f = si ? 25.4 : 1.0;
    return {"1", "40", 1.315 * f, 1.049 * f};
}

}  // namespace

// The table's own figures are inches, g/cm3, psi and F, and the unit flag decides which of them
// are converted while parsing.
TEST(PipeDataCalc, ReadsASectionInBothUnitSystems) {
    const PipeSection us = ParsePipeSection(kTable, "[STEEL PIPE]", false);
    ASSERT_EQ(us.status, PipeSection::Status::Read);
    EXPECT_EQ(us.materialName, "Carbon steel");
    EXPECT_EQ(us.typeTitle, "Schedule");
    ASSERT_EQ(us.rows.size(), 2u);  // the next section line is no size
    EXPECT_EQ(us.rows[1].size, "2");
    EXPECT_EQ(us.rows[1].type, "80");
    EXPECT_DOUBLE_EQ(us.rows[1].od, 2.375);
    EXPECT_DOUBLE_EQ(us.rows[1].id, 1.939);
    // U.S. units convert the density: 7.85 g/cm3 times 0.036052 is about 0.283 lb/in3. The metric
    // parse below keeps 7.85 as it stands.
    EXPECT_DOUBLE_EQ(us.density, 7.85 * 0.036052);
    EXPECT_DOUBLE_EQ(us.modulus, 29000000);

    const PipeSection si = ParsePipeSection(kTable, "[STEEL PIPE]", true);
    // 1.315 in times 25.4 is 33.401 mm; both diameters of a row are scaled alike.
    EXPECT_DOUBLE_EQ(si.rows[0].od, 33.401);
    EXPECT_DOUBLE_EQ(si.rows[0].id, 1.049 * 25.4);
    EXPECT_DOUBLE_EQ(si.density, 7.85);

    // The last section ends at the end of the file.
    const PipeSection pvc = ParsePipeSection(kTable, "[PVC PIPE]", true);
    ASSERT_EQ(pvc.status, PipeSection::Status::Read);
    EXPECT_EQ(pvc.typeTitle, "Type");
    ASSERT_EQ(pvc.rows.size(), 1u);
    // 140 F becomes (140 - 32) / 1.8 = 60 C, compared with a tolerance because the conversion is
    // done in floating point.
    EXPECT_NEAR(pvc.maxTemp, 60, 1e-12);
}

// The boxes drop trailing zeros and the zero before the point, and a limit of 0 or below is left
// empty. The metric modulus is the psi figure divided by 145: 29000000 gives 200000 and 400000
// gives 2759, while 1 psi rounds to nothing and leaves the box empty.
TEST(PipeDataCalc, MaterialBoxes) {
    struct Case {
        const char* name;
        double density, modulus, temp;  // as the table holds them: g/cm3, psi, F
        bool si;
        PipeMaterialTexts out;
    };
    const std::vector<Case> cases = {
        {"steel, U.S.", 7.85, 29000000, 0, false, {".283", "29000000", ""}},
        {"steel, metric", 7.85, 29000000, 0, true, {"7.85", "200000", ""}},
        {"PVC, U.S.", 1.40, 400000, 140, false, {".05", "400000", "140"}},
        {"PVC, metric", 1.40, 400000, 140, true, {"1.4", "2759", "60"}},
        {"below zero", 1, 1, -40, false, {".036", "1", ""}},
        // 32 F is 0 C and 20 F is below it: no limit shown in metric, the figure in U.S. units.
        {"freezing, metric", 1, 1, 32, true, {"1.", "", ""}},
        {"below freezing, metric", 1, 1, 20, true, {"1.", "", ""}},
        {"below freezing, U.S.", 1, 1, 20, false, {".036", "1", "20"}},
    };
    for (const Case& c : cases) {
        // Each case gets a table of its own with a single valid row, 2 outside and 1 inside, so
        // that the section reads normally. The modulus is written with format 'f' because the
        // default would put 2.9e+07 into the table. The unquoted fields and bare line feeds must
        // parse as well as the quoted, CR LF form.
        const QByteArray table = QStringLiteral("[X]\n\"m\",%1,%2,%3\nS,T,O,I\n1,1,2,1\n")
                                     .arg(c.density)
                                     .arg(c.modulus, 0, 'f', 0)
                                     .arg(c.temp)
                                     .toUtf8();
        const PipeMaterialTexts t = PipeMaterialBoxes(ParsePipeSection(table, "[X]", c.si));
        EXPECT_EQ(t.density, c.out.density) << c.name;
        EXPECT_EQ(t.modulus, c.out.modulus) << c.name;
        EXPECT_EQ(t.maxTemp, c.out.maxTemp) << c.name;
    }
}

TEST(PipeDataCalc, SectionsThatCannotBeListed) {
    struct Case {
        const char* name;
        QByteArray table;
        PipeSection::Status status;
        QString message;
    };
    // A section is found only by its exact line, so a change of case or one blank after the
    // bracket counts as missing. A section that is found but has no size rows gets a different
    // status, even when the material and heading records are absent too.
    const std::vector<Case> cases = {
        {"other case", QByteArray(kTable).replace("[STEEL PIPE]", "[Steel Pipe]"),
         PipeSection::Status::SectionMissing,
         "The section [STEEL PIPE] is not in the pipe table PIPETUBE.DAT."},
        {"trailing blank", QByteArray(kTable).replace("[STEEL PIPE]\r", "[STEEL PIPE] \r"),
         PipeSection::Status::SectionMissing,
         "The section [STEEL PIPE] is not in the pipe table PIPETUBE.DAT."},
        {"no rows",
         "[STEEL PIPE]\n\"Steel\",7.85,29000000,0\n\"Size\",\"Schedule\",\"O.D.\",\"I.D.\"\n[PVC PIPE]\n",
         PipeSection::Status::NoSizes,
         "The section [STEEL PIPE] of the pipe table PIPETUBE.DAT holds no sizes."},
        {"no records", "[STEEL PIPE]\n", PipeSection::Status::NoSizes,
         "The section [STEEL PIPE] of the pipe table PIPETUBE.DAT holds no sizes."},
    };
    for (const Case& c : cases) {
        const PipeSection s = ParsePipeSection(c.table, "[STEEL PIPE]", false);
        EXPECT_EQ(s.status, c.status) << c.name;
        EXPECT_TRUE(s.rows.empty()) << c.name;
        EXPECT_EQ(PipeSectionMessage(s, "[STEEL PIPE]"), c.message) << c.name;
    }

    QTemporaryDir dir;
    // The temporary directory is new and empty, so this path names a file that does not exist.
    // That is told apart from a table that lacks the section.
    const PipeSection missing = ReadPipeSection(dir.filePath("PIPETUBE.DAT"), "[STEEL PIPE]", false);
    EXPECT_EQ(missing.status, PipeSection::Status::FileMissing);
    EXPECT_EQ(
        PipeSectionMessage(missing, "[STEEL PIPE]"),
        "The pipe table PIPETUBE.DAT is missing or cannot be read, so the sizes of [STEEL PIPE] cannot be "
        "listed.");
    // A section read in full has no message, so an empty text means there is nothing to report.
    EXPECT_EQ(PipeSectionMessage(ParsePipeSection(kTable, "[PVC PIPE]", false), "[PVC PIPE]"), "");
}

TEST(PipeDataCalc, ABadRecordIsLeftOutOnItsOwn) {
    const QByteArray table =
        "Pipe and tubing table\r\n"
        "[STEEL PIPE]\r\n"
        "\"Carbon steel\",-7.85,29000000,0\r\n"  // line 3: a density below zero
        "\"Size\",\"Schedule\",\"O.D.\",\"I.D.\"\r\n"
        "\"1\",\"40\",1.315,1.049\r\n"
        "\"2\",\"80\",2.375\r\n"         // a field missing
        "\"3\",\"80\",3.5,3.5\r\n"       // no wall
        "\"4\",\"40\",abc,4.026\r\n"     // text for a diameter
        "\"5\",\"40\",5.563,,5.047\r\n"  // a doubled comma
        "\"6\",\"40\",6.625,6.065\r\n"
        "[PVC PIPE]\r\n"
        "\"PVC\",1.40,400000,140\r\n"
        "\"Size\",\"Type\",\"O.D.\",\"I.D.\"\r\n"
        "\"1/2\",\"40\",0.840,0.622\r\n";
    const PipeSection steel = ParsePipeSection(table, "[STEEL PIPE]", false);
    ASSERT_EQ(steel.status, PipeSection::Status::Read);
    // The material record and the size rows are judged separately: the section still counts as
    // read with its material line rejected.
    EXPECT_FALSE(steel.materialRead);
    // Only sizes 1 and 6 survive; a rejected row does not end the section.
    ASSERT_EQ(steel.rows.size(), 2u);
    EXPECT_EQ(steel.rows[1].size, "6");
    EXPECT_DOUBLE_EQ(steel.rows[1].od, 6.625);
    const PipeMaterialTexts boxes = PipeMaterialBoxes(steel);
    // One bad density empties all three boxes, even though the modulus on that line is a good
    // number.
    EXPECT_EQ(boxes.density + boxes.modulus + boxes.maxTemp, "");
    // Without a density the weight stays empty; the other properties stand.
    const PipePropertyTexts p = PipeProperties(steel.rows[0], steel.density, "10", false);
    EXPECT_EQ(p.weight, "");
    EXPECT_EQ(p.wall, ".133");
    // A missing density is not a failed calculation; only the weight is left out.
    EXPECT_FALSE(p.failed);

    const PipeSection pvc = ParsePipeSection(table, "[PVC PIPE]", false);
    EXPECT_TRUE(pvc.materialRead);
    EXPECT_EQ(pvc.rows.size(), 1u);
    // The whole file is checked here, not one section. The message details the first bad line and
    // counts them all: the material line plus sizes 2, 3, 4 and 5 make 5.
    EXPECT_EQ(CheckPipeTable(table).message(kWithoutPipeTable),
              "PIPETUBE.DAT, line 3: field 2 must be more than 0. 5 lines were left out.");
    EXPECT_TRUE(CheckPipeTable(kTable).whole());
}

TEST(PipeDataCalc, SizesPastTheTableAreLeftOut) {
    QByteArray table = "[X]\nm,1,1,0\nS,T,O,I\n";
    // Three rows more than the list can hold, each named by its number so that the last one kept
    // shows where the cut falls.
    for (int i = 1; i <= kPipeSizeCapacity + 3; ++i) table += QByteArray::number(i) + ",t,2,1\n";
    const PipeSection s = ParsePipeSection(table, "[X]", false);
    ASSERT_EQ(s.status, PipeSection::Status::Read);
    ASSERT_EQ(s.rows.size(), size_t(kPipeSizeCapacity));
    EXPECT_EQ(s.rows.back().size, "620");
    // The surplus is counted rather than treated as an error, so the status stays Read and the
    // message comes with a usable list.
    EXPECT_EQ(s.sizesOverCapacity, 3);
    EXPECT_EQ(
        PipeSectionMessage(s, "[X]"),
        "The section [X] of the pipe table PIPETUBE.DAT holds more than 620 sizes; only the first 620 are "
        "listed.");
}

TEST(PipeDataCalc, SizeLines) {
    struct Case {
        PipeRow row;
        bool si;
        QString line;
    };
    // The size starts in column 1 and the type in column 11; the diameters are right-aligned to
    // end in columns 26 and 35. U.S. diameters have three decimals and metric ones one. The 6.35
    // mm row must show 6.4, although the nearest double lies just below the half.
    const std::vector<Case> cases = {
        // The 35 characters of the worked row.
        {{"1", "40", 1.315, 1.049}, false, "1         40         1.315    1.049"},
        {{"24", "160", 24, 18.876}, false, "24        160       24.000   18.876"},
        {{"1/8", "40/STD", 0.405, 0.269}, false, "1/8       40/STD     0.405    0.269"},
        {{"1", "40", 33.401, 26.6446}, true, "1         40          33.4     26.6"},
        {{"1/8", "K", 6.35, 4.57}, true, "1/8       K            6.4      4.6"},
        {{"24", "XS", 609.6, 584.2}, true, "24        XS          609.6     584.2"},
    };
    for (const Case& c : cases) EXPECT_EQ(PipeSizeLine(c.row, c.si), c.line);
    EXPECT_EQ(PipeSizeLine(WorkedRow(false), false).size(), 35);
}

TEST(PipeDataCalc, SectionPropertiesOfTheWorkedRow) {
    struct Case {
        bool si;
        double density;  // in the display unit
        PipePropertyTexts out;
    };
    // The weight is per foot or per metre: .4939 in2 x .283 x 12 = 1.677, and 318.6 mm2 x 7.85 /
    // 1000 = 2.501. The section modulus is the moment of inertia over half the outside diameter,
    // .0873 / .6575 = .1328, and the radius of gyration is the root of inertia over metal area.
    const std::vector<Case> cases = {
        {false, 7.85 * 0.036052, {".133", ".8643", ".4939", "1.677", "0.37", ".0873", ".1328", ".4205"}},
        {true, 7.85, {"3.38", "557.6", "318.6", "2.501", "0.03", "36355", "2177", "10.68"}},
    };
    for (const Case& c : cases) {
        const PipePropertyTexts t = PipeProperties(WorkedRow(c.si), c.density, "1", c.si);
        EXPECT_EQ(t.wall, c.out.wall) << c.si;
        EXPECT_EQ(t.ins_area, c.out.ins_area) << c.si;
        EXPECT_EQ(t.mat_area, c.out.mat_area) << c.si;
        EXPECT_EQ(t.weight, c.out.weight) << c.si;
        EXPECT_EQ(t.fps, c.out.fps) << c.si;
        EXPECT_EQ(t.moment_of_inertia, c.out.moment_of_inertia) << c.si;
        EXPECT_EQ(t.section_modulus, c.out.section_modulus) << c.si;
        EXPECT_EQ(t.radius_of_gyration, c.out.radius_of_gyration) << c.si;
        EXPECT_FALSE(t.failed) << c.si;
    }
}

TEST(PipeDataCalc, SizesWithoutABoreOrWithoutMetal) {
    // No inside diameter: no velocity; the solid bar's other properties stand.
    const PipePropertyTexts solid = PipeProperties({"1", "bar", 1, 0}, 0.283, "1", false);
    EXPECT_EQ(solid.fps, "");
    EXPECT_EQ(solid.insideArea, 0);
    // A zero figure is shown as a lone point, which differs from the empty text of a value that
    // cannot be computed.
    EXPECT_EQ(solid.ins_area, ".");
    EXPECT_EQ(solid.moment_of_inertia, ".0491");
    EXPECT_EQ(solid.radius_of_gyration, ".25");
    // The flag reports that at least one property has no value; the others are still filled in and
    // usable.
    EXPECT_TRUE(solid.failed);
    // A negative bore is no bore either.
    EXPECT_EQ(PipeProperties({"1", "x", 1, -0.5}, 0.283, "1", false).fps, "");

    // Equal diameters: no metal, so no radius of gyration; the velocity stands.
    const PipePropertyTexts film = PipeProperties({"1", "x", 1, 1}, 0.283, "1", false);
    EXPECT_EQ(film.radius_of_gyration, "");
    EXPECT_EQ(film.mat_area, ".");
    EXPECT_EQ(film.moment_of_inertia, ".");
    // 1 gal/min is 3.85 in3/s; over an area of .7854 in2 that is 4.9 in/s, or 0.41 ft/s.
    EXPECT_EQ(film.fps, "0.41");
    EXPECT_TRUE(film.failed);

    bool failed = false;
    EXPECT_EQ(PipeVelocity(0, "1", true, failed), "");
    EXPECT_TRUE(failed);
}

TEST(PipeDataCalc, VelocityOfTheFlowTyped) {
    struct Case {
        QString gpm;
        bool si;
        QString fps;
    };
    // Unrounded inside areas of the worked row, about .8643 in2 and 557.6 mm2, so that rounding of
    // the displayed area cannot shift the velocity.
    const double usArea = 3.1415926 * 1.049 * 1.049 / 4;
    const double siArea = 3.1415926 * 26.6446 * 26.6446 / 4;
    // An empty box or text that is no number counts as a flow of 0 and gives 0.00, neither failing
    // nor being refused.
    const std::vector<Case> cases = {
        {"1", false, "0.37"},   {"10", false, "3.71"}, {"", false, "0.00"},
        {"abc", false, "0.00"}, {"100", true, "2.99"},
    };
    for (const Case& c : cases) {
        bool failed = false;
        EXPECT_EQ(PipeVelocity(c.si ? siArea : usArea, c.gpm, c.si, failed), c.fps) << c.gpm.toStdString();
        EXPECT_FALSE(failed);
        EXPECT_FALSE(PipeFlowRefusal(c.gpm, c.si).has_value()) << c.gpm.toStdString();
    }
    // A negative flow has no velocity: it is refused, named by the flow box's caption.
    EXPECT_EQ(PipeFlowRefusal("-10", false).value_or(QString()), "Flow Rate (gal/min) must not be negative.");
    EXPECT_EQ(PipeFlowRefusal("-0.001", true).value_or(QString()), "Flow Rate (l/min) must not be negative.");
    // Zero is the boundary and is accepted; the smallest negative flow tried above, -0.001, is
    // not.
    EXPECT_FALSE(PipeFlowRefusal("0", true).has_value());
}

TEST(PipeDataCalc, BeamValuesFollowTheBeamWindowsUnits) {
    const BeamSectionValues us{0.0873, 0.1328, 29000000};
    const BeamSectionValues same = ToBeamUnits(us, false, false);
    // With equal flags nothing is scaled, so exact equality is expected here and a tolerance only
    // after a conversion.
    EXPECT_EQ(same.momentOfInertia, 0.0873);
    EXPECT_EQ(same.elasticModulus, 29000000);
    const BeamSectionValues si = ToBeamUnits(us, false, true);
    EXPECT_NEAR(si.momentOfInertia, 0.0873 * 416231.4256, 1e-6);
    EXPECT_NEAR(si.sectionModulus, 0.1328 * 16387.064, 1e-6);
    EXPECT_NEAR(si.elasticModulus, 200000, 1e-9);
    // Converting back must restore the starting figures, so the two directions have to use
    // matching factors.
    const BeamSectionValues back = ToBeamUnits(si, true, false);
    EXPECT_NEAR(back.momentOfInertia, 0.0873, 1e-12);
    EXPECT_NEAR(back.elasticModulus, 29000000, 1e-6);
}
