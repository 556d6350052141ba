// Whether the window has a display to open on, checked before Qt is started: Qt's own answer
// to a missing or unreachable display is an abort that tells the user to reinstall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace tintbook {

// Makes an empty DISPLAY count as unset (removing it from the environment) and tries the X
// display the window will open on. When QT_QPA_PLATFORM names a platform other than X11, or
// WAYLAND_DISPLAY is set without a platform named, the choice is left to Qt.
class DisplayCheck {
public:
    // program is how the user started the program, for the hint.
    explicit DisplayCheck(std::string_view program);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Nothing when the window can be shown, or else the one line that says why not.
    const std::optional<std::string>& problem() const { return problem_; }

    // Closes the connection the check opened. Call it once Qt has opened its own: a display
    // that has just seen a client leave was seen to take 200-300 ms over the next one (Xvfb).
    void close();

private:
    xcb_connection_t* connection_ = nullptr;
    std::optional<std::string> problem_;
};

}  // namespace tintbook
