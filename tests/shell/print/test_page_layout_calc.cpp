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
        {"negative scale mirrors about the corner", -5, false, false, -390, -200, 720, 1440, std::nullopt,
         -366.6, -188},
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
        // Each of these fits the page: laid out at exactly the scale asked for.
        EXPECT_FALSE(l.fitted);
        EXPECT_EQ(FittedText(l), "");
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

// A picture that would print past the page's edge is shrunk, in its own proportions, until it ends
// at the edge: at the margins its corner stays put, centred it stays centred.
TEST(PageLayoutCalc, OversizedPictureIsFittedToThePage) {
    struct FitCase {
        const char* name;
        qint32 w, h;
        double percent;
        qint16 left, top;
        bool full_width, center;
        PageTwips page;
        // expected: laid-out size and place, the scale used, the preview's words
        double out_w, out_h, left_at, top_at, used;
        const char* text;
    };
    const FitCase cases[] = {
        // 94 % of 20000 is 18800 twips, past 12240: shrunk to 12240 / 18800 = 65.1 %.
        {"too wide at 100 %", 20000, 4000, 100, 0, 0, false, false, kLetter, 13021.28, 2604.255, 0, 0, 65.106,
         "Fitted to the page (65 %)"},
        {"too tall at 100 %", 7800, 20000, 100, 0, 0, false, false, kLetter, 6571.915, 16851.06, 0, 0, 84.255,
         "Fitted to the page (84 %)"},
        // The room is what the margins leave: 12240 - 720 across.
        {"too wide within the margins", 20000, 4000, 100, 720, 1440, false, false, kLetter, 12255.32,
         2451.064, 720, 1440, 61.277, "Fitted to the page (61 %)"},
        // Centred, the laid-out picture may be no larger than the page.
        {"centred too wide", 20000, 4000, 100, 720, 1440, false, true, kLetter, 12240, 2448, 0, 6696, 61.2,
         "Fitted to the page (61 %)"},
        // As wide as the page, the height in proportion runs past the bottom from the top margin.
        {"full width too tall", 7800, 12000, 100, 0, 1440, true, false, kLetter, 9957.447, 15319.15, 0, 1440,
         127.659, "Fitted to the page (127 %)"},
        // However large the scale, the picture comes out as large as the page holds.
        {"a scale beyond 32-bit twips", 7800, 4000, 3e7, 0, 0, false, false, kLetter, 13021.28, 6677.579, 0,
         0, 166.94, "Fitted to the page (166 %)"},
        {"a scale beyond single-precision sizes", 7800, 4000, 1e36, 0, 0, false, false, kLetter, 13021.28,
         6677.579, 0, 0, 166.94, "Fitted to the page (166 %)"},
        // Mirrored, the picture runs from the corner towards the page's top left.
        {"mirrored past the page's corner", 7800, 4000, -50, 720, 1440, false, false, kLetter, -765.957,
         -392.8, 720, 1440, -9.82, "Fitted to the page (-9 %)"},
        // A margin typed off the page stays; the picture is fitted to the far edge.
        {"negative margin", 20000, 4000, 100, -1440, 0, false, false, kLetter, 14553.19, 2910.638, -1440, 0,
         72.766, "Fitted to the page (72 %)"},
        // Nearly no room left: the percentage in hundredths.
        {"a sliver of room", 20000, 4000, 100, 12230, 0, false, false, kLetter, 10.638, 2.128, 12230, 0,
         0.0532, "Fitted to the page (0.05 %)"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PageLayoutInput in;
        in.print_width = c.w;
        in.print_height = c.h;
        in.percent = c.percent;
        in.left_margin = c.left;
        in.top_margin = c.top;
        in.full_width = c.full_width;
        in.center = c.center;
        in.page = c.page;
        const PageLayoutResult r = LayPageOut(in);
        ASSERT_EQ(r.fault, LayoutFault::None);
        const PageLayout& l = r.layout;
        EXPECT_TRUE(l.fitted);
        EXPECT_NEAR(l.print_out_width, c.out_w, 0.01);
        EXPECT_NEAR(l.print_out_height, c.out_h, 0.01);
        EXPECT_NEAR(l.print_left, c.left_at, 0.01);
        EXPECT_NEAR(l.print_top, c.top_at, 0.01);
        EXPECT_NEAR(l.used_percent, c.used, 0.001);
        EXPECT_EQ(FittedText(l), QString::fromLatin1(c.text));
        // The scale box's value is left as it was asked for.
        EXPECT_FLOAT_EQ(l.print_percent, static_cast<float>(c.percent));
    }
}

TEST(PageLayoutCalc, FittingStopsExactlyAtTheEdge) {
    // 94 % of 10000 is exactly the page's 9400: it fits, one twip more does not.
    PageLayoutInput in;
    in.print_height = 1000;
    in.page = {9400, 15840};
    in.print_width = 10000;
    PageLayoutResult r = LayPageOut(in);
    EXPECT_FALSE(r.layout.fitted);
    EXPECT_FLOAT_EQ(r.layout.print_out_width, 10000);
    EXPECT_EQ(r.layout.used_percent, 100);
    in.print_width = 10001;
    r = LayPageOut(in);
    EXPECT_TRUE(r.layout.fitted);
    EXPECT_LE(PrintedRectangle(r.layout).width, 9400);
    EXPECT_GT(PrintedRectangle(r.layout).width, 9399.99);
    EXPECT_EQ(FittedText(r.layout), "Fitted to the page (99 %)");
}

TEST(PageLayoutCalc, MarginsThatLeaveNoRoomAreAFault) {
    struct NoRoom {
        const char* name;
        double percent;
        qint16 left, top;
    };
    const NoRoom cases[] = {
        {"left margin at the page's right edge", 100, 12240, 0},
        {"left margin past it", 100, 20000, 0},
        {"top margin past the bottom", 100, 0, 16000},
        {"mirrored from the page's corner", -100, 0, 0},
    };
    for (const NoRoom& c : cases) {
        SCOPED_TRACE(c.name);
        PageLayoutInput in;
        in.print_width = 7800;
        in.print_height = 4000;
        in.percent = c.percent;
        in.left_margin = c.left;
        in.top_margin = c.top;
        in.page = kLetter;
        EXPECT_EQ(LayPageOut(in).fault, LayoutFault::NoRoom);
    }
    // Centred, there is always room.
    PageLayoutInput in;
    in.print_width = 7800;
    in.print_height = 4000;
    in.percent = -1000;
    in.left_margin = 20000;
    in.center = true;
    in.page = kLetter;
    EXPECT_EQ(LayPageOut(in).fault, LayoutFault::None);
}

// Over a grid of windows, scales, margins and pages: the printed picture never leaves the page
// (from margins on it), keeps its proportions, and is shrunk only when the scale asked for would
// print past the edge; otherwise it lies exactly where and as large as before.
TEST(PageLayoutCalc, PrintedPictureNeverLeavesThePage) {
    const qint32 sizes[] = {1, 500, 7800, 13021, 13022, 20000, 2000000};
    const double percents[] = {100, 50, 300, 3e7, -100, -30, 0.01, 0};
    const qint16 margins[] = {0, 720, 11000};
    const PageTwips pages[] = {kLetter, {16838, 11906}, {9400, 9400}};
    int layouts = 0, fitted = 0, faults = 0;
    for (const PageTwips& page : pages)
        for (qint32 w : sizes)
            for (qint32 h : sizes)
                for (double percent : percents)
                    for (qint16 margin : margins)
                        for (int flags = 0; flags < 4; ++flags) {
                            PageLayoutInput in;
                            in.print_width = w;
                            in.print_height = h;
                            in.percent = percent;
                            in.left_margin = margin;
                            in.top_margin = margin;
                            in.full_width = flags & 1;
                            in.center = flags & 2;
                            in.page = page;
                            const PageLayoutResult r = LayPageOut(in);
                            const std::string where =
                                std::to_string(w) + " x " + std::to_string(h) + " at " +
                                std::to_string(percent) + " %, margin " + std::to_string(margin) +
                                ", flags " + std::to_string(flags) + ", page " + std::to_string(page.width);
                            if (r.fault != LayoutFault::None) {
                                // Only a corner at or past the page's far edge leaves no room.
                                ASSERT_EQ(r.fault, LayoutFault::NoRoom) << where;
                                ASSERT_FALSE(in.center) << where;
                                ++faults;
                                continue;
                            }
                            ++layouts;
                            const PageLayout& l = r.layout;
                            const PrintedRect p = PrintedRectangle(l);
                            const double left = std::min(p.left, p.left + p.width);
                            const double right = std::max(p.left, p.left + p.width);
                            const double top = std::min(p.top, p.top + p.height);
                            const double bottom = std::max(p.top, p.top + p.height);
                            // A corner the margins put off the page is the user's placing.
                            if (in.center || (margin <= page.width && margin <= page.height)) {
                                ASSERT_GE(left, 0) << where;
                                ASSERT_GE(top, 0) << where;
                                ASSERT_LE(right, page.width) << where;
                                ASSERT_LE(bottom, page.height) << where;
                            }
                            // The unfitted layout: what the scale asked for gives.
                            const float fw = static_cast<float>(w), fh = static_cast<float>(h);
                            float askedW = fw * static_cast<float>(percent) / 100.0f;
                            float askedH = fh * static_cast<float>(percent) / 100.0f;
                            if (in.full_width) {
                                askedW = static_cast<float>(page.width);
                                askedH = fh * askedW / fw;
                            }
                            if (!l.fitted) {
                                ASSERT_EQ(l.print_out_width, askedW) << where;
                                ASSERT_EQ(l.print_out_height, askedH) << where;
                                continue;
                            }
                            ++fitted;
                            // Shrunk, never grown, in the window's own proportions.
                            ASSERT_LE(std::fabs(l.print_out_width), std::fabs(askedW)) << where;
                            ASSERT_LE(std::fabs(l.print_out_height), std::fabs(askedH)) << where;
                            ASSERT_NEAR(l.print_out_width / static_cast<double>(l.print_out_height),
                                        static_cast<double>(w) / h, 1e-5 * w / h)
                                << where;
                            // ... and no further than to the edge: centred, as wide or as high as
                            // the page; at the margins, ending at the far edge it runs towards.
                            double gap;
                            if (in.center) {
                                gap = std::min(page.width - std::fabs(l.print_out_width),
                                               page.height - std::fabs(l.print_out_height));
                            } else {
                                gap = std::min(p.width > 0 ? page.width - right : left,
                                               p.height > 0 ? page.height - bottom : top);
                            }
                            ASSERT_LT(gap, 0.05) << where;
                        }
    EXPECT_GT(layouts, 0);
    EXPECT_GT(fitted, 0);
    EXPECT_GT(faults, 0);
}

}  // namespace
}  // namespace kvt
