// CSS colour text: reading what a user types, pastes or drops, and writing the forms a style
// sheet takes. One reader serves the command line, the search field, palette files and drops.
// Qt-free.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "color/color.h"

namespace tintbook {

// What reading a colour text gave.
enum class CssOutcome {
    Taken,        // an sRGB colour
    Mapped,       // a colour outside sRGB, brought into it by CSS Color 4's gamut mapping
    Translucent,  // a colour with an alpha below 1, which a colour here cannot carry
    Unreadable,   // no CSS colour
};

struct CssReading {
    CssOutcome outcome = CssOutcome::Unreadable;
    Color color;  // the colour, when taken or mapped
    bool taken() const { return outcome == CssOutcome::Taken || outcome == CssOutcome::Mapped; }
};

// Reads CSS Color 4 colour syntax, ignoring surrounding white space, letter case of keywords,
// function names and units:
//  - the named colours ("tomato", "DarkSlateGray"), and "transparent" as translucent;
//  - "#rgb", "#rgba", "#rrggbb", "#rrggbbaa"; and bare hex of 3 or 6 digits ("f63",
//    "2F4F4F"), this program's own extension;
//  - rgb() and rgba(), hsl() and hsla(): the legacy comma syntax ("rgb(255, 99, 71)", numbers
//    or percentages, not both; hsl with percentages) and the modern space syntax with
//    "/ alpha" and "none" ("rgb(255 99 71 / 1)", "hsl(9 none 64%)");
//  - hwb(), lab() and lch() (CIELAB on D50), oklab(), oklch(), and color() in srgb,
//    srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 and xyz-d65.
// Hues take deg, grad, rad and turn, or a plain number of degrees. rgb(), hsl() and hwb()
// components and the lightness and chroma of the Lab forms are clamped into range, as CSS
// clamps them; a magnitude beyond a million reads as a million. The result is rounded to
// 8-bit levels, halves up.
CssReading ReadCssColor(std::string_view text);

// The colour when the text reads as one, taken or mapped.
std::optional<Color> ParseCssColor(std::string_view text);

// The written forms. Each prints as many decimals as it takes for every 8-bit colour to read
// back as itself, trailing zeros left out, and each is exact to its last printed digit against
// CSS Color 4's own conversions. A grey's hue, and a hue whose chroma prints as 0, print as 0.
std::string CssHexLower(Color c);  // "#2f4f4f"
std::string CssHexUpper(Color c);  // "#2F4F4F"
std::string CssRgb(Color c);       // "rgb(47 79 79)"
std::string CssHsl(Color c);       // "hsl(180 25.4% 24.71%)"
std::string CssHwb(Color c);       // "hwb(180 18.43% 69.02%)"
std::string CssLab(Color c);       // "lab(31.141 -12.261 -3.937)", D50
std::string CssLch(Color c);       // "lch(31.141 12.877 197.8)", D50
std::string CssOklab(Color c);     // "oklab(0.40296 -0.03631 -0.01024)"
std::string CssOklch(Color c);     // "oklch(0.40296 0.03772 195.758)"
// The first named colour, in alphabetical order, that is exactly this colour ("aqua" rather
// than "cyan", "darkgray" rather than "darkgrey"); empty when no name is.
std::string_view CssKeyword(Color c);
// The keyword where there is one, else lower-case hex.
std::string CssKeywordOrHex(Color c);

// The forms a colour is written in, by the names the command line gives them.
struct CssForm {
    std::string_view name;
    std::string (*write)(Color);
};
inline constexpr std::array<CssForm, 9> kCssForms{{
    {"hex", CssHexLower},
    {"rgb", CssRgb},
    {"hsl", CssHsl},
    {"hwb", CssHwb},
    {"lab", CssLab},
    {"lch", CssLch},
    {"oklab", CssOklab},
    {"oklch", CssOklch},
    {"name", CssKeywordOrHex},
}};

}  // namespace tintbook
