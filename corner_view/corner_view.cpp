// The corner view: the turning star set and the growing line pattern.
#include "corner_view/corner_view.h"

#include <QPainter>

#include "corner_view/star_view.h"
#include "names/catalog_rows.h"

namespace tintbook {

namespace {

constexpr Rect kViewRect{609, 2, 180, 170};
constexpr int kStarPeriodMs = 700;
constexpr int kPatternPeriodMs = 220;
constexpr int kStopped = 0;
constexpr int kRepeating = 2;
constexpr int kPatternPenWidth = 2;

// The fill of a web colour swatch CRA, at random.
Color RandomWebColor(const RandomSource& random) {
    return kWebColorRows[std::size_t(RandomSwatchIndex(random))].fill();
}

}  // namespace

CornerView::CornerView(WindowContext& window) : window_(window) {
    VCV = new DCV(window_.content, kViewRect.width, kViewRect.height);
    PlaceAt(VCV, kViewRect);
    VCV->setAccessibleName(QStringLiteral("角の眺め"));
    VCV->setAccessibleDescription(QStringLiteral("回る色の星、または広がる線の模様"));
    TM0 = new ModeTimer(this, kStarPeriodMs, kRepeating, [this] { TM0_Action(); });
    TM1 = new ModeTimer(this, kPatternPeriodMs, kStopped, [this] { TM1_Action(); });
}

void CornerView::VCV_Open() {
    mStars = ParseStars(kStarText);
    for (std::size_t i = 0; i < mStars.size(); ++i) {
        mStarsColor.push_back(RandomWebColor(window_.services.random));
    }
    mPic = Picture::Make(VCV->width(), VCV->height());
    VCVColor = RGB(0, 0, 0);
    pattern = {};
    VCV->penWidth = kPatternPenWidth;
}

// The frame is drawn off screen and copied whole, so the view never shows half a frame.
void CornerView::TM0_Action() {
    mPic.image.fill(ToQColor(window_.backColor()));
    QPainter p(&mPic.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const StarDot& dot : StarFrame(mStars, VCV->mRotation, VCV->width(), VCV->height())) {
        p.setBrush(ToQColor(mStarsColor[dot.colorIndex]));
        p.drawEllipse(QRectF(dot.x, dot.y, kStarDotSize, kStarDotSize));
    }
    p.end();
    QPainter(&VCV->surface()).drawImage(0, 0, mPic.image);
    VCV->update();
    VCV->mRotation += kRotationStep;
}

// Draws onto the view's surface without clearing: the pattern grows until a star frame or
// the corner button wipes it.
void CornerView::TM1_Action() {
    QPainter p(&VCV->surface());
    p.setPen(QPen(ToQColor(VCVColor), VCV->penWidth));
    for (const Segment& s : PatternSegments(pattern.current)) {
        p.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
    p.end();
    VCV->update();
    AdvancePattern(pattern);
    VCVColor = RandomWebColor(window_.services.random);
}

void CornerView::SwitchCornerAnimation() {
    QPainter(&VCV->surface())
        .fillRect(0, 0, mPic.image.width(), mPic.image.height(), ToQColor(window_.backColor()));
    VCV->update();
    const bool starsTurning = TM0->mode() == kRepeating;
    TM0->setMode(starsTurning ? kStopped : kRepeating);
    TM1->setMode(starsTurning ? kRepeating : kStopped);
}

}  // namespace tintbook
