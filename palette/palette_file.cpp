#include "palette/palette_file.h"

#include "color/css.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace tintbook {

namespace {

constexpr std::string_view kGimpMagic = "GIMP Palette";
constexpr std::string_view kBlanks = " \t\f\v";

std::string_view TrimmedOfBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Line breaks inside a name would start a new line of the file; tabs would split a column.
std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        if (ch == '\n' || ch == '\r' || ch == '\t')
            ch = ' ';
    }
    return out;
}

std::string JoinedNames(const PaletteEntry& e) {
    if (e.english.empty() || e.japanese.empty())
        return OneLine(e.english + e.japanese);
    return OneLine(e.english + " " + e.japanese);
}

std::string HexCode(Color c) {
    return "#" + CodeText(c);
}

// Right-aligned in three places, as GIMP writes its components.
std::string Component(int v) {
    std::string s = std::to_string(v);
    return std::string(3 - s.size(), ' ') + s;
}

// A comment must not end early where a name holds "*/".
std::string CssComment(std::string_view text) {
    std::string out = OneLine(text);
    for (std::size_t at = out.find("*/"); at != std::string::npos; at = out.find("*/", at))
        out.insert(at + 1, " ");
    return "/* " + out + " */";
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            static constexpr char kDigits[] = "0123456789abcdef";
            out += "\\u00";
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xF];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// The text split at LF, CRLF or CR, each line with its number from 1.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    bool next(std::string_view& line) {
        if (done_)
            return false;
        const std::size_t end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        ++number_;
        if (end == std::string_view::npos) {
            done_ = true;
            return !line.empty() || number_ == 1;
        }
        const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
        rest_.remove_prefix(end + (crlf ? 2 : 1));
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
    bool done_ = false;
};

bool IsHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

std::string_view FirstToken(std::string_view line, std::string_view ends) {
    return line.substr(0, line.find_first_of(ends));
}

// What a line gave: its colours, or the problem that stopped it.
struct LineReading {
    std::vector<Color> colors;
    std::optional<PaletteProblem> problem;
};

// A colour of a hex list runs to the next separator, or, once inside a colour function such as
// "rgb(47, 79, 79)", to its closing parenthesis.
std::size_t ColorTokenLength(std::string_view rest, std::string_view separators) {
    const std::size_t end = std::min(rest.find_first_of(separators), rest.size());
    const std::size_t open = rest.find('(');
    if (open >= end)
        return end;
    return std::min(rest.find(')', open), rest.size() - 1) + 1;
}

LineReading ReadHexLine(std::string_view line) {
    line = TrimmedOfBlanks(line.substr(0, line.find("//")));
    if (line.starts_with(';') ||
        (line.starts_with('#') && (line.size() == 1 || !IsHexDigit(line[1]))))
        return {};
    constexpr std::string_view kApart = " \t\f\v,;";
    LineReading read;
    for (std::size_t at = line.find_first_not_of(kApart); at != std::string_view::npos;
         at = line.find_first_not_of(kApart, at)) {
        const std::string_view token = line.substr(at, ColorTokenLength(line.substr(at), kApart));
        const std::optional<Color> c = ParseCssColor(token);
        if (!c)
            return {{}, PaletteProblem::NotAColor};
        read.colors.push_back(*c);
        at += token.size();
    }
    return read;
}

// A component of a GIMP colour line: digits only.
std::optional<int> Number(std::string_view token) {
    int value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || token.front() == '-' || error != std::errc{} ||
        end != token.data() + token.size())
        return std::nullopt;
    return value;
}

LineReading ReadGimpLine(std::string_view line) {
    if (line.empty() || line.starts_with('#') || line.starts_with("Name:") ||
        line.starts_with("Columns:"))
        return {};
    std::array<int, 3> rgb{};
    for (int& component : rgb) {
        const std::string_view token = FirstToken(line, kBlanks);
        const std::optional<int> value = Number(token);
        if (!value)
            return {{}, PaletteProblem::NotAColor};
        component = *value;
        line = TrimmedOfBlanks(line.substr(token.size()));
    }
    for (const int component : rgb) {
        if (component > 255)
            return {{}, PaletteProblem::OutOfRange};
    }
    return {{RGB(rgb[0], rgb[1], rgb[2])}, std::nullopt};
}

}  // namespace

std::string GimpPaletteText(std::span<const PaletteEntry> entries, std::string_view title) {
    std::string out = std::string(kGimpMagic) + "\nName: " + OneLine(title) +
                      "\nColumns: " + std::to_string(entries.size()) + "\n#\n";
    for (const PaletteEntry& e : entries) {
        out += Component(Red(e.color)) + " " + Component(Green(e.color)) + " " +
               Component(Blue(e.color)) + "\t" + JoinedNames(e) + "\n";
    }
    return out;
}

std::string CssPropertiesText(std::span<const PaletteEntry> entries, std::string_view title) {
    std::string out = CssComment(title) + "\n:root {\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out +=
            "    --memory-color-" + std::to_string(i + 1) + ": " + HexCode(entries[i].color) + ";";
        if (const std::string names = JoinedNames(entries[i]); !names.empty())
            out += " " + CssComment(names);
        out += "\n";
    }
    return out + "}\n";
}

std::string JsonPaletteText(std::span<const PaletteEntry> entries, std::string_view title) {
    std::string out = "{\n  \"name\": " + JsonString(title) + ",\n  \"colors\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PaletteEntry& e = entries[i];
        out += std::string(i ? "," : "") + "\n    {\"slot\": " + std::to_string(i + 1) +
               ", \"hex\": " + JsonString(HexCode(e.color)) + ", \"rgb\": [" +
               std::to_string(Red(e.color)) + ", " + std::to_string(Green(e.color)) + ", " +
               std::to_string(Blue(e.color)) + "], \"name\": " + JsonString(e.english) +
               ", \"name_ja\": " + JsonString(e.japanese) + "}";
    }
    return out + "\n  ]\n}\n";
}

std::variant<std::vector<Color>, PaletteError> ReadPalette(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    Lines lines(text);
    std::string_view line;
    const bool gimp = lines.next(line) && TrimmedOfBlanks(line) == kGimpMagic;
    if (!gimp)
        lines = Lines(text);  // the first line is a colour line of a hex list
    std::vector<Color> colors;
    while (lines.next(line)) {
        const LineReading read = gimp ? ReadGimpLine(TrimmedOfBlanks(line)) : ReadHexLine(line);
        if (read.problem)
            return PaletteError{lines.number(), *read.problem, std::string(line)};
        colors.insert(colors.end(), read.colors.begin(), read.colors.end());
    }
    if (colors.empty())
        return PaletteError{0, PaletteProblem::NoColors, {}};
    return colors;
}

}  // namespace tintbook
