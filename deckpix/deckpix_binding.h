// SPDX-License-Identifier: GPL-3.0-or-later
// modDeckpix: the card image library "Deckpix.dll", loaded explicitly from
// the program's folder and bound by name, as every window that draws cards
// (the board, the thinking window, the move list's neighbours, the peek
// window) reaches it.
//
// The program keeps one binding for its whole life: loaded at start-up,
// released at shutdown. While it is not loaded the three calls return 0 and
// draw nothing, as the library itself does before ckCardInit.
#pragma once

#include <cstdint>
#include <string>

#include "deckpix/card_numbers.h"
#include "deckpix/deckpix.h"
#include "platform/dynlib/dynamic_library.h"

namespace gridwell {

inline constexpr const char* kDeckpixFileName = "Deckpix.dll";

// The table colour (red 0, green 128, blue 128) as the card library packs it:
// every card is drawn with it so that its corners blend into the table.
inline constexpr uint32_t kTableColour = 0x808000;

class DeckpixBinding {
  public:
    DeckpixBinding() = default;
    DeckpixBinding(const DeckpixBinding&) = delete;
    DeckpixBinding& operator=(const DeckpixBinding&) = delete;

    // Loads appFolder + "Deckpix.dll" by its full path and binds ckCardInit,
    // ckCardDraw and ckCardTerm. False, with the system's reason in `error`,
    // when the file does not load or an export is missing (the library is
    // then not kept).
    bool Load(const std::string& appFolder, std::string* error = nullptr);
    bool Loaded() const { return static_cast<bool>(library_); }

    int32_t ckCardInit() const;
    int32_t ckCardDraw(uint32_t dc, int32_t x, int32_t y, int32_t card, int32_t mode,
                       uint32_t colour) const;
    int32_t ckCardTerm() const;

    // Drops every reference to "Deckpix.dll" until it leaves the process, and
    // forgets the bindings.
    void Release();

  private:
    LibraryHandle library_;
    deckpix::CardInitFn init_ = nullptr;
    deckpix::CardDrawFn draw_ = nullptr;
    deckpix::CardTermFn term_ = nullptr;
};

}  // namespace gridwell
