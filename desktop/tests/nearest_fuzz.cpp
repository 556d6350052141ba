// libFuzzer target: any bytes as the colour of --nearest. The answer is never more than one
// line on standard error, and nothing on standard output when the colour is refused; a colour
// that is taken writes every form that reads back as itself. The same bytes go to --simulate
// as its viewer and to --contrast as a colour and as the ratio of --min.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "color/css.h"
#include "desktop/command_line.h"

namespace {

bool OneLineOrNone(const std::string& text) {
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    return text.empty() || (breaks == 1 && text.back() == '\n' && text.size() < 512);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tintbook;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> arguments{"--verbose", "--nearest", text};
    const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments);
    if (!answer || !OneLineOrNone(answer->err) || (answer->status != 0 && !answer->out.empty()))
        std::abort();
    const CssReading read = ReadCssColor(text);
    if (read.taken() != (answer->status == 0))
        std::abort();
    if (read.taken()) {
        for (const CssForm& form : kCssForms) {
            if (ParseCssColor(form.write(read.color)) != read.color)
                std::abort();
        }
    }
    // The same bytes as the viewer of --simulate and as the ratio of --min: one line at most.
    const std::vector<std::vector<std::string_view>> others{
        {"--simulate", text, "red"},
        {"--contrast", text, "white", "--min", text, "--json"},
    };
    for (const std::vector<std::string_view>& other : others) {
        const std::optional<CommandLineAnswer> told = AnswerCommandLine(other);
        if (!told || !OneLineOrNone(told->err) || (told->status == 2 && !told->out.empty()))
            std::abort();
    }
    return 0;
}
