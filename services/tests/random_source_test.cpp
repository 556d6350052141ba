// The system's random source: draws below one, and one stream however often it is copied.
#include "services/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintbook {
namespace {

TEST(RandomSwatch, SystemSourceDrawsBelowOneAndCopiesShareItsStream) {
    const RandomSource random = MakeSystemRandom();
    for (int draw = 0; draw < 1000; ++draw) {
        const double r = random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // A copy that replayed the stream would repeat the original's next draws exactly.
    const RandomSource copy = random;
    const std::vector<double> fromCopy = {copy(), copy(), copy()};
    const std::vector<double> fromOriginal = {random(), random(), random()};
    EXPECT_NE(fromCopy, fromOriginal);
}

}  // namespace
}  // namespace tintbook
