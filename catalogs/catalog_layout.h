// Where the label columns, group captions and titles of the catalog pages stand. Qt-free.
#pragma once

#include <array>
#include <string_view>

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

struct Caption {
    int index;
    std::string_view text;
    Rect rect;
    int pixelSize;
    bool bold;
};

// Page 1: nine groups, each with a caption from ST.
inline constexpr std::array<Caption, 9> kWebGroupCaptions{{
    {0, "GLAY系", {47, 212, 35, 14}, 12, false},
    {1, "WHITE系", {46, 335, 45, 14}, 12, false},
    {4, "GREEN系", {46, 483, 42, 14}, 12, false},
    {2, "AQUA系", {217, 212, 45, 14}, 12, false},
    {3, "BLUE系", {217, 375, 35, 14}, 12, false},
    {5, "PURPLE系", {394, 212, 50, 14}, 12, false},
    {6, "RED系", {392, 437, 50, 14}, 12, false},
    {7, "BROWN系", {563, 213, 50, 14}, 12, false},
    {8, "YELLOW系", {560, 566, 50, 14}, 12, false},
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
    {0, "カラーネーム 147色", {85, 196, 150, 20}, 14, true},
}};

inline constexpr std::array<Caption, 4> kJisEnglishTitles{{
    {1, "英名JIS慣用色(122色)", {85, 198, 150, 20}, 14, true},
    {3, "WebColor", {67, 635, 122, 20}, 14, true},
    {4, "安心して使えるWebセーフカラー216色", {162, 637, 250, 17}, 12, true},
    {5, "標準カラー16色", {295, 725, 100, 17}, 12, true},
}};

inline constexpr std::array<Caption, 3> kJisJapaneseTitles{{
    {2, "和名JIS慣用色(147色)", {85, 197, 200, 20}, 14, true},
    {6, "虹の七色", {125, 709, 60, 20}, 12, true},
    {7, "五輪カラー", {375, 711, 60, 20}, 12, true},
}};

// The page-1 footnote (ST 9).
inline constexpr Caption kWebFootnote{
    9,
    "Internet Explorer/147色 * Netscape Navigator/140色\ncyan/aqua "
    "magenta/fuchsiaは同じカラーコード",
    {228, 698, 330, 30},
    12,
    false};

// The hidden template of the web-safe grid; the grid's members copy it.
inline constexpr Rect kWebSafeTemplate{67, 658, 16, 10};

}  // namespace tintbook
