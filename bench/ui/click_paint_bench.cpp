// SPDX-License-Identifier: GPL-3.0-or-later
// A click on a square while the computer searches at Expert: the time from
// the click to the window's surface holding the placed card, which must stay
// well inside one frame (16.7 ms at 60 per second).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdlib>

#include "bench/ui/searching_window.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "ui/frm_quadix.h"
#include "ui/program.h"
#include "ui/window_start.h"

namespace gridwell {
namespace {

QImage Region(uint32_t dc, int left, int top) {
    return gdi::SurfaceImage(dc).copy(left, top, kCardWidth, kCardHeight);
}

void BM_ClickToPaintedCardWhileExpertSearches(benchmark::State& state) {
    SearchingWindow& s = Searching();
    frmQuadix& window = *s.window;
    GameState& game = s.program.State;
    int64_t spins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (game.CardIndex >= kSquares - 1) {
            // Keep the game from ending, which would stop the search.
            window.OnReplay();
            QCoreApplication::processEvents();
        }
        const GridPosition square = game.CardIndex;
        const CardCode card = game.DeckOrder[game.CardIndex];
        // What the square shows once the card lies there.
        const uint32_t dc = gdiCreateCompatibleDC(0);
        const uint32_t bitmap = gdiCreateCompatibleBitmap(dc, kCardWidth, kCardHeight);
        const uint32_t previous = gdiSelectObject(dc, bitmap);
        s.program.Deckpix.ckCardDraw(dc, 0, 0, card, kFaceMode, kTableColour);
        const QImage expected = gdi::SurfaceImage(dc).copy();
        gdiSelectObject(dc, previous);
        gdiDeleteObject(bitmap);
        gdiDeleteDC(dc);
        const int left = window.SquareLeft[square];
        const int top = window.SquareTop[square];
        state.ResumeTiming();

        QTest::mouseClick(&window.cmdGrid(square), Qt::LeftButton);
        while (Region(window.hDC(), left, top) != expected) {
            QCoreApplication::processEvents();
            ++spins;
        }
    }
    state.counters["event_loop_turns"] =
        benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kAvgIterations);
    if (!s.program.Search->SearchRunning()) {
        state.SkipWithError("the search was not running throughout");
    }
}
BENCHMARK(BM_ClickToPaintedCardWhileExpertSearches)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
}  // namespace gridwell
