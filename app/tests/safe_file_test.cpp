// Reading and replacing files with what can stand where a file is expected: pipes, devices,
// sockets, folders, and links to each of them or to nothing. A read never waits on what it
// finds; a write replaces a regular file (through a link too) and nothing else.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/safe_file.h"

namespace tintbook {
namespace {

bool RunningAsRoot() {
    return geteuid() == 0;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A listening socket at the path, for as long as the descriptor stays open.
int ListenAt(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(fd, 1);
    return fd;
}

// What stands at "target" in a scratch folder: made by make, and what the path to be read or
// written is: "target" itself, or a link to it.
struct Place {
    const char* name;
    std::function<void(const QString& target)> make;
    bool throughLink;
    std::optional<FileKind> notAFile;  // what a read or a write finds instead of a file
    bool needsRoot = false;
};

const Place kPlaces[] = {
    {"a regular file", [](const QString& p) { Put(p, "old"); }, false, std::nullopt},
    {"a link to a regular file", [](const QString& p) { Put(p, "old"); }, true, std::nullopt},
    {"a folder", [](const QString& p) { QDir().mkpath(p); }, false, FileKind::Directory},
    {"a link to a folder", [](const QString& p) { QDir().mkpath(p); }, true, FileKind::Directory},
    {"a pipe", [](const QString& p) { mkfifo(qPrintable(p), 0600); }, false, FileKind::Fifo},
    {"a link to a pipe", [](const QString& p) { mkfifo(qPrintable(p), 0600); }, true,
     FileKind::Fifo},
    {"a device node", [](const QString& p) { mknod(qPrintable(p), S_IFCHR | 0600, makedev(1, 5)); },
     false, FileKind::Device, true},
    {"a link to a device node",
     [](const QString& p) { mknod(qPrintable(p), S_IFCHR | 0600, makedev(1, 5)); }, true,
     FileKind::Device, true},
    {"a link to a socket", [](const QString& p) { ListenAt(p); }, true, FileKind::Socket},
    {"a link to nothing", [](const QString&) {}, true, FileKind::LinkToNothing},
};

struct Scratch {
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("target"));
    QString path = target;

    explicit Scratch(const Place& place) {
        place.make(target);
        if (place.throughLink) {
            path = dir.filePath(QStringLiteral("link"));
            QFile::link(target, path);
        }
    }
};

// Reads in a thread, so that a read that waits fails the test instead of hanging it: a pipe
// that was opened is then released by a writer.
std::optional<std::variant<QByteArray, FileFailure>> ReadWithin(const QString& path,
                                                                const QString& target) {
    auto read = std::async(std::launch::async, [path] { return ReadRegularFile(path, 100); });
    if (read.wait_for(std::chrono::seconds(2)) == std::future_status::ready)
        return read.get();
    const int writer = open(qPrintable(target), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        close(writer);
    read.wait();
    return std::nullopt;
}

TEST(SafeFile, ReadsOnlyARegularFileAndNeverWaits) {
    for (const Place& place : kPlaces) {
        if (place.needsRoot && !RunningAsRoot())
            continue;  // only root makes device nodes
        Scratch s(place);
        const auto read = ReadWithin(s.path, s.target);
        ASSERT_TRUE(read.has_value()) << place.name << ": the read waited";
        if (!place.notAFile) {
            EXPECT_EQ(std::get<QByteArray>(*read), "old") << place.name;
            continue;
        }
        const auto* failure = std::get_if<FileFailure>(&*read);
        ASSERT_NE(failure, nullptr) << place.name;
        EXPECT_EQ(failure->notAFile, place.notAFile) << place.name;
    }
}

TEST(SafeFile, ReadsAtMostWhatItIsAskedFor) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long"));
    Put(path, QByteArray(1000, 'x'));
    EXPECT_EQ(std::get<QByteArray>(ReadRegularFile(path, 10)), QByteArray(10, 'x'));
    const auto missing = ReadRegularFile(dir.filePath(QStringLiteral("none")), 10);
    EXPECT_EQ(std::get<FileFailure>(missing).notAFile, FileKind::Missing);
}

TEST(SafeFile, ReplacesOnlyARegularFileAndThroughALinkKeepsTheLink) {
    for (const Place& place : kPlaces) {
        if (place.needsRoot && !RunningAsRoot())
            continue;
        Scratch s(place);
        const QFileInfo before(s.target);
        const std::optional<FileFailure> failure = ReplaceFile(s.path, "new");
        EXPECT_EQ(QFileInfo(s.path).isSymLink(), place.throughLink) << place.name;
        if (!place.notAFile) {
            EXPECT_FALSE(failure) << place.name << ": " << FailureText(*failure).toStdString();
            EXPECT_EQ(Contents(s.target), "new") << place.name;
            continue;
        }
        ASSERT_TRUE(failure) << place.name;
        EXPECT_EQ(failure->notAFile, place.notAFile) << place.name;
        EXPECT_FALSE(FailureText(*failure).isEmpty()) << place.name;
        const QFileInfo after(s.target);
        EXPECT_EQ(after.exists(), before.exists()) << place.name << ": nothing made";
        EXPECT_EQ(after.isFile(), before.isFile()) << place.name << ": nothing replaced";
        EXPECT_EQ(QDir(s.dir.path())
                      .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                      .size(),
                  place.throughLink && place.notAFile != FileKind::LinkToNothing ? 2 : 1)
            << place.name << ": no file left beside it";
    }
}

TEST(SafeFile, ReplacingCreatesAMissingFileAndSaysWhyItCannot) {
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    EXPECT_FALSE(ReplaceFile(fresh, "made"));
    EXPECT_EQ(Contents(fresh), "made");

    const QString inAFile = fresh + QStringLiteral("/inside");
    const std::optional<FileFailure> failure = ReplaceFile(inAFile, "x");
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->notAFile);
    EXPECT_FALSE(FailureText(*failure).isEmpty());
    EXPECT_EQ(Contents(fresh), "made");
}

}  // namespace
}  // namespace tintbook
