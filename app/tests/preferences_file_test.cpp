// Reading and saving the preferences file on a real file system: what counts as no file,
// the read cap, saves that fail, and saves killed at random moments.
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/preferences_file.h"

namespace tintbook {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Pattern(std::size_t size, std::uint8_t first) {
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<std::uint8_t>(first + i * 7);
    return out;
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

// A fresh preferences folder.
struct Folder {
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
    QString file() const { return PreferencesFilePath(folder()); }

    void put(const Bytes& bytes) const {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    Bytes contents() const {
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray all = f.readAll();
        return Bytes(all.begin(), all.end());
    }
    // What lies in the folder besides the preferences file: temporary files left behind.
    QStringList strays() const {
        QStringList names = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("Tintbook.Pref"));
        return names;
    }
};

class PreferencesFile : public ::testing::Test, protected Folder {};

TEST_F(PreferencesFile, SavesAndReadsTheBytesBack) {
    const QString nested = folder() + QStringLiteral("/not/yet/there");
    const Bytes first = Pattern(196, 1);
    ASSERT_TRUE(SavePreferencesFile(nested, first));
    EXPECT_EQ(ReadPreferencesFile(nested), first) << "the folder is made";

    const Bytes second = Pattern(154, 9);
    ASSERT_TRUE(SavePreferencesFile(nested, second));
    EXPECT_EQ(ReadPreferencesFile(nested), second) << "a shorter file replaces a longer one";
    EXPECT_EQ(QDir(nested).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Tintbook.Pref")});
}

TEST_F(PreferencesFile, ReadsAtMostTheFirst4KiB) {
    struct Row {
        const char* name;
        std::size_t size;
        std::size_t read;
    };
    const Row rows[] = {
        {"an empty file", 0, 0},
        {"the longest record", 1684, 1684},
        {"ten megabytes", 10 << 20, 4096},
    };
    for (const Row& r : rows) {
        const Bytes bytes = Pattern(r.size, 3);
        put(bytes);
        const auto read = ReadPreferencesFile(folder());
        ASSERT_TRUE(read.has_value()) << r.name;
        EXPECT_EQ(*read, Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(r.read))) << r.name;
    }
}

TEST_F(PreferencesFile, WhatCannotBeReadIsAFirstStart) {
    struct Row {
        const char* name;
        std::function<void(const QString& path)> make;
        bool unreadableToRootToo;
    };
    const Row rows[] = {
        {"no file", [](const QString&) {}, true},
        {"a folder of that name", [](const QString& p) { QDir().mkpath(p); }, true},
        // Opening a pipe for reading waits for a writer: it must never be opened.
        {"a pipe of that name", [](const QString& p) { mkfifo(qPrintable(p), 0600); }, true},
        {"a link to nowhere",
         [](const QString& p) { QFile::link(QStringLiteral("/nonexistent/file"), p); }, true},
        {"a link to a device",
         [](const QString& p) { QFile::link(QStringLiteral("/dev/zero"), p); }, true},
        {"a file without read permission",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("x");
             f.setPermissions(QFileDevice::WriteOwner);
         },
         false},
    };
    for (const Row& r : rows) {
        if (!r.unreadableToRootToo && RunningAsRoot())
            continue;  // root reads it anyway
        QTemporaryDir fresh;
        r.make(PreferencesFilePath(fresh.path()));
        EXPECT_FALSE(ReadPreferencesFile(fresh.path()).has_value()) << r.name;
    }
}

// What stands at the path, in words: a regular file with its bytes, a folder, a pipe, a
// device, or a link (not followed further) to one of them or to nothing. Nothing is opened but
// a regular file.
std::string Standing(const QString& path) {
    struct stat status {};
    if (lstat(qPrintable(path), &status) != 0)
        return "nothing";
    if (S_ISLNK(status.st_mode)) {
        const QString target = QFile::symLinkTarget(path);
        return "a link to " + target.toStdString() + ", " + Standing(target);
    }
    if (S_ISDIR(status.st_mode))
        return "a folder";
    if (S_ISFIFO(status.st_mode))
        return "a pipe";
    if (S_ISCHR(status.st_mode))
        return "a device";
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return "a file of " + file.readAll().toHex().toStdString();
}

struct ChildResult {
    bool saved;
    std::string standardError;
};

// Runs a save in a child process, so that limits set for it stay there, and catches what it
// says on standard error.
ChildResult SaveInChild(const std::function<bool()>& save) {
    QTemporaryDir scratch;
    const std::string errPath = (scratch.path() + QStringLiteral("/stderr")).toStdString();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(errPath.c_str(), "w", stderr))
            _exit(3);
        const bool saved = save();
        std::fflush(stderr);
        _exit(saved ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    QFile err(QString::fromStdString(errPath));
    err.open(QIODevice::ReadOnly);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, err.readAll().toStdString()};
}

TEST_F(PreferencesFile, AFailedSaveSaysSoOnceAndKeepsTheOldFile) {
    const Bytes old = Pattern(196, 5);
    const Bytes fresh = Pattern(400, 11);
    const auto putOld = [&old](Folder& t) { t.put(old); };
    struct Row {
        const char* name;
        std::function<void(Folder&)> prepare;
        std::function<QString(Folder&)> inChild;  // gives the folder to save into
        bool failsForRootToo;
        bool needsRoot = false;  // only root makes device nodes
    };
    const auto inFolder = [](Folder& t) { return t.folder(); };
    const auto linkTo = [](Folder& t, const QString& name) {
        QFile::link(t.dir.filePath(name), t.file());
    };
    const Row rows[] = {
        {"a folder of that name", [](Folder& t) { QDir().mkpath(t.file()); }, inFolder, true},
        {"a pipe of that name", [](Folder& t) { mkfifo(qPrintable(t.file()), 0600); }, inFolder,
         true},
        {"a link to a pipe",
         [&linkTo](Folder& t) {
             mkfifo(qPrintable(t.dir.filePath(QStringLiteral("pipe"))), 0600);
             linkTo(t, QStringLiteral("pipe"));
         },
         inFolder, true},
        {"a link to a device node",
         [&linkTo](Folder& t) {
             mknod(qPrintable(t.dir.filePath(QStringLiteral("node"))), S_IFCHR | 0600,
                   makedev(1, 5));
             linkTo(t, QStringLiteral("node"));
         },
         inFolder, true, true},
        {"a link to nothing", [&linkTo](Folder& t) { linkTo(t, QStringLiteral("gone")); }, inFolder,
         true},
        {"the preferences folder is a file", putOld, [](Folder& t) { return t.file(); }, true},
        {"a full disk", putOld,
         [](Folder& t) {
             // The child may write no file longer than 100 bytes.
             signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{100, 100};
             setrlimit(RLIMIT_FSIZE, &limit);
             return t.folder();
         },
         true},
        {"a folder without write permission",
         [&old](Folder& t) {
             t.put(old);
             QFile::setPermissions(t.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [](Folder& t) { return t.folder(); }, false},
    };
    for (const Row& r : rows) {
        if ((!r.failsForRootToo && RunningAsRoot()) || (r.needsRoot && !RunningAsRoot()))
            continue;  // root writes anyway; only root makes device nodes
        Folder t;
        r.prepare(t);
        const std::string before = Standing(t.file());
        const ChildResult result =
            SaveInChild([&] { return SavePreferencesFile(r.inChild(t), fresh); });
        QFile::setPermissions(
            t.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(result.saved) << r.name;
        const std::string& err = result.standardError;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << r.name << ": " << err;
        EXPECT_NE(err.find(t.file().toStdString()), std::string::npos) << r.name << ": " << err;
        EXPECT_GT(err.find_last_of(':'), err.find("Tintbook.Pref")) << r.name << ": a reason";
        EXPECT_EQ(Standing(t.file()), before) << r.name;
        EXPECT_TRUE(t.strays().isEmpty()) << r.name << ": " << t.strays().join(' ').toStdString();
    }
}

// A child saves two different files in turn, as fast as it can, until the test kills it at
// a random moment; the file is then always one of the two, whole. On a memory file system
// a save is short, so the kills fall on every step of it, not mostly on the wait for the disk.
TEST(PreferencesFileKilled, LeavesTheOldOrTheNewFileWhole) {
    Folder t{QDir(QStringLiteral("/dev/shm")).exists()
                 ? QTemporaryDir(QStringLiteral("/dev/shm/tintbook-XXXXXX"))
                 : QTemporaryDir()};
    const Bytes a = Pattern(196, 1);
    const Bytes b = Pattern(1684, 2);
    t.put(a);
    // Set by the child while it is inside a save, read by the test after the kill.
    auto* inSave = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(inSave, MAP_FAILED);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> delayMicroseconds(0, 1500);
    int killedInSave = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        *inSave = 0;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            for (long n = 0;; ++n) {
                *inSave = 1;
                SavePreferencesFile(t.folder(), n % 2 ? a : b);
                *inSave = 0;
                if (n == 0 && write(ready[1], "r", 1) != 1)
                    _exit(1);
            }
        }
        close(ready[1]);
        char signal = 0;
        const bool started = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        ASSERT_TRUE(started) << "round " << round << ": the child did not save";

        killedInSave += *inSave;
        const Bytes now = t.contents();
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
    munmap(const_cast<int*>(inSave), sizeof(int));
    // The child does nothing but save, so nearly every kill should fall inside a save.
    EXPECT_GT(killedInSave, 100) << "the kills missed the saves: the test proved little";
}

}  // namespace
}  // namespace tintbook
