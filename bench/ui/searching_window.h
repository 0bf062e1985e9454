// SPDX-License-Identifier: GPL-3.0-or-later
// The main window started as the program starts it on game 482, searching at
// Expert (no preferences file: the default strength), for the window
// benchmarks. One per process, made on first use and left to the process's
// end on purpose: the search's threads outlive every benchmark.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include "deckpix/card_picture.h"
#include "ui/board/table_layout.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/window_start.h"

namespace gridwell {

struct SearchingWindow {
    QTemporaryDir config;
    Program program;
    MainWindow* window = nullptr;
};

// Aborts when the window does not load or its search does not start, since
// every figure measured without them would mislead.
inline SearchingWindow& Searching() {
    static SearchingWindow* searching = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "window_bench";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
        auto* s = new SearchingWindow;
        qputenv("XDG_CONFIG_HOME", s->config.path().toLocal8Bit());
        s->program.AppFolder = AsAppFolder(GRIDWELL_BIN_DIR);
        s->program.EndProgram = [] {};
        s->window = new MainWindow(s->program);
        if (!LoadMainWindow(*s->window, {482}) || !s->program.Search->SearchRunning()) {
            std::abort();
        }
        return s;
    }();
    return *searching;
}

// The next placement of a click benchmark: the open square the card in hand
// goes to, and the point on the table a click there lands on.
struct NextPlacement {
    GridPosition square = 0;
    QPoint at;
};

// Replays the game before its last card, which would end it and stop the
// search, then says where the card in hand goes next.
inline NextPlacement PrepareNextPlacement(SearchingWindow& game) {
    const GameModel& deal = game.program.Game;
    if (deal.MovesMade() >= kSquares - 1) {
        game.window->StartGame(GameKind::Replay);
        QCoreApplication::processEvents();
    }
    NextPlacement next;
    next.square = static_cast<GridPosition>(deal.MovesMade());
    next.at = SquareRect(next.square).center();
    return next;
}

// Counts the table's paints, each seen before the table paints.
class PaintCount final : public QObject {
  public:
    explicit PaintCount(QWidget& table) { table.installEventFilter(this); }
    int64_t Paints() const { return paints_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    int64_t paints_ = 0;
};

// Clicks the square and turns the event loop until the table has painted
// the card there (a paint runs whole within one turn); returns how many turns
// that took.
inline int64_t ClickUntilShown(SearchingWindow& game, const NextPlacement& next) {
    static PaintCount* paints = new PaintCount(game.window->Table());
    const int64_t before = paints->Paints();
    QTest::mouseClick(&game.window->Table(), Qt::LeftButton, Qt::NoModifier, next.at);
    int64_t turns = 0;
    while (paints->Paints() == before || !game.program.Game.IsSquareFilled(next.square)) {
        QCoreApplication::processEvents();
        ++turns;
    }
    return turns;
}

}  // namespace gridwell
