// Whether the window has a display to open on, checked before Qt is started: Qt's own answer
// to a missing or unreachable display is an abort that tells the user to reinstall; to an X
// server that never answers, a wait without end; to a screen without true colour, a crash.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace tintbook {

// Makes an empty DISPLAY count as unset (removing it from the environment) and tries the X
// display the window will open on. When QT_QPA_PLATFORM names a platform other than X11, the
// choice is left to Qt; so it is when WAYLAND_DISPLAY is set without a platform named, as long
// as Qt has its Wayland platform and a compositor takes the connection; failing that, Qt
// would try X11, which is checked.
class DisplayCheck {
public:
    // How long an X server may take to answer the connection.
    static constexpr std::chrono::milliseconds kLimit{2000};

    // program is how the user started the program, for the hint.
    explicit DisplayCheck(std::string_view program, std::chrono::milliseconds limit = kLimit);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Nothing when the window can be shown, or else the one line that says why not.
    const std::optional<std::string>& problem() const { return problem_; }

    // Closes the connection the check opened. Call it once Qt has opened its own: a display
    // that has just seen a client leave was seen to take 200-300 ms over the next one (Xvfb).
    void close();

private:
    void CheckX(const std::string& display, const std::string& hint,
                std::chrono::milliseconds limit);

    xcb_connection_t* connection_ = nullptr;
    std::optional<std::string> problem_;
};

}  // namespace tintbook
