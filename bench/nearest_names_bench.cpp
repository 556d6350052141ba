#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "names/nearest_names.h"

namespace tintbook {
namespace {

// Colours spread over the whole cube, the same every run.
std::vector<Color> SampleColours() {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> level(0, 255);
    std::vector<Color> colours(1024);
    for (Color& c : colours)
        c = RGB(level(random), level(random), level(random));
    return colours;
}

// What the colour information shows for one colour: its CIELAB and the three nearest names of
// every catalog.
void NearestNamesAllCatalogs(benchmark::State& state) {
    const NameIndex& index = NameIndex::Catalogs();
    const std::vector<Color> colours = SampleColours();
    std::size_t i = 0;
    for (auto _ : state) {
        const CieLab lab = CieLabFromColor(colours[i++ % colours.size()]);
        for (NameCatalog catalog : kNameCatalogs)
            benchmark::DoNotOptimize(index.Nearest(catalog, lab));
    }
}
BENCHMARK(NearestNamesAllCatalogs);

// The contrast suggestion: the nearest catalog colour that reads at 4.5:1 on a background.
void NearestPassingContrast(benchmark::State& state) {
    const NameIndex& index = NameIndex::Catalogs();
    const std::vector<Color> colours = SampleColours();
    std::size_t i = 0;
    for (auto _ : state) {
        const CieLab lab = CieLabFromColor(colours[i++ % colours.size()]);
        const double background = RelativeLuminance(colours[i++ % colours.size()]);
        benchmark::DoNotOptimize(index.NearestWhere(lab, [background](const NamedColor& e) {
            return ContrastRatio(e.luminance, background) >= 4.5;
        }));
    }
}
BENCHMARK(NearestPassingContrast);

// A whole scan without the lightness bound, for comparison.
void EveryEntryScanned(benchmark::State& state) {
    const NameIndex& index = NameIndex::Catalogs();
    const std::vector<Color> colours = SampleColours();
    std::size_t i = 0;
    for (auto _ : state) {
        const CieLab lab = CieLabFromColor(colours[i++ % colours.size()]);
        double sum = 0;
        for (NameCatalog catalog : kNameCatalogs) {
            for (const NamedColor& e : index.entries(catalog))
                sum += Ciede2000(lab, e.lab);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(EveryEntryScanned);

// One search of all catalogs for a reading typed in romaji, as the user types it: a part, a
// whole word, Hepburn, the input-method spelling, a long vowel marked, full width.
void SearchRomaji(benchmark::State& state) {
    const NameIndex& index = NameIndex::Catalogs();
    const std::array<std::string_view, 6> typed{
        "sakura", "tetsuiro", "tyairo", "Shimbashi Iro", "kōjiiro", "ｒｉｋｙｕ",
    };
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(index.Search(typed[i++ % typed.size()]));
}
BENCHMARK(SearchRomaji);

void SearchTypedText(benchmark::State& state) {
    const NameIndex& index = NameIndex::Catalogs();
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.Search("slate"));
        benchmark::DoNotOptimize(index.Search("#f64"));
    }
}
BENCHMARK(SearchTypedText);

}  // namespace
}  // namespace tintbook
