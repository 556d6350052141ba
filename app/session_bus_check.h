// Whether the session bus answers, asked before Qt starts. Qt's accessibility bridge asks the
// session bus, and waits for its answer, while the first control gets its accessible name; a
// bus that takes connections and never answers (a dbus-daemon that hangs) would hold the start
// for good.
#pragma once

#include <chrono>

namespace tintbook {

enum class SessionBus {
    Answers,  // or cannot be asked here (not a Unix socket): Qt's to find out
    Absent,   // nothing takes the connection, so Qt finds no bus either, at once
    Silent,   // took the connection, or kept it waiting, and said nothing in time
};

// How long a bus may take to say its first words before it counts as not answering.
inline constexpr std::chrono::milliseconds kSessionBusLimit{500};

// Connects to the session bus where D-Bus looks for it (DBUS_SESSION_BUS_ADDRESS, else
// $XDG_RUNTIME_DIR/bus) and asks it to list its ways of authenticating, the first step of
// every D-Bus connection; waits up to limit for any answer.
SessionBus CheckSessionBus(std::chrono::milliseconds limit = kSessionBusLimit);

// Makes the program, Qt included, find no session bus, for one that does not answer: every
// connection to it then fails at once. Call it before Qt starts.
void TurnOffSessionBus();

}  // namespace tintbook
