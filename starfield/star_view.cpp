// The corner view: the turning star set and the growing line pattern.
#include "starfield/star_view.h"

#include <QPainter>

#include "window/main_window.h"

namespace tintbook {

namespace {

constexpr Rect kViewRect{609, 2, 180, 170};
constexpr int kStarPeriodMs = 700;
constexpr int kPatternPeriodMs = 220;
constexpr int kStopped = 0;
constexpr int kRepeating = 2;
constexpr int kPatternPenWidth = 2;

Color RandomWebColor(const std::vector<Swatch*>& webSwatches, const RandomSource& random) {
    return webSwatches[RandomSwatchIndex(random)]->fill();
}

}  // namespace

// Until something is drawn on it the view lets the window's background show through, as a
// bare canvas does: the pattern may be the first thing drawn when it was running at the last
// close.
DCV::DCV(QWidget* parent, int width, int height)
    : PressableWidget(parent), surface_(width, height, QImage::Format_ARGB32_Premultiplied) {
    surface_.fill(Qt::transparent);
}

Vector3D DCV::WorldToView(const Vector3D& p) const {
    return tintbook::WorldToView(p, mRotation);
}

int DCV::ViewToScreenX(const Vector3D& v) const {
    return tintbook::ViewToScreenX(v, width());
}

int DCV::ViewToScreenY(const Vector3D& v) const {
    return tintbook::ViewToScreenY(v, height());
}

void DCV::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void MW::BuildCornerView() {
    VCV = new DCV(content, kViewRect.width, kViewRect.height);
    PlaceAt(VCV, kViewRect);
    TM0 = new ModeTimer(this, kStarPeriodMs, kRepeating, [this] { TM0_Action(); });
    TM1 = new ModeTimer(this, kPatternPeriodMs, kStopped, [this] { TM1_Action(); });
}

void MW::VCV_Open() {
    mStars = ParseStars(kStarText);
    for (std::size_t i = 0; i < mStars.size(); ++i) {
        mStarsColor.push_back(RandomWebColor(CRA, services_.random));
    }
    mPic = Picture::Make(VCV->width(), VCV->height());
    VCVColor = RGB(0, 0, 0);
    pattern = {};
    VCV->penWidth = kPatternPenWidth;
}

// The frame is drawn off screen and copied whole, so the view never shows half a frame.
void MW::TM0_Action() {
    mPic.image.fill(ToQColor(backColor()));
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
void MW::TM1_Action() {
    QPainter p(&VCV->surface());
    p.setPen(QPen(ToQColor(VCVColor), VCV->penWidth));
    for (const Segment& s : PatternSegments(pattern.current)) {
        p.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
    p.end();
    VCV->update();
    AdvancePattern(pattern);
    VCVColor = RandomWebColor(CRA, services_.random);
}

void MW::SwitchCornerAnimation() {
    QPainter(&VCV->surface())
        .fillRect(0, 0, mPic.image.width(), mPic.image.height(), ToQColor(backColor()));
    VCV->update();
    const bool starsTurning = TM0->mode() == kRepeating;
    TM0->setMode(starsTurning ? kStopped : kRepeating);
    TM1->setMode(starsTurning ? kRepeating : kStopped);
}

}  // namespace tintbook
