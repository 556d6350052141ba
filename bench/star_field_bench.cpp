#include <benchmark/benchmark.h>

#include "starfield/star_field.h"

namespace {

constexpr int kViewWidth = 180;
constexpr int kViewHeight = 170;

// One star frame as the timer draws it: the rotation moves on each tick, so the depth order
// changes as it does on screen.
void BM_StarFrame(benchmark::State& state) {
    const auto stars = tintbook::ParseStars(tintbook::kStarText);
    double rotation = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tintbook::StarFrame(stars, rotation, kViewWidth, kViewHeight));
        rotation += tintbook::kRotationStep;
    }
}
BENCHMARK(BM_StarFrame);

void BM_PatternStep(benchmark::State& state) {
    tintbook::LinePattern pattern;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tintbook::PatternSegments(pattern.current));
        tintbook::AdvancePattern(pattern);
    }
}
BENCHMARK(BM_PatternStep);

}  // namespace

BENCHMARK_MAIN();
