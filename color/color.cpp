/*
 * Turns colours and numbers into text, and typed text back into numbers. CodeText joins three
 * HexByte results, while PercentText and DegreeText add a sign to DecimalText. The two parsers
 * read the number at the start of a text, ignore what follows and give 0 when there is none.
 * ReadTypedComponent picks one of them by base, clamps the text and truncates its value, so field
 * and component agree. No function keeps state between calls.
 */
#include "color/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tintbook {

std::string HexByte(int n) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Keeps both table indices within 0..15, even for negative input: -1 gives "FF" and 256 gives
    // "00".
    const int v = n & 0xFF;
    return {kDigits[v >> 4], kDigits[v & 0xF]};
}

std::string CodeText(Color c) {
    return HexByte(c.red) + HexByte(c.green) + HexByte(c.blue);
}

std::string DecimalText(long long n) {
    return std::to_string(n);
}

std::string PercentText(long long n) {
    return DecimalText(n) + "%";
}

std::string DegreeText(long long n) {
    return DecimalText(n) + " \u00B0";
}

double ParseDecimalText(std::string_view text) {
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    const bool hasSign = text.starts_with('-') || text.starts_with('+');
    const bool negative = text.starts_with('-');
    const std::size_t start = hasSign ? 1 : 0;
    std::size_t i = start;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const std::string_view whole = text.substr(start, i - start);
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]);)
            ++i;
    }
    const std::string_view number = text.substr(start, i - start);
    // A lone sign or full stop has no digits and reads as 0.
    if (std::ranges::none_of(number, isDigit))
        return 0;
    // from_chars rounds correctly; summing digit by digit would not.
    double value = 0;
    const std::from_chars_result read = std::from_chars(
        number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small alike. A nonzero digit before the full stop
        // means too large; otherwise the value is a tiny fraction.
        const bool tooLarge = std::ranges::any_of(whole, [](char ch) { return ch != '0'; });
        value = tooLarge ? std::numeric_limits<double>::infinity() : 0;
    }
    return negative ? -value : value;
}

std::int32_t ParseHexText(std::string_view text) {
    constexpr std::uint64_t kWidest = 0xFFFFFFFF;
    std::uint64_t value = 0;
    for (char ch : text) {
        const int digit = HexDigitValue(ch);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked at each digit, so value stays within 32 bits before the next multiplication and
        // cannot overflow 64. Leading zeros do no harm.
        if (value > kWidest)
            return std::numeric_limits<std::int32_t>::max();
    }
    // Two's complement, as &h reads eight digits.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

namespace {

// A whole-valued double as a long long, saturating at the ends of its range.
long long SaturatedWhole(double whole) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(whole))
        return 0;
    // The largest long long is 2^63 - 1, so 2^63 itself must saturate, while -2^63 still fits.
    if (whole >= kTwoTo63)
        return std::numeric_limits<long long>::max();
    if (whole < -kTwoTo63)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(whole);
}

}  // namespace

long long Truncate(double v) {
    return SaturatedWhole(std::trunc(v));
}

long long RoundHalfAway(double v) {
    // std::round takes halves away from zero.
    return SaturatedWhole(std::round(v));
}

TypedComponent ReadTypedComponent(std::string_view fieldText, FieldBase base) {
    const bool hex = base == FieldBase::Hex;
    auto read = [hex](std::string_view t) {
        return hex ? static_cast<double>(ParseHexText(t)) : ParseDecimalText(t);
    };
    std::string text(fieldText);
    const double v = read(text);
    if (v < 0) {
        text = hex ? "00" : "0";
    } else if (v > 255) {
        text = hex ? "FF" : "255";
    }
    // Reads the text again after clamping: "300" becomes "255" and 255, while "12ab" stays as
    // typed and gives 12.
    return {text, static_cast<int>(Truncate(read(text)))};
}

}  // namespace tintbook
