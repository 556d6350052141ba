#include "color/models.h"

#include <algorithm>

namespace tintbook {
namespace {

// Components and slider values are both whole numbers 0..255 standing for fractions 0..1.
int ScaledTo255(double fraction) {
    return static_cast<int>(RoundHalfAway(fraction * 255));
}

double FromSlider(int value) {
    return value / 255.0;
}

int MaxComponent(Color c) {
    return std::max({Red(c), Green(c), Blue(c)});
}

int MinComponent(Color c) {
    return std::min({Red(c), Green(c), Blue(c)});
}

Color FromFractions(double red, double green, double blue) {
    return RGB(ScaledTo255(red), ScaledTo255(green), ScaledTo255(blue));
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
    return FromFractions(1 - cyan, 1 - magenta, 1 - yellow);
}

double Hue(Color c) {
    const int max = MaxComponent(c);
    const double d = max - MinComponent(c);
    if (d == 0)
        return 0;
    double sector;
    if (Red(c) == max) {
        sector = (Green(c) - Blue(c)) / d;
    } else if (Green(c) == max) {
        sector = 2 + (Blue(c) - Red(c)) / d;
    } else {
        sector = 4 + (Red(c) - Green(c)) / d;
    }
    const double hue = sector / 6;
    return hue < 0 ? hue + 1 : hue;
}

double Saturation(Color c) {
    const int max = MaxComponent(c);
    return max == 0 ? 0 : (max - MinComponent(c)) / static_cast<double>(max);
}

double Value(Color c) {
    return MaxComponent(c) / 255.0;
}

Color HSV(double hue, double saturation, double value) {
    if (saturation == 0)
        return FromFractions(value, value, value);
    double h6 = hue * 6;
    if (h6 == 6)
        h6 = 0;
    const int sector = static_cast<int>(h6);
    const double f = h6 - sector;
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return FromFractions(value, t, p);
        case 1:
            return FromFractions(q, value, p);
        case 2:
            return FromFractions(p, value, t);
        case 3:
            return FromFractions(p, q, value);
        case 4:
            return FromFractions(t, p, value);
        default:
            return FromFractions(value, p, q);
    }
}

Color GreyColor(int level) {
    return RGB(level, level, level);
}

LabTriple LabFromColor(Color c) {
    // Integer division truncates toward zero, as the real quotient truncated would.
    return {(Green(c) + Blue(c)) / 2, (Red(c) - Green(c)) / 2, (Red(c) - Blue(c)) / 2};
}

Color ColorFromLab(LabTriple lab) {
    return RGB(lab.L + lab.a + lab.b, lab.L - lab.a + lab.b, lab.L + lab.a - lab.b);
}

SliderValues CmySliderValues(Color c) {
    // 255 x Cyan truncated, taken in integers so that it is exact by construction.
    return {255 - Red(c), 255 - Green(c), 255 - Blue(c)};
}

Color ColorFromCmySliders(SliderValues cmy) {
    return CMY(FromSlider(cmy[0]), FromSlider(cmy[1]), FromSlider(cmy[2]));
}

SliderValues HsvSliderValues(Color c) {
    return {ScaledTo255(Hue(c)), ScaledTo255(Saturation(c)), ScaledTo255(Value(c))};
}

Color ColorFromHsvSliders(SliderValues hsv) {
    return HSV(FromSlider(hsv[0]), FromSlider(hsv[1]), FromSlider(hsv[2]));
}

int GreySliderValue(Color c) {
    return 255 - MaxComponent(c);
}

Color ColorFromGreySlider(int value) {
    return GreyColor(255 - value);
}

int HueDegrees(int hue) {
    return static_cast<int>(RoundHalfAway(hue / 255.0 * 359));
}

int RoundedPercent(int n) {
    return static_cast<int>(RoundHalfAway(n / 255.0 * 100));
}

int TruncatedPercent(int n) {
    return n * 100 / 255;
}

int LabShown(int n) {
    return n > 0 ? n - 1 : n;
}

}  // namespace tintbook
