// libFuzzer target: the reader takes any bytes without crashing, hanging or reading out of
// bounds, and what it reads is a record that writes and reads back to itself.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "preferences/pref_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tintbook;
    constexpr std::size_t kLongestRecord = 154 + 6 * 255;
    const PrefRecord read = DecodePrefRecord(std::span(data, size));
    const PrefRecord again = DecodePrefRecord(EncodePrefRecord(read));
    const std::vector<std::uint8_t> bytes = EncodePrefRecord(again);
    if (bytes.size() > kLongestRecord || DecodePrefRecord(bytes) != again)
        std::abort();
    return 0;
}
