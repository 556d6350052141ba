// The catalog tables checked as data: sizes, codes against fills, positions against the
// label columns they stand beside.
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "catalogs/catalog_layout.h"
#include "catalogs/catalog_rows.h"

namespace tintbook {
namespace {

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
        EXPECT_EQ(p.rows[p.a].fill(), p.rows[p.b].fill()) << p.a << "/" << p.b;
        EXPECT_NE(p.rows[p.a].label, p.rows[p.b].label) << p.a << "/" << p.b;
    }
}

TEST(CatalogData, RowsThatShareANameKeepTheirOwnFills) {
    EXPECT_EQ(kJisJapaneseRows[121].nameShown, kJisJapaneseRows[127].nameShown);
    EXPECT_NE(kJisJapaneseRows[121].fill(), kJisJapaneseRows[127].fill());
    EXPECT_NE(kJisJapaneseRows[121].spoken, kJisJapaneseRows[127].spoken);
    EXPECT_EQ(kJisEnglishRows[121].nameShown, kJisEnglishRows[122].nameShown);
    EXPECT_NE(kJisEnglishRows[121].fill(), kJisEnglishRows[122].fill());
}

TEST(CatalogData, StarredLabelsNeverReachTheNameShownOrTheSpeech) {
    const std::set<std::size_t> starred{15, 43, 52, 60, 63, 78, 107, 124, 131, 132, 146, 147};
    for (std::size_t k = 0; k < kWebColorRows.size(); ++k) {
        const CatalogRow& row = kWebColorRows[k];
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
                EXPECT_TRUE(covered.insert(k).second) << c.name << " row " << k;
                EXPECT_EQ(row.left, first.left) << c.name << " row " << k;
                EXPECT_NEAR(row.top, first.top + 12 * (k - col.first), 2) << c.name << " row " << k;
                EXPECT_EQ(row.width, 20);
                EXPECT_EQ(row.height, 11);
            }
            const int lines = col.last - col.first + 1;
            EXPECT_GE(col.nameRect.height, 12 * lines - 12) << c.name << " column " << col.first;
        }
        EXPECT_EQ(*covered.rbegin() + 1, int(covered.size())) << c.name;
    }
}

TEST(CatalogData, RowsWithoutLabelLinesRunInOneRow) {
    for (std::size_t k = 122; k < 138; ++k) {
        const CatalogRow& row = kJisEnglishRows[k];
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
