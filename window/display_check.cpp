/*
 * Settles from the environment, then by a trial connection, whether the X display can be opened.
 * The constructor ends with a connection held open, with a one-line problem and no connection, or
 * with neither where the choice is Qt's. The caller reads problem() before starting Qt.
 */
#include "window/display_check.h"

#include <cstdlib>

#include <xcb/xcb.h>

namespace tintbook {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DisplayCheck::DisplayCheck(std::string_view program) {
    // Noted before the variable is removed, because the message below still tells an empty DISPLAY
    // from a missing one.
    const bool emptyDisplay = std::getenv("DISPLAY") && Environment("DISPLAY").empty();
    if (emptyDisplay)
        unsetenv("DISPLAY");
    const std::string platform = Environment("QT_QPA_PLATFORM");
    if (!platform.empty() && !platform.starts_with("xcb"))
        return;
    if (platform.empty() && !Environment("WAYLAND_DISPLAY").empty())
        return;
    const std::string hint =
        "; run it on a desktop, or under a virtual one: xvfb-run -a " + std::string(program);
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        problem_ = std::string("tintbook: no display to open the window on (DISPLAY is ") +
                   (emptyDisplay ? "empty)" : "not set)") + hint;
        return;
    }
    // A server that is not there refuses at once; one that wants authorisation we lack
    // refuses the handshake.
    connection_ = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns an object even on failure, and that too must be released; close() also
    // nulls the pointer, so the destructor cannot release it twice.
    if (xcb_connection_has_error(connection_) != 0) {
        close();
        problem_ = "tintbook: cannot open the display \"" + display + "\"" + hint;
    }
}

DisplayCheck::~DisplayCheck() {
    close();
}

void DisplayCheck::close() {
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
}

}  // namespace tintbook
