// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/table_names.h"

#include <cmath>

#include "ui/board/breakdown_panel.h"
#include "ui/board/table_texts.h"

namespace gridwell {
namespace {

// Builds the spoken phrases for the table's items and events from the game as it stands at the
// call. Small phrases feed larger ones: PlacementNote and TakeBackNote end in CardToPlaceText, or
// PlacementNote in ResultsText once the game is over. The notes about a move read the cards from
// the game, so they must be asked for after the move is made. Trimmed drops leading spaces only,
// and a text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

// Changes only an ASCII small letter, whatever the locale; an empty text or another first
// character comes back as it was.
std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

std::string PlaceName(GridPosition position) {
    return "row " + std::to_string(RowOf(position)) + ", column " +
           std::to_string(ColumnOf(position));
}

// `card` is read only when `open` is false, so an open square may pass any value.
std::string SquareName(GridPosition position, bool open, CardCode card) {
    return "Row " + std::to_string(RowOf(position)) + ", column " +
           std::to_string(ColumnOf(position)) + ", " + (open ? "empty" : CardName(card));
}

// `index` counts from 0 and is spoken from 1: index 1 with 8 points gives "Row 2: 8 points". Only
// exactly 1 takes the singular, so none is "0 points".
std::string ScoreBoxName(bool row, int index, int points) {
    return std::string(row ? "Row " : "Column ") + std::to_string(index + 1) + ": " +
           std::to_string(points) + (points == 1 ? " point" : " points");
}

std::string CardToPlaceText(const GameModel& game) {
    return game.IsFinished() ? std::string() : "Card to place: " + CardName(game.CardInHand());
}

std::string ResultsText(const GameModel& game) {
    return Trimmed(ResultCaption(game, ResultKind::Player)) + ", " +
           ResultCaption(game, ResultKind::Computer) + ", " +
           ResultCaption(game, ResultKind::BestPossible);
}

// The card's name comes from the square, so the card must already lie on `placed`.
std::string PlacementNote(const GameModel& game, GridPosition placed) {
    std::string note =
        Capitalised(CardName(game.CardOn(placed))) + " to " + PlaceName(placed) + ". ";
    if (game.IsFinished()) {
        return note + "Game over. Starter: " + CardName(game.Starter()) + ". " + ResultsText(game) +
               ".";
    }
    return note + CardToPlaceText(game) + ".";
}

// Rounds to the nearest whole point, halves away from zero: 60.4 gives "About 60", 60.5 "About
// 61".
std::string HintTotalText(double expectedTotal) {
    return "About " + std::to_string(static_cast<int>(std::lround(expectedTotal)));
}

// Empty without a hint or after the game. The card named is the one in hand now, so the hint must
// belong to that card.
std::string HintNote(const GameModel& game) {
    const std::optional<Hint>& hint = game.CurrentHint();
    if (!hint || game.IsFinished()) {
        return {};
    }
    return "Hint: " + CardName(game.CardInHand()) + " to " + PlaceName(hint->Square) +
           ". Expected final total about " +
           std::to_string(static_cast<int>(std::lround(hint->ExpectedTotal))) + " points.";
}

// Takes the name from the hand, not the square: the card must already be back in hand, and so it
// is named twice.
std::string TakeBackNote(const GameModel& game, GridPosition reopened) {
    return Capitalised(CardName(game.CardInHand())) + " taken back from " + PlaceName(reopened) +
           ". " + CardToPlaceText(game) + ".";
}

std::string BreakdownSpeech(const HandBreakdown& breakdown) {
    if (breakdown.Groups.empty()) {
        return "No points.";
    }
    std::string speech;
    for (const BreakdownGroup& group : breakdown.Groups) {
        if (!speech.empty()) {
            speech += ' ';
        }
        speech += BreakdownGroupHeader(group) + ": ";
        for (std::size_t line = 0; line < group.Lines.size(); ++line) {
            if (line > 0) {
                speech += "; ";
            }
            const std::vector<HandCard>& cards = group.Lines[line].Cards;
            for (std::size_t i = 0; i < cards.size(); ++i) {
                if (i > 0) {
                    speech += ", ";
                }
                // Maps a suit glyph back to its code by its distance from the clubs glyph: one
                // glyph above clubs becomes kClubs + 1. This holds only while glyphs and suit
                // codes run in the same order without gaps.
                const auto suit =
                    static_cast<SuitCode>(kClubs + cards[i].Glyph - SuitGlyphOf(kClubs));
                speech += CardName(CardOf(cards[i].Rank, suit));
            }
        }
        speech += '.';
    }
    return speech;
}

std::string ItemName(const GameModel& game, const TableItem& item,
                     const BreakdownBuffer& breakdownLines) {
    switch (item.Kind) {
        case TableItemKind::Square: {
            const auto position = static_cast<GridPosition>(item.Index);
            const bool open = !game.IsSquareFilled(position);
            // The 0 only fills the argument; SquareName does not read it for an open square, and
            // CardOn is not asked about one.
            return SquareName(position, open, open ? 0 : game.CardOn(position));
        }
        case TableItemKind::CardInHand:
            return game.IsFinished() ? "Starter: " + CardName(game.Starter())
                                     : CardToPlaceText(game);
        case TableItemKind::Deck:
            return "Deck";
        case TableItemKind::RowScore:
            return ScoreBoxName(true, item.Index, game.Scores().Rows[item.Index]);
        case TableItemKind::ColumnScore:
            return ScoreBoxName(false, item.Index, game.Scores().Columns[item.Index]);
        case TableItemKind::ScoreHelp:
            return "Cribbage scoring help";
        case TableItemKind::Result:
            return Trimmed(ResultCaption(game, static_cast<ResultKind>(item.Index)));
        case TableItemKind::GameHelp:
            return kGameHelpText;
        case TableItemKind::ClickForScore:
            return Trimmed(kClickForScoreText);
        case TableItemKind::Breakdown: {
            // Only the line at index 1 serves as the name; the rest of the buffer is not used
            // here.
            const std::string& heading = breakdownLines.BreakdownLines[1];
            return Trimmed(heading);
        }
    }
    return {};
}

}  // namespace gridwell
