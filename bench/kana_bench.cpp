#include <benchmark/benchmark.h>

#include "names/catalog_rows.h"
#include "speech/kana.h"

namespace tintbook {
namespace {

// Every reading of the Japanese names page, as a full sweep of the page would speak them.
void TranscribeAllJapaneseReadings(benchmark::State& state) {
    for (auto _ : state) {
        for (const CatalogRow& row : kJisJapaneseRows) {
            benchmark::DoNotOptimize(JapanesePhonemes(row.label));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(kJisJapaneseRows.size()));
}
BENCHMARK(TranscribeAllJapaneseReadings);

}  // namespace
}  // namespace tintbook
