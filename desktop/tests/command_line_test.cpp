// The command line as a table: arguments in, what is printed and the exit status out; and
// the arguments left for the window.
#include "desktop/command_line.h"

#include <vector>

#include <gtest/gtest.h>

namespace tintbook {
namespace {

std::optional<CommandLineAnswer> Answer(std::vector<std::string_view> arguments) {
    return AnswerCommandLine(arguments);
}

TEST(CommandLine, Answers) {
    struct Row {
        const char* name;
        std::vector<std::string_view> arguments;
        int status;
        std::string out;  // the whole output, or its first line when it ends with "…"
        std::string err;
    };
    const std::string kNearestSlate =
        "web\tDarkSlateGray\t濃石板灰色\t#2f4f4f\t0.00\n"
        "web-safe\t\t\t#336666\t8.16\n"
        "web-safe\t\t\t#003333\t9.80\n"
        "jis-english\tBottleGreen\tボトルグリーン\t#204537\t8.35\n"
        "jis-english\tBilliardGreen\tビリヤードグリーン\t#00483a\t10.10\n"
        "jis-english\tMarineBlue\tマリンブルー\t#00526b\t10.97\n"
        "jis-japanese\t鉄色\tてついろ\t#24433e\t4.88\n"
        "jis-japanese\t千歳緑\tちとせみどり\t#3c6754\t11.72\n"
        "jis-japanese\t萌葱色\tもえぎいろ\t#00533e\t11.98\n";
    const Row rows[] = {
        {"help",
         {"--help"},
         0,
         "Usage: tintbook [--nearest COLOUR [--format FORM] [--verbose]]\n…",
         ""},
        {"short help",
         {"-h"},
         0,
         "Usage: tintbook [--nearest COLOUR [--format FORM] [--verbose]]\n…",
         ""},
        {"help wins over the rest", {"--nearest", "red", "--help"}, 0, "Usage: tintbook …", ""},
        {"version", {"--version"}, 0, "tintbook " TINTBOOK_VERSION "\n", ""},
        {"nearest of a catalog colour", {"--nearest", "#2F4F4F"}, 0, kNearestSlate, ""},
        {"a colour joined with =", {"--nearest=2f4f4f"}, 0, kNearestSlate, ""},
        {"a web-safe cell says what it is, and has no name",
         {"--nearest", "#369"},
         0,
         "web-safe\t\t\t#336699\t0.00\n…",
         ""},
        {"codes as rgb()",
         {"--nearest", "tomato", "--format", "rgb"},
         0,
         "web\tTomato\tトマト\trgb(255 99 71)\t0.00\n…",
         ""},
        {"codes as hsl()",
         {"--format=hsl", "--nearest", "rgb(255 99 71)"},
         0,
         "web\tTomato\tトマト\thsl(9.13 100% 63.92%)\t0.00\n…",
         ""},
        {"codes as oklch()",
         {"--nearest", "#ff6347", "--format", "oklch"},
         0,
         "web\tTomato\tトマト\toklch(0.69622 0.19552 32.321)\t0.00\n…",
         ""},
        {"codes as hwb()",
         {"--nearest", "tomato", "--format", "hwb"},
         0,
         "web\tTomato\tトマト\thwb(9.13 27.84% 0%)\t0.00\n…",
         ""},
        {"codes as lab(), on D50",
         {"--nearest", "tomato", "--format", "lab"},
         0,
         "web\tTomato\tトマト\tlab(62.991 59.365 47.881)\t0.00\n…",
         ""},
        {"codes as lch()",
         {"--nearest", "tomato", "--format", "lch"},
         0,
         "web\tTomato\tトマト\tlch(62.991 76.267 38.888)\t0.00\n…",
         ""},
        {"codes as oklab()",
         {"--nearest", "tomato", "--format", "oklab"},
         0,
         "web\tTomato\tトマト\toklab(0.69622 0.16523 0.10454)\t0.00\n…",
         ""},
        {"its own oklch() read back",
         {"--nearest", "oklch(0.69622 0.19552 32.321)"},
         0,
         "web\tTomato\tトマト\t#ff6347\t0.00\n…",
         ""},
        {"a colour outside sRGB is mapped, quietly",
         {"--nearest", "color(display-p3 1 0 0)"},
         0,
         "web\tRed\t赤\t#ff0000\t…",
         ""},
        {"with --verbose, the mapping is told on standard error",
         {"--verbose", "--nearest", "color(display-p3 1 0 0)"},
         0,
         "web\tRed\t赤\t#ff0000\t…",
         "tintbook: 'color(display-p3 1 0 0)' lies outside sRGB; mapped into it as #ff0b0c\n"},
        {"--verbose says nothing of a colour inside sRGB",
         {"--nearest", "tomato", "--verbose"},
         0,
         "web\tTomato\tトマト\t#ff6347\t0.00\n…",
         ""},
        {"--verbose alone", {"--verbose"}, 2, "", "tintbook: --verbose goes with --nearest\n"},
        {"a translucent colour",
         {"--nearest", "#ff663380"},
         2,
         "",
         "tintbook: translucent colours are not taken: '#ff663380' (give it an alpha of 1)\n"},
        {"transparent",
         {"--nearest", "transparent"},
         2,
         "",
         "tintbook: translucent colours are not taken: 'transparent' (give it an alpha of 1)\n"},
        {"line breaks and control characters, echoed escaped on one line",
         {"--nearest", "red\nblue\r\t\x1b[31m\x7f"},
         2,
         "",
         "tintbook: cannot read 'red\\nblue\\r\\t\\x1B[31m\\x7F' as a colour (such as #2f4f4f, "
         "rgb(47 79 79) or tomato)\n"},
        {"bytes that are not UTF-8, and characters that would turn the line round",
         {"--nearest", "\xff\xc3(桜\xe2\x80\xae\xc2\x85"},
         2,
         "",
         "tintbook: cannot read '\\xFF\\xC3(桜\\u202E\\u0085' as a colour (such as #2f4f4f, "
         "rgb(47 79 79) or tomato)\n"},
        {"a long argument, cut",
         {"--nearest", "rgb(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22)"},
         2,
         "",
         "tintbook: cannot read 'rgb(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22…' as "
         "a colour (such as #2f4f4f, rgb(47 79 79) or tomato)\n"},
        {"an unknown option, escaped too",
         {"--colour\nred"},
         2,
         "",
         "tintbook: unknown option '--colour\\nred' (tintbook --help lists the options)\n"},
        {"codes as CSS names where there is one",
         {"--nearest", "#f00", "--format", "name"},
         0,
         "web\tRed\t赤\tred\t0.00\n…",
         ""},
        {"Qt's options beside ours",
         {"-platform", "xcb", "--nearest", "red", "-style=fusion"},
         0,
         "web\tRed\t赤\t#ff0000\t0.00\n…",
         ""},
        {"a joined Qt option takes no value after it",
         {"-style=fusion", "--nearest", "red"},
         0,
         "web\tRed\t赤\t#ff0000\t0.00\n…",
         ""},
        {"a colour it cannot read",
         {"--nearest", "#12345"},
         2,
         "",
         "tintbook: cannot read '#12345' as a colour (such as #2f4f4f, rgb(47 79 79) or "
         "tomato)\n"},
        {"an empty colour",
         {"--nearest="},
         2,
         "",
         "tintbook: cannot read '' as a colour (such as #2f4f4f, rgb(47 79 79) or tomato)\n"},
        {"no colour after --nearest",
         {"--nearest"},
         2,
         "",
         "tintbook: --nearest needs a colour, such as #2f4f4f or tomato\n"},
        {"an unknown form",
         {"--nearest", "red", "--format", "cmyk"},
         2,
         "",
         "tintbook: unknown form 'cmyk' (hex, rgb, hsl, hwb, lab, lch, oklab, oklch or name)\n"},
        {"no form after --format",
         {"--nearest", "red", "--format"},
         2,
         "",
         "tintbook: --format needs a form: hex, rgb, hsl, hwb, lab, lch, oklab, oklch or "
         "name\n"},
        {"a form without a colour",
         {"--format", "rgb"},
         2,
         "",
         "tintbook: --format goes with --nearest\n"},
        {"an unknown option",
         {"--colour", "red"},
         2,
         "",
         "tintbook: unknown option '--colour' (tintbook --help lists the options)\n"},
        {"an unknown short option",
         {"-x"},
         2,
         "",
         "tintbook: unknown option '-x' (tintbook --help lists the options)\n"},
        {"a colour in pieces, unquoted",
         {"--nearest", "rgb(47", "79", "79)"},
         2,
         "",
         "tintbook: unexpected argument '79' (a colour goes after --nearest)\n"},
    };
    for (const Row& row : rows) {
        const std::optional<CommandLineAnswer> answer = Answer(row.arguments);
        if (!answer) {
            ADD_FAILURE() << row.name << ": the window would open";
            continue;
        }
        EXPECT_EQ(answer->status, row.status) << row.name;
        EXPECT_EQ(answer->err, row.err) << row.name;
        if (row.out.ends_with("…")) {
            const std::string start = row.out.substr(0, row.out.size() - std::string("…").size());
            EXPECT_EQ(answer->out.substr(0, start.size()), start) << row.name;
        } else {
            EXPECT_EQ(answer->out, row.out) << row.name;
        }
    }
}

// Whatever the argument, the answer to a colour it cannot take is one short line on standard
// error and nothing on standard output.
TEST(CommandLine, AnyUnreadableArgumentGivesOneShortLine) {
    std::string huge(128 * 1024, 'x');
    huge[1000] = '\n';
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += char(b);
    for (const std::string& colour :
         {huge, everyByte, std::string("\n\n\n"), std::string(300, '\xe3')}) {
        const std::optional<CommandLineAnswer> answer = Answer({"--nearest", colour});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 2);
        EXPECT_TRUE(answer->out.empty());
        EXPECT_EQ(std::count(answer->err.begin(), answer->err.end(), '\n'), 1) << answer->err;
        EXPECT_TRUE(answer->err.ends_with("\n"));
        EXPECT_LT(answer->err.size(), 400u) << answer->err;
    }
}

TEST(CommandLine, NearestGivesThreeLinesForEachCatalog) {
    const std::optional<CommandLineAnswer> answer = Answer({"--nearest", "#7b3f61"});
    ASSERT_TRUE(answer);
    std::vector<std::string> catalogs;
    for (std::size_t at = 0; at < answer->out.size(); at = answer->out.find('\n', at) + 1) {
        const std::string line = answer->out.substr(at, answer->out.find('\n', at) - at);
        // A cell of the web-safe grid says so, in the web catalog's place.
        const std::string column = line.substr(0, line.find('\t'));
        catalogs.push_back(column == "web-safe" ? "web" : column);
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
    }
    EXPECT_EQ(catalogs, (std::vector<std::string>{"web", "web", "web", "jis-english", "jis-english",
                                                  "jis-english", "jis-japanese", "jis-japanese",
                                                  "jis-japanese"}));
}

TEST(CommandLine, LeavesTheWindowToOpen) {
    const std::vector<std::vector<std::string_view>> rows{
        {},
        {"-platform", "offscreen"},
        {"--platform=xcb", "-reverse"},
        {"-style", "fusion", "-qwindowtitle", "--nearest"},  // a value that looks like ours
        {"-style=fusion", "-platform", "offscreen"},         // the value is in the first
    };
    for (const auto& arguments : rows) {
        std::string shown = "arguments:";
        for (std::string_view argument : arguments)
            shown += " " + std::string(argument);
        const std::optional<CommandLineAnswer> answer = Answer(arguments);
        EXPECT_FALSE(answer) << shown << "; " << (answer ? answer->err : "");
    }
}

}  // namespace
}  // namespace tintbook
