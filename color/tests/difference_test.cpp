// The difference measure on L*a*b* slider values and its rating words.
#include "color/difference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tintbook {
namespace {

TEST(DifferencePercent, NamedPairs) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Row {
        const char* name;
        LabTriple first, second;
        int percent;
        const char* rating;
    };
    // The measure is the root mean square of the RGB differences divided by 2.55. Black against
    // red differs by 254 in one channel: sqrt(254 x 254 / 3) = 146.6, which gives 57.5 and rounds
    // to 58. The opposite corners show that the sums are not clamped first: -254, 0, 0 against
    // 511, 255, 255 gives 191, where clamped colours would give 100.
    const Row rows[] = {
        {"equal triples", {75, 50, 75}, {75, 50, 75}, 0, "Trace"},
        {"black against white", {0, 0, 0}, {255, 0, 0}, 100, "Very Much"},
        {"black against red: 254 squared over 3", {0, 0, 0}, {0, 127, 127}, 58, "Much"},
        {"opposite slider corners", {0, -127, -127}, {255, 128, 128}, 191, "Very Much"},
        {"one step of L", {100, 0, 0}, {101, 0, 0}, 0, "Trace"},
        {"triples far beyond the sliders saturate",
         {kMin, kMin, kMin},
         {kMax, kMax, kMax},
         kMax,
         "Very Much"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DifferencePercent(r.first, r.second), r.percent) << r.name;
        EXPECT_EQ(DifferencePercent(r.second, r.first), r.percent) << r.name << ", swapped";
        EXPECT_EQ(DifferenceRating(r.percent), r.rating) << r.name;
    }
}

TEST(DifferencePercent, IsTheRmsOfTheRgbDifferences) {
    // For colours whose halves are exact the triples stand for the colours themselves, so the
    // measure must match the RGB root-mean-square worked out directly; swapping changes nothing.
    const Color base = RGB(200, 100, 50);
    // The steps are even, like the components of the base colour, so every difference between
    // components is even and halves without loss in LabFromColor.
    for (int r = 0; r <= 254; r += 2) {
        for (int g = 0; g <= 254; g += 6) {
            for (int b = 0; b <= 254; b += 6) {
                const Color other = RGB(r, g, b);
                const double rms = std::sqrt(
                    ((r - 200) * (r - 200) + (g - 100) * (g - 100) + (b - 50) * (b - 50)) / 3.0);
                const LabTriple first = LabFromColor(base);
                const LabTriple second = LabFromColor(other);
                const int percent = DifferencePercent(first, second);
                // Rounding to a whole percent moves the result by at most 0.5; the extra 1e-9
                // leaves room for the error of the double arithmetic.
                ASSERT_LE(std::abs(percent - rms / 2.55), 0.5 + 1e-9) << CodeText(other);
                ASSERT_EQ(DifferencePercent(second, first), percent) << CodeText(other);
            }
        }
    }
}

TEST(DifferenceRating, Bounds) {
    struct Row {
        int percent;
        const char* rating;
    };
    // Each rating is tested at its first and last percent, so the lower bounds 10, 20, 35, 50 and
    // 70 belong to the higher word. The measure can exceed 100, and the top rating has no upper
    // end.
    const Row rows[] = {
        {0, "Trace"},       {9, "Trace"},       {10, "Slight"},      {19, "Slight"},
        {20, "Noticeable"}, {34, "Noticeable"}, {35, "Appreceable"}, {49, "Appreceable"},
        {50, "Much"},       {69, "Much"},       {70, "Very Much"},   {100, "Very Much"},
        {191, "Very Much"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DifferenceRating(r.percent), r.rating) << r.percent;
}

}  // namespace
}  // namespace tintbook
