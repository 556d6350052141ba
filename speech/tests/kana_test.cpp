#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/catalog_rows.h"
#include "speech/kana.h"
#include "speech/macsay.h"

namespace tintbook {
namespace {

struct TextCase {
    const char* name;
    std::string_view input;
    std::string_view expected;
};

TEST(Kana, ChangePhone1ReadsOneCharacter) {
    const TextCase cases[] = {
        {"ASCII zero", "0", "zEHlOW"},
        {"full-width zero", "０", "zEHlOW"},
        {"ASCII nine", "9", "kyUW"},
        {"full-width nine", "９", "kyUW"},
        {"long vowel mark", "ー", "@@"},
        {"ideographic comma", "、", ","},
        {"ASCII space", " ", " "},
        {"ideographic space", "\u3000", " "},
        {"full-width exclamation mark, last hiragana position", "！", "!"},
        {"Latin letter", "A", ""},
        {"hiragana", "か", "kAA"},
        {"katakana shares the hiragana code", "カ", "kAA"},
        {"katakana vu", "ヴ", "pwU"},
        {"katakana small tsu, last katakana position", "ッ", "tIX"},
        {"small katakana ka is found in the hiragana table", "ヵ", "kr"},
        {"small katakana wa has no katakana position", "ヮ", ""},
        {"small kana have no single code", "ゃ", ""},
        {"empty text", "", ""},
        {"two characters", "かき", ""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ChangePhone1(c.input), c.expected) << c.name;
    }
}

TEST(Kana, ChangePhone2ReadsKanaWithSmallKana) {
    const TextCase cases[] = {
        {"first pair", "きゃ", "kyAA"},
        {"last pair", "ふょ", "fyAO"},
        {"hiragana dya", "ぢゃ", "ZyAA"},
        {"katakana dya shares the hiragana code", "ヂャ", "ZyAA"},
        {"katakana vu pair", "ヴァ", "bwAA"},
        {"small tsu with small ya is in no table", "っゃ", ""},
        {"pair mixing the scripts", "キゃ", ""},
        {"one character", "き", ""},
        {"three characters", "きゃぁ", ""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ChangePhone2(c.input), c.expected) << c.name;
    }
}

TEST(Kana, JapanesePhonemesCutsAndTranslatesSyllables) {
    const TextCase cases[] = {
        {"one character per syllable", "ときいろ", "tAOkIYIYlOW"},
        {"pair at the end", "べにえびちゃ", "bEHnIYEHbIYCAA"},
        {"small tsu stands alone", "にっけいいろ", "nIYtIXkAEIYIYlOW"},
        {"pair in the middle", "りきゅうねずみ", "lIYkyUWUWnEHzUWmIY"},
        {"syllabic n", "えんじ", "EHUHnzIY"},
        {"pair at the start", "しゅいろ", "SUWIYlOW"},
        {"katakana", "トキイロ", "tAOkIYIYlOW"},
        {"empty text", "", ""},
        // A small kana with nothing to join is read as its full-size kana.
        {"leading small kana", "ゃき", "yAAkIY"},
        {"leading small katakana", "ァカ", "AAkAA"},
        {"two leading small kana", "ぁぃ", "AAIY"},
        {"second small kana after a pair", "きゃぁ", "kyAAAA"},
        // Unknown syllables contribute nothing; the rest is still read.
        {"pair in no table", "っゃき", "kIY"},
        {"character in no table", "A色き", "kIY"},
        {"stray byte", "\xFFき", "kIY"},
        {"stray continuation byte", "\x80き", "kIY"},
        {"overlong zero is no digit", "\xC0\xB0", ""},
        {"truncated character before another", "\xE3\x81き", "kIY"},
        {"truncated last character", "と\xE3\x81", "tAO"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(JapanesePhonemes(c.input), c.expected) << c.name;
    }
}

TEST(Kana, JapanesePhonemesGivesEveryStoredJapaneseNamePhonemeString) {
    for (std::size_t i = 0; i < kJisJapaneseRows.size(); ++i) {
        const CatalogRow& row = kJisJapaneseRows[i];
        EXPECT_EQ(JapanesePhonemes(row.label), row.spoken) << "row " << i << " " << row.label;
    }
}

struct SpeechRequest {
    std::string text;
    std::string voice;
    friend bool operator==(const SpeechRequest&, const SpeechRequest&) = default;
};

void PrintTo(const SpeechRequest& request, std::ostream* out) {
    *out << '"' << request.text << "\" in voice \"" << request.voice << '"';
}

class RecordingSpeech : public SpeechService {
public:
    void speak(const std::string& text, const std::string& voice) override {
        requests.push_back({text, voice});
    }
    std::vector<SpeechRequest> requests;
};

TEST(Macsay, SpeaksTheFirstParameterInTheVoiceOfTheSecond) {
    struct Case {
        const char* name;
        std::vector<ScriptValue> parameters;
        std::vector<SpeechRequest> expected;
    };
    const Case cases[] = {
        {"empty list speaks nothing", {}, {}},
        {"phoneme text, voice and unused third value",
         {std::string("[[inpt PHON]]~AAkAA"), std::string("Fred"), std::string()},
         {{"[[inpt PHON]]~AAkAA", "Fred"}}},
        {"integer is spoken as its decimal text",
         {42LL, std::string("Fred"), std::string()},
         {{"42", "Fred"}}},
        {"text alone uses the default voice", {std::string("Red")}, {{"Red", ""}}},
    };
    for (const Case& c : cases) {
        RecordingSpeech speech;
        macsay(speech, c.parameters);
        EXPECT_EQ(speech.requests, c.expected) << c.name;
    }
}

TEST(Macsay, SayJapanColorNameSpeaksPhonemesInFred) {
    RecordingSpeech speech;
    SayJapanColorName(speech, "ときいろ");
    const std::vector<SpeechRequest> expected{{"[[inpt PHON]]~tAOkIYIYlOW", "Fred"}};
    EXPECT_EQ(speech.requests, expected);
}

}  // namespace
}  // namespace tintbook
