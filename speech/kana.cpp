#include "speech/kana.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text/utf8.h"

namespace tintbook {
namespace {

struct KanaCode {
    char32_t kana;
    std::string_view code;
};

// The single kana and marks, by position. The katakana table below shares these codes
// position by position.
// clang-format off
constexpr std::array<KanaCode, 82> kHiraganaCodes{{
    {U'\u3000', " "},  // ideographic space
    {U'あ', "AA"},
    {U'い', "IY"},
    {U'う', "UW"},
    {U'え', "EH"},
    {U'お', "OW"},
    {U'か', "kAA"},
    {U'き', "kIY"},
    {U'く', "kUW"},
    {U'け', "kAE"},
    {U'こ', "kOW"},
    {U'さ', "sAA"},
    {U'し', "sIY"},
    {U'す', "sUW"},
    {U'せ', "sEH"},
    {U'そ', "sAO"},
    {U'た', "tAA"},
    {U'ち', "tIY"},
    {U'つ', "tUH"},
    {U'て', "tEH"},
    {U'と', "tAO"},
    {U'な', "nAA"},
    {U'に', "nIY"},
    {U'ぬ', "nUW"},
    {U'ね', "nEH"},
    {U'の', "nAO"},
    {U'は', "hAA"},
    {U'ひ', "hIY"},
    {U'ふ', "hUW"},
    {U'へ', "hEH"},
    {U'ほ', "hOW"},
    {U'ま', "mAA"},
    {U'み', "mIY"},
    {U'む', "mUW"},
    {U'め', "mEH"},
    {U'も', "mOW"},
    {U'や', "yAA"},
    {U'ゆ', "yUW"},
    {U'よ', "yAO"},
    {U'ら', "lAA"},
    {U'り', "lIY"},
    {U'る', "lUW"},
    {U'れ', "lEH"},
    {U'ろ', "lOW"},
    {U'わ', "wAA"},
    {U'を', "wOW"},
    {U'ん', "UHn"},
    {U'が', "gAA"},
    {U'ぎ', "gIY"},
    {U'ぐ', "gUW"},
    {U'げ', "gEH"},
    {U'ご', "gOW"},
    {U'ざ', "zAA"},
    {U'じ', "zIY"},
    {U'ず', "zUW"},
    {U'ぜ', "zEH"},
    {U'ぞ', "zOW"},
    {U'だ', "dAA"},
    {U'ぢ', "dIY"},
    {U'づ', "dUW"},
    {U'で', "dEH"},
    {U'ど', "dOW"},
    {U'ば', "bAA"},
    {U'び', "bIY"},
    {U'ぶ', "bUW"},
    {U'べ', "bEH"},
    {U'ぼ', "bOW"},
    {U'ぱ', "pAA"},
    {U'ぴ', "pIY"},
    {U'ぷ', "pUW"},
    {U'ぺ', "pEH"},
    {U'ぽ', "pAO"},
    {U'ゔ', "pwU"},
    {U'っ', "tIX"},
    {U'ー', "@@"},
    {U'、', ","},
    {U'。', "."},
    {U'ヵ', "kr"},
    {U'ヶ', "rg"},
    {U'ゎ', "wAX"},
    {U'？', "?"},
    {U'！', "!"},
}};
// clang-format on

// Katakana lie 0x60 code points above their hiragana, small kana and ゔ/ヴ included.
constexpr char32_t kKatakanaOffset = U'ア' - U'あ';

// The katakana table is shorter: an ASCII space, then the katakana forms of hiragana
// positions 2 to 74 (あ to っ). The marks after っ are read through the hiragana table only,
// so ヮ, for one, has no code.
constexpr std::size_t kKatakanaPositions = 74;
constexpr std::array<char32_t, kKatakanaPositions> kKatakana = [] {
    std::array<char32_t, kKatakanaPositions> katakana{U' '};
    for (std::size_t p = 1; p < katakana.size(); ++p) {
        katakana[p] = kHiraganaCodes[p].kana + kKatakanaOffset;
    }
    return katakana;
}();

// Zero to nine, for ASCII and full-width digits alike.
constexpr std::array<std::string_view, 10> kDigitCodes{
    "zEHlOW", "IYC", "nIY", "sAAn", "yAOn", "gOW", "lOWk", "nAAm", "hAACh", "kyUW",
};

struct PairCode {
    std::u32string_view pair;
    std::string_view code;
};

// A kana followed by a small kana. The katakana pairs are these, shifted by kKatakanaOffset.
// clang-format off
constexpr std::array<PairCode, 120> kHiraganaPairCodes{{
    {U"きゃ", "kyAA"},
    {U"きぃ", "kyIY"},
    {U"きゅ", "kyUW"},
    {U"きぇ", "kyEH"},
    {U"きょ", "kyOW"},
    {U"しゃ", "SAA"},
    {U"しぃ", "SIY"},
    {U"しゅ", "SUW"},
    {U"しぇ", "SAE"},
    {U"しょ", "SOW"},
    {U"ちゃ", "CAA"},
    {U"ちぃ", "CIY"},
    {U"ちゅ", "CUW"},
    {U"ちぇ", "CEH"},
    {U"ちょ", "CAO"},
    {U"にゃ", "nyAA"},
    {U"にぃ", "nyIY"},
    {U"にゅ", "nyUW"},
    {U"にぇ", "nyEH"},
    {U"にょ", "nyAO"},
    {U"ひゃ", "hyAA"},
    {U"ひぃ", "hyIY"},
    {U"ひゅ", "hyUW"},
    {U"ひぇ", "hyEH"},
    {U"ひょ", "hyAO"},
    {U"みゃ", "myAA"},
    {U"みぃ", "myIY"},
    {U"みゅ", "myUW"},
    {U"みぇ", "myEH"},
    {U"みょ", "myAO"},
    {U"りゃ", "ryAA"},
    {U"りぃ", "ryIY"},
    {U"りゅ", "ryUW"},
    {U"りぇ", "ryEH"},
    {U"りょ", "ryAO"},
    {U"ぎゃ", "gyAA"},
    {U"ぎぃ", "gyIY"},
    {U"ぎゅ", "gyUW"},
    {U"ぎぇ", "gyEH"},
    {U"ぎょ", "gyOW"},
    {U"じゃ", "ZAA"},
    {U"じぃ", "ZIY"},
    {U"じゅ", "ZUW"},
    {U"じぇ", "ZAE"},
    {U"じょ", "ZOW"},
    {U"びゃ", "vyAA"},
    {U"びぃ", "vyIY"},
    {U"びゅ", "vyUW"},
    {U"びぇ", "vyEH"},
    {U"びょ", "vyAO"},
    {U"ぴゃ", "pyAA"},
    {U"ぴぃ", "pyIY"},
    {U"ぴゅ", "pyUW"},
    {U"ぴぇ", "pyEH"},
    {U"ぴょ", "pyAO"},
    {U"ゔぁ", "bwAA"},
    {U"ゔぃ", "bwIY"},
    {U"ゔゅ", "bwUW"},
    {U"ゔぇ", "bwEH"},
    {U"ゔょ", "bwAO"},
    {U"いぃ", "yIY"},
    {U"いぇ", "yEH"},
    {U"うぁ", "wvAA"},
    {U"うぃ", "wvIY"},
    {U"うぅ", "wvUW"},
    {U"うぇ", "wvAE"},
    {U"うぉ", "wvOW"},
    {U"ぐぁ", "gwAX"},
    {U"ぐぃ", "gwIX"},
    {U"ぐぅ", "gwUW"},
    {U"ぐぇ", "gwEY"},
    {U"ぐぉ", "gwOW"},
    {U"くぁ", "kwAX"},
    {U"くぃ", "kwIX"},
    {U"くぅ", "kwUW"},
    {U"くぇ", "kwEY"},
    {U"くぉ", "kwOW"},
    {U"すぁ", "swAA"},
    {U"すぃ", "swIY"},
    {U"すぅ", "swUW"},
    {U"すぇ", "swAE"},
    {U"すぉ", "swOW"},
    {U"つぁ", "tyAA"},
    {U"つぃ", "tyIY"},
    {U"つぅ", "tyUW"},
    {U"つぇ", "tyEH"},
    {U"つぉ", "tyAO"},
    {U"てゃ", "TyAA"},
    {U"てぃ", "TyIY"},
    {U"てゅ", "TyUW"},
    {U"てぇ", "TyEH"},
    {U"てょ", "TyAO"},
    {U"とぁ", "TwAA"},
    {U"とぃ", "TwIY"},
    {U"とぅ", "TwUW"},
    {U"とぇ", "TwEH"},
    {U"とぉ", "TwAO"},
    {U"でゃ", "DyAA"},
    {U"でぃ", "DyIY"},
    {U"でゅ", "DyUW"},
    {U"でぇ", "DyEH"},
    {U"でょ", "DyAO"},
    {U"どぁ", "dyAA"},
    {U"どぃ", "dyIY"},
    {U"どぅ", "dyUW"},
    {U"どぇ", "dyEH"},
    {U"どぉ", "dyAO"},
    {U"ぢゃ", "ZyAA"},
    {U"ぢぃ", "ZyIY"},
    {U"ぢゅ", "ZyUW"},
    {U"ぢぇ", "ZyEH"},
    {U"ぢょ", "ZyAO"},
    {U"ふぁ", "fAO"},
    {U"ふぃ", "fIH"},
    {U"ふぅ", "fUW"},
    {U"ふぇ", "fEH"},
    {U"ふぉ", "fOW"},
    {U"ふゃ", "fyAA"},
    {U"ふゅ", "fyUW"},
    {U"ふょ", "fyAO"},
}};
// clang-format on

// The small kana that join the character before them; っ, ゎ, ヵ and ヶ stand alone.
constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉゃゅょァィゥェォャュョ";

bool IsSmallKana(char32_t c) {
    return kSmallKana.find(c) != std::u32string_view::npos;
}

bool IsKatakana(char32_t c) {
    return c >= U'ァ' && c <= U'ヶ';
}

// Each small kana sits one code point below its full-size form.
char32_t FullSizeKana(char32_t small) {
    return small + 1;
}

std::string_view DigitCode(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return kDigitCodes[c - U'0'];
    }
    if (c >= U'０' && c <= U'９') {
        return kDigitCodes[c - U'０'];
    }
    return {};
}

std::string_view SingleCode(char32_t c) {
    const auto hiragana = std::ranges::find(kHiraganaCodes, c, &KanaCode::kana);
    if (hiragana != kHiraganaCodes.end()) {
        return hiragana->code;
    }
    const auto katakana = std::ranges::find(kKatakana, c);
    if (katakana != kKatakana.end()) {
        return kHiraganaCodes[static_cast<std::size_t>(katakana - kKatakana.begin())].code;
    }
    return DigitCode(c);
}

// A pair written in katakana is looked up by its hiragana form; a pair that mixes the two
// scripts is in neither table.
std::string_view PairCodeOf(std::u32string_view pair) {
    std::array<char32_t, 2> hiragana{pair[0], pair[1]};
    if (std::ranges::all_of(hiragana, IsKatakana)) {
        for (char32_t& c : hiragana) {
            c -= kKatakanaOffset;
        }
    }
    const std::u32string_view key(hiragana.data(), hiragana.size());
    const auto entry = std::ranges::find(kHiraganaPairCodes, key, &PairCode::pair);
    return entry != kHiraganaPairCodes.end() ? entry->code : std::string_view{};
}

// A small kana joins the ordinary character before it. A small kana with no such character
// to join (at the start of the text, or after a pair already made, as in きゃぁ) stands as
// a syllable of its own and is read as its full-size kana: a reader would say it, so it is
// not dropped, and the pair before it keeps its reading.
std::size_t SyllableLength(std::u32string_view text) {
    return text.size() >= 2 && !IsSmallKana(text[0]) && IsSmallKana(text[1]) ? 2 : 1;
}

std::string_view SyllableCode(std::u32string_view syllable) {
    if (syllable.size() == 2) {
        return PairCodeOf(syllable);
    }
    const char32_t c = syllable[0];
    return SingleCode(IsSmallKana(c) ? FullSizeKana(c) : c);
}

}  // namespace

std::string ChangePhone1(std::string_view oneChar) {
    const std::u32string chars = DecodeUtf8(oneChar);
    return chars.size() == 1 ? std::string(SingleCode(chars[0])) : std::string();
}

std::string ChangePhone2(std::string_view twoChars) {
    const std::u32string chars = DecodeUtf8(twoChars);
    return chars.size() == 2 ? std::string(PairCodeOf(chars)) : std::string();
}

std::vector<std::string_view> SyllablePhonemes(std::string_view kana) {
    const std::u32string chars = DecodeUtf8(kana);
    std::u32string_view rest = chars;
    std::vector<std::string_view> codes;
    codes.reserve(chars.size());
    while (!rest.empty()) {
        const std::size_t length = SyllableLength(rest);
        codes.push_back(SyllableCode(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    return codes;
}

std::string JapanesePhonemes(std::string_view kana) {
    std::string phonemes;
    for (std::string_view code : SyllablePhonemes(kana)) {
        phonemes += code;
    }
    return phonemes;
}

}  // namespace tintbook
