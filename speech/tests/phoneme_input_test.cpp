// The translation of classic Mac phoneme texts into espeak-ng phoneme input.
#include "speech/phoneme_input.h"

#include <gtest/gtest.h>

namespace tintbook {
namespace {

TEST(ToEspeakInput, TranslatesPhonemeTextsAndPassesOtherTextsThrough) {
    struct Row {
        const char* name;
        const char* text;
        const char* espeak;
    };
    const Row rows[] = {
        {"plain text is unchanged", "White Smoke", "White Smoke"},
        {"the command only counts at the start", "Red [[inpt PHON]]~AA", "Red [[inpt PHON]]~AA"},
        {"tokiiro", "[[inpt PHON]]~tAOkIYIYlOW", "[[t|O:|k|i:|i:|l|oU]]"},
        {"two-letter vowels before one-letter consonants", "[[inpt PHON]]~EHUHnzIY",
         "[[E|U|n|z|i:]]"},
        {"C, y and the vowel codes espeak-ng spells apart", "[[inpt PHON]]~CAAyAOAHUXIXAX",
         "[[tS|A:|j|O:|V|V|I#|@]]"},
        {"a then I stay two phonemes", "[[inpt PHON]]~AEIH", "[[a|I]]"},
        {"the lone U of pwU falls away", "[[inpt PHON]]~pwU", "[[p|w]]"},
        {"unknown codes are dropped, the rest is kept", "[[inpt PHON]]~kQAAx7ん", "[[k|A:]]"},
        {"prosody marks are dropped", "[[inpt PHON]]~t~A_A+=/\\><AA", "[[t|A:]]"},
        {"breath and silence are pauses, never schwa", "[[inpt PHON]]~AA@AA%AA",
         "[[A:|_|A:|_:|A:]]"},
        {"the long-vowel mark is one short pause", "[[inpt PHON]]~kAA@@lIY", "[[k|A:|_|l|i:]]"},
        {"stress marks", "[[inpt PHON]]~t1AAk2IY", "[[t|'|A:|k|,|i:]]"},
        {"punctuation stands between bracketed runs", "[[inpt PHON]]~tAO,kIY.nIY?",
         "[[t|O:]],[[k|i:]].[[n|i:]]?"},
        {"every punctuation mark", "[[inpt PHON]]~AA.AA,AA?AA!AA;AA:AA",
         "[[A:]].[[A:]],[[A:]]?[[A:]]![[A:]];[[A:]]:[[A:]]"},
        {"leading and repeated punctuation opens no empty brackets", "[[inpt PHON]]~.,AA",
         ".,[[A:]]"},
        {"a space separates words without a bar", "[[inpt PHON]]~tAO kIY", "[[t|O: k|i:]]"},
        {"nothing after the command", "[[inpt PHON]]~", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ToEspeakInput(r.text), r.espeak) << r.name;
}

}  // namespace
}  // namespace tintbook
