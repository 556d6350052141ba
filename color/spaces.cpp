/*
 * Converts colours through one hub, XYZ relative to D65: XyzD65From decodes coordinates into it,
 * and SrgbFromXyzD65, LabD50FromXyzD65 and OklabFromXyzD65 lead out of it. HSL and HWB become
 * encoded sRGB first, which SrgbFrom returns without the trip through XYZ. FitIntoSrgb keeps a
 * colour that lands in the sRGB cube and hands others to MapIntoSrgb, which searches for a smaller
 * OKLCH chroma. The only state is a table of linear levels, filled on first use.
 */
#include "color/spaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "color/perceptual.h"

namespace tintbook {
namespace {

using Matrix = Matrix3;

// The matrices of CSS Color 4's sample code (conversions.js), to the digits it gives them.
constexpr Matrix kLinearSrgbToXyz{{
    {0.41239079926595934, 0.357584339383878, 0.1804807884018343},
    {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
    {0.01933081871559182, 0.11919477979462598, 0.9505321522496607},
}};
// Inverse of kLinearSrgbToXyz. Change the two together, or a colour taken to XYZ and back no
// longer returns to itself.
constexpr Matrix kXyzToLinearSrgb{{
    {3.2409699419045226, -1.537383177570094, -0.4986107602930034},
    {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
    {0.05563007969699366, -0.20397695888897652, 1.0569715142428786},
}};
// The middle row sums to 1, as in the other RGB-to-XYZ matrices here, so RGB (1, 1, 1) gets Y = 1.
constexpr Matrix kLinearP3ToXyz{{
    {0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
    {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
    {0.0000000000000000, 0.04511338185890264, 1.043944368900976},
}};
constexpr Matrix kLinearA98ToXyz{{
    {0.5766690429101305, 0.1855582379065463, 0.1882286462349947},
    {0.29734497525053605, 0.6273635662554661, 0.07529145849399788},
    {0.02703136138641234, 0.07068885253582723, 0.9913375368376388},
}};
// ProPhoto RGB is defined on D50.
constexpr Matrix kLinearProphotoToXyzD50{{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.00000000000000000, 0.00000000000000000, 0.82510460251046020},
}};
constexpr Matrix kLinearRec2020ToXyz{{
    {0.6369580483012914, 0.14461690358620832, 0.1688809751641721},
    {0.2627002120112671, 0.6779980715188708, 0.05930171646986196},
    {0.000000000000000, 0.028072693049087428, 1.060985057710791},
}};
// Bradford chromatic adaptation between the two white points.
constexpr Matrix kD65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix kD50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
// OKLab, recalculated by CSS for its own D65 white.
constexpr Matrix kXyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
// Inverse of kXyzToLms, as kOklabToLms is of kLmsToOklab; each pair has to stay matched.
constexpr Matrix kLmsToXyz{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Matrix kLmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
// The column of ones means that a = b = 0 makes all three values equal to L.
constexpr Matrix kOklabToLms{{
    {1.0000000000000000, 0.3963377773761749, 0.2158037573099136},
    {1.0000000000000000, -0.1055613458156586, -0.0638541728258133},
    {1.0000000000000000, -0.0894841775298119, -1.2914855480194092},
}};

// The D50 white of lab(), from its chromaticity 0.3457, 0.3585.
constexpr Triple kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Where the cube root and the straight line of the Lab curve meet: at this t both give 6/29.
constexpr double kLabEpsilon = 216.0 / 24389;  // (6/29)^3
constexpr double kLabKappa = 24389.0 / 27;     // (29/3)^3

template <typename F>
Triple EachOf(const Triple& v, F f) {
    return {f(v[0]), f(v[1]), f(v[2])};
}

// The transfer functions, extended to negative values by symmetry as CSS extends them.
double SignedPow(double v, double exponent) {
    // pow gives NaN for a negative base with a fractional exponent, so the magnitude is raised and
    // the sign put back.
    return std::copysign(std::pow(std::abs(v), exponent), v);
}

double LinearLightToSrgb(double v) {
    const double a = std::abs(v);
    // The straight segment keeps the sign by itself; only the power branch needs copysign.
    return a > 0.0031308 ? std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, v) : 12.92 * v;
}

double ProphotoToLinearLight(double v) {
    // The branches join at 16/512 = 0.03125: v / 16 and v^1.8 both give 1/512 there.
    return std::abs(v) < 16.0 / 512 ? v / 16 : SignedPow(v, 1.8);
}

Triple LinearSrgb(const Triple& encoded) {
    // SrgbToLinear would send any negative input down its straight segment, so it gets the
    // magnitude and the sign is restored afterwards.
    return EachOf(encoded, [](double v) { return std::copysign(SrgbToLinear(std::abs(v)), v); });
}

Triple XyzD50FromLab(const Triple& lab) {
    const double fy = (lab[0] + 16) / 116;
    const double fx = lab[1] / 500 + fy;
    const double fz = fy - lab[2] / 200;
    // 24/116 is 6/29, the cube root of kLabEpsilon, so this inverse changes branch where
    // LabD50FromXyzD65 does.
    constexpr double kCubeRootEpsilon = 24.0 / 116;
    const auto cube = [](double f) {
        return f > kCubeRootEpsilon ? std::pow(f, 3) : (116 * f - 16) / kLabKappa;
    };
    // L = 8 is the same switch point seen from lightness: kLabKappa x kLabEpsilon = 8.
    const double y = lab[0] > 8 ? std::pow((lab[0] + 16) / 116, 3) : lab[0] / kLabKappa;
    return {cube(fx) * kD50White[0], y * kD50White[1], cube(fz) * kD50White[2]};
}

Triple XyzD65FromOklab(const Triple& oklab) {
    // Cubing undoes the cbrt of OklabFromXyzD65 and keeps the sign, so negative values need no
    // special case.
    const Triple lms = EachOf(Times(kOklabToLms, oklab), [](double v) { return v * v * v; });
    return Times(kLmsToXyz, lms);
}

// CSS's hslToRgb: hue in degrees, saturation and lightness 0..100.
Triple SrgbFromHsl(const Triple& hsl) {
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330 below, which keeps
    // k from going negative.
    double hue = std::fmod(hsl[0], 360);
    if (hue < 0)
        hue += 360;
    const double s = hsl[1] / 100;
    const double l = hsl[2] / 100;
    // One curve serves all three channels, shifted by n twelfths of a turn. For hue 120,
    // saturation 100, lightness 50, a is 0.5 and k is 4, 0 and 8 for red, green and blue, which
    // gives (0, 1, 0).
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

// CSS's hwbToRgb: whiteness and blackness 0..100; together 100 or more, a grey.
Triple SrgbFromHwb(const Triple& hwb) {
    const double white = hwb[1] / 100;
    const double black = hwb[2] / 100;
    // Dividing by the sum keeps the proportion of white: 60 and 60 give 0.6 / 1.2 = 0.5. It also
    // keeps the scale factor below from going negative.
    if (white + black >= 1) {
        const double grey = white / (white + black);
        return {grey, grey, grey};
    }
    // The pure hue spans 0..1 and is squeezed between white and 1 - black: with whiteness 20 and
    // blackness 30, 0 becomes 0.2 and 1 becomes 0.7.
    return EachOf(SrgbFromHsl({hwb[0], 100, 50}),
                  [&](double v) { return v * (1 - white - black) + white; });
}

Triple OklchFromXyzD65(const Triple& xyz) {
    return PolarFromLab(OklabFromXyzD65(xyz));
}

double DeltaEOk(const Triple& first, const Triple& second) {
    const double dL = first[0] - second[0];
    const double da = first[1] - second[1];
    const double db = first[2] - second[2];
    return std::sqrt(dL * dL + da * da + db * db);
}

// Both bounds are inclusive. NaN fails the comparisons and so counts as outside.
bool InUnitCube(const Triple& rgb, double tolerance) {
    return std::all_of(rgb.begin(), rgb.end(),
                       [tolerance](double v) { return v >= -tolerance && v <= 1 + tolerance; });
}

// CSS Color 4's gamut mapping, step by step as its pseudo-code: a bisection on OKLCH chroma
// that keeps the clipped colour within a just noticeable difference of the reduced one. The
// steps work in linear light, where being inside the cube and clipping to it are the same as
// in the encoded components, and encode only the result; the hue stays, so its cosine and
// sine are worked out once.
Triple MapIntoSrgb(const Triple& xyz) {
    constexpr double kJnd = 0.02;
    constexpr double kEpsilon = 0.0001;
    const Triple origin = OklchFromXyzD65(xyz);
    // At or beyond the ends of lightness no search is needed. These returns skip the encoding step
    // because 0 and 1 encode to themselves.
    if (origin[0] >= 1)
        return {1, 1, 1};
    if (origin[0] <= 0)
        return {0, 0, 0};
    const double radians = origin[2] * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const auto oklab = [&](double chroma) -> Triple {
        return {origin[0], chroma * cosine, chroma * sine};
    };
    const auto linear = [&](double chroma) {
        return Times(kXyzToLinearSrgb, XyzD65FromOklab(oklab(chroma)));
    };
    // Clips the linear colour at a chroma, and tells how far that moved it.
    const auto clippedDistance = [&](double chroma, const Triple& rgb, Triple& clipped) {
        // The caller's clipped is overwritten on each call, so the result of MapIntoSrgb is the
        // colour measured last.
        clipped = Clipped(rgb);
        return DeltaEOk(OklabFromXyzD65(Times(kLinearSrgbToXyz, clipped)), oklab(chroma));
    };
    Triple clipped{};
    // When clipping at full chroma already moves the colour by less than kJnd, the search is
    // skipped and that clipped colour is the result.
    if (clippedDistance(origin[1], linear(origin[1]), clipped) >= kJnd) {
        double min = 0;
        double max = origin[1];
        bool minInGamut = true;
        // Each pass halves the interval: a chroma of 0.3 takes 12 passes to get within kEpsilon.
        while (max - min > kEpsilon) {
            const double chroma = (min + max) / 2;
            const Triple rgb = linear(chroma);
            // While min is known to lie inside the cube, a midpoint inside it raises min without a
            // distance being measured.
            if (minInGamut && InUnitCube(rgb, 0)) {
                min = chroma;
                continue;
            }
            const double e = clippedDistance(chroma, rgb, clipped);
            if (e >= kJnd) {
                max = chroma;
            } else if (kJnd - e < kEpsilon) {
                // The distance is under kJnd by less than kEpsilon, between 0.0199 and 0.02, so
                // more chroma would gain next to nothing.
                break;
            } else {
                // min now lies outside the cube but clips acceptably, so from here on each
                // midpoint is judged by distance alone.
                minInGamut = false;
                min = chroma;
            }
        }
    }
    return EachOf(clipped, LinearLightToSrgb);
}

}  // namespace

Triple Times(const Matrix3& m, const Triple& v) {
    Triple out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

Triple Clipped(const Triple& v) {
    return {std::clamp(v[0], 0.0, 1.0), std::clamp(v[1], 0.0, 1.0), std::clamp(v[2], 0.0, 1.0)};
}

// HSL, HWB and LCH call back into this function with their base space, which does not recurse
// further. A new space needs a case here, because SrgbFrom forwards whatever it does not handle
// itself.
Triple XyzD65From(CssSpace space, const Triple& c) {
    switch (space) {
        case CssSpace::Srgb:
            return Times(kLinearSrgbToXyz, LinearSrgb(c));
        case CssSpace::SrgbLinear:
            return Times(kLinearSrgbToXyz, c);
        case CssSpace::DisplayP3:
            // Display P3 shares the sRGB transfer curve; only the primaries, and so the matrix,
            // differ.
            return Times(kLinearP3ToXyz, LinearSrgb(c));
        case CssSpace::A98Rgb:
            return Times(kLinearA98ToXyz,
                         EachOf(c, [](double v) { return SignedPow(v, 563.0 / 256); }));
        case CssSpace::ProphotoRgb:
            // The innermost step runs first: decode, then XYZ under D50, then adaptation to D65.
            return Times(kD50ToD65,
                         Times(kLinearProphotoToXyzD50, EachOf(c, ProphotoToLinearLight)));
        case CssSpace::Rec2020:
            return Times(kLinearRec2020ToXyz,
                         EachOf(c, [](double v) { return SignedPow(v, 2.4); }));
        case CssSpace::XyzD50:
            return Times(kD50ToD65, c);
        case CssSpace::XyzD65:
            return c;
        case CssSpace::Hsl:
            return XyzD65From(CssSpace::Srgb, SrgbFromHsl(c));
        case CssSpace::Hwb:
            return XyzD65From(CssSpace::Srgb, SrgbFromHwb(c));
        case CssSpace::Lab:
            return Times(kD50ToD65, XyzD50FromLab(c));
        case CssSpace::Lch:
            return XyzD65From(CssSpace::Lab, LabFromPolar(c));
        case CssSpace::Oklab:
            return XyzD65FromOklab(c);
        case CssSpace::Oklch:
            return XyzD65FromOklab(LabFromPolar(c));
    }
    // Each enumerator returns above; a value outside the enumeration gives all zeros, which is
    // black.
    return {};
}

Triple SrgbFromXyzD65(const Triple& xyz) {
    return EachOf(Times(kXyzToLinearSrgb, xyz), LinearLightToSrgb);
}

Triple LabD50FromXyzD65(const Triple& xyz) {
    // Adaptation has to come before the division by the D50 white. White then gives t = 1
    // throughout, hence L = 100 and a = b = 0, whereas unadapted greys would come out tinted.
    const Triple d50 = Times(kD65ToD50, xyz);
    Triple f{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double t = d50[i] / kD50White[i];
        f[i] = t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Triple OklabFromXyzD65(const Triple& xyz) {
    // cbrt accepts negative input, so colours whose intermediate values fall below 0 still
    // convert.
    return Times(kLmsToOklab, EachOf(Times(kXyzToLms, xyz), [](double v) { return std::cbrt(v); }));
}

Triple PolarFromLab(const Triple& lab) {
    // atan2 gives -180..180, and 0 when a and b are both 0, so an exact neutral gets hue 0.
    double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    // A tiny negative angle plus 360 can round to exactly 360; the last test turns that into 0 and
    // keeps the range half-open.
    return {lab[0], std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]), hue >= 360 ? hue - 360 : hue};
}

Triple LabFromPolar(const Triple& lch) {
    const double radians = lch[2] * std::numbers::pi / 180;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

Triple EncodedSrgb(Color c) {
    return {Red(c) / 255.0, Green(c) / 255.0, Blue(c) / 255.0};
}

Triple LinearSrgbFromColor(Color c) {
    // The linear light of every 8-bit level, worked out once by the same arithmetic.
    static const std::array<double, 256> kLinear = [] {
        std::array<double, 256> levels{};
        for (std::size_t i = 0; i < levels.size(); ++i)
            levels[i] = LinearSrgb({double(i) / 255, 0, 0})[0];
        return levels;
    }();
    // An 8-bit component indexes the 256 entries directly, with no range check.
    return {kLinear[c.red], kLinear[c.green], kLinear[c.blue]};
}

Triple XyzD65FromColor(Color c) {
    return Times(kLinearSrgbToXyz, LinearSrgbFromColor(c));
}

Triple EncodedFromLinearSrgb(const Triple& linear) {
    return EachOf(linear, LinearLightToSrgb);
}

Triple SrgbFrom(CssSpace space, const Triple& coords) {
    switch (space) {
        // Coordinates already in sRGB come back untouched; a trip through XYZ would disturb their
        // last digits.
        case CssSpace::Srgb:
            return coords;
        case CssSpace::Hsl:
            return SrgbFromHsl(coords);
        case CssSpace::Hwb:
            return SrgbFromHwb(coords);
        default:
            return SrgbFromXyzD65(XyzD65From(space, coords));
    }
}

SrgbFit FitIntoSrgb(CssSpace space, const Triple& coords) {
    // A colour this near the cube, a small fraction of an 8-bit step, counts as inside it:
    // the arithmetic's own rounding never reports a mapping.
    constexpr double kTolerance = 0.000075;
    const Triple rgb = SrgbFrom(space, coords);
    // 1.00005 passes and is clipped to 1 with mapped false, while 1.0001 is mapped.
    if (InUnitCube(rgb, kTolerance))
        return {Clipped(rgb), false};
    // The mapping starts again from the original coordinates, not from rgb.
    return {MapIntoSrgb(XyzD65From(space, coords)), true};
}

// Each component is limited to 0..1 before the conversion to int, so unbounded input is accepted:
// 1.2 gives 255, -0.1 gives 0, and 0.5 gives 127.5, rounded to 128.
Color ColorFromEncodedSrgb(const Triple& rgb) {
    // NaN, which no reading should reach, counts as 0 rather than reaching the conversion.
    const auto level = [](double v) { return int(std::round(v > 0 ? std::min(v, 1.0) * 255 : 0)); };
    return RGB(level(rgb[0]), level(rgb[1]), level(rgb[2]));
}

}  // namespace tintbook
