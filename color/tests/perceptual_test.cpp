// CIELAB, OKLab, CIEDE2000 and WCAG contrast against published reference values.
#include "color/perceptual.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tintbook {
namespace {

// The 34 test pairs of G. Sharma, W. Wu and E. N. Dalal, "The CIEDE2000 color-difference
// formula: implementation notes, supplementary test data, and mathematical observations",
// Color Research & Application 30(1), 2005, Table 1. They are chosen to reach every branch of
// the hue mean and hue difference, which is where implementations go wrong.
TEST(Ciede2000, SharmaWuDalalTestPairsToFourDecimals) {
    struct Row {
        int pair;
        CieLab first, second;
        double expected;
    };
    const Row rows[] = {
        {1, {50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        {2, {50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
        {3, {50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
        {4, {50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {5, {50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {6, {50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {7, {50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        {8, {50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
        {9, {50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
        {10, {50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
        {11, {50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        {12, {50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
        {13, {50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
        {14, {50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
        {15, {50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
        {16, {50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
        {17, {50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        {18, {50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
        {19, {50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        {20, {50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
        {21, {50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
        {22, {50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
        {23, {50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
        {24, {50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
        {25, {60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {26, {63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {27, {61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {28, {35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {29, {22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {30, {36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {31, {90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {32, {90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {33, {6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {34, {2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(Ciede2000(r.first, r.second), r.expected, 0.00005) << "pair " << r.pair;
        EXPECT_NEAR(Ciede2000(r.second, r.first), r.expected, 0.00005)
            << "pair " << r.pair << ", swapped";
    }
}

TEST(Ciede2000, IsZeroOnlyForEqualColours) {
    for (const Color c : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0x2F, 0x4F, 0x4F)})
        EXPECT_EQ(Ciede2000(CieLabFromColor(c), CieLabFromColor(c)), 0) << CodeText(c);
    // One step of one channel is a real difference, below a just noticeable one, for dark and
    // light colours alike.
    const double darkStep = Ciede2000(CieLabFromColor(RGB(0, 0, 1)), CieLabFromColor(RGB(0, 0, 0)));
    const double lightStep =
        Ciede2000(CieLabFromColor(RGB(255, 255, 254)), CieLabFromColor(RGB(255, 255, 255)));
    EXPECT_GT(darkStep, 0);
    EXPECT_LT(darkStep, 1);
    EXPECT_GT(lightStep, 0);
    EXPECT_LT(lightStep, 1);
}

// The CIE definition fixes white at L* 100 and Y = (66/116)^3 at L* 50; the sRGB primaries are
// the values EasyRGB and Bruce Lindbloom's calculator tabulate for sRGB under D65 (their
// matrix and white are rounded to four and five places, hence the tolerance of 0.02).
TEST(CieLab, ReferenceValues) {
    struct Row {
        const char* name;
        Color color;
        CieLab expected;
    };
    const Row rows[] = {
        {"white", RGB(255, 255, 255), {100, 0, 0}},
        {"black", RGB(0, 0, 0), {0, 0, 0}},
        {"red", RGB(255, 0, 0), {53.24, 80.09, 67.20}},
        {"green", RGB(0, 255, 0), {87.73, -86.18, 83.18}},
        {"blue", RGB(0, 0, 255), {32.30, 79.19, -107.86}},
        {"yellow", RGB(255, 255, 0), {97.14, -21.55, 94.48}},
        {"cyan", RGB(0, 255, 255), {91.11, -48.09, -14.13}},
        {"magenta", RGB(255, 0, 255), {60.32, 98.23, -60.82}},
    };
    for (const Row& r : rows) {
        const CieLab lab = CieLabFromColor(r.color);
        EXPECT_NEAR(lab.L, r.expected.L, 0.02) << r.name;
        EXPECT_NEAR(lab.a, r.expected.a, 0.02) << r.name;
        EXPECT_NEAR(lab.b, r.expected.b, 0.02) << r.name;
    }
    const double y50 = std::pow(66.0 / 116, 3);
    EXPECT_NEAR(CieLabFromXyz({0.3127 / 0.3290 * y50, y50, 0.3583 / 0.3290 * y50}).L, 50, 1e-9);
    // Below the threshold (6/29)^3 the linear segment takes over: L* = (24389/27) Y.
    EXPECT_NEAR(CieLabFromXyz({0, 0.001, 0}).L, 24389.0 / 27 * 0.001, 1e-9);
}

TEST(CieLab, GreysHaveNoChromaAndLightnessRisesWithTheLevel) {
    double previous = -1;
    for (int level = 0; level <= 255; ++level) {
        const CieLab lab = CieLabFromColor(RGB(level, level, level));
        ASSERT_NEAR(lab.a, 0, 1e-9) << level;
        ASSERT_NEAR(lab.b, 0, 1e-9) << level;
        ASSERT_GT(lab.L, previous) << level;
        previous = lab.L;
    }
}

// The table of XYZ to OKLab pairs in Björn Ottosson's "A perceptual color space for image
// processing" (2020), given there to three decimals.
TEST(OkLab, OttossonReferencePairs) {
    struct Row {
        const char* name;
        Xyz xyz;
        OkLab expected;
    };
    const Row rows[] = {
        {"D65 white", {0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {"X", {1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
        {"Y", {0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
        {"Z", {0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
    };
    for (const Row& r : rows) {
        const OkLab lab = OkLabFromXyz(r.xyz);
        EXPECT_NEAR(lab.L, r.expected.L, 0.0005) << r.name;
        EXPECT_NEAR(lab.a, r.expected.a, 0.0005) << r.name;
        EXPECT_NEAR(lab.b, r.expected.b, 0.0005) << r.name;
    }
}

// sRGB colours in OKLCH as CSS Color 4 gives them in its examples (red oklch(62.8% 0.2577
// 29.23)) and as Ottosson's reference code computes them.
TEST(OkLch, SrgbReferenceColours) {
    struct Row {
        const char* name;
        Color color;
        OkLch expected;
    };
    const Row rows[] = {
        {"red", RGB(255, 0, 0), {0.6280, 0.2577, 29.23}},
        {"green", RGB(0, 255, 0), {0.8664, 0.2948, 142.50}},
        {"blue", RGB(0, 0, 255), {0.4520, 0.3132, 264.05}},
        {"white", RGB(255, 255, 255), {1.0000, 0.0000, 0}},
    };
    for (const Row& r : rows) {
        const OkLch lch = OkLchFromColor(r.color);
        EXPECT_NEAR(lch.L, r.expected.L, 0.0005) << r.name;
        EXPECT_NEAR(lch.C, r.expected.C, 0.0005) << r.name;
        if (r.expected.C > 0) {
            EXPECT_NEAR(lch.h, r.expected.h, 0.05) << r.name;
        }
    }
}

TEST(OkLch, HueStaysInOneTurn) {
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const OkLch lch = OkLchFromColor(RGB(r, g, b));
                ASSERT_GE(lch.h, 0) << r << "," << g << "," << b;
                ASSERT_LT(lch.h, 360) << r << "," << g << "," << b;
            }
}

// WCAG 2.x: black on white is 21:1 and a colour on itself 1:1; the greys are the figures the
// WebAIM contrast checker and WCAG's own understanding documents quote (#767676 is the lightest
// grey that passes 4.5:1 on white).
TEST(Contrast, PublishedRatios) {
    struct Row {
        const char* name;
        Color first, second;
        double ratio;
    };
    const Row rows[] = {
        {"black on white", RGB(0, 0, 0), RGB(255, 255, 255), 21.00},
        {"white on white", RGB(255, 255, 255), RGB(255, 255, 255), 1.00},
        {"black on black", RGB(0, 0, 0), RGB(0, 0, 0), 1.00},
        {"#767676 on white", RGB(0x76, 0x76, 0x76), RGB(255, 255, 255), 4.54},
        {"#777777 on white", RGB(0x77, 0x77, 0x77), RGB(255, 255, 255), 4.48},
        {"#595959 on white", RGB(0x59, 0x59, 0x59), RGB(255, 255, 255), 7.00},
        {"blue on white", RGB(0, 0, 255), RGB(255, 255, 255), 8.59},
        {"white on #0000ff", RGB(255, 255, 255), RGB(0, 0, 255), 8.59},
        // Red and green weigh apart (0.2126 and 0.7152): a swap of the two shows here.
        {"red on white", RGB(255, 0, 0), RGB(255, 255, 255), 4.00},
        {"green on white", RGB(0, 255, 0), RGB(255, 255, 255), 1.37},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(ContrastRatio(r.first, r.second), r.ratio, 0.005) << r.name;
    EXPECT_DOUBLE_EQ(RelativeLuminance(RGB(255, 255, 255)), 1);
    EXPECT_DOUBLE_EQ(RelativeLuminance(RGB(0, 0, 0)), 0);
}

// Each criterion met at its ratio exactly and missed by the least amount below it: the ratio is
// compared unrounded, so a 4.4999 that shows as 4.49 (and would round to 4.50) fails AA.
TEST(Contrast, VerdictsAtTheirBoundaries) {
    struct Row {
        WcagCriterion criterion;
        const char* name;
        double minimum;
    };
    const Row rows[] = {
        {WcagCriterion::TextAA, "text AA", 4.5},
        {WcagCriterion::TextAAA, "text AAA", 7},
        {WcagCriterion::LargeTextAA, "large text AA", 3},
        {WcagCriterion::LargeTextAAA, "large text AAA", 4.5},
        {WcagCriterion::NonText, "non-text", 3},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(WcagMinimum(r.criterion), r.minimum) << r.name;
        EXPECT_TRUE(MeetsWcag(r.minimum, r.criterion)) << r.name;
        EXPECT_FALSE(MeetsWcag(std::nextafter(r.minimum, 0.0), r.criterion)) << r.name;
        EXPECT_FALSE(MeetsWcag(r.minimum - 0.0001, r.criterion)) << r.name;
        EXPECT_TRUE(MeetsWcag(21, r.criterion)) << r.name;
        EXPECT_FALSE(MeetsWcag(1, r.criterion)) << r.name;
    }
}

// Two decimals cut, not rounded, and the ends exact.
TEST(Contrast, ShownRatioIsCutToTwoDecimals) {
    struct Row {
        double ratio;
        double shown;
    };
    const Row rows[] = {
        {21, 21},
        {1, 1},
        {4.4999, 4.49},
        {std::nextafter(4.5, 0.0), 4.49},
        {4.5, 4.5},
        {6.999999, 6.99},
        {3.0, 3.0},
        {ContrastRatio(RGB(0x77, 0x77, 0x77), RGB(255, 255, 255)), 4.47},  // 4.478
        {ContrastRatio(RGB(0x76, 0x76, 0x76), RGB(255, 255, 255)), 4.54},
        {ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21},
        {ContrastRatio(RGB(0x12, 0x34, 0x56), RGB(0x12, 0x34, 0x56)), 1},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(ShownRatio(r.ratio), r.shown) << r.ratio;
}

}  // namespace
}  // namespace tintbook
