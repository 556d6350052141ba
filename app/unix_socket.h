// Connecting to a local (Unix) socket without waiting, for the checks made before Qt starts.
#pragma once

#include <string_view>
#include <utility>

namespace tintbook {

// An open descriptor, closed when it goes; -1 for none.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    int get() const { return fd_; }

private:
    int fd_;
};

// A non-blocking socket connected, or being connected, to the socket at a path or, with
// abstract, of that name in the abstract namespace. On failure the descriptor is -1 and errno
// says why: EAGAIN when the listener's queue is full, so that a connect would wait.
Descriptor ConnectUnixSocket(std::string_view name, bool abstract = false);

}  // namespace tintbook
