// The written CSS forms of a colour.
#include "color/css.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "color/css_keywords.h"
#include "color/spaces.h"

namespace tintbook {
namespace {

// The decimals of each printed form, the fewest with which every one of the 16,777,216 colours
// reads back with each component within an eighth of an 8-bit step of its level before it is
// rounded (at worst 0.05 of a step for hsl(), 0.03 hwb(), 0.04 lab() and lch(), 0.11 oklab(),
// 0.09 oklch()), so that any careful reader rounds it back to the same level; css_sweep_test
// proves the read back. One fewer leaves some colours 0.2 to 1 of a step away.
struct Digits {
    int components;
    int hue;
};
constexpr Digits kHexconeDigits{2, 2};  // hsl(), hwb(): percentages
constexpr Digits kLabDigits{3, 3};      // lab(), lch()
constexpr Digits kOkDigits{5, 3};       // oklab(), oklch()

// v rounded to `decimals` (at least 1) places, exactly and with ties away from zero as JavaScript's
// toFixed and so the browsers' colour tools round (to_chars alone takes an exact tie to even); with
// a full stop whatever the locale (printf would take the user's decimal comma, which no style sheet
// reads), trailing zeros left out, never "-0".
std::string Decimal(double v, int decimals) {
    if (!std::isfinite(v))
        return "0";
    // An exact tie is a double that 2^(decimals + 1) turns into an odd whole number; the next
    // double up rounds as the tie should.
    const double scaled = std::ldexp(std::abs(v), decimals + 1);
    const bool tie = scaled == std::floor(scaled) && std::fmod(scaled, 2) == 1;
    const double magnitude = tie ? std::nextafter(std::abs(v), HUGE_VAL) : std::abs(v);
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, decimals);
    std::string_view text(buffer.data(), std::size_t(result.ptr - buffer.data()));
    while (text.back() == '0')
        text.remove_suffix(1);
    if (text.back() == '.')
        text.remove_suffix(1);
    return (v < 0 && text != "0") ? "-" + std::string(text) : std::string(text);
}

// A hue in degrees 0 <= h < 360; one that rounds to a full turn prints as 0.
std::string HueText(double degrees, int decimals) {
    const std::string text = Decimal(degrees, decimals);
    return text == "360" ? "0" : text;
}

// A polar form: lightness, chroma, and a hue that prints as 0 where the chroma does.
std::string Polar(std::string_view name, const Triple& lch, Digits digits) {
    const std::string chroma = Decimal(lch[1], digits.components);
    return std::string(name) + "(" + Decimal(lch[0], digits.components) + " " + chroma + " " +
           (chroma == "0" ? "0" : HueText(lch[2], digits.hue)) + ")";
}

std::string Rectangular(std::string_view name, const Triple& lab, Digits digits) {
    return std::string(name) + "(" + Decimal(lab[0], digits.components) + " " +
           Decimal(lab[1], digits.components) + " " + Decimal(lab[2], digits.components) + ")";
}

// The hue of HSL and HWB, after CSS Color 4's rgbToHsl; a grey's prints as 0.
std::string HexconeHue(const Triple& rgb, double max, double delta) {
    if (delta == 0)
        return "0";
    const auto [r, g, b] = rgb;
    double sector = 0;
    if (max == r)
        sector = (g - b) / delta + (g < b ? 6 : 0);
    else if (max == g)
        sector = (b - r) / delta + 2;
    else
        sector = (r - g) / delta + 4;
    const double hue = sector * 60;
    return HueText(hue >= 360 ? hue - 360 : hue, kHexconeDigits.hue);
}

std::string Percent(double fraction) {
    return Decimal(fraction * 100, kHexconeDigits.components) + "%";
}

}  // namespace

std::string CssHexLower(Color c) {
    std::string code = CssHexUpper(c);
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'F' ? char(ch - 'A' + 'a') : ch; });
    return code;
}

std::string CssHexUpper(Color c) {
    return "#" + CodeText(c);
}

std::string CssRgb(Color c) {
    return "rgb(" + std::to_string(Red(c)) + " " + std::to_string(Green(c)) + " " +
           std::to_string(Blue(c)) + ")";
}

std::string CssHsl(Color c) {
    const Triple rgb = EncodedSrgb(c);
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double lightness = (max + min) / 2;
    const double delta = max - min;
    const double saturation = (delta == 0 || lightness == 0 || lightness == 1)
                                  ? 0
                                  : (max - lightness) / std::min(lightness, 1 - lightness);
    return "hsl(" + HexconeHue(rgb, max, delta) + " " + Percent(saturation) + " " +
           Percent(lightness) + ")";
}

std::string CssHwb(Color c) {
    const Triple rgb = EncodedSrgb(c);
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    return "hwb(" + HexconeHue(rgb, max, max - min) + " " + Percent(min) + " " + Percent(1 - max) +
           ")";
}

std::string CssLab(Color c) {
    return Rectangular("lab", LabD50FromXyzD65(XyzD65FromColor(c)), kLabDigits);
}

std::string CssLch(Color c) {
    return Polar("lch", PolarFromLab(LabD50FromXyzD65(XyzD65FromColor(c))), kLabDigits);
}

std::string CssOklab(Color c) {
    return Rectangular("oklab", OklabFromXyzD65(XyzD65FromColor(c)), kOkDigits);
}

std::string CssOklch(Color c) {
    return Polar("oklch", PolarFromLab(OklabFromXyzD65(XyzD65FromColor(c))), kOkDigits);
}

std::string_view CssKeyword(Color c) {
    // The table's colours, decoded once.
    static const std::array<Color, kCssNamedColors.size()> kColors = [] {
        std::array<Color, kCssNamedColors.size()> colors{};
        std::transform(kCssNamedColors.begin(), kCssNamedColors.end(), colors.begin(),
                       [](const CssNamedColor& row) { return ColorFromCode(row.code); });
        return colors;
    }();
    const auto found = std::find(kColors.begin(), kColors.end(), c);
    return found == kColors.end() ? std::string_view{}
                                  : kCssNamedColors[std::size_t(found - kColors.begin())].name;
}

std::string CssKeywordOrHex(Color c) {
    const std::string_view keyword = CssKeyword(c);
    return keyword.empty() ? CssHexLower(c) : std::string(keyword);
}

}  // namespace tintbook
