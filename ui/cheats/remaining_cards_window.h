// SPDX-License-Identifier: GPL-3.0-or-later
// The "Cards Remaining" window of Cheats > Show Remaining Cards: a fan of
// every card still to come (the card in hand at the bottom left, the
// sixteenth card on top), then after a gap the starter with its label.
//
// The window is modeless and closes as soon as it loses activation (a click
// on the main window does it), or on OK, Enter or Escape. It is a child of
// the main window that opened it, which takes it along if it goes first, and
// deletes itself once closed.
#pragma once

#include <QDialog>
#include <QImage>

#include <vector>

#include "deckpix/deckpix_binding.h"
#include "game/game_state.h"

class QLabel;
class QPushButton;

namespace gridwell {

inline constexpr int kPeekCardTop = 30;
inline constexpr int kPeekFanStep = 10;
// Where it opens: this far right of and below the main window's top-left
// corner.
inline constexpr QPoint kPeekFromMain(10, 267);

// Where the fan starts for `cardIndex` (0..15) cards placed in a window
// `innerWidth` pixels wide: the fan and the starter centred, halves rounded
// to even.
int PeekFanLeft(int innerWidth, int cardIndex);

class RemainingCardsWindow final : public QDialog {
    // Its own meta-object: finding the open one among the main window's
    // children must not take the other dialogs for it.
    Q_OBJECT

  public:
    // Shows the cards of `state` still to come, drawn with `deckpix`, as
    // they are now: it closes before the game can move on.
    RemainingCardsWindow(const GameState& state, const DeckpixBinding& deckpix, QWidget& owner);
    ~RemainingCardsWindow() override;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The cards as a list, for assistive technology only, over where they
    // are drawn: in hand first, then the starter.
    void ListCards();

    struct Shown {
        QPoint at;
        QImage picture;
        QString name;  // what a screen reader says of it
    };
    std::vector<Shown> cards_;  // in drawing order, the starter last
    QPushButton* ok_;
    QLabel* starterLabel_;
};

// Opens the Cards Remaining window over `owner`, closing one still open
// first.
void OpenRemainingCards(const GameState& state, const DeckpixBinding& deckpix, QWidget& owner);

}  // namespace gridwell
