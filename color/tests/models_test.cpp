// The colour models, the slider scales and the field display scales.
#include "color/models.h"

#include <gtest/gtest.h>

namespace tintbook {
namespace {

// Every 5th value per channel: 0, 5, ..., 255 takes in both ends and stays fast under sanitizers.
template <typename Check>
void ForColoursOnStride(Check check) {
    // Stops at the first failed colour rather than reporting thousands.
    for (int r = 0; r <= 255; r += 5)
        for (int g = 0; g <= 255; g += 5)
            for (int b = 0; b <= 255; b += 5) {
                check(RGB(r, g, b));
                if (::testing::Test::HasFatalFailure())
                    return;
            }
}

TEST(CmySliders, AreExactlyTheComplementsAndGiveTheColourBack) {
    ForColoursOnStride([](Color c) {
        const SliderValues cmy = CmySliderValues(c);
        ASSERT_EQ(cmy, (SliderValues{255 - Red(c), 255 - Green(c), 255 - Blue(c)})) << CodeText(c);
        ASSERT_EQ(ColorFromCmySliders(cmy), c) << CodeText(c);
    });
}

TEST(CmySliders, EveryLevelOfOneChannelRoundTrips) {
    // Each channel on its own over all 256 levels, where a floating-point slip would show.
    for (int k = 0; k <= 255; ++k) {
        for (const Color c : {RGB(k, 0, 255), RGB(255, k, 0), RGB(0, 255, k)}) {
            ASSERT_EQ(ColorFromCmySliders(CmySliderValues(c)), c) << CodeText(c);
            ASSERT_EQ(CMY(Cyan(c), Magenta(c), Yellow(c)), c) << CodeText(c);
        }
    }
}

TEST(HexconeModel, PureColoursAndGreys) {
    struct Row {
        const char* name;
        Color color;
        double hue, saturation, value;
        SliderValues sliders;
    };
    // Yellow, cyan and magenta sit on exact halves of the hue slider and round away from zero.
    const Row rows[] = {
        {"red", RGB(255, 0, 0), 0.0, 1, 1, {0, 255, 255}},
        {"yellow", RGB(255, 255, 0), 1.0 / 6, 1, 1, {43, 255, 255}},
        {"green", RGB(0, 255, 0), 1.0 / 3, 1, 1, {85, 255, 255}},
        {"cyan", RGB(0, 255, 255), 1.0 / 2, 1, 1, {128, 255, 255}},
        {"blue", RGB(0, 0, 255), 2.0 / 3, 1, 1, {170, 255, 255}},
        {"magenta", RGB(255, 0, 255), 5.0 / 6, 1, 1, {213, 255, 255}},
        {"black", RGB(0, 0, 0), 0, 0, 0, {0, 0, 0}},
        {"white", RGB(255, 255, 255), 0, 0, 1, {0, 0, 255}},
        {"mid grey", RGB(128, 128, 128), 0, 0, 128 / 255.0, {0, 0, 128}},
        {"just below red, wraps to the top",
         RGB(255, 0, 1),
         1 - 1.0 / (6 * 255),
         1,
         1,
         {255, 255, 255}},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(Hue(r.color), r.hue) << r.name;
        EXPECT_DOUBLE_EQ(Saturation(r.color), r.saturation) << r.name;
        EXPECT_DOUBLE_EQ(Value(r.color), r.value) << r.name;
        EXPECT_EQ(HsvSliderValues(r.color), r.sliders) << r.name;
    }
}

TEST(HexconeModel, HueStaysBelowAFullTurn) {
    ForColoursOnStride([](Color c) {
        ASSERT_GE(Hue(c), 0) << CodeText(c);
        ASSERT_LT(Hue(c), 1) << CodeText(c);
    });
}

TEST(HexconeModel, HsvOfTheModelGivesTheColourBack) {
    ForColoursOnStride(
        [](Color c) { ASSERT_EQ(HSV(Hue(c), Saturation(c), Value(c)), c) << CodeText(c); });
}

TEST(HsvSliders, RoundTripWhereTheColourHoldsThemExactly) {
    struct Row {
        const char* name;
        SliderValues (*sliders)(int k);
    };
    // Only these lines of slider values are held exactly by 8-bit components; elsewhere a colour
    // stands for several slider positions.
    const Row rows[] = {
        {"hue at full saturation and value",
         [](int k) {
             return SliderValues{k % 255, 255, 255};
         }},
        {"saturation at full value",
         [](int k) {
             return SliderValues{0, k, 255};
         }},
        {"grey levels",
         [](int k) {
             return SliderValues{0, 0, k};
         }},
    };
    for (const Row& r : rows) {
        for (int k = 0; k <= 255; ++k) {
            const SliderValues hsv = r.sliders(k);
            ASSERT_EQ(HsvSliderValues(ColorFromHsvSliders(hsv)), hsv) << r.name << " " << k;
        }
    }
}

TEST(HsvSliders, ValueAlwaysRoundTrips) {
    for (int h = 0; h <= 255; h += 5)
        for (int s = 0; s <= 255; s += 5)
            for (int v = 0; v <= 255; ++v)
                ASSERT_EQ(HsvSliderValues(ColorFromHsvSliders({h, s, v}))[2], v)
                    << h << " " << s << " " << v;
}

TEST(HsvSliders, AFullTurnIsRed) {
    EXPECT_EQ(ColorFromHsvSliders({255, 255, 255}), RGB(255, 0, 0));
    EXPECT_EQ(ColorFromHsvSliders({255, 100, 200}), ColorFromHsvSliders({0, 100, 200}));
}

TEST(GreySlider, RunsAgainstTheLevel) {
    struct Row {
        const char* name;
        Color color;
        int slider;
    };
    const Row rows[] = {
        {"orange-brown", RGB(200, 100, 50), 55},
        {"white", RGB(255, 255, 255), 0},
        {"black", RGB(0, 0, 0), 255},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GreySliderValue(r.color), r.slider) << r.name;
    for (int level = 0; level <= 255; ++level) {
        const Color grey = GreyColor(level);
        ASSERT_EQ(grey, RGB(level, level, level));
        ASSERT_EQ(ColorFromGreySlider(GreySliderValue(grey)), grey) << level;
    }
}

TEST(Lab, FromColourTruncatesHalvesTowardZero) {
    struct Row {
        const char* name;
        Color color;
        LabTriple lab;
    };
    const Row rows[] = {
        {"orange-brown", RGB(200, 100, 50), {75, 50, 75}},
        {"odd negative difference", RGB(0, 1, 0), {0, 0, 0}},
        {"odd differences both ways", RGB(0, 3, 254), {128, -1, -127}},
        {"black", RGB(0, 0, 0), {0, 0, 0}},
        {"white", RGB(255, 255, 255), {255, 0, 0}},
        {"red", RGB(255, 0, 0), {0, 127, 127}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(LabFromColor(r.color), r.lab) << r.name;
}

TEST(Lab, ColourFromLabClampsTheSums) {
    struct Row {
        const char* name;
        LabTriple lab;
        Color color;
    };
    const Row rows[] = {
        {"orange-brown", {75, 50, 75}, RGB(200, 100, 50)},
        {"sliders at the top ask for 511, 255, 255", {255, 128, 128}, RGB(255, 255, 255)},
        {"sliders at the bottom ask for -254, 0, 0", {0, -127, -127}, RGB(0, 0, 0)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ColorFromLab(r.lab), r.color) << r.name;
}

TEST(Lab, StaysInRangeAndEvenDifferencesRoundTrip) {
    const auto within = [](int v, int lowest, int highest) { return lowest <= v && v <= highest; };
    ForColoursOnStride([&within](Color c) {
        const LabTriple lab = LabFromColor(c);
        ASSERT_TRUE(within(lab.L, 0, 255) && within(lab.a, -127, 127) && within(lab.b, -127, 127))
            << CodeText(c);
        // The halves are exact when all three components have the same parity.
        if ((Red(c) - Green(c)) % 2 == 0 && (Red(c) - Blue(c)) % 2 == 0) {
            ASSERT_EQ(ColorFromLab(lab), c) << CodeText(c);
        }
    });
}

TEST(DisplayScales, Rows) {
    struct Row {
        const char* name;
        int (*scale)(int);
        int slider;
        int shown;
    };
    const Row rows[] = {
        {"degrees start at 0", HueDegrees, 0, 0},
        {"degrees stop at 359, not 360", HueDegrees, 255, 359},
        {"degrees of the cyan slider", HueDegrees, 128, 180},
        {"rounded percent of 0", RoundedPercent, 0, 0},
        {"rounded percent of 255", RoundedPercent, 255, 100},
        {"rounded percent rounds up", RoundedPercent, 254, 100},
        {"rounded percent of 128", RoundedPercent, 128, 50},
        {"truncated percent of 128", TruncatedPercent, 128, 50},
        {"truncated percent never rounds up", TruncatedPercent, 254, 99},
        {"truncated percent of 25", TruncatedPercent, 25, 9},
        {"truncated percent of 255", TruncatedPercent, 255, 100},
        {"lab shown at the bottom of a and b", LabShown, -127, -127},
        {"lab shown below zero", LabShown, -1, -1},
        {"lab shown at zero", LabShown, 0, 0},
        {"lab shown at one", LabShown, 1, 0},
        {"lab shown at the top of a and b", LabShown, 128, 127},
        {"lab shown at the top of L", LabShown, 255, 254},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.scale(r.slider), r.shown) << r.name;
}

TEST(DisplayScales, PercentsAndDegreesClimbOverTheWholeSlider) {
    for (int n = 1; n <= 255; ++n) {
        ASSERT_GE(HueDegrees(n), HueDegrees(n - 1)) << n;
        ASSERT_GE(RoundedPercent(n), RoundedPercent(n - 1)) << n;
        ASSERT_GE(TruncatedPercent(n), TruncatedPercent(n - 1)) << n;
        ASSERT_LE(TruncatedPercent(n), RoundedPercent(n)) << n;
    }
}

}  // namespace
}  // namespace tintbook
