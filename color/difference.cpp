#include "color/difference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tintbook {

int DifferencePercent(LabTriple first, LabTriple second) {
    // In long long and double, so that no triple overflows; over the slider ranges every
    // square is exact.
    const long long dL = static_cast<long long>(second.L) - first.L;
    const long long da = static_cast<long long>(second.a) - first.a;
    const long long db = static_cast<long long>(second.b) - first.b;
    // The rounded constants and this order of the terms fix the sum bit for bit; near a half,
    // another order could round the percentage the other way.
    const auto square = [](long long n) { return static_cast<double>(n) * static_cast<double>(n); };
    const double sum = square(da + db + dL) * 0.3333333333333333 +
                       square(db - da) * 0.6666666666666666 + square(dL) * 0.6666666666666666;
    const long long percent = RoundHalfAway(std::sqrt(sum) / 2.55);
    return static_cast<int>(std::min<long long>(percent, std::numeric_limits<int>::max()));
}

std::string_view DifferenceRating(int percent) {
    struct Band {
        int lowest;
        std::string_view word;
    };
    // Highest band first; the first band the percentage reaches names it.
    static constexpr std::array<Band, 6> kBands{{
        {70, "Very Much"},
        {50, "Much"},
        {35, "Appreceable"},
        {20, "Noticeable"},
        {10, "Slight"},
        {0, "Trace"},
    }};
    for (const Band& band : kBands) {
        if (percent >= band.lowest)
            return band.word;
    }
    return kBands.back().word;
}

}  // namespace tintbook
