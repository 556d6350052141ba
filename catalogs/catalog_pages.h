// The catalog pages of the tab panel, each described once: the page it sits on, its swatch
// rows and what a pick from them says, and where its label columns, captions and titles stand.
// A new page is one more descriptor in kCatalogPages and its rows. Qt-free.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "names/catalog_rows.h"
#include "ui/fonts.h"
#include "ui/layout.h"

namespace tintbook {

// A run of rows [first, last] with its code label and its name (or reading) label, each a
// multi-line label, one line per row. The numbers are the indexes in the label array.
struct LabelColumn {
    int first;
    int last;
    int codeLabel;
    Rect codeRect;
    int nameLabel;
    Rect nameRect;
};

// A caption or title: its index in the label array (ST or STTitle) and its text and look.
struct Caption {
    int index;
    std::string_view text;
    Rect rect;
    Face face;
    int pixelSize;
    bool bold;
};

// Page 1: nine groups, each with a caption from ST, and the footnote (ST 9).
inline constexpr std::array<Caption, 10> kWebCaptions{{
    {0, "GLAY系", {47, 212, 35, 14}, Face::Mono, 12, false},
    {1, "WHITE系", {46, 335, 45, 14}, Face::Mono, 12, false},
    {4, "GREEN系", {46, 483, 42, 14}, Face::Mono, 12, false},
    {2, "AQUA系", {217, 212, 45, 14}, Face::Mono, 12, false},
    {3, "BLUE系", {217, 375, 35, 14}, Face::Mono, 12, false},
    {5, "PURPLE系", {394, 212, 50, 14}, Face::Mono, 12, false},
    {6, "RED系", {392, 437, 50, 14}, Face::Mono, 12, false},
    {7, "BROWN系", {563, 213, 50, 14}, Face::Mono, 12, false},
    {8, "YELLOW系", {560, 566, 50, 14}, Face::Mono, 12, false},
    {9,
     "Internet Explorer/147色 * Netscape Navigator/140色\ncyan/aqua "
     "magenta/fuchsiaは同じカラーコード",
     {228, 698, 330, 30},
     Face::System,
     12,
     false},
}};

inline constexpr std::array<LabelColumn, 9> kWebColumns{{
    {0, 8, 1, {57, 226, 37, 110}, 0, {120, 226, 62, 117}},
    {9, 19, 3, {57, 347, 37, 149}, 2, {119, 346, 82, 140}},
    {20, 39, 9, {56, 496, 37, 240}, 8, {120, 496, 105, 240}},
    {40, 51, 5, {227, 226, 37, 144}, 4, {290, 226, 110, 144}},
    {52, 74, 7, {228, 388, 37, 280}, 6, {291, 387, 95, 288}},
    {75, 91, 10, {399, 225, 44, 210}, 11, {462, 225, 100, 210}},
    {92, 109, 13, {400, 449, 38, 230}, 12, {463, 449, 100, 230}},
    {110, 137, 15, {570, 225, 38, 340}, 14, {632, 225, 104, 340}},
    {138, 150, 17, {571, 578, 38, 160}, 16, {634, 577, 122, 160}},
}};

inline constexpr std::array<LabelColumn, 4> kJisEnglishColumns{{
    {0, 29, 0, {57, 226, 38, 380}, 4, {120, 226, 100, 380}},
    {30, 59, 1, {228, 227, 38, 380}, 5, {291, 226, 90, 380}},
    {60, 89, 2, {399, 225, 38, 380}, 6, {461, 224, 90, 380}},
    {90, 121, 3, {570, 226, 38, 400}, 7, {633, 226, 100, 400}},
}};

inline constexpr std::array<LabelColumn, 4> kJisJapaneseColumns{{
    {0, 35, 0, {56, 225, 38, 450}, 1, {119, 226, 100, 450}},
    {36, 71, 2, {227, 226, 38, 450}, 3, {290, 226, 95, 450}},
    {72, 107, 4, {398, 225, 38, 450}, 5, {461, 225, 100, 450}},
    {108, 146, 6, {569, 225, 38, 470}, 7, {633, 225, 100, 470}},
}};

// Page and section titles (STTitle) of each page.
inline constexpr std::array<Caption, 1> kWebTitles{{
    {0, "カラーネーム 147色", {85, 196, 150, 20}, Face::System, 14, true},
}};

inline constexpr std::array<Caption, 4> kJisEnglishTitles{{
    {1, "英名JIS慣用色(122色)", {85, 198, 150, 20}, Face::System, 14, true},
    {3, "WebColor", {67, 635, 122, 20}, Face::System, 14, true},
    {4, "安心して使えるWebセーフカラー216色", {162, 637, 250, 17}, Face::System, 12, true},
    {5, "標準カラー16色", {295, 725, 100, 17}, Face::System, 12, true},
}};

inline constexpr std::array<Caption, 3> kJisJapaneseTitles{{
    {2, "和名JIS慣用色(147色)", {85, 197, 200, 20}, Face::System, 14, true},
    {6, "虹の七色", {125, 709, 60, 20}, Face::System, 12, true},
    {7, "五輪カラー", {375, 711, 60, 20}, Face::System, 12, true},
}};

// Page-1 swatches start with a #777777 bottom-right edge except row 21 and rows 33-72; all
// others with #888888.
constexpr bool WebDarkerEdge(int row) {
    return row != 21 && (row < 33 || row > 72);
}

// What a pick from a page says: each row's speech text as words, or as a phoneme string.
enum class Speech { Words, Phonemes };

struct CatalogPage {
    TabPage tab;                       // the page it sits on and its tab's caption
    std::span<const CatalogRow> rows;  // one swatch each, in swatch index order
    int markSlot;                      // its slot in cIndex
    Speech speech;
    bool (*darkerEdge)(int row);  // which swatches start with the darker edge; none when null
    std::span<const LabelColumn> columns;  // indexes into the page's own label array
    std::span<const Caption> titles;       // indexes into STTitle
    std::span<const Caption> captions;     // indexes into ST
};

inline constexpr CatalogPage kWebPage{{0, "ColorName"}, kWebColorRows, 0,          Speech::Words,
                                      WebDarkerEdge,    kWebColumns,   kWebTitles, kWebCaptions};
inline constexpr CatalogPage kJisEnglishPage{
    {1, "JIS(英語)"},   kJisEnglishRows,   1, Speech::Words, nullptr,
    kJisEnglishColumns, kJisEnglishTitles, {}};
inline constexpr CatalogPage kJisJapanesePage{
    {2, "JIS(日本)"},    kJisJapaneseRows,   2, Speech::Phonemes, nullptr,
    kJisJapaneseColumns, kJisJapaneseTitles, {}};

// Every catalog page, in the order they are built.
inline constexpr std::array<const CatalogPage*, 3> kCatalogPages{&kWebPage, &kJisEnglishPage,
                                                                 &kJisJapanesePage};

// The web-safe grid on the JIS English page: its hidden template, which the grid's members
// copy, stands here.
inline constexpr Rect kWebSafeTemplate{67, 658, 16, 10};
inline constexpr int kWebSafeMarkSlot = 3;

}  // namespace tintbook
