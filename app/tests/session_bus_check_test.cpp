// The session bus check before Qt starts, against sockets that behave as buses do on a real
// desktop: a dbus-daemon, a bus that takes connections and never answers, one whose queue of
// connections is full, one that is gone, and addresses of other kinds.
#include "app/session_bus_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QDBusConnection>

#include <gtest/gtest.h>

namespace tintbook {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A scratch folder for sockets, with a name short enough for a socket path.
struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/busXXXXXX";
        path = mkdtemp(name);
    }
    ~Folder() { std::system(("rm -rf " + path).c_str()); }
};

// A listening socket; with answer, a thread takes each connection and says what a bus says.
class Listener {
public:
    Listener(const std::string& name, bool abstract, int backlog, bool answer) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + (abstract ? 1 : 0), name.data(), name.size());
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + name.size() + 1);
        EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), length), 0) << name;
        EXPECT_EQ(listen(fd_, backlog), 0);
        if (answer) {
            answering_ = std::thread([this] {
                for (int client; (client = accept(fd_, nullptr, nullptr)) >= 0; close(client)) {
                    char hello[16];
                    [[maybe_unused]] auto got = read(client, hello, sizeof hello);
                    [[maybe_unused]] auto said = write(client, "REJECTED EXTERNAL\r\n", 19);
                }
            });
        }
    }
    ~Listener() {
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        if (answering_.joinable())
            answering_.join();
    }

private:
    int fd_;
    std::thread answering_;
};

// Connections that fill a listener's queue, so that the next one would wait.
struct Crowd {
    std::vector<int> clients;
    explicit Crowd(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        for (int i = 0; i < 64; ++i) {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                close(fd);
                break;
            }
            clients.push_back(fd);
        }
    }
    ~Crowd() {
        for (const int fd : clients)
            close(fd);
    }
};

void SetEnv(const char* name, const std::string& value) {
    if (value.empty())
        unsetenv(name);
    else
        setenv(name, value.c_str(), 1);
}

struct Timed {
    SessionBus bus;
    milliseconds took;
};

Timed Check(milliseconds limit) {
    const auto start = Clock::now();
    const SessionBus bus = CheckSessionBus(limit);
    return {bus, std::chrono::duration_cast<milliseconds>(Clock::now() - start)};
}

const char* Name(SessionBus bus) {
    switch (bus) {
        case SessionBus::Answers:
            return "answers";
        case SessionBus::Absent:
            return "absent";
        case SessionBus::Silent:
            return "silent";
    }
    return "?";
}

TEST(SessionBusCheck, TellsABusThatAnswersFromOneThatDoesNot) {
    Folder folder;
    const std::string silent = folder.path + "/silent";
    const std::string answering = folder.path + "/answering";
    const std::string full = folder.path + "/full";
    const std::string abstractSilent = folder.path.substr(5) + "-abstract";
    const Listener silentBus(silent, false, 16, false);
    const Listener answeringBus(answering, false, 16, true);
    const Listener abstractBus(abstractSilent, true, 16, false);
    const Listener fullBus(full, false, 0, false);
    const Crowd crowd(full);
    ASSERT_FALSE(crowd.clients.empty());

    struct Row {
        const char* name;
        std::string address;  // DBUS_SESSION_BUS_ADDRESS; empty for unset
        std::string runtime;  // XDG_RUNTIME_DIR; empty for unset
        SessionBus expected;
    };
    const Row rows[] = {
        {"a bus that answers", "unix:path=" + answering, "", SessionBus::Answers},
        {"a bus that takes the connection and says nothing", "unix:path=" + silent, "",
         SessionBus::Silent},
        {"the same in the abstract namespace", "unix:abstract=" + abstractSilent, "",
         SessionBus::Silent},
        {"a bus whose queue of connections is full", "unix:path=" + full, "", SessionBus::Silent},
        {"a socket that is gone", "unix:path=" + folder.path + "/gone", "", SessionBus::Absent},
        {"the first entry gone, the second answers",
         "unix:path=" + folder.path + "/gone;unix:path=" + answering + ",guid=0123", "",
         SessionBus::Answers},
        {"%-escapes in the path", "unix:path=" + folder.path + "/%73ilent", "", SessionBus::Silent},
        {"a kind of transport not asked here", "tcp:host=localhost,port=1", "",
         SessionBus::Answers},
        {"not an address", "nonsense", "", SessionBus::Absent},
        {"no address: the runtime folder's bus", "", folder.path, SessionBus::Answers},
        {"no address and no runtime folder: left to D-Bus", "", "", SessionBus::Answers},
    };
    // The runtime folder's "bus" is the answering one.
    ASSERT_EQ(symlink(answering.c_str(), (folder.path + "/bus").c_str()), 0);
    for (const Row& row : rows) {
        SetEnv("DBUS_SESSION_BUS_ADDRESS", row.address);
        SetEnv("XDG_RUNTIME_DIR", row.runtime);
        const Timed result = Check(milliseconds(300));
        EXPECT_STREQ(Name(result.bus), Name(row.expected)) << row.name;
        if (row.expected == SessionBus::Silent) {
            EXPECT_GE(result.took.count(), 290) << row.name << ": gave up early";
            EXPECT_LT(result.took.count(), 600) << row.name << ": waited past the limit";
        } else {
            EXPECT_LT(result.took.count(), 100) << row.name << ": no waiting";
        }
    }
}

TEST(SessionBusCheck, ARealBusAnswersAndTurningItOffLeavesNone) {
    int argc = 0;
    const QCoreApplication app(argc, nullptr);
    Folder folder;
    const std::string address = "unix:path=" + folder.path + "/bus";
    const std::string command =
        "dbus-daemon --session --nofork --address=" + address + " >/dev/null 2>&1 & echo $!";
    FILE* started = popen(command.c_str(), "r");
    ASSERT_NE(started, nullptr);
    int pid = 0;
    ASSERT_EQ(std::fscanf(started, "%d", &pid), 1);
    pclose(started);
    SetEnv("DBUS_SESSION_BUS_ADDRESS", address);
    SetEnv("XDG_RUNTIME_DIR", "");
    SessionBus bus = SessionBus::Absent;
    for (int tries = 0; tries < 100 && bus != SessionBus::Answers; ++tries) {
        bus = CheckSessionBus(milliseconds(500));
        if (bus == SessionBus::Absent)
            std::this_thread::sleep_for(milliseconds(50));  // the daemon is still starting
    }
    EXPECT_STREQ(Name(bus), "answers");

    // What Qt then finds, through D-Bus's own look-up of the session bus.
    TurnOffSessionBus();
    const auto start = Clock::now();
    const QDBusConnection none =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("after"));
    EXPECT_FALSE(none.isConnected());
    EXPECT_LT(Clock::now() - start, milliseconds(100));
    QDBusConnection::disconnectFromBus(QStringLiteral("after"));
    kill(pid, SIGTERM);
}

}  // namespace
}  // namespace tintbook
