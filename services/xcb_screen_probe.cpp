#include "services/xcb_screen_probe.h"

#include <cstdio>
#include <span>
#include <string>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // xcb_poll_for_reply

#include "services/desktop_session.h"

namespace tintbook {

namespace {

// Alt is Mod1 on nearly every X keymap; the keymaps that move it elsewhere are rare enough
// that reading the modifier mapping every tick would not pay.
Modifiers HeldIn(std::uint16_t mask) {
    return {(mask & XCB_KEY_BUT_MASK_SHIFT) != 0, (mask & XCB_KEY_BUT_MASK_MOD_1) != 0,
            (mask & XCB_KEY_BUT_MASK_CONTROL) != 0};
}

class NoScreenProbe : public ScreenProbe {
public:
    std::optional<ScreenSample> sample() override { return std::nullopt; }
    void setReach(int) override {}
};

}  // namespace

std::unique_ptr<XcbScreenProbe> XcbScreenProbe::Connect() {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen && roots.rem; ++i)
        xcb_screen_next(&roots);
    return std::unique_ptr<XcbScreenProbe>(new XcbScreenProbe(connection, roots.data->root));
}

XcbScreenProbe::XcbScreenProbe(xcb_connection_t* connection, std::uint32_t root)
    : connection_(connection), root_(root) {}

XcbScreenProbe::~XcbScreenProbe() {
    xcb_disconnect(connection_);
}

std::optional<ScreenSample> XcbScreenProbe::sample() {
    if (xcb_connection_has_error(connection_))
        return latest_;
    if (pixelRequest_ && !CollectPixel())
        return latest_;
    if (pointerRequest_ && !CollectPointer())
        return latest_;
    pointerRequest_ = xcb_query_pointer(connection_, root_).sequence;
    xcb_flush(connection_);
    return latest_;
}

bool XcbScreenProbe::CollectPixel() {
    void* answer = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!xcb_poll_for_reply(connection_, pixelRequest_->sequence, &answer, &error))
        return false;
    auto* image = static_cast<xcb_get_image_reply_t*>(answer);
    if (image) {
        if (const std::optional<PixelFormat> format = FormatOf(image->depth, image->visual)) {
            const std::span<const std::uint8_t> data(xcb_get_image_data(image),
                                                     std::size_t(xcb_get_image_data_length(image)));
            const QPoint at = pixelRequest_->position;
            const QRect r = pixelRequest_->block;
            if (r.isEmpty()) {
                latest_ = ScreenSample{at, DecodePixel(data, *format), pixelRequest_->held, {}};
            } else {
                PixelBlock block =
                    DecodeBlock(data, *format, r.left(), r.top(), r.width(), r.height());
                const Color under = block.at(at.x(), at.y());
                latest_ = ScreenSample{at, under, pixelRequest_->held, std::move(block)};
            }
        }
    }
    std::free(answer);
    std::free(error);
    pixelRequest_.reset();
    return true;
}

bool XcbScreenProbe::CollectPointer() {
    void* answer = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!xcb_poll_for_reply(connection_, *pointerRequest_, &answer, &error))
        return false;
    if (auto* pointer = static_cast<xcb_query_pointer_reply_t*>(answer)) {
        const QPoint at(pointer->root_x, pointer->root_y);
        const QRect block = reach_ > 0 ? BlockAround(pointer->root, at) : QRect();
        const QRect asked = block.isEmpty() ? QRect(at, QSize(1, 1)) : block;
        const auto cookie =
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pointer->root,
                          std::int16_t(asked.x()), std::int16_t(asked.y()),
                          std::uint16_t(asked.width()), std::uint16_t(asked.height()), ~0u);
        pixelRequest_ = PixelRequest{cookie.sequence, at, HeldIn(pointer->mask), block};
    }
    std::free(answer);
    std::free(error);
    pointerRequest_.reset();
    return true;
}

// The square of reach_ pixels on each side of the pointer, cut to the root window the pointer
// is on.
QRect XcbScreenProbe::BlockAround(std::uint32_t root, QPoint position) const {
    for (auto s = xcb_setup_roots_iterator(xcb_get_setup(connection_)); s.rem;
         xcb_screen_next(&s)) {
        if (s.data->root != root)
            continue;
        const QRect square(position - QPoint(reach_, reach_),
                           QSize(2 * reach_ + 1, 2 * reach_ + 1));
        return square.intersected(QRect(0, 0, s.data->width_in_pixels, s.data->height_in_pixels));
    }
    return {};
}

// Looked up in the server's set-up once for the root's visual, which does not change.
std::optional<PixelFormat> XcbScreenProbe::FormatOf(std::uint8_t depth, std::uint32_t visual) {
    if (visual == formatVisual_ && format_)
        return format_;
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    PixelFormat format;
    format.mostSignificantByteFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    format.bitsPerPixel = 0;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == depth) {
            format.bitsPerPixel = f.data->bits_per_pixel;
            format.scanlinePad = f.data->scanline_pad;
        }
    }
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id != visual)
                    continue;
                format.redMask = v.data->red_mask;
                format.greenMask = v.data->green_mask;
                format.blueMask = v.data->blue_mask;
                formatVisual_ = visual;
                format_ = format;
                return format_;
            }
        }
    }
    return std::nullopt;
}

std::unique_ptr<ScreenProbe> MakeScreenProbe() {
    const ScreenAccess access = ThisDesktopScreenAccess();
    std::string_view problem = ScreenAccessProblem(access);
    if (problem.empty()) {
        if (std::unique_ptr<XcbScreenProbe> probe = XcbScreenProbe::Connect())
            return probe;
        problem =
            "tintbook: the colour under the mouse is not shown: the X server did not "
            "answer a second connection.";
    }
    std::fprintf(stderr, "%.*s\n", int(problem.size()), problem.data());
    return std::make_unique<NoScreenProbe>();
}

}  // namespace tintbook
