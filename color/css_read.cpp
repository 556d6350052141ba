// The reader of CSS colour text: a tokenizer after CSS Syntax 3, cut down to the tokens a
// colour is made of, and the grammar of CSS Color 4's colour functions.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>

#include "color/css.h"
#include "color/css_keywords.h"
#include "color/spaces.h"

namespace tintbook {
namespace {

// ---- Tokens -------------------------------------------------------------------------------

enum class TokenKind { Ident, Function, Hash, Number, Percentage, Dimension, Comma, Slash, Close };

// Every text is a view into the string being read, so tokens must not outlive it. A Dimension uses
// both fields: "0.5turn" is number 0.5 with text "turn".
struct Token {
    TokenKind kind;
    std::string_view text;  // the name of an ident or function, a hash's digits, a unit
    // As written, with no scaling: "50%" holds 50, and Component turns it into channel units.
    double number = 0;
};

// The longest colour, "rgba(1, 2, 3, 4)", is nine tokens; anything longer is no colour, and
// a huge argument stops here rather than being read to its end.
constexpr std::size_t kMostTokens = 12;

// Only the first count items hold tokens; the rest are default values and must not be read.
struct Tokens {
    std::array<Token, kMostTokens> items{};
    std::size_t count = 0;
};

bool IsWhite(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f';
}
bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
// CSS also allows non-ASCII letters and escapes in names; no colour name has them.
bool IsNameStart(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}
// Digits and hyphens may continue a name but not start one with a digit, which is what lets
// "a98-rgb" and "srgb-linear" come out as single tokens.
bool IsNameChar(char ch) {
    return IsNameStart(ch) || IsDigit(ch) || ch == '-';
}

// Reading past the end gives '\0', which belongs to none of the character classes above. The
// look-ahead and the scanning loops below rely on this to stop at the end without bounds checks of
// their own.
char At(std::string_view s, std::size_t i) {
    return i < s.size() ? s[i] : '\0';
}

// A hyphen starts a name only before a letter, an underscore or another hyphen, so "-5" is left to
// StartsNumber.
bool StartsIdent(std::string_view s, std::size_t i) {
    if (At(s, i) == '-')
        return IsNameStart(At(s, i + 1)) || At(s, i + 1) == '-';
    return IsNameStart(At(s, i));
}

bool StartsNumber(std::string_view s, std::size_t i) {
    if (At(s, i) == '+' || At(s, i) == '-')
        ++i;
    return IsDigit(At(s, i)) || (At(s, i) == '.' && IsDigit(At(s, i + 1)));
}

std::size_t NameEnd(std::string_view s, std::size_t i) {
    while (IsNameChar(At(s, i)))
        ++i;
    return i;
}

std::size_t DigitsEnd(std::string_view s, std::size_t i) {
    while (IsDigit(At(s, i)))
        ++i;
    return i;
}

// The end of the number starting at i: sign, digits, a fraction only with digits after the
// point ("5." is the number 5 and a stray "."), an exponent only with digits.
std::size_t NumberEnd(std::string_view s, std::size_t i) {
    if (At(s, i) == '+' || At(s, i) == '-')
        ++i;
    i = DigitsEnd(s, i);
    if (At(s, i) == '.' && IsDigit(At(s, i + 1)))
        i = DigitsEnd(s, i + 1);
    // The "e" is taken only when digits follow, so "1e3" is the number 1000 while "1em" stops
    // after the 1 and leaves "em" to be read as a unit.
    if (At(s, i) == 'e' || At(s, i) == 'E') {
        const std::size_t sign = (At(s, i + 1) == '+' || At(s, i + 1) == '-') ? 1 : 0;
        if (IsDigit(At(s, i + 1 + sign)))
            i = DigitsEnd(s, i + 1 + sign);
    }
    return i;
}

// A magnitude beyond this reads as this: far outside every gamut, yet nowhere near where the
// arithmetic of the conversions would overflow.
constexpr double kLargest = 1e6;

bool ReadNumber(std::string_view text, double& value) {
    // std::from_chars takes a leading minus but no leading plus, so the plus has to go first. The
    // text is never empty here, because Tokenize calls this only where StartsNumber held.
    if (text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = std::clamp(value, -kLargest, kLargest);
    return true;
}

// Fills out from left to right and returns false at the first character that starts no token.
// White space parts tokens but leaves no trace, so the grammar further down cannot tell whether
// there was any between two of them.
bool Tokenize(std::string_view s, Tokens& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        const char ch = s[i];
        if (IsWhite(ch)) {
            ++i;
            continue;
        }
        // Tested before a slot is taken, so twelve tokens pass and a thirteenth fails. White space
        // is skipped above this test, so it never uses up the limit.
        if (out.count == kMostTokens)
            return false;
        Token& t = out.items[out.count++];
        if (StartsNumber(s, i)) {
            const std::size_t end = NumberEnd(s, i);
            if (!ReadNumber(s.substr(i, end - i), t.number))
                return false;
            i = end;
            // The percent sign must touch the number. In "50 %" the number ends as a plain one,
            // and the lone "%" then fails in the last branch.
            if (At(s, i) == '%') {
                t.kind = TokenKind::Percentage;
                ++i;
            } else if (StartsIdent(s, i)) {
                t.kind = TokenKind::Dimension;
                const std::size_t unitEnd = NameEnd(s, i);
                t.text = s.substr(i, unitEnd - i);
                i = unitEnd;
            } else {
                t.kind = TokenKind::Number;
            }
        } else if (StartsIdent(s, i)) {
            const std::size_t end = NameEnd(s, i);
            t.text = s.substr(i, end - i);
            // A name is a function only when the parenthesis follows at once; the parenthesis is
            // consumed with it and gets no token. In "rgb (1 2 3)" the name is an Ident and the
            // "(" is then refused.
            t.kind = At(s, end) == '(' ? TokenKind::Function : TokenKind::Ident;
            i = end + (t.kind == TokenKind::Function ? 1 : 0);
        } else if (ch == '#') {
            // Takes any run of name characters, hex or not; HexColor checks the digits and their
            // count later, including the empty run after a lone "#".
            const std::size_t end = NameEnd(s, i + 1);
            t.kind = TokenKind::Hash;
            t.text = s.substr(i + 1, end - i - 1);
            i = end;
        } else if (ch == ',' || ch == '/' || ch == ')') {
            t.kind = ch == ',' ? TokenKind::Comma : ch == '/' ? TokenKind::Slash : TokenKind::Close;
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// Only text is folded, so the second argument must already be lower case. The folding covers ASCII
// letters alone and does not depend on the locale.
bool SameLetters(std::string_view text, std::string_view lowerCase) {
    return text.size() == lowerCase.size() &&
           std::equal(text.begin(), text.end(), lowerCase.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
           });
}

// ---- Colours from tokens ------------------------------------------------------------------

// A colour as written: its space, its coordinates in CSS's units, and its alpha 0..1.
struct Specified {
    // The units of coords follow from space: sRGB levels run 0..1, while hsl and hwb hold degrees
    // and then two values of 0..100.
    CssSpace space;
    Triple coords;
    double alpha = 1;
};

CssReading Reading(const Specified& s) {
    // Alpha is looked at before any conversion, so a translucent text never reports Mapped and its
    // colour field stays at the default.
    if (s.alpha < 1)
        return {CssOutcome::Translucent, {}};
    const SrgbFit fit = FitIntoSrgb(s.space, s.coords);
    return {fit.mapped ? CssOutcome::Mapped : CssOutcome::Taken, ColorFromEncodedSrgb(fit.rgb)};
}

CssReading Unreadable() {
    return {};
}

std::optional<Specified> HexColor(std::string_view digits) {
    if (!std::all_of(digits.begin(), digits.end(), [](char ch) { return HexDigitValue(ch) >= 0; }))
        return std::nullopt;
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return std::nullopt;
    // With one digit per component, high and low below are the same digit, which doubles it: "f63"
    // gives 15 * 16 + 15 = 255, then 102 and 51.
    const std::size_t width = size <= 4 ? 1 : 2;
    // The fourth value starts at 255 so that forms without alpha digits get 255 / 255, exactly 1,
    // and Reading takes them as opaque. An alpha of "fe" gives 254 / 255 and counts as
    // translucent.
    std::array<double, 4> v{0, 0, 0, 255};
    for (std::size_t i = 0; i * width < size; ++i) {
        const int high = HexDigitValue(digits[i * width]);
        const int low = HexDigitValue(digits[i * width + width - 1]);
        v[i] = high * 16 + low;
    }
    return Specified{CssSpace::Srgb, {v[0] / 255, v[1] / 255, v[2] / 255}, v[3] / 255};
}

std::optional<Specified> KeywordColor(std::string_view name) {
    std::array<char, 24> lower{};
    // Must come before the copy below, which writes name.size() characters into the fixed buffer.
    if (name.size() > lower.size())
        return std::nullopt;
    std::transform(name.begin(), name.end(), lower.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; });
    const std::string_view key(lower.data(), name.size());
    if (key == "transparent")
        return Specified{CssSpace::Srgb, {0, 0, 0}, 0};
    // The binary search needs kCssNamedColors sorted by name in byte order, with lower-case names;
    // a row out of order could be missed.
    const auto* found =
        std::lower_bound(kCssNamedColors.begin(), kCssNamedColors.end(), key,
                         [](const CssNamedColor& row, std::string_view k) { return row.name < k; });
    // The search stops at the first name not less than the key, which may be a different name or
    // the end, so equality is still to be checked.
    if (found == kCssNamedColors.end() || found->name != key)
        return std::nullopt;
    const Color c = ColorFromCode(found->code);
    return Specified{CssSpace::Srgb, {Red(c) / 255.0, Green(c) / 255.0, Blue(c) / 255.0}};
}

// How a component of a colour function reads.
struct Channel {
    // For a Lab axis this is 1.25, so 40% reads as 50.
    double perPercent;  // what 1% is worth; 0 where no percentage is taken
    bool hue;           // a number of degrees or an angle
    double low;         // clamped into low..high when it is read
    double high;
    double perNumber = 1;  // what a plain number is worth
};

constexpr double kNoLimit = kLargest;
constexpr Channel kHue{0, true, -kNoLimit, kNoLimit};
// 255 and 100% both come to 1, the top of the sRGB range.
constexpr Channel kRgbLevel{1.0 / 100, false, 0, 1, 1.0 / 255};
constexpr Channel kPercent{1, false, 0, 100};  // hsl(), hwb()
constexpr Channel kLabL{1, false, 0, 100};
constexpr Channel kLabAxis{1.25, false, -kNoLimit, kNoLimit};
constexpr Channel kLchChroma{1.5, false, 0, kNoLimit};
constexpr Channel kOkL{1.0 / 100, false, 0, 1};
constexpr Channel kOkAxis{0.4 / 100, false, -kNoLimit, kNoLimit};
constexpr Channel kOkChroma{0.4 / 100, false, 0, kNoLimit};
constexpr Channel kUnit{1.0 / 100, false, -kNoLimit, kNoLimit};  // color()
constexpr Channel kAlpha{1.0 / 100, false, 0, 1};

// A hue in degrees, not reduced to one turn: "0.5turn" gives 180 and "100grad" gives 90. A
// percentage or an unknown unit gives nothing.
std::optional<double> Degrees(const Token& t) {
    struct Unit {
        std::string_view name;
        double degrees;
    };
    static constexpr std::array<Unit, 4> kUnits{{
        {"deg", 1},
        {"grad", 0.9},
        {"rad", 180 / std::numbers::pi},
        {"turn", 360},
    }};
    if (t.kind == TokenKind::Number)
        return t.number;
    if (t.kind != TokenKind::Dimension)
        return std::nullopt;
    for (const Unit& u : kUnits) {
        if (SameLetters(t.text, u.name))
            return t.number * u.degrees;
    }
    return std::nullopt;
}

// A component's value, or nothing when the token cannot stand there. "none" reads as 0, as a
// missing component does when a colour is shown.
std::optional<double> Component(const Token& t, const Channel& c) {
    double v = 0;
    // Tested ahead of the channel's own rules, so it holds for hues and for alpha too: "/ none" is
    // alpha 0 and makes the colour translucent. The comma syntax refuses the word before it gets
    // here.
    if (t.kind == TokenKind::Ident && SameLetters(t.text, "none"))
        return 0;
    if (c.hue) {
        const std::optional<double> degrees = Degrees(t);
        if (!degrees)
            return std::nullopt;
        v = *degrees;
    } else if (t.kind == TokenKind::Number) {
        v = t.number * c.perNumber;
    } else if (t.kind == TokenKind::Percentage && c.perPercent > 0) {
        v = t.number * c.perPercent;
    } else {
        return std::nullopt;
    }
    // Out-of-range input is clamped, not refused: 300 in rgb() is 300 / 255 and becomes 1, and an
    // alpha of 1.5 becomes 1, which is opaque.
    return std::clamp(v, c.low, c.high);
}

struct ColorFunction {
    std::string_view name;
    CssSpace space;
    std::array<Channel, 3> channels;
};

// Names must be lower case for SameLetters. In the "color" row only the channels are used, since
// FunctionColor takes the space from the first argument.
constexpr std::array<ColorFunction, 10> kFunctions{{
    {"rgb", CssSpace::Srgb, {kRgbLevel, kRgbLevel, kRgbLevel}},
    {"rgba", CssSpace::Srgb, {kRgbLevel, kRgbLevel, kRgbLevel}},
    {"hsl", CssSpace::Hsl, {kHue, kPercent, kPercent}},
    {"hsla", CssSpace::Hsl, {kHue, kPercent, kPercent}},
    {"hwb", CssSpace::Hwb, {kHue, kPercent, kPercent}},
    {"lab", CssSpace::Lab, {kLabL, kLabAxis, kLabAxis}},
    {"lch", CssSpace::Lch, {kLabL, kLchChroma, kHue}},
    {"oklab", CssSpace::Oklab, {kOkL, kOkAxis, kOkAxis}},
    {"oklch", CssSpace::Oklch, {kOkL, kOkChroma, kHue}},
    {"color", CssSpace::Srgb, {kUnit, kUnit, kUnit}},
}};

struct PredefinedSpace {
    std::string_view name;
    CssSpace space;
};

constexpr std::array<PredefinedSpace, 9> kPredefinedSpaces{{
    {"srgb", CssSpace::Srgb},
    {"srgb-linear", CssSpace::SrgbLinear},
    {"display-p3", CssSpace::DisplayP3},
    {"a98-rgb", CssSpace::A98Rgb},
    {"prophoto-rgb", CssSpace::ProphotoRgb},
    {"rec2020", CssSpace::Rec2020},
    {"xyz", CssSpace::XyzD65},
    {"xyz-d50", CssSpace::XyzD50},
    {"xyz-d65", CssSpace::XyzD65},
}};

// The result points into rows, so it is good only as long as that array; null means no row has the
// name.
template <typename Row, std::size_t N>
const Row* FindByName(const std::array<Row, N>& rows, std::string_view name) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [name](const Row& r) { return SameLetters(name, r.name); });
    return found == rows.end() ? nullptr : &*found;
}

std::optional<double> Alpha(const Token& t) {
    return Component(t, kAlpha);
}

// The space syntax: three components, then "/ alpha" or nothing.
std::optional<Specified> ModernArguments(std::span<const Token> args, CssSpace space,
                                         const std::array<Channel, 3>& channels) {
    // Only the slash is checked by position. A comma or slash among the components is refused by
    // Component, which accepts neither.
    if (args.size() != 3 && !(args.size() == 5 && args[3].kind == TokenKind::Slash))
        return std::nullopt;
    Specified s{space, {}, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> v = Component(args[i], channels[i]);
        if (!v)
            return std::nullopt;
        s.coords[i] = *v;
    }
    if (args.size() == 5) {
        const std::optional<double> alpha = Alpha(args[4]);
        if (!alpha)
            return std::nullopt;
        s.alpha = *alpha;
    }
    return s;
}

// The comma syntax of rgb() and hsl(): "a, b, c" or "a, b, c, alpha", without "none". rgb()
// takes numbers or percentages, not both; hsl() takes its saturation and lightness as
// percentages only.
std::optional<Specified> LegacyArguments(std::span<const Token> args, const ColorFunction& f) {
    if (args.size() != 5 && args.size() != 7)
        return std::nullopt;
    // Commas must stand at each odd position, so "rgb(1, 2 3)" fails even though it holds a comma.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (args[i].kind != TokenKind::Comma)
            return std::nullopt;
    }
    // FunctionColor lets only the sRGB and HSL spaces through to here, so whatever is not rgb is
    // hsl.
    const bool isRgb = f.space == CssSpace::Srgb;
    for (std::size_t i = 0; i < 3; ++i) {
        const TokenKind kind = args[2 * i].kind;
        if (kind == TokenKind::Ident)
            return std::nullopt;
        if (isRgb && kind != args[0].kind)
            return std::nullopt;
        // The hue at i == 0 is exempt; Component decides whether it is a number or an angle.
        if (!isRgb && i > 0 && kind != TokenKind::Percentage)
            return std::nullopt;
    }
    if (args.size() == 7 && args[6].kind == TokenKind::Ident)
        return std::nullopt;
    // Rewrites the arguments in the space syntax so that both share one conversion: "255, 99, 71"
    // becomes 255 99 71 / 1, with alpha 1 supplied when none was written.
    const std::array<Token, 5> modern{args[0], args[2], args[4], Token{TokenKind::Slash, {}},
                                      args.size() == 7 ? args[6] : Token{TokenKind::Number, {}, 1}};
    return ModernArguments(modern, f.space, f.channels);
}

std::optional<Specified> FunctionColor(std::string_view name, std::span<const Token> args) {
    const ColorFunction* f = FindByName(kFunctions, name);
    if (!f)
        return std::nullopt;
    // Handled before the comma test, because its first argument names a space and has to be
    // stripped to leave three components and an optional alpha.
    if (f->name == "color") {
        if (args.empty() || args[0].kind != TokenKind::Ident)
            return std::nullopt;
        const PredefinedSpace* space = FindByName(kPredefinedSpaces, args[0].text);
        if (!space)
            return std::nullopt;
        return ModernArguments(args.subspan(1), space->space, f->channels);
    }
    // One comma anywhere commits the arguments to the legacy syntax, with no second attempt at the
    // modern one.
    const bool legacy = std::any_of(args.begin(), args.end(),
                                    [](const Token& t) { return t.kind == TokenKind::Comma; });
    if (legacy) {
        if (f->space != CssSpace::Srgb && f->space != CssSpace::Hsl)
            return std::nullopt;
        return LegacyArguments(args, *f);
    }
    return ModernArguments(args, f->space, f->channels);
}

// Lengths 4 and 8, the ones with alpha, are read only after a "#".
bool IsBareHex(std::string_view s) {
    return (s.size() == 3 || s.size() == 6) &&
           std::all_of(s.begin(), s.end(), [](char ch) { return HexDigitValue(ch) >= 0; });
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsWhite(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<Specified> Specify(std::string_view text) {
    // Must precede tokenizing, which would split "2F4F4F" into the number 2 with the unit "F4F4F"
    // and take "f63" for a keyword. The test sees the raw text, so the caller has to trim it
    // first.
    if (IsBareHex(text))
        return HexColor(text);
    Tokens tokens;
    // Empty text tokenizes without error but yields no tokens, and front() below needs at least
    // one.
    if (!Tokenize(text, tokens) || tokens.count == 0)
        return std::nullopt;
    const std::span<const Token> all(tokens.items.data(), tokens.count);
    const Token& first = all.front();
    if (all.size() == 1 && first.kind == TokenKind::Ident)
        return KeywordColor(first.text);
    if (all.size() == 1 && first.kind == TokenKind::Hash)
        return HexColor(first.text);
    // The closing parenthesis is required. A lone function token also fails here, since it is its
    // own last token, so at least two tokens remain and the subtraction of 2 below cannot wrap.
    if (first.kind != TokenKind::Function || all.back().kind != TokenKind::Close)
        return std::nullopt;
    const std::span<const Token> args = all.subspan(1, all.size() - 2);
    // Refuses nesting such as "rgb(calc(1) 2 3)" and hashes among the arguments; the closing
    // parenthesis already split off must be the only one.
    const bool flat = std::none_of(args.begin(), args.end(), [](const Token& t) {
        return t.kind == TokenKind::Function || t.kind == TokenKind::Close ||
               t.kind == TokenKind::Hash;
    });
    if (!flat)
        return std::nullopt;
    return FunctionColor(first.text, args);
}

}  // namespace

CssReading ReadCssColor(std::string_view text) {
    const std::optional<Specified> s = Specify(Trimmed(text));
    return s ? Reading(*s) : Unreadable();
}

std::optional<Color> ParseCssColor(std::string_view text) {
    const CssReading r = ReadCssColor(text);
    // Translucent and unreadable texts both end as nothing here; a caller that must tell them
    // apart needs ReadCssColor.
    if (!r.taken())
        return std::nullopt;
    return r.color;
}

}  // namespace tintbook
