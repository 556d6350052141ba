// Where a restored window comes up on desktops of one and of several screens.
#include <gtest/gtest.h>

#include "app/window_position.h"
#include "tests/qt_printers.h"

namespace tintbook {
namespace {

constexpr QSize kFrame(800, 808);  // the window with its menu bar and a title bar

TEST(WindowPosition, ASavedTopLeftOffEveryScreenComesOntoThePrimaryOne) {
    const QRect laptop(0, 0, 1920, 1080);
    const QRect laptopArea(0, 0, 1920, 1040);  // a panel along the bottom
    const QRect leftMonitor(-1280, 56, 1280, 1024);
    const QRect lowMonitor(1920, 0, 1280, 720);
    struct Row {
        const char* name;
        QPoint saved;
        QList<QRect> screens;
        QRect primaryArea;
        QPoint shown;
    };
    const Row rows[] = {
        {"on the primary screen", {240, 86}, {laptop}, laptopArea, {240, 86}},
        {"on a screen left of the primary",
         {-1180, 100},
         {laptop, leftMonitor},
         laptopArea,
         {-1180, 100}},
        {"under the panel is still on the screen", {240, 1060}, {laptop}, laptopArea, {240, 1060}},
        {"on a monitor since unplugged", {-1180, 100}, {laptop}, laptopArea, {0, 100}},
        {"in the corner a lower monitor leaves empty",
         {2000, 900},
         {laptop, lowMonitor},
         laptopArea,
         {1120, 232}},
        {"just past the right edge", {1920, 10}, {laptop}, laptopArea, {1120, 10}},
        {"just above the top edge", {10, -1}, {laptop}, laptopArea, {10, 0}},
        {"as far off as the file can say", {-32768, 32767}, {laptop}, laptopArea, {0, 232}},
        {"below a top panel", {-32768, -32768}, {laptop}, QRect(0, 27, 1920, 1053), {0, 27}},
        {"a primary screen smaller than the window",
         {5000, 5000},
         {QRect(0, 0, 640, 480)},
         QRect(0, 0, 640, 480),
         {0, 0}},
        {"a primary screen right of the origin",
         {-10, 5},
         {QRect(1280, 0, 1920, 1080)},
         QRect(1280, 0, 1920, 1080),
         {1280, 5}},
        {"no screen at all: as saved", {-10, 5}, {}, QRect(), {-10, 5}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ReachableTopLeft(r.saved, kFrame, r.screens, r.primaryArea), r.shown) << r.name;
}

}  // namespace
}  // namespace tintbook
