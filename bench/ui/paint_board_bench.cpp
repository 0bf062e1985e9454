// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting the main window with every card on the board and the nine boxes
// scored: the painting alone, and the whole client area repainted at once
// (background restored, then painted) as the window system asks for it.
#include <benchmark/benchmark.h>

#include "bench/ui/searching_window.h"
#include "platform/window/events.h"
#include "ui/board/board_painting.h"

namespace gridwell {
namespace {

// The benchmarks' window with its game played to the end.
frmQuadix& FinishedGameWindow() {
    static frmQuadix* window = [] {
        frmQuadix* w = Searching().window;
        for (GridPosition p = 0; p < kSquares; ++p) {
            w->PlaceNextCard(p);
        }
        win::LetWaitingEventsRun();
        return w;
    }();
    return *window;
}

void BM_PaintBoardFullBoard(benchmark::State& state) {
    frmQuadix& window = FinishedGameWindow();
    for (auto _ : state) {
        PaintBoard(window);
    }
}
BENCHMARK(BM_PaintBoardFullBoard)->Unit(benchmark::kMicrosecond);

void BM_RepaintWholeWindowFullBoard(benchmark::State& state) {
    frmQuadix& window = FinishedGameWindow();
    for (auto _ : state) {
        window.Client().Refresh();
        win::LetWaitingEventsRun();
    }
}
BENCHMARK(BM_RepaintWholeWindowFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridwell
