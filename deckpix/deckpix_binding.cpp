// SPDX-License-Identifier: GPL-3.0-or-later
#include "deckpix/deckpix_binding.h"

namespace gridwell {

// Binds three card exports at run time and forwards calls through the stored pointers. Load
// gathers the handle and pointers in locals and stores them only once all three are found, so a
// failed load leaves the binding unloaded. A repeated Load returns true without looking at its
// folder, which must end in a separator because the file name is appended directly.
bool DeckpixBinding::Load(const std::string& appFolder, std::string* error) {
    if (Loaded()) {
        return true;
    }
    const LibraryLoad load = LoadLibraryFile(appFolder + kDeckpixFileName);
    if (!load.Ok()) {
        if (error != nullptr) {
            *error = load.Error;
        }
        return false;
    }
    auto init = BindExport<deckpix::CardInitFn>(load.Library, "ckCardInit");
    auto draw = BindExport<deckpix::CardDrawFn>(load.Library, "ckCardDraw");
    auto term = BindExport<deckpix::CardTermFn>(load.Library, "ckCardTerm");
    if (init == nullptr || draw == nullptr || term == nullptr) {
        if (error != nullptr) {
            *error = std::string(kDeckpixFileName) + " lacks one of its card exports";
        }
        ReleaseLibrary(load.Library);
        return false;
    }
    library_ = load.Library;
    init_ = init;
    draw_ = draw;
    term_ = term;
    return true;
}

int32_t DeckpixBinding::ckCardInit() const {
    return init_ != nullptr ? init_() : 0;
}

int32_t DeckpixBinding::ckCardDraw(uint32_t dc, int32_t x, int32_t y, int32_t card, int32_t mode,
                                   uint32_t colour) const {
    return draw_ != nullptr ? draw_(dc, x, y, card, mode, colour) : 0;
}

int32_t DeckpixBinding::ckCardTerm() const {
    return term_ != nullptr ? term_() : 0;
}

// The pointers are cleared before the library goes, so a later forwarded call returns 0 instead of
// jumping into unmapped code.
void DeckpixBinding::Release() {
    init_ = nullptr;
    draw_ = nullptr;
    term_ = nullptr;
    if (library_) {
        library_ = LibraryHandle();
        ReleaseLibraryUntilUnloaded(kDeckpixFileName);
    }
}

}  // namespace gridwell
