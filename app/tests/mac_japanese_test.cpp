// The MacJapanese codec: Apple's own single bytes and JIS code points where CP932 differs,
// what cannot be written, the cut at 255 bytes, damaged bytes, and every text the program
// writes checked against Perl's Encode.
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/mac_japanese.h"
#include "app/mac_japanese_table.h"
#include "catalogs/catalog_rows.h"

namespace tintbook {
namespace {

// Gives two lower-case digits per byte, high half first, so 0x5C becomes "5c". The tests compare
// this text with hex literals as strings, so those literals must be lower-case too.
std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

// Reads two digits at a time, so "4181" gives 0x41, 0x81. Empty text gives no bytes, and an odd
// digit at the end is dropped because a step needs both i and i + 1 inside the text. std::stoi
// throws if a pair holds no number.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A long text as its runs of one character, "A" x 254, "色", "B", for failure messages.
std::string Runs(const std::string& utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // The lead byte alone tells the length of a UTF-8 sequence: 色 starts with 0xE8 and takes 3
        // bytes, 🎨 starts with 0xF0 and takes 4. Nothing checks the bytes that follow, so the text
        // must consist of whole sequences.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = utf8.substr(at, length);
        std::size_t times = 0;
        // The first comparison matches because the character was cut from this very place, so the
        // outer loop moves on each time. At the end of the text compare sees an empty piece, which
        // differs, and the run stops.
        for (; utf8.compare(at, length, character) == 0; at += length)
            ++times;
        out += (out.empty() ? "\"" : ", \"") + character + "\"";
        if (times > 1)
            out += " x " + std::to_string(times);
    }
    return out.empty() ? "nothing" : out;
}

TEST(MacJapanese, Encodes) {
    struct Row {
        const char* name;
        std::string utf8;
        const char* hex;
    };
    // In the hex column 3f is the ? written for what has no code. It stands for one character, as
    // in 3f8a4f, where the second kanji is still encoded, or for one byte of malformed UTF-8.
    const Row rows[] = {
        {"empty", "", ""},
        {"code text", "2F4F4F", "324634463446"},
        {"katakana name", "ホワイト", "837a838f83438367"},
        {"kanji name", "濃石板灰色", "945a90ce94c28a449046"},
        {"yen sign is Apple's 0x5C", "¥", "5c"},
        {"backslash is Apple's 0x80", "\\", "80"},
        {"no-break space", "\u00A0", "a0"},
        {"copyright sign", "©", "fd"},
        {"trade mark sign", "™", "fe"},
        {"ellipsis goes to its JIS code", "…", "8163"},
        {"half-width katakana", "ｱｲ", "b1b2"},
        {"em dash as JIS has it", "\u2014", "815c"},
        {"wave dash as JIS has it", "\u301C", "8160"},
        {"double vertical line as JIS has it", "\u2016", "8161"},
        {"minus sign as JIS has it", "Osaka\u2212等幅", "4f73616b61817c9399959d"},
        {"cent, pound and not signs as JIS has them", "¢£¬", "8191819281ca"},
        {"circled digit from Apple's row, not NEC's", "①", "8540"},
        {"CP932's horizontal bar is not MacJapanese", "\u2015", "3f"},
        {"CP932's full-width tilde is not MacJapanese", "\uFF5E", "3f"},
        {"CP932's IBM kanji is not MacJapanese", "髙", "3f"},
        {"a kanji outside JIS X 0208", "鷗外", "3f8a4f"},
        {"a character beyond 16 bits is one ?", "🎨色", "3f9046"},
        {"DEL is no MacJapanese character", "\x7F", "3f"},
        {"a truncated UTF-8 sequence is one ? a byte", "A\xE3\x81", "413f3f"},
        {"an overlong slash is no slash", "\xC0\xAF", "3f3f"},
        {"a surrogate in UTF-8 is no character", "\xED\xA0\x80", "3f3f3f"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Hex(EncodeMacJapanese(r.utf8)), r.hex) << r.name;
}

TEST(MacJapanese, CutsALongTextBeforeTheFirstCharacterThatDoesNotFit) {
    struct Row {
        const char* name;
        std::string utf8;
        std::string kept;
    };
    // A kanji takes two bytes: 127 of them fill 254, and the 128th would end at 256. With an A in
    // front, 127 end exactly at 255. After 254 letters 色 does not fit, and although B would,
    // encoding has stopped by then.
    const Row rows[] = {
        {"255 ASCII bytes fit", std::string(255, 'A'), std::string(255, 'A')},
        {"the 256th ASCII byte goes", std::string(256, 'A'), std::string(255, 'A')},
        {"a kanji that would end at byte 256 goes whole", Repeat("色", 128), Repeat("色", 127)},
        {"a kanji that ends at byte 255 stays", "A" + Repeat("色", 128), "A" + Repeat("色", 127)},
        {"the text ends at a kanji that does not fit: a letter after it stays out",
         std::string(254, 'A') + "色B", std::string(254, 'A')},
        {"a ? counts one byte", Repeat("🎨", 300), std::string(255, '?')},
    };
    for (const Row& r : rows) {
        const std::vector<std::uint8_t> bytes = EncodeMacJapanese(r.utf8);
        EXPECT_LE(bytes.size(), kMacTextMaxBytes) << r.name;
        const std::string kept = DecodeMacJapanese(bytes);
        // EXPECT_TRUE on a plain comparison keeps the failure message to the runs; EXPECT_EQ would
        // print both long strings in full.
        EXPECT_TRUE(kept == r.kept)
            << r.name << ": kept " << Runs(kept) << ", expected " << Runs(r.kept);
    }
}

TEST(MacJapanese, DecodesWhatItCanAndShowsTheRestAsQuestionMarks) {
    struct Row {
        const char* name;
        const char* hex;
        std::string utf8;
    };
    // A lead byte without a valid partner costs one ?, and what follows decides how much is
    // consumed. In 810af040 both 0a and 40 are ASCII and survive as themselves, while in 85abf080
    // each second byte goes with its lead. The row with a zero byte gives its length, since a
    // plain literal would end there.
    const Row rows[] = {
        {"nothing", "", ""},
        {"a name and its code", "945a90ce94c28a449046324634463446", "濃石板灰色2F4F4F"},
        {"control characters pass", "000a", std::string("\0\n", 2)},
        {"Apple's one-byte ellipsis", "ff", "…"},
        {"Apple's vertical ideographic comma reads as the comma", "eb41", "、"},
        {"half-width katakana after a kanji", "945ab1", "濃ｱ"},
        {"a lone lead byte at the end", "4181", "A?"},
        {"a lead byte before ASCII keeps the ASCII", "810af040", "?\n?@"},
        {"a pair of no character is one ?", "85abf080", "??"},
        {"a lead byte before a byte that is no second byte", "81ff", "?…"},
        {"DEL is no character", "7f", "?"},
        {"Apple's several-character codes are not read", "8791", "?"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DecodeMacJapanese(FromHex(r.hex)), r.utf8) << r.name;
}

// Every code that is written comes back to itself through a decode and an encode, across
// every row, the single bytes and every lead byte.
TEST(MacJapanese, EveryWrittenCodeRoundTrips) {
    for (const mac_japanese::Row& row : mac_japanese::kRows) {
        // Codes above 0xFF go in as two bytes, high one first: 0x8163 becomes 81 63, while 0x80
        // stays a single byte.
        std::vector<std::uint8_t> bytes;
        if (row.code > 0xFF)
            bytes.push_back(static_cast<std::uint8_t>(row.code >> 8));
        bytes.push_back(static_cast<std::uint8_t>(row.code & 0xFF));
        // This holds only if no two rows share a character. A code that is merely read, such as
        // ff, which decodes to … and is encoded again as 8163, would fail here if it were a row.
        EXPECT_EQ(EncodeMacJapanese(DecodeMacJapanese(bytes)), bytes) << Hex(bytes);
    }
}

// One line of the fixture: the UTF-8 text and the bytes expected for it.
struct Reference {
    std::string text;
    std::vector<std::uint8_t> bytes;
};

// Written by Perl's Encode (app/tests/make_fixtures.pl): one line per text, its MacJapanese
// bytes in hex, a tab, the text.
std::vector<Reference> PerlReference() {
    // A file that cannot be opened yields no lines and so an empty list, which the caller has to
    // check for.
    std::ifstream in(TINTBOOK_FIXTURES "/mac_japanese_texts.txt");
    std::vector<Reference> out;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        out.push_back({line.substr(tab + 1), FromHex(line.substr(0, tab))});
    }
    return out;
}

TEST(MacJapanese, AgreesWithPerlOnEveryTextTheProgramWrites) {
    const std::vector<Reference> reference = PerlReference();
    // Stops here with one failure if the fixture is missing, instead of one for every catalog row
    // below.
    ASSERT_FALSE(reference.empty());
    std::set<std::string> covered;
    for (const Reference& r : reference) {
        EXPECT_EQ(Hex(EncodeMacJapanese(r.text)), Hex(r.bytes)) << r.text;
        // Decoding must give the whole text back, so a reference text can hold no character that
        // turns into ? and cannot encode to more than 255 bytes.
        EXPECT_EQ(DecodeMacJapanese(r.bytes), r.text) << Hex(r.bytes);
        covered.insert(r.text);
    }
    // A catalog row added since the reference was written must be added to it.
    for (std::span<const CatalogRow> rows :
         {std::span<const CatalogRow>(kWebColorRows), std::span<const CatalogRow>(kJisEnglishRows),
          std::span<const CatalogRow>(kJisJapaneseRows)}) {
        for (const CatalogRow& row : rows) {
            // The set looks up std::string keys, hence the conversion of the shown name.
            EXPECT_TRUE(covered.contains(std::string(row.nameShown)))
                << row.nameShown << ": run perl app/tests/make_fixtures.pl";
            // The text looked up is made from the row's fill colour; row.code serves only to name
            // the row in the message.
            EXPECT_TRUE(covered.contains(CodeText(row.fill())))
                << row.code << ": run perl app/tests/make_fixtures.pl";
        }
    }
}

}  // namespace
}  // namespace tintbook
