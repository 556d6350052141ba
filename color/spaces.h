// The colour spaces of CSS Color 4 and the conversions between them, with the matrices, white
// points and transfer functions the CSS standard publishes, at full precision, and its gamut
// mapping into sRGB. Qt-free.
//
// CIELAB here is CSS's lab(): reference white D50, reached from the D65 spaces by the Bradford
// adaptation. The CIEDE2000 distance of perceptual.h stays on D65 CIELAB.
#pragma once

#include <array>

#include "color/color.h"

namespace tintbook {

using Triple = std::array<double, 3>;
using Matrix3 = std::array<Triple, 3>;

// The product of a matrix and a column, m v.
Triple Times(const Matrix3& m, const Triple& v);
// Each component clamped into 0..1.
Triple Clipped(const Triple& v);

// The spaces a CSS colour can be written in, with the coordinates in CSS's own units:
// the RGB spaces 0..1 (gamma-encoded but for srgb-linear), XYZ with white Y = 1, HSL and HWB
// as hue in degrees and two percentages 0..100, lab() L 0..100, OKLab L 0..1, hues in degrees.
enum class CssSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Hsl,
    Hwb,
    Lab,
    Lch,
    Oklab,
    Oklch,
};

// CIE XYZ relative to D65 (white Y = 1) of coordinates in a space.
Triple XyzD65From(CssSpace space, const Triple& coords);
// Gamma-encoded sRGB, unbounded; straight from the sRGB-based spaces, through XYZ from others.
Triple SrgbFrom(CssSpace space, const Triple& coords);

// From XYZ relative to D65: gamma-encoded sRGB (unbounded), lab() (D50), OKLab.
Triple SrgbFromXyzD65(const Triple& xyz);
Triple LabD50FromXyzD65(const Triple& xyz);
Triple OklabFromXyzD65(const Triple& xyz);

// The polar form of a Lab-like space: chroma and hue in degrees, 0 <= h < 360.
Triple PolarFromLab(const Triple& lab);
Triple LabFromPolar(const Triple& lch);

// An 8-bit colour as gamma-encoded sRGB 0..1, as linear-light sRGB 0..1, and as XYZ relative
// to D65.
Triple EncodedSrgb(Color c);
Triple LinearSrgbFromColor(Color c);
Triple XyzD65FromColor(Color c);

// Linear-light sRGB gamma-encoded by the sRGB transfer function, extended to values outside
// 0..1 by symmetry as CSS extends it.
Triple EncodedFromLinearSrgb(const Triple& linear);

// A colour brought into sRGB: gamma-encoded components 0..1, and whether it lay outside sRGB
// (further than 0.000075 of a component, a small fraction of an 8-bit step) and was mapped in
// by the gamut mapping of CSS Color 4: OKLCH chroma reduced until clipping moves the colour
// by less than a just noticeable difference, deltaEOK 0.02.
struct SrgbFit {
    Triple rgb;
    bool mapped = false;
};
SrgbFit FitIntoSrgb(CssSpace space, const Triple& coords);

// Encoded sRGB 0..1 to the nearest 8-bit colour, halves up.
Color ColorFromEncodedSrgb(const Triple& rgb);

}  // namespace tintbook
