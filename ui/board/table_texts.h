// SPDX-License-Identifier: GPL-3.0-or-later
// The words on the table: captions, hints and tooltips, as the table draws
// them and a screen reader hears them.
#pragma once

#include <string>

#include "model/game_model.h"

namespace gridwell {

inline constexpr const char* kSquareTip = "Press to position card here";
inline constexpr const char* kScoreHelpTip = "Press for Cribbage Scoring help";
inline constexpr const char* kGameHelpText = "Click in the grid above to position the card";
inline constexpr const char* kClickForScoreText =
    "Click on a Column or Row score to see how the hand was counted. ";
inline constexpr const char* kHeelsNote = "His Heels (2 points)";

// A hand's points as its score box shows them: a blank, then the digits
// (" 12").
std::string ScoreText(int points);

// The caption of a result button once the game is over: " Your Score = 44",
// "Computer Score = 50" or "Computer: no result", "Best Possible = 61" or
// "Best Possible: finding".
std::string ResultCaption(const GameModel& game, ResultKind kind);

}  // namespace gridwell
