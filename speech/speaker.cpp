#include "speech/speaker.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

namespace tintbook {
namespace {

using Clock = std::chrono::steady_clock;

// What the output is handed at a time: about 23 ms, so a sound asked for joins in soon.
constexpr std::size_t kChunkFrames = 512;

struct Utterance {
    std::string text;
    std::string voice;
};

// A sound or an utterance, and how far it has been played.
struct Voice {
    Samples samples;
    std::size_t next = 0;

    std::size_t left() const { return samples.size() - next; }
    bool done() const { return left() == 0; }
};

// Adds the next frames of a voice into a chunk and moves the voice on.
void MixInto(std::vector<int>& sum, Voice& voice) {
    const std::size_t n = std::min(sum.size(), voice.left());
    for (std::size_t i = 0; i < n; ++i)
        sum[i] += voice.samples[voice.next + i];
    voice.next += n;
}

// The next chunk of what two voices play together, clipped to 16 bits.
Samples MixNext(Voice& a, Voice& b) {
    std::vector<int> sum(std::min(kChunkFrames, std::max(a.left(), b.left())), 0);
    MixInto(sum, a);
    MixInto(sum, b);
    Samples chunk(sum.size());
    std::ranges::transform(sum, chunk.begin(), [](int s) {
        return short(std::clamp<int>(s, std::numeric_limits<short>::min(),
                                     std::numeric_limits<short>::max()));
    });
    return chunk;
}

// Takes the value out of an optional, leaving it empty.
template <typename T>
std::optional<T> Take(std::optional<T>& slot) {
    return std::exchange(slot, std::nullopt);
}

}  // namespace

void PrintProblem(const std::string& problem) {
    std::fprintf(stderr, "tintbook: %s\n", problem.c_str());
}

// The audio thread's state. The thread holds it too, so that a thread left behind at stop never
// touches a destroyed speaker.
struct Speaker::Worker {
    Worker(std::unique_ptr<Synthesizer> s, std::unique_ptr<AudioOutput> o, SpeakerTiming t,
           ProblemReport r)
        : synthesizer(std::move(s)), output(std::move(o)), timing(t), report(std::move(r)) {}

    // Handed over from the caller's thread, under the mutex.
    struct Incoming {
        bool prepare = false;
        std::optional<Utterance> speech;
        std::optional<Samples> sound;

        bool empty() const { return !prepare && !speech && !sound; }
    };

    std::mutex mutex;
    std::condition_variable wake;   // something to do, or stop
    std::condition_variable ended;  // the thread has finished
    Incoming waiting;
    bool finished = false;
    std::atomic<bool> stopping = false;

    // The audio thread's own.
    std::unique_ptr<Synthesizer> synthesizer;
    std::unique_ptr<AudioOutput> output;
    const SpeakerTiming timing;
    const ProblemReport report;
    enum class SynthesizerState { NotLoaded, Ready, Unusable } synthesizerState{};
    Voice speech;
    Voice sound;
    bool open = false;
    bool outputProblemReported = false;
    Clock::time_point retryAt{};

    void run() {
        while (std::optional<Incoming> incoming = await()) {
            if (incoming->prepare)
                synthesizerReady();
            if (incoming->sound)
                sound = {std::move(*incoming->sound)};
            if (incoming->speech)
                speech = {synthesize(*incoming->speech)};
            if (playing())
                playChunk();
            else if (incoming->empty())  // idle for a while
                closeOutput();
        }
        closeOutput();
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        ended.notify_all();
    }

    bool playing() const { return !speech.done() || !sound.done(); }

    // What to take on next; nothing once stopping. While something plays it does not wait; an
    // open output that stays idle for `linger` gives an empty answer.
    std::optional<Incoming> await() {
        std::unique_lock lock(mutex);
        const auto ready = [this] {
            return stopping || waiting.prepare || (waiting.speech && speech.done()) ||
                   (waiting.sound && sound.done());
        };
        if (!playing()) {
            if (open)
                wake.wait_for(lock, timing.linger, ready);
            else
                wake.wait(lock, ready);
        }
        if (stopping)
            return std::nullopt;
        Incoming incoming;
        incoming.prepare = std::exchange(waiting.prepare, false);
        if (speech.done())
            incoming.speech = Take(waiting.speech);
        if (sound.done())
            incoming.sound = Take(waiting.sound);
        return incoming;
    }

    bool synthesizerReady() {
        if (synthesizerState == SynthesizerState::NotLoaded) {
            const std::string problem = synthesizer->prepare();
            synthesizerState =
                problem.empty() ? SynthesizerState::Ready : SynthesizerState::Unusable;
            if (!problem.empty())
                report("cannot speak: " + problem);
        }
        return synthesizerState == SynthesizerState::Ready;
    }

    Samples synthesize(const Utterance& utterance) {
        if (!synthesizerReady())
            return {};
        return synthesizer->synthesize(utterance.text, utterance.voice, stopping);
    }

    void playChunk() {
        if (outputReady() && writeWhole(MixNext(speech, sound))) {
            if (!playing())
                outputProblemReported = false;  // it works again: a new failure is news
            return;
        }
        speech = {};
        sound = {};
    }

    bool outputReady() {
        if (open)
            return true;
        if (Clock::now() < retryAt)
            return false;
        if (const std::string problem = output->open(); !problem.empty()) {
            fail(problem);
            return false;
        }
        open = true;
        return true;
    }

    // Hands a chunk to the output, waiting for room in short steps so that stopping is seen;
    // false when stopping or when the output failed.
    bool writeWhole(std::span<const short> chunk) {
        Clock::time_point progress = Clock::now();
        while (!chunk.empty()) {
            if (stopping)
                return false;
            const AudioOutput::Written written = output->write(chunk, timing.poll);
            if (!written.error.empty()) {
                fail(written.error);
                return false;
            }
            if (written.frames > 0) {
                chunk = chunk.subspan(std::min(written.frames, chunk.size()));
                progress = Clock::now();
            } else if (Clock::now() - progress > timing.stall) {
                fail("the sound output has stopped taking sound");
                return false;
            }
        }
        return true;
    }

    void fail(const std::string& problem) {
        if (!outputProblemReported)
            report("cannot speak or play sounds: " + problem);
        outputProblemReported = true;
        closeOutput();
        retryAt = Clock::now() + timing.retry;
    }

    void closeOutput() {
        if (open)
            output->close();
        open = false;
    }
};

Speaker::Speaker(std::unique_ptr<Synthesizer> synthesizer, std::unique_ptr<AudioOutput> output,
                 SpeakerTiming timing, ProblemReport report)
    : worker_(std::make_shared<Worker>(std::move(synthesizer), std::move(output), timing,
                                       std::move(report))),
      thread_([worker = worker_] { worker->run(); }) {}

Speaker::~Speaker() {
    stop(kQuitGrace);
}

void Speaker::speak(const std::string& text, const std::string& voice) {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->waiting.speech = Utterance{text, voice};
    }
    worker_->wake.notify_one();
}

void Speaker::play(Samples sound) {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->waiting.sound = std::move(sound);
    }
    worker_->wake.notify_one();
}

void Speaker::prepare() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->waiting.prepare = true;
    }
    worker_->wake.notify_one();
}

bool Speaker::stop(std::chrono::milliseconds grace) {
    std::unique_lock lock(worker_->mutex);
    if (!thread_.joinable())  // stopped before
        return worker_->finished;
    worker_->stopping = true;
    worker_->waiting = {};
    worker_->wake.notify_one();
    const bool finished =
        worker_->ended.wait_for(lock, grace, [this] { return worker_->finished; });
    lock.unlock();
    if (finished)
        thread_.join();
    else
        thread_.detach();
    return finished;
}

}  // namespace tintbook
