// The translation of the program's phoneme texts into espeak-ng phoneme input. Qt-free.
#pragma once

#include <string>
#include <string_view>

namespace tintbook {

// A text that starts with "[[inpt PHON]]" holds classic Mac phoneme codes ("~tAOkIYIYlOW");
// it becomes espeak-ng phoneme mnemonics inside "[[ ]]", one "|" between neighbours
// ("[[t|O:|k|i:|i:|l|oU]]"), with the punctuation marks . , ? ! ; : written between
// bracketed runs. Codes that have no espeak-ng counterpart are dropped. Any other text is
// returned unchanged. The result is meant for espeak-ng with espeakPHONEMES set.
std::string ToEspeakInput(std::string_view text);

}  // namespace tintbook
