// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line. Without arguments the game opens its window;
// every option answers on standard output and ends the program before any
// window, display or QApplication exists, so each works on a machine without
// a display.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gridwell {

// One run of an option: the arguments after it (its operands), and where
// its answer and its refusals go.
struct CommandLineCall {
    std::string_view ProgramName;
    const std::vector<std::string>& Operands;
    std::ostream& Out;
    std::ostream& Err;
};

// What an option does: prints its answer on Out, a refusal on Err, and
// returns the program's exit status.
using CommandLineAction = int (*)(const CommandLineCall& call);

struct CommandLineOption {
    std::string_view Name;      // "--best-score"
    std::string_view Operands;  // as usage shows them, "N [N...]"; empty: the option takes none
    std::string_view Summary;   // its line in --help
    CommandLineAction Run;
};

// Every option in the order --help lists them. A new option is one more row
// in this table.
std::span<const CommandLineOption> CommandLineOptions();

// Exit statuses besides the options' own: a command line the program does
// not understand, and an answer that could not be written out.
inline constexpr int kUsageStatus = 2;
inline constexpr int kOutputFailedStatus = 1;

// `arguments` are those after the program's name; `programName` is what
// usage calls the program. No arguments: std::nullopt, the game starts.
// Otherwise the first argument must name an option of CommandLineOptions():
// its action runs on the rest and its status is returned. An unknown option,
// or operands given to an option that takes none, prints a short message on
// `err` and returns kUsageStatus without touching `out`. When `out` cannot
// take the answer (a full disk, a closed pipe), that is said on `err` and
// the status is kOutputFailedStatus, whatever the action returned.
std::optional<int> RunCommandLine(std::string_view programName,
                                  const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);

}  // namespace gridwell
