// SPDX-License-Identifier: GPL-3.0-or-later
// frmCardBack: the small modal window of Options > Card Back, every back the
// card library holds at its own size, two rows of eight. A click on one (or
// Enter or Space on the one with the keyboard) chooses it and closes the
// window; Escape and the close box close it without a choice. The arrow keys
// move between the backs; the back in use has the keyboard when it opens.
#pragma once

#include <cstdint>

#include "deckpix/deckpix_binding.h"
#include "platform/window/control_array.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"

namespace gridwell {

inline constexpr const char* kCardBackFormName = "frmCardBack";
inline constexpr int kCardBackColumns = 8;

class frmCardBack final : public win::Form {
  public:
    // `current` is the back in use (kFirstCardBack..kLastCardBack); the backs
    // are drawn with `deckpix`.
    frmCardBack(const DeckpixBinding& deckpix, int16_t current, win::Form& owner);

    // cmdBack(i) shows back kFirstCardBack + i.
    win::ControlArray<win::CommandButton> cmdBack{"cmdBack"};
    // The back chosen, 0 while none was.
    int16_t CardBackChoice = 0;

  private:
    void Choose(int index);
    void OnBackKey(int index, win::KeyArgs& args);
};

// Shows frmCardBack modally over `owner` and returns the back chosen, or 0
// when the window was closed without a choice.
int16_t ShowCardBackChoice(const DeckpixBinding& deckpix, int16_t current, win::Form& owner);

}  // namespace gridwell
