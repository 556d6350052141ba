// What the user-interface thread spends on one swatch pick, with the real speech service:
// the synthesis itself runs on the service's own thread.
#include <benchmark/benchmark.h>

#include "speech/espeak_speech.h"
#include "tests/fakes.h"

namespace {

using namespace tintbook;
using namespace tintbook::testing;

struct RealSpeechWindow {
    EspeakSpeech speech;
    FakeSound sound;
    FakeScreen screen;
    FakeKeyboard keyboard;
    FakePicker picker;
    FakePreferencesFolder preferences;
    FakeDrag drag;
    MW window{{speech, sound, screen, keyboard, picker, preferences, drag}};
};

// Alternates two swatches so that every pick moves the mark and changes the colour.
void BM_PickWebSwatch(benchmark::State& state) {
    RealSpeechWindow w;
    int k = 0;
    for (auto _ : state) {
        w.window.CRA_MouseDown(k % 2 ? 39 : 96, 0, 0);
        ++k;
    }
}
BENCHMARK(BM_PickWebSwatch)->Unit(benchmark::kMicrosecond);

void BM_PickJapaneseSwatch(benchmark::State& state) {
    RealSpeechWindow w;
    int k = 0;
    for (auto _ : state) {
        w.window.JRA_MouseDown(k % 2 ? 0 : 104, 0, 0);
        ++k;
    }
}
BENCHMARK(BM_PickJapaneseSwatch)->Unit(benchmark::kMicrosecond);

}  // namespace
