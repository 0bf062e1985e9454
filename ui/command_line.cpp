// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <algorithm>
#include <array>

#include "ui/best_score_command.h"
#include "ui/fair_score_command.h"

// The build hands the version over; the default only keeps an odd build
// compiling.
#ifndef GRIDWELL_VERSION
#define GRIDWELL_VERSION "0.0.0"
#endif

namespace gridwell {
namespace {

// Answers the program's text options from one table, kOptions, which pairs each name with the
// function run for it. RunCommandLine looks the first argument up there, passes the rest on as
// operands in a CommandLineCall, and flushes the answer before it returns the action's status. The
// help text is built from the same table, so a new row appears there without further work.
// PrintUsage is declared ahead because the table needs its address while its body walks the table.
int PrintUsage(const CommandLineCall& call);

int PrintVersion(const CommandLineCall& call) {
    call.Out << "Gridwell " << GRIDWELL_VERSION << '\n';
    return 0;
}

// A lambda without captures converts to the plain function pointer in Run. The Operands text also
// decides behaviour: RunCommandLine refuses operands for a row where it is empty.
constexpr std::array kOptions{
    CommandLineOption{kBestScoreOption, "N [N...]",
                      "print the best total of each game and an arrangement that reaches it",
                      [](const CommandLineCall& call) {
                          return RunBestScoreCommand(call.Operands, call.Out, call.Err);
                      }},
    CommandLineOption{kFairScoreOption, "N [N...]",
                      "print the total of each game played knowing only the cards shown",
                      [](const CommandLineCall& call) {
                          return RunFairScoreCommand(call.Operands, call.Out, call.Err);
                      }},
    CommandLineOption{"--help", "", "print this help and exit", PrintUsage},
    CommandLineOption{"--version", "", "print the version and exit", PrintVersion},
};

std::string Synopsis(const CommandLineOption& option) {
    std::string text(option.Name);
    if (!option.Operands.empty()) {
        text += ' ';
        text += option.Operands;
    }
    return text;
}

int PrintUsage(const CommandLineCall& call) {
    call.Out << "Usage: " << call.ProgramName << " [OPTION]\n"
             << "Gridwell, solitaire cribbage on a four-by-four grid. Without an option the game\n"
             << "opens its window.\n\n";
    // The first pass finds the widest synopsis, the second pads to it plus two spaces. With the 21
    // characters of "--fair-score N [N...]" as the widest, "--help" is followed by 21 - 6 + 2 = 17
    // spaces.
    size_t width = 0;
    for (const CommandLineOption& option : kOptions) {
        width = std::max(width, Synopsis(option).size());
    }
    for (const CommandLineOption& option : kOptions) {
        const std::string synopsis = Synopsis(option);
        call.Out << "  " << synopsis << std::string(width - synopsis.size() + 2, ' ')
                 << option.Summary << '\n';
    }
    return 0;
}

const CommandLineOption* FindOption(std::string_view name) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [name](const auto& option) { return option.Name == name; });
    return found != kOptions.end() ? &*found : nullptr;
}

}  // namespace

std::span<const CommandLineOption> CommandLineOptions() {
    return kOptions;
}

std::optional<int> RunCommandLine(std::string_view programName,
                                  const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    const CommandLineOption* option = FindOption(arguments.front());
    // An empty list has already returned, so front() and begin() + 1 are valid here. The action
    // sees this vector by reference, only until it returns.
    const std::vector<std::string> operands(arguments.begin() + 1, arguments.end());
    // The null test must come first, as the second half reads the option. "--help 5" is refused
    // here, while an option that takes operands reaches its action even when none were given.
    if (option == nullptr || (option->Operands.empty() && !operands.empty())) {
        err << programName << ": "
            << (option == nullptr ? "unknown option \"" + arguments.front() + '"'
                                  : std::string(option->Name) + " takes no operands")
            << "; --help lists the options.\n";
        return kUsageStatus;
    }
    const int status = option->Run({programName, operands, out, err});
    // Standard output is buffered: a write that failed may only show when
    // it is flushed, and after main() returns nobody would look.
    out.flush();
    // A stream keeps its error state, so this also catches a write that failed before the flush.
    if (!out) {
        err << programName << ": " << option->Name << ": the output could not be written.\n";
        return kOutputFailedStatus;
    }
    return status;
}

}  // namespace gridwell
