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
#include "ui/thinking/thinking_window.h"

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

// The application, the card library and game 482's deck for one benchmark;
// Ready() is false (and the benchmark skipped) when the library does not load.
class ThinkingBench {
  public:
    explicit ThinkingBench(benchmark::State& state) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = std::make_unique<QApplication>(argc_, argv_);
        std::string error;
        if (!source.deckpix.Load(std::string(GRIDWELL_BIN_DIR) + "/", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        source.deckpix.ckCardInit();
        Random random;
        source.deck = DeckFromGameNumber(482, random);
        ready_ = true;
    }
    ~ThinkingBench() {
        if (ready_) {
            source.deckpix.ckCardTerm();
            source.deckpix.Release();
        }
    }
    bool Ready() const { return ready_; }

  private:
    // Before the source, so that the application outlives the card library.
    int argc_ = 1;
    char name_[15] = "thinking_bench";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;

  public:
    FixedSource source;

  private:
    bool ready_ = false;
};

void BM_ThinkingWindowDraw(benchmark::State& state) {
    ThinkingBench bench(state);
    if (!bench.Ready()) {
        return;
    }
    FixedSource& source = bench.source;
    {
        ThinkingWindow window(source, nullptr);
        window.show();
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
}
BENCHMARK(BM_ThinkingWindowDraw)->Unit(benchmark::kMicrosecond);

// The first drawing of a fresh window, which shrinks each of the deal's
// sixteen cards before it lays them out; the window is made untimed.
void BM_ThinkingWindowFirstDraw(benchmark::State& state) {
    ThinkingBench bench(state);
    if (!bench.Ready()) {
        return;
    }
    FixedSource& source = bench.source;
    Solution solution{};
    for (int k = 1; k <= kMoves; ++k) {
        solution[k] = static_cast<GridPosition>(k - 1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<ThinkingWindow>(source, nullptr);
        state.ResumeTiming();
        window->Draw(solution);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThinkingWindowFirstDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridwell
