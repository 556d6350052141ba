// Maps the font names the window uses onto installed Japanese fonts.
#pragma once

namespace tintbook {

// "Osaka−等幅" (monospaced) and "Osaka" (proportional) become IPA Gothic; a missing font is
// reported once on standard error and Qt's own fallback takes over.
void InstallFontSubstitutions();

}  // namespace tintbook
