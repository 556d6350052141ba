/*
 * Turns a PrefRecord into the bytes of the preferences file and back, and settles which timer
 * modes a loaded record leaves running. EncodePrefRecord pushes the fields through a Writer and
 * DecodePrefRecord pulls them through a Reader. The bytes carry no tags or offsets, so both must
 * go through the fields in the same order. The Reader's position alone decides which field comes
 * next, so a read has to consume exactly what the matching write produced.
 */
#include "preferences/pref_record.h"

#include <algorithm>
#include <limits>

#include "preferences/mac_japanese.h"

namespace tintbook {
namespace {

constexpr int kFreshStarTimerMode = 2;
constexpr int kFreshCyclingTimerMode = 0;
constexpr int kFreshPage = 0;
constexpr int kLastTimerMode = 2;
constexpr int kLastPage = 3;

class Writer {
public:
    void int16(int v) {
        // Without the clamp 40000 would wrap and read back as -25536; with it, 32767 is written.
        const int clamped = std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                            std::numeric_limits<std::int16_t>::max());
        const auto bits = static_cast<std::uint16_t>(clamped);
        bytes_.push_back(static_cast<std::uint8_t>(bits >> 8));
        bytes_.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    }
    void color(Color c) {
        int16(c.red);
        int16(c.green);
        int16(c.blue);
    }
    void text(const std::string& utf8) {
        const std::vector<std::uint8_t> encoded = EncodeMacJapanese(utf8);
        // EncodeMacJapanese stops at 255 bytes, so the length fits its one byte.
        bytes_.push_back(static_cast<std::uint8_t>(encoded.size()));
        bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads past the end as zero bytes, so a short file yields zeros and empty texts.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    int int16() {
        const std::uint8_t high = byte();
        const std::uint8_t low = byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | low));
    }
    Color color() {
        // Separate statements fix the order of the reads; as arguments of one call they could run
        // in any order and swap the components.
        const int red = int16();
        const int green = int16();
        const int blue = int16();
        return RGB(red, green, blue);
    }
    std::string text() {
        const std::size_t length = byte();
        const std::span<const std::uint8_t> body =
            bytes_.subspan(std::min(at_, bytes_.size())).first(std::min(length, left()));
        // Moves by the stated length even when fewer bytes were left: a 10-byte name with 5 bytes
        // left puts the position past the end, and the later fields read as zero.
        at_ += length;
        return DecodeMacJapanese(body);
    }
    std::optional<int> upTo(int last) {
        // The two bytes are consumed even when the value is refused, so the next field stays
        // aligned.
        const int v = int16();
        return v >= 0 && v <= last ? std::optional<int>(v) : std::nullopt;
    }

private:
    std::size_t left() const { return at_ < bytes_.size() ? bytes_.size() - at_ : 0; }
    std::uint8_t byte() {
        const std::uint8_t b = at_ < bytes_.size() ? bytes_[at_] : 0;
        ++at_;
        return b;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodePrefRecord(const PrefRecord& record) {
    Writer w;
    w.int16(record.left);
    w.int16(record.top);
    w.color(record.background);
    w.color(record.text);
    w.color(record.line);
    for (const std::string& t : record.texts)
        w.text(t);
    w.int16(record.starTimerMode.value_or(kFreshStarTimerMode));
    w.int16(record.cyclingTimerMode.value_or(kFreshCyclingTimerMode));
    for (Color c : record.memory)
        w.color(c);
    w.int16(record.page.value_or(kFreshPage));
    return w.take();
}

PrefRecord DecodePrefRecord(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    PrefRecord record;
    record.left = r.int16();
    record.top = r.int16();
    record.background = r.color();
    record.text = r.color();
    record.line = r.color();
    for (std::string& t : record.texts)
        t = r.text();
    record.starTimerMode = r.upTo(kLastTimerMode);
    record.cyclingTimerMode = r.upTo(kLastTimerMode);
    for (Color& c : record.memory)
        c = r.color();
    record.page = r.upTo(kLastPage);
    return record;
}

TimerModes RestoredTimerModes(const PrefRecord& record, TimerModes current) {
    TimerModes modes{record.starTimerMode.value_or(current.star),
                     record.cyclingTimerMode.value_or(current.cycling)};
    // Checked after the fallbacks, since the two zeros may come from different places: star 0 from
    // the record and cycling 0 from the window still give star 2.
    if (modes.star == 0 && modes.cycling == 0)
        modes.star = kFreshStarTimerMode;
    return modes;
}

}  // namespace tintbook
