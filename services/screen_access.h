// Whether this desktop lets the program read the screen under the pointer. Qt-free.
#pragma once

#include <string_view>

namespace tintbook {

enum class ScreenAccess {
    X11,       // an X server: the pointer and any pixel can be read
    Wayland,   // a Wayland client: the compositor shows a program nothing but its own surfaces
    XWayland,  // an X client of a Wayland desktop: other programs' windows read as black
    None,      // a platform with no screen to read (offscreen, minimal, ...)
};

// platform: Qt's platform name ("xcb", "wayland", ...); sessionType and waylandDisplay: the
// values of XDG_SESSION_TYPE and WAYLAND_DISPLAY, empty when unset. A session type that is
// set wins over WAYLAND_DISPLAY, which a compositor nested in an X session also sets.
ScreenAccess DetectScreenAccess(std::string_view platform, std::string_view sessionType,
                                std::string_view waylandDisplay);

// One line for standard error saying why the colour under the pointer is not shown; empty
// for X11.
std::string_view ScreenAccessProblem(ScreenAccess access);

}  // namespace tintbook
