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
        "web\tWebColor\t\t#336666\t8.16\n"
        "web\tWebColor\t\t#003333\t9.80\n"
        "jis-english\tBottleGreen\tボトルグリーン\t#204537\t8.35\n"
        "jis-english\tBilliardGreen\tビリヤードグリーン\t#00483a\t10.10\n"
        "jis-english\tMarineBlue\tマリンブルー\t#00526b\t10.97\n"
        "jis-japanese\t鉄色\tてついろ\t#24433e\t4.88\n"
        "jis-japanese\t千歳緑\tちとせみどり\t#3c6754\t11.72\n"
        "jis-japanese\t萌葱色\tもえぎいろ\t#00533e\t11.98\n";
    const Row rows[] = {
        {"help", {"--help"}, 0, "Usage: tintbook [--nearest COLOUR [--format FORM]]\n…", ""},
        {"short help", {"-h"}, 0, "Usage: tintbook [--nearest COLOUR [--format FORM]]\n…", ""},
        {"help wins over the rest", {"--nearest", "red", "--help"}, 0, "Usage: tintbook …", ""},
        {"version", {"--version"}, 0, "tintbook " TINTBOOK_VERSION "\n", ""},
        {"nearest of a catalog colour", {"--nearest", "#2F4F4F"}, 0, kNearestSlate, ""},
        {"a colour joined with =", {"--nearest=2f4f4f"}, 0, kNearestSlate, ""},
        {"codes as rgb()",
         {"--nearest", "tomato", "--format", "rgb"},
         0,
         "web\tTomato\tトマト\trgb(255 99 71)\t0.00\n…",
         ""},
        {"codes as hsl()",
         {"--format=hsl", "--nearest", "rgb(255 99 71)"},
         0,
         "web\tTomato\tトマト\thsl(9 100% 64%)\t0.00\n…",
         ""},
        {"codes as oklch()",
         {"--nearest", "#ff6347", "--format", "oklch"},
         0,
         "web\tTomato\tトマト\toklch(0.696 0.195 32.310)\t0.00\n…",
         ""},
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
         "tintbook: unknown form 'cmyk' (hex, rgb, hsl, oklch or name)\n"},
        {"no form after --format",
         {"--nearest", "red", "--format"},
         2,
         "",
         "tintbook: --format needs a form: hex, rgb, hsl, oklch or name\n"},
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

TEST(CommandLine, NearestGivesThreeLinesForEachCatalog) {
    const std::optional<CommandLineAnswer> answer = Answer({"--nearest", "#7b3f61"});
    ASSERT_TRUE(answer);
    std::vector<std::string> catalogs;
    for (std::size_t at = 0; at < answer->out.size(); at = answer->out.find('\n', at) + 1) {
        const std::string line = answer->out.substr(at, answer->out.find('\n', at) - at);
        catalogs.push_back(line.substr(0, line.find('\t')));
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
