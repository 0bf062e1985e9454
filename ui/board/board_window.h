// What the board painting needs of the main window, and nothing more: its
// surface, which squares are open and where they lie, the score boxes, the
// result buttons, the breakdown panel, the two cheat check marks, its flags,
// the card library and the game. The main window implements it over its own
// controls, so the painting never reaches into the window's internals.
#pragma once

#include <QCursor>

#include <cstdint>

#include "deckpix/deckpix_binding.h"
#include "game/game_state.h"
#include "platform/window/canvas.h"
#include "platform/window/controls.h"

namespace gridwell {

class BoardWindow {
  public:
    virtual ~BoardWindow() = default;

    // The window's client area: its device context and text state.
    virtual win::Canvas& Surface() = 0;
    virtual bool IsWindowVisible() const = 0;
    // WindowUnloading: the window is closing.
    virtual bool IsUnloading() const = 0;
    // HeelsNoteShown: the starter is a jack.
    virtual bool IsHeelsNoteShown() const = 0;
    // A square is open while its button cmdGrid(p) is shown.
    virtual bool IsSquareOpen(GridPosition position) const = 0;
    // SquareLeft / SquareTop of a square, as BuildGrid recorded them.
    virtual int16_t SquareLeftOf(GridPosition position) const = 0;
    virtual int16_t SquareTopOf(GridPosition position) const = 0;

    // pctRow(index), pctCol(index) (index 0..3), pctScoreHelp,
    // pctScoreBreakdown, optShowSolution(index) (0 the player's, 1 the
    // computer's).
    virtual win::PictureBox& RowBox(int index) = 0;
    virtual win::PictureBox& ColumnBox(int index) = 0;
    virtual win::PictureBox& ScoreHelpBox() = 0;
    virtual win::PictureBox& BreakdownPanel() = 0;
    virtual win::OptionButton& ResultButton(int index) = 0;

    // The check marks of mnuCheatsShowStarter and mnuCheatsPreviewNextCard.
    virtual bool IsShowStarterChecked() const = 0;
    virtual bool IsPreviewNextCardChecked() const = 0;
    // The window's own pointer picture.
    virtual const QCursor& WindowMouseIcon() const = 0;

    virtual GameState& Game() = 0;
    virtual const DeckpixBinding& Deckpix() const = 0;
    virtual const Solution& ComputerSolution() const = 0;
};

}  // namespace gridwell
