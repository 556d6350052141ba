#include "color/css.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "color/css_keywords.h"
#include "color/perceptual.h"

namespace tintbook {
namespace {

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Lowered(std::string_view s) {
    std::string out(s);
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    }
    return out;
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

bool AllHex(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return HexDigit(ch) >= 0; });
}

// Lower-case hex digits, with or without "#". Alpha digits only with "#", and only opaque.
std::optional<Color> ParseHex(std::string_view s) {
    const bool hash = !s.empty() && s.front() == '#';
    if (hash)
        s.remove_prefix(1);
    if (!AllHex(s))
        return std::nullopt;
    const std::size_t digitsPerChannel = (s.size() == 3 || s.size() == 4) ? 1 : 2;
    const std::size_t channels = s.size() / digitsPerChannel;
    const bool sizeFits =
        s.size() == 3 || s.size() == 6 || (hash && (s.size() == 4 || s.size() == 8));
    if (!sizeFits)
        return std::nullopt;
    std::array<int, 4> v{0, 0, 0, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        const int high = HexDigit(s[i * digitsPerChannel]);
        const int low = HexDigit(s[i * digitsPerChannel + digitsPerChannel - 1]);
        v[i] = high * 16 + low;
    }
    if (v[3] != 255)
        return std::nullopt;
    return RGB(v[0], v[1], v[2]);
}

// A CSS number and what follows it: "" for a plain number, "%", or a unit such as "deg".
struct Value {
    double number;
    std::string_view unit;
};

std::optional<Value> ParseValue(std::string_view token) {
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    const std::size_t start = (!token.empty() && token.front() == '-') ? 1 : 0;
    // from_chars would also take "inf" and "nan", which CSS does not.
    if (token.size() <= start ||
        !((token[start] >= '0' && token[start] <= '9') || token[start] == '.'))
        return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    if (error != std::errc())
        return std::nullopt;
    return Value{number, token.substr(std::size_t(end - token.data()))};
}

// The arguments of rgb() or hsl(): three components and an optional alpha, in the comma
// syntax "255, 99, 71[, 1]" or the space syntax "255 99 71[ / 1]".
struct Arguments {
    std::vector<std::string_view> components;
    std::optional<std::string_view> alpha;
};

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at = s.find(separator); at != std::string_view::npos;
         at = s.find(separator, from)) {
        parts.push_back(Trimmed(s.substr(from, at - from)));
        from = at + 1;
    }
    parts.push_back(Trimmed(s.substr(from)));
    return parts;
}

std::vector<std::string_view> SplitOnSpaces(std::string_view s) {
    std::vector<std::string_view> words;
    while (!(s = Trimmed(s)).empty()) {
        const auto end = std::find_if(s.begin(), s.end(), IsSpace);
        const std::size_t length = std::size_t(end - s.begin());
        words.push_back(s.substr(0, length));
        s.remove_prefix(length);
    }
    return words;
}

std::optional<Arguments> ParseArguments(std::string_view inner) {
    Arguments args;
    if (inner.find(',') != std::string_view::npos) {
        std::vector<std::string_view> parts = Split(inner, ',');
        if (parts.size() == 4) {
            args.alpha = parts.back();
            parts.pop_back();
        }
        args.components = parts;
    } else {
        const std::vector<std::string_view> halves = Split(inner, '/');
        if (halves.size() > 2)
            return std::nullopt;
        if (halves.size() == 2)
            args.alpha = halves[1];
        args.components = SplitOnSpaces(halves[0]);
    }
    const auto isWord = [](std::string_view w) {
        return !w.empty() && std::none_of(w.begin(), w.end(), IsSpace);
    };
    if (args.components.size() != 3 ||
        !std::all_of(args.components.begin(), args.components.end(), isWord))
        return std::nullopt;
    if (args.alpha && !isWord(*args.alpha))
        return std::nullopt;
    return args;
}

// A colour has no transparency, so only an alpha that clamps to 1 can stand.
bool IsOpaque(std::optional<std::string_view> alpha) {
    if (!alpha)
        return true;
    const std::optional<Value> v = ParseValue(*alpha);
    if (!v)
        return false;
    if (v->unit == "%")
        return v->number >= 100;
    return v->unit.empty() && v->number >= 1;
}

int ToLevel(double level) {
    return int(std::lround(std::clamp(level, 0.0, 255.0)));
}

std::optional<int> RgbComponent(std::string_view token) {
    const std::optional<Value> v = ParseValue(token);
    if (!v)
        return std::nullopt;
    if (v->unit == "%")
        return ToLevel(v->number * 255 / 100);
    if (v->unit.empty())
        return ToLevel(v->number);
    return std::nullopt;
}

std::optional<double> HueDegrees(std::string_view token) {
    struct Unit {
        std::string_view name;
        double degrees;
    };
    static constexpr std::array<Unit, 5> kUnits{{
        {"", 1},
        {"deg", 1},
        {"grad", 0.9},
        {"rad", 180 / std::numbers::pi},
        {"turn", 360},
    }};
    const std::optional<Value> v = ParseValue(token);
    if (!v)
        return std::nullopt;
    for (const Unit& u : kUnits) {
        const double degrees = v->number * u.degrees;
        if (u.name == v->unit && std::isfinite(degrees))
            return degrees;
    }
    return std::nullopt;
}

// Saturation or lightness as a fraction 0..1; the "%" may be left out, as CSS allows in the
// space syntax.
std::optional<double> Fraction(std::string_view token) {
    const std::optional<Value> v = ParseValue(token);
    if (!v || !(v->unit.empty() || v->unit == "%"))
        return std::nullopt;
    return std::clamp(v->number, 0.0, 100.0) / 100;
}

Color FromHsl(double hueDegrees, double saturation, double lightness) {
    const double h = std::fmod(std::fmod(hueDegrees, 360) + 360, 360) / 60;
    const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double x = chroma * (1 - std::abs(std::fmod(h, 2) - 1));
    const double m = lightness - chroma / 2;
    const std::array<std::array<double, 3>, 6> sectors{{
        {chroma, x, 0},
        {x, chroma, 0},
        {0, chroma, x},
        {0, x, chroma},
        {x, 0, chroma},
        {chroma, 0, x},
    }};
    const auto& s = sectors[std::min(std::size_t(h), std::size_t(5))];
    return RGB(ToLevel((s[0] + m) * 255), ToLevel((s[1] + m) * 255), ToLevel((s[2] + m) * 255));
}

std::optional<Color> ParseRgb(const Arguments& args) {
    std::array<int, 3> levels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<int> level = RgbComponent(args.components[i]);
        if (!level)
            return std::nullopt;
        levels[i] = *level;
    }
    return RGB(levels[0], levels[1], levels[2]);
}

std::optional<Color> ParseHsl(const Arguments& args) {
    const std::optional<double> hue = HueDegrees(args.components[0]);
    const std::optional<double> saturation = Fraction(args.components[1]);
    const std::optional<double> lightness = Fraction(args.components[2]);
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    return FromHsl(*hue, *saturation, *lightness);
}

std::optional<Color> ParseFunction(std::string_view s) {
    const std::size_t open = s.find('(');
    if (s.back() != ')')
        return std::nullopt;
    const std::string_view name = s.substr(0, open);
    const std::optional<Arguments> args = ParseArguments(s.substr(open + 1, s.size() - open - 2));
    if (!args || !IsOpaque(args->alpha))
        return std::nullopt;
    if (name == "rgb" || name == "rgba")
        return ParseRgb(*args);
    if (name == "hsl" || name == "hsla")
        return ParseHsl(*args);
    return std::nullopt;
}

std::optional<Color> ParseKeyword(std::string_view s) {
    const auto* found = std::lower_bound(
        kCssNamedColors.begin(), kCssNamedColors.end(), s,
        [](const CssNamedColor& row, std::string_view name) { return row.name < name; });
    if (found == kCssNamedColors.end() || found->name != s)
        return std::nullopt;
    return ColorFromCode(found->code);
}

std::string Printed(const char* format, auto... values) {
    std::array<char, 64> buffer{};
    const int n = std::snprintf(buffer.data(), buffer.size(), format, values...);
    return std::string(buffer.data(), std::size_t(std::clamp(n, 0, int(buffer.size()) - 1)));
}

// Three decimals with a full stop whatever the locale: printf would take the user's decimal
// comma, which no style sheet reads.
std::string ThreeDecimals(double v) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, 3);
    return std::string(buffer.data(), result.ptr);
}

int Percent(double fraction) {
    return int(std::lround(fraction * 100));
}

}  // namespace

std::optional<Color> ParseCssColor(std::string_view text) {
    const std::string s = Lowered(Trimmed(text));
    if (s.empty())
        return std::nullopt;
    if (s.front() == '#' || AllHex(s))
        return ParseHex(s);
    if (s.find('(') != std::string::npos)
        return ParseFunction(s);
    return ParseKeyword(s);
}

std::string CssHexLower(Color c) {
    return Lowered(CssHexUpper(c));
}

std::string CssHexUpper(Color c) {
    return "#" + CodeText(c);
}

std::string CssRgb(Color c) {
    return Printed("rgb(%d %d %d)", Red(c), Green(c), Blue(c));
}

std::string CssHsl(Color c) {
    const double r = Red(c) / 255.0;
    const double g = Green(c) / 255.0;
    const double b = Blue(c) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double lightness = (max + min) / 2;
    const double d = max - min;
    if (d == 0)
        return Printed("hsl(0 0%% %d%%)", Percent(lightness));
    const double saturation = d / (1 - std::abs(2 * lightness - 1));
    double sector;
    if (max == r)
        sector = (g - b) / d;
    else if (max == g)
        sector = 2 + (b - r) / d;
    else
        sector = 4 + (r - g) / d;
    const long hue = std::lround(sector * 60 + 360) % 360;
    return Printed("hsl(%ld %d%% %d%%)", hue, Percent(saturation), Percent(lightness));
}

std::string CssOklch(Color c) {
    const OkLch lch = OkLchFromColor(c);
    const double chroma = std::round(lch.C * 1000) / 1000;
    double hue = chroma == 0 ? 0 : std::round(lch.h * 1000) / 1000;
    if (hue >= 360)
        hue -= 360;
    return "oklch(" + ThreeDecimals(std::round(lch.L * 1000) / 1000) + " " + ThreeDecimals(chroma) +
           " " + ThreeDecimals(hue) + ")";
}

std::string_view CssKeyword(Color c) {
    const std::string code = CodeText(c);
    for (const CssNamedColor& row : kCssNamedColors) {
        if (row.code == code)
            return row.name;
    }
    return {};
}

}  // namespace tintbook
