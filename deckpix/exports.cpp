// SPDX-License-Identifier: GPL-3.0-or-later
// The library's C exports over its one CardLibrary, which lives exactly as
// long as the library is loaded: built when the file is loaded into a
// process, destroyed (releasing both images) when it is unloaded.
#include "deckpix/card_library.h"
#include "deckpix/deckpix.h"

namespace {

gridwell::deckpix::CardLibrary theLibrary;

}  // namespace

extern "C" {

int32_t ckCardInit(void) {
    return theLibrary.Init();
}

int32_t ckCardTerm(void) {
    return theLibrary.Term();
}

int32_t ckCardSize(int32_t* width, int32_t* height) {
    return theLibrary.Size(width, height);
}

int32_t ckSetDefBack(int32_t back) {
    return theLibrary.SetDefBack(back);
}

int32_t ckBackDraw(uint32_t dc, int32_t x, int32_t y, int32_t back, uint32_t colour) {
    return theLibrary.BackDraw(dc, x, y, back, colour);
}

int32_t ckCardDraw(uint32_t dc, int32_t x, int32_t y, int32_t card, int32_t mode, uint32_t colour) {
    return theLibrary.CardDraw(dc, x, y, card, mode, colour);
}

}  // extern "C"
