/*
 * Turns raw pixel bytes into colours. DecodePixel joins one pixel's bytes into a number in the
 * format's byte order, and Channel cuts each colour out of it by its mask; DecodeBlock repeats
 * this over padded rows. Depths other than 16, 24 and 32 bits, and data that ends too soon, give a
 * default Color.
 */
#include "services/pixel_format.h"

#include <bit>

namespace tintbook {

namespace {

std::uint32_t ReadPixelValue(std::span<const std::uint8_t> bytes, bool msbFirst) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The bytes 0x12 0x34 give 0x1234 with the most significant byte first, and 0x3412
        // otherwise.
        const std::size_t significance = msbFirst ? bytes.size() - 1 - i : i;
        value |= std::uint32_t(bytes[i]) << (8 * significance);
    }
    return value;
}

// The channel's bits, widened or narrowed to eight: 5 bits 0x1F and 10 bits 0x3FF both give 255.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    const int bits = std::popcount(mask);
    const std::uint32_t v = (pixel & mask) >> std::countr_zero(mask);
    if (bits >= 8)
        return int(v >> (bits - 8));
    const std::uint32_t max = (1u << bits) - 1;
    // Adding half of max rounds to the nearest value: 16 out of 31 gives (4080 + 15) / 31 = 132.
    return int((v * 255 + max / 2) / max);
}

}  // namespace

Color DecodePixel(std::span<const std::uint8_t> data, const PixelFormat& format) {
    const int bits = format.bitsPerPixel;
    if (bits != 16 && bits != 24 && bits != 32)
        return Color{};
    const std::size_t size = std::size_t(bits / 8);
    if (data.size() < size)
        return Color{};
    const std::uint32_t pixel = ReadPixelValue(data.first(size), format.mostSignificantByteFirst);
    return RGB(Channel(pixel, format.redMask), Channel(pixel, format.greenMask),
               Channel(pixel, format.blueMask));
}

PixelBlock DecodeBlock(std::span<const std::uint8_t> data, const PixelFormat& format, int left,
                       int top, int width, int height) {
    PixelBlock block{left, top, width, height, {}};
    block.pixels.reserve(std::size_t(width * height));
    const int pad = format.scanlinePad > 0 ? format.scanlinePad : 8;
    // Rows are rounded up to whole pad units: 3 pixels of 24 bits with a pad of 32 take 72 bits,
    // rounded to 96, so 12 bytes.
    const std::size_t stride = std::size_t((width * format.bitsPerPixel + pad - 1) / pad * pad / 8);
    const std::size_t size = std::size_t(format.bitsPerPixel / 8);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::size_t at = std::size_t(row) * stride + std::size_t(column) * size;
            block.pixels.push_back(at < data.size() ? DecodePixel(data.subspan(at), format)
                                                    : Color{});
        }
    }
    return block;
}

}  // namespace tintbook
