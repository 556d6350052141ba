// What the user-interface thread spends on one swatch pick, with the real speech service:
// the synthesis itself runs on the service's own thread.
#include <benchmark/benchmark.h>

#include "speech/espeak_speech.h"
#include "tests/fakes.h"

namespace {

using namespace tintbook;

using Pick = bool (Catalogs::*)(int, int, int);

// Alternates two swatches so that every pick moves the mark and changes the colour.
void BM_Pick(benchmark::State& state, Pick pick, int first, int second) {
    EspeakSpeech speech;
    testing::FakeWindow w(MakeSystemRandom(), &speech);
    int k = 0;
    for (auto _ : state)
        (w.window.catalogs().*pick)(k++ % 2 ? first : second, 0, 0);
}
BENCHMARK_CAPTURE(BM_Pick, web_name, &Catalogs::CRA_MouseDown, 39, 96)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Pick, japanese_name, &Catalogs::JRA_MouseDown, 0, 104)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
