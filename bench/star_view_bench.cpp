// One tick of each corner-view timer, drawn by the real window built with fake services.
#include <benchmark/benchmark.h>

#include "tests/fakes.h"

namespace {

using tintbook::testing::FakeWindow;

// The rotation moves on with every frame, so the depth order changes as it does on screen.
void BM_StarFrame(benchmark::State& state) {
    FakeWindow f;
    for (auto _ : state)
        f.window.cornerView().TM0_Action();
}
BENCHMARK(BM_StarFrame);

// The pattern bounces back and forth, so the timing covers short and long segments alike.
void BM_PatternStep(benchmark::State& state) {
    FakeWindow f;
    for (auto _ : state)
        f.window.cornerView().TM1_Action();
}
BENCHMARK(BM_PatternStep);

}  // namespace
