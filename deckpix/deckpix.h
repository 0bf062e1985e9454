// SPDX-License-Identifier: GPL-3.0-or-later
// "Deckpix.dll": draws playing cards into the drawing layer's device contexts.
//
// The game loads the library by file name from its own folder and binds these
// exports by name. Every argument is a 32-bit integer; a device context is a
// drawing-layer handle and a colour is 0x00BBGGRR. Calls made before
// ckCardInit (or after ckCardTerm) return 0 and draw nothing; an initialised
// drawing call returns 1.
//
//   ckCardDraw modes: 1 a back (card is then a back number), 2 the face
//   inverted, anything else the face. Card codes above 51 draw the king of
//   spades, below 0 the ace of clubs; back numbers outside 53..68 draw the
//   default back. A non-zero colour replaces the card's four corner pixels,
//   so that its corners blend into a table of that colour.
#pragma once

#include <stdint.h>

#define DECKPIX_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// 1; draws from now on.
DECKPIX_API int32_t ckCardInit(void);
// 1; draws nothing from now on. The images stay loaded.
DECKPIX_API int32_t ckCardTerm(void);
// 71 and 96 into *width and *height, and 1; 0 and nothing written when not
// initialised.
DECKPIX_API int32_t ckCardSize(int32_t* width, int32_t* height);
// Makes `back` (53..68) the default back: 1; 0 and nothing changed when not
// initialised or out of range. The default is 54 when the library is loaded.
DECKPIX_API int32_t ckSetDefBack(int32_t back);
DECKPIX_API int32_t ckBackDraw(uint32_t dc, int32_t x, int32_t y, int32_t back, uint32_t colour);
DECKPIX_API int32_t ckCardDraw(uint32_t dc, int32_t x, int32_t y, int32_t card, int32_t mode,
                               uint32_t colour);

#ifdef __cplusplus
}

// The exports' types, for binding them by name.
namespace gridwell::deckpix {
using CardInitFn = int32_t (*)();
using CardTermFn = int32_t (*)();
using CardSizeFn = int32_t (*)(int32_t*, int32_t*);
using SetDefBackFn = int32_t (*)(int32_t);
using BackDrawFn = int32_t (*)(uint32_t, int32_t, int32_t, int32_t, uint32_t);
using CardDrawFn = int32_t (*)(uint32_t, int32_t, int32_t, int32_t, int32_t, uint32_t);
}  // namespace gridwell::deckpix
#endif
