// The program's command line, read before any window or display is needed: --help, --version,
// --nearest, --simulate and --contrast answer on standard output and end the run. Qt-free.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tintbook {

// What a run that ends at the command line prints, and its exit status.
struct CommandLineAnswer {
    // 0; 1 for a contrast below --min; 2 for a command line that cannot be followed
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error: one line
};

// arguments: those after the program's name. Nothing when the window is to open: no
// arguments of ours, only Qt's own ("-platform xcb", "-style=fusion"), which Qt then takes.
std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments);

// Answers main()'s command line on standard output and standard error; the exit status, or
// nothing when the window is to open.
std::optional<int> RunCommandLine(int argc, char** argv);

}  // namespace tintbook
