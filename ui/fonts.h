// The fonts of the window: the three faces the layout names, mapped onto installed Japanese
// fonts.
#pragma once

class QFont;

namespace tintbook {

enum class Face { Mono, Proportional, System };  // "Osaka−等幅", "Osaka", "System"
QFont UiFont(Face face, int pixelSize, bool bold = false);

// "Osaka−等幅" (monospaced) and "Osaka" (proportional) become IPA Gothic; a missing font is
// reported once on standard error and Qt's own fallback takes over. The proportional one also
// becomes the application's font ("System").
void InstallFontSubstitutions();

// The default size of the "System" font: tab captions, menus and buttons.
inline constexpr int kSystemPixelSize = 13;

}  // namespace tintbook
