// SPDX-License-Identifier: GPL-3.0-or-later
// How a hand was counted, as data: the groups it scored in, each with its
// points and the cards that make it. The breakdown panel, its tooltip and a
// screen reader all word the same count; keeping it structured lets each of
// them (and each language) word it its own way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "scoring/hand_count.h"

namespace gridwell {

// Cards of one line, in ascending rank as the hand is sorted. A fifteen of
// two or three cards is written joined ("5♥ 10♣"); every other line lists
// its cards each followed by a blank.
struct BreakdownCardLine {
    std::vector<HandCard> Cards;
    bool Joined = false;
    bool operator==(const BreakdownCardLine&) const = default;
};

struct BreakdownGroup {
    HandCategory Category = HandCategory::Fifteens;
    int16_t Points = 0;
    std::vector<BreakdownCardLine> Lines;
    bool operator==(const BreakdownGroup&) const = default;
};

struct HandBreakdown {
    std::vector<BreakdownGroup> Groups;
    // The hand's points: the sum over the groups.
    int16_t Points = 0;
};

// The English name a count gives the category ("Fifteens", "Double
// Three-Card Run", "Right Jack").
std::string_view BreakdownCategoryName(HandCategory category);

// The group's first line: "Fifteens = 6 points", "Right Jack = 1 point".
std::string BreakdownGroupHeader(const BreakdownGroup& group);

// A card line as the panel writes it: three blanks, then the cards, each as
// its rank label and its suit's glyph byte (167..170).
std::string BreakdownCardLineText(const BreakdownCardLine& line);

// Every line of the count in English, as the breakdown buffer holds them:
// each group's header, its card lines, then an empty line (none after the
// right jack, which always comes last).
std::vector<std::string> BreakdownTextLines(const HandBreakdown& breakdown);

}  // namespace gridwell
