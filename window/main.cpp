#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QTimer>

#include "desktop/command_line.h"
#include "info/info_panel.h"
#include "services/portal_screen_pick.h"
#include "services/qt_dialogs.h"
#include "services/qt_translations.h"
#include "services/real_services.h"
#include "services/speaker_sound.h"
#include "services/xcb_screen_probe.h"
#include "speech/espeak_speech.h"
#include "ui/fonts.h"
#include "window/display_check.h"
#include "window/main_window.h"
#include "window/session_bus_check.h"
#include "window/termination_signals.h"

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
    if (!tintbook::InstallQtTranslations()) {
        std::fprintf(stderr,
                     "tintbook: Qt's Japanese translations (qtbase_ja.qm, in Debian's "
                     "qt6-translations-l10n) are missing: its dialogs speak English\n");
    }
    tintbook::BoundPixmapCache();

    tintbook::EspeakSpeech speech;
    tintbook::SpeakerSound sound(speech);
    const std::unique_ptr<tintbook::ScreenProbe> screen = tintbook::MakeScreenProbe();
    tintbook::QtKeyboardState keyboard;
    tintbook::DialogColorPicker picker;
    tintbook::XdgPreferencesFolder preferences;
    // The information window's settings, which the file dialogs' folder joins.
    const QString infoSettings = preferences.path() + QStringLiteral("/Tintbook-ColorInfo.ini");
    tintbook::QtDragStarter drag;
    tintbook::QtDialogs dialogs(infoSettings);
    tintbook::PortalScreenPick screenPick(tintbook::ScreenClosedOnThisDesktop(), busAnswers);
    tintbook::MW window(
        {speech, sound, *screen, keyboard, picker, preferences, drag, dialogs, screenPick});
    window.show();
    window.Open();
    tintbook::CloseOnTerminationSignals(window);
    tintbook::InfoPanelOnDemand info(window, infoSettings);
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
