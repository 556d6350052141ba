// The platform services the window uses. Each has one real implementation and a fake in the
// tests; nothing else in the program talks to the operating system.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QPoint>
#include <QString>
#include <QStringList>

#include "color/color.h"
#include "color/pixel_block.h"
#include "services/random_source.h"
#include "speech/speech_service.h"

class QImage;
class QMimeData;
class QWidget;

namespace tintbook {

// Plays a sound resource by id (168 is Drip).
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(int soundId) = 0;
};

struct Modifiers {
    bool shift = false;
    bool option = false;   // Alt on Linux and Windows
    bool command = false;  // Ctrl on Linux and Windows
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

// The pointer's place on the whole desktop, the colour of the screen pixel there and the
// modifier keys held, read together: on X11 one round trip answers the place and the keys.
// While the probe is asked to read around the pointer, the block around it too.
struct ScreenSample {
    QPoint position;
    Color color;
    Modifiers held;
    PixelBlock block;  // empty unless asked for
    friend bool operator==(const ScreenSample&, const ScreenSample&) = default;
};

// Reads what lies under the pointer, anywhere on the desktop, inside our window or not.
class ScreenProbe {
public:
    virtual ~ScreenProbe() = default;
    // The newest sample; nothing where the desktop does not let a program read the screen.
    virtual std::optional<ScreenSample> sample() = 0;
    // How many pixels on each side of the pointer the samples from now on read into their
    // block, cut where the screen ends; 0 (the start) reads the one pixel and no block.
    virtual void setReach(int reach) = 0;
};

// The modifier keys held right now, asked at the moment an event or timer tick runs.
class KeyboardState {
public:
    virtual ~KeyboardState() = default;
    virtual Modifiers current() = 0;
};

// The system colour picker: the chosen colour, or nothing when the user cancels.
class ColorPicker {
public:
    virtual ~ColorPicker() = default;
    virtual std::optional<Color> pick(const QString& prompt, Color initial) = 0;
};

// The per-user folder that holds the preferences file.
class PreferencesFolder {
public:
    virtual ~PreferencesFolder() = default;
    virtual QString path() = 0;
};

// Starts a drag of the given data from a source control. The real one runs QDrag.
class DragStarter {
public:
    virtual ~DragStarter() = default;
    virtual void start(QWidget* source, QMimeData* data, const QImage& picture) = 0;
};

// The dialogs the window asks the user through: choosing a file, and message boxes.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A file to read, or to write (the user has agreed to replace it when it exists); nothing
    // when the user cancels. filter as QFileDialog takes it: "GIMP パレット (*.gpl)".
    virtual std::optional<QString> openFile(const QString& caption, const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& caption, const QString& filter,
                                            const QString& suggestedName) = 0;
    virtual void warn(const QString& title, const QString& text) = 0;
    virtual void inform(const QString& title, const QString& text) = 0;
    // Asks which of the choices to take, by its place in the list; nothing when the user
    // closes the box or cancels.
    virtual std::optional<int> choose(const QString& title, const QString& text,
                                      const QStringList& choices) = 0;
};

// What a one-shot screen pick gave: a colour, or nothing when the user cancelled or the pick
// failed (failure then says why).
struct ScreenPickResult {
    std::optional<Color> color;
    QString failure;
};

// A colour picked anywhere on the screen by the desktop for the program, where the desktop
// does not let the program read the screen itself (a Wayland session).
class ScreenPick {
public:
    virtual ~ScreenPick() = default;
    // Whether the screen is closed to the program, so that a pick must go through the desktop.
    virtual bool needed() = 0;
    // Starts the pick and returns; `done` runs later on the user-interface thread, once.
    virtual void pick(std::function<void(ScreenPickResult)> done) = 0;
};

struct Services {
    SpeechService& speech;
    SoundPlayer& sound;
    ScreenProbe& screen;
    KeyboardState& keyboard;
    ColorPicker& picker;
    PreferencesFolder& preferences;
    DragStarter& drag;
    Dialogs& dialogs;
    ScreenPick& screenPick;
    RandomSource random = MakeSystemRandom();  // 0 <= r < 1, for the star colours
};

}  // namespace tintbook
