// SPDX-License-Identifier: GPL-3.0-or-later
// What Select Game makes of the typed text, case by case, without a window.
#include "ui/game_number_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace gridwell {
namespace {

// Runs a table of typed texts through ReadGameNumberEntry and compares each verdict, and the
// number where one is accepted. A separate test fixes the wording GameNumberEntryMessage gives for
// the five verdicts, so a changed text and a changed reading fail apart.
struct EntryCase {
    const char* name;
    const char* typed;
    GameNumberVerdict verdict;
    int32_t game;  // only for Accepted
};

class GameNumberEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(GameNumberEntryTest, ChecksInOrderAndRoundsHalfToEven) {
    const GameNumberEntry entry = ReadGameNumberEntry(GetParam().typed);
    EXPECT_EQ(entry.Verdict, GetParam().verdict);
    // A refused row carries 0 only as a filler. It is not compared, so the reader may leave any
    // number behind.
    if (GetParam().verdict == GameNumberVerdict::Accepted) {
        EXPECT_EQ(entry.GameNumber, GetParam().game);
    }
}

using V = GameNumberVerdict;
// The length is that of the raw text: " 12345 " has seven characters and is TooLong, though 12345
// is in range. It is checked before the range, so 1234567 is TooLong, not OutOfRange. Three blanks
// are NotANumber, not Empty. Exact halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, while
// 2.5001 goes up to 3.
INSTANTIATE_TEST_SUITE_P(
    Typed, GameNumberEntryTest,
    ::testing::Values(EntryCase{"EmptyOrCancelled", "", V::Empty, 0},
                      EntryCase{"Letters", "abc", V::NotANumber, 0},
                      EntryCase{"Exponent", "1e3", V::NotANumber, 0},
                      EntryCase{"ThousandsSeparator", "1,000", V::NotANumber, 0},
                      EntryCase{"OnlyBlanks", "   ", V::NotANumber, 0},
                      EntryCase{"SevenDigits", "1234567", V::TooLong, 0},
                      EntryCase{"SevenCharactersWithBlanks", " 12345 ", V::TooLong, 0},
                      EntryCase{"Zero", "0", V::OutOfRange, 0},
                      EntryCase{"Negative", "-5", V::OutOfRange, 0},
                      EntryCase{"AboveTheTop", "500001", V::OutOfRange, 0},
                      EntryCase{"TheTop", "500000", V::Accepted, 500000},
                      EntryCase{"BlanksAround", " 77 ", V::Accepted, 77},
                      EntryCase{"HalfToEvenDown", "2.5", V::Accepted, 2},
                      EntryCase{"HalfToEvenUp", "3.5", V::Accepted, 4},
                      EntryCase{"JustAboveHalf", "2.5001", V::Accepted, 3},
                      EntryCase{"SignedPlus", "+12", V::Accepted, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameNumberEntryMessage, EachRefusalHasItsTextAndTheRestNone) {
    EXPECT_STREQ(GameNumberEntryMessage(V::NotANumber),
                 "Huh? That doesn't look like a number to me.");
    EXPECT_STREQ(GameNumberEntryMessage(V::TooLong),
                 "That number is a little large don't you think?");
    EXPECT_STREQ(GameNumberEntryMessage(V::OutOfRange),
                 "That number is not between 1 and 500,000.");
    // No message means an empty string, not null: EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(GameNumberEntryMessage(V::Empty), "");
    EXPECT_STREQ(GameNumberEntryMessage(V::Accepted), "");
}

}  // namespace
}  // namespace gridwell
