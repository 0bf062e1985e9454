// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting the table with every card on the board and the nine boxes
// scored: the painting alone, into a picture, and the whole table repainted
// at once on its window, as the window system asks for it.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench/ui/searching_window.h"

namespace gridwell {
namespace {

// The benchmarks' window with its game played to the end.
MainWindow& FinishedGameWindow() {
    static MainWindow* window = [] {
        MainWindow* w = Searching().window;
        for (GridPosition p = 0; p < kSquares; ++p) {
            w->Place(p);
        }
        QCoreApplication::processEvents();
        return w;
    }();
    return *window;
}

// The painting alone, into a picture of the table's size.
void BM_PaintTableFullBoard(benchmark::State& state) {
    MainWindow& window = FinishedGameWindow();
    TableView& table = window.Table();
    QImage picture(table.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        table.render(&picture);
    }
}
BENCHMARK(BM_PaintTableFullBoard)->Unit(benchmark::kMicrosecond);

// The whole table repainted at once, as the window system asks for it.
void BM_RepaintWholeWindowFullBoard(benchmark::State& state) {
    MainWindow& window = FinishedGameWindow();
    for (auto _ : state) {
        window.Table().repaint();
    }
}
BENCHMARK(BM_RepaintWholeWindowFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridwell
