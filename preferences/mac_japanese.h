// MacJapanese, the Shift_JIS-based text encoding of the classic Mac OS, as the preferences
// file stores its texts. Qt-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tintbook {

// A length-prefixed text holds at most this many bytes.
inline constexpr std::size_t kMacTextMaxBytes = 255;

// The MacJapanese bytes of a UTF-8 text. A character MacJapanese cannot represent, and each
// byte of malformed UTF-8, becomes "?"; a text longer than kMacTextMaxBytes is cut before the
// first character that would not fit whole.
std::vector<std::uint8_t> EncodeMacJapanese(std::string_view utf8);

// The UTF-8 text of MacJapanese bytes. What is not a known character reads as "?": a lone
// byte, or a lead byte with its second byte; a second byte in ASCII is read again on its own.
std::string DecodeMacJapanese(std::span<const std::uint8_t> bytes);

}  // namespace tintbook
