// What typed text is brought to before it is compared with the names: the width forms of input
// methods (checked against Qt's own NFKC) and romaji spelt one way.
#include "names/search_text.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

#include "names/catalog_rows.h"

namespace tintbook {
namespace {

std::u32string Nfkc(std::u32string_view text) {
    return QString::fromUcs4(text.data(), qsizetype(text.size()))
        .normalized(QString::NormalizationForm_KC)
        .toStdU32String();
}

std::string Utf8(std::u32string_view text) {
    return QString::fromUcs4(text.data(), qsizetype(text.size())).toStdString();
}

TEST(NormalizedWidth, AgreesWithNfkcOnEveryFormItTakes) {
    std::u32string each;
    for (char32_t c = 0xFF01; c <= 0xFF5E; ++c)  // full-width ASCII
        each += c;
    for (char32_t c = 0xFF61; c <= 0xFF9F; ++c)  // half-width katakana and punctuation
        each += c;
    each += U'\u3000';
    for (const char32_t c : each) {
        const std::u32string one(1, c);
        EXPECT_EQ(NormalizedWidth(one), Nfkc(one)) << Utf8(one);
    }
}

TEST(NormalizedWidth, ComposesEveryKanaWithASoundMarkAsNfkcDoes) {
    std::u32string bases;
    for (char32_t c = U'ぁ'; c <= U'ゖ'; ++c)
        bases += c;
    for (char32_t c = U'ァ'; c <= U'ヺ'; ++c)
        bases += c;
    bases += U"ゝヽー";
    for (char32_t c = 0xFF66; c <= 0xFF9D; ++c)
        bases += c;
    for (const char32_t base : bases) {
        for (const char32_t mark : {U'\u3099', U'\u309A', U'\uFF9E', U'\uFF9F'}) {
            const std::u32string text{base, mark};
            EXPECT_EQ(NormalizedWidth(text), Nfkc(text)) << Utf8(text);
        }
    }
}

TEST(NormalizedWidth, LeavesEverythingElseAndTypedTextReadsRight) {
    struct Row {
        const char* name;
        std::u32string_view text;
        std::u32string_view normalized;
    };
    const Row rows[] = {
        {"kanji, kana and ASCII stay", U"桜色 さくら サクラ red", U"桜色 さくら サクラ red"},
        {"half-width katakana with sound marks", U"ｺﾞﾌﾝｲﾛ ﾋﾞｬｸﾛｸ ﾎﾟ", U"ゴフンイロ ビャクロク ポ"},
        {"full-width code", U"＃ＦＦ００００", U"#FF0000"},
        {"full-width CSS with an ideographic space", U"ｒｇｂ（２５５　９９　７１）",
         U"rgb(255 99 71)"},
        {"a mark at the start stays", U"\u3099か", U"\u3099か"},
        {"a second mark stays", U"か\u3099\u3099", U"が\u3099"},
        {"a voiced kana takes no second voicing", U"が\u3099", U"が\u3099"},
        {"a mark after a space stays", U" \uFF9E", U" \u3099"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(NormalizedWidth(r.text), r.normalized) << r.name;
        EXPECT_EQ(NormalizedWidth(r.text), Nfkc(r.text)) << r.name;
    }
}

TEST(WithoutLongMark, TakesTheMarksOffVowelsOnly) {
    const std::u32string_view marked = U"āīūēōâîûêôĀĪŪĒŌÂÎÛÊÔ";
    const std::string_view plain = "aiueoaiueoaiueoaiueo";
    for (std::size_t i = 0; i < marked.size(); ++i)
        EXPECT_EQ(WithoutLongMark(marked[i]), char32_t(plain[i])) << i;
    for (const char32_t c : std::u32string_view(U"aOñé桜ー"))
        EXPECT_EQ(WithoutLongMark(c), c);
}

TEST(HepburnOfKana, ReadsKanaAsPeopleWriteIt) {
    struct Row {
        const char* kana;
        const char* hepburn;
    };
    const Row rows[] = {
        {"さくらいろ", "sakurairo"},
        {"てついろ", "tetsuiro"},
        {"ちゃいろ", "chairo"},
        {"しゅいろ", "shuiro"},
        {"ふじいろ", "fujiiro"},
        {"ぢ づ", ""},  // a space is no syllable
        {"ぢづ", "jizu"},
        {"こうじいろ", "koujiiro"},
        {"りきゅうねずみ", "rikyuunezumi"},
        {"びゃくろく", "byakuroku"},
        {"ぐんじょういろ", "gunjouiro"},
        {"しんばしいろ", "shinbashiiro"},
        {"ぎんねずみ", "ginnezumi"},
        // っ doubles the consonant after it, and is t before ch.
        {"かっしょく", "kasshoku"},
        {"にっけいいろ", "nikkeiiro"},
        {"まっちゃいろ", "matchairo"},
        // ん before a vowel or y is n'.
        {"こんあい", "kon'ai"},
        {"きんよう", "kin'you"},
        {"をゔ", "ovu"},
        // Katakana as hiragana; ー lengthens the vowel before it.
        {"テツイロ", "tetsuiro"},
        {"ローズピンク", "roozupinku"},
        {"ファ ティ", ""},
        {"ファティトゥディドゥ", "fatitudidu"},
        {"桜色", ""},
        {"sakura", ""},
        {"", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(HepburnOfKana(r.kana), r.hepburn) << r.kana;
}

TEST(HepburnOfKana, EveryKanaOfTheTranscriptionAndEveryReadingHasOne) {
    // ゐ and ゑ, which no colour name of today uses, are not in the transcription tables.
    for (char32_t c = U'ぁ'; c <= U'ゔ'; ++c) {
        const std::string kana = Utf8(std::u32string(1, c));
        if (c == U'ゐ' || c == U'ゑ' || c == U'っ')
            continue;
        EXPECT_NE(HepburnOfKana(kana), "") << kana;
        EXPECT_NE(RomajiKey(HepburnOfKana(kana)), "") << kana;
    }
    for (std::size_t k = 0; k < 147; ++k) {
        const std::string_view reading = kJisJapaneseRows[k].label;
        EXPECT_NE(RomajiKey(HepburnOfKana(reading)), "") << reading;
    }
}

TEST(RomajiKey, SpellsTheWaysOfTypingOneNameAlike) {
    struct Row {
        const char* name;
        std::vector<const char*> spellings;  // all give the key of the first
    };
    const Row rows[] = {
        {"shi", {"shinbashi", "sinbasi", "shimbashi", "sinnbasi"}},
        {"cha", {"chairo", "tyairo"}},
        {"tsu", {"tetsuiro", "tetuiro"}},
        {"fu", {"fujiiro", "huziiro", "fuziiro", "hujiiro"}},
        {"ja", {"gunjouiro", "gunzyouiro", "gunjyouiro", "gunjoiro", "gunjooiro"}},
        {"ji from ぢ", {"ji", "di", "zi"}},
        {"zu from づ", {"zu", "du"}},
        {"sha", {"kasshoku", "kassyoku"}},
        {"doubled ch", {"matchairo", "macchairo", "mattyairo"}},
        {"long o", {"koujiiro", "kojiiro", "koojiiro", "kouziiro", "kojiro"}},
        {"long u", {"rikyuunezumi", "rikyunezumi"}},
        {"ん", {"kon'ai", "konnai", "konai"}},
        {"ん before n", {"ginnezumi", "ginnnezumi", "ginezumi"}},
        {"を", {"o", "wo"}},
    };
    for (const Row& r : rows) {
        const std::string key = RomajiKey(r.spellings[0]);
        EXPECT_NE(key, "") << r.name;
        for (const char* spelling : r.spellings)
            EXPECT_EQ(RomajiKey(spelling), key) << r.name << ": " << spelling;
    }
}

TEST(RomajiKey, KeepsWhatTellsNamesApart) {
    const std::pair<const char*, const char*> pairs[] = {
        {"sa", "sha"}, {"ka", "kka"},        {"kiro", "kuro"}, {"ta", "cha"},
        {"ha", "fa"},  {"sakura", "zakura"}, {"ei", "e"},      {"nu", "n"},
    };
    for (const auto& [a, b] : pairs)
        EXPECT_NE(RomajiKey(a), RomajiKey(b)) << a << " " << b;
}

TEST(RomajiKey, OnlyLettersAreRomaji) {
    for (const char* text : {"", "'", "#f63", "f63", "sakura1", "さくら", "rgb(1 2 3)", "sa ku"})
        EXPECT_EQ(RomajiKey(text), "") << text;
}

}  // namespace
}  // namespace tintbook
