// The colour models, the slider scales and the field display scales.
#include "color/models.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "tests/printers.h"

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
                // An ASSERT inside check returns from the lambda only, so without this test the
                // loops would carry on through all 140,608 colours.
                if (::testing::Test::HasFatalFailure())
                    return;
            }
}

// The sliders are whole numbers, while Cyan, Magenta and Yellow give fractions. Both ways back
// have to land on the starting colour, so rounding in CMY must undo any loss in the division.
TEST(CmySliders, AreExactlyTheComplementsAndGiveTheColourBackForEveryColour) {
    // All 16,777,216 colours; plain comparisons keep the sweep fast under the sanitizers.
    for (int r = 0; r <= 255; ++r) {
        for (int g = 0; g <= 255; ++g) {
            for (int b = 0; b <= 255; ++b) {
                const Color c = RGB(r, g, b);
                const SliderValues cmy = CmySliderValues(c);
                const bool complements = cmy == SliderValues{255 - r, 255 - g, 255 - b};
                // Three conditions are joined so that the loop runs no test macro for a colour
                // that passes; the costly message is built only on a failure.
                if (!complements || ColorFromCmySliders(cmy) != c ||
                    CMY(Cyan(c), Magenta(c), Yellow(c)) != c) {
                    // FAIL leaves the test at once, so at most one colour is reported.
                    FAIL() << CodeText(c) << ": sliders " << cmy[0] << " " << cmy[1] << " "
                           << cmy[2] << ", back " << CodeText(ColorFromCmySliders(cmy))
                           << ", from fractions " << CodeText(CMY(Cyan(c), Magenta(c), Yellow(c)));
                }
            }
        }
    }
}

TEST(CmySliders, EveryLevelOfOneChannelRoundTrips) {
    // Each channel on its own over all 256 levels, where a floating-point slip would show.
    for (int k = 0; k <= 255; ++k) {
        // The other two channels are held at 0 and 255, so a component that leaks into its
        // neighbour or trades places with it changes the result.
        for (const Color c : {RGB(k, 0, 255), RGB(255, k, 0), RGB(0, 255, k)}) {
            ASSERT_EQ(ColorFromCmySliders(CmySliderValues(c)), c) << CodeText(c);
            ASSERT_EQ(CMY(Cyan(c), Magenta(c), Yellow(c)), c) << CodeText(c);
        }
    }
}

TEST(HexconeModel, PureColoursAndGreys) {
    // Hue, saturation and value are fractions from 0 to 1, and the sliders are the same numbers
    // times 255, rounded. For RGB(200, 100, 50) the spread is 150, so the hue is (50 / 150) / 6 =
    // 1/18, which is 14.2 on the slider, and the saturation is 150 / 200 = 0.75, which is 191.25.
    // A grey has no spread, and its hue and saturation are defined as 0.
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
        // Neither full nor empty: saturation is the spread over the largest component.
        {"orange-brown", RGB(200, 100, 50), 1.0 / 18, 0.75, 200 / 255.0, {14, 191, 200}},
        {"just below red, wraps to the top",
         RGB(255, 0, 1),
         1 - 1.0 / (6 * 255),
         1,
         1,
         {255, 255, 255}},
    };
    for (const Row& r : rows) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, since the fractions come from
        // division. The slider values are integers and must match exactly.
        EXPECT_DOUBLE_EQ(Hue(r.color), r.hue) << r.name;
        EXPECT_DOUBLE_EQ(Saturation(r.color), r.saturation) << r.name;
        EXPECT_DOUBLE_EQ(Value(r.color), r.value) << r.name;
        EXPECT_EQ(HsvSliderValues(r.color), r.sliders) << r.name;
    }
}

TEST(HexconeModel, HueStaysBelowAFullTurn) {
    ForColoursOnStride([](Color c) {
        ASSERT_GE(Hue(c), 0) << CodeText(c);
        // The upper end is excluded because a hue of 1 would be a second name for red. Colours
        // with more blue than green next to a full red come out just below 1, as in the last row
        // of the table above.
        ASSERT_LT(Hue(c), 1) << CodeText(c);
    });
}

// The three fractions hold enough precision for HSV to round back to the same bytes. The slider
// values do not, which is why the slider tests below promise less.
TEST(HexconeModel, HsvOfTheModelGivesTheColourBack) {
    ForColoursOnStride(
        [](Color c) { ASSERT_EQ(HSV(Hue(c), Saturation(c), Value(c)), c) << CodeText(c); });
}

TEST(HsvSliders, RoundTripWhereTheColourHoldsThemExactly) {
    struct Row {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing. Each maps a step
        // from 0 to 255 to one slider position on its line.
        SliderValues (*sliders)(int k);
    };
    // Only these lines of slider values are held exactly by 8-bit components; elsewhere a colour
    // stands for several slider positions.
    const Row rows[] = {
        {"hue at full saturation and value",
         [](int k) {
             // Slider 255 is a full turn and gives the same red as 0, so it can never be read back
             // as 255. The remainder turns the last step into 0.
             return SliderValues{k % 255, 255, 255};
         }},
        {"saturation at full value",
         [](int k) {
             // With the hue at red and the value at 255, the two smaller components are exactly
             // 255 - k, so no saturation step is lost.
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

// The value is the largest component, which hue and saturation do not affect, so it survives even
// where the other two sliders cannot be recovered.
TEST(HsvSliders, ValueAlwaysRoundTrips) {
    for (int h = 0; h <= 255; h += 5)
        for (int s = 0; s <= 255; s += 5)
            for (int v = 0; v <= 255; ++v)
                ASSERT_EQ(HsvSliderValues(ColorFromHsvSliders({h, s, v}))[2], v)
                    << h << " " << s << " " << v;
}

TEST(HsvSliders, AFullTurnIsRed) {
    // The hue slider spans 0 to 255 with both ends included, so 255 stands for a whole turn and
    // has to wrap to 0.
    EXPECT_EQ(ColorFromHsvSliders({255, 255, 255}), RGB(255, 0, 0));
    EXPECT_EQ(ColorFromHsvSliders({255, 100, 200}), ColorFromHsvSliders({0, 100, 200}));
}

// For RGB(0, 85, 5) the hue is (2 + 5 / 85) / 6 of a turn, and times 255 that is exactly 87.5, so
// the slider must show 88. A product that came out a hair below the half would show 87.
TEST(HsvSliders, ExactHalvesRoundAwayFromZero) {
    struct Row {
        const char* name;
        Color color;
        SliderValues sliders;
    };
    // Each of these hue and saturation slider values is a true half; through doubles some of
    // them land just below it.
    const Row rows[] = {
        {"hue at 87.5", RGB(0, 85, 5), {88, 255, 85}},
        {"hue at 155.5", RGB(0, 29, 85), {156, 255, 85}},
        {"hue at 42.5 (yellow)", RGB(255, 255, 0), {43, 255, 255}},
        {"saturation at 127.5", RGB(2, 1, 1), {0, 128, 2}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(HsvSliderValues(r.color), r.sliders) << r.name;
}

// Every component is multiplied by 255 and divided by the largest, and halves round up. RGB(0, 1,
// 6) gives 255 / 6 = 42.5, so 43, and RGB(200, 100, 50) gives 127.5 and 63.75, so 128 and 64.
// Black has no largest component to scale by and is defined to give white.
TEST(FullValue, BrightensToTheTopKeepingTheProportions) {
    struct Row {
        const char* name;
        Color mixed;
        Color brightened;
    };
    const Row rows[] = {
        {"42.5 rounds up", RGB(0, 1, 6), RGB(0, 43, 255)},
        {"127.5 rounds up", RGB(0, 1, 2), RGB(0, 128, 255)},
        {"two components scaled", RGB(200, 100, 50), RGB(255, 128, 64)},
        {"already at full value", RGB(255, 10, 0), RGB(255, 10, 0)},
        {"pure dark blue", RGB(0, 0, 1), RGB(0, 0, 255)},
        {"grey gives white", RGB(100, 100, 100), RGB(255, 255, 255)},
        {"black gives white", RGB(0, 0, 0), RGB(255, 255, 255)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FullValue(r.mixed), r.brightened) << r.name;
}

// The reference table written by make_hsv_reference.py from Python's colorsys, with exact
// halves decided in rational arithmetic. Each line: a kind and six whole numbers.
TEST(HsvReference, SlidersColoursAndFullValueMatchColorsys) {
    std::ifstream in(TINTBOOK_HSV_REFERENCE);
    ASSERT_TRUE(in) << "cannot read " << TINTBOOK_HSV_REFERENCE;
    std::set<std::string> kinds;
    std::string line;
    // The counter advances for comments and empty lines as well, so the number in a message is the
    // line's real place in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::istringstream fields(line);
        std::string kind;
        std::array<int, 6> n{};
        fields >> kind >> n[0] >> n[1] >> n[2] >> n[3] >> n[4] >> n[5];
        // The stream fails if the kind or any of the six numbers is missing or malformed. Stopping
        // here keeps half-read values from being compared.
        ASSERT_TRUE(fields) << "line " << number << " unreadable: " << line;
        kinds.insert(kind);
        // What the six numbers mean depends on the kind: a colour then its sliders, sliders then
        // their colour, or a colour then its full value. Both triples are built as colours on
        // every line, but each branch uses only those that really are colours.
        const Color in3 = RGB(n[0], n[1], n[2]);
        const Color out3 = RGB(n[3], n[4], n[5]);
        if (kind == "sliders") {
            EXPECT_EQ(HsvSliderValues(in3), (SliderValues{n[3], n[4], n[5]})) << line;
        } else if (kind == "colour") {
            EXPECT_EQ(ColorFromHsvSliders({n[0], n[1], n[2]}), out3) << line;
        } else if (kind == "full") {
            EXPECT_EQ(FullValue(in3), out3) << line;
        } else {
            ADD_FAILURE() << "line " << number << " of unknown kind: " << line;
        }
    }
    // A section missing from the file would otherwise pass, because the loop checks only the lines
    // it finds.
    EXPECT_EQ(kinds, (std::set<std::string>{"sliders", "colour", "full"}))
        << "the table lost a section";
}

TEST(ExtremeInputs, GiveDefinedColours) {
    struct Row {
        const char* name;
        // A callable lets each row pick its own conversion and puts off the call until the loop,
        // so a failure is reported under the row's name.
        std::function<Color()> make;
        Color expected;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Out-of-range input clamps or wraps, and NaN gets a fixed meaning per argument. A hue wraps,
    // so 1 + 1/3 is green and -1/3 is 2/3, blue. A NaN hue counts as 0 and a NaN saturation as 0,
    // but a NaN ink in CMY counts as full, which leaves no red. The L*a*b* rows add up three
    // extreme ints, which would overflow if the sums were made in int.
    const Row rows[] = {
        {"NaN hue counts as red", [nan] { return HSV(nan, 1, 1); }, RGB(255, 0, 0)},
        {"infinite hue counts as red", [infinity] { return HSV(infinity, 1, 1); }, RGB(255, 0, 0)},
        {"hue beyond a turn wraps", [] { return HSV(1 + 1.0 / 3, 1, 1); }, RGB(0, 255, 0)},
        {"negative hue wraps", [] { return HSV(-1.0 / 3, 1, 1); }, RGB(0, 0, 255)},
        {"NaN saturation counts as grey", [nan] { return HSV(0.5, nan, 1); }, RGB(255, 255, 255)},
        {"saturation and value beyond 1 clamp", [] { return HSV(0, 2, 1e300); }, RGB(255, 0, 0)},
        {"NaN fractions of CMY", [nan] { return CMY(nan, 0, 1); }, RGB(0, 255, 0)},
        {"huge fractions of CMY", [] { return CMY(-1e300, 1e300, 0.5); }, RGB(255, 0, 128)},
        {"HSV sliders outside their range clamp",
         [] {
             return ColorFromHsvSliders({-5, 300, kMax});
         },
         RGB(255, 0, 0)},
        {"grey slider far below", [] { return ColorFromGreySlider(kMin); }, RGB(255, 255, 255)},
        {"grey slider far above", [] { return ColorFromGreySlider(kMax); }, RGB(0, 0, 0)},
        {"L*a*b* sums beyond int",
         [] {
             return ColorFromLab({kMax, kMax, kMax});
         },
         RGB(255, 255, 255)},
        {"L*a*b* sums below int",
         [] {
             return ColorFromLab({kMin, kMin, kMin});
         },
         RGB(0, 0, 0)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.make(), r.expected) << r.name;
    // The exact quotient is 842150449.8, so the product has to be formed in a wider type and then
    // truncated.
    EXPECT_EQ(TruncatedPercent(kMax), 842150449) << "100 x the largest int overflows an int";
}

// The slider is 255 minus the largest component, so white is 0, black is 255 and a largest
// component of 200 gives 55.
TEST(GreySlider, RunsAgainstTheLevel) {
    struct Row {
        const char* name;
        Color color;
        int slider;
    };
    const Row rows[] = {
        {"orange-brown", RGB(200, 100, 50), 55},
        // Each component in turn the largest: the level is the largest of all three.
        {"green the largest", RGB(100, 200, 50), 55},
        {"blue the largest", RGB(50, 100, 200), 55},
        {"white", RGB(255, 255, 255), 0},
        {"black", RGB(0, 0, 0), 255},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GreySliderValue(r.color), r.slider) << r.name;
    for (int level = 0; level <= 255; ++level) {
        const Color grey = GreyColor(level);
        ASSERT_EQ(grey, RGB(level, level, level));
        // The round trip is exact only for greys. Any other colour keeps just its largest
        // component on this slider.
        ASSERT_EQ(ColorFromGreySlider(GreySliderValue(grey)), grey) << level;
    }
}

TEST(Lab, FromColourTruncatesHalvesTowardZero) {
    struct Row {
        const char* name;
        Color color;
        LabTriple lab;
    };
    // Here L is half the sum of green and blue, a is half of red minus green, and b is half of red
    // minus blue. RGB(200, 100, 50) gives 75, 50, 75. RGB(0, 3, 254) gives 128 from 257 / 2, -1
    // from -3 / 2 and -127, so halves are cut toward zero, not down. Red has an L of 0, since it
    // contains neither green nor blue.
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
    // The way back is red = L + a + b, green = L - a + b and blue = L + a - b. For 75, 50, 75 that
    // gives 200, 100, 50. Slider positions are free to ask for sums no colour has, and each
    // component is clamped on its own.
    const Row rows[] = {
        {"orange-brown", {75, 50, 75}, RGB(200, 100, 50)},
        {"sliders at the top ask for 511, 255, 255", {255, 128, 128}, RGB(255, 255, 255)},
        {"sliders at the bottom ask for -254, 0, 0", {0, -127, -127}, RGB(0, 0, 0)},
        {"a sum of exactly 256 clamps to 255", {128, 64, 64}, RGB(255, 128, 128)},
        {"a sum of exactly -1 clamps to 0", {0, -1, 0}, RGB(0, 1, 0)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ColorFromLab(r.lab), r.color) << r.name;
}

TEST(Lab, StaysInRangeAndEvenDifferencesRoundTrip) {
    const auto within = [](int v, int lowest, int highest) { return lowest <= v && v <= highest; };
    ForColoursOnStride([&within](Color c) {
        const LabTriple lab = LabFromColor(c);
        // LabFromColor reaches at most 127 for a and b, because half of 255 is cut to 127. The
        // sliders go one further, to 128, a position that only a user can choose.
        ASSERT_TRUE(within(lab.L, 0, 255) && within(lab.a, -127, 127) && within(lab.b, -127, 127))
            << CodeText(c);
        // The halves are exact when all three components have the same parity.
        if ((Red(c) - Green(c)) % 2 == 0 && (Red(c) - Blue(c)) % 2 == 0) {
            // With mixed parity the cut halves are lost for good: RGB(0, 1, 0) becomes 0, 0, 0,
            // which reads back as black. That is why the round trip is asked for only under this
            // condition.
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
    // The two percent scales differ on purpose: 254 is 99.6 percent, shown as 100 by one and 99 by
    // the other. LabShown leaves zero and negative values alone and shows positive ones one lower,
    // so both 0 and 1 appear as 0, and 128 appears as 127.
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
        // The comparison allows equal neighbours, since 256 slider positions share only 101
        // percents. What may not happen is a shown number falling while the slider rises.
        ASSERT_GE(HueDegrees(n), HueDegrees(n - 1)) << n;
        ASSERT_GE(RoundedPercent(n), RoundedPercent(n - 1)) << n;
        ASSERT_GE(TruncatedPercent(n), TruncatedPercent(n - 1)) << n;
        // Truncating never gives more than rounding does, so this catches the two scales being
        // swapped.
        ASSERT_LE(TruncatedPercent(n), RoundedPercent(n)) << n;
    }
}

}  // namespace
}  // namespace tintbook
