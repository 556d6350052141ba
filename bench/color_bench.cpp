#include <benchmark/benchmark.h>

#include "color/difference.h"
#include "color/models.h"

namespace tintbook {
namespace {

// The colour arithmetic of one workbench slider step: every model's slider values from the new
// colour, and the difference against the second swatch.
void SliderStepConversions(benchmark::State& state) {
    const LabTriple other = LabFromColor(RGB(30, 144, 255));
    int red = 0;
    for (auto _ : state) {
        red = (red + 1) & 0xFF;  // a new colour each step, as a dragged slider gives
        const Color c = RGB(red, 100, 50);
        benchmark::DoNotOptimize(CmySliderValues(c));
        benchmark::DoNotOptimize(HsvSliderValues(c));
        benchmark::DoNotOptimize(GreySliderValue(c));
        const LabTriple lab = LabFromColor(c);
        benchmark::DoNotOptimize(lab);
        benchmark::DoNotOptimize(DifferenceRating(DifferencePercent(lab, other)));
    }
}
BENCHMARK(SliderStepConversions);

}  // namespace
}  // namespace tintbook
