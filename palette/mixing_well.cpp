// The mixing well in the bottom-left corner. It also creates the picture every colour drag
// carries.
#include "app/main_window.h"

namespace tintbook {

void MW::BuildPalette() {
    MixRA = new Swatch(content, RGB(0x00, 0x80, 0xFF), 3);
    PlaceAt(MixRA, {100, 755, 50, 28});
    SetMarked(MixRA);

    ST[12] = new Label(content, QStringLiteral("色混合"), UiFont(Face::Mono, 12));
    PlaceAt(ST[12], {55, 755, 40, 16});
    ST[13] = new Label(content, QStringLiteral("+ Shift"), UiFont(Face::Mono, 12, true));
    PlaceAt(ST[13], {47, 769, 50, 12});
}

void MW::MixRA_Open() {
    MixPicture = Picture::Make(50, 50);
}

}  // namespace tintbook
