// The corner view room, at the top-right corner of the window: a turning set of coloured stars,
// or a growing line pattern; the corner button BCV(1) swaps the two.
#pragma once

#include <vector>

#include <QObject>

#include "starfield/star_field.h"
#include "ui/picture.h"
#include "ui/window_context.h"

namespace tintbook {

class DCV;
class ModeTimer;

class CornerView : public QObject {
public:
    explicit CornerView(WindowContext& window);

    // --- controls and properties -----------------------------------------------------------
    DCV* VCV = nullptr;
    ModeTimer* TM0 = nullptr;  // star animation
    ModeTimer* TM1 = nullptr;  // colour cycling
    std::vector<Vector3D> mStars;
    std::vector<Color> mStarsColor;
    Picture mPic;
    Color VCVColor;
    LinePattern pattern;  // `current` and `colorX` of the line pattern

    // --- handlers --------------------------------------------------------------------------
    void VCV_Open();
    void TM0_Action();
    void TM1_Action();
    void SwitchCornerAnimation();  // the corner button BCV(1)

private:
    WindowContext& window_;
};

}  // namespace tintbook
