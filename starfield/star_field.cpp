#include "starfield/star_field.h"

#include <algorithm>
#include <cmath>

#include "color/color.h"

namespace tintbook {

namespace {

// The star text is written in small units; these stretch it over the wider-than-tall view.
constexpr double kStarScaleX = 7.5;
constexpr double kStarScaleYZ = 5;

// The text before the next separator (all of it if there is none); text keeps what follows.
std::string_view TakeField(std::string_view& text, char separator) {
    const auto end = text.find(separator);
    const auto field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return field;
}

Vector3D ParseStar(std::string_view point) {
    const double x = ParseDecimalText(TakeField(point, ';'));
    const double y = ParseDecimalText(TakeField(point, ';'));
    const double z = ParseDecimalText(TakeField(point, ';'));
    return {kStarScaleX * x, kStarScaleYZ * y, kStarScaleYZ * z};
}

// Where v goes in a list sorted nearest first: right after the last element strictly nearer,
// so among equal depths the point inserted later comes first.
std::vector<Vector3D>::iterator DepthInsertionPoint(std::vector<Vector3D>& sorted, double z) {
    const auto nearer =
        std::find_if(sorted.rbegin(), sorted.rend(), [z](const Vector3D& s) { return s.Z < z; });
    return nearer.base();
}

}  // namespace

std::vector<Vector3D> ParseStars(std::string_view text) {
    std::vector<Vector3D> stars;
    while (!text.empty()) {
        stars.push_back(ParseStar(TakeField(text, ':')));
    }
    return stars;
}

Vector3D WorldToView(const Vector3D& p, double rotation) {
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    return {c * p.X - s * p.Z, p.Y, c * p.Z + s * p.X};
}

// The conversions to int drop the fraction toward zero, as the projection requires.
int ViewToScreenX(const Vector3D& v, int viewWidth) {
    return static_cast<int>(static_cast<double>(viewWidth / 2) + v.X);
}

int ViewToScreenY(const Vector3D& v, int viewHeight) {
    return static_cast<int>(static_cast<double>(viewHeight) / 2.0 - 0.2 * v.Z - v.Y);
}

// Scanning the stars from the last one down makes ties keep the set's order.
std::vector<Vector3D> DepthSorted(const std::vector<Vector3D>& stars, double rotation) {
    std::vector<Vector3D> sorted;
    sorted.reserve(stars.size());
    for (auto i = stars.size(); i-- > 0;) {
        const Vector3D v = WorldToView(stars[i], rotation);
        sorted.insert(DepthInsertionPoint(sorted, v.Z), v);
    }
    return sorted;
}

std::vector<StarDot> StarFrame(const std::vector<Vector3D>& stars, double rotation, int viewWidth,
                               int viewHeight) {
    const auto sorted = DepthSorted(stars, rotation);
    std::vector<StarDot> dots;
    dots.reserve(sorted.size());
    for (auto k = sorted.size(); k-- > 0;) {
        dots.push_back({ViewToScreenX(sorted[k], viewWidth), ViewToScreenY(sorted[k], viewHeight),
                        static_cast<int>(k)});
    }
    return dots;
}

int RandomSwatchIndex(const std::function<double()>& random) {
    return static_cast<int>(kRandomSwatchCount * random() + 1);
}

std::array<Segment, 4> PatternSegments(int c) {
    constexpr int r = kPatternRadius;
    return {{
        {r, c, r + c, r},
        {c, r, r, r - c},
        {r, 2 * r - c, r - c, r},
        {2 * r - c, r, r, r + c},
    }};
}

void AdvancePattern(LinePattern& pattern) {
    pattern.current += pattern.colorX;
    if (pattern.current > kPatternRadius || pattern.current < 0) {
        pattern.colorX = -pattern.colorX;
        pattern.current += pattern.colorX;
    }
}

}  // namespace tintbook
