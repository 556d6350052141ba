#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "app/alsa_sound.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "app/real_services.h"
#include "speech/espeak_speech.h"

namespace {

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "tintbook: no display to open the window on.\n"
                     "Run it on a desktop, or under a virtual one: xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    tintbook::InstallFontSubstitutions();
    tintbook::SilenceAlsaDiagnostics();

    tintbook::EspeakSpeech speech;
    tintbook::AlsaSound sound;
    tintbook::QtScreenProbe screen;
    tintbook::QtKeyboardState keyboard;
    tintbook::DialogColorPicker picker;
    tintbook::XdgPreferencesFolder preferences;
    tintbook::QtDragStarter drag;
    tintbook::MW window({speech, sound, screen, keyboard, picker, preferences, drag});
    window.show();
    window.Open();
    return app.exec();
}
