/*
 * Answers the command line without opening a window: arguments go in, and the text for standard
 * output, the text for standard error and an exit status come out. ReadArguments sorts the words
 * into a Request that still holds raw text. AnswerCommandLine then checks which options go
 * together, turns that text into a form, a viewer, a ratio and colours, and hands these to
 * Nearest, Simulate or Contrast. Mistakes come back as values with status 2, so printing is left
 * to RunCommandLine. An empty result means that nothing here was asked for and the program should
 * go on to its window.
 */
#include "desktop/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <variant>
#include <vector>

#include "color/css.h"
#include "color/perceptual.h"
#include "color/vision.h"
#include "names/nearest_names.h"

namespace tintbook {

namespace {

// A literal kept apart from the parser: nothing checks it against the branches of ReadArguments,
// the names in kCssForms or the default form, so a change to one of those has to be made here by
// hand too.
constexpr std::string_view kHelp =
    "Usage: tintbook [--nearest COLOUR [--format FORM] [--verbose]]\n"
    "       tintbook --simulate VIEWER COLOUR [--format FORM] [--verbose]\n"
    "       tintbook --contrast FOREGROUND BACKGROUND [--min RATIO] [--json] [--verbose]\n"
    "Tintbook: colour names and codes, with a Japanese interface. With no options the\n"
    "window opens.\n"
    "\n"
    "  --nearest COLOUR  print the three nearest colours of each catalog, one a line:\n"
    "                    catalog (web-safe for a cell of the web-safe grid, which has no\n"
    "                    name), name, Japanese name or kana reading (empty where there is\n"
    "                    none), code, and the CIEDE2000 difference, apart by tabs. Two\n"
    "                    names of one colour share a line, apart by ' / '.\n"
    "                    COLOUR: any CSS colour, such as #2f4f4f, 2F4F4F, tomato,\n"
    "                    rgb(47 79 79), hsl(180 25% 25%), oklch(0.4 0.04 196),\n"
    "                    lab(31 -12 -4), color(display-p3 0.2 0.3 0.3); one outside sRGB\n"
    "                    is brought into it by CSS Color 4's gamut mapping\n"
    "  --simulate VIEWER COLOUR\n"
    "                    print the colour as a viewer with a colour-vision deficiency\n"
    "                    sees it (Machado, Oliveira and Fernandes, 2009, in linear\n"
    "                    light): VIEWER is protan, deutan, tritan or achroma, with\n"
    "                    :SEVERITY from 0 to 1 or 0% to 100% (such as deutan:0.6 or\n"
    "                    deutan:60%; 1, the default, is the dichromacy, or for\n"
    "                    achroma no colour at all)\n"
    "  --contrast FOREGROUND BACKGROUND\n"
    "                    print the WCAG 2.x contrast ratio, cut to two decimals, and\n"
    "                    whether it passes AA, AAA, AA-large, AAA-large and non-text\n"
    "                    (4.5, 7, 3, 4.5 and 3 to 1), one a line, apart by a tab\n"
    "  --min RATIO       with --contrast, exit status 1 when the ratio is below RATIO\n"
    "  --json            with --contrast, the same as one JSON object\n"
    "  --format FORM     the form of the codes: hex (#2f4f4f, the default), rgb, hsl, hwb,\n"
    "                    lab, lch, oklab, oklch, or name (the CSS colour name where the\n"
    "                    colour has one, else hex)\n"
    "  --verbose         say on standard error when a colour was mapped into sRGB\n"
    "  -h, --help        print this help\n"
    "  --version         print the version\n"
    "\n"
    "Qt's own options (-platform, -style, ...) go to Qt. Exit status 1: a contrast\n"
    "below --min; 2: a command line that cannot be followed.\n";

// Used in messages alone. A form is matched against kCssForms, so one added there has to be added
// to this text as well.
constexpr std::string_view kFormNames = "hex, rgb, hsl, hwb, lab, lch, oklab, oklch or name";

// Indexed by the numeric value of an entry's catalog, so the order must follow that enumeration.
constexpr std::array<std::string_view, 3> kCatalogNames{"web", "jis-english", "jis-japanese"};

// The catalog column of an entry: a web-safe cell has no name, and says what it is here.
std::string_view CatalogColumn(const NamedColor& e) {
    return e.family == SwatchFamily::WRA ? "web-safe" : kCatalogNames[std::size_t(e.catalog)];
}

// Qt's own command-line options, with whether they take a value after them.
struct QtOption {
    // Without its leading dashes, which ReadArguments strips before the lookup.
    std::string_view name;
    // When true, the argument after the option is stepped over too, unless the value was joined
    // with "=".
    bool takesValue;
};

// The size must equal the number of rows. Were it larger, the spare entries would have empty
// names, and a bare "--", whose name is empty once stripped, would pass for an option of Qt's.
constexpr std::array<QtOption, 20> kQtOptions{{
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
}};

// Matches the exact spelling, case included. The pointer goes into the constant table, so it stays
// valid for the whole run; null means that the name is not one of Qt's.
const QtOption* FindQtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// The fields are exit status, standard output and standard error. The newline is added here, so
// callers pass the message without one and put user text through Quoted to keep it on one line.
CommandLineAnswer Mistake(const std::string& what) {
    return {2, {}, "tintbook: " + what + "\n"};
}

// The length of the valid UTF-8 sequence at the start of text and its code point, or 0.
std::size_t Utf8Sequence(std::string_view text, char32_t& code) {
    // Plain char may be signed, and a byte such as 0xE2 would then compare as negative; the cast
    // keeps the ranges below right. The text must not be empty, since its first byte is read at
    // once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The lead byte gives the length, and its mask keeps the payload bits. 0x80 to 0xBF can only
    // continue a sequence, 0xC0 and 0xC1 could only begin overlong forms of ASCII, and 0xF5
    // upwards would pass U+10FFFF; all of these leave the length at 0.
    if (lead < 0x80)
        length = 1, code = lead;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07u;
    // Must come before the loop, which would otherwise read past the end of a sequence that is cut
    // short.
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        // A continuation byte has the form 10xxxxxx and adds six bits. For E2 80 A8 the code goes
        // from 0x2 to 0x80 to 0x2028.
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    // Two-byte sequences need no test for overlong forms, as a lead byte of at least 0xC2 already
    // gives 0x80 or more.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The upper limit still needs a test because the lead 0xF4 can pass it: F4 90 80 80 gives
    // 0x110000. The code may have been written even when 0 is returned, so callers must look at
    // the length first.
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// Characters that would break the line or reorder the text around them in a terminal.
bool ShownEscaped(char32_t code) {
    // In order: the control characters below the space, DEL with the C1 controls, the line and
    // paragraph separators, then the direction embeddings and overrides, and the direction
    // isolates.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// The format must take exactly one unsigned value, and its result must fit in 15 characters;
// snprintf cuts off what is longer. The two formats in use give at most six for the values passed.
std::string Formatted(const char* format, unsigned value) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

std::string Escaped(char32_t code) {
    switch (code) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    return Formatted(code < 0x80 ? "\\x%02X" : "\\u%04X", unsigned(code));
}

// What the user typed, quoted in a message: on one line and of a readable length whatever it
// holds. Line breaks, control and direction characters are shown escaped, as are the bytes of
// anything that is not UTF-8 ("\xFF"); past 60 characters the rest is left out ("…").
std::string Quoted(std::string_view text) {
    // Counts characters and stray bytes as read, not as written: an escape of six characters
    // counts as one.
    constexpr std::size_t kLongest = 60;
    std::string out = "'";
    std::size_t shown = 0;
    while (!text.empty()) {
        // Tested while text remains, so input of exactly 60 characters is shown whole and the 61st
        // brings the ellipsis.
        if (shown >= kLongest)
            return out + "…'";
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(text, code);
        if (length == 0) {
            out += Formatted("\\x%02X", static_cast<unsigned char>(text[0]));
            // Drops a single byte and tries again from the next, so that valid text after a broken
            // sequence is still shown as it is: E2 followed by "A" gives \xE2A.
            text.remove_prefix(1);
        } else {
            out += ShownEscaped(code) ? Escaped(code) : std::string(text.substr(0, length));
            text.remove_prefix(length);
        }
        ++shown;
    }
    return out + "'";
}

// The colour is converted to Lab once and looked up in each catalog in turn, so the lines are
// grouped by catalog in the order of kNameCatalogs. The form applies to the codes of the matches;
// the colour asked for is not printed.
std::string Nearest(Color c, const CssForm& form) {
    const CieLab lab = CieLabFromColor(c);
    std::string out;
    for (NameCatalog catalog : kNameCatalogs) {
        for (const NearMatch& m : NameIndex::Catalogs().Nearest(catalog, lab)) {
            // A match can come without an entry. It is skipped before the pointer is followed, and
            // that catalog then prints a line fewer.
            if (!m.entry)
                continue;
            std::array<char, 32> distance{};
            std::snprintf(distance.data(), distance.size(), "%.2f", m.distance);
            out += std::string(CatalogColumn(*m.entry)) + "\t" + m.entry->names + "\t" +
                   m.entry->aliases + "\t" + form.write(m.entry->color) + "\t" + distance.data() +
                   "\n";
        }
    }
    return out;
}

// A plain decimal number ("0.6", ".6", "4.5"), whatever the locale; no infinity or NaN.
std::optional<double> ReadNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format stops at an exponent, so "1e3" leaves text unread and is refused by the
    // test of ptr, as "4.5x" is. "inf" and "nan" do parse, hence the isfinite test. A minus sign
    // is accepted, so callers check the range themselves.
    const auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The severity of a viewer of --simulate: "0.6" (0 to 1) or "60%" (0% to 100%).
std::optional<double> ReadSeverity(std::string_view text) {
    // The sign picks the scale: "60%" is checked against 100 and becomes 0.6, while a bare "60" is
    // above 1 and refused. A lone "%" leaves an empty number, which ReadNumber refuses.
    const bool percent = text.ends_with('%');
    if (percent)
        text.remove_suffix(1);
    const std::optional<double> value = ReadNumber(text);
    const double top = percent ? 100 : 1;
    if (!value || *value < 0 || *value > top)
        return std::nullopt;
    return *value / top;
}

// A viewer of --simulate: "deutan", "deutan:0.6", "deutan:60%"; or the mistake in it.
std::variant<Vision, CommandLineAnswer> ReadViewer(std::string_view text) {
    // Without a colon, find gives npos and substr takes the whole text as the name. "deutan:" does
    // have a colon, so its empty severity is a mistake and not the default of 1.
    const std::size_t colon = text.find(':');
    const std::optional<Deficiency> deficiency = DeficiencyNamed(text.substr(0, colon));
    if (!deficiency)
        return Mistake("unknown viewer " + Quoted(text) +
                       " (protan, deutan, tritan or achroma, as in deutan or deutan:0.6)");
    if (colon == std::string_view::npos)
        return Vision{*deficiency, 1};
    const std::optional<double> severity = ReadSeverity(text.substr(colon + 1));
    if (!severity) {
        const std::string name(DeficiencyName(*deficiency));
        return Mistake("the severity of " + name + " goes from 0 to 1 or 0% to 100% (" + name +
                       ":0.6, " + name + ":60%), not " + Quoted(text.substr(colon + 1)));
    }
    return Vision{*deficiency, *severity};
}

// A ratio of --min: "4.5", or "4.5:1" as WCAG writes it; 1 to 21.
std::optional<double> ReadRatio(std::string_view text) {
    // "4.5:1" is read as "4.5", while "4.5:10" keeps its colon and fails in ReadNumber. The range
    // is that of the WCAG ratio itself, from equal colours at 1 to black on white at 21.
    if (text.ends_with(":1"))
        text.remove_suffix(2);
    const std::optional<double> ratio = ReadNumber(text);
    if (!ratio || *ratio < 1 || *ratio > 21)
        return std::nullopt;
    return ratio;
}

// The colours of a command, read in order; the first that cannot be taken ends the run.
struct ColourArguments {
    // In the order of the arguments, one for each text as long as there is no refusal.
    std::vector<Color> colours;
    std::string mapped;  // for --verbose: a line for each colour mapped into sRGB
    // Must be checked first: when it is set, the colours stop short of the text that was refused.
    std::optional<CommandLineAnswer> refusal;
};

ColourArguments ReadColourArguments(std::span<const std::string_view> texts) {
    ColourArguments read;
    for (std::string_view text : texts) {
        const CssReading reading = ReadCssColor(text);
        // Comes ahead of the general test so that a translucent colour gets the message about its
        // alpha and not the one about unreadable text.
        if (reading.outcome == CssOutcome::Translucent) {
            read.refusal = Mistake("translucent colours are not taken: " + Quoted(text) +
                                   " (give it an alpha of 1)");
            return read;
        }
        if (!reading.taken()) {
            read.refusal = Mistake("cannot read " + Quoted(text) +
                                   " as a colour (such as #2f4f4f, rgb(47 79 79) or tomato)");
            return read;
        }
        // A mapped colour is a note, not a mistake: it is added to the colours like the others.
        // The note is collected regardless of --verbose, which AnswerCommandLine applies.
        if (reading.outcome == CssOutcome::Mapped)
            read.mapped += "tintbook: " + Quoted(text) + " lies outside sRGB; mapped into it as " +
                           CssHexLower(reading.color) + "\n";
        read.colours.push_back(reading.color);
    }
    return read;
}

// Matched to kWcagCriteria by index, so both must keep the same order. A criterion added there
// enlarges this array too, but its name would be empty until it is written here.
constexpr std::array<std::string_view, kWcagCriteria.size()> kCriterionNames{
    "AA", "AAA", "AA-large", "AAA-large", "non-text"};

// Rounds, so 4.499 would come out as 4.50; a value that is to be cut and not rounded has to be cut
// before the call.
std::string TwoDecimals(double v) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", v);
    return text.data();
}

// The ratio and the verdicts as lines of name and value, or as one JSON object.
std::string Contrast(Color foreground, Color background, double ratio, bool json) {
    const std::string shown = TwoDecimals(ShownRatio(ratio));
    // The JSON object is left open here: each criterion adds a member that begins with its own
    // comma, and the return closes the brace.
    std::string out = json ? "{\"foreground\":\"" + CssHexLower(foreground) +
                                 "\",\"background\":\"" + CssHexLower(background) +
                                 "\",\"ratio\":" + shown
                           : "ratio\t" + shown + "\n";
    for (std::size_t i = 0; i < kWcagCriteria.size(); ++i) {
        // Judges the full ratio, not the two decimals shown, so the printed figure plays no part
        // in the verdict.
        const bool passes = MeetsWcag(ratio, kWcagCriteria[i]);
        const std::string name(kCriterionNames[i]);
        out += json ? ",\"" + name + "\":" + (passes ? "true" : "false")
                    : name + "\t" + (passes ? "pass" : "fail") + "\n";
    }
    return json ? out + "}\n" : out;
}

// What the command line asks for, as read from the arguments.
struct Request {
    // This view and those below point into the caller's arguments, which must outlive the request.
    std::optional<std::string_view> nearest;   // the colour
    std::optional<std::string_view> simulate;  // the viewer; the colour is in `colours`
    // One for --simulate, two for --contrast with the foreground first.
    std::vector<std::string_view> colours;     // of --simulate and --contrast
    bool contrast = false;
    // Still unchecked text; AnswerCommandLine looks it up among the forms.
    std::optional<std::string_view> formName;
    std::optional<std::string_view> min;
    bool help = false;
    bool version = false;
    bool verbose = false;
    bool json = false;
};

// The arguments read into a request, or the answer to a command line that cannot be followed.
std::variant<Request, CommandLineAnswer> ReadArguments(
    std::span<const std::string_view> arguments) {
    // Options may come in any order, and a repeated one replaces its earlier value. Whether they
    // go together is left to AnswerCommandLine, which sees them all.
    Request r;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Split at the first "=", so later ones stay in the value. The plain flags are compared
        // with the whole argument: "--json=1" is not --json and ends as an unknown option.
        const std::size_t equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        const bool joined = equals != std::string_view::npos;
        // The value of an option: after "=", or the next argument.
        auto value = [&]() -> std::optional<std::string_view> {
            // "--format=" gives an empty value, not a missing one, so it gets past the tests below
            // and is judged where the value is used.
            if (joined)
                return argument.substr(equals + 1);
            // Moving the loop's own index consumes the value, so it is not read again as an
            // argument. It is taken whatever it looks like, even with a leading dash.
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        // A second value of an option: the next argument.
        auto next = [&]() -> std::optional<std::string_view> {
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        if (argument == "-h" || argument == "--help") {
            r.help = true;
        } else if (argument == "--version") {
            r.version = true;
        } else if (argument == "--verbose") {
            r.verbose = true;
        } else if (argument == "--json") {
            r.json = true;
        } else if (option == "--nearest") {
            r.nearest = value();
            if (!r.nearest)
                return Mistake("--nearest needs a colour, such as #2f4f4f or tomato");
        } else if (option == "--simulate") {
            // The order matters, as both calls may move the index. When the viewer is missing the
            // arguments have run out, so the colour is missing too and one test covers both.
            r.simulate = value();
            const std::optional<std::string_view> colour = next();
            if (!colour)
                return Mistake(
                    "--simulate needs a viewer and a colour, such as --simulate deutan "
                    "tomato");
            r.colours = {*colour};
        } else if (option == "--contrast") {
            const std::optional<std::string_view> foreground = value();
            const std::optional<std::string_view> background = next();
            // Covers the foreground as well, for the same reason as with --simulate, so following
            // both values below is sound.
            if (!background)
                return Mistake(
                    "--contrast needs two colours, the text's and its background's, "
                    "such as --contrast '#777' white");
            r.contrast = true;
            r.colours = {*foreground, *background};
        } else if (option == "--min") {
            r.min = value();
            if (!r.min)
                return Mistake("--min needs a ratio, such as 4.5");
        } else if (option == "--format") {
            r.formName = value();
            if (!r.formName)
                return Mistake("--format needs a form: " + std::string(kFormNames));
        } else if (argument.starts_with('-') && argument.size() > 1) {
            // One dash or two are accepted, and a joined "=value" is already cut off: "-style",
            // "--style" and "--style=x" all give "style".
            const std::string_view name = option.substr(option.starts_with("--") ? 2 : 1);
            const QtOption* qt = FindQtOption(name);
            if (!qt)
                return Mistake("unknown option " + Quoted(argument) +
                               " (tintbook --help lists the options)");
            // Without this step the "fusion" of "-style fusion" would be refused as an unexpected
            // argument. If the value is missing, the loop simply ends.
            if (qt->takesValue && !joined)
                ++i;
        } else {
            return Mistake("unexpected argument " + Quoted(argument) +
                           " (colours go after --nearest, --simulate or --contrast)");
        }
    }
    return r;
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments) {
    const std::variant<Request, CommandLineAnswer> request = ReadArguments(arguments);
    if (const auto* mistake = std::get_if<CommandLineAnswer>(&request))
        return *mistake;
    const Request& r = std::get<Request>(request);
    // Comes after the whole line has been parsed but before the checks on combinations: an unknown
    // option is still a mistake next to --help, while "--help --json" prints the help.
    if (r.help)
        return CommandLineAnswer{0, std::string(kHelp), {}};
    if (r.version)
        return CommandLineAnswer{0, "tintbook " TINTBOOK_VERSION "\n", {}};
    // Counts kinds of command, not uses. Two kinds must be refused before the colours are read,
    // because --simulate and --contrast write to the same list.
    const int commands = int(r.nearest.has_value()) + int(r.simulate.has_value()) + int(r.contrast);
    if (commands > 1)
        return Mistake("--nearest, --simulate and --contrast go one at a time");
    if (r.formName && !r.nearest && !r.simulate)
        return Mistake("--format goes with --nearest or --simulate");
    if (r.verbose && commands == 0)
        return Mistake("--verbose goes with --nearest, --simulate or --contrast");
    if (r.min && !r.contrast)
        return Mistake("--min goes with --contrast");
    if (r.json && !r.contrast)
        return Mistake("--json goes with --contrast");
    // Follows the checks above so that a stray "--json" or "--min" is reported and does not open
    // the window. No arguments at all, or just Qt's, end here.
    if (commands == 0)
        return std::nullopt;
    // The first form is the default, so the order of kCssForms matters.
    const CssForm* form = &kCssForms[0];
    if (r.formName) {
        const auto found = std::find_if(kCssForms.begin(), kCssForms.end(),
                                        [&](const CssForm& f) { return f.name == *r.formName; });
        if (found == kCssForms.end())
            return Mistake("unknown form " + Quoted(*r.formName) + " (" + std::string(kFormNames) +
                           ")");
        form = &*found;
    }
    std::optional<Vision> vision;
    // The viewer, and the ratio after it, are read before the colours, so with several mistakes on
    // one line theirs is the one reported.
    if (r.simulate) {
        const std::variant<Vision, CommandLineAnswer> viewer = ReadViewer(*r.simulate);
        if (const auto* mistake = std::get_if<CommandLineAnswer>(&viewer))
            return *mistake;
        vision = std::get<Vision>(viewer);
    }
    std::optional<double> min;
    if (r.min) {
        min = ReadRatio(*r.min);
        if (!min)
            return Mistake("--min takes a ratio from 1 to 21, such as 4.5 or 4.5:1, not " +
                           Quoted(*r.min));
    }

    // Exactly one command is set by now, so there is at least one text, and two for --contrast.
    // With no refusal there are as many colours, which the indexes 0 and 1 below rely on.
    const std::vector<std::string_view> texts =
        r.nearest ? std::vector<std::string_view>{*r.nearest} : r.colours;
    const ColourArguments read = ReadColourArguments(texts);
    if (read.refusal)
        return read.refusal;
    CommandLineAnswer answer{0, {}, r.verbose ? read.mapped : std::string()};
    const Color c = read.colours[0];
    if (r.nearest) {
        answer.out = Nearest(c, *form);
    } else if (vision) {
        answer.out = form->write(Simulate(c, *vision)) + "\n";
    } else {
        const double ratio = ContrastRatio(c, read.colours[1]);
        answer.out = Contrast(c, read.colours[1], ratio, r.json);
        // Compares the uncut ratio: 4.499 fails --min 4.5, and a ratio equal to the minimum
        // passes. The report is printed either way, and just the status changes.
        if (min && ratio < *min)
            answer.status = 1;
    }
    return answer;
}

std::optional<int> RunCommandLine(int argc, char** argv) {
    // Skips the program's name; the min keeps the range valid when argc is 0. The views point into
    // argv, which is not changed here.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments);
    if (!answer)
        return std::nullopt;
    // fputs adds no newline, so each text carries its own, and an empty one writes nothing.
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return answer->status;
}

}  // namespace tintbook
