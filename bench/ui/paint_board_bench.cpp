// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting the main window with every card on the board and the nine boxes
// scored: the painting alone, and the whole client area repainted at once
// (background restored, then painted) as the window system asks for it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/window/events.h"
#include "ui/board/board_painting.h"
#include "ui/frm_quadix.h"
#include "ui/program.h"
#include "ui/window_start.h"

namespace gridwell {
namespace {

// One window for the whole run; left to the process's end on purpose.
frmQuadix& FinishedGameWindow() {
    static frmQuadix* window = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "ui_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        auto* program = new Program;
        program->AppFolder = AsAppFolder(GRIDWELL_BIN_DIR);
        auto* w = new frmQuadix(*program);
        if (!LoadMainWindow(*w, {482})) {
            std::abort();
        }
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
