// Clicks where the pointer is, and times how soon the screen shows a colour at a point:
//   click_to_colour X Y RRGGBB [LIMIT_MS]
// X and Y are screen coordinates. Prints the milliseconds from the click reaching the X server
// to the colour on screen, or "none" and exits 1 when the colour has not come within the limit
// (1000 ms unless given). The click is sent from here, so starting a process is not timed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

void Click(Display* display) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y RRGGBB [LIMIT_MS]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long wanted = std::strtoul(argv[3], nullptr, 16);
    const std::chrono::milliseconds limit(argc > 4 ? std::atoi(argv[4]) : 1000);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }

    using Clock = std::chrono::steady_clock;
    Click(display);
    const auto clicked = Clock::now();
    for (;;) {
        const bool shown = PixelAt(display, x, y) == wanted;
        const auto elapsed = Clock::now() - clicked;
        if (shown) {
            std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
            return 0;
        }
        if (elapsed > limit)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::printf("none\n");
    return 1;
}
