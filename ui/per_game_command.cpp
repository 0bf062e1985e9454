// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/per_game_command.h"

#include <array>

#include "ui/game_number_entry.h"

namespace gridwell {
namespace {

// Turns game numbers from the command line into lines of text. RunPerGameCommand checks the
// numbers and writes what lineOf returns for each game, while ArrangementLine builds one such line
// from a deal and its arrangement. Each card is named by its rank label and a letter looked up by
// suit code, so the codes must run upwards from kClubs in the order C, D, H, S.
std::string ShortCardName(CardCode card) {
    static constexpr std::array<char, 4> kSuitLetters{'C', 'D', 'H', 'S'};
    return RankLabel(RankOf(card)) + kSuitLetters[SuitCodeOf(card) - kClubs];
}

}  // namespace

std::string ArrangementLine(int32_t gameNumber, int total, const Deck& deck,
                            const Solution& arrangement) {
    std::array<CardCode, kSquares> cardOn{};
    // Turns the arrangement round, from square by card to card by square: if arrangement[1] is 5,
    // deck[0] goes to cardOn[5] and is printed sixth.
    for (int k = 1; k <= kMoves; ++k) {
        cardOn[arrangement[k]] = deck[k - 1];
    }
    std::string line = std::to_string(gameNumber) + ' ' + std::to_string(total);
    for (CardCode card : cardOn) {
        line += ' ' + ShortCardName(card);
    }
    return line;
}

int RunPerGameCommand(std::string_view option, const std::vector<std::string>& numbers,
                      std::ostream& out, std::ostream& err,
                      const std::function<std::string(int32_t gameNumber)>& lineOf) {
    if (numbers.empty()) {
        err << option << ": give one or more game numbers, 1 to 500,000.\n";
        return 2;
    }
    std::vector<int32_t> games;
    for (const std::string& number : numbers) {
        const GameNumberEntry entry = ReadGameNumberEntry(number);
        if (entry.Verdict != GameNumberVerdict::Accepted) {
            // The first refused number ends the run, so later ones go unreported.
            const char* reason = GameNumberEntryMessage(entry.Verdict);
            err << option << ": \"" << number
                << "\": " << (*reason != '\0' ? reason : "no game number given.") << '\n';
            return 2;
        }
        games.push_back(entry.GameNumber);
    }
    for (int32_t game : games) {
        out << lineOf(game) << '\n';
    }
    return 0;
}

}  // namespace gridwell
