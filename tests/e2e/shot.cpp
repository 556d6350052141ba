// The end-to-end tests' eyes: takes a picture of the X screen and reads back the colours of a
// rectangle of it. Each test reads dozens of pixels; a general image tool took a fifth of a
// second of processor time for each, reading and decoding the whole screen every time.
//
//   shot grab FILE             the root window, as a binary PPM
//   shot pixels FILE X Y W H   "x,y: #RRGGBB", a line for each pixel of the rectangle, row by
//                              row, x and y from its top-left corner
#include <xcb/xcb.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "shot: %s\n", why.c_str());
    std::exit(1);
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // three bytes a pixel, row by row
};

const xcb_visualtype_t* RootVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen.root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

int BitsPerPixel(const xcb_setup_t& setup, int depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel;
    }
    return 0;
}

// One channel of a pixel, by the visual's mask, scaled to 8 bits.
unsigned char Channel(std::uint32_t pixel, std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / top);
}

Picture Grab() {
    using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
    const Connection connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        Fail("no X display");
    const xcb_setup_t& setup = *xcb_get_setup(connection.get());
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(&setup).data;
    const xcb_visualtype_t* visual = RootVisual(screen);
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR ||
        BitsPerPixel(setup, screen.root_depth) != 32)
        Fail("the screen is not true colour at 32 bits a pixel");
    const auto cookie = xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, 0,
                                      0, screen.width_in_pixels, screen.height_in_pixels, ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection.get(), cookie, nullptr), std::free);
    if (!reply)
        Fail("the screen could not be read");
    Picture picture{screen.width_in_pixels, screen.height_in_pixels, {}};
    const std::size_t pixels = std::size_t(picture.width) * std::size_t(picture.height);
    if (std::size_t(xcb_get_image_data_length(reply.get())) < pixels * 4)
        Fail("the screen's picture is short");
    const unsigned char* data = xcb_get_image_data(reply.get());
    const bool bigEndian = setup.image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    picture.rgb.reserve(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
        const unsigned char* b = data + i * 4;
        const std::uint32_t pixel =
            bigEndian ? std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | b[2] << 8 | b[3]
                      : std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | b[1] << 8 | b[0];
        picture.rgb.push_back(Channel(pixel, visual->red_mask));
        picture.rgb.push_back(Channel(pixel, visual->green_mask));
        picture.rgb.push_back(Channel(pixel, visual->blue_mask));
    }
    return picture;
}

void Write(const Picture& picture, const char* path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.rgb.data()),
              std::streamsize(picture.rgb.size()));
    if (!out.flush())
        Fail(std::string("cannot write ") + path);
}

Picture Read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    Picture picture;
    int levels = 0;
    in >> magic >> picture.width >> picture.height >> levels;
    if (!in || magic != "P6" || levels != 255 || picture.width <= 0 || picture.height <= 0)
        Fail(std::string(path) + " is no picture this program took");
    in.get();  // the one white space character before the pixels
    picture.rgb.assign(std::istreambuf_iterator<char>(in), {});
    if (picture.rgb.size() != std::size_t(picture.width) * std::size_t(picture.height) * 3)
        Fail(std::string(path) + " is cut short");
    return picture;
}

int Number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < 0 || value > 100000)
        Fail(std::string("not a number of pixels: ") + text);
    return int(value);
}

void PrintPixels(const Picture& picture, int left, int top, int width, int height) {
    if (left + width > picture.width || top + height > picture.height)
        Fail("the rectangle reaches past the picture");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p =
                &picture.rgb[(std::size_t(top + y) * std::size_t(picture.width) +
                              std::size_t(left + x)) *
                             3];
            std::printf("%d,%d: #%02X%02X%02X\n", x, y, p[0], p[1], p[2]);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "grab") == 0) {
        Write(Grab(), argv[2]);
        return 0;
    }
    if (argc == 7 && std::strcmp(argv[1], "pixels") == 0) {
        PrintPixels(Read(argv[2]), Number(argv[3]), Number(argv[4]), Number(argv[5]),
                    Number(argv[6]));
        return 0;
    }
    std::fprintf(stderr, "usage: shot grab FILE | shot pixels FILE X Y W H\n");
    return 2;
}
