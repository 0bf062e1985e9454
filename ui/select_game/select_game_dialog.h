// SPDX-License-Identifier: GPL-3.0-or-later
// Select Game: the box that asks for a game number.
//
// OK checks the text as ReadGameNumberEntry reads it. A refused number is
// told in a message box over this one, which then stays with the text
// selected, so that the player corrects it or cancels; only a good number
// or an empty box ends it with OK. Escape and Cancel end it with no game.
#pragma once

#include <QInputDialog>

#include <cstdint>
#include <optional>

namespace gridwell {

class SelectGameDialog final : public QInputDialog {
  public:
    // Asks with the game's prompt, title and default text ("1"), 10 pixels
    // right of and 100 below `mainWindow`'s top-left corner when it is
    // given.
    explicit SelectGameDialog(QWidget* mainWindow);

    // The game to deal once the box has ended with a good number; nothing
    // before, after Escape or Cancel, or after OK on an empty box.
    std::optional<int32_t> GameNumber() const { return gameNumber_; }

    void done(int result) override;

  private:
    std::optional<int32_t> gameNumber_;
};

// Shows Select Game modally over `mainWindow` and waits: the game to deal,
// or nothing.
std::optional<int32_t> AskGameNumber(QWidget* mainWindow);

}  // namespace gridwell
