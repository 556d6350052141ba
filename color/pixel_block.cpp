/*
 * Clips the requested square to the block's rectangle, sums each component over the overlap and
 * divides by the number of pixels summed, so a square cut by the block's edge is not darkened.
 */
#include "color/pixel_block.h"

#include <algorithm>

namespace tintbook {

std::optional<Color> ApertureAverage(const PixelBlock& block, int x, int y, int aperture) {
    const int half = aperture / 2;
    const int left = std::max(x - half, block.left);
    const int right = std::min(x + half, block.left + block.width - 1);
    const int top = std::max(y - half, block.top);
    const int bottom = std::min(y + half, block.top + block.height - 1);
    // An empty block ends here too: width 0 puts right at block.left - 1 or less, below left. Past
    // this check n is at least 1, so mean never divides by zero.
    if (left > right || top > bottom)
        return std::nullopt;
    long red = 0;
    long green = 0;
    long blue = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const Color c = block.at(column, row);
            red += c.red;
            green += c.green;
            blue += c.blue;
        }
    }
    const long n = long(right - left + 1) * (bottom - top + 1);
    // sum / n rounded half up, in whole numbers: a remainder of at least half of n rounds up.
    const auto mean = [n](long sum) { return int((2 * sum + n) / (2 * n)); };
    return RGB(mean(red), mean(green), mean(blue));
}

}  // namespace tintbook
