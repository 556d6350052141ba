/*
 * Sorts the desktop from three strings alone, reading no environment itself, then words the reason
 * for each case where the screen cannot be read.
 */
#include "services/screen_access.h"

namespace tintbook {

ScreenAccess DetectScreenAccess(std::string_view platform, std::string_view sessionType,
                                std::string_view waylandDisplay) {
    // A prefix match, so "wayland-egl" counts too.
    if (platform.starts_with("wayland"))
        return ScreenAccess::Wayland;
    if (platform != "xcb")
        return ScreenAccess::None;
    // Type "x11" with display "wayland-1" gives X11; an empty type with that display gives
    // XWayland.
    const bool waylandSession =
        sessionType.empty() ? !waylandDisplay.empty() : sessionType == "wayland";
    return waylandSession ? ScreenAccess::XWayland : ScreenAccess::X11;
}

std::string_view ScreenAccessProblem(ScreenAccess access) {
    switch (access) {
        case ScreenAccess::X11:
            return {};
        case ScreenAccess::Wayland:
            return "tintbook: the colour under the mouse is not shown: a Wayland desktop does "
                   "not let programs read the screen.";
        case ScreenAccess::XWayland:
            return "tintbook: the colour under the mouse is not shown: on a Wayland desktop an X "
                   "program sees only the windows of other X programs, the rest reads as black.";
        case ScreenAccess::None:
            return "tintbook: the colour under the mouse is not shown: this platform has no "
                   "screen to read.";
    }
    // Reached only by a value outside the enumerators; without a default, compilers can warn of an
    // unhandled one.
    return {};
}

}  // namespace tintbook
