// The memory slots: Ctrl-click stores the selected colour, a plain click recalls the slot's
// colour, Shift-click drags it, and a dropped colour is stored.
#include "resources/resources.h"
#include "ui/color_drag.h"
#include "window/main_window.h"

namespace tintbook {

bool MW::MRA_MouseDown(int index, int, int) {
    Swatch* slot = MRA.at(std::size_t(index));
    const Modifiers keys = services_.keyboard.current();
    if (keys.shift) {
        StartColorDrag(slot);
        return true;
    }
    if (keys.command) {
        slot->setFill(selectColor);
        return true;
    }
    // Marked first and released by ResetRA when it was the marked slot already: a second
    // click on the same slot leaves it raised.
    SetMarked(slot);
    ResetRA();
    cIndex[4] = index;
    selectColor = slot->fill();
    MixRA->setFill(selectColor);
    SetColorCV();
    SetPreviewColor(QStringLiteral("MemoryColor %1").arg(index + 1));
    return true;
}

void MW::MRA_DropObject(int index, const QMimeData& obj) {
    if (const std::optional<Color> dropped = DroppedColor(obj, MixPicture.penColor))
        MRA.at(std::size_t(index))->setFill(*dropped);
    services_.sound.play(kDripSound);
}

}  // namespace tintbook
