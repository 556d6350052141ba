// Colour science on 8-bit sRGB colours: linear light, CIE XYZ, CIELAB, OKLab and OKLCH, the
// CIEDE2000 difference and the WCAG 2.x contrast ratio. Qt-free.
//
// This is true CIELAB (reference white D65, sRGB primaries), unrelated to the workbench's
// linear opponent model in models.h that the sliders label "L*a*b*".
#pragma once

#include <array>

#include "color/color.h"

namespace tintbook {

// The sRGB transfer curve (IEC 61966-2-1): an encoded component 0..1 to linear light 0..1.
double SrgbToLinear(double encoded);

// CIE 1931 XYZ under D65, scaled so that sRGB white has Y = 1 (X 0.9505, Z 1.0891).
struct Xyz {
    double X = 0;
    double Y = 0;
    double Z = 0;
};
Xyz XyzFromColor(Color c);

// CIELAB: L* 0..100, a* and b* about -128..128 for sRGB colours.
struct CieLab {
    double L = 0;
    double a = 0;
    double b = 0;
};
// Relative to the D65 white of XyzFromColor (no chromatic adaptation).
CieLab CieLabFromXyz(const Xyz& xyz);
CieLab CieLabFromColor(Color c);

// OKLab (Björn Ottosson, 2020), with the matrices CSS Color 4 recalculated for its D65 white:
// L 0..1, a and b about -0.4..0.4. OKLCH is its polar form: chroma C >= 0, hue h in degrees
// 0 <= h < 360.
struct OkLab {
    double L = 0;
    double a = 0;
    double b = 0;
};
struct OkLch {
    double L = 0;
    double C = 0;
    double h = 0;
};
OkLab OkLabFromXyz(const Xyz& xyz);
OkLch OkLchFromColor(Color c);

// The CIEDE2000 colour difference (CIE 142-2001) with kL = kC = kH = 1; symmetric, 0 for equal
// colours, about 1 at a just-noticeable difference.
double Ciede2000(const CieLab& first, const CieLab& second);

// WCAG 2.x relative luminance 0 (black) .. 1 (white).
double RelativeLuminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 (equal luminance) .. 21 (black and white); order free.
double ContrastRatio(double luminance1, double luminance2);
double ContrastRatio(Color first, Color second);

// The contrast criteria of WCAG 2.x, each with the least ratio it takes: text at AA (4.5:1) and
// AAA (7:1), large text at AA (3:1) and AAA (4.5:1), and graphics and the parts of controls
// (3:1, "non-text contrast").
enum class WcagCriterion { TextAA, TextAAA, LargeTextAA, LargeTextAAA, NonText };
inline constexpr std::array<WcagCriterion, 5> kWcagCriteria{
    WcagCriterion::TextAA, WcagCriterion::TextAAA, WcagCriterion::LargeTextAA,
    WcagCriterion::LargeTextAAA, WcagCriterion::NonText};
double WcagMinimum(WcagCriterion criterion);
// Whether a ratio meets a criterion, compared unrounded: 4.4999 does not meet 4.5:1.
bool MeetsWcag(double ratio, WcagCriterion criterion);
// The ratio as it is shown, with two decimals cut rather than rounded, so that a ratio just short
// of a threshold never shows as the threshold itself (4.499 as 4.49).
double ShownRatio(double ratio);

}  // namespace tintbook
