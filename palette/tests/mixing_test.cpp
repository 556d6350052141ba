// The mixing rule of the well: half and half, then brightened unless greys or black meet.
#include "palette/mixing.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace tintbook {
namespace {

TEST(MixColors, NamedCases) {
    struct Row {
        const char* name;
        const char* well;
        const char* dropped;
        const char* mixed;
    };
    const Row rows[] = {
        {"blue and green brighten to cyan", "0000FF", "00FF00", "00FFFF"},
        {"red and blue: 127.5 drops its half, then brightens", "FF0000", "0000FF", "FF00FF"},
        {"dropped black keeps the plain average", "FF0000", "000000", "7F0000"},
        {"black in the well keeps the plain average", "000000", "00FF00", "007F00"},
        {"grey and white stay a grey, 191.5 becomes 191", "808080", "FFFFFF", "BFBFBF"},
        {"white on white stays white", "FFFFFF", "FFFFFF", "FFFFFF"},
        {"two greys darken", "404040", "000000", "202020"},
        {"near-black greys keep their halves dropped", "010101", "000000", "000000"},
        {"grey with a colour brightens", "808080", "FF0000", "FF5555"},
        {"a colour on itself comes back at full value", "2F4F4F", "2F4F4F", "98FFFF"},
        {"halves are dropped before brightening", "01030C", "000002", "0024FF"},
        {"an exact half of a scaled component rounds up", "000106", "000106", "002BFF"},
        {"a dropped half then an exact half", "01030C", "000001", "002BFF"},
        {"complementary colours average to a grey and brighten to white", "FF0000", "00FFFF",
         "FFFFFF"},
        {"two near-blacks that are not black brighten to white", "010000", "000001", "FFFFFF"},
        {"order of the two does not matter", "00FF00", "0000FF", "00FFFF"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CodeText(MixColors(ColorFromCode(r.well), ColorFromCode(r.dropped))), r.mixed)
            << r.name;
    }
}

// Away from greys and black, the mix is the average scaled until its largest component is
// 255: each component lies within half a step of that exact value.
TEST(MixColors, BrightenedMixesScaleTheAverageToFullValue) {
    constexpr int kStride = 51;
    for (int i = 0; i < 216 * 216; ++i) {
        const auto colour = [](int n) {
            return RGB(kStride * (n / 36), kStride * (n / 6 % 6), kStride * (n % 6));
        };
        const Color well = colour(i / 216);
        const Color dropped = colour(i % 216);
        const auto grey = [](Color c) { return Red(c) == Green(c) && Green(c) == Blue(c); };
        if ((grey(well) && grey(dropped)) || well == Color{} || dropped == Color{})
            continue;
        const int average[3] = {(Red(well) + Red(dropped)) / 2, (Green(well) + Green(dropped)) / 2,
                                (Blue(well) + Blue(dropped)) / 2};
        const int max = std::max({average[0], average[1], average[2]});
        const Color mixed = MixColors(well, dropped);
        const int got[3] = {Red(mixed), Green(mixed), Blue(mixed)};
        for (int k = 0; k < 3; ++k) {
            const double exact = max == 0 ? 255 : average[k] * 255.0 / max;
            ASSERT_LE(std::abs(got[k] - exact), 0.5)
                << CodeText(well) << " + " << CodeText(dropped) << " -> " << CodeText(mixed);
        }
    }
}

}  // namespace
}  // namespace tintbook
