// Reading and writing the files the program keeps or is handed, so that no file can hold the
// window and none is lost: only a regular file is read, looked at before it is opened and
// opened so that the open cannot wait; a file is replaced as a whole, and never through a link
// to anything but a regular file.
#pragma once

#include <optional>
#include <variant>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tintbook {

// What stands at a path, links followed.
enum class FileKind { Missing, Regular, Directory, Fifo, Device, Socket, LinkToNothing };

// Why a file was not read or written: what stands at the path instead of a regular file
// (Missing for nothing at all), or else the system's words.
struct FileFailure {
    std::optional<FileKind> notAFile;
    QString reason;  // English
};

// At most the first maxBytes bytes of the file at path. A pipe, a device, a socket or a folder
// is refused without being opened (a pipe's open would wait for a writer, a device's could do
// anything), and so is a path where nothing stands (kind Missing).
std::variant<QByteArray, FileFailure> ReadRegularFile(const QString& path, qint64 maxBytes);

// Replaces the file at path with bytes: they go to a temporary file beside it, which is flushed
// to disk and renamed over the old one only once it is whole, so that a full disk or a crash
// leaves the old file as it was. A link to a regular file has that file replaced, the link
// kept; a link to nothing, or a pipe, a device, a socket or a folder at the path (or at the
// link's end) is refused and left alone. Nothing when the file was written.
std::optional<FileFailure> ReplaceFile(const QString& path, QByteArrayView bytes);

// The failure in English words, for a line on standard error: "it is a named pipe (FIFO)",
// "No space left on device".
QString FailureText(const FileFailure& failure);

}  // namespace tintbook
