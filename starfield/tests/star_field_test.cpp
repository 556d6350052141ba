/*
 * Checks the star scene and line pattern as plain numbers, with no window or painting involved.
 * The star tests follow the data's path: text is parsed and scaled, the points are turned, then
 * projected to pixels or sorted by depth, and finally gathered into a frame of dots. The pattern
 * tests step a small state struct and compare the segments worked out from its parameter. Many
 * tests walk a table of named rows, and the trace set for each row puts its name into a failure
 * message.
 */
#include "starfield/star_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace tintbook {
namespace {

constexpr int kViewWidth = 180;
constexpr int kViewHeight = 170;

// The tolerance is absolute and applies to each coordinate on its own. The checks are non-fatal,
// so a wrong point reports all of its bad coordinates at once.
void ExpectNear(const Vector3D& actual, const Vector3D& expected, double tolerance) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

TEST(StarText, HoldsTwentyFourPoints) {
    EXPECT_EQ(ParseStars(kStarText).size(), 24u);
}

TEST(StarText, ScalesEachPointAndIgnoresTrailingSpaces) {
    struct Row {
        std::string name;
        std::size_t index;
        Vector3D expected;
    };
    // Expected values are the text's numbers after scaling: point 15 is 1.438;11.27;-1.188, giving
    // 7.5 * 1.438 = 10.785, 5 * 11.27 = 56.35 and 5 * -1.188 = -5.94. Point 16 differs from it by
    // only 0.005 in Z, far more than the 1e-9 tolerance, so mixing up the two fails.
    const Row rows[] = {
        {"first point, the origin", 0, {0, 0, 0}},
        {"point 15", 15, {10.785, 56.35, -5.94}},
        {"point 16, nearly point 15 but its own", 16, {10.785, 56.35, -5.945}},
        {"trailing space in \"-3.008 \"", 9, {-25.365, 46.455, -15.04}},
        {"trailing space in \"-9.29 \"", 13, {30.9, 22.1, -46.45}},
        {"trailing space in \"6.34 \"", 20, {-71.55, -14.6, 31.7}},
        {"last point, no separator after it", 23, {-17.25, -34.35, -47.45}},
    };
    const auto stars = ParseStars(kStarText);
    // Fatal on purpose: the rows index up to 23, which would read past the end of a shorter list.
    ASSERT_EQ(stars.size(), 24u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectNear(stars[row.index], row.expected, 1e-9);
    }
}

// Every coordinate of the star text reads as the double nearest to it (strtod rounds
// correctly), then is scaled; summing digit by digit is off in the last place for some.
TEST(StarText, EveryCoordinateReadsAsItsNearestDouble) {
    const auto stars = ParseStars(kStarText);
    std::string_view text = kStarText;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // strtod needs a terminated string, which a view into the middle of the text can't give,
        // so each point is copied.
        const std::string point(text.substr(0, text.find(':')));
        // The last point has no ':' after it, so size + 1 would exceed what is left; the min keeps
        // remove_prefix within its precondition.
        text.remove_prefix(std::min(text.size(), point.size() + 1));
        double field[3];
        const char* at = point.c_str();
        for (double& f : field) {
            char* end;
            f = std::strtod(at, &end);
            // Steps over a ';' to the next field. A trailing space stops strtod too, but it occurs
            // only in third fields, after which nothing more is read.
            at = *end == ';' ? end + 1 : end;
        }
        // Exact equality is intended: a tolerance would hide an error in the last binary place. It
        // holds because both sides do the same single multiplication.
        EXPECT_EQ(stars[i].X, 7.5 * field[0]) << point;
        EXPECT_EQ(stars[i].Y, 5 * field[1]) << point;
        EXPECT_EQ(stars[i].Z, 5 * field[2]) << point;
    }
}

TEST(StarText, ReadsShortAndDamagedText) {
    struct Row {
        std::string name;
        std::string text;
        std::vector<Vector3D> expected;
    };
    const Row rows[] = {
        {"empty text has no points", "", {}},
        {"missing fields count as zero", "2;4", {{15, 20, 0}}},
        {"trailing separator adds no point", "1;1;1:", {{7.5, 5, 5}}},
        {"text after the number is ignored", "2x;-1 ;.5y", {{15, -5, 2.5}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto stars = ParseStars(row.text);
        ASSERT_EQ(stars.size(), row.expected.size());
        for (std::size_t i = 0; i < stars.size(); ++i) {
            ExpectNear(stars[i], row.expected[i], 1e-12);
        }
    }
}

TEST(Projection, TurnsAboutTheVerticalAxis) {
    struct Row {
        std::string name;
        double rotation;
        Vector3D expected;
    };
    // At a quarter turn the cosine is about 0 and the sine 1, so X becomes -3 and Z becomes 1. The
    // cosine of the rounded angle isn't exactly 0, hence the small tolerance.
    const Row rows[] = {
        {"no turn", 0, {1, 2, 3}},
        {"quarter turn", std::numbers::pi / 2, {-3, 2, 1}},
        {"half turn", std::numbers::pi, {-1, 2, -3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectNear(WorldToView({1, 2, 3}, row.rotation), row.expected, 1e-12);
    }
}

TEST(Projection, MapsTurnedPointsToPixels) {
    struct Row {
        std::string name;
        Vector3D point;
        int width;
        int height;
        int x;
        int y;
    };
    // Point 15 gives 90 + 10.785 = 100.785, so 100, and 85 + 1.188 - 56.35 = 29.838, so 29. The
    // negative row reaches -5.5 on both axes, where rounding down would give -6. Width 181 halves
    // to 90 and adds 0.5, still 90; height 171 halves to 85.5 and adds 0.5, giving 86.
    const Row rows[] = {
        {"scene origin lands on the centre", {0, 0, 0}, kViewWidth, kViewHeight, 90, 85},
        {"point 15", {10.785, 56.35, -5.94}, kViewWidth, kViewHeight, 100, 29},
        {"depth lifts the point", {0, 0, 10}, kViewWidth, kViewHeight, 90, 83},
        {"negative results drop the fraction toward zero",
         {-95.5, 90.5, 0},
         kViewWidth,
         kViewHeight,
         -5,
         -5},
        {"odd width is halved as an integer", {0.5, 0, 0}, 181, kViewHeight, 90, 85},
        {"odd height is halved exactly", {0, -0.5, 0}, kViewWidth, 171, 90, 86},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ViewToScreenX(row.point, row.width), row.x);
        EXPECT_EQ(ViewToScreenY(row.point, row.height), row.y);
    }
}

TEST(DepthSort, OrdersTurnedPointsNearestFirst) {
    // The fixtures' points have distinct X after turning, so X names each point.
    struct Row {
        std::string name;
        std::vector<Vector3D> stars;
        double rotation;
        std::vector<double> expectedX;
    };
    // In the quarter-turn row the first star moves to X 0, Z 1 and the second to X -1, Z 0, so
    // their order reverses; sorting by the unturned depth would keep the wrong one in front.
    const Row rows[] = {
        {"ascending depth", {{0, 0, 3}, {1, 0, 1}, {2, 0, 2}}, 0, {1, 2, 0}},
        {"equal depth keeps the lower index first",
         {{1, 0, 5}, {2, 0, 5}, {3, 0, 5}},
         0,
         {1, 2, 3}},
        {"ties among other depths", {{0, 0, 2}, {1, 0, 1}, {2, 0, 2}, {3, 0, 1}}, 0, {1, 3, 0, 2}},
        {"sorts by the turned depth", {{1, 0, 0}, {0, 0, 1}}, std::numbers::pi / 2, {-1, 0}},
        {"no stars", {}, 0, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto sorted = DepthSorted(row.stars, row.rotation);
        ASSERT_EQ(sorted.size(), row.expectedX.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_NEAR(sorted[i].X, row.expectedX[i], 1e-12) << "at position " << i;
        }
    }
}

TEST(StarFrame, PaintsFarthestFirstWithColoursByDepth) {
    const auto stars = ParseStars(kStarText);
    for (const double rotation : {0.0, 1.0, 4.0}) {
        SCOPED_TRACE("rotation " + std::to_string(rotation));
        auto turned = stars;
        for (auto& p : turned) {
            p = WorldToView(p, rotation);
        }
        const auto byDepth = [](const Vector3D& a, const Vector3D& b) { return a.Z < b.Z; };
        // Finds the extremes without DepthSorted, so the two can disagree. On ties minmax_element
        // picks the first smallest and last largest, matching the sort's rule that equal depths
        // keep set order.
        const auto [nearest, farthest] = std::minmax_element(turned.begin(), turned.end(), byDepth);

        const auto dots = StarFrame(stars, rotation, kViewWidth, kViewHeight);
        ASSERT_EQ(dots.size(), 24u);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            // Painting runs from farthest to nearest, so indices count down from 23 to 0. The size
            // check above keeps the unsigned subtraction from wrapping.
            EXPECT_EQ(dots[i].colorIndex, static_cast<int>(23 - i));
        }
        const StarDot farthestDot{ViewToScreenX(*farthest, kViewWidth),
                                  ViewToScreenY(*farthest, kViewHeight), 23};
        const StarDot nearestDot{ViewToScreenX(*nearest, kViewWidth),
                                 ViewToScreenY(*nearest, kViewHeight), 0};
        EXPECT_EQ(dots.front(), farthestDot);
        EXPECT_EQ(dots.back(), nearestDot);
    }
}

TEST(StarFrame, TwentyStepsTurnOneRadian) {
    double rotation = 0;
    for (int tick = 0; tick < 20; ++tick) {
        rotation += kRotationStep;
    }
    // 0.05 has no exact binary form, so twenty additions only come close to 1.
    EXPECT_NEAR(rotation, 1.0, 1e-9);
}

TEST(LinePattern, DrawsEachEndValueTwice) {
    const std::vector<int> expected = {0,  10, 20, 30, 40, 50, 60, 70, 80, 90, 90,
                                       80, 70, 60, 50, 40, 30, 20, 10, 0,  0,  10};
    LinePattern pattern;
    std::vector<int> drawn;
    while (drawn.size() < expected.size()) {
        // Recorded before advancing, the same order in which the view draws a step and then moves
        // on.
        drawn.push_back(pattern.current);
        AdvancePattern(pattern);
    }
    EXPECT_EQ(drawn, expected);
}

TEST(LinePattern, TurnsRoundAtBothEnds) {
    struct Row {
        std::string name;
        LinePattern before;
        LinePattern after;
    };
    // From 90 the step reaches 100, the sign flips and the new -10 brings it back to 90; from 0 it
    // reaches -10 and returns to 0 the same way.
    const Row rows[] = {
        {"past the top", {90, 10}, {90, -10}},
        {"past the bottom", {0, -10}, {0, 10}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LinePattern pattern = row.before;
        AdvancePattern(pattern);
        EXPECT_EQ(pattern.current, row.after.current);
        EXPECT_EQ(pattern.colorX, row.after.colorX);
    }
}

TEST(LinePattern, SegmentsJoinTheCentreLines) {
    struct Row {
        std::string name;
        int c;
        std::array<Segment, 4> expected;
    };
    // With c = 45 the first segment runs from (90, 45) to (135, 90): 45 above the centre and 45 to
    // its right, together the radius of 90. The comparison also fixes the order of segments and of
    // their ends.
    const Row rows[] = {
        {"plus sign through the centre",
         0,
         {{{90, 0, 90, 90}, {0, 90, 90, 90}, {90, 180, 90, 90}, {180, 90, 90, 90}}}},
        {"square standing on a corner",
         45,
         {{{90, 45, 135, 90}, {45, 90, 90, 45}, {90, 135, 45, 90}, {135, 90, 90, 135}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PatternSegments(row.c), row.expected);
    }
}

TEST(RandomSwatch, CoversOneToOneHundredFifty) {
    struct Row {
        std::string name;
        double r;
        int expected;
    };
    // The middle draw gives 150 * 0.5 + 1 = 76. The highest is the largest double below 1: its
    // product stays just under 150, so adding 1 and truncating gives 150, not 151.
    const Row rows[] = {
        {"lowest draw", 0.0, 1},
        {"middle draw", 0.5, 76},
        {"highest draw", std::nextafter(1.0, 0.0), 150},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RandomSwatchIndex([&row] { return row.r; }), row.expected);
    }
}

}  // namespace
}  // namespace tintbook
