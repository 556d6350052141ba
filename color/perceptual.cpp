#include "color/perceptual.h"

#include <array>
#include <cmath>
#include <numbers>

#include "color/spaces.h"

namespace tintbook {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Linear light of every 8-bit component, worked out once.
const std::array<double, 256>& LinearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = SrgbToLinear(i / 255.0);
        return t;
    }();
    return table;
}

double Linear(int component) {
    return LinearTable()[std::size_t(component)];
}

// The CIELAB companding function and its threshold (6/29)^3.
double LabF(double t) {
    constexpr double kEpsilon = 216.0 / 24389;
    constexpr double kKappa = 24389.0 / 27;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

// D65 white as the sRGB matrix below maps RGB(255, 255, 255): chromaticity 0.3127, 0.3290.
constexpr Xyz kD65White{0.3127 / 0.3290, 1.0, (1 - 0.3127 - 0.3290) / 0.3290};

double Pow7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

// Hue angle in degrees 0 <= h < 360; 0 where a and b are both 0.
double HueDegrees(double a, double b) {
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) / kDegree;
    return h < 0 ? h + 360 : h;
}

}  // namespace

double SrgbToLinear(double encoded) {
    // For 8-bit components this is also WCAG 2.x's curve: its threshold 0.03928 and this one,
    // 0.04045, fall between the same two levels (10/255 and 11/255).
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

Xyz XyzFromColor(Color c) {
    // The sRGB primaries and D65 white as exact fractions, as CSS Color 4 gives them.
    const double r = Linear(Red(c));
    const double g = Linear(Green(c));
    const double b = Linear(Blue(c));
    return {
        r * (506752.0 / 1228815) + g * (87881.0 / 245763) + b * (12673.0 / 70218),
        r * (87098.0 / 409605) + g * (175762.0 / 245763) + b * (12673.0 / 175545),
        r * (7918.0 / 409605) + g * (87881.0 / 737289) + b * (1001167.0 / 1053270),
    };
}

CieLab CieLabFromXyz(const Xyz& xyz) {
    const double fx = LabF(xyz.X / kD65White.X);
    const double fy = LabF(xyz.Y / kD65White.Y);
    const double fz = LabF(xyz.Z / kD65White.Z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

CieLab CieLabFromColor(Color c) {
    return CieLabFromXyz(XyzFromColor(c));
}

OkLab OkLabFromXyz(const Xyz& xyz) {
    const Triple lab = OklabFromXyzD65({xyz.X, xyz.Y, xyz.Z});
    return {lab[0], lab[1], lab[2]};
}

OkLch OkLchFromColor(Color c) {
    const Triple lch = PolarFromLab(OklabFromXyzD65(XyzD65FromColor(c)));
    return {lch[0], lch[1], lch[2]};
}

double Ciede2000(const CieLab& first, const CieLab& second) {
    // Sharma, Wu and Dalal (2005), equations 1 to 22. Magnitudes stay far from overflow, so
    // plain square roots stand in for hypot, which costs several times as much.
    constexpr double k25To7 = 6103515625.0;  // 25^7
    const auto magnitude = [](double a, double b) { return std::sqrt(a * a + b * b); };
    const double cMean = (magnitude(first.a, first.b) + magnitude(second.a, second.b)) / 2;
    const double cMean7 = Pow7(cMean);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + k25To7)));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double c1 = magnitude(a1, first.b);
    const double c2 = magnitude(a2, second.b);
    const double h1 = HueDegrees(a1, first.b);
    const double h2 = HueDegrees(a2, second.b);

    const bool achromatic = c1 * c2 == 0;
    double dh = h2 - h1;
    if (achromatic)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = second.L - first.L;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * kDegree);

    const double lMean = (first.L + second.L) / 2;
    const double cMeanPrime = (c1 + c2) / 2;
    double hMean = h1 + h2;
    if (!achromatic) {
        if (std::abs(h1 - h2) <= 180)
            hMean /= 2;
        else
            hMean = (hMean < 360 ? hMean + 360 : hMean - 360) / 2;
    }
    // T = 1 - 0.17 cos(h - 30) + 0.24 cos 2h + 0.32 cos(3h + 6) - 0.20 cos(4h - 63), with the
    // multiple angles built from one cosine and sine.
    const double cos1 = std::cos(hMean * kDegree);
    const double sin1 = std::sin(hMean * kDegree);
    const double cos2 = cos1 * cos1 - sin1 * sin1;
    const double sin2 = 2 * sin1 * cos1;
    const double cos3 = cos2 * cos1 - sin2 * sin1;
    const double sin3 = sin2 * cos1 + cos2 * sin1;
    const double cos4 = cos2 * cos2 - sin2 * sin2;
    const double sin4 = 2 * sin2 * cos2;
    const auto shifted = [](double cosN, double sinN, double degrees) {
        return cosN * std::cos(degrees * kDegree) - sinN * std::sin(degrees * kDegree);
    };
    const double t = 1 - 0.17 * shifted(cos1, sin1, -30) + 0.24 * cos2 +
                     0.32 * shifted(cos3, sin3, 6) - 0.20 * shifted(cos4, sin4, -63);
    const double hOff = (hMean - 275) / 25;
    const double dTheta = 30 * std::exp(-hOff * hOff);
    const double cMeanPrime7 = Pow7(cMeanPrime);
    const double rC = 2 * std::sqrt(cMeanPrime7 / (cMeanPrime7 + k25To7));
    const double lOff2 = (lMean - 50) * (lMean - 50);
    const double sL = 1 + 0.015 * lOff2 / std::sqrt(20 + lOff2);
    const double sC = 1 + 0.045 * cMeanPrime;
    const double sH = 1 + 0.015 * cMeanPrime * t;
    const double rT = -std::sin(2 * dTheta * kDegree) * rC;

    const double l = dL / sL;
    const double c = dC / sC;
    const double h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double RelativeLuminance(Color c) {
    return 0.2126 * Linear(Red(c)) + 0.7152 * Linear(Green(c)) + 0.0722 * Linear(Blue(c));
}

double ContrastRatio(double luminance1, double luminance2) {
    const bool firstLighter = luminance1 >= luminance2;
    const double lighter = firstLighter ? luminance1 : luminance2;
    const double darker = firstLighter ? luminance2 : luminance1;
    return (lighter + 0.05) / (darker + 0.05);
}

double ContrastRatio(Color first, Color second) {
    return ContrastRatio(RelativeLuminance(first), RelativeLuminance(second));
}

double WcagMinimum(WcagCriterion criterion) {
    switch (criterion) {
        case WcagCriterion::TextAA:
        case WcagCriterion::LargeTextAAA:
            return 4.5;
        case WcagCriterion::TextAAA:
            return 7;
        case WcagCriterion::LargeTextAA:
        case WcagCriterion::NonText:
            return 3;
    }
    return 0;
}

bool MeetsWcag(double ratio, WcagCriterion criterion) {
    return ratio >= WcagMinimum(criterion);
}

double ShownRatio(double ratio) {
    // Exact at the ends: white's luminance is 1 to the last bit, black on white 21.
    return std::floor(ratio * 100) / 100;
}

}  // namespace tintbook
