// A desktop session in miniature for the end-to-end tests: an X session manager (XSMP, as
// GNOME, KDE and Xfce run one) with one client, the program it starts. The client registers
// and gets the first checkpoint, as on any desktop. A line on standard input, or its end, ends
// the session as a log-out does: "save yourself" with shutdown, then "die". What was asked and
// answered goes to standard output, one line each; the last line says how the client ended.
// The program's own output goes to standard error.
// Usage: session_manager PROGRAM [ARGUMENT...]
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Exported by libICE without a header; session managers call it to keep ICE off the network.
extern "C" int _IceTransNoListen(const char* protocol);

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kDieLimit = std::chrono::seconds(10);

struct Session {
    pid_t client = -1;
    SmsConn conn = nullptr;
    std::vector<IceConn> iceConns;
    bool shuttingDown = false;
    bool inputOpen = true;
    Clock::time_point dieSent;
    bool died = false;
};

Session session;

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Status RegisterClient(SmsConn conn, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    SmsRegisterClientReply(conn, id);
    std::free(id);
    session.conn = conn;
    Say("registered");
    // Every new client is first asked to save its state for a checkpoint.
    SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

void InteractRequest(SmsConn conn, SmPointer, int) {
    Say("interaction granted");
    SmsInteract(conn);
}

void InteractDone(SmsConn, SmPointer, Bool cancelShutdown) {
    Say(cancelShutdown ? "interaction done: cancel" : "interaction done");
}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}

void SaveYourselfDone(SmsConn conn, SmPointer, Bool success) {
    if (!session.shuttingDown) {
        Say(success ? "checkpoint saved" : "checkpoint failed");
        SmsSaveComplete(conn);
        return;
    }
    Say(success ? "shutdown saved" : "shutdown save failed");
    Say("die");
    session.dieSent = Clock::now();
    session.died = true;
    SmsDie(conn);
}

void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    std::erase(session.iceConns, ice);
    session.conn = nullptr;
    Say("connection closed");
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**) {
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    cb->register_client.callback = RegisterClient;
    cb->interact_request.callback = InteractRequest;
    cb->interact_done.callback = InteractDone;
    cb->save_yourself_request.callback = SaveYourselfRequest;
    cb->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    cb->save_yourself_done.callback = SaveYourselfDone;
    cb->close_connection.callback = CloseConnection;
    cb->set_properties.callback = SetProperties;
    cb->delete_properties.callback = DeleteProperties;
    cb->get_properties.callback = GetProperties;
    return 1;
}

// Connections come from this machine's own user: no cookie is asked for.
Bool AnyLocalHost(char*) {
    return True;
}

void EndSession() {
    if (session.shuttingDown)
        return;
    if (!session.conn) {
        Say("no client to end");
        return;
    }
    session.shuttingDown = true;
    Say("save yourself: shutdown");
    SmsSaveYourself(session.conn, SmSaveBoth, True, SmInteractStyleAny, False);
}

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        // Standard output is the session's own account; the program's output goes beside it.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

// The client's end, once it has come: the exit status, or 128 + the signal.
bool ClientEnded(int* status) {
    int raw = 0;
    if (waitpid(session.client, &raw, WNOHANG) != session.client)
        return false;
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    char error[256] = "";
    _IceTransNoListen("tcp");
    int listenCount = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error) ||
        !SmsInitialize("tintbook-test", "1.0", NewClient, nullptr, AnyLocalHost, sizeof error,
                       error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 2;
    }
    for (int i = 0; i < listenCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], AnyLocalHost);
    char* ids = IceComposeNetworkIdList(listenCount, listeners);
    setenv("SESSION_MANAGER", ids, 1);
    std::free(ids);
    session.client = Start(argv + 1);

    for (;;) {
        int status = 0;
        if (ClientEnded(&status)) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                                  session.dieSent);
            if (session.died)
                std::printf("ended %d, %lld ms after die\n", status, (long long)ms.count());
            else
                std::printf("ended %d before the session ended\n", status);
            return 0;
        }
        if (session.died && Clock::now() - session.dieSent > kDieLimit) {
            Say("still running after die");
            kill(session.client, SIGKILL);
            return 1;
        }
        std::vector<pollfd> fds;
        for (int i = 0; i < listenCount; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn c : session.iceConns)
            fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (session.inputOpen)
            fds.push_back({STDIN_FILENO, POLLIN, 0});
        if (poll(fds.data(), fds.size(), 20) <= 0)
            continue;
        std::size_t at = 0;
        for (int i = 0; i < listenCount; ++i, ++at) {
            if (!(fds[at].revents & POLLIN))
                continue;
            IceAcceptStatus accepted;
            if (IceConn c = IceAcceptConnection(listeners[i], &accepted))
                session.iceConns.push_back(c);
        }
        const std::vector<IceConn> open = session.iceConns;
        for (IceConn c : open) {
            if ((fds[at++].revents & (POLLIN | POLLHUP)) &&
                IceProcessMessages(c, nullptr, nullptr) == IceProcessMessagesIOError) {
                std::erase(session.iceConns, c);
                IceSetShutdownNegotiation(c, False);
                IceCloseConnection(c);
            }
        }
        if (session.inputOpen && (fds[at].revents & (POLLIN | POLLHUP))) {
            char line[64];
            if (read(STDIN_FILENO, line, sizeof line) <= 0)
                session.inputOpen = false;
            EndSession();
        }
    }
}
