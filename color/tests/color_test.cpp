// The colour value, its text forms and the readers of typed numbers.
#include "color/color.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <string>

#include "tests/printers.h"

namespace tintbook {
namespace {

// HexByte and ParseHexText are checked against each other over the whole byte range. ParseHexText
// takes either case, so reading back cannot show the case of the digits, and the inner loop looks
// at each character for that.
TEST(HexByte, EveryValueIsTwoUpperCaseDigitsThatReadBack) {
    for (int n = 0; n <= 255; ++n) {
        const std::string text = HexByte(n);
        ASSERT_EQ(text.size(), 2u) << n;
        EXPECT_EQ(ParseHexText(text), n);
        for (char ch : text)
            EXPECT_FALSE(ch >= 'a' && ch <= 'f') << text;
    }
    // A fixed text checks HexByte on its own, since the loop would still pass if writer and reader
    // shared the same mistake.
    EXPECT_EQ(HexByte(10), "0A");
}

TEST(CodeText, NamedColours) {
    struct Row {
        const char* name;
        Color color;
        const char* code;
    };
    // The last row needs the padding: 10, 11, 12 must give 0A0B0C, where unpadded digits would run
    // together as ABC.
    const Row rows[] = {
        {"black", RGB(0, 0, 0), "000000"},
        {"white", RGB(255, 255, 255), "FFFFFF"},
        {"orange", RGB(255, 165, 0), "FFA500"},
        {"small components keep their zeros", RGB(10, 11, 12), "0A0B0C"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CodeText(r.color), r.code) << r.name;
}

// A text that is not a code gives Color{}, which is black, so a caller cannot tell a refusal from
// a real 000000. The two refused texts fail differently: 12345 is one digit short, and 12345G has
// the right length but a character that is no hex digit.
TEST(ColorFromCode, ReadsEitherCaseAndRejectsWhatIsNotACode) {
    EXPECT_EQ(ColorFromCode("8470ff"), RGB(0x84, 0x70, 0xFF));
    EXPECT_EQ(ColorFromCode("2F4F4F"), RGB(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(ColorFromCode("12345"), Color{});
    EXPECT_EQ(ColorFromCode("12345G"), Color{});
}

TEST(RGB, ClampsComponentsOutsideTheByteRange) {
    struct Row {
        const char* name;
        int component;
        int stored;
    };
    // The outer rows are the extremes that ColorFromLab can ask for from its sliders: 0 - 127 -
    // 127 = -254 and 255 + 128 + 128 = 511. The rows at -1 and 256 sit one step outside the
    // limits, where an off-by-one clamp would show.
    const Row rows[] = {
        {"lowest L*a*b* sum", -254, 0},    {"one below the range", -1, 0},
        {"bottom of the range", 0, 0},     {"top of the range", 255, 255},
        {"one above the range", 256, 255}, {"highest L*a*b* sum", 511, 255},
    };
    for (const Row& r : rows) {
        const Color c = RGB(r.component, r.component, r.component);
        EXPECT_EQ(c,
                  (Color{std::uint8_t(r.stored), std::uint8_t(r.stored), std::uint8_t(r.stored)}))
            << r.name;
        // Setting one channel at a time catches a clamp that is missing on a single component or a
        // component stored in the wrong place, which three equal values would hide.
        const auto stored = std::uint8_t(r.stored);
        EXPECT_EQ(RGB(r.component, 0, 0), (Color{stored, 0, 0})) << r.name << ", red only";
        EXPECT_EQ(RGB(0, r.component, 0), (Color{0, stored, 0})) << r.name << ", green only";
        EXPECT_EQ(RGB(0, 0, r.component), (Color{0, 0, stored})) << r.name << ", blue only";
    }
    EXPECT_EQ(Color{}, RGB(0, 0, 0)) << "a colour is black until set";
}

TEST(NumberTexts, Forms) {
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(-127), "-127");
    EXPECT_EQ(PercentText(50), "50%");
    EXPECT_EQ(DegreeText(180), "180 \u00B0");
    EXPECT_EQ(DegreeText(0), "0 \u00B0")
        << "a space before the degree sign, unlike the design text";
}

// A typed number far beyond what a double holds: 400 digits.
const std::string kHugeNumber = "1" + std::string(399, '0');
// This is 1e-401, far below the smallest positive double, so the nearest double is 0.
const std::string kTinyNumber = "0." + std::string(400, '0') + "1";

// Reading stops at the first character that cannot continue a plain decimal, and exponents are not
// part of the form, so 1e5 reads as 1. Text with no digits gives 0, the same result as a typed 0.
TEST(ParseDecimalText, ReadsTheLeadingNumberAsTheNearestDouble) {
    struct Row {
        std::string text;
        double value;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Compared exactly: a correctly rounded reading gives the literal's own double.
    const Row rows[] = {
        {"12ab", 12},
        {"abc", 0},
        {"-5", -5},
        {"+7", 7},
        {"12.7", 12.7},
        {"", 0},
        {"-", 0},
        {".5", 0.5},
        {"3.", 3},
        {"1 2", 1},
        {"-.", 0},
        {"1e5", 1},
        {"99.99999999999999", 99.99999999999999},
        {"0.1", 0.1},
        {"3.165", 3.165},
        {kHugeNumber, infinity},
        {"-" + kHugeNumber, -infinity},
        {kTinyNumber, 0},
    };
    for (const Row& r : rows) {
        const double read = ParseDecimalText(r.text);
        // The huge rows run to 401 characters, so the message is cut to 40. Seventeen significant
        // digits are enough to tell any two doubles apart.
        EXPECT_EQ(read, r.value) << r.text.substr(0, 40) << " read as " << std::setprecision(17)
                                 << read;
    }
}

// The result is not limited to a byte: 1FF reads as 511, and it is ReadTypedComponent that brings
// it into range. Reading starts at the first character, so g1 gives 0 and does not skip ahead to
// the 1.
TEST(ParseHexText, ReadsTheLeadingHexDigits) {
    struct Row {
        const char* text;
        std::int32_t value;
    };
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    const Row rows[] = {
        {"ff", 255},
        {"FF", 255},
        {"1G", 1},
        {"", 0},
        {"1FF", 511},
        {"g1", 0},
        {"7FFFFFFF", kLargest},
        // Eight digits are a 32-bit integer; a negative read resets the field.
        {"80000000", std::numeric_limits<std::int32_t>::min()},
        {"FFFFFFFF", -1},
        // Beyond 32 bits the value stays at the largest rather than wrapping round.
        {"100000000", kLargest},
        {"1000000FF", kLargest},
        {"123456789ABCDEF0123456789", kLargest},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ParseHexText(r.text), r.value) << r.text;
}

// ReadTypedComponent returns two things: the number to use and the text the field should then
// hold. The text is replaced only when the number read is out of range, so 12.7 stays as typed
// while its value becomes 12, and abc stays although it counts as 0.
TEST(ReadTypedComponent, ClampsTheFieldAndTruncatesTheValue) {
    struct Row {
        std::string text;
        FieldBase base;
        std::string field;
        int value;
    };
    // The range is tested before the fraction is dropped: 255.9 is above 255, so its field becomes
    // 255. In hex, 1FF is 511 and becomes FF, while FFFFFFFF reads as -1 and becomes 00. An ff in
    // range keeps the case it was typed in.
    const Row rows[] = {
        {"300", FieldBase::Decimal, "255", 255},
        {"-5", FieldBase::Decimal, "0", 0},
        {"12.7", FieldBase::Decimal, "12.7", 12},
        {"ff", FieldBase::Hex, "ff", 255},
        {"1FF", FieldBase::Hex, "FF", 255},
        {"FFFFFFFF", FieldBase::Hex, "00", 0},
        {"100000000", FieldBase::Hex, "FF", 255},
        {"1000000FF", FieldBase::Hex, "FF", 255},
        {"abc", FieldBase::Decimal, "abc", 0},
        {"99999999999999999999", FieldBase::Decimal, "255", 255},
        {"99.99999999999999", FieldBase::Decimal, "99.99999999999999", 99},
        {"255.9", FieldBase::Decimal, "255", 255},
        {kHugeNumber, FieldBase::Decimal, "255", 255},
        {"-" + kHugeNumber, FieldBase::Decimal, "0", 0},
    };
    for (const Row& r : rows) {
        const TypedComponent got = ReadTypedComponent(r.text, r.base);
        EXPECT_EQ(got.value, r.value) << r.text.substr(0, 40);
        EXPECT_EQ(got.fieldText, r.field) << r.text.substr(0, 40);
    }
}

TEST(Rounding, TruncatesTowardZeroAndRoundsHalvesAwayAndIsTotal) {
    struct Row {
        const char* name;
        double value;
        long long truncated;
        long long rounded;
    };
    // Converting a double outside the range of long long is undefined in C++, so both functions
    // must settle such values at these limits before any cast.
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    const double infinity = std::numeric_limits<double>::infinity();
    // Two rows rule out rounding by adding a half and flooring. 0.49999999999999994 + 0.5 comes to
    // 1.0 in doubles and would give 1, and 4503599627370497 + 0.5 is a tie that goes to the even
    // 4503599627370498. NaN has no nearest integer and is defined here as 0.
    const Row rows[] = {
        {"positive fraction", 2.9, 2, 3},
        {"negative fraction", -2.9, -2, -3},
        {"positive half", 2.5, 2, 3},
        {"negative half", -2.5, -2, -3},
        {"just below a half", 0.49999999999999994, 0, 0},
        {"odd whole number where adding a half is inexact", 4503599627370497.0, 4503599627370497,
         4503599627370497},
        {"largest double below 2^63", 9223372036854774784.0, 9223372036854774784,
         9223372036854774784},
        {"2^63 saturates", 9223372036854775808.0, kMax, kMax},
        {"-2^63 is the lowest value", -9223372036854775808.0, kMin, kMin},
        {"huge", 1e300, kMax, kMax},
        {"huge negative", -1e300, kMin, kMin},
        {"infinity", infinity, kMax, kMax},
        {"negative infinity", -infinity, kMin, kMin},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Truncate(r.value), r.truncated) << r.name;
        EXPECT_EQ(RoundHalfAway(r.value), r.rounded) << r.name;
    }
}

}  // namespace
}  // namespace tintbook
