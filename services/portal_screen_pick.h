// The screen pick of the desktop portal: org.freedesktop.portal.Screenshot.PickColor over the
// session bus. The desktop lets the user point at any pixel of the screen and hands the
// program that one colour, where a Wayland desktop lets a program read nothing else.
#pragma once

#include <optional>

#include <QDBusConnection>

#include "services/services.h"

namespace tintbook {

// Whether this desktop keeps the screen from the program: a Wayland session, with the program
// a Wayland client or an X client under XWayland. Asked once Qt has chosen its platform.
bool ScreenClosedOnThisDesktop();

class PortalScreenPick : public ScreenPick {
public:
    // screenClosed: whether this desktop keeps the screen from the program. Without a bus, the
    // session bus is joined at the first pick: most starts never need it.
    explicit PortalScreenPick(bool screenClosed, std::optional<QDBusConnection> bus = {});

    bool needed() override;
    // A bus without the portal, a refused call or a failed pick give a failure that says so;
    // the user closing the desktop's picker gives nothing.
    void pick(std::function<void(ScreenPickResult)> done) override;

private:
    bool screenClosed_;
    std::optional<QDBusConnection> bus_;
    int requests_ = 0;
};

}  // namespace tintbook
