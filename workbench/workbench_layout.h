// Where the controls of the workbench page stand, besides the models' sliders and fields
// (slider_models.h). Qt-free.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/layout.h"

namespace tintbook {

enum class Align { Center, Right };

// A number field. A field of a model shows the value of one of its sliders.
struct FieldRow {
    Rect rect;
    std::string_view text;  // the design-time text, until the program first writes the field
    Align align;
    int slider;                       // the slider whose value it shows
    std::string (*shown)(int value);  // the text it shows for that value
    std::string_view form;            // how it shows it, after its slider's name for a reader
};

// The difference of the comparison, LABEF(3), beside the L*a*b* fields.
inline constexpr FieldRow kDifferenceField{{299, 685, 50, 18}, "0", Align::Center, -1, nullptr,
                                           "色差 ％"};

struct WorkbenchCaption {
    int index;  // in CST
    std::string_view text;
    Rect rect;
    int pixelSize;
    unsigned color;  // 0xRRGGBB
    bool stacked;    // one character under the other, in a box one character wide
    bool centered;
};

// The page's captions besides those of the models.
inline constexpr std::array<WorkbenchCaption, 6> kWorkbenchCaptions{{
    {24, "RGB色空間", {470, 209, 110, 18}, 14, 0x000000, false, false},
    {25, "L*a*b*2色間色差", {267, 605, 110, 18}, 14, 0x000000, false, false},
    {26, "0", {279, 709, 90, 18}, 12, 0x000000, false, true},
    {27, "★", {284, 637, 18, 18}, 12, 0x808080, false, false},
    {28, "★", {284, 663, 18, 18}, 12, 0x000000, false, false},
    {29, "|", {287, 647, 10, 18}, 18, 0x7F7F7F, false, false},
}};

struct ScaleRow {
    Rect rect;
    int picture;  // resource id
};

inline constexpr std::array<ScaleRow, 18> kScales{{
    {{171, 477, 7, 255}, 170},  // BlackWhite, left of the grey slider
    {{198, 478, 7, 255}, 171},  // BlackScale, right of it
    {{387, 246, 255, 5}, 172},  // RScale0
    {{387, 276, 255, 5}, 174},  // GScale0
    {{387, 306, 255, 5}, 173},  // BScale0
    {{387, 335, 255, 7}, 175},  // RScale1, below the RGB group
    {{387, 355, 255, 5}, 179},  // CScale0
    {{387, 384, 255, 5}, 180},  // MScale0
    {{387, 413, 255, 5}, 178},  // YScale0
    {{387, 444, 255, 7}, 176},  // BScale1, below the CMY group
    {{387, 483, 255, 5}, 181},  // HScale0
    {{392, 512, 255, 5}, 183},  // SScale0
    {{392, 541, 255, 5}, 182},  // VScale0
    {{387, 571, 255, 7}, 176},  // BScale1, below the HSV group
    {{387, 627, 255, 5}, 182},  // VScale0, above L
    {{387, 657, 255, 5}, 186},  // GMScale0
    {{387, 686, 255, 5}, 187},  // BYScale0
    {{387, 715, 255, 7}, 176},  // BScale1, below the L*a*b* group
}};

// The workbench's page of the tab panel.
inline constexpr TabPage kWorkbenchPage{3, "RGB/CMY/HSV"};

inline constexpr Rect kColorSpaceCanvas{52, 198, 310, 260};
inline constexpr std::array<Rect, 2> kWorkbenchSwatches{{{672, 193, 50, 25}, {672, 217, 50, 25}}};
inline constexpr std::array<Rect, 2> kComparisonSwatches{{{299, 629, 50, 25}, {299, 654, 50, 25}}};

}  // namespace tintbook
