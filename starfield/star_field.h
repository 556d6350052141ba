// The corner view's scene: the star set, its turn and projection, and the line pattern.
// Qt-free: the view paints what these functions describe. Pixel coordinates are the view's own,
// (0, 0) at its top-left corner, y growing downwards.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace tintbook {

// A scene point: X to the right, Y up, Z away from the viewer.
struct Vector3D {
    double X;
    double Y;
    double Z;
};

// Points separated by ':', coordinates by ';'. Three fields end in a space ("-3.008 ",
// "-9.29 ", "6.34 "): kept as shipped, the reader ignores it.
inline constexpr std::string_view kStarText =
    "0;0;0:3.165;-3.048;-0.0818:2.946;-3.021;-0.169:4.936;3.001;1.388:-1.896;-3.902;6.478:"
    "-3.359;-0.320;7.596:-2.102;0.169;-8.290:-5.745;-6.275;-1.262:9.321;1.925;-1.831:"
    "-3.382;9.291;-3.008 :-6.820;-1.966;-7.733:4.248;0.404;-9.847:0.149;-5.504;9.392:"
    "4.12;4.42;-9.29 :-9.179;-6.220;2.674:1.438;11.27;-1.188:1.438;11.27;-1.189:"
    "0.117;10.62;4.763:0.118;10.62;4.762:-5.056;9.829;-3.641:-9.54;-2.92;6.34 :"
    "7.159;-3.158;-8.868:-3.490;0.373;-11.37:-2.30;-6.87;-9.49";

// The scene points of a star text, in text order, scaled to the view: X by 7.5, Y and Z by 5.
// Each field counts for the number its leading numeric text spells; a missing field is 0.
std::vector<Vector3D> ParseStars(std::string_view text);

// Turns p about the vertical (Y) axis by rotation radians.
Vector3D WorldToView(const Vector3D& p, double rotation);

// Parallel projection of a turned point to pixels; the scene origin lands on
// (viewWidth / 2, viewHeight / 2), and each unit of depth lifts a point by 0.2 pixel so the
// scene is seen slightly from above. The fraction is dropped toward zero.
int ViewToScreenX(const Vector3D& v, int viewWidth);
int ViewToScreenY(const Vector3D& v, int viewHeight);

// The stars turned by rotation, nearest (smallest Z) first. Stars of equal depth keep their
// order in the set.
std::vector<Vector3D> DepthSorted(const std::vector<Vector3D>& stars, double rotation);

// One dot of a star frame: a circle filling the kStarDotSize square whose top-left corner is
// (x, y), in the colour at colorIndex of the star colours. The index is the dot's place in
// the depth order (0 nearest), not the star's index in the set: colours follow depth.
inline constexpr int kStarDotSize = 10;
struct StarDot {
    int x;
    int y;
    int colorIndex;
    friend bool operator==(const StarDot&, const StarDot&) = default;
};

// The dots of one frame in painting order, farthest first, so nearer dots end on top.
std::vector<StarDot> StarFrame(const std::vector<Vector3D>& stars, double rotation, int viewWidth,
                               int viewHeight);

// The turn added after each star frame, in radians. There is no wrap-around.
inline constexpr double kRotationStep = 0.05;

// A web-colour swatch index from 1 to kRandomSwatchCount, from one draw of a random source
// (0 <= r < 1); swatch 0 is never chosen.
inline constexpr int kRandomSwatchCount = 150;
int RandomSwatchIndex(const std::function<double()>& random);

// The growing line pattern, centred on (kPatternRadius, kPatternRadius). current is the
// parameter of the next step; colorX its signed change per step.
inline constexpr int kPatternRadius = 90;
struct LinePattern {
    int current = 0;
    int colorX = 10;
};

struct Segment {
    int x1;
    int y1;
    int x2;
    int y2;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The four segments of the step with parameter c, in drawing order. Each joins the vertical
// centre line to the horizontal one, the two distances from the centre adding up to the radius.
std::array<Segment, 4> PatternSegments(int c);

// Moves to the next step's parameter: adds colorX, then bounces at 0 and kPatternRadius (turns
// colorX round and adds it once more), so each end value is drawn twice in a row.
// One step of the pattern: draw PatternSegments(current) in the current colour, add, choose the
// next colour (kept by the caller), bounce. The colour choice reads neither field, so the caller
// makes it after this call.
void AdvancePattern(LinePattern& pattern);

}  // namespace tintbook
