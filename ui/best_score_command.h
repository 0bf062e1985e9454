// SPDX-License-Identifier: GPL-3.0-or-later
// `quadix --best-score N [N...]`: the best total of each game, printed without
// a window, for players and scripts that want to measure a game against it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gridwell {

inline constexpr const char* kBestScoreOption = "--best-score";

// `numbers` are the arguments after --best-score. Checks every number as
// Select Game does and, if all pass, prints per game one line
// "number total card card ..." (the sixteen cards square by square, row by
// row, as "10H", "JS") and returns 0. A number Select Game refuses, or none
// at all, is reported on `err` and returns 2 with nothing printed on `out`.
int RunBestScoreCommand(const std::vector<std::string>& numbers, std::ostream& out,
                        std::ostream& err);

}  // namespace gridwell
