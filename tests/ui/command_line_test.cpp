// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: no arguments open the game; every option answers, and
// every other command line is refused with status 2, before any window.
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

namespace gridwell {
namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* out;  // what standard output starts with; "" for nothing at all
    const char* err;  // part of what standard error says; "" for nothing at all
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersOrRefusesWithItsStatus) {
    const CommandLineCase& test = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCommandLine("quadix", test.arguments, out, err), test.status);
    if (*test.out == '\0') {
        EXPECT_EQ(out.str(), "");
    } else {
        EXPECT_EQ(out.str().rfind(test.out, 0), 0u) << out.str();
        EXPECT_EQ(out.str().back(), '\n');
    }
    if (*test.err == '\0') {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(test.err), std::string::npos) << err.str();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Help", {"--help"}, 0, "Usage: quadix [OPTION]\n", ""},
        CommandLineCase{"Version", {"--version"}, 0, "Gridwell ", ""},
        CommandLineCase{"BestScore", {"--best-score", "482"}, 0, "482 73 ", ""},
        // The option's own refusal comes through unchanged.
        CommandLineCase{"BestScoreRefusal", {"--best-score", "0"}, 2, "", "--best-score: \"0\""},
        CommandLineCase{"FairScoreRefusal", {"--fair-score", "x"}, 2, "", "--fair-score: \"x\""},
        CommandLineCase{
            "UnknownOption", {"--frobnicate"}, 2, "", "unknown option \"--frobnicate\""},
        CommandLineCase{"QtOption", {"-style", "fusion"}, 2, "", "unknown option \"-style\""},
        CommandLineCase{"Word", {"play"}, 2, "", "unknown option \"play\""},
        CommandLineCase{"OptionGluedToItsValue", {"--best-score=5"}, 2, "", "unknown option"},
        CommandLineCase{"OperandToHelp", {"--help", "me"}, 2, "", "--help takes no operands"},
        CommandLineCase{"OperandToVersion", {"--version", "2"}, 2, "", "--help lists the options"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, WithoutArgumentsTheGameStartsAndNothingIsPrinted) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCommandLine("quadix", {}, out, err), std::nullopt);
    EXPECT_EQ(out.str() + err.str(), "");
}

TEST(CommandLine, HelpListsEveryOptionWithItsOperands) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCommandLine("gridwell", {"--help"}, out, err), 0);
    EXPECT_EQ(out.str().rfind("Usage: gridwell ", 0), 0u) << out.str();
    for (const CommandLineOption& option : CommandLineOptions()) {
        std::string synopsis(option.Name);
        if (!option.Operands.empty()) {
            synopsis += ' ';
            synopsis += option.Operands;
        }
        EXPECT_NE(out.str().find("  " + synopsis + "  "), std::string::npos) << synopsis;
        EXPECT_NE(out.str().find(option.Summary), std::string::npos) << option.Summary;
    }
}

// Takes nothing: every write fails, as on a full disk.
class FullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// Regression: an answer that never reached a full disk still ended with
// status 0, so a script took the missing lines for an answer.
TEST(CommandLine, AnAnswerThatCannotBeWrittenEndsWithAFailure) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--best-score", "5"}, {"--version"}, {"--help"}}) {
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(RunCommandLine("quadix", arguments, out, err), kOutputFailedStatus)
            << arguments.front();
        EXPECT_NE(err.str().find(arguments.front() + ": the output could not be written"),
                  std::string::npos)
            << err.str();
    }
}

}  // namespace
}  // namespace gridwell
