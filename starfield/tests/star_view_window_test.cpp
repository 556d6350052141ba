// The corner view in the real window: the turning stars, the growing line pattern and the
// corner button that switches between them.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

constexpr int kViewWidth = 180;
constexpr int kViewHeight = 170;
const Color kBlack = RGB(0, 0, 0);
const Color kWhite = RGB(255, 255, 255);

// Always the same draw from the random source.
RandomSource Always(double r) {
    return [r] { return r; };
}

// Draws that pick the web swatches first, first + 1, ... in turn (wrapping after 150).
RandomSource SwatchesFrom(int first) {
    return [next = first - 1]() mutable {
        const double r = (next + 0.5) / kRandomSwatchCount;
        next = (next + 1) % kRandomSwatchCount;
        return r;
    };
}

Color PixelAt(const QImage& image, int x, int y) {
    return FromQColor(image.pixelColor(x, y));
}

// The pixels well inside a dot's circle, so that a dot drawn a few pixels off misses some.
std::vector<QPoint> DotCore(const StarDot& dot) {
    constexpr int kHalf = kStarDotSize / 2;
    std::vector<QPoint> core;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            if (dx * dx + dy * dy <= 9) {
                core.emplace_back(dot.x + kHalf + dx, dot.y + kHalf + dy);
            }
        }
    }
    return core;
}

void ExpectDotShows(const QImage& image, const StarDot& dot, Color color) {
    for (const QPoint& p : DotCore(dot)) {
        ASSERT_EQ(PixelAt(image, p.x(), p.y()), color) << "at " << p.x() << "," << p.y();
    }
}

// Points a quarter, half and three quarters along a segment (away from the ends, where the
// segments of one step meet), each moved to the nearest point of the segment that falls
// exactly on a pixel.
void ExpectSegmentShows(const QImage& image, const Segment& s, Color color) {
    const int dx = s.x2 - s.x1;
    const int dy = s.y2 - s.y1;
    const int steps = std::gcd(dx, dy);
    for (int quarter = 1; quarter <= 3; ++quarter) {
        const int step = steps * quarter / 4;
        const int x = s.x1 + dx / steps * step;
        const int y = s.y1 + dy / steps * step;
        EXPECT_EQ(PixelAt(image, x, y), color) << "at " << x << "," << y;
    }
}

void ExpectFilled(const QImage& image, Color color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(PixelAt(image, x, y), color) << "at " << x << "," << y;
        }
    }
}

// The dot painted last: the nearest star, on top of every other.
StarDot NearestDot(const MW& w, double rotation) {
    return StarFrame(w.mStars, rotation, kViewWidth, kViewHeight).back();
}

TEST(CornerViewOpening, TwentyFourStarsEachWearingAWebSwatchFill) {
    FakeWindow f;
    const MW& w = f.window;
    ASSERT_EQ(w.mStars.size(), 24u);
    ASSERT_EQ(w.mStarsColor.size(), 24u);
    for (std::size_t i = 0; i < w.mStarsColor.size(); ++i) {
        const auto isFill = [&](const Swatch* s) { return s->fill() == w.mStarsColor[i]; };
        EXPECT_TRUE(std::any_of(w.CRA.begin() + 1, w.CRA.end(), isFill)) << "star " << i;
    }
}

TEST(CornerViewOpening, DrawsMapToSwatchesOneTo150) {
    struct Case {
        const char* name;
        double r;
        int swatch;
    };
    const Case cases[] = {
        {"lowest draw", 0.0, 1},
        {"highest draw", 0.99999, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow f(Always(c.r));
        const MW& w = f.window;
        const std::vector<Color> expected(24, w.CRA[c.swatch]->fill());
        EXPECT_EQ(w.mStarsColor, expected);
    }
}

TEST(CornerViewOpening, StarsTurnAndThePatternWaitsAtItsStart) {
    FakeWindow f;
    const MW& w = f.window;
    EXPECT_EQ(w.VCV->geometry(), QRect(609, 2, kViewWidth, kViewHeight));
    EXPECT_EQ(w.VCV->mRotation, 0.0);
    EXPECT_EQ(w.VCV->penWidth, 2);
    EXPECT_EQ(w.mPic.image.size(), QSize(kViewWidth, kViewHeight));
    EXPECT_EQ(w.mPic.image.depth(), 32);
    EXPECT_EQ(w.VCVColor, kBlack);
    EXPECT_EQ(w.pattern.current, 0);
    EXPECT_EQ(w.pattern.colorX, 10);
    EXPECT_EQ(w.TM0->period(), 700);
    EXPECT_EQ(w.TM0->mode(), 2);
    EXPECT_EQ(w.TM1->period(), 220);
    EXPECT_EQ(w.TM1->mode(), 0);
}

TEST(CornerViewOpening, UntouchedViewShowsTheWindowBackground) {
    FakeWindow f;
    MW& w = f.window;
    const Color sky = RGB(0x87, 0xCE, 0xEB);
    w.setBackColor(sky);
    // The view's bottom rows lie over the tab panel's top edge; look above it.
    const QRect aboveTabs = w.VCV->geometry().adjusted(0, 0, 0, -20);
    ExpectFilled(w.content->grab(aboveTabs).toImage(), sky);
}

// The view turns by its own rotation and projects onto its own size: centre (90, 85).
TEST(CornerViewOpening, ViewProjectsWithItsTurnAndSize) {
    struct Case {
        const char* name;
        double rotation;
        Vector3D point;
        int x, y;
    };
    const double quarterTurn = std::acos(0.0);
    const Case cases[] = {
        {"scene origin", 0.0, {0, 0, 0}, 90, 85},
        {"star 15, fractions dropped", 0.0, {10.785, 56.35, -5.94}, 100, 29},
        {"quarter turn brings z to the left", quarterTurn, {1, 2, 3}, 87, 82},
    };
    FakeWindow f;
    DCV& view = *f.window.VCV;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.mRotation = c.rotation;
        const Vector3D v = view.WorldToView(c.point);
        EXPECT_EQ(view.ViewToScreenX(v), c.x);
        EXPECT_EQ(view.ViewToScreenY(v), c.y);
    }
}

// The stars wear CRA 20.., strong colours unlike the white background and unlike each other.
class CornerView : public ::testing::Test {
protected:
    FakeWindow f{SwatchesFrom(20)};
    MW& w = f.window;
    const QImage& shown() const { return w.VCV->surface(); }
};

TEST_F(CornerView, FirstFrameIsDrawnUnturnedThenTheStarsTurn) {
    w.TM0_Action();
    EXPECT_EQ(w.VCV->mRotation, kRotationStep);
    EXPECT_EQ(PixelAt(shown(), 0, 0), kWhite);
    // Colours follow depth: the nearest dot wears the first colour whichever star it is.
    ExpectDotShows(shown(), NearestDot(w, 0.0), w.mStarsColor[0]);
}

TEST_F(CornerView, TwentyFramesTurnTheStarsByOneRadian) {
    for (int i = 0; i < 20; ++i) {
        w.TM0_Action();
    }
    EXPECT_NEAR(w.VCV->mRotation, 1.0, 1e-9);
    ExpectDotShows(shown(), NearestDot(w, 0.95), w.mStarsColor[0]);
}

TEST_F(CornerView, NewBackgroundShowsFromTheNextFrame) {
    w.TM0_Action();
    const Color sky = RGB(0x87, 0xCE, 0xEB);
    w.setBackColor(sky);
    EXPECT_EQ(PixelAt(shown(), 0, 0), kWhite);
    w.TM0_Action();
    EXPECT_EQ(PixelAt(shown(), 0, 0), sky);
    EXPECT_EQ(PixelAt(shown(), kViewWidth - 1, kViewHeight - 1), sky);
}

TEST_F(CornerView, StarFrameWipesThePattern) {
    w.TM1_Action();
    const Segment top = PatternSegments(0)[0];
    ExpectSegmentShows(shown(), top, kBlack);
    w.TM0_Action();
    ExpectSegmentShows(shown(), top, kWhite);
}

TEST_F(CornerView, PatternStepsDrawInTheColourChosenTheStepBefore) {
    w.TM1_Action();
    for (const Segment& s : PatternSegments(0)) {
        ExpectSegmentShows(shown(), s, kBlack);
    }
    EXPECT_EQ(w.pattern.current, 10);
    // The stars took CRA 20 to 43; the next draw belongs to the pattern.
    const Color second = w.CRA[44]->fill();
    EXPECT_EQ(w.VCVColor, second);

    w.TM1_Action();
    for (const Segment& s : PatternSegments(10)) {
        ExpectSegmentShows(shown(), s, second);
    }
    EXPECT_EQ(w.pattern.current, 20);
    EXPECT_EQ(w.VCVColor, w.CRA[45]->fill());
    // Nothing is erased: the first step's lines stay.
    ExpectSegmentShows(shown(), PatternSegments(0)[1], kBlack);
}

TEST_F(CornerView, CornerButtonClearsTheViewToTheBackground) {
    const Color sky = RGB(0x87, 0xCE, 0xEB);
    w.setBackColor(sky);
    w.TM0_Action();

    EXPECT_TRUE(w.BCV_MouseDown(1, 0, 0));
    ExpectFilled(shown(), sky);
    w.TM1_Action();
    EXPECT_TRUE(w.BCV_MouseDown(1, 0, 0));
    ExpectFilled(shown(), sky);
}

TEST_F(CornerView, CornerButtonSwapsTheTimers) {
    struct Case {
        const char* name;
        int tm0, tm1;
        int tm0After, tm1After;
    };
    const Case cases[] = {
        {"stars running", 2, 0, 0, 2},
        {"pattern running", 0, 2, 2, 0},
        {"both stopped", 0, 0, 2, 0},
        {"stars due once", 1, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.TM0->setMode(c.tm0);
        w.TM1->setMode(c.tm1);
        w.BCV_MouseDown(1, 0, 0);
        EXPECT_EQ(w.TM0->mode(), c.tm0After);
        EXPECT_EQ(w.TM1->mode(), c.tm1After);
    }
}

TEST_F(CornerView, PatternResumesWhereItStopped) {
    w.BCV_MouseDown(1, 0, 0);
    for (int i = 0; i < 3; ++i) {
        w.TM1_Action();
    }
    const Color next = w.VCVColor;

    w.BCV_MouseDown(1, 0, 0);
    w.TM0_Action();
    w.BCV_MouseDown(1, 0, 0);

    EXPECT_EQ(w.pattern.current, 30);
    EXPECT_EQ(w.pattern.colorX, 10);
    EXPECT_EQ(w.VCVColor, next);
    w.TM1_Action();
    for (const Segment& s : PatternSegments(30)) {
        ExpectSegmentShows(shown(), s, next);
    }
}

TEST_F(CornerView, RunningTimerDrivesItsOwnAnimation) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.VCV->mRotation > 0; }, 3000));
    EXPECT_EQ(w.pattern.current, 0);

    w.BCV_MouseDown(1, 0, 0);
    const double frozen = w.VCV->mRotation;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pattern.current > 0; }, 3000));
    EXPECT_EQ(w.VCV->mRotation, frozen);
}

}  // namespace
}  // namespace tintbook
