// The colour value and its text forms. Qt-free.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintbook {

// A 24-bit RGB colour; black by default, compared by value.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

// Components outside 0..255 are clamped: the L*a*b* sliders can ask for -254..511.
constexpr int ClampComponent(long long v) {
    return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v));
}

constexpr Color RGB(int red, int green, int blue) {
    return Color{static_cast<std::uint8_t>(ClampComponent(red)),
                 static_cast<std::uint8_t>(ClampComponent(green)),
                 static_cast<std::uint8_t>(ClampComponent(blue))};
}

constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kWhite = RGB(255, 255, 255);

constexpr int Red(Color c) {
    return c.red;
}
constexpr int Green(Color c) {
    return c.green;
}
constexpr int Blue(Color c) {
    return c.blue;
}

// Two upper-case hex digits, "00" to "FF". n is taken modulo 256.
std::string HexByte(int n);
// Six upper-case hex digits, red first, no prefix: "FFA500".
std::string CodeText(Color c);
std::string DecimalText(long long n);
// "50%" with the ASCII percent sign.
std::string PercentText(long long n);
// "180 °": one space, then U+00B0.
std::string DegreeText(long long n);

// The number written at the start of the text ("12ab" is 12, "-5" is -5, "abc" is 0), read as
// the nearest double. A number too large for a double reads as an infinity of its sign, one
// too small as zero.
double ParseDecimalText(std::string_view text);
// The leading run of hex digits in either case ("ff" is 255, "1G" is 1, "" is 0), read as a
// 32-bit integer: eight digits from 80000000 up read negative, as &h reads them. A run too
// long for 32 bits reads as the largest 32-bit integer, far above any component, rather than
// wrapping round to whatever its last eight digits spell.
std::int32_t ParseHexText(std::string_view text);

// Truncation toward zero, and rounding to nearest with halves away from zero. Both are total:
// values beyond the range of long long give its nearest end, and NaN gives 0.
long long Truncate(double v);
long long RoundHalfAway(double v);

enum class FieldBase { Decimal, Hex };

// A typed colour component: what the field should read after clamping and the component.
struct TypedComponent {
    std::string fieldText;  // unchanged, or "0"/"255" ("00"/"FF" for hex) when out of range
    int value;              // 0..255
};
TypedComponent ReadTypedComponent(std::string_view fieldText, FieldBase base);

// The value of a hex digit in either case, or -1 for any other character.
constexpr int HexDigitValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Parses a six-digit code in either case; anything else yields black.
constexpr Color ColorFromCode(std::string_view code) {
    if (code.size() != 6)
        return Color{};
    int v[6]{};
    for (int i = 0; i < 6; ++i) {
        v[i] = HexDigitValue(code[i]);
        if (v[i] < 0)
            return Color{};
    }
    return RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
}

}  // namespace tintbook
