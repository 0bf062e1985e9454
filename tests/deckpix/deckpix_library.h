// SPDX-License-Identifier: GPL-3.0-or-later
// "Deckpix.dll" loaded for a test and bound by name, as the game binds it.
#pragma once

#include <QImage>

#include <cstdint>

#include "deckpix/deckpix.h"

namespace gridwell::testing {

class DeckpixLibrary {
  public:
    // Loads the built library; a fresh load starts uninitialised with back 54.
    DeckpixLibrary();
    ~DeckpixLibrary();
    DeckpixLibrary(const DeckpixLibrary&) = delete;
    DeckpixLibrary& operator=(const DeckpixLibrary&) = delete;

    bool Loaded() const { return handle_ != nullptr; }

    deckpix::CardInitFn ckCardInit = nullptr;
    deckpix::CardTermFn ckCardTerm = nullptr;
    deckpix::CardSizeFn ckCardSize = nullptr;
    deckpix::SetDefBackFn ckSetDefBack = nullptr;
    deckpix::BackDrawFn ckBackDraw = nullptr;
    deckpix::CardDrawFn ckCardDraw = nullptr;

  private:
    void* handle_ = nullptr;
};

// True while the library file is loaded into this process.
bool DeckpixIsLoaded();

// The images the library embeds, as the build wrote them, in RGB32.
const QImage& ReferenceFaces();
const QImage& ReferenceBacks();

// The 71 x 96 cell of a face (card code) or a back (53..68) in those images.
QImage FaceCell(int card);
QImage BackCell(int back);

}  // namespace gridwell::testing
