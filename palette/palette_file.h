// Palette files of the memory colours: written as a GIMP palette, as CSS custom properties or
// as JSON; read back from a GIMP palette or from a list of hex codes. Qt-free.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "color/color.h"

namespace tintbook {

// One colour of a palette with its names, UTF-8. Either name may be empty.
struct PaletteEntry {
    Color color;
    std::string english;
    std::string japanese;
};

// "GIMP Palette", the palette's name, one row of columns, then "R G B<tab>names" a line, as
// GIMP writes its own palettes.
std::string GimpPaletteText(std::span<const PaletteEntry> entries, std::string_view title);
// One ":root" rule with "--memory-color-N: #RRGGBB;" for N from 1, the names in a comment.
std::string CssPropertiesText(std::span<const PaletteEntry> entries, std::string_view title);
// {"name": title, "colors": [{"slot": N, "hex": "#RRGGBB", "rgb": [r, g, b], "name": ...,
// "name_ja": ...}, ...]}
std::string JsonPaletteText(std::span<const PaletteEntry> entries, std::string_view title);

enum class PaletteProblem {
    NotAColor,   // a line that is neither a colour, a comment, a header nor blank
    OutOfRange,  // a GIMP colour line with a component beyond 0..255
    NoColors,    // nothing but comments, headers and blank lines
};

struct PaletteError {
    int line;  // counted from 1; 0 when the problem is the whole file
    PaletteProblem problem;
    std::string text;  // the line as it stands in the file, without its line break
};

// Reads a GIMP palette when the first line says "GIMP Palette", else a list of hex codes
// ("#2F4F4F", "2f4f4f", "#2F4", or any other CSS colour, such as "tomato" or
// "oklch(0.4 0.04 196)"), as many a line as stand there, apart by white space, commas or
// semicolons; "//" and what
// follows it, and lines starting ";" or "#" without a hex digit after it, are comments. Blank
// lines, a byte-order mark and any line breaks (LF, CRLF, CR) are taken as they come. The
// colours in file order, or the first line that cannot be read.
std::variant<std::vector<Color>, PaletteError> ReadPalette(std::string_view text);

}  // namespace tintbook
