// The colour value, its text forms and the readers of typed numbers.
#include "color/color.h"

#include <gtest/gtest.h>

namespace tintbook {
namespace {

TEST(HexByte, EveryValueIsTwoUpperCaseDigitsThatReadBack) {
    for (int n = 0; n <= 255; ++n) {
        const std::string text = HexByte(n);
        ASSERT_EQ(text.size(), 2u) << n;
        EXPECT_EQ(ParseHexText(text), n);
        for (char ch : text)
            EXPECT_FALSE(ch >= 'a' && ch <= 'f') << text;
    }
    EXPECT_EQ(HexByte(10), "0A");
}

TEST(CodeText, NamedColours) {
    struct Row {
        const char* name;
        Color color;
        const char* code;
    };
    const Row rows[] = {
        {"black", RGB(0, 0, 0), "000000"},
        {"white", RGB(255, 255, 255), "FFFFFF"},
        {"orange", RGB(255, 165, 0), "FFA500"},
        {"small components keep their zeros", RGB(10, 11, 12), "0A0B0C"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CodeText(r.color), r.code) << r.name;
}

TEST(ColorFromCode, ReadsEitherCaseAndRejectsWhatIsNotACode) {
    EXPECT_EQ(ColorFromCode("8470ff"), RGB(0x84, 0x70, 0xFF));
    EXPECT_EQ(ColorFromCode("2F4F4F"), RGB(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(ColorFromCode("12345"), Color{});
    EXPECT_EQ(ColorFromCode("12345G"), Color{});
}

TEST(RGB, ClampsComponentsOutsideTheByteRange) {
    EXPECT_EQ(RGB(511, 255, 255), RGB(255, 255, 255));
    EXPECT_EQ(RGB(-254, 0, 0), RGB(0, 0, 0));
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

TEST(ParseDecimalText, ReadsTheLeadingNumber) {
    struct Row {
        const char* text;
        double value;
    };
    const Row rows[] = {
        {"12ab", 12}, {"abc", 0}, {"-5", -5},  {"+7", 7}, {"12.7", 12.7},
        {"", 0},      {"-", 0},   {".5", 0.5}, {"3.", 3}, {"1 2", 1},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(ParseDecimalText(r.text), r.value) << r.text;
}

TEST(ParseHexText, ReadsTheLeadingHexDigits) {
    struct Row {
        const char* text;
        std::int32_t value;
    };
    const Row rows[] = {
        {"ff", 255},  {"FF", 255}, {"1G", 1},        {"", 0},
        {"1FF", 511}, {"g1", 0},   {"FFFFFFFF", -1},  // wraps as a 32-bit integer: a negative read
                                                      // resets the field
    };
    for (const Row& r : rows)
        EXPECT_EQ(ParseHexText(r.text), r.value) << r.text;
}

TEST(ReadTypedComponent, ClampsTheFieldAndTruncatesTheValue) {
    struct Row {
        const char* text;
        FieldBase base;
        const char* field;
        int value;
    };
    const Row rows[] = {
        {"300", FieldBase::Decimal, "255", 255},
        {"-5", FieldBase::Decimal, "0", 0},
        {"12.7", FieldBase::Decimal, "12.7", 12},
        {"ff", FieldBase::Hex, "ff", 255},
        {"1FF", FieldBase::Hex, "FF", 255},
        {"FFFFFFFF", FieldBase::Hex, "00", 0},
        {"abc", FieldBase::Decimal, "abc", 0},
        {"99999999999999999999", FieldBase::Decimal, "255", 255},
    };
    for (const Row& r : rows) {
        const TypedComponent got = ReadTypedComponent(r.text, r.base);
        EXPECT_EQ(got.value, r.value) << r.text;
        // An in-range field keeps what the user typed.
        const bool replaced = std::string(r.field) != r.text;
        EXPECT_EQ(got.fieldText, replaced ? r.field : r.text) << r.text;
    }
}

TEST(Rounding, TruncationAndRoundingDiffer) {
    EXPECT_EQ(Truncate(2.9), 2);
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
}

}  // namespace
}  // namespace tintbook
