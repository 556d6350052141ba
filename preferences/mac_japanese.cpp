#include "preferences/mac_japanese.h"

#include <algorithm>
#include <optional>

#include "preferences/mac_japanese_table.h"
#include "text/utf8.h"

namespace tintbook {
namespace {

using mac_japanese::kReadOnlyRows;
using mac_japanese::kRows;
using mac_japanese::Row;

constexpr std::uint8_t kQuestionMark = 0x3F;

std::optional<char16_t> Find(std::span<const Row> rows, std::uint16_t code) {
    const auto it = std::lower_bound(rows.begin(), rows.end(), code,
                                     [](const Row& r, std::uint16_t c) { return r.code < c; });
    if (it == rows.end() || it->code != code)
        return std::nullopt;
    return it->character;
}

std::optional<char16_t> CharacterOf(std::uint16_t code) {
    if (auto c = Find(kRows, code))
        return c;
    return Find(kReadOnlyRows, code);
}

// Shift_JIS's byte ranges. No byte that stands for a character alone begins a pair.
constexpr bool IsLeadByte(std::uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool IsTrailByte(std::uint8_t b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// The look-ups search the tables by code, and the decoder finds pairs by their bytes.
constexpr bool WellFormed(std::span<const Row> rows) {
    return std::ranges::is_sorted(rows, {}, &Row::code) &&
           std::ranges::all_of(rows, [](const Row& r) {
               const auto lead = static_cast<std::uint8_t>(r.code >> 8);
               const auto last = static_cast<std::uint8_t>(r.code & 0xFF);
               return r.code <= 0xFF ? !IsLeadByte(last) : IsLeadByte(lead) && IsTrailByte(last);
           });
}
static_assert(WellFormed(kRows) && WellFormed(kReadOnlyRows));

// The rows that are written, ordered by character for the encoder.
const std::vector<Row>& RowsByCharacter() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> sorted(kRows.begin(), kRows.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](const Row& a, const Row& b) { return a.character < b.character; });
        return sorted;
    }();
    return rows;
}

std::optional<std::uint16_t> CodeOf(char32_t character) {
    if (character > 0xFFFF)
        return std::nullopt;
    const auto c = static_cast<char16_t>(character);
    const std::vector<Row>& rows = RowsByCharacter();
    const auto it = std::lower_bound(rows.begin(), rows.end(), c,
                                     [](const Row& r, char16_t x) { return r.character < x; });
    if (it == rows.end() || it->character != c)
        return std::nullopt;
    return it->code;
}

}  // namespace

std::vector<std::uint8_t> EncodeMacJapanese(std::string_view utf8) {
    std::vector<std::uint8_t> out;
    while (!utf8.empty()) {
        // U+FFFD, which malformed bytes read as, has no MacJapanese code either.
        const std::uint16_t code = CodeOf(TakeCodePoint(utf8)).value_or(kQuestionMark);
        const std::size_t size = code > 0xFF ? 2 : 1;
        if (out.size() + size > kMacTextMaxBytes)
            break;
        if (size == 2)
            out.push_back(static_cast<std::uint8_t>(code >> 8));
        out.push_back(static_cast<std::uint8_t>(code & 0xFF));
    }
    return out;
}

std::string DecodeMacJapanese(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint8_t b = bytes[i];
        std::optional<char16_t> c = CharacterOf(b);
        std::size_t length = 1;
        if (!c && IsLeadByte(b) && i + 1 < bytes.size() && IsTrailByte(bytes[i + 1])) {
            // A pair of no known character is one "?", unless its second byte is ASCII: then
            // that byte is read again on its own, so a stray lead byte costs no text.
            c = CharacterOf(static_cast<std::uint16_t>(b << 8 | bytes[i + 1]));
            length = c || bytes[i + 1] >= 0x80 ? 2 : 1;
        }
        AppendUtf8(out, c.value_or(kQuestionMark));
        i += length;
    }
    return out;
}

}  // namespace tintbook
