// SPDX-License-Identifier: GPL-3.0-or-later
// frmPeek: the "Cards Remaining" window of Cheats > Show Remaining Cards.
// A fan of every card still to come (the card in hand at the bottom left,
// the sixteenth card on top), then after a gap the starter with its label.
//
// The window is modeless and closes itself as soon as it loses activation
// (a click on the main window does it) or when OK is pressed. It owns itself:
// once unloaded it is deleted at the next turn of the event loop, and the
// main window, as its Qt parent, takes it along if it goes first.
#pragma once

#include "deckpix/deckpix_binding.h"
#include "game/game_state.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"

namespace gridwell {

inline constexpr const char* kPeekFormName = "frmPeek";
inline constexpr int kPeekCardTop = 30;
inline constexpr int kPeekFanStep = 10;

// Where the fan starts for `cardIndex` (0..15) cards placed in a window
// `innerWidth` pixels wide: the fan and the starter centred, halves rounded
// to even.
int PeekFanLeft(int innerWidth, int cardIndex);

class frmPeek final : public win::Form {
  public:
    // The window's Load: placed 150 twips right of and 4000 twips below the
    // top-left corner of `owner`, and shown. Every paint reads `state`'s
    // DeckOrder and CardIndex afresh; the cards are drawn with `deckpix`.
    frmPeek(const GameState& state, const DeckpixBinding& deckpix, win::Form& owner);

    win::CommandButton* cmdOK = nullptr;
    win::Label* lblStarterCard = nullptr;
    // Over the drawn cards, for assistive technology only (the mouse
    // passes): a list whose items are the cards, in hand first, then the
    // starter.
    QWidget* lstCards = nullptr;

  private:
    void Paint();
    void ListCards();

    const GameState& state_;
    const DeckpixBinding& deckpix_;
};

// Opens frmPeek over `owner` (closing one still open first) and returns it;
// it lives until it closes itself.
frmPeek& OpenPeekWindow(const GameState& state, const DeckpixBinding& deckpix, win::Form& owner);

}  // namespace gridwell
