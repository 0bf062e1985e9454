// SPDX-License-Identifier: GPL-3.0-or-later
// `quadix --fair-score N [N...]`: the total the computer reaches in each game
// when it knows only what the player knows, and its arrangement, printed
// without a window: the measure of a game played well without foresight.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gridwell {

inline constexpr const char* kFairScoreOption = "--fair-score";

// As RunBestScoreCommand, with the fair opponent's game in place of the best
// arrangement: the same game number always prints the same line.
int RunFairScoreCommand(const std::vector<std::string>& numbers, std::ostream& out,
                        std::ostream& err);

}  // namespace gridwell
