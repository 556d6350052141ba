// The five colour models of the slider panel, one row each: what their sliders hold and where
// they stand, the fields beside them and what those show, the caption, and the conversion of
// the model's slider values to and from RGB. The panel's handlers are written once against
// these rows; a sixth model is one more row and its conversion. The rows stand in the order
// in which the other models follow the one the user moves. Qt-free.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "color/color.h"
#include "color/models.h"
#include "workbench/marker_points.h"
#include "workbench/workbench_layout.h"

namespace tintbook {

struct SliderRow {
    Rect rect;
    int minimum;
    int maximum;
    int initial;
    int pageStep;
    std::string_view word;  // spoken when the slider is pressed
    std::string_view name;  // what a screen reader calls it
};

// What the active model hands to the others: its colour, and the grey level 0..255 that the
// grey slider follows.
struct Lead {
    Color color;
    int level;
};

// When the active model redraws the colour-space picture: before the other models follow it,
// after, or not at all (grey, whose L*a*b* writes draw it).
enum class Drawing { BeforeOthers, AfterOthers, Never };

struct SliderModel {
    int active = 0;         // the value of SLChenged while the model leads; grey and L*a*b* share 3
    bool upright = false;   // its slider stands upright, 0 (white) at the top
    bool typed = false;     // its fields take typed values
    bool showsAll = false;  // a move of any of its sliders rewrites all of its fields
    std::span<const SliderRow> sliders;
    std::span<const FieldRow> fields;
    WorkbenchCaption caption;
    Lead (*lead)(const SliderValues& values) = nullptr;  // to RGB
    SliderValues (*follow)(const Lead& lead) = nullptr;  // from RGB
    Drawing drawing = Drawing::Never;
    MarkerPoint (*marker)(const SliderValues& values, Color color) = nullptr;
};

// The grey level a colour gives the grey slider: its largest component.
constexpr Lead LeadOf(Color c) {
    return {c, std::max({Red(c), Green(c), Blue(c)})};
}

inline constexpr std::array<SliderRow, 3> kRgbSliders{{
    {{387, 253, 255, 16}, 0, 255, 0, 50, "Red", "赤 (R)"},
    {{387, 283, 255, 16}, 0, 255, 0, 50, "Green", "緑 (G)"},
    {{387, 313, 255, 16}, 0, 255, 0, 50, "Blue", "青 (B)"},
}};

inline constexpr std::array<SliderRow, 3> kCmySliders{{
    {{387, 361, 255, 16}, 0, 255, 255, 5, "Cian", "シアン (C)"},
    {{387, 391, 255, 16}, 0, 255, 255, 5, "Magenta", "マゼンタ (M)"},
    {{387, 422, 255, 16}, 0, 255, 255, 5, "Yellow", "イエロー (Y)"},
}};

inline constexpr std::array<SliderRow, 3> kHsvSliders{{
    {{387, 490, 255, 16}, 0, 255, 0, 5, "Hue", "色相 (H)"},
    {{387, 520, 255, 16}, 0, 255, 0, 5, "Satulation", "彩度 (S)"},
    {{387, 548, 255, 16}, 0, 255, 0, 5, "Value", "明度 (V)"},
}};

// Upright, value 0 (white) at the top, beside the white-to-black scale.
inline constexpr std::array<SliderRow, 1> kGreySliders{{
    {{178, 476, 20, 255}, 0, 255, 255, 5, "BlackWhite", "白黒"},
}};

// In slider order: a, b, L.
inline constexpr std::array<SliderRow, 3> kLabSliders{{
    {{387, 663, 255, 16}, -127, 128, 0, 5, "GreenRed", "a*"},
    {{387, 694, 255, 16}, -127, 128, 0, 5, "BlueYellow", "b*"},
    {{387, 634, 255, 16}, 0, 255, 0, 5, "Luminance", "L*"},
}};

inline std::string Decimal(int v) {
    return DecimalText(v);
}
inline std::string Hex(int v) {
    return HexByte(v);
}

// Decimal red, green, blue, then the same as two hex digits. The only fields a user types in.
inline constexpr std::array<FieldRow, 6> kRgbFields{{
    {{649, 250, 45, 18}, "0", Align::Center, 0, Decimal, "10進"},
    {{649, 281, 45, 18}, "0", Align::Center, 1, Decimal, "10進"},
    {{649, 313, 45, 18}, "0", Align::Center, 2, Decimal, "10進"},
    {{698, 250, 45, 18}, "00", Align::Center, 0, Hex, "16進"},
    {{698, 281, 45, 18}, "00", Align::Center, 1, Hex, "16進"},
    {{698, 313, 45, 18}, "00", Align::Center, 2, Hex, "16進"},
}};

inline std::string CmyPercent(int v) {
    return PercentText(TruncatedPercent(v));
}
inline constexpr std::array<FieldRow, 6> kCmyFields{{
    {{649, 358, 45, 18}, "255", Align::Center, 0, Decimal, "10進"},
    {{649, 389, 45, 18}, "255", Align::Center, 1, Decimal, "10進"},
    {{649, 420, 45, 18}, "255", Align::Center, 2, Decimal, "10進"},
    {{698, 358, 45, 18}, "100％", Align::Right, 0, CmyPercent, "％"},
    {{698, 389, 45, 18}, "100％", Align::Right, 1, CmyPercent, "％"},
    {{698, 420, 45, 18}, "100％", Align::Right, 2, CmyPercent, "％"},
}};

inline std::string Degrees(int v) {
    return DegreeText(HueDegrees(v));
}
inline std::string Percent(int v) {
    return PercentText(RoundedPercent(v));
}
inline constexpr std::array<FieldRow, 3> kHsvFields{{
    {{649, 488, 45, 18}, "0°", Align::Right, 0, Degrees, "度"},
    {{650, 519, 45, 18}, "0％", Align::Right, 1, Percent, "％"},
    {{650, 548, 45, 18}, "0％", Align::Right, 2, Percent, "％"},
}};

// The grey level (255 - the slider's value) in decimal, hexadecimal and percent.
inline constexpr std::array<FieldRow, 3> kGreyFields{{
    {{227, 481, 45, 18}, "0", Align::Center, 0, [](int v) { return Decimal(255 - v); }, "10進"},
    {{227, 503, 45, 18}, "00", Align::Center, 0, [](int v) { return Hex(255 - v); }, "16進"},
    {{227, 526, 45, 18}, "0%", Align::Right, 0, [](int v) { return Percent(255 - v); }, "％"},
}};

// a, b, L as shown.
inline std::string LabText(int v) {
    return DecimalText(LabShown(v));
}
inline constexpr std::array<FieldRow, 3> kLabFields{{
    {{649, 662, 45, 18}, "0", Align::Right, 0, LabText, ""},
    {{649, 692, 45, 18}, "0", Align::Right, 1, LabText, ""},
    {{649, 631, 45, 18}, "50", Align::Right, 2, LabText, ""},
}};

// Each model's conversion to RGB (with the grey level it gives) and from RGB, and the point of
// its marker in the colour-space picture.
inline Lead RgbLead(const SliderValues& v) {
    return LeadOf(RGB(v[0], v[1], v[2]));
}
inline SliderValues RgbValues(const Lead& l) {
    return {Red(l.color), Green(l.color), Blue(l.color)};
}
inline MarkerPoint RgbMarker(const SliderValues& v, Color) {
    return RgbMarkerPoint(v[0], v[1], v[2]);
}

inline Lead CmyLead(const SliderValues& v) {
    return LeadOf(ColorFromCmySliders(v));
}
inline SliderValues CmyValues(const Lead& l) {
    return CmySliderValues(l.color);
}
inline MarkerPoint CmyMarker(const SliderValues& v, Color) {
    return CmyMarkerPoint(v[0], v[1], v[2]);
}

inline Lead HsvLead(const SliderValues& v) {
    return LeadOf(ColorFromHsvSliders(v));
}
inline SliderValues HsvValues(const Lead& l) {
    return HsvSliderValues(l.color);
}
inline MarkerPoint HsvMarker(const SliderValues&, Color c) {
    return HsvMarkerPoint(Red(c), Green(c), Blue(c));
}

inline Lead GreyLead(const SliderValues& v) {
    return {ColorFromGreySlider(v[0]), 255 - v[0]};
}
inline SliderValues GreyValues(const Lead& l) {
    return {255 - l.level, 0, 0};
}

// The grey slider follows L, not the colour's largest component.
inline Lead LabLead(const SliderValues& v) {
    return {ColorFromLab({v[2], v[0], v[1]}), v[2]};
}
inline SliderValues LabValues(const Lead& l) {
    const LabTriple lab = LabFromColor(l.color);
    return {lab.a, lab.b, lab.L};
}
inline MarkerPoint LabMarker(const SliderValues& v, Color) {
    return LabMarkerPoint(v[2], v[0], v[1]);
}

inline constexpr std::array<SliderModel, 5> kSliderModels{{
    {.active = 0,
     .typed = true,
     .sliders = kRgbSliders,
     .fields = kRgbFields,
     .caption = {18, "RGB", {369, 252, 18, 75}, 18, 0x000000, true, false},
     .lead = RgbLead,
     .follow = RgbValues,
     .drawing = Drawing::BeforeOthers,
     .marker = RgbMarker},
    {.active = 1,
     .sliders = kCmySliders,
     .fields = kCmyFields,
     .caption = {19, "CMY", {367, 362, 18, 75}, 18, 0x000000, true, false},
     .lead = CmyLead,
     .follow = CmyValues,
     .drawing = Drawing::BeforeOthers,
     .marker = CmyMarker},
    {.active = 2,
     .showsAll = true,
     .sliders = kHsvSliders,
     .fields = kHsvFields,
     .caption = {21, "HSV", {367, 490, 18, 75}, 18, 0x000000, true, false},
     .lead = HsvLead,
     .follow = HsvValues,
     .drawing = Drawing::BeforeOthers,
     .marker = HsvMarker},
    {.active = 3,
     .upright = true,
     .showsAll = true,
     .sliders = kGreySliders,
     .fields = kGreyFields,
     .caption = {22, "Black/White", {51, 476, 110, 18}, 18, 0x000000, false, false},
     .lead = GreyLead,
     .follow = GreyValues,
     .drawing = Drawing::Never},
    {.active = 3,
     .sliders = kLabSliders,
     .fields = kLabFields,
     .caption = {23, "L*a*b*", {367, 634, 18, 75}, 18, 0x000000, true, false},
     .lead = LabLead,
     .follow = LabValues,
     .drawing = Drawing::AfterOthers,
     .marker = LabMarker},
}};

// Every model converts both ways, draws where it says it does, and shows its own sliders.
// Checked by the unit tests: under the sanitizers GCC cannot compare a function's address at
// compile time.
inline bool WellFormed(const SliderModel& m) {
    const bool fieldsShowItsSliders = std::ranges::all_of(m.fields, [&m](const FieldRow& f) {
        return f.slider >= 0 && std::size_t(f.slider) < m.sliders.size() && f.shown;
    });
    return m.lead && m.follow && (m.drawing == Drawing::Never) == !m.marker && !m.sliders.empty() &&
           m.sliders.size() <= SliderValues{}.size() && fieldsShowItsSliders;
}

// Where each model stands in kSliderModels.
inline constexpr std::size_t kRgb = 0;
inline constexpr std::size_t kCmy = 1;
inline constexpr std::size_t kHsv = 2;
inline constexpr std::size_t kGrey = 3;
inline constexpr std::size_t kLab = 4;

}  // namespace tintbook
