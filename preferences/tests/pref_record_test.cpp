// The preferences record against files written byte by byte by Perl (preferences/tests/fixtures,
// made by preferences/tests/make_fixtures.pl), and what the reader makes of cut-off and hostile
// bytes.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "preferences/pref_record.h"
#include "preferences/tests/pref_record_checks.h"

namespace tintbook {
namespace {

using testing::PrefBytesEqual;
using testing::PrefRecordsEqual;
using Bytes = std::vector<std::uint8_t>;

// A fixture that cannot be opened gives no bytes. TINTBOOK_FIXTURES has to be a string literal,
// since it is joined to the "/" at compile time.
Bytes Fixture(const std::string& name) {
    std::ifstream in(TINTBOOK_FIXTURES "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The record behind fresh_start.pref. The text and line colours are not set here because a default
// Color is already the black they need.
PrefRecord FreshStart() {
    PrefRecord r;
    r.left = 240;
    r.top = 86;
    r.background = kWhite;
    r.texts = {"ホワイト", "ブラック", "ブラック", "FFFFFF", "000000", "000000"};
    r.starTimerMode = 2;
    r.cyclingTimerMode = 0;
    r.memory.fill(kWhite);
    r.page = 0;
    return r;
}

// Uses values a fresh start does not have: a negative position, texts of different lengths, the
// cycling timer instead of the stars, and the last page. The black in slot 7 is kept by the
// record; turning it white is left to the window.
PrefRecord SavedSession() {
    PrefRecord r;
    r.left = -1180;  // on a screen left of the primary one
    r.top = 40;
    r.background = RGB(47, 79, 79);
    r.text = RGB(255, 20, 147);
    r.line = RGB(250, 156, 184);
    r.texts = {"濃石板灰色", "MemoryColor 12", "鴇色", "2F4F4F", "FF1493", "FA9CB8"};
    r.starTimerMode = 0;
    r.cyclingTimerMode = 2;
    r.memory.fill(kWhite);
    r.memory[0] = RGB(250, 156, 184);
    r.memory[1] = RGB(47, 79, 79);
    r.memory[7] = kBlack;
    r.memory[11] = RGB(255, 20, 147);
    r.page = 3;
    return r;
}

// The first 28 bytes of the saved session: the first name is cut inside its third kanji.
// Past the end, numbers read 0 (valid timer modes and page) and texts empty.
PrefRecord CutOff() {
    // The position and three colours take 4 + 18 = 22 bytes and the first length byte one more,
    // which leaves five bytes of the name: two whole kanji and a lone lead byte that reads as "?".
    // The memory colours keep their default, black, because zeros are read for them.
    PrefRecord r;
    r.left = -1180;
    r.top = 40;
    r.background = RGB(47, 79, 79);
    r.text = RGB(255, 20, 147);
    r.line = RGB(250, 156, 184);
    r.texts[0] = "濃石?";
    r.starTimerMode = 0;
    r.cyclingTimerMode = 0;
    r.page = 0;
    return r;
}

// What a file that ends before its second byte gives: black, empty, stopped, the first page.
PrefRecord Zeros(int left) {
    PrefRecord r;
    r.left = left;
    r.starTimerMode = 0;
    r.cyclingTimerMode = 0;
    r.page = 0;
    return r;
}

// Components beyond 0..255, damaged texts, timer modes 7 and -1, page 9, bytes after the end.
PrefRecord Hostile() {
    // The timer modes and the page are left unset on purpose: comparing them checks that the
    // reader refused the values in the file instead of clamping them as it does colour components.
    PrefRecord r;
    r.left = -32768;
    r.top = 32767;
    r.background = RGB(255, 0, 255);
    r.text = RGB(0, 255, 128);
    r.texts = {"?A", "?", "…?", "", "?", "ZZZZZZ"};
    r.memory.fill(kWhite);
    r.memory[0] = RGB(255, 0, 0);
    r.memory[19] = RGB(0, 255, 128);
    return r;
}

TEST(PrefRecord, WritesTheFilesTheProgramSaves) {
    struct Row {
        const char* file;
        PrefRecord record;
    };
    const Row rows[] = {
        {"fresh_start.pref", FreshStart()},
        {"saved_session.pref", SavedSession()},
    };
    // Both directions are held against the fixture. A round trip alone would miss a mistake that
    // the writer and the reader share, such as two swapped fields.
    for (const Row& r : rows) {
        EXPECT_PRED_FORMAT2(PrefBytesEqual, EncodePrefRecord(r.record), Fixture(r.file)) << r.file;
        EXPECT_PRED_FORMAT2(PrefRecordsEqual, DecodePrefRecord(Fixture(r.file)), r.record)
            << r.file;
    }
    // 154 bytes of fixed size plus 42 of text. The tests that change single values in place count
    // on this length.
    EXPECT_EQ(Fixture("fresh_start.pref").size(), 196u);
}

TEST(PrefRecord, ReadsDamagedFilesAsFarAsTheyGo) {
    struct Row {
        const char* name;
        Bytes bytes;
        PrefRecord record;
    };
    // The lone 0xFB becomes the high byte of the left edge and the missing low byte reads as 0:
    // 0xFB00 is 64256, or -1280 as a signed 16-bit number.
    const Row rows[] = {
        {"cut inside a name", Fixture("cut_off.pref"), CutOff()},
        {"hostile values", Fixture("hostile.pref"), Hostile()},
        {"an empty file", {}, Zeros(0)},
        {"cut inside the left edge", {0xFB}, Zeros(-1280)},
    };
    for (const Row& r : rows)
        EXPECT_PRED_FORMAT2(PrefRecordsEqual, DecodePrefRecord(r.bytes), r.record) << r.name;
}

// Single values of a fresh-start file changed in place; the field after the six texts lie
// 42 bytes further on than their base offsets (28, 30, 32, 152).
TEST(PrefRecord, ReadsEachValueAsTheFileHoldsItOrLeavesIt) {
    // Three names of four kana at two bytes each make 24 bytes, and three codes of six digits make
    // 18.
    constexpr std::size_t L = 42;
    struct Row {
        const char* name;
        std::vector<std::pair<std::size_t, int>> int16s;  // offset, value
        // Applied to a FreshStart record, so it names just what the changed bytes should alter;
        // the other fields must come back as they were.
        void (*expect)(PrefRecord&);
    };
    // A colour takes six bytes, so text red lies at 4 + 6 = 10 and line blue at 4 + 6 + 6 + 4 =
    // 20. Memory colour 7 starts 7 * 6 = 42 bytes into the memory, which equals L only by
    // coincidence, and colour 19 starts at 19 * 6 = 114. Pages count from 0 in the file, so page 4
    // is stored as 3.
    const Row rows[] = {
        {"window far up and left",
         {{0, -32768}, {2, -32768}},
         [](PrefRecord& r) { r.left = r.top = -32768; }},
        {"text red 256 is 255", {{10, 256}}, [](PrefRecord& r) { r.text.red = 255; }},
        {"line blue -1 is 0", {{20, -1}}, [](PrefRecord& r) { r.line.blue = 0; }},
        {"both timers stopped are read stopped",
         {{28 + L, 0}},
         [](PrefRecord& r) { r.starTimerMode = 0; }},
        {"star animation once", {{28 + L, 1}}, [](PrefRecord& r) { r.starTimerMode = 1; }},
        {"star animation mode 3 is no mode",
         {{28 + L, 3}},
         [](PrefRecord& r) { r.starTimerMode.reset(); }},
        {"colour cycling mode -1 is no mode",
         {{30 + L, -1}},
         [](PrefRecord& r) { r.cyclingTimerMode.reset(); }},
        {"memory colour 7 black is read black",
         {{32 + L + 42, 0}, {34 + L + 42, 0}, {36 + L + 42, 0}},
         [](PrefRecord& r) { r.memory[7] = kBlack; }},
        {"last memory colour", {{32 + L + 114, 1}}, [](PrefRecord& r) { r.memory[19].red = 1; }},
        {"page 4 opens", {{152 + L, 3}}, [](PrefRecord& r) { r.page = 3; }},
        {"page 5 is no page", {{152 + L, 4}}, [](PrefRecord& r) { r.page.reset(); }},
        {"page -1 is no page", {{152 + L, -1}}, [](PrefRecord& r) { r.page.reset(); }},
    };
    for (const Row& r : rows) {
        Bytes bytes = Fixture("fresh_start.pref");
        for (auto [offset, value] : r.int16s) {
            // High byte first, as the reader takes it: -1 becomes 0xFF 0xFF and 256 becomes 0x01
            // 0x00. A fixture too short for the offset makes at() throw.
            bytes.at(offset) = static_cast<std::uint8_t>((value >> 8) & 0xFF);
            bytes.at(offset + 1) = static_cast<std::uint8_t>(value & 0xFF);
        }
        PrefRecord expected = FreshStart();
        r.expect(expected);
        EXPECT_PRED_FORMAT2(PrefRecordsEqual, DecodePrefRecord(bytes), expected) << r.name;
    }
}

TEST(PrefRecord, TheFieldsAfterTheTextsMoveWithTheirLength) {
    struct Row {
        const char* name;
        std::string text;
        std::size_t size;
    };
    // The sizes count text bytes on top of the 154, which already include the six length bytes.
    // The 300 letters are cut to 255, the most a length byte can state.
    const Row rows[] = {
        {"six empty texts", "", 154},
        {"six codes", "FFFFFF", 154 + 6 * 6},
        {"six texts of 255 bytes", std::string(300, 'x'), 154 + 6 * 255},
    };
    for (const Row& r : rows) {
        PrefRecord record = SavedSession();
        record.texts.fill(r.text);
        const Bytes bytes = EncodePrefRecord(record);
        // Has to stop the test on a mismatch, since the offsets below are worked out from this
        // size.
        ASSERT_EQ(bytes.size(), r.size) << r.name;
        const std::size_t L = r.size - 154;
        // The added 1 picks the low byte of a big-endian number. The expected values are those of
        // SavedSession, whose fields after the texts differ from a fresh start's.
        EXPECT_EQ(bytes[28 + L + 1], 0) << r.name << ": star animation stopped";
        EXPECT_EQ(bytes[30 + L + 1], 2) << r.name << ": colour cycling running";
        EXPECT_EQ(bytes[32 + L + 1], 250) << r.name << ": memory colour 0 red";
        EXPECT_EQ(bytes[152 + L + 1], 3) << r.name << ": page";
        // Only fields behind the texts are compared: the 300-letter texts come back shortened, so
        // the whole records would not be equal.
        const PrefRecord back = DecodePrefRecord(bytes);
        EXPECT_EQ(back.memory, record.memory) << r.name;
        EXPECT_EQ(back.page, record.page) << r.name;
    }
}

TEST(PrefRecord, WritesWhatTheWindowCouldHoldInsideTheFormat) {
    PrefRecord record = FreshStart();
    record.left = 40000;
    record.top = -40000;
    // The emoji lies above U+FFFF and becomes a single "?". With the space that makes two bytes,
    // which leaves room for 253 of the 300 letters.
    record.texts[0] = "🎨 " + std::string(300, 'x');
    record.starTimerMode.reset();
    record.cyclingTimerMode.reset();
    record.page.reset();

    const PrefRecord back = DecodePrefRecord(EncodePrefRecord(record));
    // Out-of-range positions stop at the nearest 16-bit limit and keep their sign, so a window far
    // to the right does not come back far to the left.
    EXPECT_EQ(back.left, 32767);
    EXPECT_EQ(back.top, -32768);
    EXPECT_EQ(back.texts[0], "? " + std::string(253, 'x'));
    EXPECT_EQ(back.starTimerMode, 2) << "unset is the fresh start's";
    EXPECT_EQ(back.cyclingTimerMode, 0);
    EXPECT_EQ(back.page, 0);
}

TEST(PrefRecord, RestoredTimerModes) {
    struct Row {
        const char* name;
        std::optional<int> star, cycling;
        TimerModes current, restored;
    };
    // In the last row the record's star mode 0 overrides the window's 2, and the missing cycling
    // mode is filled with the window's 0. Only then are both stopped, which brings the stars back.
    // A star mode of 1 counts as running and is not raised to 2.
    const Row rows[] = {
        {"both stopped: the stars turn", 0, 0, {2, 0}, {2, 0}},
        {"colour cycling alone runs", 0, 2, {2, 0}, {0, 2}},
        {"both running", 2, 2, {2, 0}, {2, 2}},
        {"stars once", 1, 0, {2, 0}, {1, 0}},
        {"no star mode in the file: the window's stays", std::nullopt, 2, {2, 0}, {2, 2}},
        {"no modes in the file, window stopped: the stars turn",
         std::nullopt,
         std::nullopt,
         {0, 0},
         {2, 0}},
        {"no cycling mode in the file beside a stopped star timer",
         0,
         std::nullopt,
         {2, 0},
         {2, 0}},
    };
    for (const Row& r : rows) {
        PrefRecord record;
        record.starTimerMode = r.star;
        record.cyclingTimerMode = r.cycling;
        EXPECT_EQ(RestoredTimerModes(record, r.current), r.restored) << r.name;
    }
}

}  // namespace
}  // namespace tintbook
