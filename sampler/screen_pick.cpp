// Where the desktop keeps the screen from the program (a Wayland session), the colour under
// the mouse cannot be shown or taken with Alt. The "Picker" button then offers the desktop's
// own pick of one pixel anywhere on the screen beside the colour dialog, and the picked colour
// comes back as the sampler's does with Alt held: shown under the mouse's swatch and taken
// as "??????".
#include <QPointer>

#include "sampler/sampler.h"

namespace tintbook {

namespace {
const QString kTitle = QStringLiteral("カラーの選択");
}  // namespace

bool Sampler::ScreenPickInstead() {
    if (!window_.services.screenPick.needed())
        return false;
    const std::optional<int> way = window_.services.dialogs.choose(
        kTitle,
        QStringLiteral("このデスクトップでは、マウスの下の色を読めません。\n"
                       "画面のどこかの色を、デスクトップに取ってもらいますか？"),
        {QStringLiteral("画面から取る"), QStringLiteral("カラーの選択…")});
    if (way == 1)
        return false;
    if (way == 0) {
        // The answer comes once the user has pointed; the window may be gone by then.
        window_.services.screenPick.pick(
            [sampler = QPointer<Sampler>(this)](ScreenPickResult result) {
                if (sampler)
                    sampler->TakeScreenPick(result);
            });
    }
    return true;
}

void Sampler::TakeScreenPick(const ScreenPickResult& result) {
    if (!result.failure.isEmpty())
        window_.services.dialogs.warn(kTitle, result.failure);
    if (!result.color)
        return;
    ShowSampledColor(*result.color);
    TakeSampledColor();
}

}  // namespace tintbook
