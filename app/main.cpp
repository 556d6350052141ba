#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QTimer>

#include "app/display_check.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "app/qt_dialogs.h"
#include "app/real_services.h"
#include "app/session_bus_check.h"
#include "app/speaker_sound.h"
#include "app/termination_signals.h"
#include "desktop/command_line.h"
#include "desktop/portal_screen_pick.h"
#include "info/info_panel.h"
#include "sampler/xcb_screen_probe.h"
#include "speech/espeak_speech.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = tintbook::RunCommandLine(argc, argv))
        return *status;
    tintbook::DisplayCheck display(argv[0]);
    if (display.problem()) {
        std::fprintf(stderr, "%s\n", display.problem()->c_str());
        return 2;
    }
    // Qt asks the session bus, and waits for it, as the first control is built.
    const bool busAnswers = tintbook::CheckSessionBus() != tintbook::SessionBus::Silent;
    if (!busAnswers) {
        std::fprintf(stderr,
                     "tintbook: the session bus (D-Bus) does not answer; going on without it: "
                     "no screen reader, no screen pick through the desktop\n");
        tintbook::TurnOffSessionBus();
    }
#ifndef Q_OS_MACOS
    // The menu bar belongs to the window above its content. Asking the desktop for a global
    // menu bar costs a D-Bus round trip at start, for a look the layout does not use.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#endif
    QApplication app(argc, argv);
    display.close();
    // Ties the window to its launcher and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTBOOK_APP_ID));
    tintbook::InstallFontSubstitutions();
    tintbook::BoundPixmapCache();

    tintbook::EspeakSpeech speech;
    tintbook::SpeakerSound sound(speech);
    const std::unique_ptr<tintbook::ScreenProbe> screen = tintbook::MakeScreenProbe();
    tintbook::QtKeyboardState keyboard;
    tintbook::DialogColorPicker picker;
    tintbook::XdgPreferencesFolder preferences;
    tintbook::QtDragStarter drag;
    tintbook::QtDialogs dialogs;
    tintbook::PortalScreenPick screenPick(tintbook::ScreenClosedOnThisDesktop(), busAnswers);
    tintbook::MW window(
        {speech, sound, *screen, keyboard, picker, preferences, drag, dialogs, screenPick});
    window.show();
    window.Open();
    tintbook::CloseOnTerminationSignals(window);
    tintbook::InfoPanelOnDemand info(
        window, preferences.path() + QStringLiteral("/Tintbook-ColorInfo.ini"));
    // The synthesiser loads on the audio thread once the window is up; the first pick speaks
    // at once.
    QTimer::singleShot(300, [&speech] { speech.prepare(); });
    const int status = app.exec();
    // The window has closed and the preferences are saved. Speech in progress is cut; an audio
    // thread held up by a stalled sound server is not waited for, and the process ends before
    // anything it might still touch is torn down.
    if (!speech.stop(tintbook::Speaker::kQuitGrace)) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
