// SPDX-License-Identifier: GPL-3.0-or-later
// A finished game looked at again by the fair player: for each placement,
// where it would have put the card on the board the player had then, and
// how many points the player's own choice gave away on average over the
// cards that could still come. The advice is the hint's: the same search,
// budget and seed for the same position, so a player who followed every
// hint gave nothing away.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "engine/fair_player.h"
#include "game/deal.h"
#include "game/game_state.h"

namespace gridwell {

// The fair player's advice on a position (the Hint command's): the search
// at its usual budget, seeded from the position alone.
inline constexpr FairBudget kAdviceBudget{};
FairChoice AdviseOn(const SeenBoard& board, CardCode inHand, const std::atomic<bool>& stop,
                    const FairBudget& budget = kAdviceBudget);

struct PlacementReview {
    CardCode Card = 0;
    GridPosition Played = 0;
    // Where the fair player would have put the card.
    GridPosition Advised = 0;
    // The expected final totals, the card on the player's square and on the
    // advised one, play going on by the fair player's policy.
    double ExpectedPlayed = 0;
    double ExpectedAdvised = 0;
    // The expected points the choice gave away: 0 on the advised square or
    // when the player's square did no worse in the futures weighed.
    double Loss = 0;
    // The standard error of Loss over those futures (the same futures for
    // both squares); 0 when it is exact (the last cards) or there is none.
    double Noise = 0;
};

struct GameReview {
    std::array<PlacementReview, kMoves> Placements{};  // the k-th card at k - 1
    double TotalLoss = 0;
    // The placements' noises taken as independent.
    double TotalNoise = 0;
};

// Reviews `played` (entries 1..16: the square of deck[k - 1]) with the
// advice at `budget`. Nothing when `stop` is set before the end.
// Deterministic: it depends on the deal and the arrangement alone.
std::optional<GameReview> ReviewGame(const Deck& deck, const Solution& played,
                                     const std::atomic<bool>& stop,
                                     const FairBudget& budget = kAdviceBudget);

// A loss as a player is shown it: "0" when it is no larger than twice its
// noise (a tie as far as anyone can tell), otherwise rounded to the digits
// its noise supports: whole points from a noise of 0.5, one decimal from
// 0.05 (and for an exact loss), two below.
std::string LossText(double loss, double noise);

}  // namespace gridwell
