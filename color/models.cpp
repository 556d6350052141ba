#include "color/models.h"

#include <algorithm>
#include <cmath>

namespace tintbook {
namespace {

// Components and slider values are both whole numbers 0..255 standing for fractions 0..1.
int ScaledTo255(double fraction) {
    return ClampComponent(RoundHalfAway(fraction * 255));
}

double FromSlider(int value) {
    return value / 255.0;
}

// numerator / denominator to the nearest whole number, halves up; both at least 0, the
// denominator above 0. Exact where a double could land a true half just below it.
long long RoundedRatio(long long numerator, long long denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

int MaxComponent(Color c) {
    return std::max({Red(c), Green(c), Blue(c)});
}

int MinComponent(Color c) {
    return std::min({Red(c), Green(c), Blue(c)});
}

// The hue of a colour that is not grey, as n / (6 d) of a turn with d = max - min and
// 0 <= n < 6 d: each sixth of the turn is d steps long.
int HueSteps(Color c, int d) {
    const int max = MaxComponent(c);
    int n;
    if (Red(c) == max) {
        n = Green(c) - Blue(c);
    } else if (Green(c) == max) {
        n = 2 * d + Blue(c) - Red(c);
    } else {
        n = 4 * d + Red(c) - Green(c);
    }
    return n < 0 ? n + 6 * d : n;
}

// Which of value, p, q and t each component takes in a sixth of the hexcone.
template <typename T>
std::array<T, 3> SectorComponents(int sector, T value, T p, T q, T t) {
    switch (sector) {
        case 0:
            return {value, t, p};
        case 1:
            return {q, value, p};
        case 2:
            return {p, value, t};
        case 3:
            return {p, q, value};
        case 4:
            return {t, p, value};
        default:
            return {value, p, q};
    }
}

double UnitFraction(double v) {
    return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
}

}  // namespace

double Cyan(Color c) {
    return (255 - Red(c)) / 255.0;
}

double Magenta(Color c) {
    return (255 - Green(c)) / 255.0;
}

double Yellow(Color c) {
    return (255 - Blue(c)) / 255.0;
}

Color CMY(double cyan, double magenta, double yellow) {
    return RGB(ScaledTo255(1 - cyan), ScaledTo255(1 - magenta), ScaledTo255(1 - yellow));
}

double Hue(Color c) {
    const int d = MaxComponent(c) - MinComponent(c);
    return d == 0 ? 0 : HueSteps(c, d) / (6.0 * d);
}

double Saturation(Color c) {
    const int max = MaxComponent(c);
    return max == 0 ? 0 : (max - MinComponent(c)) / static_cast<double>(max);
}

double Value(Color c) {
    return MaxComponent(c) / 255.0;
}

Color HSV(double hue, double saturation, double value) {
    saturation = UnitFraction(saturation);
    value = UnitFraction(value);
    if (saturation == 0)
        return GreyColor(ScaledTo255(value));
    const double turn = std::isfinite(hue) ? hue - std::floor(hue) : 0;
    double h6 = turn * 6;
    if (h6 >= 6)
        h6 = 0;
    const int sector = static_cast<int>(h6);
    const double f = h6 - sector;
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    const std::array<double, 3> rgb = SectorComponents(sector, value, p, q, t);
    return RGB(ScaledTo255(rgb[0]), ScaledTo255(rgb[1]), ScaledTo255(rgb[2]));
}

Color FullValue(Color m) {
    const int max = MaxComponent(m);
    if (max == 0)
        return RGB(255, 255, 255);
    const auto brightened = [max](int component) {
        return static_cast<int>(RoundedRatio(255LL * component, max));
    };
    return RGB(brightened(Red(m)), brightened(Green(m)), brightened(Blue(m)));
}

Color GreyColor(int level) {
    return RGB(level, level, level);
}

LabTriple LabFromColor(Color c) {
    // Integer division truncates toward zero, as the real quotient truncated would.
    return {(Green(c) + Blue(c)) / 2, (Red(c) - Green(c)) / 2, (Red(c) - Blue(c)) / 2};
}

Color ColorFromLab(LabTriple lab) {
    // Summed in long long so that no triple overflows before the clamp.
    const long long L = lab.L, a = lab.a, b = lab.b;
    return RGB(ClampComponent(L + a + b), ClampComponent(L - a + b), ClampComponent(L + a - b));
}

SliderValues CmySliderValues(Color c) {
    // 255 x Cyan truncated, taken in integers so that it is exact by construction.
    return {255 - Red(c), 255 - Green(c), 255 - Blue(c)};
}

Color ColorFromCmySliders(SliderValues cmy) {
    return CMY(FromSlider(cmy[0]), FromSlider(cmy[1]), FromSlider(cmy[2]));
}

SliderValues HsvSliderValues(Color c) {
    const int max = MaxComponent(c);
    const int d = max - MinComponent(c);
    if (d == 0)
        return {0, 0, max};
    // 255 x n / (6 d) = 85 n / (2 d); 255 x d / max.
    return {static_cast<int>(RoundedRatio(85LL * HueSteps(c, d), 2LL * d)),
            static_cast<int>(RoundedRatio(255LL * d, max)), max};
}

Color ColorFromHsvSliders(SliderValues hsv) {
    const int h = ClampComponent(hsv[0]);
    const int s = ClampComponent(hsv[1]);
    const int v = ClampComponent(hsv[2]);
    if (s == 0)
        return GreyColor(v);
    // 6 h / 255 = 2 h / 85: the sector is its whole part (255, a full turn, gives sector 0 of
    // the next turn) and f = r / 85. With every fraction over 255 x 85, p, q and t are whole
    // ratios.
    constexpr long long kScale = 255 * 85;
    const int sector = (2 * h / 85) % 6;
    const long long r = 2 * h % 85;
    const long long p = RoundedRatio(1LL * v * (255 - s), 255);
    const long long q = RoundedRatio(v * (kScale - s * r), kScale);
    const long long t = RoundedRatio(v * (kScale - s * (85 - r)), kScale);
    const std::array<long long, 3> rgb = SectorComponents<long long>(sector, v, p, q, t);
    return RGB(ClampComponent(rgb[0]), ClampComponent(rgb[1]), ClampComponent(rgb[2]));
}

int GreySliderValue(Color c) {
    return 255 - MaxComponent(c);
}

Color ColorFromGreySlider(int value) {
    return GreyColor(255 - ClampComponent(value));
}

int HueDegrees(int hue) {
    return static_cast<int>(RoundHalfAway(hue / 255.0 * 359));
}

int RoundedPercent(int n) {
    return static_cast<int>(RoundHalfAway(n / 255.0 * 100));
}

int TruncatedPercent(int n) {
    return static_cast<int>(n * 100LL / 255);
}

int LabShown(int n) {
    return n > 0 ? n - 1 : n;
}

}  // namespace tintbook
