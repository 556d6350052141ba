// The platform services the window uses. Each has one real implementation and a fake in the
// tests; nothing else in the program talks to the operating system.
#pragma once

#include <optional>
#include <string>

#include <QPoint>
#include <QString>

#include "color/color.h"
#include "speech/speech_service.h"
#include "starfield/star_field.h"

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

// The pointer position on the whole screen and the colour of one screen pixel.
class ScreenProbe {
public:
    virtual ~ScreenProbe() = default;
    virtual QPoint cursorPosition() = 0;
    virtual Color pixelAt(QPoint globalPosition) = 0;
};

struct Modifiers {
    bool shift = false;
    bool option = false;   // Alt on Linux and Windows
    bool command = false;  // Ctrl on Linux and Windows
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

struct Services {
    SpeechService& speech;
    SoundPlayer& sound;
    ScreenProbe& screen;
    KeyboardState& keyboard;
    ColorPicker& picker;
    PreferencesFolder& preferences;
    DragStarter& drag;
    RandomSource random = MakeSystemRandom();  // 0 <= r < 1, for the star colours
};

}  // namespace tintbook
