// Which desktops let the program read the colour under the pointer, and what it says when not.
#include "services/screen_access.h"

#include <gtest/gtest.h>

namespace tintbook {
namespace {

TEST(DetectScreenAccess, Environments) {
    struct Row {
        const char* name;
        const char* platform;
        const char* sessionType;
        const char* waylandDisplay;
        ScreenAccess expected;
    };
    const Row rows[] = {
        {"X11 desktop", "xcb", "x11", "", ScreenAccess::X11},
        {"Xvfb, nothing set", "xcb", "", "", ScreenAccess::X11},
        {"console login starting X by hand", "xcb", "tty", "", ScreenAccess::X11},
        {"XWayland by session type", "xcb", "wayland", "", ScreenAccess::XWayland},
        {"XWayland by socket alone", "xcb", "", "wayland-0", ScreenAccess::XWayland},
        {"XWayland with both", "xcb", "wayland", "wayland-0", ScreenAccess::XWayland},
        {"compositor nested in an X session", "xcb", "x11", "wayland-1", ScreenAccess::X11},
        {"native Wayland", "wayland", "wayland", "wayland-0", ScreenAccess::Wayland},
        {"native Wayland, EGL plugin", "wayland-egl", "wayland", "wayland-0",
         ScreenAccess::Wayland},
        {"Wayland client in an X session", "wayland", "x11", "wayland-1", ScreenAccess::Wayland},
        {"offscreen", "offscreen", "", "", ScreenAccess::None},
        {"offscreen on a Wayland desktop", "offscreen", "wayland", "wayland-0", ScreenAccess::None},
        {"minimal", "minimal", "x11", "", ScreenAccess::None},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DetectScreenAccess(r.platform, r.sessionType, r.waylandDisplay), r.expected)
            << r.name;
}

TEST(ScreenAccessProblem, SaysWhyOnOneLineOnlyWhereTheScreenCannotBeRead) {
    EXPECT_TRUE(ScreenAccessProblem(ScreenAccess::X11).empty());
    for (ScreenAccess a : {ScreenAccess::Wayland, ScreenAccess::XWayland, ScreenAccess::None}) {
        const std::string_view line = ScreenAccessProblem(a);
        EXPECT_TRUE(line.starts_with("tintbook: the colour under the mouse is not shown: "));
        EXPECT_EQ(line.find('\n'), std::string_view::npos);
    }
    EXPECT_NE(ScreenAccessProblem(ScreenAccess::XWayland).find("black"), std::string_view::npos);
}

}  // namespace
}  // namespace tintbook
