// The real screen probe: the pointer and the one pixel under it, straight from the X server.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QRect>

#include "services/pixel_format.h"
#include "services/services.h"

struct xcb_connection_t;

namespace tintbook {

// Asks the X server, on a connection of its own, where the pointer is (QueryPointer, whose
// answer also holds the modifier keys) and what colour the one pixel there has (a 1 x 1
// GetImage on the root window, which spans every monitor of the desktop); it never grabs the
// screen or a window. Asked to read around the pointer, the one GetImage takes the block
// instead, cut to the root window, which refuses a rectangle that runs past its edges.
//
// The questions of one call are answered by the next: a call takes the answers that arrived
// since the last call, sends its two requests and returns without waiting. Called every 50 ms,
// the user-interface thread never sleeps on the X server and wakes once a tick, not three
// times; a sample is one to two calls old. Where the server has not answered by the next call
// (a slow remote display), the call asks nothing new and the last sample stands.
class XcbScreenProbe : public ScreenProbe {
public:
    // Nothing when no X server answers at $DISPLAY.
    static std::unique_ptr<XcbScreenProbe> Connect();
    ~XcbScreenProbe() override;
    XcbScreenProbe(const XcbScreenProbe&) = delete;
    XcbScreenProbe& operator=(const XcbScreenProbe&) = delete;

    std::optional<ScreenSample> sample() override;
    void setReach(int reach) override { reach_ = reach; }

private:
    XcbScreenProbe(xcb_connection_t* connection, std::uint32_t root);
    bool CollectPixel();    // false while the answer is still on its way
    bool CollectPointer();  // the same; asks for the pixel once the pointer is known
    std::optional<PixelFormat> FormatOf(std::uint8_t depth, std::uint32_t visual);

    struct PixelRequest {
        unsigned int sequence;
        QPoint position;
        Modifiers held;
        QRect block;  // empty for the one pixel
    };
    QRect BlockAround(std::uint32_t root, QPoint position) const;

    xcb_connection_t* connection_;
    std::uint32_t root_;  // of the default screen; the pointer's answer names its own
    std::optional<unsigned int> pointerRequest_;
    std::optional<PixelRequest> pixelRequest_;
    std::optional<ScreenSample> latest_;
    std::uint32_t formatVisual_ = 0;  // the visual whose format is kept in format_
    std::optional<PixelFormat> format_;
    int reach_ = 0;
};

// The probe this desktop allows. Where it allows none, says once on standard error why and
// returns a probe that never has a sample, so that the rest of the program works on.
std::unique_ptr<ScreenProbe> MakeScreenProbe();

}  // namespace tintbook
