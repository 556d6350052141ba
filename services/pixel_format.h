// The colour of one pixel, or of a block of them, as an X server hands it over in a Z-pixmap
// image. Qt-free.
#pragma once

#include <cstdint>
#include <span>

#include "color/color.h"
#include "color/pixel_block.h"

namespace tintbook {

// How a true-colour visual stores a pixel.
struct PixelFormat {
    int bitsPerPixel = 32;  // 16, 24 or 32
    bool mostSignificantByteFirst = false;
    std::uint32_t redMask = 0xFF0000;
    std::uint32_t greenMask = 0x00FF00;
    std::uint32_t blueMask = 0x0000FF;
    int scanlinePad = 32;  // each row of an image is padded to a multiple of these bits
};

// The first pixel of the data, each channel scaled to 0..255. Too little data, a pixel size
// other than 16, 24 or 32 bits, or a visual without channel masks yields black.
Color DecodePixel(std::span<const std::uint8_t> data, const PixelFormat& format);

// An image of width x height pixels whose top-left pixel stands at (left, top) on the screen,
// rows padded as the format says; pixels the data is too short for read as black.
PixelBlock DecodeBlock(std::span<const std::uint8_t> data, const PixelFormat& format, int left,
                       int top, int width, int height);

}  // namespace tintbook
