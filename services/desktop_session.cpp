/*
 * Hands Qt's platform name and two session variables to DetectScreenAccess, which decides; an
 * unset variable arrives as empty text, since a string_view cannot be built from null.
 */
#include "services/desktop_session.h"

#include <cstdlib>
#include <string_view>

#include <QGuiApplication>

namespace tintbook {

namespace {

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ScreenAccess ThisDesktopScreenAccess() {
    return DetectScreenAccess(QGuiApplication::platformName().toStdString(),
                              Env("XDG_SESSION_TYPE"), Env("WAYLAND_DISPLAY"));
}

}  // namespace tintbook
