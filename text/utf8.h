// UTF-8 read and written one code point at a time: the one decoder of the program's texts,
// for the kana transcription, the name search and the MacJapanese codec alike. Qt-free.
#pragma once

#include <string>
#include <string_view>

namespace tintbook {

// What a byte that begins no well-formed character reads as.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Takes the code point at the front of a non-empty UTF-8 text off it. Only the well-formed
// sequences of RFC 3629 are characters: no overlong form, no surrogate, nothing above U+10FFFF,
// nothing cut short. Any other byte reads as U+FFFD and is taken off alone, so that a bad byte
// never swallows the characters after it.
char32_t TakeCodePoint(std::string_view& utf8);

// The code points of a UTF-8 text, by the same rule.
std::u32string DecodeUtf8(std::string_view utf8);

// Appends the UTF-8 form of a code point (one up to U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

// The UTF-8 form of a sequence of code points.
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace tintbook
