// Reading and writing CSS colour text: the rules of CSS Color 4's syntax as tables of named
// texts, and every printed form against colorjs.io's reference table (css_reference.txt,
// written by make_css_reference.mjs).
#include "color/css.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "color/css_keywords.h"
#include "names/catalog_rows.h"
#include "tests/printers.h"

namespace tintbook {
namespace {

// These words also stand in the outcome column of the reference table, which
// TextsReadAsColorjsReadsThemWithTheGamutMapped compares with this function's result. Changing a
// word here means changing the table too.
const char* OutcomeName(CssOutcome o) {
    switch (o) {
        case CssOutcome::Taken:
            return "taken";
        case CssOutcome::Mapped:
            return "mapped";
        case CssOutcome::Translucent:
            return "translucent";
        case CssOutcome::Unreadable:
            return "unreadable";
    }
    // Reached only by a value that is none of the enumerators. Leaving out a default case lets the
    // compiler warn when a new outcome is not handled above.
    return "?";
}

// Each text must give an opaque colour, whether it was taken as it stood or mapped into the gamut.
// ParseCssColor does not separate those two; SaysWhichColoursWereMapped does.
TEST(ReadCssColor, AcceptedTexts) {
    struct Row {
        const char* text;
        const char* code;
    };
    // Several rows spell one colour in different ways to check the conversions. Nine degrees is
    // also 10grad, 0.025turn, 0.15708rad, -351 + 360 and 369 - 360. In lab() 100% of an axis is
    // 125, so 64.64% is 80.8; in oklab() it is 0.4, so 56.215% is 0.22486. For hwb(0 60% 60%) the
    // grey is 60 / (60 + 60) = 0.5, which gives 80. A component of 50% is 127.5 and rounds up to
    // 80 in hex.
    const Row rows[] = {
        // Hex, with the program's bare 3 and 6 digits; alpha digits only when opaque.
        {"#2f4f4f", "2F4F4F"},
        {"#2F4F4F", "2F4F4F"},
        {"2F4F4F", "2F4F4F"},
        {"#f63", "FF6633"},
        {"f63", "FF6633"},
        {"  #F63 \t", "FF6633"},
        {"add", "AADDDD"},
        {"#ff6347ff", "FF6347"},
        {"#f63f", "FF6633"},
        // Named colours, in any case.
        {"tomato", "FF6347"},
        {"DarkSlateGray", "2F4F4F"},
        {" REBECCAPURPLE ", "663399"},
        // rgb(): modern and legacy syntax, numbers and percentages, clamped into range.
        {"rgb(47 79 79)", "2F4F4F"},
        {"rgb(255, 99, 71)", "FF6347"},
        {"RGB(255,99,71)", "FF6347"},
        {"rgba(255, 99, 71, 1)", "FF6347"},
        {"rgba(255, 99, 71, 100%)", "FF6347"},
        {"rgba(255, 99, 71, 2)", "FF6347"},
        {"rgb(255 99 71 / 100%)", "FF6347"},
        {"rgb(255 99 71/1)", "FF6347"},
        {"rgba(255 99 71)", "FF6347"},
        {"rgb(100% 0% 50%)", "FF0080"},
        {"rgb(100%, 0%, 50%)", "FF0080"},
        {"rgb(100% 0 127.5)", "FF0080"},
        {"rgb(300 -20 71.6)", "FF0048"},
        {"rgb(+1e2 .5 0)", "640100"},
        {"rgb(1E2 5e-1 0)", "640100"},
        {"rgb( 47  79  79 )", "2F4F4F"},
        {"rgb(47\n79\t79)", "2F4F4F"},
        {"rgb(none 79 79)", "004F4F"},  // "none" was refused
        // hsl(): hue in degrees or any angle unit, modern syntax with plain numbers too.
        {"hsl(9 100% 64%)", "FF6347"},
        {"hsl(9, 100%, 64%)", "FF6347"},
        {"hsla(9, 100%, 64%, 1)", "FF6347"},
        {"hsl(180 25% 25%)", "305050"},
        {"hsl(9deg 100% 64%)", "FF6347"},
        {"hsl(9DEG 100% 64%)", "FF6347"},
        {"hsl(10grad 100% 64%)", "FF6347"},
        {"hsl(0.025turn 100% 64%)", "FF6347"},
        {"hsl(0.15708rad 100% 64%)", "FF6347"},
        {"hsl(-351 100% 64%)", "FF6347"},
        {"hsl(369 100 64)", "FF6347"},
        {"hsl(180 none 50%)", "808080"},  // and here
        {"hsl(none 100% 50%)", "FF0000"},
        {"hsl(0 150% 120%)", "FFFFFF"},
        {"hsl(0 0% 100%)", "FFFFFF"},
        // hwb(): whiteness and blackness adding up to 100% or more give a grey.
        {"hwb(9 28% 0%)", "FF6347"},
        {"hwb(120 0% 49.8%)", "008000"},
        {"hwb(0 60% 60%)", "808080"},
        {"hwb(none 0% 0%)", "FF0000"},
        // lab() and lch() on D50, oklab() and oklch(), with percentages of their ranges.
        {"lab(54.29 80.8 69.89)", "FF0000"},
        {"lab(54.29% 64.64% 55.912%)", "FF0000"},
        {"lab(100 0 0)", "FFFFFF"},
        {"lab(-20 0 0)", "000000"},
        {"lch(54.29 106.84 40.85)", "FF0000"},
        {"lch(54.29 106.84 0.11347turn)", "FF0000"},
        {"lch(50 -10 100)", "777777"},
        {"oklab(0.62796 0.22486 0.12585)", "FF0000"},
        {"oklab(62.796% 56.215% 31.4625%)", "FF0000"},
        {"oklch(0.62796 0.25768 29.234)", "FF0000"},
        {"OKLCH(0.62796 0.25768 29.234DEG)", "FF0000"},
        {"oklch(0.403 0.038 195.831)", "2F4F4F"},  // its own old form, once refused
        {"oklch(1.5 0 0)", "FFFFFF"},
        {"oklch(0.5 none none)", "636363"},
        // color() in each predefined space.
        {"color(srgb 1 0.388 0.278)", "FF6347"},
        {"color(srgb 100% 38.8% 27.8% / 1)", "FF6347"},
        {"color(srgb-linear 1 0 0)", "FF0000"},
        {"color(display-p3 0.9176 0.2003 0.1387)", "FF0000"},
        {"color(xyz 0.4124 0.2126 0.0193)", "FF0000"},
        {"color(xyz-d65 0.4124 0.2126 0.0193)", "FF0000"},
        {"color(xyz-d50 0.4361 0.2225 0.0139)", "FF0000"},
        {"color(a98-rgb 0.8587 0 0)", "FF0000"},
        {"color(prophoto-rgb 0.7019 0.2757 0.1036)", "FF0000"},
        {"color(rec2020 0.8235 0.3284 0.1803)", "FF0000"},
        {"color(srgb none 0.5 0.5)", "008080"},
        // Numbers beside one another need no space, as CSS tokenizes them.
        {"rgb(1-2-3)", "010000"},
        // Huge numbers read as very large ones, and clamp or map like them: the colour of
        // lab(50 1e300 0) is lighter than white in OKLab, which maps to white.
        {"rgb(1e300 0 0)", "FF0000"},
        {"lab(50 1e300 0)", "FFFFFF"},
    };
    for (const Row& r : rows) {
        const std::optional<Color> c = ParseCssColor(r.text);
        // This has to be an ASSERT because the next line dereferences the optional. ParseCssColor
        // gives no reason for an empty result, so the message asks ReadCssColor for the outcome.
        ASSERT_TRUE(c.has_value()) << r.text << ": " << OutcomeName(ReadCssColor(r.text).outcome);
        EXPECT_EQ(CodeText(*c), r.code) << r.text;
    }
}

TEST(ReadCssColor, RejectedTexts) {
    // Many rows are one step away from an accepted text, so they mark where a rule ends. The word
    // none is allowed between spaces but not between commas, 1e300 is read but 1e999 is beyond a
    // double, and a space before the bracket means the name no longer opens a function. The last
    // rows try full-width digits, bytes that are not valid UTF-8 and a line break between two
    // names.
    const char* rows[] = {
        // The six faults of the old reader's users.
        "rgb(10%,20,30)",    // the comma syntax does not mix percentages and numbers
        "rgb(5. 0 0)",       // a point must have digits after it
        "hsl(180, 25, 25)",  // the comma syntax of hsl() takes percentages only
        // Syntax.
        "",
        "   ",
        "#",
        "#ff",
        "#ff63471",
        "#gg0000",
        "# fff",
        "2F4F4G",
        "ff6347ff",  // alpha digits without "#"
        "12345",
        "rgb(47 79)",
        "rgb(47 79 79 79)",
        "rgb(47, 79 79)",
        "rgb(47 79 79 /)",
        "rgb(255 99 71 / 1 / 1)",
        "rgb(47 79 79",
        "rgb 47 79 79",
        "rgb (47 79 79)",
        "rgb(47 79 79))",
        "rgb(rgb(1 2 3))",
        "rgb(47px 79 79)",
        "rgb(47 79 79deg)",
        "rgb(50 % 0 0)",
        "rgb(inf 0 0)",
        "rgb(nan 0 0)",
        "rgb(- 0 0)",
        "rgb(1e999 0 0)",
        "rgb(none, 0, 0)",
        "rgb(0, 0, 0, none)",
        "rgb(0,,0,0)",
        "rgb(0, 0, 0,)",
        "rgb(#fff)",
        "rgb(red 0 0)",
        "rgb()",
        "rgb(0 0 0) red",
        "rgb(0 0 0);",
        "hsl(9 100% 64%",
        "hsl(9kg 100% 64%)",
        "hsl(9% 100% 64%)",
        "hsl(9 100px 64%)",
        "hsl(9, 100%, 64%, none)",
        "hwb(9, 28%, 0%)",  // hwb() has no comma syntax
        "lab(50, 20, 20)",
        "lch(50 20 20%)",
        "oklch(0.5 0.1 20px)",
        "color(50 20 20)",
        "color(srgb 1 0)",
        "color(cmyk 1 0 0)",
        "color(srgb, 1, 0, 0)",
        "color(display-p3 1 0 0deg)",
        "lab(50 20)",
        "calc(1)",
        "rgb(calc(1) 0 0)",
        "()",
        "currentcolor",
        "tomatoes",
        "dark slate gray",
        "桜色",
        "rgb(４７ 79 79)",
        "\xff\xfe",
        "red\nblue",
    };
    for (const char* text : rows) {
        const CssReading r = ReadCssColor(text);
        // An EXPECT lets the loop go on, so one run reports each text that was wrongly read, along
        // with the colour it produced.
        EXPECT_EQ(r.outcome, CssOutcome::Unreadable)
            << "'" << text << "' read as " << OutcomeName(r.outcome) << " " << CodeText(r.color);
    }
}

// Any alpha below 1 counts as translucent, however close. 0.999 is the telling row: as a byte it
// would be 254.7, which rounds to 255, so alpha must be judged before any such rounding. An alpha
// of -1 or none counts as 0, while the accepted texts show that 2 counts as opaque.
TEST(ReadCssColor, TranslucentTextsSaySo) {
    const char* rows[] = {
        "transparent",
        "TRANSPARENT",
        "#ff663380",
        "#f638",
        "rgba(255, 99, 71, 0.5)",
        "rgba(255, 99, 71, 50%)",
        "rgb(255 99 71 / 0.999)",
        "rgb(255 99 71 / none)",
        "hsl(9 100% 64% / 0)",
        "oklch(0.7 0.1 30 / 0.5)",
        "color(srgb 1 0 0 / 10%)",
        "rgb(255 99 71 / -1)",
    };
    for (const char* text : rows)
        EXPECT_EQ(ReadCssColor(text).outcome, CssOutcome::Translucent) << text;
}

// Mapped means that the colour lay outside sRGB and had to be moved, by more than arithmetic
// noise. The caller still gets a colour in that case, so the outcome is the only sign of the
// change.
TEST(ReadCssColor, SaysWhichColoursWereMapped) {
    struct Row {
        const char* text;
        CssOutcome outcome;
    };
    // Two srgb rows stand on either side of the tolerance. 1.00005 is over by 0.00005 x 255, about
    // 0.013 of a level, and is still taken; 1.001 is over by about 0.26 of a level and counts as
    // mapped.
    const Row rows[] = {
        {"#ff0000", CssOutcome::Taken},
        {"rgb(300 0 0)", CssOutcome::Taken},  // clamped by rgb()'s own rule, not mapped
        {"lab(100 0 0)", CssOutcome::Taken},  // white, to the arithmetic's last digit
        {"oklch(0.62796 0.25768 29.234)", CssOutcome::Taken},
        {"color(srgb 1.00005 0 0)", CssOutcome::Taken},  // within a fraction of a level
        {"color(srgb 1.001 0 0)", CssOutcome::Mapped},
        {"color(display-p3 1 0 0)", CssOutcome::Mapped},
        {"oklch(1.5 0.3 30)", CssOutcome::Mapped},
    };
    // Comparing the names instead of the enumerators makes a failure print words.
    for (const Row& r : rows)
        EXPECT_EQ(OutcomeName(ReadCssColor(r.text).outcome), OutcomeName(r.outcome)) << r.text;
}

TEST(CssForms, WrittenForms) {
    struct Row {
        const char* name;
        Color color;
        // The order must match that of the writers array below, because both are indexed by the
        // same i. An empty text means that the form is not checked for this row, except in the
        // last place, where it means that the colour has no keyword.
        std::array<const char*, 10>
            forms;  // hex, HEX, rgb, hsl, hwb, lab, lch, oklab, oklch, keyword
    };
    // For dark slate gray the components are 47, 79, 79. Lightness is (79 + 47) / 510 = 24.71%,
    // saturation is 32 / 126 = 25.4%, whiteness is 47 / 255 = 18.43% and blackness is 1 - 79 / 255
    // = 69.02%. Trailing zeros are dropped, hence 25.4. Of the two tie rows, 13.125 is the one
    // that tells the rules apart: rounding halves to even would print 13.12, whereas 1.875 gives
    // 1.88 either way.
    const Row rows[] = {
        {"dark slate gray",
         RGB(0x2F, 0x4F, 0x4F),
         {"#2f4f4f", "#2F4F4F", "rgb(47 79 79)", "hsl(180 25.4% 24.71%)", "hwb(180 18.43% 69.02%)",
          "lab(31.141 -12.261 -3.937)", "lch(31.141 12.877 197.8)",
          "oklab(0.40296 -0.03631 -0.01024)", "oklch(0.40296 0.03772 195.758)", "darkslategray"}},
        {"white: a grey prints hue 0",
         RGB(255, 255, 255),
         {"#ffffff", "#FFFFFF", "rgb(255 255 255)", "hsl(0 0% 100%)", "hwb(0 100% 0%)",
          "lab(100 0 0)", "lch(100 0 0)", "oklab(1 0 0)", "oklch(1 0 0)", "white"}},
        {"black",
         RGB(0, 0, 0),
         {"#000000", "#000000", "rgb(0 0 0)", "hsl(0 0% 0%)", "hwb(0 0% 100%)", "lab(0 0 0)",
          "lch(0 0 0)", "oklab(0 0 0)", "oklch(0 0 0)", "black"}},
        {"cyan's first name is aqua",
         RGB(0, 255, 255),
         {"#00ffff", "#00FFFF", "rgb(0 255 255)", "hsl(180 100% 50%)", "hwb(180 0% 0%)", "", "", "",
          "", "aqua"}},
        {"no keyword",
         RGB(0xFF, 0x66, 0x33),
         {"#ff6633", "#FF6633", "rgb(255 102 51)", "hsl(15 100% 60%)", "hwb(15 20% 0%)", "", "", "",
          "", ""}},
        {"snow: the hue that rounded matrices put at 16.059",
         RGB(0xFF, 0xFA, 0xFA),
         {"#fffafa", "#FFFAFA", "rgb(255 250 250)", "hsl(0 100% 99.02%)", "hwb(0 98.04% 0%)", "",
          "", "", "oklch(0.98894 0.00534 17.247)", "snow"}},
        {"a hue just below a full turn",
         RGB(255, 0, 1),
         {"#ff0001", "#FF0001", "rgb(255 0 1)", "hsl(359.76 100% 50%)", "hwb(359.76 0% 0%)", "", "",
          "", "", ""}},
        {"an exact tie rounds away from zero, as toFixed does: hue 1.875",
         RGB(32, 1, 0),
         {"#200100", "#200100", "rgb(32 1 0)", "hsl(1.88 100% 6.27%)", "hwb(1.88 0% 87.45%)", "",
          "", "", "", ""}},
        {"hue 13.125",
         RGB(32, 7, 0),
         {"#200700", "#200700", "rgb(32 7 0)", "hsl(13.13 100% 6.27%)", "hwb(13.13 0% 87.45%)", "",
          "", "", "", ""}},
    };
    // The lambda turns the result of CssKeyword into a std::string, so that it fits the one
    // function pointer type of the array.
    const std::array<std::string (*)(Color), 10> writers{
        CssHexLower, CssHexUpper,
        CssRgb,      CssHsl,
        CssHwb,      CssLab,
        CssLch,      CssOklab,
        CssOklch,    [](Color c) { return std::string(CssKeyword(c)); }};
    for (const Row& r : rows) {
        for (std::size_t i = 0; i < writers.size(); ++i) {
            // Index 9 is the keyword, where an empty text is itself the expected answer and must
            // be compared.
            if (i == 9 || *r.forms[i]) {
                EXPECT_EQ(writers[i](r.color), r.forms[i]) << r.name << ", form " << i;
            }
        }
    }
}

// The upper-case hex writer is not in kCssForms, so the table has nine entries against the ten
// writers above. Tests that walk the table have to check CssHexUpper separately.
TEST(CssForms, TheFormsTableNamesEachWriterOnce) {
    std::set<std::string_view> names;
    // The second member of insert's result is false when the name was already there, which is how
    // a repeated name shows.
    for (const CssForm& f : kCssForms)
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
    // A set comparison ignores order. The order of kCssForms is checked by the reference test,
    // which matches its columns by position.
    EXPECT_EQ(names, (std::set<std::string_view>{"hex", "rgb", "hsl", "hwb", "lab", "lch", "oklab",
                                                 "oklch", "name"}));
    // Without a keyword the fallback is lower-case hex with the hash sign, and a colour with two
    // keywords gets aqua, not cyan.
    EXPECT_EQ(CssKeywordOrHex(RGB(0xFF, 0x66, 0x33)), "#ff6633");
    EXPECT_EQ(CssKeywordOrHex(RGB(0, 255, 255)), "aqua");
}

// Every form of colours across the cube, on a stride that stays quick under the sanitizers;
// css_sweep_test takes all 16,777,216 in the optimised build.
TEST(CssForms, EveryFormReadsBackOnAStride) {
    // 255 is a multiple of 15, so each channel takes 18 values including both ends, which makes
    // 5,832 colours.
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const Color c = RGB(r, g, b);
                // The entry for names has to pass for colours without a keyword too, so it must
                // write something readable for them as well.
                for (const CssForm& f : kCssForms)
                    ASSERT_EQ(ParseCssColor(f.write(c)), c) << f.write(c);
                // Upper-case hex is not an entry of kCssForms, so the loop above does not reach
                // it.
                ASSERT_EQ(ParseCssColor(CssHexUpper(c)), c);
            }
}

TEST(CssKeywords, TableIsSortedWithValidCodes) {
    // The reader looks names up by bisection, and every code must be a real colour code.
    EXPECT_TRUE(std::is_sorted(kCssNamedColors.begin(), kCssNamedColors.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
    // is_sorted accepts equal neighbours, so repeated names need this separate check.
    std::set<std::string_view> names;
    for (const CssNamedColor& row : kCssNamedColors) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // ColorFromCode gives black for a malformed code instead of failing. Writing the colour
        // out again exposes that, because the result would be 000000 and not the row's text. It
        // also requires the codes to be in upper case.
        EXPECT_EQ(CodeText(ColorFromCode(row.code)), row.code) << row.name;
        // Looking up each name through the reader shows that the search reaches every row, the
        // first and the last included.
        EXPECT_EQ(ParseCssColor(row.name), ColorFromCode(row.code)) << row.name;
    }
}

// ---- Against colorjs.io ---------------------------------------------------------------------

struct Reference {
    std::map<std::string, std::vector<std::string>> forms;  // code -> forms in kCssForms order
    // One text to read, with the six-digit code and the outcome word expected for it.
    struct Read {
        std::string text, code, outcome;
    };
    std::vector<Read> reads;
};

// The file is parsed on the first call and kept for the rest of the run, so the tests can hold
// references into it. Lines that match neither shape are skipped without a message, and a file
// that cannot be opened gives empty tables. The counts in
// CoversEveryCatalogColourAndSomeHundredsMore are what notices either case.
const Reference& LoadReference() {
    static const Reference reference = [] {
        Reference ref;
        std::ifstream in(TINTBOOK_CSS_REFERENCE);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::istringstream columns(line);
            for (std::string field; std::getline(columns, field, '\t');)
                fields.push_back(field);
            // A form line has the kind, the code and nine texts, one for each entry of kCssForms.
            // getline yields no field after a final tab, so a line with an empty last column falls
            // short of eleven and is skipped.
            if (fields.size() == 11 && fields[0] == "form") {
                // Dropping the first two columns makes index i here the same as index i in
                // kCssForms, which EveryFormToItsLastPrintedDigit relies on.
                ref.forms[fields[1]] = std::vector<std::string>(fields.begin() + 2, fields.end());
            } else if (fields.size() == 4 && fields[0] == "read") {
                ref.reads.push_back({fields[1], fields[2], fields[3]});
            }
        }
        return ref;
    }();
    return reference;
}

TEST(CssReference, CoversEveryCatalogColourAndSomeHundredsMore) {
    const Reference& ref = LoadReference();
    std::vector<Color> catalog;
    // The parameter is generic so that one lambda can take each of the row tables, whatever their
    // container types.
    const auto addRows = [&catalog](const auto& rows) {
        for (const CatalogRow& row : rows)
            catalog.push_back(row.fill());
    };
    addRows(kWebColorRows);
    addRows(kJisEnglishRows);
    addRows(kJisJapaneseRows);
    // The web-safe colours have six levels per channel, and 6 x 6 x 6 = 216.
    for (int n = 0; n < 216; ++n)
        catalog.push_back(WebSafeColor(n));
    for (const CssNamedColor& row : kCssNamedColors)
        catalog.push_back(ColorFromCode(row.code));
    for (const Color c : catalog)
        EXPECT_TRUE(ref.forms.contains(CodeText(c))) << CodeText(c);
    // The two tests below loop over whatever was loaded and would pass on empty tables, so these
    // minimums keep a missing or shortened file from going unnoticed.
    EXPECT_GE(ref.forms.size(), 700u);
    EXPECT_GE(ref.reads.size(), 70u);
}

TEST(CssReference, EveryFormToItsLastPrintedDigit) {
    for (const auto& [code, forms] : LoadReference().forms) {
        const Color c = ColorFromCode(code);
        for (std::size_t i = 0; i < kCssForms.size(); ++i) {
            // The texts are compared as strings, so a difference in the last decimal, in spacing
            // or in a dropped zero counts as a failure.
            EXPECT_EQ(kCssForms[i].write(c), forms[i]) << code << " as " << kCssForms[i].name;
            // This reads the reference's own text, not the one just written, so a fault in the
            // writer cannot hide one in the reader.
            EXPECT_EQ(ParseCssColor(forms[i]), c) << forms[i];
        }
    }
}

// The colour is compared for mapped texts as well, so the way a colour is brought into the gamut
// has to agree with the reference, not just the decision to do it.
TEST(CssReference, TextsReadAsColorjsReadsThemWithTheGamutMapped) {
    for (const Reference::Read& r : LoadReference().reads) {
        const CssReading read = ReadCssColor(r.text);
        EXPECT_EQ(CodeText(read.color), r.code) << r.text;
        EXPECT_EQ(OutcomeName(read.outcome), r.outcome) << r.text;
    }
}

}  // namespace
}  // namespace tintbook
