// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/best_score_command.h"

#include <array>

#include "engine/best_arrangement.h"
#include "game/deal.h"
#include "ui/game_number_entry.h"

namespace gridwell {
namespace {

std::string CardName(CardCode card) {
    static constexpr std::array<char, 4> kSuitLetters{'C', 'D', 'H', 'S'};
    return RankLabel(RankOf(card)) + kSuitLetters[SuitCodeOf(card) - kClubs];
}

std::string BestScoreLine(int32_t gameNumber) {
    Random random;
    const Deck deck = DeckFromGameNumber(gameNumber, random);
    const BestResult best = BestArrangement(deck);
    std::array<CardCode, kSquares> cardOn{};
    for (int k = 1; k <= kMoves; ++k) {
        cardOn[best.Arrangement[k]] = deck[k - 1];
    }
    std::string line = std::to_string(gameNumber) + ' ' + std::to_string(best.Total);
    for (CardCode card : cardOn) {
        line += ' ' + CardName(card);
    }
    return line;
}

}  // namespace

int RunBestScoreCommand(const std::vector<std::string>& numbers, std::ostream& out,
                        std::ostream& err) {
    if (numbers.empty()) {
        err << kBestScoreOption << ": give one or more game numbers, 1 to 500,000.\n";
        return 2;
    }
    // Every number is checked before any is solved, so a refusal prints
    // nothing half done.
    std::vector<int32_t> games;
    for (const std::string& number : numbers) {
        const GameNumberEntry entry = ReadGameNumberEntry(number);
        if (entry.Verdict != GameNumberVerdict::Accepted) {
            const char* reason = GameNumberEntryMessage(entry.Verdict);
            err << kBestScoreOption << ": \"" << number
                << "\": " << (*reason != '\0' ? reason : "no game number given.") << '\n';
            return 2;
        }
        games.push_back(entry.GameNumber);
    }
    for (int32_t game : games) {
        out << BestScoreLine(game) << '\n';
    }
    return 0;
}

}  // namespace gridwell
