// Where the program's random numbers come from: the star and line colours of the corner view.
// Qt-free.
#pragma once

#include <functional>

namespace tintbook {

// A uniformly distributed real r with 0 <= r < 1 per call.
using RandomSource = std::function<double()>;

// A Mersenne Twister seeded from the system. Copies share one stream, so two users of the
// same source never replay each other's colours.
RandomSource MakeSystemRandom();

}  // namespace tintbook
