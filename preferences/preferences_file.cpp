#include "preferences/preferences_file.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tintbook {
namespace {

constexpr qint64 kReadLimit = 4096;

bool Fail(const QString& path, const QString& reason) {
    std::fprintf(stderr, "tintbook: cannot save the preferences to %s: %s\n",
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(reason));
    return false;
}

}  // namespace

QString PreferencesFilePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Tintbook.Pref"));
}

std::optional<std::vector<std::uint8_t>> ReadPreferencesFile(const QString& folder) {
    // Opening a pipe or a device could block or never end: only a regular file is read.
    QFile file(PreferencesFilePath(folder));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kReadLimit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool SavePreferencesFile(const QString& folder, std::span<const std::uint8_t> bytes) {
    const QString path = PreferencesFilePath(folder);
    if (!QDir().mkpath(folder))
        return Fail(path, QStringLiteral("the folder cannot be created"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(path, file.errorString());
    // QSaveFile's commit renames the temporary file even when the last write, made while
    // closing it, failed (a full disk): flush first, and on failure drop the temporary file.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(path, reason);
    }
    if (!file.commit())
        return Fail(path, file.errorString());
    return true;
}

}  // namespace tintbook
