// The catalog colours as one index: the nearest names of any colour by CIEDE2000, and the
// catalog rows a typed name or CSS colour text stands for. Qt-free.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "color/color.h"
#include "color/perceptual.h"

namespace tintbook {

// The swatch array a catalog row is shown in, as the window names them.
enum class SwatchFamily { CRA, ERA, JRA, WRA };

// The catalogs of the index: the web colour names with the standard 16 and the web-safe grid;
// the JIS names in English; the 147 JIS names in Japanese. The rainbow and Olympic rows of page
// 3 are left out: they are not JIS names, and as repeats of 青, 黄, 緑 and 赤 they would only
// crowd the three nearest.
enum class NameCatalog { Web, JisEnglish, JisJapanese };
inline constexpr std::array<NameCatalog, 3> kNameCatalogs{NameCatalog::Web, NameCatalog::JisEnglish,
                                                          NameCatalog::JisJapanese};

// One catalog row in the index.
struct NamedColor {
    NameCatalog catalog;
    SwatchFamily family;
    int index;  // the swatch index in its family (WRA 1..216)
    Color color;
    // English name (without the star of the label), or the kanji name for the Japanese
    // catalog; empty for a web-safe cell, which has only its code.
    std::string_view name;
    // The Japanese name shown for English names, the kana reading for Japanese ones; empty for
    // the grid.
    std::string_view alias;
    int order;  // position in catalog order (page 1, standard 16, grid); breaks ties
    CieLab lab;
    double luminance;  // WCAG relative luminance
    std::string nameKey;
    std::string aliasKey;
    // The kana reading in romaji, spelt as RomajiKey spells a typed text; empty but for the JIS
    // names in Japanese.
    std::string romajiKey;
    // An entry before this one in catalog order has its colour. The nearest lists show only
    // that first entry, under every name of the colour.
    bool repeatsColor = false;
    // The names and the aliases of every entry of this colour in the catalog, in catalog order,
    // apart by " / " ("Aqua / Cyan"); just its own in an entry that repeats a colour.
    std::string names;
    std::string aliases;
};

struct NearMatch {
    const NamedColor* entry = nullptr;
    double distance = 0;  // CIEDE2000
};

// 一致 below 0.5, ほぼ同じ below 2, 近い below 5, 遠い beyond.
std::string_view ClosenessWord(double distance);

// What a search found, best first: catalog rows, or a colour read from CSS text that no
// catalog row has (entry null).
struct SearchHit {
    const NamedColor* entry = nullptr;
    Color color;
};

// The text folded for name matching: in its NormalizedWidth (full-width ASCII as ASCII,
// half-width katakana as katakana), ASCII in lower case, katakana as hiragana, romaji's long
// vowels without their marks; spaces, "-", "_", "*" and "・" dropped. Invalid UTF-8 bytes stay
// as U+FFFD.
std::string FoldedName(std::string_view text);

class NameIndex {
public:
    // The index of the program's catalogs, built on first use.
    static const NameIndex& Catalogs();

    // Every entry of one catalog, in no particular order. A row that repeats the colour and
    // the name of an earlier row of its catalog (the standard 16 Aqua after page 1's Aqua), and
    // a grid cell whose colour a named row has, are left out.
    std::span<const NamedColor> entries(NameCatalog catalog) const;

    // The three nearest colours of a catalog, nearest first, each as the first entry of its
    // colour (one that repeats a colour is left out); equal distances keep catalog order.
    std::array<NearMatch, 3> Nearest(NameCatalog catalog, const CieLab& lab) const;
    // The nearest entry of all catalogs that passes the test; nothing when none does.
    std::optional<NearMatch> NearestWhere(
        const CieLab& lab, const std::function<bool(const NamedColor&)>& accept) const;

    // Up to `limit` hits for a typed text, best first: rows whose name, alias or reading in
    // romaji is the text, rows of the colour the text reads as in CSS, that colour itself when
    // no row has it, rows whose names begin with and then contain the text, then the rows
    // nearest the colour. Full-width and half-width forms read as their ordinary ones. Empty
    // when the text is neither.
    std::vector<SearchHit> Search(std::string_view text, std::size_t limit = 12) const;

private:
    NameIndex();
    void Add(NameCatalog catalog, SwatchFamily family, int index, Color color,
             std::string_view name, std::string_view alias);

    // Sorted by catalog, then by L*; `spans_` marks each catalog's run.
    std::vector<NamedColor> entries_;
    std::array<std::span<const NamedColor>, 3> spans_{};
    std::vector<const NamedColor*> catalogOrder_;  // every entry, catalog by catalog, in order
};

}  // namespace tintbook
