// The screen pick of the desktop portal: org.freedesktop.portal.Screenshot.PickColor over the
// session bus. The desktop lets the user point at any pixel of the screen and hands the
// program that one colour, where a Wayland desktop lets a program read nothing else.
#pragma once

#include <chrono>
#include <optional>

#include <QDBusConnection>

#include "app/services.h"

namespace tintbook {

// Whether this desktop keeps the screen from the program: a Wayland session, with the program
// a Wayland client or an X client under XWayland. Asked once Qt has chosen its platform.
bool ScreenClosedOnThisDesktop();

class PortalScreenPick : public ScreenPick {
public:
    // How long the portal may take to take the call. The pick itself, the user pointing at the
    // screen, then takes as long as the user takes.
    static constexpr std::chrono::milliseconds kCallLimit{5000};

    // screenClosed: whether this desktop keeps the screen from the program. busAnswers: false
    // when the session bus did not answer at start, so that it is not asked again. Without a
    // bus, the session bus is joined at the first pick: most starts never need it.
    PortalScreenPick(bool screenClosed, bool busAnswers, std::optional<QDBusConnection> bus = {},
                     std::chrono::milliseconds callLimit = kCallLimit);

    bool needed() override;
    // No bus, a bus that does not answer, a bus without the portal, a portal that does not
    // take the call in time, a refused call or a failed pick give a failure that says so; the
    // user closing the desktop's picker gives nothing.
    void pick(std::function<void(ScreenPickResult)> done) override;

private:
    bool screenClosed_;
    bool busAnswers_;
    std::optional<QDBusConnection> bus_;
    std::chrono::milliseconds callLimit_;
    int requests_ = 0;
};

}  // namespace tintbook
