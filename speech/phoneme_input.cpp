#include "speech/phoneme_input.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace tintbook {
namespace {

// The embedded command of the classic Mac synthesiser that switches its input to phoneme codes.
constexpr std::string_view kPhonemeCommand = "[[inpt PHON]]";

// Where a code's espeak-ng counterpart goes: inside "[[ ]]" as a phoneme or stress mark, or
// outside as text.
enum class Place { Phoneme, Space, Punctuation };

struct PhonemeCode {
    std::string_view mac;
    Place place;
    std::string_view espeak;
};

// Classic Mac phoneme codes and the espeak-ng (en-us) mnemonics that say them. Prosody marks
// (~ _ + = / \ > <) are missing on purpose: like any other unknown code, they are dropped.
constexpr std::array kCodes{
    PhonemeCode{"AA", Place::Phoneme, "A:"},
    PhonemeCode{"AE", Place::Phoneme, "a"},
    PhonemeCode{"AH", Place::Phoneme, "V"},
    PhonemeCode{"AO", Place::Phoneme, "O:"},
    PhonemeCode{"AW", Place::Phoneme, "aU"},
    PhonemeCode{"AX", Place::Phoneme, "@"},
    PhonemeCode{"AY", Place::Phoneme, "aI"},
    PhonemeCode{"EH", Place::Phoneme, "E"},
    PhonemeCode{"EY", Place::Phoneme, "eI"},
    PhonemeCode{"IH", Place::Phoneme, "I"},
    PhonemeCode{"IX", Place::Phoneme, "I#"},
    PhonemeCode{"IY", Place::Phoneme, "i:"},
    PhonemeCode{"OW", Place::Phoneme, "oU"},
    PhonemeCode{"OY", Place::Phoneme, "OI"},
    PhonemeCode{"UH", Place::Phoneme, "U"},
    PhonemeCode{"UW", Place::Phoneme, "u:"},
    PhonemeCode{"UX", Place::Phoneme, "V"},
    PhonemeCode{"b", Place::Phoneme, "b"},
    PhonemeCode{"C", Place::Phoneme, "tS"},
    PhonemeCode{"d", Place::Phoneme, "d"},
    PhonemeCode{"D", Place::Phoneme, "D"},
    PhonemeCode{"f", Place::Phoneme, "f"},
    PhonemeCode{"g", Place::Phoneme, "g"},
    PhonemeCode{"h", Place::Phoneme, "h"},
    PhonemeCode{"J", Place::Phoneme, "dZ"},
    PhonemeCode{"k", Place::Phoneme, "k"},
    PhonemeCode{"l", Place::Phoneme, "l"},
    PhonemeCode{"m", Place::Phoneme, "m"},
    PhonemeCode{"n", Place::Phoneme, "n"},
    PhonemeCode{"N", Place::Phoneme, "N"},
    PhonemeCode{"p", Place::Phoneme, "p"},
    PhonemeCode{"r", Place::Phoneme, "r"},
    PhonemeCode{"s", Place::Phoneme, "s"},
    PhonemeCode{"S", Place::Phoneme, "S"},
    PhonemeCode{"t", Place::Phoneme, "t"},
    PhonemeCode{"T", Place::Phoneme, "T"},
    PhonemeCode{"v", Place::Phoneme, "v"},
    PhonemeCode{"w", Place::Phoneme, "w"},
    PhonemeCode{"y", Place::Phoneme, "j"},
    PhonemeCode{"z", Place::Phoneme, "z"},
    PhonemeCode{"Z", Place::Phoneme, "Z"},
    PhonemeCode{"1", Place::Phoneme, "'"},
    PhonemeCode{"2", Place::Phoneme, ","},
    PhonemeCode{"@@", Place::Phoneme, "_"},  // the long-vowel mark: one short pause, not two
    PhonemeCode{"@", Place::Phoneme, "_"},   // a breath; in espeak-ng "@" would be a schwa
    PhonemeCode{"%", Place::Phoneme, "_:"},
    PhonemeCode{" ", Place::Space, " "},
    PhonemeCode{".", Place::Punctuation, "."},
    PhonemeCode{",", Place::Punctuation, ","},
    PhonemeCode{"?", Place::Punctuation, "?"},
    PhonemeCode{"!", Place::Punctuation, "!"},
    PhonemeCode{";", Place::Punctuation, ";"},
    PhonemeCode{":", Place::Punctuation, ":"},
};

constexpr std::size_t kLongestCode = 2;

const PhonemeCode* FindCode(std::string_view mac) {
    const auto found = std::ranges::find(kCodes, mac, &PhonemeCode::mac);
    return found == kCodes.end() ? nullptr : &*found;
}

// The longest code the text starts with, or nullptr when it starts with none.
const PhonemeCode* CodeAtFront(std::string_view text) {
    for (std::size_t length = kLongestCode; length > 0; --length) {
        if (const PhonemeCode* code = FindCode(text.substr(0, length)))
            return code;
    }
    return nullptr;
}

// Builds espeak-ng input. Phonemes stand inside "[[ ]]" with "|" between neighbours, because
// espeak-ng reads the longest mnemonic it can ("a" then "I" would be "aI"). Punctuation
// stands outside, where espeak-ng takes it as a clause break; inside, "," is a stress mark.
class EspeakInputWriter {
public:
    void write(const PhonemeCode& code) {
        switch (code.place) {
            case Place::Phoneme:
                writePhoneme(code.espeak);
                return;
            case Place::Space:
                writeSpace();
                return;
            case Place::Punctuation:
                writePunctuation(code.espeak);
                return;
        }
    }

    std::string finish() && {
        closeBrackets();
        return std::move(text_);
    }

private:
    void writePhoneme(std::string_view mnemonic) {
        if (!inBrackets_) {
            text_ += "[[";
            inBrackets_ = true;
        } else if (afterPhoneme_) {
            text_ += '|';
        }
        text_ += mnemonic;
        afterPhoneme_ = true;
    }

    void writeSpace() {
        text_ += ' ';
        afterPhoneme_ = false;
    }

    void writePunctuation(std::string_view mark) {
        closeBrackets();
        text_ += mark;
    }

    void closeBrackets() {
        if (inBrackets_)
            text_ += "]]";
        inBrackets_ = false;
        afterPhoneme_ = false;
    }

    std::string text_;
    bool inBrackets_ = false;
    bool afterPhoneme_ = false;
};

}  // namespace

std::string ToEspeakInput(std::string_view text) {
    if (!text.starts_with(kPhonemeCommand))
        return std::string(text);
    text.remove_prefix(kPhonemeCommand.size());
    EspeakInputWriter writer;
    while (!text.empty()) {
        const PhonemeCode* code = CodeAtFront(text);
        if (code == nullptr) {
            text.remove_prefix(1);
            continue;
        }
        writer.write(*code);
        text.remove_prefix(code->mac.size());
    }
    return std::move(writer).finish();
}

}  // namespace tintbook
