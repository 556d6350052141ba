#include "desktop/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "color/css.h"
#include "names/nearest_names.h"

namespace tintbook {

namespace {

constexpr std::string_view kHelp =
    "Usage: tintbook [--nearest COLOUR [--format FORM] [--verbose]]\n"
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
    "  --format FORM     the form of the codes: hex (#2f4f4f, the default), rgb, hsl, hwb,\n"
    "                    lab, lch, oklab, oklch, or name (the CSS colour name where the\n"
    "                    colour has one, else hex)\n"
    "  --verbose         say on standard error when the colour was mapped into sRGB\n"
    "  -h, --help        print this help\n"
    "  --version         print the version\n"
    "\n"
    "Qt's own options (-platform, -style, ...) go to Qt. Exit status 2: a command line\n"
    "that cannot be followed.\n";

constexpr std::string_view kFormNames = "hex, rgb, hsl, hwb, lab, lch, oklab, oklch or name";

constexpr std::array<std::string_view, 3> kCatalogNames{"web", "jis-english", "jis-japanese"};

// The catalog column of an entry: a web-safe cell has no name, and says what it is here.
std::string_view CatalogColumn(const NamedColor& e) {
    return e.family == SwatchFamily::WRA ? "web-safe" : kCatalogNames[std::size_t(e.catalog)];
}

// Qt's own command-line options, with whether they take a value after them.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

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

const QtOption* FindQtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

CommandLineAnswer Mistake(const std::string& what) {
    return {2, {}, "tintbook: " + what + "\n"};
}

// The length of the valid UTF-8 sequence at the start of text and its code point, or 0.
std::size_t Utf8Sequence(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1, code = lead;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07u;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// Characters that would break the line or reorder the text around them in a terminal.
bool ShownEscaped(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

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
    constexpr std::size_t kLongest = 60;
    std::string out = "'";
    std::size_t shown = 0;
    while (!text.empty()) {
        if (shown >= kLongest)
            return out + "…'";
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(text, code);
        if (length == 0) {
            out += Formatted("\\x%02X", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
        } else {
            out += ShownEscaped(code) ? Escaped(code) : std::string(text.substr(0, length));
            text.remove_prefix(length);
        }
        ++shown;
    }
    return out + "'";
}

std::string Nearest(Color c, const CssForm& form) {
    const CieLab lab = CieLabFromColor(c);
    std::string out;
    for (NameCatalog catalog : kNameCatalogs) {
        for (const NearMatch& m : NameIndex::Catalogs().Nearest(catalog, lab)) {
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

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments) {
    std::optional<std::string_view> colour;
    std::optional<std::string_view> formName;
    bool help = false;
    bool version = false;
    bool verbose = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::size_t equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        const bool joined = equals != std::string_view::npos;
        // The value of an option: after "=", or the next argument.
        auto value = [&]() -> std::optional<std::string_view> {
            if (joined)
                return argument.substr(equals + 1);
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--verbose") {
            verbose = true;
        } else if (option == "--nearest") {
            colour = value();
            if (!colour)
                return Mistake("--nearest needs a colour, such as #2f4f4f or tomato");
        } else if (option == "--format") {
            formName = value();
            if (!formName)
                return Mistake("--format needs a form: " + std::string(kFormNames));
        } else if (argument.starts_with('-') && argument.size() > 1) {
            const std::string_view name = option.substr(option.starts_with("--") ? 2 : 1);
            const QtOption* qt = FindQtOption(name);
            if (!qt)
                return Mistake("unknown option " + Quoted(argument) +
                               " (tintbook --help lists the options)");
            if (qt->takesValue && !joined)
                ++i;
        } else {
            return Mistake("unexpected argument " + Quoted(argument) +
                           " (a colour goes after --nearest)");
        }
    }
    if (help)
        return CommandLineAnswer{0, std::string(kHelp), {}};
    if (version)
        return CommandLineAnswer{0, "tintbook " TINTBOOK_VERSION "\n", {}};
    if (formName && !colour)
        return Mistake("--format goes with --nearest");
    if (verbose && !colour)
        return Mistake("--verbose goes with --nearest");
    if (!colour)
        return std::nullopt;
    const CssForm* form = &kCssForms[0];
    if (formName) {
        const auto found = std::find_if(kCssForms.begin(), kCssForms.end(),
                                        [&](const CssForm& f) { return f.name == *formName; });
        if (found == kCssForms.end())
            return Mistake("unknown form " + Quoted(*formName) + " (" + std::string(kFormNames) +
                           ")");
        form = &*found;
    }
    const CssReading read = ReadCssColor(*colour);
    if (read.outcome == CssOutcome::Translucent)
        return Mistake("translucent colours are not taken: " + Quoted(*colour) +
                       " (give it an alpha of 1)");
    if (!read.taken())
        return Mistake("cannot read " + Quoted(*colour) +
                       " as a colour (such as #2f4f4f, rgb(47 79 79) or tomato)");
    CommandLineAnswer answer{0, Nearest(read.color, *form), {}};
    if (verbose && read.outcome == CssOutcome::Mapped)
        answer.err = "tintbook: " + Quoted(*colour) + " lies outside sRGB; mapped into it as " +
                     CssHexLower(read.color) + "\n";
    return answer;
}

std::optional<int> RunCommandLine(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments);
    if (!answer)
        return std::nullopt;
    std::fputs(answer->out.c_str(), stdout);
    std::fputs(answer->err.c_str(), stderr);
    return answer->status;
}

}  // namespace tintbook
