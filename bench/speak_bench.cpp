#include <benchmark/benchmark.h>

#include <string>

#include "speech/espeak_speech.h"
#include "speech/phoneme_input.h"

namespace tintbook {
namespace {

// What the user-interface thread pays for one speech request: the queueing, not the speech.
// Run it with an audio device or on ALSA's null sink (see speech/CMakeLists.txt): without one
// the service falls silent after its first request, and this times the dropping of requests.
void QueueSpeechRequest(benchmark::State& state) {
    EspeakSpeech speech;
    const std::string name = "White Smoke";
    for (auto _ : state)
        speech.speak(name);
}
BENCHMARK(QueueSpeechRequest)->Iterations(10000);

// The translation the worker makes of a Japanese name before espeak-ng reads it.
void TranslatePhonemeText(benchmark::State& state) {
    const std::string text = "[[inpt PHON]]~lIYkyUWUWnEHzUWmIY";
    for (auto _ : state)
        benchmark::DoNotOptimize(ToEspeakInput(text));
}
BENCHMARK(TranslatePhonemeText);

}  // namespace
}  // namespace tintbook
