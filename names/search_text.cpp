#include "names/search_text.h"

#include <algorithm>
#include <array>
#include <span>

#include "speech/kana.h"

namespace tintbook {
namespace {

// --- width forms ---------------------------------------------------------------------------

constexpr char32_t kFullWidthFirst = U'！';  // U+FF01, full-width "!"
constexpr char32_t kFullWidthLast = U'～';   // U+FF5E, full-width "~"
constexpr char32_t kFullWidthOffset = kFullWidthFirst - U'!';
constexpr char32_t kIdeographicSpace = U'\u3000';
constexpr char32_t kVoicedMark = U'\u3099';  // combining; half-width ﾞ becomes it
constexpr char32_t kSemiVoicedMark = U'\u309A';

// U+FF61 to U+FF9F, half-width katakana and punctuation, as NFKC writes them. The last two are
// the sound marks, which combine with the kana before them.
constexpr char32_t kHalfWidthFirst = U'\uFF61';
constexpr std::u32string_view kHalfWidthForms =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    U"ハヒフヘホマミムメモヤユヨラリルレロワン\u3099\u309A";
static_assert(kHalfWidthForms.size() == 0xFF9F - 0xFF61 + 1);

// Kana whose voiced form follows them at once, and those whose semi-voiced form is one further.
constexpr std::u32string_view kVoicedNext =
    U"かきくけこさしすせそたちつてとはひふへほカキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u32string_view kSemiVoicedSecond = U"はひふへほハヒフヘホ";

struct Composition {
    char32_t base;
    char32_t voiced;
};

// The other kana with a voiced form, away from it in the code chart.
constexpr std::array<Composition, 8> kVoicedElsewhere{{
    {U'う', U'ゔ'},
    {U'ゝ', U'ゞ'},
    {U'ウ', U'ヴ'},
    {U'ワ', U'ヷ'},
    {U'ヰ', U'ヸ'},
    {U'ヱ', U'ヹ'},
    {U'ヲ', U'ヺ'},
    {U'ヽ', U'ヾ'},
}};

bool IsIn(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// The one character a kana and a combining sound mark compose to; 0 when they do not.
char32_t Composed(char32_t base, char32_t mark) {
    if (mark == kSemiVoicedMark)
        return IsIn(kSemiVoicedSecond, base) ? base + 2 : 0;
    if (IsIn(kVoicedNext, base))
        return base + 1;
    const auto other = std::ranges::find(kVoicedElsewhere, base, &Composition::base);
    return other != kVoicedElsewhere.end() ? other->voiced : 0;
}

char32_t WidthForm(char32_t c) {
    if (c >= kFullWidthFirst && c <= kFullWidthLast)
        return c - kFullWidthOffset;
    if (c == kIdeographicSpace)
        return U' ';
    if (c >= kHalfWidthFirst && c - kHalfWidthFirst < kHalfWidthForms.size())
        return kHalfWidthForms[c - kHalfWidthFirst];
    return c;
}

// --- romaji --------------------------------------------------------------------------------

struct Spelling {
    std::string_view from;
    std::string_view to;
};

// Phoneme codes of whole syllables whose Hepburn is not their consonant and vowel read apart.
// clang-format off
constexpr std::array<Spelling, 17> kWholeSyllables{{
    {"sIY", "shi"},
    {"tIY", "chi"},
    {"tUH", "tsu"},
    {"hUW", "fu"},
    {"zIY", "ji"},
    {"dIY", "ji"},   // ぢ
    {"dUW", "zu"},   // づ
    {"wOW", "o"},    // を
    {"fAO", "fa"},   // ふぁ
    {"TyIY", "ti"},  // てぃ
    {"DyIY", "di"},  // でぃ
    {"TwUW", "tu"},  // とぅ
    {"dyUW", "du"},  // どぅ
    {"UHn", "n"},    // ん
    {"pwU", "vu"},   // ゔ
    {"kr", "ka"},    // ヵ
    {"rg", "ke"},    // ヶ
}};

// The consonant part of a phoneme code and its Hepburn.
constexpr std::array<Spelling, 39> kConsonants{{
    {"", ""},
    {"k", "k"},
    {"s", "s"},
    {"t", "t"},
    {"n", "n"},
    {"h", "h"},
    {"m", "m"},
    {"y", "y"},
    {"l", "r"},
    {"w", "w"},
    {"g", "g"},
    {"z", "z"},
    {"d", "d"},
    {"b", "b"},
    {"p", "p"},
    {"f", "f"},
    {"ky", "ky"},
    {"S", "sh"},
    {"C", "ch"},
    {"Z", "j"},
    {"ny", "ny"},
    {"hy", "hy"},
    {"my", "my"},
    {"ry", "ry"},
    {"gy", "gy"},
    {"vy", "by"},  // びゃ
    {"py", "py"},
    {"fy", "fy"},
    {"bw", "v"},   // ゔぁ
    {"wv", "w"},   // うぁ
    {"gw", "gw"},
    {"kw", "kw"},
    {"sw", "sw"},
    {"ty", "ts"},  // つぁ
    {"Ty", "ty"},  // てゃ
    {"Tw", "tw"},  // とぁ
    {"Dy", "dy"},  // でゃ
    {"dy", "dw"},  // どぁ
    {"Zy", "j"},   // ぢゃ
}};

// The vowel that ends a phoneme code and its letter.
constexpr std::array<Spelling, 12> kVowels{{
    {"AA", "a"},
    {"AX", "a"},
    {"IY", "i"},
    {"IX", "i"},
    {"IH", "i"},
    {"UW", "u"},
    {"UH", "u"},
    {"EH", "e"},
    {"AE", "e"},
    {"EY", "e"},
    {"OW", "o"},
    {"AO", "o"},
}};

// Respellings toward one form, tried in this order at each place of a text: longer first.
constexpr std::array<Spelling, 16> kRespellings{{
    {"cchi", "tti"},
    {"cch", "tty"},
    {"shi", "si"},
    {"sh", "sy"},
    {"chi", "ti"},
    {"ch", "ty"},
    {"tsu", "tu"},
    {"fu", "hu"},
    {"ji", "zi"},
    {"jy", "zy"},
    {"j", "zy"},
    {"di", "zi"},
    {"du", "zu"},
    {"wo", "o"},
    {"mb", "nb"},
    {"mp", "np"},
}};
// clang-format on

constexpr std::string_view kSmallTsu = "tIX";  // っ doubles the consonant after it
constexpr std::string_view kLongMark = "@@";   // ー lengthens the vowel before it
constexpr std::string_view kMoraicN = "UHn";

bool IsVowel(char c) {
    return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o';
}

const Spelling* Find(std::span<const Spelling> table, std::string_view from) {
    const auto found = std::ranges::find(table, from, &Spelling::from);
    return found != table.end() ? &*found : nullptr;
}

// The Hepburn of one syllable's phoneme code; empty for a code that is no syllable.
std::string SyllableRomaji(std::string_view code) {
    if (const Spelling* whole = Find(kWholeSyllables, code))
        return std::string(whole->to);
    if (code.size() < 2)
        return {};
    const Spelling* vowel = Find(kVowels, code.substr(code.size() - 2));
    const Spelling* consonant = Find(kConsonants, code.substr(0, code.size() - 2));
    if (!vowel || !consonant)
        return {};
    return std::string(consonant->to) + std::string(vowel->to);
}

}  // namespace

std::u32string NormalizedWidth(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t original : text) {
        const char32_t c = WidthForm(original);
        const bool mark = c == kVoicedMark || c == kSemiVoicedMark;
        if (mark && !out.empty()) {
            if (const char32_t voiced = Composed(out.back(), c)) {
                out.back() = voiced;
                continue;
            }
        }
        out += c;
    }
    return out;
}

char32_t WithoutLongMark(char32_t c) {
    constexpr std::u32string_view kMarked = U"āīūēōâîûêôĀĪŪĒŌÂÎÛÊÔ";
    constexpr std::string_view kPlain = "aiueo";
    const std::size_t at = kMarked.find(c);
    return at == std::u32string_view::npos ? c : char32_t(kPlain[at % kPlain.size()]);
}

std::string HepburnOfKana(std::string_view kana) {
    std::string romaji;
    bool doubleNext = false;
    bool afterN = false;
    for (const std::string_view code : SyllablePhonemes(kana)) {
        if (code == kSmallTsu) {
            doubleNext = true;
            continue;
        }
        if (code == kLongMark) {
            if (!romaji.empty() && IsVowel(romaji.back()))
                romaji += romaji.back();
            continue;
        }
        const std::string syllable = SyllableRomaji(code);
        if (syllable.empty())
            return {};
        // ん before a vowel or y is n', so that kon'ai does not read as ko-na-i.
        if (afterN && (IsVowel(syllable[0]) || syllable[0] == 'y'))
            romaji += '\'';
        if (doubleNext && !IsVowel(syllable[0]))
            romaji += syllable.starts_with("ch") ? 't' : syllable[0];
        romaji += syllable;
        doubleNext = false;
        afterN = code == kMoraicN;
    }
    return romaji;
}

std::string RomajiKey(std::string_view folded) {
    if (!std::ranges::all_of(folded, [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; }))
        return {};
    std::string spelt;
    for (std::size_t i = 0; i < folded.size();) {
        const std::string_view rest = folded.substr(i);
        const auto rule = std::ranges::find_if(
            kRespellings, [rest](const Spelling& s) { return rest.starts_with(s.from); });
        if (rule != kRespellings.end()) {
            spelt += rule->to;
            i += rule->from.size();
        } else {
            if (rest[0] != '\'')
                spelt += rest[0];
            ++i;
        }
    }
    // A long vowel and ん, however they are written, as one letter.
    std::string key;
    for (const char c : spelt) {
        const bool repeated = !key.empty() && (c == key.back() && (IsVowel(c) || c == 'n'));
        const bool longO = !key.empty() && c == 'u' && key.back() == 'o';
        if (!repeated && !longO)
            key += c;
    }
    return key;
}

}  // namespace tintbook
