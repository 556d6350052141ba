// Reading and writing CSS colour text.
#include "color/css.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "color/css_keywords.h"

namespace tintbook {
namespace {

TEST(ParseCssColor, AcceptedInputs) {
    struct Row {
        const char* text;
        const char* code;
    };
    const Row rows[] = {
        {"#2f4f4f", "2F4F4F"},
        {"#2F4F4F", "2F4F4F"},
        {"2F4F4F", "2F4F4F"},
        {"#f63", "FF6633"},
        {"f63", "FF6633"},
        {"  #F63 \t", "FF6633"},
        {"#ff6347ff", "FF6347"},
        {"#f63f", "FF6633"},
        {"rgb(47 79 79)", "2F4F4F"},
        {"rgb(255, 99, 71)", "FF6347"},
        {"RGB(255,99,71)", "FF6347"},
        {"rgba(255, 99, 71, 1)", "FF6347"},
        {"rgb(255 99 71 / 100%)", "FF6347"},
        {"rgb(255 99 71/1)", "FF6347"},
        {"rgb(100% 0% 50%)", "FF0080"},
        {"rgb(300 -20 71.6)", "FF0048"},
        {"rgb(+1e2 .5 0)", "640100"},
        {"hsl(9 100% 64%)", "FF6347"},
        {"hsl(9, 100%, 64%)", "FF6347"},
        {"hsl(180 25% 25%)", "305050"},
        {"hsl(9deg 100% 64%)", "FF6347"},
        {"hsl(0.025turn 100% 64%)", "FF6347"},
        {"hsl(-351 100% 64%)", "FF6347"},
        {"hsl(369 100 64)", "FF6347"},
        {"hsla(120, 100%, 25%, 1)", "008000"},
        {"hsl(0 0% 100%)", "FFFFFF"},
        {"tomato", "FF6347"},
        {"DarkSlateGray", "2F4F4F"},
        {" rebeccapurple ", "663399"},
        {"add", "AADDDD"},
    };
    for (const Row& r : rows) {
        const std::optional<Color> c = ParseCssColor(r.text);
        ASSERT_TRUE(c.has_value()) << r.text;
        EXPECT_EQ(CodeText(*c), r.code) << r.text;
    }
}

TEST(ParseCssColor, RejectedInputs) {
    const char* rows[] = {
        "",
        "   ",
        "#",
        "#ff",
        "#ff63",      // four digits with an alpha that is not opaque
        "#ff634780",  // half transparent
        "ff6347ff",   // alpha digits without "#"
        "#ff63471",   // seven digits
        "#gg0000",
        "2F4F4G",
        "rgb(47 79)",
        "rgb(47 79 79 79)",
        "rgb(47, 79 79)",
        "rgb(255 99 71 / 0.5)",
        "rgba(255, 99, 71, 50%)",
        "rgb(255 99 71 / 1 / 1)",
        "rgb(47 79 79",
        "rgb 47 79 79",
        "rgb(47 79 79))",
        "rgb(rgb(1 2 3))",
        "rgb(47px 79 79)",
        "rgb(inf 0 0)",
        "rgb(nan 0 0)",
        "rgb(- 0 0)",
        "rgb(1e999 0 0)",
        "hsl(9 100% 64%",
        "hsl(9kg 100% 64%)",
        "hsl(1e308rad 50% 50%)",
        "hsl(9 100px 64%)",
        "lab(50 20 20)",
        "()",
        "transparent",
        "currentcolor",
        "tomatoes",
        "dark slate gray",
        "桜色",
        "\xff\xfe",
    };
    for (const char* text : rows)
        EXPECT_FALSE(ParseCssColor(text).has_value()) << text;
}

TEST(CssForms, WrittenForms) {
    struct Row {
        const char* name;
        Color color;
        const char *lower, *upper, *rgb, *hsl, *oklch, *keyword;
    };
    const Row rows[] = {
        {"dark slate gray", RGB(0x2F, 0x4F, 0x4F), "#2f4f4f", "#2F4F4F", "rgb(47 79 79)",
         "hsl(180 25% 25%)", "oklch(0.403 0.038 195.831)", "darkslategray"},
        {"tomato", RGB(0xFF, 0x63, 0x47), "#ff6347", "#FF6347", "rgb(255 99 71)", "hsl(9 100% 64%)",
         "oklch(0.696 0.195 32.310)", "tomato"},
        {"white: a grey has hue 0", RGB(255, 255, 255), "#ffffff", "#FFFFFF", "rgb(255 255 255)",
         "hsl(0 0% 100%)", "oklch(1.000 0.000 0.000)", "white"},
        {"black", RGB(0, 0, 0), "#000000", "#000000", "rgb(0 0 0)", "hsl(0 0% 0%)",
         "oklch(0.000 0.000 0.000)", "black"},
        {"cyan's first name is aqua", RGB(0, 255, 255), "#00ffff", "#00FFFF", "rgb(0 255 255)",
         "hsl(180 100% 50%)", "oklch(0.905 0.155 194.811)", "aqua"},
        {"no keyword", RGB(0xFF, 0x66, 0x33), "#ff6633", "#FF6633", "rgb(255 102 51)",
         "hsl(15 100% 60%)", "oklch(0.698 0.197 37.970)", ""},
        {"hue just below a full turn rounds to 0", RGB(255, 0, 1), "#ff0001", "#FF0001",
         "rgb(255 0 1)", "hsl(0 100% 50%)", "oklch(0.628 0.258 29.172)", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CssHexLower(r.color), r.lower) << r.name;
        EXPECT_EQ(CssHexUpper(r.color), r.upper) << r.name;
        EXPECT_EQ(CssRgb(r.color), r.rgb) << r.name;
        EXPECT_EQ(CssHsl(r.color), r.hsl) << r.name;
        EXPECT_EQ(CssOklch(r.color), r.oklch) << r.name;
        EXPECT_EQ(CssKeyword(r.color), r.keyword) << r.name;
    }
}

TEST(CssForms, WrittenFormsReadBack) {
    // Hex, rgb() and the keyword give the colour back exactly; hsl() in whole numbers cannot
    // always, but lands within a rounding step of each channel.
    for (int r = 0; r <= 255; r += 17)
        for (int g = 0; g <= 255; g += 17)
            for (int b = 0; b <= 255; b += 17) {
                const Color c = RGB(r, g, b);
                ASSERT_EQ(ParseCssColor(CssHexLower(c)), c) << CodeText(c);
                ASSERT_EQ(ParseCssColor(CssHexUpper(c)), c) << CodeText(c);
                ASSERT_EQ(ParseCssColor(CssRgb(c)), c) << CodeText(c);
                const Color fromHsl = ParseCssColor(CssHsl(c)).value();
                ASSERT_LE(std::abs(Red(fromHsl) - r), 3) << CssHsl(c);
                ASSERT_LE(std::abs(Green(fromHsl) - g), 3) << CssHsl(c);
                ASSERT_LE(std::abs(Blue(fromHsl) - b), 3) << CssHsl(c);
            }
    for (const CssNamedColor& row : kCssNamedColors)
        EXPECT_EQ(ParseCssColor(CssKeyword(ColorFromCode(row.code))), ColorFromCode(row.code))
            << row.name;
}

TEST(CssKeywords, TableIsSortedWithValidCodes) {
    // The reader looks names up by bisection, and every code must be a real colour code.
    EXPECT_TRUE(std::is_sorted(kCssNamedColors.begin(), kCssNamedColors.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
    std::set<std::string_view> names;
    for (const CssNamedColor& row : kCssNamedColors) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(CodeText(ColorFromCode(row.code)), row.code) << row.name;
    }
}

}  // namespace
}  // namespace tintbook
