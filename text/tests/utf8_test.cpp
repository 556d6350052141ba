// The one UTF-8 decoder: well-formed text reads as its code points, and every byte that begins
// no well-formed character reads as U+FFFD on its own.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace tintbook {
namespace {

constexpr char32_t kBad = kReplacementCharacter;

TEST(Utf8, ReadsWellFormedTextAndStandsInForEachBadByte) {
    struct Row {
        const char* name;
        std::string utf8;
        std::u32string codePoints;
    };
    // The expected side is UTF-32, so U"\x7FF\x800" holds two code points, U+07FF and U+0800. The
    // row with NUL gives its length of 3, as a plain literal would end at the NUL. Literals are
    // split before "a" and "A" because a hex escape takes in every hex digit that follows it.
    const Row rows[] = {
        {"empty", "", U""},
        {"ASCII, NUL included", std::string("a\0~", 3), std::u32string(U"a\0~", 3)},
        {"kana", "ときいろ", U"ときいろ"},
        {"last of one byte, first of two", "\x7F\xC2\x80", U"\x7F\x80"},
        {"last of two bytes, first of three", "\xDF\xBF\xE0\xA0\x80", U"\x7FF\x800"},
        {"last of three bytes, first of four", "\xEF\xBF\xBF\xF0\x90\x80\x80", U"\xFFFF\x10000"},
        {"the last code point", "\xF4\x8F\xBF\xBF", U"\x10FFFF"},
        {"U+FFFD itself", "\xEF\xBF\xBD", {kBad}},
        {"stray continuation byte", "\x80き", {kBad, U'き'}},
        {"bytes that begin nothing",
         "\xF8\xFF"
         "a",
         {kBad, kBad, U'a'}},
        {"cut short before another", "\xE3\x81き", {kBad, kBad, U'き'}},
        {"cut short at the end", "と\xE3\x81", {U'と', kBad, kBad}},
        {"continuation missing",
         "\xC3"
         "A",
         {kBad, U'A'}},
        {"overlong slash in two bytes", "\xC0\xAF", {kBad, kBad}},
        {"overlong slash in three bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        {"overlong U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
        {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
    };
    // All rows share this one check, so the name tells which of them failed.
    for (const Row& r : rows)
        EXPECT_EQ(DecodeUtf8(r.utf8), r.codePoints) << r.name;
}

TEST(Utf8, TakesOneCodePointOffTheFront) {
    // The bytes are E3 81 E3 81 8D. The first E3 wants two continuation bytes but meets another
    // E3, so it alone is dropped; 81 then fails as a lead byte, and き is left whole.
    std::string_view text = "\xE3\x81き";
    EXPECT_EQ(TakeCodePoint(text), kBad);
    EXPECT_EQ(text, "\x81き");
    EXPECT_EQ(TakeCodePoint(text), kBad);
    EXPECT_EQ(TakeCodePoint(text), U'き');
    EXPECT_TRUE(text.empty());
}

TEST(Utf8, EveryCodePointComesBackFromItsBytes) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are left out because the decoder refuses their three-byte form and would give
        // three U+FFFD.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string bytes;
        AppendUtf8(bytes, c);
        // An ASSERT ends the test at the first mismatch, where an EXPECT could report over a
        // million.
        ASSERT_EQ(DecodeUtf8(bytes), std::u32string(1, c)) << std::hex << unsigned(c);
    }
}

}  // namespace
}  // namespace tintbook
