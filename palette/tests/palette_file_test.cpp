// Palette files: GIMP palettes and hex lists as other programs write them, damaged files that
// must be refused at the right line, and what the program writes reading back as it was.
#include "palette/palette_file.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace tintbook {
namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(TINTBOOK_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Codes(const std::vector<Color>& colors) {
    std::vector<std::string> out;
    for (const Color c : colors)
        out.push_back(CodeText(c));
    return out;
}

struct Good {
    const char* name;
    std::string text;
    std::vector<std::string> codes;
};

void ExpectReads(const Good& row) {
    const auto read = ReadPalette(row.text);
    if (const auto* error = std::get_if<PaletteError>(&read)) {
        ADD_FAILURE() << row.name << ": refused at line " << error->line << ": " << error->text;
        return;
    }
    EXPECT_EQ(Codes(std::get<std::vector<Color>>(read)), row.codes) << row.name;
}

TEST(ReadPalette, GimpPalettesAsTheyComeFromOtherPrograms) {
    const Good rows[] = {
        {"written by GIMP: header, comments, right-aligned numbers, names after a tab",
         Fixture("autumn.gpl"),
         {"BB331A", "DE7824", "F4C430", "606C38"}},
        {"byte-order mark, CRLF, blank lines, tabs, odd spacing, headers without a space",
         Fixture("dusk_crlf.gpl"),
         {"1E2832", "C86400", "FFFFFF"}},
        {"old Mac line breaks", "GIMP Palette\rName: cr\r1 2 3\r4 5 6\r", {"010203", "040506"}},
        {"no line break after the last colour", "GIMP Palette\n0 0 0 Black", {"000000"}},
        {"a name made of digits", "GIMP Palette\n1 2 3 4 5 6\n", {"010203"}},
        {"leading zeros", "GIMP Palette\n007 010 255\n", {"070AFF"}},
    };
    for (const Good& row : rows)
        ExpectReads(row);
}

TEST(ReadPalette, HexListsAsTheyComeFromOtherPrograms) {
    const Good rows[] = {
        {"one code a line without '#'",
         Fixture("bare_codes.hex"),
         {"264653", "2A9D8F", "E9C46A", "F4A261", "E76F51"}},
        {"comments, commas, semicolons, several a line, short codes",
         Fixture("mixed_list.txt"),
         {"264653", "2A9D8F", "E9C46A", "F4A261", "E76F51", "AABBCC"}},
        {"a '#' comment is told from a code by the letter after it",
         "# My colours\n#fed\n#\n#:-)\n",
         {"FFEEDD"}},
        {"CRLF and trailing blanks", "#000000  \r\n\r\n#FFFFFF\t\r\n", {"000000", "FFFFFF"}},
        {"CSS colour names among the codes",
         "tomato, #2F4F4F DarkSlateGray\n",
         {"FF6347", "2F4F4F", "2F4F4F"}},
        {"CSS colour functions, their commas and spaces kept inside them",
         "rgb(255, 99, 71), oklch(0.40296 0.03772 195.758); hsl(180 25% 25%)\n"
         "color(display-p3 1 0 0) lab(62.991 59.365 47.881)\n",
         {"FF6347", "2F4F4F", "305050", "FF0B0C", "FF6347"}},
    };
    for (const Good& row : rows)
        ExpectReads(row);
}

TEST(ReadPalette, RefusesADamagedFileAtItsFirstBadLine) {
    struct Bad {
        const char* name;
        std::string text;
        int line;
        PaletteProblem problem;
        std::string lineText;
    };
    const Bad rows[] = {
        {"a colour line with two components", Fixture("half_a_colour.gpl"), 5,
         PaletteProblem::NotAColor, " 12  34\tHalf a colour"},
        {"a component beyond 255", Fixture("too_bright.gpl"), 4, PaletteProblem::OutOfRange,
         "300   0   0\tBeyond red"},
        {"a negative component", "GIMP Palette\n-1 0 0\n", 2, PaletteProblem::NotAColor, "-1 0 0"},
        {"a number with letters", "GIMP Palette\n1 2 3x\n", 2, PaletteProblem::NotAColor, "1 2 3x"},
        {"a component too long for any number", "GIMP Palette\n99999999999 0 0\n", 2,
         PaletteProblem::NotAColor, "99999999999 0 0"},
        {"line numbers count CRLF once", "GIMP Palette\r\n\r\n1 2 3\r\nred\r\n", 4,
         PaletteProblem::NotAColor, "red"},
        {"a hex code of five digits", "#264653\n#2a9d8\n", 2, PaletteProblem::NotAColor, "#2a9d8"},
        {"a hex list with a word that is no colour", "#2F4F4F Slate\n", 1,
         PaletteProblem::NotAColor, "#2F4F4F Slate"},
        {"a translucent colour", "#2F4F4F\nrgb(47 79 79 / 50%)\n", 2, PaletteProblem::NotAColor,
         "rgb(47 79 79 / 50%)"},
        {"a colour function left open", "rgb(47 79 79\n", 1, PaletteProblem::NotAColor,
         "rgb(47 79 79"},
        {"a CSS file is not a hex list", ":root {\n  --a: #fff;\n}\n", 1, PaletteProblem::NotAColor,
         ":root {"},
        {"a GIMP palette with no colours", "GIMP Palette\nName: empty\n#\n", 0,
         PaletteProblem::NoColors, ""},
        {"an empty file", "", 0, PaletteProblem::NoColors, ""},
        {"only comments", "# nothing here\n// nor here\n", 0, PaletteProblem::NoColors, ""},
    };
    for (const Bad& row : rows) {
        const auto read = ReadPalette(row.text);
        const auto* error = std::get_if<PaletteError>(&read);
        if (!error) {
            ADD_FAILURE() << row.name << ": read as " << std::get<0>(read).size() << " colours";
            continue;
        }
        EXPECT_EQ(error->line, row.line) << row.name;
        EXPECT_EQ(error->problem, row.problem) << row.name;
        EXPECT_EQ(error->text, row.lineText) << row.name;
    }
}

std::vector<PaletteEntry> TwentyEntries() {
    std::vector<PaletteEntry> entries;
    for (int k = 0; k < 20; ++k) {
        entries.push_back(
            {RGB(k * 13, 255 - k * 11, (k * 97) % 256), "Name " + std::to_string(k), "色"});
    }
    entries[3] = {RGB(0, 0, 0), "", ""};
    entries[7] = {RGB(255, 255, 255), "Tab\tand\nbreak", "改\r行"};
    return entries;
}

TEST(GimpPaletteText, ReadsBackAsTheSameTwentyColours) {
    const std::vector<PaletteEntry> entries = TwentyEntries();
    const auto read = ReadPalette(GimpPaletteText(entries, "Tintbook"));
    ASSERT_TRUE(std::holds_alternative<std::vector<Color>>(read));
    std::vector<Color> expected;
    for (const PaletteEntry& e : entries)
        expected.push_back(e.color);
    EXPECT_EQ(Codes(std::get<std::vector<Color>>(read)), Codes(expected));
}

TEST(PaletteTexts, AsOtherProgramsReadThem) {
    const std::vector<PaletteEntry> entries{
        {RGB(0x2F, 0x4F, 0x4F), "DarkSlateGray", "~鉄色"},
        {RGB(7, 8, 9), "", ""},
        {RGB(255, 0, 0), "Say \"red\" */ \\", "赤"},
    };
    EXPECT_EQ(GimpPaletteText(entries, "Memory\ncolours"),
              "GIMP Palette\n"
              "Name: Memory colours\n"
              "Columns: 3\n"
              "#\n"
              " 47  79  79\tDarkSlateGray ~鉄色\n"
              "  7   8   9\t\n"
              "255   0   0\tSay \"red\" */ \\ 赤\n");
    EXPECT_EQ(CssPropertiesText(entries, "Memory */ colours"),
              "/* Memory * / colours */\n"
              ":root {\n"
              "    --memory-color-1: #2F4F4F; /* DarkSlateGray ~鉄色 */\n"
              "    --memory-color-2: #070809;\n"
              "    --memory-color-3: #FF0000; /* Say \"red\" * / \\ 赤 */\n"
              "}\n");
    EXPECT_EQ(JsonPaletteText(entries, "Memory\tcolours"),
              "{\n"
              "  \"name\": \"Memory\\u0009colours\",\n"
              "  \"colors\": [\n"
              "    {\"slot\": 1, \"hex\": \"#2F4F4F\", \"rgb\": [47, 79, 79], "
              "\"name\": \"DarkSlateGray\", \"name_ja\": \"~鉄色\"},\n"
              "    {\"slot\": 2, \"hex\": \"#070809\", \"rgb\": [7, 8, 9], "
              "\"name\": \"\", \"name_ja\": \"\"},\n"
              "    {\"slot\": 3, \"hex\": \"#FF0000\", \"rgb\": [255, 0, 0], "
              "\"name\": \"Say \\\"red\\\" */ \\\\\", \"name_ja\": \"赤\"}\n"
              "  ]\n"
              "}\n");
}

}  // namespace
}  // namespace tintbook
