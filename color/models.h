// The colour models of the workbench and the whole-number scales its sliders and fields use.
// Qt-free. Every model converts through RGB.
#pragma once

#include <array>

#include "color/color.h"

namespace tintbook {

// Fractions 0..1: (255 - component) / 255.
double Cyan(Color c);
double Magenta(Color c);
double Yellow(Color c);
// Each component is 255 x (1 - fraction), rounded, so k / 255 gives exactly 255 - k.
Color CMY(double cyan, double magenta, double yellow);

// The hexcone model. Hue 0..1 (exclusive) with red 0, green 1/3, blue 2/3; 0 for every grey.
double Hue(Color c);
double Saturation(Color c);
double Value(Color c);
// Inverse of the hexcone model; a hue of 1 is a full turn, as 0, and hues beyond wrap round
// (NaN counts as 0); saturation and value are clamped to 0..1. Components are rounded, halves
// away from zero.
Color HSV(double hue, double saturation, double value);

// HSV(Hue(m), Saturation(m), 1) worked out exactly: m brightened until its largest component
// is 255, the others scaled in proportion and rounded with halves away from zero, so RGB(0, 1, 6)
// gives (0, 43, 255) and RGB(0, 1, 2) gives (0, 128, 255). Black and every grey give white.
Color FullValue(Color m);

// level 0 (black) .. 255 (white).
Color GreyColor(int level);

// The workbench's linear opponent model (no CIE maths): L 0..255, a and b -127..127 from
// any colour; the sliders allow L 0..255, a and b -127..128.
struct LabTriple {
    int L = 0;
    int a = 0;
    int b = 0;
    friend constexpr bool operator==(LabTriple, LabTriple) = default;
};
// a = (Red - Green) / 2, b = (Red - Blue) / 2, L = (Green + Blue) / 2, halves truncated.
LabTriple LabFromColor(Color c);
// RGB(L + a + b, L - a + b, L + a - b); sums outside 0..255 are clamped by RGB.
Color ColorFromLab(LabTriple lab);

// Slider values 0..255 of one model, in slider order.
using SliderValues = std::array<int, 3>;

// Cyan, magenta, yellow sliders: exactly 255 - Red, Green, Blue.
SliderValues CmySliderValues(Color c);
Color ColorFromCmySliders(SliderValues cmy);
// Hue, saturation, value sliders: 255 x the fraction, rounded with halves away from zero, so
// pure yellow, cyan and magenta give 43, 128 and 213. A hue of 255 is a full turn, as 0.
// Worked out in whole numbers, so every exact half rounds up: RGB(0, 85, 5) lies at 87.5 and
// gives 88.
SliderValues HsvSliderValues(Color c);
// HSV of the slider values over 255, in whole numbers, halves away from zero; slider values
// outside 0..255 are clamped first.
Color ColorFromHsvSliders(SliderValues hsv);
// The grey slider runs against the level: 0 is white, 255 black. From a colour it is
// 255 - max(Red, Green, Blue).
int GreySliderValue(Color c);
Color ColorFromGreySlider(int value);

// Display scales of the fields beside the sliders.
// Hue slider 0..255 to 0..359 degrees, rounded.
int HueDegrees(int hue);
// 0..255 to 0..100, rounded (saturation, value, grey level).
int RoundedPercent(int n);
// 0..255 to 0..100, truncated (CMY): 254 gives 99.
int TruncatedPercent(int n);
// L*a*b* slider value as shown: one less above 0, so slider 0 and 1 both show 0.
int LabShown(int n);

}  // namespace tintbook
