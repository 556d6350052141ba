// The mixing well: it rests sunken and shows raised while pressed; a click picks its colour,
// and a dropped colour mixes into it.
#include "palette/mixing.h"
#include "resources/resources.h"
#include "ui/color_drag.h"
#include "window/main_window.h"

namespace tintbook {

bool MW::MixRA_MouseDown(int, int) {
    SetRaised(MixRA);
    ResetRA();
    selectColor = MixRA->fill();
    SetColorCV();
    SetPreviewColor(QStringLiteral("MixedColor"));
    return true;
}

void MW::MixRA_MouseUp(int, int) {
    SetMarked(MixRA);
}

// Only clicking the well afterwards picks the mix; the drop leaves the selection alone.
void MW::MixRA_DropObject(const QMimeData& obj) {
    if (const std::optional<Color> dropped = DroppedColor(obj, MixPicture.penColor))
        MixRA->setFill(MixColors(MixRA->fill(), *dropped));
    services_.sound.play(kDripSound);
}

}  // namespace tintbook
