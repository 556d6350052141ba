// The index of catalog colours: what it holds, the nearest names, and the name search.
#include "names/nearest_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "color/css.h"
#include "names/catalog_rows.h"

namespace tintbook {
namespace {

// Checks the finished colour index from outside, through its public calls only. Find, BruteNearest
// and FirstHits turn index contents or results into something a test can compare. EveryCatalogRow
// supplies the source tables for the coverage check, plain scans give the answers the two nearest
// searches must reproduce, and tables of typed texts fix the order of search hits. The tests share
// the one index that Index() returns and only read it, so they can run in any order. The random
// tests use fixed seeds, so a failure comes back on the next run.
const NameIndex& Index() {
    return NameIndex::Catalogs();
}

// Scans the whole catalog because its entries are not in index order. A null result is an answer,
// not an error: it says the row was left out of the index, and the callers test for exactly that.
const NamedColor* Find(NameCatalog catalog, SwatchFamily family, int index) {
    for (const NamedColor& e : Index().entries(catalog)) {
        // The index alone does not identify a row. The web catalog mixes three families with
        // overlapping numbers, so 134 can be a CRA, an ERA or a WRA swatch.
        if (e.family == family && e.index == index)
            return &e;
    }
    return nullptr;
}

// Where a table row should land in the index and the colour it must have there. It carries no
// name, as the coverage test compares colours.
struct SourceRow {
    NameCatalog catalog;
    SwatchFamily family;
    int index;
    Color color;
};

// Every row the index is built from, straight from the tables.
std::vector<SourceRow> EveryCatalogRow() {
    std::vector<SourceRow> rows;
    // The bounds are inclusive, so this takes 151 rows. A table that grows needs its bound here
    // changed too, or the new rows go unchecked.
    for (int k = 0; k <= 150; ++k)
        rows.push_back({NameCatalog::Web, SwatchFamily::CRA, k, kWebColorRows[k].fill()});
    // The English table is split between two catalogs: rows 122 to 137, the standard 16, count as
    // web colours, while rows 0 to 121 go to the JIS English catalog below. The family stays ERA
    // in both.
    for (int k = 122; k <= 137; ++k)
        rows.push_back({NameCatalog::Web, SwatchFamily::ERA, k, kJisEnglishRows[k].fill()});
    // The grid counts from 1, unlike the tables: 6 levels in each of 3 channels give cells 1 to
    // 216.
    for (int n = 1; n <= 216; ++n)
        rows.push_back({NameCatalog::Web, SwatchFamily::WRA, n, WebSafeColor(n)});
    for (int k = 0; k <= 121; ++k)
        rows.push_back({NameCatalog::JisEnglish, SwatchFamily::ERA, k, kJisEnglishRows[k].fill()});
    // Stops at 146, the last of the 147 JIS rows. Later rows of the same table, such as 149, must
    // stay out of the index.
    for (int k = 0; k <= 146; ++k)
        rows.push_back(
            {NameCatalog::JisJapanese, SwatchFamily::JRA, k, kJisJapaneseRows[k].fill()});
    return rows;
}

TEST(NameIndex, EveryCatalogRowIsInTheIndexOrRepeatsAnEntryOfItsColour) {
    // Each row has two valid outcomes: it is found under its own swatch with its own colour, or it
    // is absent and another entry of its catalog carries the colour.
    for (const SourceRow& row : EveryCatalogRow()) {
        const NamedColor* own = Find(row.catalog, row.family, row.index);
        if (own) {
            EXPECT_EQ(own->color, row.color) << own->name;
            continue;
        }
        // The substitute has to be in the row's own catalog. The same colour in another catalog
        // would not help, since nearest names are looked up one catalog at a time.
        const auto entries = Index().entries(row.catalog);
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                [&](const NamedColor& e) { return e.color == row.color; }))
            << "row " << row.index << " left out without a stand-in";
    }
    // Nothing from page 3 beyond the 147 JIS rows.
    for (const NamedColor& e : Index().entries(NameCatalog::JisJapanese))
        EXPECT_LE(e.index, 146);
}

TEST(NameIndex, EntriesKnowTheirSwatchAndNames) {
    // One swatch and what the index should hold for it. Where `listed` is false the two expected
    // texts are left empty and are not compared.
    struct Row {
        const char* name;
        NameCatalog catalog;
        SwatchFamily family;
        int index;
        bool listed;
        const char* entryName;
        const char* alias;
    };
    const Row rows[] = {
        {"page 1 name", NameCatalog::Web, SwatchFamily::CRA, 39, true, "DarkSlateGray",
         "濃石板灰色"},
        {"the label's star is dropped", NameCatalog::Web, SwatchFamily::CRA, 15, true, "MintCream",
         "ハッカクリーム色"},
        {"same colour, another name: both stay", NameCatalog::Web, SwatchFamily::CRA, 42, true,
         "Cyan", "シアン青緑色"},
        {"starred repeat of a name and colour", NameCatalog::Web, SwatchFamily::CRA, 43, false, "",
         ""},
        {"standard 16 with a name of its own", NameCatalog::Web, SwatchFamily::ERA, 134, true,
         "Navy", "ネイビイ"},
        {"standard 16 repeating page 1", NameCatalog::Web, SwatchFamily::ERA, 137, false, "", ""},
        {"web-safe cell of its own colour: no name", NameCatalog::Web, SwatchFamily::WRA, 14, true,
         "", ""},
        {"web-safe cell a name already has", NameCatalog::Web, SwatchFamily::WRA, 1, false, "", ""},
        {"JIS English", NameCatalog::JisEnglish, SwatchFamily::ERA, 0, true, "RosePink",
         "ローズピンク"},
        {"JIS English sharing a code", NameCatalog::JisEnglish, SwatchFamily::ERA, 16, true,
         "TomatoRed", "トマトレッド"},
        {"JIS Japanese with its reading", NameCatalog::JisJapanese, SwatchFamily::JRA, 2, true,
         "桜色", "さくらいろ"},
        {"JIS Japanese sharing a code", NameCatalog::JisJapanese, SwatchFamily::JRA, 144, true,
         "鉄黒", "てつぐろ"},
        {"rainbow is not a JIS name", NameCatalog::JisJapanese, SwatchFamily::JRA, 149, false, "",
         ""},
    };
    for (const Row& r : rows) {
        const NamedColor* e = Find(r.catalog, r.family, r.index);
        // An assertion rather than an expectation, so a wrong presence ends the test here. After
        // it, a null entry can only be a row meant to be absent, which the next check skips before
        // anything is dereferenced.
        ASSERT_EQ(e != nullptr, r.listed) << r.name;
        if (!e)
            continue;
        EXPECT_EQ(e->name, r.entryName) << r.name;
        EXPECT_EQ(e->alias, r.alias) << r.name;
    }
}

// The nearest three by a plain scan over every entry, one a colour: what the pruned search must
// agree with.
std::array<NearMatch, 3> BruteNearest(NameCatalog catalog, const CieLab& lab) {
    std::vector<NearMatch> all;
    for (const NamedColor& e : Index().entries(catalog)) {
        // Skips entries that repeat a colour, as Nearest does. Otherwise Aqua and Cyan would take
        // two of the three places at the same distance.
        if (!e.repeatsColor)
            all.push_back({&e, Ciede2000(lab, e.lab)});
    }
    // Equal distances are settled by catalog order. std::sort does not keep equal elements in
    // their old order, so without this second key the expected entry could vary.
    std::sort(all.begin(), all.end(), [](const NearMatch& a, const NearMatch& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.entry->order < b.entry->order;
    });
    // Relies on each catalog having at least three different colours; with fewer, these reads
    // would run past the end.
    return {all[0], all[1], all[2]};
}

TEST(NameIndex, NearestAgreesWithAScanOfEveryEntry) {
    // The seed fixes the generator's numbers. How the distribution maps them to levels is up to
    // the standard library, so the colours tested may differ between platforms but not between
    // runs on one.
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> level(0, 255);
    for (int i = 0; i < 10000; ++i) {
        // The order in which the three draws are evaluated is unspecified, so red and blue may
        // swap between builds. The test holds for any colour, so this does not matter.
        const Color c = RGB(level(random), level(random), level(random));
        const CieLab lab = CieLabFromColor(c);
        for (NameCatalog catalog : kNameCatalogs) {
            const std::array<NearMatch, 3> fast = Index().Nearest(catalog, lab);
            const std::array<NearMatch, 3> brute = BruteNearest(catalog, lab);
            for (std::size_t k = 0; k < 3; ++k) {
                // Compares pointers, so both searches must return the very same entry, not just
                // one of equal colour. This also checks how ties are settled.
                ASSERT_EQ(fast[k].entry, brute[k].entry) << CodeText(c) << " place " << k;
                // No tolerance is allowed: pruning may skip entries, but it must not change the
                // distance reported for those it keeps.
                ASSERT_EQ(fast[k].distance, brute[k].distance) << CodeText(c) << " place " << k;
            }
        }
    }
}

TEST(NameIndex, NearestPassingATestAgreesWithAScan) {
    // The test the contrast suggestion uses: 4.5:1 against a background.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> level(0, 255);
    for (int i = 0; i < 2000; ++i) {
        const Color text = RGB(level(random), level(random), level(random));
        // Only the luminance of the background matters to the test below, so the colour itself is
        // not kept.
        const double background =
            RelativeLuminance(RGB(level(random), level(random), level(random)));
        // By the WCAG formula, a white background of luminance 1 admits entries up to about 0.183,
        // as 1.05 / 4.5 - 0.05 = 0.183. A black one admits those from 0.175 up, as 4.5 * 0.05 -
        // 0.05 = 0.175.
        const auto passes = [background](const NamedColor& e) {
            return ContrastRatio(e.luminance, background) >= 4.5;
        };
        const CieLab lab = CieLabFromColor(text);
        // Stays empty until an entry passes, so it also records whether there is any answer at
        // all.
        std::optional<NearMatch> brute;
        for (NameCatalog catalog : kNameCatalogs) {
            for (const NamedColor& e : Index().entries(catalog)) {
                const double d = Ciede2000(lab, e.lab);
                // Equal distances go to the earlier catalog, then to the earlier entry in it.
                // Repeated colours need no filter here: they have the distance and luminance of
                // their first entry and lose the tie to it.
                if (passes(e) && (!brute || d < brute->distance ||
                                  (d == brute->distance && e.catalog < brute->entry->catalog) ||
                                  (d == brute->distance && e.catalog == brute->entry->catalog &&
                                   e.order < brute->entry->order)))
                    brute = NearMatch{&e, d};
            }
        }
        const std::optional<NearMatch> fast = Index().NearestWhere(lab, passes);
        // Must come before the distance check: once both agree on having a value, reading `brute`
        // under `if (fast)` is valid.
        ASSERT_EQ(fast.has_value(), brute.has_value()) << CodeText(text);
        if (fast) {
            ASSERT_EQ(fast->distance, brute->distance) << CodeText(text);
            ASSERT_TRUE(passes(*fast->entry)) << CodeText(text);
        }
    }
    // A test that refuses every entry must give an empty result, not the nearest entry regardless.
    // The Lab value is a mid grey, but any colour would do.
    EXPECT_FALSE(Index().NearestWhere({50, 0, 0}, [](const NamedColor&) { return false; }));
}

TEST(NameIndex, NearestNamesOfKnownColours) {
    struct Row {
        const char* name;
        Color color;
        NameCatalog catalog;
        const char* first;
        const char* word;
    };
    const Row rows[] = {
        {"a page 1 colour is its own nearest", RGB(0x2F, 0x4F, 0x4F), NameCatalog::Web,
         "DarkSlateGray", "一致"},
        {"cherry blossom", RGB(0xFB, 0xDA, 0xDE), NameCatalog::JisJapanese, "桜色", "一致"},
        {"one step off is still the same", RGB(0xFB, 0xDA, 0xDF), NameCatalog::JisJapanese, "桜色",
         "一致"},
        {"a web-safe cell has no name", RGB(0x33, 0x66, 0x99), NameCatalog::Web, "", "一致"},
        {"JIS English has no pure red", RGB(255, 0, 0), NameCatalog::JisEnglish, "ChineseRed",
         "遠い"},
    };
    for (const Row& r : rows) {
        // The array is a temporary and the match is copied out of it. Its entry pointer stays
        // valid because it points into the index, not into the array.
        const NearMatch m = Index().Nearest(r.catalog, CieLabFromColor(r.color))[0];
        // A grid cell is found like any other entry but has an empty name, which is why one row
        // expects "".
        EXPECT_EQ(m.entry->name, r.first) << r.name;
        EXPECT_EQ(ClosenessWord(m.distance), r.word) << r.name << " " << m.distance;
    }
}

TEST(NameIndex, NearestListsShowAColourOnceWithEveryNameOfIt) {
    struct Row {
        const char* name;
        NameCatalog catalog;
        Color color;
        SwatchFamily family;  // of the entry shown: the first of the colour in catalog order
        int index;
        const char* names;
        const char* aliases;
    };
    const Row rows[] = {
        // The standard 16 Aqua repeats page 1's name as well, and adds nothing.
        {"Aqua and Cyan", NameCatalog::Web, RGB(0, 255, 255), SwatchFamily::CRA, 41, "Aqua / Cyan",
         "淡緑青色 / シアン青緑色"},
        {"Fuchsia and Magenta", NameCatalog::Web, RGB(255, 0, 255), SwatchFamily::CRA, 85,
         "Fuchsia / Magenta", "明るい紫紅色 / マゼンタ赤紫色"},
        {"page 1 and the standard 16", NameCatalog::Web, RGB(0, 0, 0x80), SwatchFamily::CRA, 74,
         "NavyBlue / Navy", "濃紺色 / ネイビイ"},
        {"JIS English", NameCatalog::JisEnglish, RGB(0xDF, 0x34, 0x47), SwatchFamily::ERA, 15,
         "Red / TomatoRed", "レッド / トマトレッド"},
        {"JIS Japanese", NameCatalog::JisJapanese, RGB(0x2A, 0x2A, 0x2A), SwatchFamily::JRA, 143,
         "黒 / 鉄黒", "くろ / てつぐろ"},
        {"a colour of one name", NameCatalog::JisJapanese, RGB(0xFB, 0xDA, 0xDE), SwatchFamily::JRA,
         2, "桜色", "さくらいろ"},
    };
    for (const Row& r : rows) {
        const auto nearest = Index().Nearest(r.catalog, CieLabFromColor(r.color));
        EXPECT_EQ(nearest[0].entry->family, r.family) << r.name;
        EXPECT_EQ(nearest[0].entry->index, r.index) << r.name;
        EXPECT_EQ(nearest[0].entry->names, r.names) << r.name;
        EXPECT_EQ(nearest[0].entry->aliases, r.aliases) << r.name;
        // Exactly zero can be expected, as the colour asked for is the entry's own and both Lab
        // values come from the same numbers.
        EXPECT_EQ(nearest[0].distance, 0) << r.name;
        // If a repeated colour were listed separately, Cyan would follow Aqua here at distance 0.
        EXPECT_GT(nearest[1].distance, 0) << r.name << ": the colour takes one place";
    }
}

TEST(ClosenessWord, Boundaries) {
    struct Row {
        double distance;
        const char* word;
    };
    // Each limit is tried just below and exactly on it, since a limit belongs to the farther word:
    // 0.4999 is still 一致, 0.5 is already ほぼ同じ.
    const Row rows[] = {
        {0, "一致"}, {0.4999, "一致"}, {0.5, "ほぼ同じ"}, {1.9999, "ほぼ同じ"},
        {2, "近い"}, {4.9999, "近い"}, {5, "遠い"},       {80, "遠い"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ClosenessWord(r.distance), r.word) << r.distance;
}

TEST(FoldedName, FoldsWhatUsersTypeDifferently) {
    struct Row {
        const char* text;
        const char* folded;
    };
    // The long mark ー survives folding while ・ is dropped. The literal with the stray byte is
    // split because a hex escape takes in every hex digit after it, so "\xffb" would swallow the
    // b. A sequence cut short gives one U+FFFD per byte, hence two for "\xE6\xA1".
    const Row rows[] = {
        {"Dark Slate Gray", "darkslategray"},
        {"dark-slate_gray*", "darkslategray"},
        {"ＤａｒｋＳｌａｔｅ　Ｇｒａｙ", "darkslategray"},
        {"サクライロ", "さくらいろ"},
        {"ローズ・ピンク", "ろーずぴんく"},
        {"桜色", "桜色"},
        {"a\xff"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xE6\xA1", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FoldedName(r.text), r.folded) << r.text;
}

// The first few hits of a search as "family index" texts, "#code" for a bare colour.
std::vector<std::string> FirstHits(std::string_view text, std::size_t count) {
    std::vector<std::string> out;
    // The search runs with its default limit. If it finds fewer hits than `count`, the list is
    // simply shorter and the caller's comparison fails.
    for (const SearchHit& h : Index().Search(text)) {
        if (out.size() == count)
            break;
        // A hit without an entry is a colour read from CSS text that no row has, so its code
        // stands in for a swatch: "#f64" gives "#FF6644".
        if (!h.entry) {
            out.push_back(CssHexUpper(h.color));
            continue;
        }
        // Indexed by the value of the enum, so the order must match SwatchFamily; a family added
        // there needs its text here.
        static constexpr std::array<const char*, 4> kFamilies{"CRA", "ERA", "JRA", "WRA"};
        out.push_back(std::string(kFamilies[std::size_t(h.entry->family)]) + " " +
                      std::to_string(h.entry->index));
    }
    return out;
}

TEST(NameSearch, BestMatchesFirst) {
    struct Row {
        const char* text;
        std::vector<std::string> first;
    };
    // Several texts reach one row by different routes. "darkslategrey" is no catalog name but is a
    // CSS spelling of 2F4F4F, the colour of CRA 39. hsl(9 100% 64%) has chroma 0.72 and lowest
    // channel 0.28, so green is 0.28 + 0.72 * 9 / 60 = 0.388, giving 255, 99, 71, the same tomato
    // as the rgb() texts.
    const Row rows[] = {
        {"tomato", {"CRA 103"}},
        {"Tomato", {"CRA 103"}},
        {"ｔｏｍａｔｏ", {"CRA 103"}},
        // Three-digit codes of 0, 3, 6, 9, c, f are web-safe cells; others stand for themselves.
        {"#f63", {"WRA 194"}},
        {"f63", {"WRA 194"}},
        {"#f64", {"#FF6644"}},
        {"f64", {"#FF6644"}},
        {"2F4F4F", {"CRA 39"}},
        {"#2f4f4f", {"CRA 39"}},
        {"rgb(255 99 71)", {"CRA 103"}},
        {"rgb(255, 99, 71)", {"CRA 103"}},
        {"hsl(9 100% 64%)", {"CRA 103"}},
        {"Dark Slate Gray", {"CRA 39"}},
        {"darkslategray", {"CRA 39"}},
        {"DARK SLATE GRAY", {"CRA 39"}},
        {"darkslategrey", {"CRA 39"}},
        {"濃石板灰色", {"CRA 39"}},
        {"桜色", {"JRA 2"}},
        {"さくらいろ", {"JRA 2"}},
        {"サクライロ", {"JRA 2"}},
        {"ローズピンク", {"ERA 0"}},
        {"Rose Pink", {"ERA 0"}},
        // Names first, page 1 before JIS English.
        {"Red", {"CRA 106", "ERA 15"}},
        // The exact name (the standard 16 Navy), then the page-1 row of its colour.
        {"navy", {"ERA 134", "CRA 74"}},
        // Both Cyans by name, then Aqua, which shares page 1's colour.
        {"cyan", {"CRA 42", "ERA 82", "CRA 41"}},
        // Names beginning with the text, in page order.
        {"slate", {"CRA 64", "CRA 84"}},
        // No named row has 663399; a web-safe cell does.
        {"rebeccapurple", {"WRA 82"}},
        {"さくら", {"JRA 2"}},
    };
    // Asks for as many hits as the row lists, so only the head of the result is fixed and later
    // hits may change freely.
    for (const Row& r : rows)
        EXPECT_EQ(FirstHits(r.text, r.first.size()), r.first) << r.text;
}

TEST(NameSearch, JapaneseNamesHoweverTheyAreTyped) {
    struct Row {
        const char* name;
        const char* text;
        const char* first;
    };
    // The variants meet in RomajiKey. "koujiiro" becomes "kouziiro", then loses the u after o and
    // the second i: "koziro", just as "kojiiro" does. "matchairo" and "macchairo" both become
    // "mattyairo", and "Shimbashi" becomes "sinbasi", which begins the key "sinbasiro" of
    // "sinbasiiro". "kon'ai" and "konnai" both end as "konai".
    const Row rows[] = {
        {"romaji, the start of a reading", "sakura", "JRA 2"},
        {"romaji, a whole reading", "sakurairo", "JRA 2"},
        {"romaji with a hyphen", "sakura-iro", "JRA 2"},
        {"romaji in words", "Sakura Iro", "JRA 2"},
        {"romaji in capitals", "SAKURAIRO", "JRA 2"},
        {"romaji in mixed case with spaces about", "  SaKuRa  iRo ", "JRA 2"},
        {"full-width romaji", "ｓａｋｕｒａ", "JRA 2"},
        {"full-width romaji with an ideographic space", "Ｓａｋｕｒａ　Ｉｒｏ", "JRA 2"},
        {"Hepburn tsu", "tetsuiro", "JRA 87"},
        {"input-method tu", "tetuiro", "JRA 87"},
        {"Hepburn cha", "chairo", "JRA 42"},
        {"input-method tya", "tyairo", "JRA 42"},
        {"Hepburn shi", "shinbashi", "JRA 91"},
        {"input-method si", "sinbasiiro", "JRA 91"},
        {"Hepburn m before b", "Shimbashi", "JRA 91"},
        {"Hepburn shu", "shuiro", "JRA 14"},
        {"input-method syu", "syuiro", "JRA 14"},
        {"long o as ou", "koujiiro", "JRA 44"},
        {"long o as oo", "koojiiro", "JRA 44"},
        {"long o with a macron", "kōjiiro", "JRA 44"},
        {"long o with a circumflex", "kôjiiro", "JRA 44"},
        {"long o as o", "kojiiro", "JRA 44"},
        {"long o in capitals with a macron", "KŌJIIRO", "JRA 44"},
        {"long u with a macron", "rikyūnezumi", "JRA 137"},
        {"long u as u", "rikyunezumi", "JRA 137"},
        {"ji", "gunjō", "JRA 111"},
        {"input-method zyo", "gunzyou", "JRA 111"},
        {"doubled consonant", "kasshoku", "JRA 47"},
        {"doubled ch, Hepburn", "matchairo", "JRA 69"},
        {"doubled ch, input method", "macchairo", "JRA 69"},
        {"doubled t before ya", "mattya", "JRA 69"},
        {"ん before a vowel with an apostrophe", "kon'ai", "JRA 115"},
        {"ん before a vowel typed nn", "konnai", "JRA 115"},
        {"ん before n typed nnn", "ginnnezumi", "JRA 134"},
        {"fu as hu", "huziiro", "JRA 116"},
        {"a word inside a reading", "bashi", "JRA 91"},
        {"a whole reading is before one that begins with it", "aka", "JRA 13"},
        {"katakana", "テツイロ", "JRA 87"},
        {"half-width katakana", "ﾃﾂｲﾛ", "JRA 87"},
        {"half-width katakana with sound marks", "ｺﾞﾌﾝｲﾛ", "JRA 131"},
        {"half-width small kana", "ﾋﾞｬｸﾛｸ", "JRA 77"},
        {"hiragana with a combining sound mark", "こ\u3099ふんいろ", "JRA 131"},
        {"full-width name", "ＲＥＤ", "CRA 106"},
        {"full-width code", "＃ＦＦ００００", "CRA 106"},
        {"full-width CSS", "ｒｇｂ（２５５　９９　７１）", "CRA 103"},
        {"English names are not read as romaji", "Cyan", "CRA 42"},
    };
    for (const Row& r : rows) {
        const std::vector<std::string> hits = FirstHits(r.text, 1);
        // Compares whole lists, so a search that finds nothing shows up as a failed row instead of
        // a read from an empty vector.
        EXPECT_EQ(hits, std::vector<std::string>{r.first}) << r.name << ": " << r.text;
    }
}

TEST(NameSearch, RomajiThatIsNoReadingFindsNothing) {
    // A typed key has to lie within a reading, not the other way round, so "sakurax" fails
    // although it starts like one. The digit in "sakura1" leaves it with no romaji key, and "shhh"
    // becomes "syhh", which is no part of a reading.
    for (const char* text : {"sakurax", "tetsuirox", "qqq", "ｘｙｚ", "sakura1", "kyakya", "shhh"})
        EXPECT_TRUE(Index().Search(text).empty()) << text;
}

TEST(NameSearch, CandidatesFollowTheBestMatch) {
    // A typed colour no row has: the colour itself, then rows nearest to it.
    const std::vector<SearchHit> hits = Index().Search("#f64");
    // Ends the test if there are too few hits, because hits[0] is read next and the loop needs
    // some rows to compare.
    ASSERT_GT(hits.size(), 3u);
    EXPECT_EQ(hits[0].entry, nullptr);
    // The short code doubles each digit, so f64 is FF6644, and the distances below are measured
    // from that colour.
    const CieLab lab = CieLabFromColor(RGB(0xFF, 0x66, 0x44));
    double previous = 0;
    for (std::size_t k = 1; k < hits.size(); ++k) {
        ASSERT_NE(hits[k].entry, nullptr);
        const double d = Ciede2000(lab, hits[k].entry->lab);
        // Distances may stay equal but must not fall. Starting from 0 lets the first row pass at
        // any distance.
        EXPECT_GE(d, previous) << k;
        previous = d;
    }
    // With no limit given, 12 is the most a search may return. The line below expects exactly 5,
    // so it needs at least five rows that match ろ.
    EXPECT_LE(Index().Search("a").size(), 12u);
    EXPECT_EQ(Index().Search("ろ", 5).size(), 5u);
}

TEST(NameSearch, UnreadableTextFindsNothing) {
    // Each text fails in its own way: spaces fold to nothing, rgb() lacks a channel, five digits
    // are no CSS code length, and stray bytes become U+FFFD, which no name holds. Empty text needs
    // care, as it would otherwise count as the start of every name.
    const char* rows[] = {"", "   ", "xyz123", "rgb(1, 2)", "#12345", "\xff\xfe", "webcolor"};
    for (const char* text : rows)
        EXPECT_TRUE(Index().Search(text).empty()) << text;
}

TEST(NameSearch, AnyTextIsReadOrRefusedWithoutHarm) {
    // Pieces of colour text and of names, broken UTF-8 and stray bytes, thrown together: every
    // search ends with a list of valid hits or none (the sanitizer builds watch the rest).
    const std::vector<std::string> pieces = {"rgb(",
                                             "hsl(",
                                             "rgba(",
                                             ")",
                                             "#",
                                             "f",
                                             "63",
                                             "255",
                                             "-",
                                             "+",
                                             ".",
                                             "e",
                                             "9",
                                             "%",
                                             ",",
                                             "/",
                                             " ",
                                             "deg",
                                             "turn",
                                             "1e308",
                                             "nan",
                                             "inf",
                                             "slate",
                                             "ｔ",
                                             "さくら",
                                             "色",
                                             "\xff",
                                             "\xe3\x81",
                                             "\x80",
                                             "\t",
                                             std::string(1, '\0')};
    std::mt19937 random(99);
    // The upper bound of this distribution is inclusive, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    // Zero pieces is a valid draw, so the empty text comes up among the random ones too.
    std::uniform_int_distribution<int> length(0, 8);
    for (int i = 0; i < 20000; ++i) {
        // A std::string keeps its length apart from its bytes, so a text with the NUL piece in it
        // reaches the search whole instead of ending there.
        std::string text;
        // The length is drawn once, in the loop's first clause; drawing it in the condition would
        // change the count on every pass.
        for (int n = length(random); n > 0; --n)
            text += pieces[pick(random)];
        for (const SearchHit& hit : Index().Search(text, 5)) {
            // A bare colour has no entry to compare with. For a catalog row the hit's colour must
            // be the row's own, even when the row was found by name or as a near neighbour of the
            // typed colour.
            if (hit.entry) {
                ASSERT_EQ(hit.entry->color, hit.color) << text;
            }
        }
    }
}

}  // namespace
}  // namespace tintbook
