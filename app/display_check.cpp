#include "app/display_check.h"

#include <cstdlib>

#include <xcb/xcb.h>

namespace tintbook {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// One connection, closed at once: Qt makes its own. A server that is not there refuses at
// once; one that needs authorisation we lack refuses the handshake.
bool DisplayAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

std::optional<std::string> DisplayProblem(std::string_view program) {
    const bool emptyDisplay = std::getenv("DISPLAY") && Environment("DISPLAY").empty();
    if (emptyDisplay)
        unsetenv("DISPLAY");
    const std::string platform = Environment("QT_QPA_PLATFORM");
    if (!platform.empty() && !platform.starts_with("xcb"))
        return std::nullopt;
    if (platform.empty() && !Environment("WAYLAND_DISPLAY").empty())
        return std::nullopt;
    const std::string hint =
        "; run it on a desktop, or under a virtual one: xvfb-run -a " + std::string(program);
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        return std::string("tintbook: no display to open the window on (DISPLAY is ") +
               (emptyDisplay ? "empty)" : "not set)") + hint;
    }
    if (!DisplayAnswers(display))
        return "tintbook: cannot open the display \"" + display + "\"" + hint;
    return std::nullopt;
}

}  // namespace tintbook
