// SPDX-License-Identifier: GPL-3.0-or-later
// quadix --best-score and --fair-score: one line per game, or a refusal with
// status 2 and nothing on standard output.
#include "ui/best_score_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/best_arrangement.h"
#include "game/deal.h"
#include "tests/support/laid_out_total.h"
#include "ui/fair_score_command.h"
#include "ui/game_number_entry.h"

namespace gridwell {
namespace {

// Runs the two score commands on string streams in place of the console and checks their status,
// output and error text. A printed line is split here at white space into the game number, the
// total and sixteen cards in square order. The tests deal the same game again from its number and
// compare card by card. For the best score they look up each card's square; for the fair score
// they work back from the printed line to the arrangement and count it again.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

TEST(BestScoreCommandTest, PrintsNumberTotalAndTheSixteenCardsOfEachGame) {
    std::ostringstream out;
    std::ostringstream err;
    // Four games in one call, 500000 being the highest number accepted; the lines must come in the
    // order of the arguments.
    const auto status = RunBestScoreCommand({"1", "2", "482", "500000"}, out, err);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    // The totals tools/bestcheck found for these deals.
    const std::pair<int32_t, int> expected[] = {{1, 74}, {2, 86}, {482, 73}, {500000, 85}};
    for (const auto& [game, total] : expected) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        const std::vector<std::string> words = Words(line);
        ASSERT_EQ(words.size(), 18u) << line;
        EXPECT_EQ(words[0], std::to_string(game));
        EXPECT_EQ(words[1], std::to_string(total));
        // The cards of the deal's grid in the order the squares are read.
        Random random;
        const Deck deck = DeckFromGameNumber(game, random);
        const BestResult best = BestArrangement(deck);
        // Cards count from 1 in the arrangement but from 0 in the deck. Arrangement[k] is the
        // square of card k, and the first two words are the number and total, so a card on square
        // 5 must be word 7.
        for (int k = 1; k <= kMoves; ++k) {
            const CardCode card = deck[k - 1];
            // The suit's distance from clubs picks its letter, which relies on the suit codes
            // following one another in the order clubs, diamonds, hearts, spades.
            const std::string name = RankLabel(RankOf(card)) + "CDHS"[SuitCodeOf(card) - kClubs];
            EXPECT_EQ(words[2 + best.Arrangement[k]], name) << line;
        }
    }
    std::string extra;
    // A fifth line would mean more output than games asked for.
    EXPECT_FALSE(std::getline(lines, extra));
}

// Arguments the command must turn down; `message` is searched for inside the error text, so it
// need not be the whole of it.
struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;  // part of what standard error says
};

class BestScoreRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(BestScoreRefusalTest, ExitsTwoWithTheReasonAndPrintsNoLine) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunBestScoreCommand(GetParam().arguments, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

// Zero and 500001 lie just outside the range of 1 to 500000. Two cases put a valid number before
// the bad argument: even then nothing may be printed for the valid one.
INSTANTIATE_TEST_SUITE_P(Refused, BestScoreRefusalTest,
                         ::testing::Values(RefusedCase{"NoNumber", {}, "give one or more"},
                                           RefusedCase{"Zero", {"0"}, kOutOfRangeMessage},
                                           RefusedCase{"TooHigh", {"500001"}, kOutOfRangeMessage},
                                           RefusedCase{"Word", {"12", "abc"}, kNotANumberMessage},
                                           RefusedCase{
                                               "SevenCharacters", {"1000000"}, kTooLargeMessage},
                                           RefusedCase{"EmptyText", {"5", ""}, "no game number"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fair game's line holds the deal's own cards, its total is what the game
// counts for that arrangement (and no more than the best), and a second run
// prints the very same line.
TEST(FairScoreCommandTest, PrintsAFairGameOfTheDealTheSameEveryTime) {
    constexpr int32_t kGame = 482;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunFairScoreCommand({std::to_string(kGame)}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    const std::vector<std::string> words = Words(out.str());
    ASSERT_EQ(words.size(), 18u) << out.str();
    EXPECT_EQ(words[0], std::to_string(kGame));

    Random random;
    const Deck deck = DeckFromGameNumber(kGame, random);
    Solution arrangement{};
    for (int k = 1; k <= kMoves; ++k) {
        const CardCode card = deck[k - 1];
        const std::string name = RankLabel(RankOf(card)) + "CDHS"[SuitCodeOf(card) - kClubs];
        // The search starts after the number and total, so the distance from there is the square
        // itself. As the sixteen cards differ and each must be found among sixteen words, the line
        // holds exactly this deal. Element 0 of the arrangement stays unset by the loop, since
        // cards count from 1.
        const auto square = std::find(words.begin() + 2, words.end(), name);
        ASSERT_NE(square, words.end()) << name;
        arrangement[k] = static_cast<GridPosition>(square - (words.begin() + 2));
    }
    const int total = std::stoi(words[1]);
    // Counted afresh from the arrangement read back, so a printed total that does not belong to
    // the printed cards fails.
    EXPECT_EQ(total, testing_support::LaidOutTotal(kGame, arrangement));
    EXPECT_LE(total, BestArrangement(deck).Total);

    // A new stream, so the second run's output stands alone for the comparison.
    std::ostringstream again;
    ASSERT_EQ(RunFairScoreCommand({std::to_string(kGame)}, again, err), 0);
    EXPECT_EQ(again.str(), out.str());
}

}  // namespace
}  // namespace gridwell
