// The speaking script and the Japanese colour name spoken through it. Qt-free.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "speech/speech_service.h"

namespace tintbook {

// A script parameter: an integer, or a text.
using ScriptValue = std::variant<long long, std::string>;

// Runs the speaking script. Its parameters are the text to speak, the voice name and a third
// value the script does not use; integers are spoken in their decimal text form. An empty
// list speaks nothing.
void macsay(SpeechService& speech, const std::vector<ScriptValue>& parameters);

// Speaks a kana text as phonemes in the voice "Fred".
void SayJapanColorName(SpeechService& speech, std::string_view kana);

}  // namespace tintbook
