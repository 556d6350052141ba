#include "desktop/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "catalogs/nearest_names.h"
#include "color/css.h"

namespace tintbook {

namespace {

constexpr std::string_view kHelp =
    "Usage: tintbook [--nearest COLOUR [--format FORM]]\n"
    "Tintbook: colour names and codes, with a Japanese interface. With no options the\n"
    "window opens.\n"
    "\n"
    "  --nearest COLOUR  print the three nearest colours of each catalog, one a line:\n"
    "                    catalog (web-safe for a cell of the web-safe grid, which has no\n"
    "                    name), name, Japanese name or kana reading (empty where there is\n"
    "                    none), code, and the CIEDE2000 difference, apart by tabs. Two\n"
    "                    names of one colour share a line, apart by ' / '.\n"
    "                    COLOUR: #2f4f4f, 2F4F4F, #f63, rgb(47 79 79), hsl(180 25% 25%),\n"
    "                    tomato\n"
    "  --format FORM     the form of the codes: hex (#2f4f4f, the default), rgb, hsl,\n"
    "                    oklch, or name (the CSS colour name where the colour has one,\n"
    "                    else hex)\n"
    "  -h, --help        print this help\n"
    "  --version         print the version\n"
    "\n"
    "Qt's own options (-platform, -style, ...) go to Qt. Exit status 2: a command line\n"
    "that cannot be followed.\n";

std::string KeywordOrHex(Color c) {
    const std::string_view keyword = CssKeyword(c);
    return keyword.empty() ? CssHexLower(c) : std::string(keyword);
}

struct Form {
    std::string_view name;
    std::string (*write)(Color);
};

constexpr std::array<Form, 5> kForms{{
    {"hex", CssHexLower},
    {"rgb", CssRgb},
    {"hsl", CssHsl},
    {"oklch", CssOklch},
    {"name", KeywordOrHex},
}};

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

std::string Nearest(Color c, const Form& form) {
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
        } else if (option == "--nearest") {
            colour = value();
            if (!colour)
                return Mistake("--nearest needs a colour, such as #2f4f4f or tomato");
        } else if (option == "--format") {
            formName = value();
            if (!formName)
                return Mistake("--format needs a form: hex, rgb, hsl, oklch or name");
        } else if (argument.starts_with('-') && argument.size() > 1) {
            const std::string_view name = option.substr(option.starts_with("--") ? 2 : 1);
            const QtOption* qt = FindQtOption(name);
            if (!qt)
                return Mistake("unknown option '" + std::string(argument) +
                               "' (tintbook --help lists the options)");
            if (qt->takesValue && !joined)
                ++i;
        } else {
            return Mistake("unexpected argument '" + std::string(argument) +
                           "' (a colour goes after --nearest)");
        }
    }
    if (help)
        return CommandLineAnswer{0, std::string(kHelp), {}};
    if (version)
        return CommandLineAnswer{0, "tintbook " TINTBOOK_VERSION "\n", {}};
    if (formName && !colour)
        return Mistake("--format goes with --nearest");
    if (!colour)
        return std::nullopt;
    const Form* form = &kForms[0];
    if (formName) {
        const auto found = std::find_if(kForms.begin(), kForms.end(),
                                        [&](const Form& f) { return f.name == *formName; });
        if (found == kForms.end())
            return Mistake("unknown form '" + std::string(*formName) +
                           "' (hex, rgb, hsl, oklch or name)");
        form = &*found;
    }
    const std::optional<Color> c = ParseCssColor(*colour);
    if (!c)
        return Mistake("cannot read '" + std::string(*colour) +
                       "' as a colour (such as #2f4f4f, rgb(47 79 79) or tomato)");
    return CommandLineAnswer{0, Nearest(*c, *form), {}};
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
