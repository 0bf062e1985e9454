// SPDX-License-Identifier: GPL-3.0-or-later
// The Card Back window of Options > Card Back: a small modal window with
// every back the card library holds at its own size, two rows of eight. A
// click on one (or Enter or Space on the one with the keyboard) chooses it
// and closes the window; Escape and the close box close it without a choice.
// The arrow keys move between the backs, stopping at the edges; the back in
// use has the keyboard when it opens, and the back with the keyboard shows a
// white frame.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

#include "deckpix/deckpix_binding.h"
#include "storage/preferences.h"

namespace gridwell {

inline constexpr int kCardBackColumns = 8;

class CardBackDialog final : public QDialog {
    Q_OBJECT

  public:
    // `current` is the back in use (kFirstCardBack..kLastCardBack); the
    // backs are drawn with `deckpix`. Centred on `owner`.
    CardBackDialog(const DeckpixBinding& deckpix, int16_t current, QWidget& owner);
    ~CardBackDialog() override;

    // The back chosen, 0 while none was.
    int16_t Choice() const { return choice_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class BackButton;

    void Choose(int index);
    // The index the arrow `key` leads to from `index`, or `index` at an edge.
    static int Neighbour(int index, int key);
    // The back with the window's focus, or -1.
    int FocusedBack() const;

    std::array<BackButton*, kCardBackCount> backs_{};
    int16_t choice_ = 0;
};

// Shows the Card Back window modally over `owner` and returns the back
// chosen, or 0 when the window was closed without a choice.
int16_t ShowCardBackChoice(const DeckpixBinding& deckpix, int16_t current, QWidget& owner);

}  // namespace gridwell
