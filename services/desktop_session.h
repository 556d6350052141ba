// What kind of desktop session the program runs in, asked in this one place: the screen probe
// and the portal's screen pick both go by it.
#pragma once

#include "services/screen_access.h"

namespace tintbook {

// Whether this desktop lets the program read the screen, from Qt's platform and the session's
// XDG_SESSION_TYPE and WAYLAND_DISPLAY. Asked once Qt has chosen its platform.
ScreenAccess ThisDesktopScreenAccess();

}  // namespace tintbook
