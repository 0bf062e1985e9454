// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game runs it (its thread at normal priority, the Expert
// search on its own lowered thread, the best-arrangement finder on another)
// with a competing program busy on every core. Goals: a 1 ms timer on the
// window's thread late by under 5 ms at the 99th percentile and under 10 ms
// at worst; a click on a square shown on the window's surface as quickly;
// "Best Possible" shown within 50 ms of the sixteenth card of a quick game.
// Closing the window under the same load is timed too: when it leaves the
// screen, and when its searches have ended.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include "bench/competing_load.h"
#include "bench/ui/searching_window.h"

namespace gridwell {
namespace {

void Percentiles(benchmark::State& state, std::vector<double> ms, const char* prefix) {
    std::sort(ms.begin(), ms.end());
    const std::string p(prefix);
    state.counters[p + "_median_ms"] = ms[ms.size() / 2];
    state.counters[p + "_p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters[p + "_max_ms"] = ms.back();
}

void BM_TimerLatenessUnderLoad(benchmark::State& state) {
    SearchingWindow& game = Searching();
    CompetingLoad load;
    std::vector<double> lateness;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        qint64 due = 0;
        std::function<void()> schedule = [&] {
            due = clock.nsecsElapsed() + 1'000'000LL;
            QTimer::singleShot(1, Qt::PreciseTimer, &loop, [&] {
                lateness.push_back(static_cast<double>(clock.nsecsElapsed() - due) / 1e6);
                if (lateness.size() % 1000 == 0) {
                    loop.quit();
                } else {
                    schedule();
                }
            });
        };
        schedule();
        loop.exec();
    }
    Percentiles(state, lateness, "late");
    state.counters["goal_p99_ms"] = 5;
    state.counters["goal_max_ms"] = 10;
    if (!game.program.Search->SearchRunning()) {
        state.SkipWithError("the search was not running throughout");
    }
}
BENCHMARK(BM_TimerLatenessUnderLoad)->Iterations(2)->Unit(benchmark::kMillisecond);

// A player's clicks come some way apart, and between them the window's
// thread sleeps in its event loop; clicking back to back would instead keep
// that thread busy like the competing load, and measure how the system
// shares time between busy programs rather than how quickly a click shows.
constexpr int kBetweenClicksMs = 20;

void IdleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_ClickToScreenUnderLoad(benchmark::State& state) {
    SearchingWindow& game = Searching();
    CompetingLoad load;
    std::vector<double> clicks;
    for (auto _ : state) {
        const NextPlacement next = PrepareNextPlacement(game);
        IdleFor(kBetweenClicksMs);
        QElapsedTimer clock;
        clock.start();
        ClickUntilShown(game, next);
        clicks.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    Percentiles(state, clicks, "click");
    state.counters["goal_p99_ms"] = 5;
    state.counters["goal_max_ms"] = 10;
    if (!game.program.Search->SearchRunning()) {
        state.SkipWithError("the search was not running throughout");
    }
}
BENCHMARK(BM_ClickToScreenUnderLoad)->Iterations(500)->Unit(benchmark::kMillisecond);

// A quick player: sixteen clicks kBetweenClicksMs apart on a deal never
// played before in this run, so that nothing of it is known. Timed from the
// sixteenth click until the third result button shows the deal's best total
// (given up on after kGiveUpMs, counted at that).
constexpr int kGiveUpMs = 5000;

void BM_BestPossibleAtGameEndUnderLoad(benchmark::State& state) {
    SearchingWindow& game = Searching();
    MainWindow& window = *game.window;
    CompetingLoad load;
    std::vector<double> waits;
    int32_t deal = 100000;
    for (auto _ : state) {
        window.StartGame(GameKind::SelectGame, ++deal);
        for (int p = 0; p < kSquares - 1; ++p) {
            IdleFor(kBetweenClicksMs);
            QTest::mouseClick(&window.Table(), Qt::LeftButton, Qt::NoModifier,
                              SquareRect(static_cast<GridPosition>(p)).center());
        }
        IdleFor(kBetweenClicksMs);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(&window.Table(), Qt::LeftButton, Qt::NoModifier,
                          SquareRect(kSquares - 1).center());
        while (!window.Game().Result(ResultKind::BestPossible) && clock.elapsed() < kGiveUpMs) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        }
        waits.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::vector<double> sorted = waits;
    std::sort(sorted.begin(), sorted.end());
    state.counters["games"] = static_cast<double>(waits.size());
    state.counters["best_median_ms"] = sorted[sorted.size() / 2];
    state.counters["best_max_ms"] = sorted.back();
    state.counters["games_over_50ms"] = static_cast<double>(
        std::count_if(waits.begin(), waits.end(), [](double ms) { return ms > 50.0; }));
    state.counters["goal_max_ms"] = 50;
    // The next benchmark finds a game under way, as it expects.
    window.StartGame(GameKind::SelectGame, 482);
}
BENCHMARK(BM_BestPossibleAtGameEndUnderLoad)->Iterations(90)->Unit(benchmark::kMillisecond);

// Notes how long after the clock started the watched window was hidden.
class HideWatch final : public QObject {
  public:
    explicit HideWatch(const QElapsedTimer& clock) : clock_(clock) {}
    double HiddenAtMs() const { return hiddenAtMs_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && hiddenAtMs_ < 0) {
            hiddenAtMs_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const QElapsedTimer& clock_;
    double hiddenAtMs_ = -1;
};

// Closing the window, which ends the searches' lowered threads before the
// scoring library goes. Registered last: the window does not come back.
void BM_CloseUnderLoad(benchmark::State& state) {
    SearchingWindow& game = Searching();
    CompetingLoad load;
    IdleFor(200);
    QElapsedTimer clock;
    HideWatch watch(clock);
    game.window->installEventFilter(&watch);
    for (auto _ : state) {
        clock.start();
        game.window->close();
    }
    state.counters["unload_ms"] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    state.counters["hidden_ms"] = watch.HiddenAtMs();
}
BENCHMARK(BM_CloseUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridwell
