// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/hand_breakdown.h"

namespace gridwell {
namespace {

constexpr std::string_view kIndent = "   ";

std::string CardText(const HandCard& card) {
    // The cast appends the glyph as one raw byte; the text is therefore not UTF-8 and needs a
    // drawing routine that knows these bytes.
    return RankLabel(card.Rank) + static_cast<char>(card.Glyph);
}

}  // namespace

std::string_view BreakdownCategoryName(HandCategory category) {
    switch (category) {
        case HandCategory::Fifteens:
            return "Fifteens";
        case HandCategory::QuadrupleRun:
            return "Quadruple Run";
        case HandCategory::TripleRun:
            return "Triple Run";
        case HandCategory::DoubleFourCardRun:
            return "Double Four-Card Run";
        case HandCategory::DoubleThreeCardRun:
            return "Double Three-Card Run";
        case HandCategory::FourOfAKind:
            return "Four of a Kind";
        case HandCategory::ThreeOfAKind:
            return "Three of a Kind";
        case HandCategory::Pairs:
            return "Pairs";
        case HandCategory::FiveCardRun:
            return "Five-Card Run";
        case HandCategory::FourCardRun:
            return "Four-Card Run";
        case HandCategory::ThreeCardRun:
            return "Three-Card Run";
        case HandCategory::FiveCardFlush:
            return "Five-Card Flush";
        case HandCategory::FourCardFlush:
            return "Four-Card Flush";
        case HandCategory::RightJack:
            return "Right Jack";
    }
    // Reached only for a value that is none of the enumerators above; the header would then start
    // with an empty name.
    return {};
}

std::string BreakdownGroupHeader(const BreakdownGroup& group) {
    // Only exactly 1 takes the singular, so 0 would read "0 points".
    return std::string(BreakdownCategoryName(group.Category)) + " = " +
           std::to_string(group.Points) + (group.Points == 1 ? " point" : " points");
}

std::string BreakdownCardLineText(const BreakdownCardLine& line) {
    std::string text(kIndent);
    for (std::size_t i = 0; i < line.Cards.size(); ++i) {
        // A joined line puts blanks between cards only, an unjoined one puts a blank after each
        // card, the last included. Two cards A and B give "   A B" when joined and "   A B " when
        // not.
        if (line.Joined && i > 0) {
            text += ' ';
        }
        text += CardText(line.Cards[i]);
        if (!line.Joined) {
            text += ' ';
        }
    }
    return text;
}

// Flattens the groups in the order they are stored. A fifteens group with two card lines gives
// four entries: header, two card lines and an empty separator.
std::vector<std::string> BreakdownTextLines(const HandBreakdown& breakdown) {
    std::vector<std::string> lines;
    for (const BreakdownGroup& group : breakdown.Groups) {
        lines.push_back(BreakdownGroupHeader(group));
        for (const BreakdownCardLine& line : group.Lines) {
            lines.push_back(BreakdownCardLineText(line));
        }
        // The right jack closes the count, so no separator follows it.
        if (group.Category != HandCategory::RightJack) {
            lines.emplace_back();
        }
    }
    return lines;
}

}  // namespace gridwell
