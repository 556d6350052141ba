// The colour under the mouse averaged over an aperture: the mean of each component over the
// pixels of the square that the screen has, rounded half up.
#include "color/pixel_block.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/printers.h"

namespace tintbook {
namespace {

// A block of the given place and size whose pixels the function colours by screen position.
PixelBlock Block(int left, int top, int width, int height,
                 const std::function<Color(int x, int y)>& colour) {
    PixelBlock block{left, top, width, height, {}};
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            block.pixels.push_back(colour(x, y));
    }
    return block;
}

// One-pixel black and white squares, white where x + y is even, as xsetroot draws a
// two-by-two bitmap.
Color Checker(int x, int y) {
    return (x + y) % 2 == 0 ? kWhite : kBlack;
}

// A block of 15 x 15 centred on (x, y), as the loupe reads it away from the screen's edges.
PixelBlock Around(int x, int y, const std::function<Color(int, int)>& colour) {
    return Block(x - 7, y - 7, 15, 15, colour);
}

Color Grey(int v) {
    return RGB(v, v, v);
}

TEST(ApertureAverage, NamedBlocks) {
    struct Row {
        const char* name;
        PixelBlock block;
        int x, y, aperture;
        Color expected;
    };
    const auto oddRed = [](int x, int y) {
        return x == 100 && y == 101 ? RGB(105, 100, 100) : Grey(100);
    };
    const Row rows[] = {
        {"1 x 1 is the pixel itself", Around(100, 100, Checker), 100, 100, 1, kWhite},
        {"checkerboard 3 x 3 on white: five white of nine, 141.67", Around(100, 100, Checker), 100,
         100, 3, Grey(142)},
        {"checkerboard 3 x 3 on black: four white of nine, 113.33", Around(101, 100, Checker), 101,
         100, 3, Grey(113)},
        {"checkerboard 5 x 5 on white: 13 of 25, 132.6", Around(100, 100, Checker), 100, 100, 5,
         Grey(133)},
        {"checkerboard 5 x 5 on black: 12 of 25, 122.4", Around(101, 100, Checker), 101, 100, 5,
         Grey(122)},
        {"checkerboard 9 x 9 on white: 41 of 81, 129.07", Around(100, 100, Checker), 100, 100, 9,
         Grey(129)},
        {"red and blue checkerboard: each component on its own",
         Around(100, 100,
                [](int x, int y) { return (x + y) % 2 ? RGB(0, 0, 255) : RGB(255, 0, 0); }),
         100, 100, 3, RGB(142, 0, 113)},
        {"a single odd pixel below the centre lifts red by 5/9, 100.56 up",
         Around(100, 100, oddRed), 100, 100, 3, RGB(101, 100, 100)},
        {"a single odd pixel outside the aperture counts for nothing", Around(100, 100, oddRed),
         100, 98, 3, Grey(100)},
        {"screen corner: 3 x 3 cut to 2 x 2, two white of four, 127.5 rounds up",
         Block(0, 0, 8, 8, Checker), 0, 0, 3, Grey(128)},
        {"right edge: 5 x 5 cut to 3 x 5, seven white of fifteen, exactly 119",
         Block(1272, 493, 8, 15, Checker), 1279, 500, 5, Grey(119)},
        {"bottom edge: 3 x 3 cut to 3 x 2, 0 + 1 + 2 over each row",
         Block(10, 1016, 15, 8, [](int x, int) { return Grey(x - 10); }), 11, 1023, 3, Grey(1)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ApertureAverage(r.block, r.x, r.y, r.aperture), r.expected) << r.name;
    }
}

TEST(ApertureAverage, NothingWhereTheBlockHasNoneOfTheSquare) {
    EXPECT_EQ(ApertureAverage(PixelBlock{}, 0, 0, 3), std::nullopt) << "an empty block";
    EXPECT_EQ(ApertureAverage(Block(0, 0, 4, 4, Checker), 10, 10, 3), std::nullopt)
        << "a square wholly outside the block";
}

}  // namespace
}  // namespace tintbook
