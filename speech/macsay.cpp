#include "speech/macsay.h"

#include "speech/kana.h"

namespace tintbook {
namespace {

std::string TextForm(const ScriptValue& value) {
    if (const auto* integer = std::get_if<long long>(&value)) {
        return std::to_string(*integer);
    }
    return std::get<std::string>(value);
}

}  // namespace

void macsay(SpeechService& speech, const std::vector<ScriptValue>& parameters) {
    if (parameters.empty()) {
        return;
    }
    // A missing voice is the default voice.
    const std::string voice = parameters.size() > 1 ? TextForm(parameters[1]) : std::string();
    speech.speak(TextForm(parameters[0]), voice);
}

void SayJapanColorName(SpeechService& speech, std::string_view kana) {
    const std::string text = std::string(kPhonemePrefix) + JapanesePhonemes(kana);
    macsay(speech, {text, std::string("Fred"), std::string()});
}

}  // namespace tintbook
