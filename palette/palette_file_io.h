// Palette files on disk: read without ever waiting on what stands at the path, written whole
// or not at all. What goes wrong comes back as the message the user reads.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include <QString>

#include "color/color.h"

namespace tintbook {

// The file's name as messages name it: 「memory.gpl」.
QString QuotedFileName(const QString& path);

// The colours of the palette file at path, or why it cannot be read: a pipe, a device or a
// folder is refused without being opened; a file over 1 MiB is no palette.
std::variant<std::vector<Color>, QString> ReadPaletteFile(const QString& path);

// Replaces the file at path with text, whole; on a full disk, or where a pipe, a device or a
// folder stands, the old file stays as it was. Nothing when it was written, else why not.
std::optional<QString> WritePaletteFile(const QString& path, std::string_view text);

}  // namespace tintbook
