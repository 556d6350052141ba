// The mixing well: it rests sunken and shows raised while pressed; a click picks its colour,
// and a dropped colour mixes into it.
#include "palette/mixing.h"
#include "palette/palette.h"
#include "resources/resources.h"
#include "ui/color_drag.h"
#include "ui/controls.h"

namespace tintbook {

bool Palette::MixRA_MouseDown(int, int) {
    SetRaised(MixRA);
    PickWell();
    return true;
}

void Palette::PickWell() {
    window_.ResetRA();
    window_.PickColor(MixRA->fill(), QStringLiteral("MixedColor"));
}

void Palette::MixRA_MouseUp(int, int) {
    SetMarked(MixRA);
}

// Only clicking the well afterwards picks the mix; the drop leaves the selection alone.
void Palette::MixRA_DropObject(const QMimeData& obj) {
    if (const std::optional<Color> dropped = DroppedColor(obj, window_.MixPicture.penColor))
        MixRA->setFill(MixColors(MixRA->fill(), *dropped));
    window_.services.sound.play(kDripSound);
}

}  // namespace tintbook
