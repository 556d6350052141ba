// Kana-to-phoneme transcription for speaking Japanese colour names. Qt-free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tintbook {

// Switches the synthesiser's input to phoneme codes; the codes follow without separators.
inline constexpr std::string_view kPhonemePrefix = "[[inpt PHON]]~";

// The phoneme code of one UTF-8 character: a kana (hiragana, or katakana with the same
// code), a space, a punctuation mark or a digit. Empty for anything else, including a
// text that is not exactly one character.
std::string ChangePhone1(std::string_view oneChar);

// The phoneme code of a kana followed by a small kana ("きゃ", "ヂャ"), both hiragana or
// both katakana. Empty for any other text.
std::string ChangePhone2(std::string_view twoChars);

// The phoneme code of each syllable of a UTF-8 kana text, in order: the text is cut as
// JapanesePhonemes cuts it, and a syllable no table knows has an empty code.
std::vector<std::string_view> SyllablePhonemes(std::string_view kana);

// The phoneme codes of a UTF-8 kana text, without the prefix: the text is cut into
// syllables (a small kana joins the character before it) and each syllable is translated.
// What no table knows contributes nothing; malformed UTF-8 never stops the rest.
std::string JapanesePhonemes(std::string_view kana);

}  // namespace tintbook
