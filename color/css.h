// CSS colour text: reading what a user types or pastes, and writing the forms a style sheet
// takes. Qt-free.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "color/color.h"

namespace tintbook {

// Reads, ignoring surrounding white space and letter case:
//  - hex codes of 3 or 6 digits, with or without "#" ("#f63", "f63", "2F4F4F"), and of 4 or 8
//    digits with "#" when the alpha digits are fully opaque;
//  - rgb() and rgba() in the space syntax ("rgb(47 79 79)") or the comma syntax
//    ("rgb(255, 99, 71)"), with numbers 0..255 or percentages, clamped into range;
//  - hsl() and hsla(), the hue a number of degrees or an angle (deg, grad, rad, turn), the
//    saturation and lightness percentages ("hsl(9 100% 64%)");
//  - the CSS named colours ("tomato", "DarkSlateGray").
// An alpha other than fully opaque, keywords without one colour ("transparent",
// "currentcolor") and anything else read as nothing. Components are rounded to whole levels.
std::optional<Color> ParseCssColor(std::string_view text);

std::string CssHexLower(Color c);  // "#2f4f4f"
std::string CssHexUpper(Color c);  // "#2F4F4F"
std::string CssRgb(Color c);       // "rgb(47 79 79)"
// Whole degrees 0..359 and whole percentages: "hsl(180 25% 25%)". Greys have hue 0.
std::string CssHsl(Color c);
// Lightness 0..1, chroma and hue in degrees, three decimals each: "oklch(0.628 0.258 29.234)".
// A chroma that shows as 0.000 shows hue 0.000 as well.
std::string CssOklch(Color c);
// The first named colour, in alphabetical order, that is exactly this colour ("aqua" rather
// than "cyan", "darkgray" rather than "darkgrey"); empty when no name is.
std::string_view CssKeyword(Color c);

}  // namespace tintbook
