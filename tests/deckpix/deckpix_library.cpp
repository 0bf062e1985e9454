// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/deckpix/deckpix_library.h"

#include <dlfcn.h>

namespace gridwell::testing {
namespace {

// Opens the card library at run time, binds its functions by name and cuts single cells from the
// reference bitmaps. A failed load leaves the handle and the function pointers null, so callers
// check Loaded() first.
template <typename Fn>
void Bind(void* handle, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
}

}  // namespace

DeckpixLibrary::DeckpixLibrary() : handle_(dlopen(DECKPIX_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        return;
    }
    Bind(handle_, "ckCardInit", ckCardInit);
    Bind(handle_, "ckCardTerm", ckCardTerm);
    Bind(handle_, "ckCardSize", ckCardSize);
    Bind(handle_, "ckSetDefBack", ckSetDefBack);
    Bind(handle_, "ckBackDraw", ckBackDraw);
    Bind(handle_, "ckCardDraw", ckCardDraw);
}

DeckpixLibrary::~DeckpixLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

bool DeckpixIsLoaded() {
    // RTLD_NOLOAD loads nothing, but a handle it returns still adds a reference. Without the
    // dlclose below, asking would itself keep the library loaded.
    void* handle = dlopen(DECKPIX_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    dlclose(handle);
    return true;
}

const QImage& ReferenceFaces() {
    static const QImage image = QImage(DECKPIX_FACES_BMP).convertToFormat(QImage::Format_RGB32);
    return image;
}

const QImage& ReferenceBacks() {
    static const QImage image = QImage(DECKPIX_BACKS_BMP).convertToFormat(QImage::Format_RGB32);
    return image;
}

QImage FaceCell(int card) {
    // Faces fill columns of four: card 7 is column 1, row 3, at (71, 288).
    return ReferenceFaces().copy((card / 4) * 71, (card % 4) * 96, 71, 96);
}

QImage BackCell(int back) {
    // Backs fill rows of eight: back 62 has offset 9, so it lies at (71, 96).
    return ReferenceBacks().copy(((back - 53) % 8) * 71, ((back - 53) / 8) * 96, 71, 96);
}

}  // namespace gridwell::testing
