// A block of screen pixels around the pointer, and the colour averaged over a square of it.
// Qt-free.
#pragma once

#include <optional>
#include <vector>

#include "color/color.h"

namespace tintbook {

// A rectangle of pixels in screen coordinates, rows top to bottom. Near the edge of the
// screen it holds only the pixels that exist, so it need not be centred on the pointer.
struct PixelBlock {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // width * height, row by row

    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    // The pixel at screen position (x, y), which the block must contain.
    Color at(int x, int y) const { return pixels[std::size_t((y - top) * width + (x - left))]; }
    friend bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// The mean of each 8-bit component over the aperture x aperture square centred on (x, y),
// rounded half up; where the square runs past the block (the edge of the screen), over the
// pixels the block has. Nothing when the block has none of them.
std::optional<Color> ApertureAverage(const PixelBlock& block, int x, int y, int aperture);

}  // namespace tintbook
