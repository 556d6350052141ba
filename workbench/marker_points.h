// Where the colour-space picture puts its marker for a colour, one formula per slider model.
// Qt-free.
#pragma once

namespace tintbook {

struct MarkerPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(MarkerPoint, MarkerPoint) = default;
};

// Each formula is evaluated in doubles term by term from the left and truncated, so the four
// paths put black and white at slightly different points; each path keeps its own.
// Red, green, blue 0..255.
MarkerPoint RgbMarkerPoint(int red, int green, int blue);
MarkerPoint HsvMarkerPoint(int red, int green, int blue);
// The CMY slider values 0..255.
MarkerPoint CmyMarkerPoint(int cyan, int magenta, int yellow);
// The L*a*b* slider values: L 0..255, a and b -127..128.
MarkerPoint LabMarkerPoint(int L, int a, int b);

}  // namespace tintbook
