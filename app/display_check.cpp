#include "app/display_check.h"

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include <xcb/xcb.h>
#include <QLibraryInfo>

#include "app/unix_socket.h"

namespace tintbook {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether Qt has a Wayland platform plugin where it looks for its platforms.
bool QtHasWaylandPlatform() {
    std::vector<std::string> folders{Environment("QT_QPA_PLATFORM_PLUGIN_PATH")};
    std::istringstream pluginPaths(Environment("QT_PLUGIN_PATH"));
    for (std::string path; std::getline(pluginPaths, path, ':');) {
        if (!path.empty())
            folders.push_back(path + "/platforms");
    }
    folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
    std::error_code error;
    for (const std::string& folder : folders) {
        if (folder.empty())
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().filename().string().starts_with("libqwayland"))
                return true;
        }
    }
    return false;
}

// Whether a compositor takes connections at WAYLAND_DISPLAY: a path, or a name in the user's
// runtime folder.
bool CompositorListens(const std::string& wayland) {
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (!wayland.starts_with('/') && runtime.empty())
        return false;
    const Descriptor socket =
        ConnectUnixSocket(wayland.starts_with('/') ? wayland : runtime + "/" + wayland);
    return socket.get() >= 0 || errno == EAGAIN;
}

// The depth and kind of colour of the screen's own visual, when it is not true colour of at
// least 15 bits: Qt has no image format for fewer, nor for a colour map.
std::optional<std::string> ColourShortfall(xcb_connection_t* connection, int screenNumber) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return std::nullopt;
    const xcb_screen_t* screen = screens.data;
    std::uint8_t kind = XCB_VISUAL_CLASS_TRUE_COLOR;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual)
                kind = v.data->_class;
        }
    }
    const bool trueColour =
        kind == XCB_VISUAL_CLASS_TRUE_COLOR || kind == XCB_VISUAL_CLASS_DIRECT_COLOR;
    if (trueColour && screen->root_depth >= 15)
        return std::nullopt;
    static constexpr const char* kKinds[] = {"StaticGray",  "GrayScale", "StaticColor",
                                             "PseudoColor", "TrueColor", "DirectColor"};
    return std::to_string(screen->root_depth) + "-bit " +
           (kind < std::size(kKinds) ? kKinds[kind] : "colour of an unknown kind");
}

// xcb_connect on a thread of its own: it has no time limit, and a server that takes the
// connection and never answers would hold it for good. Past the limit the thread is left
// behind, and the program ends without waiting for it.
struct Connecting {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    xcb_connection_t* connection = nullptr;
    int screen = 0;
};

std::shared_ptr<Connecting> ConnectX(const std::string& display, std::chrono::milliseconds limit) {
    auto attempt = std::make_shared<Connecting>();
    std::thread([attempt, display] {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
        const std::lock_guard hold(attempt->lock);
        attempt->connection = connection;
        attempt->screen = screen;
        attempt->finished = true;
        attempt->done.notify_one();
    }).detach();
    std::unique_lock hold(attempt->lock);
    if (!attempt->done.wait_for(hold, limit, [&attempt] { return attempt->finished; }))
        return nullptr;
    return attempt;
}

}  // namespace

DisplayCheck::DisplayCheck(std::string_view program, std::chrono::milliseconds limit) {
    const bool emptyDisplay = std::getenv("DISPLAY") && Environment("DISPLAY").empty();
    if (emptyDisplay)
        unsetenv("DISPLAY");
    const std::string platform = Environment("QT_QPA_PLATFORM");
    if (!platform.empty() && !platform.starts_with("xcb"))
        return;
    const std::string display = Environment("DISPLAY");
    const std::string wayland = Environment("WAYLAND_DISPLAY");
    const std::string hint =
        "; run it on a desktop, or under a virtual one: xvfb-run -a " + std::string(program);
    if (platform.empty() && !wayland.empty()) {
        const bool qtWayland = QtHasWaylandPlatform();
        if (qtWayland && CompositorListens(wayland))
            return;
        if (display.empty()) {
            problem_ =
                "tintbook: no display to open the window on: this Wayland session has no X "
                "server (DISPLAY is not set), and " +
                (qtWayland ? "no compositor answers at WAYLAND_DISPLAY \"" + wayland + "\""
                           : std::string("Qt's Wayland platform is not installed; turn on "
                                         "XWayland, or install qt6-wayland"));
            return;
        }
    }
    if (display.empty()) {
        problem_ = std::string("tintbook: no display to open the window on (DISPLAY is ") +
                   (emptyDisplay ? "empty)" : "not set)") + hint;
        return;
    }
    CheckX(display, hint, limit);
}

void DisplayCheck::CheckX(const std::string& display, const std::string& hint,
                          std::chrono::milliseconds limit) {
    const std::shared_ptr<Connecting> attempt = ConnectX(display, limit);
    if (!attempt) {
        problem_ = "tintbook: the display \"" + display + "\" does not answer (nothing in " +
                   std::to_string(limit.count()) + " ms)" + hint;
        return;
    }
    connection_ = attempt->connection;
    // A server that is not there refuses at once; one that wants authorisation we lack
    // refuses the handshake.
    if (xcb_connection_has_error(connection_) != 0) {
        close();
        problem_ = "tintbook: cannot open the display \"" + display + "\"" + hint;
        return;
    }
    if (const std::optional<std::string> shortfall = ColourShortfall(connection_, attempt->screen))
        problem_ = "tintbook: the screen of the display \"" + display + "\" shows " + *shortfall +
                   "; the window needs a true-colour screen of 15 bits or more";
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
