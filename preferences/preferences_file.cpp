/*
 * Keeps the preference bytes in one file inside a given folder, without looking at their contents.
 * Reading and saving get the path from the same function, and both report failure through the
 * return value; a failed save also prints its reason to stderr.
 */
#include "preferences/preferences_file.h"

#include <cstdio>

#include <QDir>

#include "services/safe_file.h"

namespace tintbook {
namespace {

// The longest record, 154 + 6 * 255 = 1684 bytes, stays below this.
constexpr qint64 kPreferencesReadLimit = 4096;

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
    const auto read = ReadRegularFile(PreferencesFilePath(folder), kPreferencesReadLimit);
    const auto* bytes = std::get_if<QByteArray>(&read);
    // An empty file that was read gives an empty vector, not nullopt.
    if (!bytes)
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

bool SavePreferencesFile(const QString& folder, std::span<const std::uint8_t> bytes) {
    const QString path = PreferencesFilePath(folder);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return Fail(path, QStringLiteral("the folder cannot be created"));
    const QByteArrayView record(bytes.data(), qsizetype(bytes.size()));
    if (const std::optional<FileFailure> failure = ReplaceFile(path, record))
        return Fail(path, FailureText(*failure));
    return true;
}

}  // namespace tintbook
