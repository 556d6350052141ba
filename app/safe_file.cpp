#include "app/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <QFile>
#include <QSaveFile>

namespace tintbook {
namespace {

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    return FileKind::Socket;  // the one kind left once links are followed
}

FileFailure SystemFailure(const QString& reason) {
    return {std::nullopt, reason};
}

FileFailure SystemFailure(int error) {
    return SystemFailure(QString::fromLocal8Bit(std::strerror(error)));
}

// What stands at the path, links followed, or the system's error number.
std::variant<FileKind, int> Look(const QByteArray& name) {
    struct stat status {};
    if (stat(name.constData(), &status) == 0)
        return KindOf(status.st_mode);
    const int error = errno;
    if (error != ENOENT)
        return error;
    if (lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return FileKind::LinkToNothing;
    return FileKind::Missing;
}

}  // namespace

std::variant<QByteArray, FileFailure> ReadRegularFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    const std::variant<FileKind, int> look = Look(name);
    if (const int* error = std::get_if<int>(&look))
        return SystemFailure(*error);
    if (const FileKind kind = std::get<FileKind>(look); kind != FileKind::Regular)
        return FileFailure{kind, {}};
    // Something else may take the file's place between the look and the open: the open does
    // not wait, and what it opened is looked at again.
    const int descriptor = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return SystemFailure(errno);
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return SystemFailure(errno);
    if (!S_ISREG(status.st_mode))
        return FileFailure{KindOf(status.st_mode), {}};
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return SystemFailure(file.errorString());
    return bytes;
}

std::optional<FileFailure> ReplaceFile(const QString& path, QByteArrayView bytes) {
    const std::variant<FileKind, int> look = Look(QFile::encodeName(path));
    if (const int* error = std::get_if<int>(&look))
        return SystemFailure(*error);
    if (const FileKind kind = std::get<FileKind>(look);
        kind != FileKind::Regular && kind != FileKind::Missing)
        return FileFailure{kind, {}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SystemFailure(file.errorString());
    // QSaveFile's commit renames the temporary file even when the last write, made while
    // closing it, failed (a full disk): flush first, and on failure drop the temporary file.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return SystemFailure(reason);
    }
    if (!file.commit())
        return SystemFailure(file.errorString());
    return std::nullopt;
}

QString FailureText(const FileFailure& failure) {
    if (!failure.notAFile)
        return failure.reason;
    switch (*failure.notAFile) {
        case FileKind::Missing:
            return QStringLiteral("there is no such file");
        case FileKind::Directory:
            return QStringLiteral("it is a folder, not a file");
        case FileKind::Fifo:
            return QStringLiteral("it is a named pipe (FIFO), not a regular file");
        case FileKind::Device:
            return QStringLiteral("it is a device, not a regular file");
        case FileKind::Socket:
            return QStringLiteral("it is a socket, not a regular file");
        case FileKind::LinkToNothing:
            return QStringLiteral("it is a link to nothing");
        case FileKind::Regular:
            break;
    }
    return failure.reason;
}

}  // namespace tintbook
