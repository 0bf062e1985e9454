// SPDX-License-Identifier: GPL-3.0-or-later
// The thinking window redrawn with a whole arrangement: sixteen cards drawn by
// the card library, each shrunk into its cell, through the window's own Draw.
// At Expert this runs at every new best, up to once a frame; the window keeps
// each card shrunk once, so the first drawing is measured apart.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <memory>

#include "game/deal.h"
#include "ui/thinking/frm_show_computer_thinking.h"

namespace gridwell {
namespace {

class FixedSource final : public ThinkingSource {
  public:
    const DeckpixBinding& Deckpix() const override { return deckpix; }
    const Solution& ComputerSolution() const override { return solution; }
    int32_t ComputerBestScore() const override { return 0; }
    const Deck& EngineDeck() const override { return deck; }
    ComputerSearchQt* Search() const override { return nullptr; }

    DeckpixBinding deckpix;
    Solution solution{};
    Deck deck{};
};

void BM_ThinkingWindowDraw(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc = 1;
    char name[] = "thinking_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    FixedSource source;
    std::string error;
    if (!source.deckpix.Load(std::string(GRIDWELL_BIN_DIR) + "/", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    source.deckpix.ckCardInit();
    Random random;
    source.deck = DeckFromGameNumber(482, random);
    {
        frmShowComputerThinking window(source);
        window.Show();
        Solution solution{};
        for (int k = 1; k <= kMoves; ++k) {
            solution[k] = static_cast<GridPosition>(k - 1);
        }
        for (auto _ : state) {
            window.Draw(solution);
            // A different arrangement each time, as the search's bests are.
            std::swap(solution[1], solution[1 + state.iterations() % kMoves]);
        }
    }
    source.deckpix.ckCardTerm();
    source.deckpix.Release();
}
BENCHMARK(BM_ThinkingWindowDraw)->Unit(benchmark::kMicrosecond);

// The first drawing of a fresh window, which shrinks each of the deal's
// sixteen cards before it lays them out; the window is made untimed.
void BM_ThinkingWindowFirstDraw(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc = 1;
    char name[] = "thinking_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    FixedSource source;
    std::string error;
    if (!source.deckpix.Load(std::string(GRIDWELL_BIN_DIR) + "/", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    source.deckpix.ckCardInit();
    Random random;
    source.deck = DeckFromGameNumber(482, random);
    Solution solution{};
    for (int k = 1; k <= kMoves; ++k) {
        solution[k] = static_cast<GridPosition>(k - 1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<frmShowComputerThinking>(source);
        state.ResumeTiming();
        window->Draw(solution);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    source.deckpix.ckCardTerm();
    source.deckpix.Release();
}
BENCHMARK(BM_ThinkingWindowFirstDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridwell
