// The print layout arithmetic, for a 7800 x 4000 twip window on a letter page of 12240 x 15840.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "shell/print/page_layout_calc.h"

namespace kvt {
namespace {

constexpr PageTwips kLetter{12240, 15840};

struct LayoutCase {
    const char* name;
    double percent;
    bool full_width;
    bool center;
    // expected layout
    double out_w, out_h, left, top;
    std::optional<qint64> percent_text;
    // expected printed rectangle (94 % at the same corner)
    double print_w, print_h;
};

TEST(PageLayoutCalc, LetterPageTable) {
    // Margins as entered: left 0.5 in, top 1 in.
    const LayoutCase cases[] = {
        {"100 % at the margins", 100, false, false, 7800, 4000, 720, 1440, std::nullopt, 7332, 3760},
        {"full width", 100, true, false, 12240, 6276.923, 0, 1440, 156, 11505.6, 5900.308},
        {"centred at 100 %", 100, false, true, 7800, 4000, 2220, 5920, std::nullopt, 7332, 3760},
        {"centred with full width", 100, true, true, 12240, 6276.923, 0, 4781.538, 156, 11505.6, 5900.308},
        {"50 % at the margins", 50, false, false, 3900, 2000, 720, 1440, std::nullopt, 3666, 1880},
        {"full width ignores the typed scale", 37, true, false, 12240, 6276.923, 0, 1440, 156, 11505.6,
         5900.308},
        {"negative scale is laid out as typed", -50, false, false, -3900, -2000, 720, 1440, std::nullopt,
         -3666, -1880},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        PageLayoutInput in;
        in.percent = c.percent;
        in.print_width = 7800;
        in.print_height = 4000;
        in.left_margin = 720;
        in.top_margin = 1440;
        in.full_width = c.full_width;
        in.center = c.center;
        in.page = kLetter;
        const PageLayoutResult r = LayPageOut(in);
        ASSERT_EQ(r.fault, LayoutFault::None);
        const PageLayout& l = r.layout;
        EXPECT_NEAR(l.print_out_width, c.out_w, 0.01);
        EXPECT_NEAR(l.print_out_height, c.out_h, 0.01);
        EXPECT_NEAR(l.print_left, c.left, 0.01);
        EXPECT_NEAR(l.print_top, c.top, 0.01);
        EXPECT_EQ(l.full_width_percent, c.percent_text);
        EXPECT_FLOAT_EQ(l.image_width, 7800);
        EXPECT_FLOAT_EQ(l.image_height, 4000);
        const PrintedRect p = PrintedRectangle(l);
        EXPECT_NEAR(p.left, c.left, 0.01);
        EXPECT_NEAR(p.top, c.top, 0.01);
        EXPECT_NEAR(p.width, c.print_w, 0.01);
        EXPECT_NEAR(p.height, c.print_h, 0.01);
    }
}

TEST(PageLayoutCalc, FullWidthPercentIsCutDownNotRounded) {
    // 12240 / 7830 x 100 = 156.32; 12240 / 12241 x 100 = 99.99
    PageLayoutInput in;
    in.full_width = true;
    in.page = kLetter;
    in.print_height = 100;
    for (auto [width, percent] : {std::pair{7830, 156}, {12241, 99}, {12240, 100}, {1, 1224000}}) {
        in.print_width = width;
        EXPECT_EQ(LayPageOut(in).layout.full_width_percent, percent) << width;
    }
}

TEST(PageLayoutCalc, NothingToLayOutIsAFaultNotADivision) {
    struct Bad {
        const char* name;
        qint32 w, h;
        double percent;
        bool full_width;
        LayoutFault fault;
    };
    const Bad cases[] = {
        {"zero width, full width", 0, 4000, 100, true, LayoutFault::NoPicture},
        {"zero height", 7800, 0, 100, false, LayoutFault::NoPicture},
        {"negative width", -15, 4000, 100, false, LayoutFault::NoPicture},
        {"scale beyond single precision", 7800, 4000, 1e39, false, LayoutFault::ScaleTooLarge},
        {"scaled size beyond single precision", 7800, 4000, 1e36, false, LayoutFault::ScaleTooLarge},
        {"scaled size beyond 32-bit twips", 7800, 4000, 3e7, false, LayoutFault::ScaleTooLarge},
        {"scale of a saturated reading", 7800, 4000, -DBL_MAX, false, LayoutFault::ScaleTooLarge},
        {"scale not a number", 7800, 4000, std::numeric_limits<double>::quiet_NaN(), false,
         LayoutFault::ScaleTooLarge},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        PageLayoutInput in;
        in.print_width = c.w;
        in.print_height = c.h;
        in.percent = c.percent;
        in.full_width = c.full_width;
        in.page = kLetter;
        const PageLayoutResult r = LayPageOut(in);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_TRUE(std::isfinite(r.layout.print_out_height));
    }
}

TEST(PageLayoutCalc, MarginsAreSixteenBitTwipsHalvesToEven) {
    struct M {
        double inches;
        std::optional<qint16> twips;
    };
    const M cases[] = {
        {0.5, 720},
        {1, 1440},
        {-1, -1440},
        {1.0 / 64, 22},  // 22.5 twips: to the even 22
        {3.0 / 64, 68},  // 67.5 twips: to the even 68
        {22.75, 32760},
        {22.7549, 32767},  // 32767.06
        {-22.7556, -32768},
        {22.756, std::nullopt},  // 32768.6: beyond 16 bits
        {-22.76, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const M& c : cases) EXPECT_EQ(MarginTwips(c.inches), c.twips) << c.inches;
}

}  // namespace
}  // namespace kvt
