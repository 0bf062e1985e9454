// SPDX-License-Identifier: GPL-3.0-or-later
// What drawing cards costs: a face onto the main window's 640 x 480 surface,
// and one copy of that whole surface. The thinking window's drawing is timed
// through the window itself, in bench/ui.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include "deckpix/deckpix.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace {

// Times two drawing costs on an off-screen 640 x 480 surface: a card drawn through the library
// opened at run time, and a blit of the full area from a memory bitmap. Each benchmark makes its
// own surface before the timed loop and deletes it afterwards, so setup stays out of the figures.
constexpr uint32_t kTable = 0x00808000;

struct Deckpix {
    Deckpix() : handle(dlopen(DECKPIX_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {
        if (handle != nullptr) {
            init = reinterpret_cast<gridwell::deckpix::CardInitFn>(dlsym(handle, "ckCardInit"));
            draw = reinterpret_cast<gridwell::deckpix::CardDrawFn>(dlsym(handle, "ckCardDraw"));
            // Runs once per load, before the first draw.
            init();
        }
    }
    ~Deckpix() {
        if (handle != nullptr) {
            dlclose(handle);
        }
    }
    void* handle;
    gridwell::deckpix::CardInitFn init = nullptr;
    // Stays null when the library does not open, which is what the benchmark tests before drawing.
    gridwell::deckpix::CardDrawFn draw = nullptr;
};

void BM_CardDrawOntoWindow(benchmark::State& state) {
    Deckpix deckpix;
    if (deckpix.draw == nullptr) {
        state.SkipWithError("Deckpix.dll did not load");
        return;
    }
    const uint32_t window = gridwell::gdi::CreateWindowSurface(640, 480, kTable);
    const int32_t mode = static_cast<int32_t>(state.range(0));
    int32_t card = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deckpix.draw(window, 390, 300, card, mode, kTable));
        // Steps through the cards so that no single one sets the time: mode 1 wraps from 67 to 0,
        // the other modes from 51.
        card = (card + 1) % (mode == 1 ? 68 : 52);
    }
    gdiDeleteDC(window);
}
BENCHMARK(BM_CardDrawOntoWindow)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode");

void BM_CopyWholeWindow(benchmark::State& state) {
    const uint32_t window = gridwell::gdi::CreateWindowSurface(640, 480, kTable);
    const uint32_t memory = gdiCreateCompatibleDC(window);
    const uint32_t bitmap = gdiCreateCompatibleBitmap(window, 640, 480);
    const uint32_t old = gdiSelectObject(memory, bitmap);
    for (auto _ : state) {
        benchmark::DoNotOptimize(gdiBitBlt(window, 0, 0, 640, 480, memory, 0, 0));
    }
    // GDI will not delete a bitmap still selected into a context, so the old one goes back first.
    gdiSelectObject(memory, old);
    gdiDeleteObject(bitmap);
    gdiDeleteDC(memory);
    gdiDeleteDC(window);
}
BENCHMARK(BM_CopyWholeWindow);

}  // namespace
