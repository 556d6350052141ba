// Whether the window has a display to open on, checked before Qt is started: Qt's own answer
// to a missing or unreachable display is an abort that tells the user to reinstall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tintbook {

// Makes an empty DISPLAY count as unset (removing it from the environment), then returns
// nothing when the window can be shown, or else the one line that says why not. When
// QT_QPA_PLATFORM names a platform other than X11, or WAYLAND_DISPLAY is set without a
// platform named, the choice is left to Qt. program is how the user started the program.
std::optional<std::string> DisplayProblem(std::string_view program);

}  // namespace tintbook
