// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Analysis: the finished game looked at again by the fair player,
// which knows only what the player knew at each card. One line per
// placement (the card, where the player put it, where the fair player would
// have, and the expected points the choice gave away), the total below, and
// the position of the chosen line beside them: the board the player faced,
// the card in hand, the player's square framed in blue and the advised one
// in orange. The largest mistakes stand out in bold and say so.
//
// A modal window, like the move list: Up and Down choose a line, Escape and
// Close close it. While the review is still being worked out it says so,
// and fills in when the game model has it.
#pragma once

#include <QDialog>
#include <QImage>

#include <array>
#include <string>

#include "deckpix/deckpix_binding.h"
#include "model/game_model.h"

class QLabel;
class QListWidget;

namespace gridwell {

inline constexpr const char* kAnalysisTitle = "Analysis";

// Line `move` (1..16) as the list shows and a screen reader says it.
std::string ReviewLine(int move, const PlacementReview& placement, bool largeMistake);
// The total's line under the list.
std::string ReviewTotalText(const GameReview& review);
// The placements whose losses are the largest (at most three, each shown as
// more than 0), by index 0..15.
std::array<bool, kMoves> LargestMistakes(const GameReview& review);

class AnalysisWindow final : public QDialog, private GameListener {
    Q_OBJECT

  public:
    // Asks `game` for its review when it has none yet. Both must outlive
    // the window.
    AnalysisWindow(GameModel& game, const DeckpixBinding& deckpix, QWidget* parent);
    ~AnalysisWindow() override;

    QListWidget& Lines() const { return *lines_; }
    // The position of the current line as last drawn.
    const QImage& Position() const { return position_; }

  private:
    class Board;

    void GameChanged(Changes changes) override;
    void Fill();
    void ShowPosition(int move);
    QImage Thumbnail(CardCode card);
    // The longest line's width unwrapped, and the width the screen leaves
    // the lines beside the position.
    int UnwrappedWidth() const;
    int RoomForTheLines() const;
    // Moves the window, whole, onto the screen it is on, as far as it fits.
    void KeepOnScreen();

    GameModel& game_;
    const DeckpixBinding& deckpix_;
    QLabel* summary_;
    QListWidget* lines_;
    QLabel* total_;
    Board* board_;
    QImage position_;
    std::array<QImage, kCardsInDeck> thumbnails_{};
};

}  // namespace gridwell
