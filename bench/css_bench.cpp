#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "color/css.h"

namespace tintbook {
namespace {

// One text of each kind the reader takes, the gamut-mapped ones the slowest.
constexpr std::array<std::string_view, 14> kTexts{
    "#2f4f4f",
    "DarkSlateGray",
    "rgb(47 79 79)",
    "rgba(47, 79, 79, 1)",
    "hsl(180 25.4% 24.71%)",
    "hwb(180 18.43% 69.02%)",
    "lab(31.141 -12.261 -3.937)",
    "lch(31.141 12.877 197.8)",
    "oklab(0.40296 -0.03631 -0.01024)",
    "oklch(0.40296 0.03772 195.758)",
    "color(display-p3 0.2 0.3 0.3)",
    "color(display-p3 1 0 0)",
    "lab(60 120 -120)",
    "oklch(0.9 0.3 120)",
};

void ReadCss(benchmark::State& state) {
    const std::string_view text = kTexts[std::size_t(state.range(0))];
    state.SetLabel(std::string(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCssColor(text));
}
BENCHMARK(ReadCss)->DenseRange(0, kTexts.size() - 1);

// Every --format form of one colour, a new colour each time.
void WriteEveryForm(benchmark::State& state) {
    int red = 0;
    for (auto _ : state) {
        red = (red + 37) & 0xFF;
        const Color c = RGB(red, 79, 200 - red / 2);
        for (const CssForm& form : kCssForms)
            benchmark::DoNotOptimize(form.write(c));
    }
}
BENCHMARK(WriteEveryForm);

}  // namespace
}  // namespace tintbook
