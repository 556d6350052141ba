// The record of the preferences file "Tintbook.Pref": big-endian 16-bit integers and
// length-prefixed MacJapanese texts, one after the other, no header. Qt-free.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "color/color.h"

namespace tintbook {

struct PrefRecord {
    int left = 0;  // the window frame's top-left on the desktop
    int top = 0;
    Color background;  // the three preview targets
    Color text;
    Color line;
    std::array<std::string, 6> texts;  // UTF-8: the names EF(0..2), then the codes HSt(0..2)
    // Timer modes (0 stopped, 1 once, 2 repeating) and the tab page. Unset where the file
    // holds no such value: the window keeps its own. Written unset, they are the fresh
    // start's: the star animation running, the colour cycling stopped, the first page.
    std::optional<int> starTimerMode;     // TM0
    std::optional<int> cyclingTimerMode;  // TM1
    std::array<Color, 20> memory;         // MRA(0..19)
    std::optional<int> page;              // 0..3
    friend bool operator==(const PrefRecord&, const PrefRecord&) = default;
};

// The file's bytes: 154 bytes plus the texts. Integers beyond 16 bits are clamped.
std::vector<std::uint8_t> EncodePrefRecord(const PrefRecord& record);

// Reads whatever bytes it is given. Past the end of a short file every integer reads 0 and
// every text empty; a text cut off by the end keeps what is there. Colour components are
// clamped to 0..255; a timer mode outside 0..2 or a page outside 0..3 is left unset. Bytes
// after the record are ignored.
PrefRecord DecodePrefRecord(std::span<const std::uint8_t> bytes);

struct TimerModes {
    int star;     // TM0
    int cycling;  // TM1
    friend bool operator==(TimerModes, TimerModes) = default;
};

// The timer modes after loading, from those the window has: the record's where it holds
// them; then, since a window with both timers stopped would look dead, two stopped timers
// come back with the star animation running.
TimerModes RestoredTimerModes(const PrefRecord& record, TimerModes current);

}  // namespace tintbook
