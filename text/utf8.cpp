/*
 * Converts between UTF-8 and code points, one character at a time. Decoding repeatedly takes a
 * character off the front of a view until it is empty, and a malformed byte costs just itself, so
 * the loop always advances and never fails. Encoding appends each code point's bytes to a string.
 */
#include "text/utf8.h"

namespace tintbook {

// The view must not be empty, since the lead byte is read before any size check.
char32_t TakeCodePoint(std::string_view& utf8) {
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        utf8.remove_prefix(1);
        return lead;
    }
    std::size_t length = 0;
    char32_t smallest = 0;  // anything below is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000;
    }
    // Drops the lead byte only, so the bytes after it are tried again as leads and a good
    // character among them survives.
    const auto invalid = [&utf8] {
        utf8.remove_prefix(1);
        return kReplacementCharacter;
    };
    if (length == 0 || utf8.size() < length)
        return invalid();
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    char32_t codePoint = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return invalid();
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // C0 AF, for example, gives 0x2F, below the 0x80 that two bytes must reach.
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate)
        return invalid();
    utf8.remove_prefix(length);
    return codePoint;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string codePoints;
    while (!utf8.empty())
        codePoints += TakeCodePoint(utf8);
    return codePoints;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+304D becomes E3 81 8D: its top 4 bits, then two groups of 6.
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string utf8;
    for (const char32_t codePoint : codePoints)
        AppendUtf8(utf8, codePoint);
    return utf8;
}

}  // namespace tintbook
