// The triangle solvers against textbook triangles, as the boxes show them: the 3-4-5 and
// equilateral triangles, the 30-60-90 and 45-45-90 triangles, the law-of-cosines example, and the
// ambiguous two-sides-and-adjacent-angle case, where only the triangle with the acute angle is
// given.
#include <gtest/gtest.h>

#include <cmath>

#include "common/unit_factors.h"
#include "math/triangle_calc.h"
#include "support/qstring_print.h"

using namespace kvt;

namespace {

std::string Show(const TriangleTexts& t) {
    return QStringLiteral("A[%1] B[%2] C[%3] ALPHA[%4] BETA[%5] GAMMA[%6]")
        .arg(t.a, t.b, t.c, t.alpha, t.beta, t.gamma)
        .toStdString();
}

// The boxes of one case: its three inputs in the order of its input boxes, the rest empty.
TriangleTexts Inputs(int solveCase, const char* x, const char* y, const char* z) {
    TriangleTexts t;
    const auto& boxes = CaseBoxes(solveCase);
    t.*boxes.inputs[0] = QString::fromLatin1(x);
    t.*boxes.inputs[1] = QString::fromLatin1(y);
    t.*boxes.inputs[2] = QString::fromLatin1(z);
    return t;
}

}  // namespace

TEST(TriangleCalc, EveryCaseAsTheBoxesShowIt) {
    struct Case {
        const char* name;
        int solveCase;
        const char* in[3];   // in the order of the case's input boxes
        const char* out[3];  // in the order the case writes its results
    };
    const Case cases[] = {
        // Case 1: A, B, C -> ALPHA, BETA, GAMMA.
        {"3-4-5: a right angle shows as 90 and its point", 1, {"3", "4", "5"}, {"36.9", "53.1", "90."}},
        {"equilateral", 1, {"5", "5", "5"}, {"60.", "60.", "60."}},
        {"obtuse gamma", 1, {"2", "3", "4"}, {"29.", "46.6", "104.5"}},
        // Case 2: B, ALPHA, GAMMA -> BETA, C, A.
        {"30-60-90 from the hypotenuse", 2, {"10", "30", "60"}, {"90.", "8.66", "5."}},
        {"needle: a value below 1 has no zero before its point", 2, {"1", ".4", ".4"}, {"179.2", ".5", ".5"}},
        // Case 3: B, ALPHA, BETA -> GAMMA, C, A.
        {"30-60-90: the window's constants give 5.773, not 5.774",
         3,
         {"10", "30", "60"},
         {"90.", "11.547", "5.773"}},
        {"45-45-90", 3, {"7", "45", "45"}, {"90.", "9.899", "7."}},
        {"two angles over 180 are computed as the formulas give",
         3,
         {"10", "100", "100"},
         {"20.", "3.473", "8.794"}},
        // Case 4: B, ALPHA, C -> A (one decimal), BETA, GAMMA.
        {"right angle between 4 and 3", 4, {"4", "90", "3"}, {"5.", "53.1", "36.9"}},
        {"120 degrees between 10 and 6 gives 14", 4, {"10", "120", "6"}, {"14.", "38.2", "21.8"}},
        // Case 5: B, C, BETA -> GAMMA, ALPHA (three decimals), A.
        {"one triangle: b opposite a right angle", 5, {"5", "3", "90"}, {"36.9", "53.13", "4."}},
        {"one triangle: b longer than c", 5, {"4", "3", "60"}, {"40.5", "79.495", "4.541"}},
        {"ambiguous: only the acute gamma", 5, {"4", "5", "40"}, {"53.5", "86.536", "6.212"}},
        {"obtuse beta with b < c: a comes out negative", 5, {"1.5", "2", "150"}, {"41.8", "11.811", "-.614"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TriangleTexts in = Inputs(c.solveCase, c.in[0], c.in[1], c.in[2]);
        TriangleTexts want = in;
        const auto& boxes = CaseBoxes(c.solveCase);
        for (size_t i = 0; i < 3; ++i) want.*boxes.results[i] = QString::fromLatin1(c.out[i]);
        const TriangleRun run = SolveTriangle(c.solveCase, in);
        EXPECT_TRUE(run.solved);
        EXPECT_FALSE(run.failed);
        EXPECT_EQ(run.texts, want) << Show(run.texts);
    }
}

TEST(TriangleCalc, ResultsOverwriteOnlyTheCasesResultBoxes) {
    // An earlier triangle's values in every box: the inputs and the boxes of no interest stay.
    TriangleTexts in{"99", "10", "88", "30", "77", "60"};
    const TriangleRun run = SolveTriangle(kAngleSideAngle, in);
    EXPECT_EQ(run.texts, (TriangleTexts{"5.", "10", "8.66", "30", "90.", "60"})) << Show(run.texts);
}

TEST(TriangleCalc, AnInputThatIsNotAPositiveNumberChangesNothing) {
    const char* bad[] = {"", "0", "-3", "abc", "  ", "-0", ".", "0.0"};
    for (int solveCase = 1; solveCase <= kTriangleCases; ++solveCase) {
        for (size_t slot = 0; slot < 3; ++slot) {
            for (const char* b : bad) {
                SCOPED_TRACE(testing::Message()
                             << "case " << solveCase << " input " << slot << " [" << b << "]");
                TriangleTexts in = Inputs(solveCase, "3", "4", "5");
                in.*CaseBoxes(solveCase).inputs[slot] = QString::fromLatin1(b);
                // Results of an earlier triangle stay too.
                for (auto r : CaseBoxes(solveCase).results) in.*r = QStringLiteral("1.");
                const TriangleRun run = SolveTriangle(solveCase, in);
                EXPECT_FALSE(run.solved);
                EXPECT_FALSE(run.failed);
                EXPECT_EQ(run.texts, in);
            }
        }
    }
    // Boxes read by their leading number, as every box is.
    const TriangleRun run = SolveTriangle(kThreeSides, {"3 in", "4mm", "5 ft", "", "", ""});
    EXPECT_TRUE(run.solved);
    EXPECT_EQ(run.texts.gamma, QStringLiteral("90."));
}

TEST(TriangleCalc, PartsThatMakeNoTriangleEmptyTheResults) {
    struct Case {
        const char* name;
        int solveCase;
        const char* in[3];
    };
    const Case cases[] = {
        {"one side longer than the other two", 1, {"1", "1", "3"}},
        {"flat: one side as long as the other two", 1, {"1", "2", "3"}},
        {"flat the other way round", 1, {"3", "1", "2"}},
        {"flat with b longest", 1, {"1", "3", "2"}},
        {"a side beyond single precision", 1, {"1e39", "1e39", "1e39"}},
        {"c sin(beta) beyond b", 5, {"1", "3", "60"}},
        {"c sin(beta) just beyond b", 5, {"1", "2", "30.1"}},
        {"beta of 270 with c beyond b", 5, {"1", "2", "270"}},
        {"a side beyond single precision in case 2", 2, {"1e39", "30", "60"}},
        {"an angle beyond single precision", 3, {"10", "1e39", "60"}},
        {"a side beyond single precision in case 4", 4, {"1e300", "60", "1"}},
        {"a half perimeter beyond single precision", 4, {"3e38", "60", "1"}},
        {"sides beyond single precision together", 1, {"3e38", "3e38", "3e38"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriangleTexts in = Inputs(c.solveCase, c.in[0], c.in[1], c.in[2]);
        // The results of an earlier, good triangle.
        for (auto r : CaseBoxes(c.solveCase).results) in.*r = QStringLiteral("60.");
        TriangleTexts want = in;
        for (auto r : CaseBoxes(c.solveCase).results) want.*r = QString();
        const TriangleRun run = SolveTriangle(c.solveCase, in);
        EXPECT_TRUE(run.solved);
        EXPECT_TRUE(run.failed);
        EXPECT_EQ(run.texts, want) << Show(run.texts);
    }
}

TEST(TriangleCalc, SharedStepsCarryTheWindowsConstants) {
    EXPECT_NEAR(kTriangleDegreesPerRadian, 57.2957914, 1e-7);
    // A right angle comes out a few ten-thousandths of a degree over 90.
    const auto right = ThirdAngle(30.0f, 60.0f);
    ASSERT_TRUE(right);
    EXPECT_GT(*right, 90.0001f);
    EXPECT_LT(*right, 90.0005f);
    // Sums beyond 180 give the sum less 180.
    const auto over = ThirdAngle(150.0f, 100.0f);
    ASSERT_TRUE(over);
    EXPECT_NEAR(*over, 70.0f, 1e-3f);
    EXPECT_EQ(half_perimeter(3.0f, 4.0f, 5.0f), 6.0f);
    // 3-4-5: the angle opposite 5 from s = 6, s - p = 1, q r = 12: quotient 0.5.
    const auto gamma = HalfAngle(6.0f, 5.0f, 12.0f);
    ASSERT_TRUE(gamma);
    EXPECT_NEAR(*gamma, 90.0f, 1e-3f);
    // The quotient's domain: below 0 and at 1 have no angle; 0 is a straight angle.
    EXPECT_FALSE(HalfAngle(6.0f, 7.0f, 12.0f));
    EXPECT_FALSE(HalfAngle(2.0f, 1.0f, 2.0f));
    const auto straight = HalfAngle(3.0f, 3.0f, 2.0f);
    ASSERT_TRUE(straight);
    EXPECT_NEAR(*straight, 180.0f, 1e-3f);
}
