// The program's one audio path: speech is synthesised and played, and the short sounds mixed
// into it, on a thread of its own that owns the sound output. Qt-free.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "speech/speech_service.h"

namespace tintbook {

// 16-bit mono samples at this rate: espeak-ng's, and that of the sound resources.
inline constexpr int kAudioRate = 22050;

using Samples = std::vector<short>;

// Makes speech samples. Used on the audio thread only.
class Synthesizer {
public:
    virtual ~Synthesizer() = default;
    // Loads what synthesis needs: empty, or why the synthesiser cannot be used.
    virtual std::string prepare() = 0;
    // The samples of a text in a voice, once prepared; cut short once `stop` is true.
    virtual Samples synthesize(const std::string& text, const std::string& voice,
                               const std::atomic<bool>& stop) = 0;
};

// The sound output device, mono at kAudioRate. Used on the audio thread only.
class AudioOutput {
public:
    struct Written {
        std::size_t frames = 0;
        std::string error;  // why the device failed; the frames are then 0
    };

    virtual ~AudioOutput() = default;
    // Empty, or why the device cannot be opened.
    virtual std::string open() = 0;
    // Takes as many frames as the device has room for, waiting at most `wait` for room.
    virtual Written write(std::span<const short> frames, std::chrono::milliseconds wait) = 0;
    // Stops what is still playing and closes the device.
    virtual void close() = 0;
};

struct SpeakerTiming {
    std::chrono::milliseconds retry{2000};   // between attempts at a failed output
    std::chrono::milliseconds stall{2000};   // an output that takes nothing this long has failed
    std::chrono::milliseconds linger{1000};  // an idle output is closed after this
    std::chrono::milliseconds poll{20};      // the longest wait before the thread looks up again
};

// Receives a problem in one line, such as "cannot speak: ...".
using ProblemReport = std::function<void(const std::string&)>;

// Writes "tintbook: " and the problem on standard error.
void PrintProblem(const std::string& problem);

// Speaks texts one after another and plays sounds over them. Neither `speak` nor `play` ever
// waits for the audio thread. A text being spoken is never cut off; of the texts that arrive
// meanwhile only the newest is kept, spoken next. Sounds are kept the same way.
//
// When the synthesiser or the output fails, the problem is reported once and the speaker stays
// silent; the output is tried again at the next request, at most once per `retry`, and once it
// plays a problem is reported again.
class Speaker : public SpeechService {
public:
    Speaker(std::unique_ptr<Synthesizer> synthesizer, std::unique_ptr<AudioOutput> output,
            SpeakerTiming timing = {}, ProblemReport report = PrintProblem);
    ~Speaker() override;  // stops, waiting as long as for quitting
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void speak(const std::string& text, const std::string& voice = {}) override;
    void play(Samples sound);
    // Loads the synthesiser now rather than at the first request.
    void prepare();

    // Cuts what is playing, drops what waits and closes the output. Waits at most `grace` for
    // the audio thread to end; when it is held up inside a call to the output or the
    // synthesiser, it is left to end by itself, touching nothing but its own state, and the
    // result is false.
    bool stop(std::chrono::milliseconds grace);

    static constexpr std::chrono::milliseconds kQuitGrace{100};

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
    std::thread thread_;
};

}  // namespace tintbook
