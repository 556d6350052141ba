// The command line as a table: arguments in, what is printed and the exit status out; and
// the arguments left for the window.
#include "desktop/command_line.h"

#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace tintbook {
namespace {

// Takes the vector by value so that a test can write the arguments as a braced list. The views are
// not copied into strings, so the text behind them must outlive the call; the answer owns its own
// strings.
std::optional<CommandLineAnswer> Answer(std::vector<std::string_view> arguments) {
    return AnswerCommandLine(arguments);
}

// One command line and what it must give. The name appears in failure messages, as the rows have
// no test of their own. err is compared whole, so the "…" in the row with the cut argument is
// expected output there and not the prefix mark that it is at the end of out.
struct Row {
    const char* name;
    std::vector<std::string_view> arguments;
    int status;
    std::string out;  // the whole output, or its first line when it ends with "…"
    std::string err;
};

// Runs the rows of one table through Answer and checks status, standard error and standard output.
// The checks do not stop the test, so one run shows the failing rows together, told apart by name.
void ExpectAnswers(std::span<const Row> rows) {
    for (const Row& row : rows) {
        const std::optional<CommandLineAnswer> answer = Answer(row.arguments);
        // An empty answer must not be dereferenced below, so the row is reported and skipped, and
        // the loop goes on to the next.
        if (!answer) {
            ADD_FAILURE() << row.name << ": the window would open";
            continue;
        }
        EXPECT_EQ(answer->status, row.status) << row.name;
        EXPECT_EQ(answer->err, row.err) << row.name;
        // The mark is taken off and the rest compared as a prefix, which may end in the middle of
        // a line: "Usage: tintbook …" asks for the 16 bytes before the mark and leaves what
        // follows open.
        if (row.out.ends_with("…")) {
            // The mark is one character but three bytes in UTF-8, so its length is measured in
            // bytes and not taken as 1.
            const std::string start = row.out.substr(0, row.out.size() - std::string("…").size());
            // substr stops at the end of a shorter output, so output that is too short shows up as
            // a mismatch and does not throw.
            EXPECT_EQ(answer->out.substr(0, start.size()), start) << row.name;
        } else {
            EXPECT_EQ(answer->out, row.out) << row.name;
        }
    }
}

// Covers --help, --version and --nearest with its --format and --verbose, then the command lines
// that are refused. A refusal has status 2, nothing on standard output and one line on standard
// error. Options may come in either order and with their value joined by "=" or after a space, and
// Qt's own options may stand among them without changing the answer.
TEST(CommandLine, Answers) {
    // Three lines for each of the three catalogs, nearest first within its catalog: 0.00, 8.16,
    // 9.80, then a new start at 8.35. A line has five columns parted by tabs: catalog, name,
    // second name or reading, code and distance. A web-safe cell leaves both name columns empty,
    // hence the three tabs in a row. Two rows below share this text, as "#2F4F4F" and "2f4f4f"
    // must read as the same colour.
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
    // Some expected values can be worked out by hand. #369 doubles its digits to #336699, itself a
    // web-safe cell, so its distance is 0.00. For tomato, 255 99 71, the hue is 60 * (99 - 71) /
    // (255 - 71) = 9.13, the lightness (255 + 71) / 510 = 63.92% and the whiteness 71 / 255 =
    // 27.84%. The display-p3 red is mapped to #ff0b0c, not quite Red, so those rows stop before
    // the distance. The long argument has 61 characters, of which 60 are kept before the "…".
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
        {"--verbose alone",
         {"--verbose"},
         2,
         "",
         "tintbook: --verbose goes with --nearest, --simulate or --contrast\n"},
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
         "tintbook: --format goes with --nearest or --simulate\n"},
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
         "tintbook: unexpected argument '79' (colours go after --nearest, --simulate or "
         "--contrast)\n"},
    };
    // The array becomes a span that knows its own length, so a new row needs no count changed
    // elsewhere.
    ExpectAnswers(rows);
}

// What each viewer sees, alone on a line in the form asked for; the severity as a fraction or a
// percentage.
TEST(CommandLine, Simulate) {
    // The two rows with severity 0.6 and 60% must agree: rgb(187 125 0) is #bb7d00, as bb is 187
    // and 7d is 125. Severity 0 gives the input back, in lower case. For achroma, red has
    // luminance 0.2126, which the sRGB curve turns into 0.498, or level 127, so #7f7f7f. The
    // bounds 0 and 100% belong to the range; 1.5, 101%, an empty severity, "nan" and a decimal
    // comma are refused with the text after the colon quoted back.
    const Row rows[] = {
        // As culori has them (vision_reference.txt).
        {"red to a deuteranope", {"--simulate", "deutan", "red"}, 0, "#a39000\n", ""},
        {"red to a protanope", {"--simulate", "protan", "#f00"}, 0, "#6d5f00\n", ""},
        {"blue to a tritanope, joined with =", {"--simulate=tritan", "blue"}, 0, "#006b96\n", ""},
        {"severity as a fraction, in rgb()",
         {"--simulate", "deutan:0.6", "red", "--format", "rgb"},
         0,
         "rgb(187 125 0)\n",
         ""},
        {"severity as a percentage, the same",
         {"--simulate", "deutan:60%", "red"},
         0,
         "#bb7d00\n",
         ""},
        {"severity 0 is the colour itself",
         {"--simulate", "protan:0", "#B22222"},
         0,
         "#b22222\n",
         ""},
        {"achromatopsia: the luminance as grey",
         {"--simulate", "achroma", "red"},
         0,
         "#7f7f7f\n",
         ""},
        {"a grey stays, named where CSS names it",
         {"--simulate", "tritan", "gray", "--format", "name"},
         0,
         "gray\n",
         ""},
        {"a colour outside sRGB, told with --verbose",
         {"--simulate", "deutan", "color(display-p3 1 0 0)", "--verbose"},
         0,
         "#a49100\n",
         "tintbook: 'color(display-p3 1 0 0)' lies outside sRGB; mapped into it as #ff0b0c\n"},
        {"an unknown viewer",
         {"--simulate", "deuteranopia", "red"},
         2,
         "",
         "tintbook: unknown viewer 'deuteranopia' (protan, deutan, tritan or achroma, as in deutan "
         "or deutan:0.6)\n"},
        {"a severity above 1",
         {"--simulate", "protan:1.5", "red"},
         2,
         "",
         "tintbook: the severity of protan goes from 0 to 1 or 0% to 100% (protan:0.6, "
         "protan:60%), not '1.5'\n"},
        {"a percentage above 100",
         {"--simulate", "tritan:101%", "red"},
         2,
         "",
         "tintbook: the severity of tritan goes from 0 to 1 or 0% to 100% (tritan:0.6, "
         "tritan:60%), not '101%'\n"},
        {"a severity written with a decimal comma",
         {"--simulate", "deutan:0,5", "red"},
         2,
         "",
         "tintbook: the severity of deutan goes from 0 to 1 or 0% to 100% (deutan:0.6, "
         "deutan:60%), not '0,5'\n"},
        {"no severity after the colon",
         {"--simulate", "achroma:", "red"},
         2,
         "",
         "tintbook: the severity of achroma goes from 0 to 1 or 0% to 100% (achroma:0.6, "
         "achroma:60%), not ''\n"},
        {"not a number",
         {"--simulate", "deutan:nan", "red"},
         2,
         "",
         "tintbook: the severity of deutan goes from 0 to 1 or 0% to 100% (deutan:0.6, "
         "deutan:60%), not 'nan'\n"},
        {"no colour",
         {"--simulate", "deutan"},
         2,
         "",
         "tintbook: --simulate needs a viewer and a colour, such as --simulate deutan tomato\n"},
        {"a translucent colour",
         {"--simulate", "deutan", "#ff000080"},
         2,
         "",
         "tintbook: translucent colours are not taken: '#ff000080' (give it an alpha of 1)\n"},
        {"with --nearest too",
         {"--simulate", "deutan", "red", "--nearest", "red"},
         2,
         "",
         "tintbook: --nearest, --simulate and --contrast go one at a time\n"},
    };
    ExpectAnswers(rows);
}

// The ratio cut to two decimals, then the verdicts; the verdicts compare the ratio unrounded,
// and --min sets the exit status.
TEST(CommandLine, Contrast) {
    // Builds the plain output from a ratio and five marks, one for each name in the order of
    // names, with '+' for pass. "--+-+" for 4.47 thus reads: AA and AAA fail, AA-large passes,
    // AAA-large fails, non-text passes. The limits behind the marks are WCAG's 4.5, 7, 3, 4.5 and
    // 3, so AA and AAA-large agree, as do AA-large and non-text.
    const auto lines = [](const char* ratio, const char* verdicts) {
        std::string out = std::string("ratio\t") + ratio + "\n";
        const char* names[] = {"AA", "AAA", "AA-large", "AAA-large", "non-text"};
        // The bound is the length of names, and verdicts must have as many marks; a sixth name
        // needs both changed, along with the strings in the rows.
        for (std::size_t i = 0; i < 5; ++i)
            out += std::string(names[i]) + "\t" + (verdicts[i] == '+' ? "pass" : "fail") + "\n";
        return out;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) on luminances, so black and white give 1.05
    // / 0.05 = 21 in either order, and a colour on itself gives 1. Red on white is 1.05 / 0.2626 =
    // 3.998, printed as 3.99, which shows the cut: rounding would print 4.00. The --min rows
    // around 4.478 close in from both sides: the printed 4.47 would miss 4.475, and a value
    // rounded to 4.48 would meet 4.48. A missed --min has status 1 and still prints its result;
    // status 2 prints none.
    const Row rows[] = {
        {"black on white", {"--contrast", "black", "white"}, 0, lines("21.00", "+++++"), ""},
        {"white on black, the same",
         {"--contrast", "#fff", "#000"},
         0,
         lines("21.00", "+++++"),
         ""},
        {"a colour on itself", {"--contrast", "tomato", "#ff6347"}, 0, lines("1.00", "-----"), ""},
        // WebAIM's greys on white: the lightest that pass 4.5, 7 and 3 to 1, and #777777,
        // whose 4.478 is cut to 4.47 and fails AA.
        {"#767676 on white", {"--contrast", "#767676", "white"}, 0, lines("4.54", "+-+++"), ""},
        {"#777777 on white", {"--contrast", "#777", "white"}, 0, lines("4.47", "--+-+"), ""},
        {"#595959 on white", {"--contrast", "#595959", "white"}, 0, lines("7.00", "+++++"), ""},
        {"#949494 on white", {"--contrast", "#949494", "white"}, 0, lines("3.03", "--+-+"), ""},
        {"blue on white", {"--contrast", "blue", "white"}, 0, lines("8.59", "+++++"), ""},
        {"red on white", {"--contrast", "red", "white"}, 0, lines("3.99", "--+-+"), ""},
        {"as one JSON object",
         {"--contrast", "#777", "white", "--json"},
         0,
         "{\"foreground\":\"#777777\",\"background\":\"#ffffff\",\"ratio\":4.47,\"AA\":false,"
         "\"AAA\":false,\"AA-large\":true,\"AAA-large\":false,\"non-text\":true}\n",
         ""},
        {"--min met",
         {"--contrast", "#767676", "white", "--min", "4.5"},
         0,
         lines("4.54", "+-+++"),
         ""},
        {"--min missed",
         {"--contrast", "#777", "white", "--min", "4.5"},
         1,
         lines("4.47", "--+-+"),
         ""},
        {"--min compared unrounded: 4.478 meets 4.475",
         {"--contrast", "#777", "white", "--min=4.475"},
         0,
         "ratio\t4.47\n…",
         ""},
        {"--min compared unrounded: 4.478 misses 4.48",
         {"--contrast", "#777", "white", "--min", "4.48:1"},
         1,
         "ratio\t4.47\n…",
         ""},
        {"--min 21 for black on white",
         {"--contrast", "black", "white", "--min", "21"},
         0,
         "ratio\t21.00\n…",
         ""},
        {"--min 1 for a colour on itself",
         {"--contrast", "red", "red", "--min", "1"},
         0,
         "ratio\t1.00\n…",
         ""},
        {"--min and --json",
         {"--contrast", "red", "white", "--json", "--min", "4.5"},
         1,
         "{\"foreground\":\"#ff0000\",…",
         ""},
        {"--min out of range",
         {"--contrast", "#777", "white", "--min", "45"},
         2,
         "",
         "tintbook: --min takes a ratio from 1 to 21, such as 4.5 or 4.5:1, not '45'\n"},
        {"--min not a number",
         {"--contrast", "#777", "white", "--min", "AA"},
         2,
         "",
         "tintbook: --min takes a ratio from 1 to 21, such as 4.5 or 4.5:1, not 'AA'\n"},
        {"--min without a ratio",
         {"--contrast", "#777", "white", "--min"},
         2,
         "",
         "tintbook: --min needs a ratio, such as 4.5\n"},
        {"--min alone", {"--min", "4.5"}, 2, "", "tintbook: --min goes with --contrast\n"},
        {"--json alone", {"--json"}, 2, "", "tintbook: --json goes with --contrast\n"},
        {"--json with --nearest",
         {"--nearest", "red", "--json"},
         2,
         "",
         "tintbook: --json goes with --contrast\n"},
        {"--format with --contrast",
         {"--contrast", "red", "white", "--format", "rgb"},
         2,
         "",
         "tintbook: --format goes with --nearest or --simulate\n"},
        {"one colour only",
         {"--contrast", "red"},
         2,
         "",
         "tintbook: --contrast needs two colours, the text's and its background's, such as "
         "--contrast '#777' white\n"},
        {"a third colour",
         {"--contrast", "red", "white", "blue"},
         2,
         "",
         "tintbook: unexpected argument 'blue' (colours go after --nearest, --simulate or "
         "--contrast)\n"},
        {"a background it cannot read",
         {"--contrast", "red", "blurple"},
         2,
         "",
         "tintbook: cannot read 'blurple' as a colour (such as #2f4f4f, rgb(47 79 79) or "
         "tomato)\n"},
        {"a translucent foreground",
         {"--contrast", "transparent", "white"},
         2,
         "",
         "tintbook: translucent colours are not taken: 'transparent' (give it an alpha of 1)\n"},
        {"colours outside sRGB, each told with --verbose",
         {"--verbose", "--contrast", "color(display-p3 1 0 0)", "lab(54 90 70)"},
         0,
         "ratio\t1.00\n…",
         "tintbook: 'color(display-p3 1 0 0)' lies outside sRGB; mapped into it as #ff0b0c\n"
         "tintbook: 'lab(54 90 70)' lies outside sRGB; mapped into it as #ff0014\n"},
    };
    ExpectAnswers(rows);
}

// Whatever the argument, the answer to a colour it cannot take is one short line on standard
// error and nothing on standard output.
TEST(CommandLine, AnyUnreadableArgumentGivesOneShortLine) {
    // Far longer than the message may be, with a line break deep inside, so echoing the argument
    // whole would break both the length check and the one-line check.
    std::string huge(128 * 1024, 'x');
    huge[1000] = '\n';
    std::string everyByte;
    // Starts at 1 because a zero byte ends a C string and so cannot be part of a real argument.
    // The counter is an int, since a char could not reach 256 to end the loop.
    for (int b = 1; b < 256; ++b)
        everyByte += char(b);
    // Besides the two strings above: line breaks alone, and 300 lead bytes of three-byte UTF-8
    // characters with no continuation after them, which tests the escaping and the cut on
    // malformed text. The list holds copies that live as long as the loop, so the view passed to
    // Answer stays valid.
    for (const std::string& colour :
         {huge, everyByte, std::string("\n\n\n"), std::string(300, '\xe3')}) {
        const std::optional<CommandLineAnswer> answer = Answer({"--nearest", colour});
        // A fatal check, as the lines below dereference the answer.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 2);
        EXPECT_TRUE(answer->out.empty());
        // One line break in the whole text, together with the check that the text ends with one,
        // means that no raw break from the argument got through.
        EXPECT_EQ(std::count(answer->err.begin(), answer->err.end(), '\n'), 1) << answer->err;
        EXPECT_TRUE(answer->err.ends_with("\n"));
        // Leaves room for the fixed wording around a cut argument whose bytes are written as
        // escapes of four characters, such as \x1B, but not for the whole of the 300-byte argument
        // escaped that way, which would take 1200.
        EXPECT_LT(answer->err.size(), 400u) << answer->err;
    }
}

// Checks the shape of the output for a colour with no expected neighbours written down: how many
// lines, in which catalog order and with how many columns. The names and distances are left to the
// table above.
TEST(CommandLine, NearestGivesThreeLinesForEachCatalog) {
    const std::optional<CommandLineAnswer> answer = Answer({"--nearest", "#7b3f61"});
    ASSERT_TRUE(answer);
    std::vector<std::string> catalogs;
    // at is the start of a line; the step goes to just after its line break. This relies on the
    // last line ending with a break too, after which at equals the size and the loop ends.
    for (std::size_t at = 0; at < answer->out.size(); at = answer->out.find('\n', at) + 1) {
        const std::string line = answer->out.substr(at, answer->out.find('\n', at) - at);
        // A cell of the web-safe grid says so, in the web catalog's place.
        const std::string column = line.substr(0, line.find('\t'));
        // Cells of the grid share the web catalog's three places, as with DarkSlateGray above,
        // where one web line and two web-safe lines make up the three. How many of each appear
        // depends on the colour, so both count as web here.
        catalogs.push_back(column == "web-safe" ? "web" : column);
        // Four tabs make five columns, also where the names are empty, so a script can split the
        // lines at fixed positions.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
    }
    // Comparing the whole list checks the number of lines, three for each catalog and the order of
    // the catalogs at once.
    EXPECT_EQ(catalogs, (std::vector<std::string>{"web", "web", "web", "jis-english", "jis-english",
                                                  "jis-english", "jis-japanese", "jis-japanese",
                                                  "jis-japanese"}));
}

// The counterpart of the tables: command lines that must give no answer, so that the program goes
// on to open its window.
TEST(CommandLine, LeavesTheWindowToOpen) {
    // A Qt option that takes a value uses up the next argument, so "--nearest" after -qwindowtitle
    // is a title and not our option without its colour. A value joined by "=" uses up nothing, so
    // in the last row -platform is read as an option of its own, with "offscreen" as its value.
    // The empty row is a plain start, and --platform shows that two dashes are taken as well.
    const std::vector<std::vector<std::string_view>> rows{
        {},
        {"-platform", "offscreen"},
        {"--platform=xcb", "-reverse"},
        {"-style", "fusion", "-qwindowtitle", "--nearest"},  // a value that looks like ours
        {"-style=fusion", "-platform", "offscreen"},         // the value is in the first
    };
    for (const auto& arguments : rows) {
        // These rows have no names, so the arguments themselves are joined to identify the row in
        // a failure message.
        std::string shown = "arguments:";
        for (std::string_view argument : arguments)
            shown += " " + std::string(argument);
        const std::optional<CommandLineAnswer> answer = Answer(arguments);
        // If there is an answer after all, its error line is added to the message, which helps to
        // show which argument was refused.
        EXPECT_FALSE(answer) << shown << "; " << (answer ? answer->err : "");
    }
}

}  // namespace
}  // namespace tintbook
