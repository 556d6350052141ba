// Where the controls of the workbench page stand, and what each slider holds. Qt-free.
#pragma once

#include <array>
#include <string_view>

#include "ui/layout.h"

namespace tintbook {

// The slider models; the number is the value of SLChenged that makes the model active. Grey
// and L*a*b* share one value.
enum Model { kRgbModel = 0, kCmyModel = 1, kHsvModel = 2, kGreyLabModel = 3 };

struct SliderRow {
    Rect rect;
    int minimum;
    int maximum;
    int initial;
    int pageStep;
    std::string_view word;  // spoken when the slider is pressed
};

inline constexpr std::array<SliderRow, 3> kRgbSliders{{
    {{387, 253, 255, 16}, 0, 255, 0, 50, "Red"},
    {{387, 283, 255, 16}, 0, 255, 0, 50, "Green"},
    {{387, 313, 255, 16}, 0, 255, 0, 50, "Blue"},
}};

inline constexpr std::array<SliderRow, 3> kCmySliders{{
    {{387, 361, 255, 16}, 0, 255, 255, 5, "Cian"},
    {{387, 391, 255, 16}, 0, 255, 255, 5, "Magenta"},
    {{387, 422, 255, 16}, 0, 255, 255, 5, "Yellow"},
}};

inline constexpr std::array<SliderRow, 3> kHsvSliders{{
    {{387, 490, 255, 16}, 0, 255, 0, 5, "Hue"},
    {{387, 520, 255, 16}, 0, 255, 0, 5, "Satulation"},
    {{387, 548, 255, 16}, 0, 255, 0, 5, "Value"},
}};

// Vertical, value 0 (white) at the top, beside the white-to-black scale.
inline constexpr SliderRow kGreySlider{{178, 476, 20, 255}, 0, 255, 255, 5, "BlackWhite"};

// In slider order: a, b, L.
inline constexpr std::array<SliderRow, 3> kLabSliders{{
    {{387, 663, 255, 16}, -127, 128, 0, 5, "GreenRed"},
    {{387, 694, 255, 16}, -127, 128, 0, 5, "BlueYellow"},
    {{387, 634, 255, 16}, 0, 255, 0, 5, "Luminance"},
}};

enum class Align { Center, Right };

struct FieldRow {
    Rect rect;
    std::string_view text;  // the design-time text, until the program first writes the field
    Align align;
};

// Decimal red, green, blue, then the same as two hex digits. The only fields a user types in.
inline constexpr std::array<FieldRow, 6> kRgbFields{{
    {{649, 250, 45, 18}, "0", Align::Center},
    {{649, 281, 45, 18}, "0", Align::Center},
    {{649, 313, 45, 18}, "0", Align::Center},
    {{698, 250, 45, 18}, "00", Align::Center},
    {{698, 281, 45, 18}, "00", Align::Center},
    {{698, 313, 45, 18}, "00", Align::Center},
}};

inline constexpr std::array<FieldRow, 6> kCmyFields{{
    {{649, 358, 45, 18}, "255", Align::Center},
    {{649, 389, 45, 18}, "255", Align::Center},
    {{649, 420, 45, 18}, "255", Align::Center},
    {{698, 358, 45, 18}, "100％", Align::Right},
    {{698, 389, 45, 18}, "100％", Align::Right},
    {{698, 420, 45, 18}, "100％", Align::Right},
}};

inline constexpr std::array<FieldRow, 3> kHsvFields{{
    {{649, 488, 45, 18}, "0°", Align::Right},
    {{650, 519, 45, 18}, "0％", Align::Right},
    {{650, 548, 45, 18}, "0％", Align::Right},
}};

// The grey level in decimal, hexadecimal and percent.
inline constexpr std::array<FieldRow, 3> kGreyFields{{
    {{227, 481, 45, 18}, "0", Align::Center},
    {{227, 503, 45, 18}, "00", Align::Center},
    {{227, 526, 45, 18}, "0%", Align::Right},
}};

// a, b, L as shown, and the difference of the comparison.
inline constexpr std::array<FieldRow, 4> kLabFields{{
    {{649, 662, 45, 18}, "0", Align::Right},
    {{649, 692, 45, 18}, "0", Align::Right},
    {{649, 631, 45, 18}, "50", Align::Right},
    {{299, 685, 50, 18}, "0", Align::Center},
}};

struct WorkbenchCaption {
    int index;  // in CST
    std::string_view text;
    Rect rect;
    int pixelSize;
    unsigned color;  // 0xRRGGBB
    bool stacked;    // one character under the other, in a box one character wide
    bool centered;
};

inline constexpr std::array<WorkbenchCaption, 11> kWorkbenchCaptions{{
    {18, "RGB", {369, 252, 18, 75}, 18, 0x000000, true, false},
    {19, "CMY", {367, 362, 18, 75}, 18, 0x000000, true, false},
    {21, "HSV", {367, 490, 18, 75}, 18, 0x000000, true, false},
    {23, "L*a*b*", {367, 634, 18, 75}, 18, 0x000000, true, false},
    {22, "Black/White", {51, 476, 110, 18}, 18, 0x000000, false, false},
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
