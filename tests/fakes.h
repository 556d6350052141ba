// Fake platform services for the window tests: they record what the window asked of them
// and answer what the test set up; and the window built with them, whose rooms a test reaches
// through it (w.workbench().RGBS[0]).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QRect>
#include <QTemporaryDir>

#include "catalogs/catalogs.h"
#include "corner_view/corner_view.h"
#include "corner_view/star_view.h"
#include "palette/palette.h"
#include "preferences/preferences_file.h"
#include "sampler/sampler.h"
#include "services/services.h"
#include "tests/qt_printers.h"
#include "ui/controls.h"
#include "ui/tab_panel.h"
#include "window/main_window.h"
#include "workbench/workbench.h"

namespace tintbook::testing {

struct Spoken {
    std::string text;
    std::string voice;
    friend bool operator==(const Spoken&, const Spoken&) = default;
};

class FakeSpeech : public SpeechService {
public:
    void speak(const std::string& text, const std::string& voice) override {
        spoken.push_back({text, voice});
    }
    std::vector<Spoken> spoken;
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Spoken& s : spoken)
            out.push_back(s.text);
        return out;
    }
};

class FakeSound : public SoundPlayer {
public:
    void play(int soundId) override { played.push_back(soundId); }
    std::vector<int> played;
};

class FakeKeyboard : public KeyboardState {
public:
    Modifiers current() override { return held; }
    Modifiers held;
};

// The pixel under the pointer; the keys held are those of the fake keyboard, as on a desktop.
// Asked to read around the pointer, the block is cut to a 1280 x 1024 screen and coloured by
// `image` (every pixel `pixel` without one).
class FakeScreen : public ScreenProbe {
public:
    explicit FakeScreen(const FakeKeyboard& keyboard) : keyboard_(keyboard) {}
    std::optional<ScreenSample> sample() override {
        if (!readable)
            return std::nullopt;
        ScreenSample s{cursor, image ? image(cursor.x(), cursor.y()) : pixel, keyboard_.held, {}};
        if (reach > 0) {
            const QRect r =
                QRect(cursor - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1))
                    .intersected(QRect(0, 0, 1280, 1024));
            s.block = {r.left(), r.top(), r.width(), r.height(), {}};
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x)
                    s.block.pixels.push_back(image ? image(x, y) : pixel);
            }
            s.color = s.block.at(cursor.x(), cursor.y());
        }
        return s;
    }
    void setReach(int r) override { reach = r; }
    QPoint cursor;
    Color pixel;
    std::function<Color(int x, int y)> image;
    int reach = 0;
    bool readable = true;  // false: a desktop that lets no program read the screen

private:
    const FakeKeyboard& keyboard_;
};

class FakePicker : public ColorPicker {
public:
    std::optional<Color> pick(const QString& prompt, Color initial) override {
        prompts.push_back(prompt);
        initials.push_back(initial);
        return answer;
    }
    std::optional<Color> answer;
    std::vector<QString> prompts;
    std::vector<Color> initials;
};

class FakePreferencesFolder : public PreferencesFolder {
public:
    // Empty, or already holding a preferences file of the given bytes.
    explicit FakePreferencesFolder(const std::optional<QByteArray>& file = std::nullopt) {
        QFile f(PreferencesFilePath(dir.path()));
        if (file && f.open(QIODevice::WriteOnly))
            f.write(*file);
    }
    QString path() override { return dir.path(); }
    QTemporaryDir dir;
};

// Keeps what a drag would have carried, so a test can drop it where it likes.
class FakeDrag : public DragStarter {
public:
    void start(QWidget* source, QMimeData* data, const QImage&) override {
        sources.push_back(source);
        last.reset(data);
    }
    std::vector<QWidget*> sources;
    std::unique_ptr<QMimeData> last;
};

// Answers the file dialogs from a queue the test fills (an empty path, or none left: the user
// cancels) and keeps every message shown.
class FakeDialogs : public Dialogs {
public:
    struct Message {
        bool warning;
        QString title;
        QString text;
    };
    std::optional<QString> openFile(const QString& caption, const QString& filter) override {
        return answer(caption, filter);
    }
    std::optional<QString> saveFile(const QString& caption, const QString& filter,
                                    const QString& suggestedName) override {
        suggestedNames.push_back(suggestedName);
        return answer(caption, filter);
    }
    void warn(const QString& title, const QString& text) override {
        messages.push_back({true, title, text});
    }
    void inform(const QString& title, const QString& text) override {
        messages.push_back({false, title, text});
    }
    std::optional<int> choose(const QString&, const QString& text,
                              const QStringList& choices) override {
        questions.push_back(text);
        offered.push_back(choices);
        return choice;
    }
    std::deque<QString> paths;
    std::vector<QString> captions;
    std::vector<QString> filters;
    std::vector<QString> suggestedNames;
    std::vector<Message> messages;
    std::optional<int> choice;  // the answer to every question
    std::vector<QString> questions;
    std::vector<QStringList> offered;

private:
    std::optional<QString> answer(const QString& caption, const QString& filter) {
        captions.push_back(caption);
        filters.push_back(filter);
        const QString path = paths.empty() ? QString() : paths.front();
        if (!paths.empty())
            paths.pop_front();
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};

// A desktop that keeps the screen from the program or not; a pick waits until the test
// answers it, as a user pointing at the screen takes a while.
class FakeScreenPick : public ScreenPick {
public:
    bool needed() override { return screenClosed; }
    void pick(std::function<void(ScreenPickResult)> done) override {
        ++picks;
        pending = std::move(done);
    }
    void answer(ScreenPickResult result) {
        auto done = std::exchange(pending, nullptr);
        done(std::move(result));
    }
    bool screenClosed = false;
    int picks = 0;
    std::function<void(ScreenPickResult)> pending;
};

// A window built with fakes, opened as the program opens it.
struct FakeWindow {
    FakeSpeech speech;
    FakeSound sound;
    FakeKeyboard keyboard;
    FakeScreen screen{keyboard};
    FakePicker picker;
    FakePreferencesFolder preferences;
    FakeDrag drag;
    FakeDialogs dialogs;
    FakeScreenPick screenPick;
    MW window;

    // With a fixed random source the star and pattern colours are known in advance; a real
    // speech service stands in for the fake one where a benchmark wants to time it.
    explicit FakeWindow(RandomSource random = MakeSystemRandom(),
                        SpeechService* realSpeech = nullptr)
        : FakeWindow(std::nullopt, std::move(random), realSpeech) {}

    // Opened on a preferences file of these bytes, as the program starts after a saved run.
    explicit FakeWindow(const QByteArray& preferencesFile)
        : FakeWindow(preferencesFile, MakeSystemRandom(), nullptr) {}

private:
    FakeWindow(const std::optional<QByteArray>& preferencesFile, RandomSource random,
               SpeechService* realSpeech)
        : preferences(preferencesFile),
          window{{realSpeech ? *realSpeech : speech, sound, screen, keyboard, picker, preferences,
                  drag, dialogs, screenPick, std::move(random)}} {
        window.Open();
    }
};

}  // namespace tintbook::testing
