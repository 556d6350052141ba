// The memory slots: Ctrl-click stores the selected colour, a plain click recalls the slot's
// colour, Shift-click drags it, and a dropped colour is stored.
#include "palette/palette.h"
#include "resources/resources.h"
#include "ui/color_drag.h"
#include "ui/controls.h"

namespace tintbook {

namespace {
constexpr std::size_t kMarkSlot = 4;  // of the memory slots in cIndex
}  // namespace

bool Palette::MRA_MouseDown(int index, int, int) {
    Swatch* slot = MRA.at(std::size_t(index));
    const Modifiers keys = window_.services.keyboard.current();
    if (keys.shift) {
        window_.StartColorDrag(slot);
        return true;
    }
    if (keys.command)
        StoreInSlot(index);
    else
        RecallSlot(index);
    return true;
}

void Palette::StoreInSlot(int index) {
    MRA.at(std::size_t(index))->setFill(window_.selectColor);
}

// Marked first and released by ResetRA when it was the marked slot already: a second click on
// the same slot leaves it raised.
void Palette::RecallSlot(int index) {
    Swatch* slot = MRA.at(std::size_t(index));
    SetMarked(slot);
    window_.ResetRA();
    window_.cIndex[kMarkSlot] = index;
    window_.PickColor(slot->fill(), QStringLiteral("MemoryColor %1").arg(index + 1));
}

void Palette::MRA_DropObject(int index, const QMimeData& obj) {
    if (const std::optional<Color> dropped = DroppedColor(obj, window_.MixPicture.penColor))
        MRA.at(std::size_t(index))->setFill(*dropped);
    window_.services.sound.play(kDripSound);
}

void Palette::ReleaseMark() {
    SetRaised(MRA.at(std::size_t(window_.cIndex[kMarkSlot])));
}

}  // namespace tintbook
