#include "workbench/marker_points.h"

#include "color/color.h"

namespace tintbook {

namespace {
// The double-precision values of 200/252, 200/255, 100/255, 50/255, 100/252, 150/255 and
// 5/24 that the picture's geometry was laid out with.
constexpr double k200_252 = 0.7936507936507936;
constexpr double k200_255 = 0.7843137254901961;
constexpr double k100_255 = 0.39215686274509803;
constexpr double k50_255 = 0.19607843137254902;
constexpr double k100_252 = 0.3968253968253968;
constexpr double k150_255 = 0.5882352941176471;
constexpr double k5_24 = 0.20833333333333334;

MarkerPoint Truncated(double x, double y) {
    return {static_cast<int>(Truncate(x)), static_cast<int>(Truncate(y))};
}
}  // namespace

MarkerPoint RgbMarkerPoint(int red, int green, int blue) {
    return Truncated(96 + k200_252 * red - 0.4 * blue, 205 - k200_255 * green + k5_24 * blue);
}

MarkerPoint HsvMarkerPoint(int red, int green, int blue) {
    return Truncated(96 + 0.8 * red - 0.4 * blue, 205 - 0.8 * green + k5_24 * blue);
}

MarkerPoint CmyMarkerPoint(int cyan, int magenta, int yellow) {
    return Truncated(196 - k200_255 * cyan + k100_255 * yellow,
                     55 + k200_255 * magenta - k50_255 * yellow);
}

MarkerPoint LabMarkerPoint(int L, int a, int b) {
    return Truncated(96 + k100_252 * L + (k200_252 * a) / 4 + (k200_252 * b * 3) / 4,
                     204 - k150_255 * L + (k100_255 * a) / 2 - (k100_255 * b) / 2);
}

}  // namespace tintbook
