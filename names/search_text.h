// What a typed search text and the catalog's names are brought to before they are compared:
// the width forms an input method produces, and romaji spelt one way. Qt-free.
#pragma once

#include <string>
#include <string_view>

namespace tintbook {

// The text with the compatibility forms of typed Japanese as Unicode NFKC has them: full-width
// ASCII as ASCII, the ideographic space as a space, half-width katakana and punctuation as
// their full-width forms, and a kana followed by a combining sound mark (as a half-width ﾞ or
// ﾟ becomes) as the one voiced kana. Every other character stays as it is.
std::u32string NormalizedWidth(std::u32string_view text);

// ā ī ū ē ō and â î û ê ô, in either case, as the plain lower-case vowel: romaji's long vowels,
// which the comparison takes as short ones. Any other character as it is.
char32_t WithoutLongMark(char32_t c);

// The Hepburn romaji of a kana text as people write it without macrons ("てついろ" tetsuiro,
// "まっちゃいろ" matchairo, "こんあい" kon'ai, "りきゅう" rikyuu), read through the syllables
// and phoneme codes of the speech transcription. Empty when a syllable has no reading (a kanji,
// a Latin letter).
std::string HepburnOfKana(std::string_view kana);

// One spelling for the ways romaji is typed, for comparing: Hepburn and the input-method forms
// alike (shi si, chi ti, tsu tu, fu hu, ji zi di, sha sya, cha tya, ja jya zya, du zu, wo o,
// and for a doubled consonant tch, cch and tt), long vowels written doubled, with u or once
// (ou, oo and o; uu and u), ん as n, nn or n', and as m before b or p. `folded` is a text in
// lower case with its long marks taken off (a FoldedName). Empty when it is not romaji: when it
// holds anything but the letters a to z and the apostrophe.
std::string RomajiKey(std::string_view folded);

}  // namespace tintbook
