// Maps the font names the window uses onto installed Japanese fonts.
#pragma once

namespace tintbook {

// "Osaka−等幅" (monospaced) and "Osaka" (proportional) become IPA Gothic; a missing font is
// reported once on standard error and Qt's own fallback takes over. The proportional one also
// becomes the application's font ("System").
void InstallFontSubstitutions();

// The default size of the "System" font: tab captions, menus and buttons.
inline constexpr int kSystemPixelSize = 13;

}  // namespace tintbook
