// Reading box texts and writing numbers back: the mask table the windows rely on, lenient and
// strict reading, the plain conversions, and the rules that keep "nan", "inf" and "-0" out of boxes.
#include <gtest/gtest.h>

#include <QString>
#include <cfloat>
#include <cmath>
#include <limits>

#include "common/numbers.h"

using kvt::FormatWithMask;
using kvt::NumberText;
using kvt::ReadNumber;
using kvt::ReadNumberStrict;
using kvt::SignSpaceText;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- lenient reading ----

struct ReadCase {
    const char16_t* text;
    double expected;
};

TEST(ReadNumber, ReadsTheLeadingNumberAndNeverFails) {
    const ReadCase cases[] = {
        {u"", 0},
        {u"abc", 0},
        {u"12abc", 12},
        {u" 1 2.5", 12.5},
        {u".5", 0.5},
        {u"-.5", -0.5},
        {u"1e3", 1000},
        {u"1D3", 1000},
        {u"1d3", 1000},
        {u"1E3", 1000},
        {u"2.5.1", 2.5},
        {u"1,500", 1},
        {u"1,5", 1},
        {u"&H1F", 31},
        {u"&h1f", 31},
        {u"&O17", 15},
        {u"&o777", 511},
        {u"&H", 0},
        {u"&Z5", 0},
        {u"$12", 0},
        {u"\t-\n4 2", -42},
        {u"+7", 7},
        {u"- 3", -3},
        {u"1 e 3", 1000},
        {u"1.5e-2x", 0.015},
        {u"2e", 2},
        {u"2e+", 2},
        {u"2E-x", 2},
        {u"+-1", 0},
        {u".", 0},
        {u"-", 0},
        {u"0.000123", 0.000123},
        {u"007", 7},
        {u"12.", 12},
        {u"1e-400", 0},
        {u"&H 1 F", 31},
        {u"3.25D-1", 0.325},
        {u"1e+02", 100},
        {u"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(ReadNumber(text), c.expected) << text.toStdString();
    }
}

TEST(ReadNumber, ReadsDecimalTextsToTheNearestDouble) {
    // The same double that the compiler makes of the literal, so texts typed in a box and
    // constants in a calculation agree to the last bit.
    EXPECT_EQ(ReadNumber("0.1"), 0.1);
    EXPECT_EQ(ReadNumber("3.141592653589793"), 3.141592653589793);
    EXPECT_EQ(ReadNumber("1.7976931348623157e308"), DBL_MAX);
    EXPECT_EQ(ReadNumber("4.9406564584124654e-324"), 4.9406564584124654e-324);
    EXPECT_EQ(ReadNumber("123456789012345678901234567890"), 123456789012345678901234567890.0);
    // A zero reads without a sign, so nothing downstream can show "-0".
    EXPECT_FALSE(std::signbit(ReadNumber("-0")));
    EXPECT_FALSE(std::signbit(ReadNumber("-0.0e5")));
}

TEST(ReadNumber, SaturatesBeyondTheRangeOfADoubleWithoutHangingOnHugeTexts) {
    EXPECT_EQ(ReadNumber("1e99999"), DBL_MAX);
    EXPECT_EQ(ReadNumber("-1e99999"), -DBL_MAX);
    EXPECT_EQ(ReadNumber("1e999999999999999999999999"), DBL_MAX);
    EXPECT_EQ(ReadNumber("2e308"), DBL_MAX);
    EXPECT_EQ(ReadNumber("1e-99999"), 0.0);
    EXPECT_EQ(ReadNumber("0.1e-999999999999999999999"), 0.0);

    const QString manyDigits(10000, u'9');
    EXPECT_EQ(ReadNumber(manyDigits), DBL_MAX);
    EXPECT_EQ(ReadNumber("0." + QString(10000, u'0') + "1"), 0.0);
    EXPECT_EQ(ReadNumber("1" + QString(300, u'0') + "e-300"), 1.0);
    EXPECT_EQ(ReadNumber("1." + QString(5000, u'0') + "1"), 1.0);
    // Digits beyond those that matter still decide a rounding midpoint: 1 + 2^-53 + a little
    // must round up to the next double.
    const QString justAboveHalfway =
        "1.00000000000000011102230246251565404236316680908203125" + QString(900, u'0') + "1";
    EXPECT_EQ(ReadNumber(justAboveHalfway), std::nextafter(1.0, 2.0));
    EXPECT_EQ(ReadNumber("&H" + QString(10000, u'F')), DBL_MAX);
    EXPECT_EQ(ReadNumber(QString(100000, u' ') + "5"), 5.0);
}

TEST(ReadNumberStrict, AcceptsOnlyOneWholeNumber) {
    const ReadCase good[] = {
        {u"12.5", 12.5}, {u"  -.5\t", -0.5}, {u"1e3", 1000}, {u"1D-3", 0.001}, {u"+7", 7},
        {u"12.", 12},    {u"&H1F", 31},      {u"0", 0},      {u"1e-400", 0},
    };
    for (const auto& c : good) {
        const QString text = QString::fromUtf16(c.text);
        const auto v = ReadNumberStrict(text);
        ASSERT_TRUE(v.has_value()) << text.toStdString();
        EXPECT_DOUBLE_EQ(*v, c.expected) << text.toStdString();
    }
    const char16_t* bad[] = {u"",  u"   ", u"abc", u"12abc", u"1 2", u"1,500", u"2.5.1",
                             u".", u"-",   u"1e",  u"1e+",   u"$12", u"&H",    u"&H1G"};
    for (const auto* t : bad) {
        const QString text = QString::fromUtf16(t);
        EXPECT_FALSE(ReadNumberStrict(text).has_value()) << text.toStdString();
    }
    // Out of range saturates, as in lenient reading.
    EXPECT_EQ(ReadNumberStrict("1e99999"), DBL_MAX);
    EXPECT_EQ(ReadNumberStrict("-" + QString(10000, u'9')), -DBL_MAX);
}

// ---- numeric masks ----

TEST(FormatWithMask, MasksOfTheCalculatorWindows) {
    const double values[] = {0, 0.5, 2, 0.00004, 12.34567};
    struct Row {
        const char* mask;
        const char* out[5];
    };
    const Row rows[] = {
        {"#.###", {".", ".5", "2.", ".", "12.346"}},
        {"#.####", {".", ".5", "2.", ".", "12.3457"}},
        {"#.######", {".", ".5", "2.", ".00004", "12.34567"}},
        {"#.##", {".", ".5", "2.", ".", "12.35"}},
        {"#.#", {".", ".5", "2.", ".", "12.3"}},
        {"0.0", {"0.0", "0.5", "2.0", "0.0", "12.3"}},
        {"0.00", {"0.00", "0.50", "2.00", "0.00", "12.35"}},
        {"0.0000", {"0.0000", "0.5000", "2.0000", "0.0000", "12.3457"}},
        {"#", {"", "1", "2", "", "12"}},
        {"0", {"0", "1", "2", "0", "12"}},
    };
    for (const auto& row : rows) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(FormatWithMask(values[i], row.mask), QString(row.out[i]))
                << row.mask << " with " << values[i];
        }
    }
}

struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
};

void ExpectMasks(const std::initializer_list<MaskCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FormatWithMask(c.value, c.mask), QString(c.expected)) << c.value << " through " << c.mask;
    }
}

TEST(FormatWithMask, PlaceholderRules) {
    ExpectMasks({
        {987, "#.###", "987."},  // the whole part is never cut
        {123456, "#", "123456"},
        {0.0004, "#.###", "."},
        {1.5, "#.00", "1.50"},
        {0.25, "#.00", ".25"},
        {0.5, "0.###", "0.5"},
        {2, "0.###", "2."},
        {5, "#0.000", "5.000"},
        {0.05, "#0.0", "0.1"},
        {1234.5, "####.0", "1234.5"},
        {12345.5, "####.0", "12345.5"},
        {0.02, "####.0", ".0"},
        {1.2, "###.#####", "1.2"},
        {1.20001, "###.#####", "1.20001"},
        {0.12345678, "0.########", "0.12345678"},
        {1e-9, "0.########", "0."},
        {7, "00", "07"},
        {7, "000.#", "007."},
        {16070, "#.#", "16070."},
        {5989.3, "#", "5989"},
        {0.635, "#.###", ".635"},
    });
}

TEST(FormatWithMask, ThousandsGrouping) {
    ExpectMasks({
        {5, "0,000", "0,005"},
        {1234567, "0,000", "1,234,567"},
        {1234567.891, "#,###.##", "1,234,567.89"},
        {999.999, "#,###.##", "1,000."},
        {123, "#,###", "123"},
        {-1234, "#,###", "-1,234"},
        {0, "#,###", ""},
    });
}

TEST(FormatWithMask, RoundsHalvesAwayFromZeroOnTheFifteenDigitText) {
    ExpectMasks({
        {2.5, "#", "3"},
        {3.5, "#", "4"},
        {-2.5, "#", "-3"},
        {0.5, "0", "1"},
        {-0.5, "0", "-1"},
        {0.49999, "0", "0"},
        // 1.0005, 2.675 and 1.005 lie just below their halves in binary; as 15-digit texts
        // they are exact halves and round up.
        {1.0005, "#.###", "1.001"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {-1.005, "0.00", "-1.01"},
        {0.045, "0.00", "0.05"},
        {9.9995, "#.###", "10."},
        {999999.5, "#", "1000000"},
        {0.00005, "#.####", ".0001"},
        {0.000049999, "#.####", "."},
        // Digits beyond the 15th never take part in the rounding.
        {0.1 + 0.2, "#.################", ".3"},
        {999999999999999.0, "#", "999999999999999"},
    });
}

// A figure of 1E15 or more in magnitude shows in the plain conversion's exponent form, not as a
// row of up to 309 digits.
TEST(FormatWithMask, HugeFiguresInExponentForm) {
    ExpectMasks({
        {1e15, "#", "1E+15"},
        {-1e15, "0.00", "-1E+15"},
        {1e20, "#", "1E+20"},
        {123456789012345678.0, "#,##0", "1.23456789012346E+17"},
        {1e200, "#.###", "1E+200"},
        {std::numeric_limits<double>::max(), "0.000", "1.79769313486232E+308"},
    });
}

TEST(FormatWithMask, ZeroHasNoSign) {
    ExpectMasks({
        {-0.0, "0.00", "0.00"},
        {-0.0, "#.###", "."},
        {-0.0001, "#.###", "."},
        {-0.0001, "0.00", "0.00"},
        {-0.4, "#", ""},
        {-0.4, "0", "0"},
        {-0.0004, "#.###", "."},
        {-0.5, "#.###", "-.5"},
    });
}

TEST(FormatWithMask, NonFiniteValuesGiveAnEmptyText) {
    for (const char* mask : {"#.###", "0.00", "#", "0", "0,000", "@@@@"}) {
        EXPECT_EQ(FormatWithMask(kNaN, mask), QString()) << mask;
        EXPECT_EQ(FormatWithMask(kInf, mask), QString()) << mask;
        EXPECT_EQ(FormatWithMask(-kInf, mask), QString()) << mask;
    }
}

TEST(FormatWithMask, ExtremeValuesInExponentFormOrZero) {
    EXPECT_EQ(FormatWithMask(DBL_MAX, "#.###"), "1.79769313486232E+308");
    EXPECT_EQ(FormatWithMask(-DBL_MAX, "0,000"), "-1.79769313486232E+308");
    EXPECT_EQ(FormatWithMask(DBL_MIN, "#.###"), ".");
    EXPECT_EQ(FormatWithMask(4.9406564584124654e-324, "0.0"), "0.0");
}

TEST(FormatWithMask, SinglePrecisionValuesAreWidenedBeforeMasking) {
    // A result held in single precision shows its own digits through a seven-place mask.
    EXPECT_EQ(FormatWithMask(56.0f / 3.0f, "#.######"), "18.666666");
    EXPECT_EQ(FormatWithMask(160.0f / 3.0f, "#.######"), "53.333332");
    EXPECT_EQ(FormatWithMask(static_cast<float>(160.0f / 3.0f / 3.0f), "#.######"), "17.777777");
    EXPECT_EQ(FormatWithMask(0.1f, "#.##########"), ".1000000015");
}

TEST(FormatWithMask, LiteralTextAroundTheNumberIsKept) {
    ExpectMasks({
        {12.5, "#.# in", "12.5 in"},
        {-3, "$#.00", "-$3.00"},
    });
}

// ---- text masks ----

TEST(FormatWithMask, TextMasks) {
    struct Case {
        const char* text;
        const char* mask;
        const char* expected;
    };
    const Case cases[] = {
        {"ab", "@@@@", "  ab"},
        {"ab", "@@@@@!", "ab   "},
        {"", "@@@@", "    "},
        {"", "@@@@@!", "     "},
        {"abcd", "@@@@", "abcd"},
        {"abcdef", "@@@@", "abcdef"},  // a longer text is written whole
        {"abcdef", "@@@@@!", "abcdef"},
        {"abcdef", "@", "abcdef"},
        {"x", "@", "x"},
        {"c:\\kvt\\data", ">", "C:\\KVT\\DATA"},
        {"ab", ">@@@@", "  AB"},
        {"AbC", "<", "abc"},
        {"1750", "@@@@@@", "  1750"},
        {"12.34", "@@@@@@@@!", "12.34   "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatWithMask(QString(c.text), QString(c.mask)), QString(c.expected))
            << '"' << c.text << "\" through " << c.mask;
    }
}

TEST(FormatWithMask, NumbersAndMasksOfTheOtherKind) {
    // A number through a text mask is placed as its plain text, as a speed column is built.
    EXPECT_EQ(FormatWithMask(1750.0, "@@@@@@"), "  1750");
    EXPECT_EQ(FormatWithMask(FormatWithMask(1749.6, "#"), "@@@@@@"), "  1750");
    // A numeric mask on a text formats the number it holds; any other text stays as it is.
    EXPECT_EQ(FormatWithMask(QString("2.5"), QString("#")), "3");
    EXPECT_EQ(FormatWithMask(QString("abc"), QString("#.##")), "abc");
}

// ---- plain conversions ----

TEST(NumberText, Doubles) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {2, "2"},
        {-2.5, "-2.5"},
        {1e20, "1E+20"},
        {-1e20, "-1E+20"},
        {1.5e-7, "1.5E-07"},
        {1e-5, "0.00001"},
        {9.99e-6, "9.99E-06"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // rounds to 16 digits' worth, so exponent form
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {100, "100"},
        {1234.5678, "1234.5678"},
        {DBL_MAX, "1.79769313486232E+308"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
        {1e100, "1E+100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), QString(c.expected)) << c.value;
    }
    EXPECT_EQ(NumberText(kNaN), QString());
    EXPECT_EQ(NumberText(kInf), QString());
    EXPECT_EQ(NumberText(-kInf), QString());
}

TEST(NumberText, SinglesKeepSevenDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {56.0f / 3.0f, "18.66667"},
        {160.0f / 3.0f, "53.33333"},
        {0.5f, "0.5"},
        {-2.5f, "-2.5"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {16777216.0f, "1.677722E+07"},
        {1e-5f, "0.00001"},
        {1.5e-7f, "1.5E-07"},
        {1e20f, "1E+20"},
        {-0.0f, "0"},
        {3.14159265f, "3.141593"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), QString(c.expected)) << c.value;
    }
    EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), QString());
    EXPECT_EQ(NumberText(std::numeric_limits<float>::infinity()), QString());
}

TEST(NumberText, WholeNumbers) {
    EXPECT_EQ(NumberText(qint64{0}), "0");
    EXPECT_EQ(NumberText(42), "42");
    EXPECT_EQ(NumberText(-42), "-42");
    EXPECT_EQ(NumberText(std::numeric_limits<qint64>::max()), "9223372036854775807");
    EXPECT_EQ(NumberText(std::numeric_limits<qint64>::min()), "-9223372036854775808");
}

TEST(SignSpaceText, BlankBeforeNonNegativeAndNoZeroBeforeThePoint) {
    EXPECT_EQ(SignSpaceText(0.5), " .5");
    EXPECT_EQ(SignSpaceText(2.0), " 2");
    EXPECT_EQ(SignSpaceText(-2.5), "-2.5");
    EXPECT_EQ(SignSpaceText(-0.5), "-.5");
    EXPECT_EQ(SignSpaceText(0.0), " 0");
    EXPECT_EQ(SignSpaceText(-0.0), " 0");
    EXPECT_EQ(SignSpaceText(1e20), " 1E+20");
    EXPECT_EQ(SignSpaceText(0.00002), " .00002");
    EXPECT_EQ(SignSpaceText(56.0f / 3.0f), " 18.66667");
    EXPECT_EQ(SignSpaceText(-0.25f), "-.25");
    EXPECT_EQ(SignSpaceText(kNaN), QString());
}

TEST(NumberText, ReadsBackToTheSameText) {
    // What a window writes without a mask and later reads back must survive the round trip.
    for (double v : {0.5, -2.5, 1e20, 1.5e-7, 123456.789, 1.0 / 3.0, DBL_MAX, -4.2e-300}) {
        const QString text = NumberText(v);
        EXPECT_EQ(NumberText(ReadNumber(text)), text) << text.toStdString();
        const auto strict = ReadNumberStrict(text);
        ASSERT_TRUE(strict.has_value()) << text.toStdString();
        EXPECT_EQ(NumberText(*strict), text) << text.toStdString();
    }
}

}  // namespace
