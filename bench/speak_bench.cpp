#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "speech/espeak_speech.h"
#include "speech/phoneme_input.h"
#include "speech/speaker.h"

namespace tintbook {
namespace {

using namespace std::chrono_literals;

// A second of silence for every text, made at once.
class SilentSynthesizer final : public Synthesizer {
public:
    std::string prepare() override { return {}; }
    Samples synthesize(const std::string&, const std::string&, const std::atomic<bool>&) override {
        return Samples(kAudioRate, 0);
    }
};

// Takes frames at the pace of a real device: the audio thread is busy playing.
class RealTimeOutput final : public AudioOutput {
public:
    std::string open() override { return {}; }
    Written write(std::span<const short> frames, std::chrono::milliseconds wait) override {
        std::this_thread::sleep_for(wait);
        const std::size_t pace = std::size_t(kAudioRate) * std::size_t(wait.count()) / 1000;
        return {std::min(frames.size(), pace), {}};
    }
    void close() override {}
};

// Never returns from opening, as ALSA on a stalled PulseAudio does for 30 s: the audio thread is
// stuck. It is left behind when the benchmark ends.
class StalledOutput final : public AudioOutput {
public:
    std::string open() override {
        std::this_thread::sleep_for(1h);
        return {};
    }
    Written write(std::span<const short>, std::chrono::milliseconds) override { return {}; }
    void close() override {}
};

// What the user-interface thread pays for one speech request while the audio thread is busy
// or stuck: the hand-over, not the speech.
template <typename Output>
void SpeakRequest(benchmark::State& state) {
    Speaker speaker(std::make_unique<SilentSynthesizer>(), std::make_unique<Output>());
    speaker.speak("White Smoke");
    std::this_thread::sleep_for(50ms);  // the audio thread is playing, or stuck, by now
    const std::string name = "Dark Slate Gray";
    for (auto _ : state)
        speaker.speak(name);
}
BENCHMARK(SpeakRequest<RealTimeOutput>)->Name("SpeakRequest/busy_worker");
BENCHMARK(SpeakRequest<StalledOutput>)->Name("SpeakRequest/stalled_worker");

// The same with the program's own speaker, espeak-ng synthesising on its thread. Run it on
// ALSA's null sink (see speech/CMakeLists.txt) so that it makes no sound.
void SpeakRequestToTheProgramsSpeaker(benchmark::State& state) {
    EspeakSpeech speech;
    const std::string name = "White Smoke";
    for (auto _ : state)
        speech.speak(name);
}
BENCHMARK(SpeakRequestToTheProgramsSpeaker);

// The translation the worker makes of a Japanese name before espeak-ng reads it.
void TranslatePhonemeText(benchmark::State& state) {
    const std::string text = "[[inpt PHON]]~lIYkyUWUWnEHzUWmIY";
    for (auto _ : state)
        benchmark::DoNotOptimize(ToEspeakInput(text));
}
BENCHMARK(TranslatePhonemeText);

}  // namespace
}  // namespace tintbook
