/*
 * Builds a callable whose shared_ptr capture keeps the engine alive as long as any copy.
 */
#include "services/random_source.h"

#include <memory>
#include <random>

namespace tintbook {

RandomSource MakeSystemRandom() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace tintbook
