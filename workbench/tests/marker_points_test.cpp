// Where the colour-space picture puts its marker on each path.
#include "workbench/marker_points.h"

#include <gtest/gtest.h>

#include "tests/printers.h"

namespace tintbook {
namespace {

TEST(MarkerPoints, BlackWhiteAndBlueOnEachPath) {
    struct Row {
        const char* name;
        MarkerPoint point;
        MarkerPoint expected;
    };
    const Row rows[] = {
        {"RGB black", RgbMarkerPoint(0, 0, 0), {96, 205}},
        {"HSV black", HsvMarkerPoint(0, 0, 0), {96, 205}},
        {"CMY black", CmyMarkerPoint(255, 255, 255), {96, 205}},
        {"L*a*b* black", LabMarkerPoint(0, 0, 0), {96, 204}},
        {"RGB white", RgbMarkerPoint(255, 255, 255), {196, 58}},
        {"HSV white", HsvMarkerPoint(255, 255, 255), {198, 54}},
        {"CMY white", CmyMarkerPoint(0, 0, 0), {196, 55}},
        {"L*a*b* white", LabMarkerPoint(255, 0, 0), {197, 54}},
        // Partly outside the picture; truncation goes toward zero on the negative side too.
        {"RGB blue", RgbMarkerPoint(0, 0, 255), {-6, 258}},
        {"RGB dark slate grey", RgbMarkerPoint(0x2F, 0x4F, 0x4F), {101, 159}},
        // Cyan, magenta and yellow apart, so that no two of them can change places unseen.
        {"CMY green", CmyMarkerPoint(255, 0, 255), {96, 5}},
        {"CMY blue", CmyMarkerPoint(255, 255, 0), {-4, 255}},
        {"CMY orange-brown", CmyMarkerPoint(55, 155, 205), {233, 136}},
        {"HSV orange-brown", HsvMarkerPoint(200, 100, 50), {236, 135}},
        {"L*a*b* grey 155", LabMarkerPoint(155, 0, 0), {157, 112}},
        {"L*a*b* a and b at their ends", LabMarkerPoint(0, -127, 128), {146, 154}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.point, r.expected) << r.name;
}

}  // namespace
}  // namespace tintbook
