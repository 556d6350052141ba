// Reading one pixel, and a block of them, out of the image data an X server sends, for the
// visuals X servers use.
#include "services/pixel_format.h"

#include <vector>

#include <gtest/gtest.h>

namespace tintbook {
namespace {

TEST(DecodePixel, Visuals) {
    struct Row {
        const char* name;
        std::vector<std::uint8_t> data;
        PixelFormat format;
        Color expected;
    };
    const PixelFormat rgb888{};
    const PixelFormat rgb888Msb{32, true};
    const PixelFormat bgr888{32, false, 0x0000FF, 0x00FF00, 0xFF0000};
    const PixelFormat packed24{24, false};
    const PixelFormat rgb565{16, false, 0xF800, 0x07E0, 0x001F};
    const PixelFormat rgb30{32, false, 0x3FF00000, 0x000FFC00, 0x000003FF};
    const Row rows[] = {
        {"depth 24, little-endian", {0x3C, 0x7F, 0x0A, 0x00}, rgb888, RGB(0x0A, 0x7F, 0x3C)},
        {"padding byte ignored", {0x3C, 0x7F, 0x0A, 0xFF}, rgb888, RGB(0x0A, 0x7F, 0x3C)},
        {"depth 24, big-endian server", {0x00, 0x0A, 0x7F, 0x3C}, rgb888Msb, RGB(0x0A, 0x7F, 0x3C)},
        {"blue in the high byte", {0x3C, 0x7F, 0x0A, 0x00}, bgr888, RGB(0x3C, 0x7F, 0x0A)},
        {"three bytes a pixel", {0x03, 0x02, 0x01}, packed24, RGB(1, 2, 3)},
        {"16-bit white", {0xFF, 0xFF}, rgb565, RGB(255, 255, 255)},
        {"16-bit pure red", {0x00, 0xF8}, rgb565, RGB(255, 0, 0)},
        {"16-bit middle green", {0x00, 0x04}, rgb565, RGB(0, 130, 0)},
        {"30-bit white", {0xFF, 0xFF, 0xFF, 0x3F}, rgb30, RGB(255, 255, 255)},
        {"30-bit red 0x200", {0x00, 0x00, 0x00, 0x20}, rgb30, RGB(0x80, 0, 0)},
        {"too little data", {0x3C, 0x7F}, rgb888, Color{}},
        {"no data", {}, rgb888, Color{}},
        {"8-bit pseudo-colour", {0x07}, PixelFormat{8, false, 0, 0, 0}, Color{}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DecodePixel(r.data, r.format), r.expected) << r.name;
}

// Three bytes a pixel, three pixels a row: nine bytes, padded to twelve; the block keeps its
// place on the screen.
TEST(DecodeBlock, RowsAreReadPastTheirPadding) {
    const std::vector<std::uint8_t> data{
        1, 0, 0, 2, 0, 0, 3, 0, 0, 0xEE, 0xEE, 0xEE,  // first row, then three bytes of padding
        4, 0, 0, 5, 0, 0, 6, 0, 0, 0xEE, 0xEE, 0xEE,
    };
    const PixelBlock block = DecodeBlock(data, PixelFormat{24, false}, 1277, 40, 3, 2);
    EXPECT_EQ(block.left, 1277);
    EXPECT_EQ(block.top, 40);
    EXPECT_EQ(block.at(1279, 40), RGB(0, 0, 3));
    EXPECT_EQ(block.at(1277, 41), RGB(0, 0, 4));
    EXPECT_EQ(block.at(1279, 41), RGB(0, 0, 6));

    const PixelBlock cut =
        DecodeBlock(std::span(data).first(15), PixelFormat{24, false}, 0, 0, 3, 2);
    EXPECT_EQ(cut.at(0, 1), RGB(0, 0, 4)) << "whole pixels of a short answer are read";
    EXPECT_EQ(cut.at(1, 1), Color{}) << "and the rest is black";
    EXPECT_EQ(cut.pixels.size(), 6u);
}

}  // namespace
}  // namespace tintbook
