// The catalog tables checked as data: sizes, codes against fills, positions against the
// label columns they stand beside.
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "catalogs/catalog_layout.h"
#include "catalogs/catalog_rows.h"

namespace tintbook {
namespace {

// Checks the three catalog tables against their label columns and against fixed expectations.
// Rules that hold for each table are tested in loops over kCatalogs; other tests name rows by
// index, so inserting or moving a row means going through those indexes too. The checksum test
// notices a change in any field that CanonicalText writes out, while the tests of single rules
// show what such a change broke.
struct Catalog {
    const char* name;
    std::span<const CatalogRow> rows;
    std::span<const LabelColumn> columns;
};

const Catalog kCatalogs[] = {
    {"web", kWebColorRows, kWebColumns},
    {"JIS English", kJisEnglishRows, kJisEnglishColumns},
    {"JIS Japanese", kJisJapaneseRows, kJisJapaneseColumns},
};

TEST(CatalogData, Sizes) {
    EXPECT_EQ(kWebColorRows.size(), 151u);
    EXPECT_EQ(kJisEnglishRows.size(), 122u + 16u);
    EXPECT_EQ(kJisJapaneseRows.size(), 147u + 7u + 5u);
    EXPECT_EQ(kWebColorRows[150].label, "GoldenRod");
    EXPECT_EQ(kWebColorRows[150].nameShown, "黄花色");
}

TEST(CatalogData, EveryCodeLabelIsItsFillInUpperCaseButOne) {
    for (const Catalog& c : kCatalogs) {
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const CatalogRow& row = c.rows[k];
            // The table is recognised by its address, not its name. Row 63 has the one code
            // written in lower case, while CodeText gives upper case, so its text and its fill are
            // checked apart.
            const bool theLowerCaseLabel = c.rows.data() == kWebColorRows.data() && k == 63;
            if (theLowerCaseLabel) {
                EXPECT_EQ(row.code, "8470ff");
                EXPECT_EQ(CodeText(row.fill()), "8470FF");
            } else {
                EXPECT_EQ(CodeText(row.fill()), row.code) << c.name << " row " << k;
            }
        }
    }
}

TEST(CatalogData, RowsThatShareACodeKeepTheirOwnNames) {
    struct Pair {
        std::span<const CatalogRow> rows;
        std::size_t a, b;
    };
    const Pair pairs[] = {
        {kWebColorRows, 41, 42},      {kWebColorRows, 85, 86},     {kWebColorRows, 28, 43},
        {kJisEnglishRows, 15, 16},    {kJisEnglishRows, 53, 55},   {kJisEnglishRows, 89, 90},
        {kJisEnglishRows, 108, 109},  {kJisEnglishRows, 120, 121}, {kJisJapaneseRows, 60, 61},
        {kJisJapaneseRows, 143, 144},
    };
    for (const Pair& p : pairs) {
        // A colour alone does not identify a row: these pairs share a fill and differ in label, so
        // a pick has to carry the row's index.
        EXPECT_EQ(p.rows[p.a].fill(), p.rows[p.b].fill()) << p.a << "/" << p.b;
        EXPECT_NE(p.rows[p.a].label, p.rows[p.b].label) << p.a << "/" << p.b;
    }
}

TEST(CatalogData, RowsThatShareANameKeepTheirOwnFills) {
    EXPECT_EQ(kJisJapaneseRows[121].nameShown, kJisJapaneseRows[127].nameShown);
    EXPECT_NE(kJisJapaneseRows[121].fill(), kJisJapaneseRows[127].fill());
    EXPECT_NE(kJisJapaneseRows[121].spoken, kJisJapaneseRows[127].spoken);
    // Row 121 closes the labelled names and row 122 opens the standard 16, so this pair spans both
    // groups.
    EXPECT_EQ(kJisEnglishRows[121].nameShown, kJisEnglishRows[122].nameShown);
    EXPECT_NE(kJisEnglishRows[121].fill(), kJisEnglishRows[122].fill());
}

TEST(CatalogData, StarredLabelsNeverReachTheNameShownOrTheSpeech) {
    const std::set<std::size_t> starred{15, 43, 52, 60, 63, 78, 107, 124, 131, 132, 146, 147};
    for (std::size_t k = 0; k < kWebColorRows.size(); ++k) {
        const CatalogRow& row = kWebColorRows[k];
        // Compares both ways: a listed row without its star fails, and so does a star on a row not
        // listed.
        EXPECT_EQ(row.label.ends_with('*'), starred.contains(k)) << k;
        EXPECT_EQ(row.nameShown.find('*'), std::string_view::npos) << k;
        EXPECT_EQ(row.spoken.find('*'), std::string_view::npos) << k;
    }
}

TEST(CatalogData, EveryRowHasANameAndSomethingToSay) {
    for (const Catalog& c : kCatalogs) {
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            EXPECT_FALSE(c.rows[k].nameShown.empty()) << c.name << " row " << k;
            EXPECT_FALSE(c.rows[k].spoken.empty()) << c.name << " row " << k;
        }
    }
}

// Each label column covers its rows once, and row n of a column sits about 12 pixels below
// row n - 1, beside its line: a swapped or misplaced row shows up here.
TEST(CatalogData, SwatchesStandBesideTheirLabelLines) {
    for (const Catalog& c : kCatalogs) {
        std::set<int> covered;
        for (const LabelColumn& col : c.columns) {
            const CatalogRow& first = c.rows[std::size_t(col.first)];
            for (int k = col.first; k <= col.last; ++k) {
                const CatalogRow& row = c.rows[std::size_t(k)];
                // The insert reports false for a row that an earlier column already took, which
                // catches overlapping ranges.
                EXPECT_TRUE(covered.insert(k).second) << c.name << " row " << k;
                EXPECT_EQ(row.left, first.left) << c.name << " row " << k;
                // Measured from the column's first row, so deviations cannot add up: row 12 in the
                // column starting at 9 must lie within 2 pixels of that top plus 36.
                EXPECT_NEAR(row.top, first.top + 12 * (k - col.first), 2) << c.name << " row " << k;
                EXPECT_EQ(row.width, 20) << c.name << " row " << k;
                EXPECT_EQ(row.height, 11) << c.name << " row " << k;
            }
            const int lines = col.last - col.first + 1;
            // The rectangle may fall one line short of the full pitch: nine lines need at least
            // 96.
            EXPECT_GE(col.nameRect.height, 12 * lines - 12) << c.name << " column " << col.first;
        }
        // The highest index plus one equals the count only when nothing from 0 up is left out:
        // rows 0 to 121 give 122 on both sides. The table's size is not used, since some rows
        // stand outside the columns.
        EXPECT_EQ(*covered.rbegin() + 1, int(covered.size())) << c.name;
    }
}

// The standard 16: black, silver, and each of the seven other channel masks at half (0x80) and
// full (0xFF) level, every colour once.
TEST(CatalogData, StandardSixteenAreTheChannelMasksAtHalfAndFullLevel) {
    // A multiset keeps repeats, so a colour listed twice in place of another fails. Two fixed
    // codes plus seven masks at two levels make 16.
    std::multiset<std::string> expected{"000000", "C0C0C0"};
    for (int mask = 1; mask <= 7; ++mask) {
        for (int level : {0x80, 0xFF}) {
            // Bit 4 is red, 2 green and 1 blue: mask 5 at 0x80 gives 800080.
            const auto channel = [mask, level](int bit) { return (mask & bit) ? level : 0; };
            expected.insert(CodeText(RGB(channel(4), channel(2), channel(1))));
        }
    }
    std::multiset<std::string> actual;
    for (std::size_t k = 122; k < 138; ++k)
        actual.insert(std::string(kJisEnglishRows[k].code));
    EXPECT_EQ(actual, expected);
}

// FNV-1a, 64 bits: enough to tell any edit of a table from none.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (char ch : bytes) {
        // Where char is signed, a UTF-8 byte of 0x80 or above, as in the Japanese names, would be
        // sign-extended without the cast and disturb the upper bits of the hash.
        hash ^= static_cast<unsigned char>(ch);
        hash *= 0x100000001B3;
    }
    return hash;
}

// One line per row: index, left, top, width, height, code, label, name shown, speech.
std::string CanonicalText(std::span<const CatalogRow> rows) {
    std::string text;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const CatalogRow& r = rows[k];
        // The list needs one type, and k is a size_t, hence the casts. Row 122 of the English
        // table starts with 122|403|725|16|10|; a change to this format changes the checksums.
        for (long long n : {static_cast<long long>(k), static_cast<long long>(r.left),
                            static_cast<long long>(r.top), static_cast<long long>(r.width),
                            static_cast<long long>(r.height)})
            text += std::to_string(n) + "|";
        for (std::string_view field : {r.code, r.label, r.nameShown, r.spoken})
            (text += field) += "|";
        text += "\n";
    }
    return text;
}

// No outside source holds these tables, so each is pinned as checked against its source when
// it was written: any edit of a row shows here.
TEST(CatalogData, TablesMatchTheirPinnedChecksums) {
    struct Pin {
        const char* table;
        std::span<const CatalogRow> rows;
        std::uint64_t checksum;
    };
    const Pin pins[] = {
        {"kJisEnglishRows", kJisEnglishRows, 0x25D37C8806239751},
        {"kJisJapaneseRows", kJisJapaneseRows, 0x433F4F41A4BEDF88},
        {"kWebColorRows", kWebColorRows, 0x01B63AE2E94FD04E},
    };
    for (const Pin& p : pins) {
        const std::uint64_t checksum = Fnv1a(CanonicalText(p.rows));
        EXPECT_EQ(checksum, p.checksum)
            << p.table << " in catalogs/catalog_rows.h is not the table that was pinned: a row's "
            << "position, code, label, name shown or speech changed. If the edit is meant, check "
            << "each changed row against the source table, then pin the new table by setting its "
            << "checksum in catalogs/tests/catalog_data_test.cpp to 0x" << std::hex
            << std::uppercase << checksum;
    }
}

TEST(CatalogData, RowsWithoutLabelLinesRunInOneRow) {
    for (std::size_t k = 122; k < 138; ++k) {
        const CatalogRow& row = kJisEnglishRows[k];
        // Each swatch is 16 wide and starts 16 after the one before, so they touch: row 137 starts
        // at 643.
        EXPECT_EQ(row.left, 403 + 16 * int(k - 122)) << k;
        EXPECT_EQ(row.top, 725);
        EXPECT_EQ(row.width, 16);
        EXPECT_EQ(row.height, 10);
    }
    for (std::size_t k = 147; k < 159; ++k)
        EXPECT_EQ(kJisJapaneseRows[k].top, 711) << k;
    EXPECT_EQ(kJisJapaneseRows[104].nameShown, "縹色F");
}

}  // namespace
}  // namespace tintbook
