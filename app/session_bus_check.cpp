#include "app/session_bus_check.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/unix_socket.h"

namespace tintbook {
namespace {

using Clock = std::chrono::steady_clock;

struct UnixSocket {
    std::string name;
    bool abstract = false;  // in the abstract namespace, not a path
};

// The entries of an address in the order D-Bus tries them; nothing for an entry of another
// kind of transport, which cannot be asked here.
using Entries = std::vector<std::optional<UnixSocket>>;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

// A value of a D-Bus address with its %-escapes undone.
std::string Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        unsigned char byte = 0;
        if (value[i] == '%' && i + 2 < value.size() &&
            std::from_chars(value.data() + i + 1, value.data() + i + 3, byte, 16).ptr ==
                value.data() + i + 3) {
            out += char(byte);
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

Entries AddressEntries(std::string_view address) {
    Entries entries;
    for (const std::string_view entry : Split(address, ';')) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::optional<UnixSocket> socket;
        if (entry.substr(0, colon) == "unix") {
            for (const std::string_view pair : Split(entry.substr(colon + 1), ',')) {
                const std::size_t equals = pair.find('=');
                if (equals == std::string_view::npos)
                    continue;
                const std::string_view key = pair.substr(0, equals);
                if (key == "path" || key == "abstract")
                    socket = UnixSocket{Unescaped(pair.substr(equals + 1)), key == "abstract"};
            }
        }
        entries.push_back(socket);
    }
    return entries;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Where D-Bus looks for the session bus: the address given; else the socket "bus" in the
// user's runtime folder, when it is a socket of the user's; else it would start a bus of its
// own (autolaunch), which is not ours to try.
Entries SessionBusEntries() {
    if (const std::string given = Env("DBUS_SESSION_BUS_ADDRESS"); !given.empty())
        return AddressEntries(given);
    if (const std::string runtime = Env("XDG_RUNTIME_DIR"); !runtime.empty()) {
        const std::string path = runtime + "/bus";
        struct stat status {};
        if (stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) &&
            status.st_uid == getuid())
            return {UnixSocket{path}};
    }
    return {std::nullopt};
}

// Whether the descriptor has something to read (words, an error or a hang-up) before the
// deadline.
bool ReadableBefore(int fd, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd wanted{fd, POLLIN, 0};
        const int ready = poll(&wanted, 1, int(left));
        if (ready != -1 || errno != EINTR)
            return ready != 0;
    }
}

SessionBus Ask(const UnixSocket& bus, Clock::time_point deadline) {
    // A bus whose queue of connections is full would keep a connecting client waiting.
    Descriptor socket = ConnectUnixSocket(bus.name, bus.abstract);
    while (socket.get() < 0 && errno == EAGAIN && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        socket = ConnectUnixSocket(bus.name, bus.abstract);
    }
    if (socket.get() < 0)
        return errno == EAGAIN ? SessionBus::Silent : SessionBus::Absent;
    // The first words of every D-Bus connection: a zero byte, then AUTH without a mechanism,
    // which asks the bus to list the mechanisms it takes. Nothing is authenticated.
    constexpr std::string_view kAsk("\0AUTH\r\n", 7);
    const ssize_t asked = send(socket.get(), kAsk.data(), kAsk.size(), MSG_NOSIGNAL);
    if (asked != ssize_t(kAsk.size()) || ReadableBefore(socket.get(), deadline))
        return SessionBus::Answers;
    return SessionBus::Silent;
}

}  // namespace

SessionBus CheckSessionBus(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (const std::optional<UnixSocket>& entry : SessionBusEntries()) {
        if (!entry)
            return SessionBus::Answers;
        if (const SessionBus bus = Ask(*entry, deadline); bus != SessionBus::Absent)
            return bus;
    }
    return SessionBus::Absent;
}

void TurnOffSessionBus() {
    // No such kind of transport: D-Bus refuses the address at once, and starts no bus instead.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace tintbook
