// Reading and saving the preferences file "Tintbook.Pref" in the preferences folder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QString>

namespace tintbook {

QString PreferencesFilePath(const QString& folder);

// The file's bytes, at most the first 4 KiB (the record is at most 1,684 bytes). Nothing
// when there is no regular file to read, which is a first start: none at all, a folder of
// that name, a pipe or a device (never opened), or a file that cannot be read.
std::optional<std::vector<std::uint8_t>> ReadPreferencesFile(const QString& folder);

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, which
// is flushed to disk and renamed over the old one, so a crash during the save leaves the
// old file whole. The folder is created if need be. A link to a regular file is followed; a
// folder, a pipe, a device or a link to one of them, or to nothing, is left alone. A failure
// is said in one line on standard error, naming the file and the reason, and leaves the old
// file as it was.
bool SavePreferencesFile(const QString& folder, std::span<const std::uint8_t> bytes);

}  // namespace tintbook
