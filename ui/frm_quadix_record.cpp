// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own record on the main window: the statistics of finished
// games, and the unfinished game kept in the data folder across a restart.
//
// Reading the statistics waits until they are first needed, so start-up
// reads only the kept game, and a file in trouble is reported when the
// player has a game's result or the Statistics window in front of them.
#include <QLoggingCategory>

#include <algorithm>
#include <utility>

#include "storage/saved_game.h"
#include "ui/board/board_names.h"
#include "ui/frm_quadix.h"
#include "ui/services/message_box.h"
#include "ui/statistics/frm_statistics.h"

namespace gridwell {
namespace {

// A kept game that could not be resumed is no reason for a box at start-up:
// one line on standard error says where it went.
Q_LOGGING_CATEGORY(lcPlayerData, "gridwell.playerdata")

constexpr const char* kStatisticsProblemTitle = "Gridwell - Statistics";

}  // namespace

void frmQuadix::StartWithPlayerData(const std::string& folder) {
    playerDataFolder_ = folder;
    statistics_ = StatisticsFile(folder);
    if (!ResumeKeptGame()) {
        ++uncountedStarts_;
    }
}

bool frmQuadix::ResumeKeptGame() {
    if (playerDataFolder_.empty()) {
        return false;
    }
    SavedGame kept;
    const KeptFileRead read = SavedGameFile(playerDataFolder_).Read(kept);
    keptGameLocked_ = !MayWriteKeptFile(read.Status);
    if (!read.Problem.empty()) {
        qCWarning(lcPlayerData, "%s", read.Problem.c_str());
    }
    if (read.Status != KeptFileStatus::Read) {
        return false;
    }
    GameState& state = program_.State;
    state.GameNumberChosen = true;
    state.ChosenGameNumber = kept.GameNumber;
    state.ResetGame(true);
    state.Board[kHandSquare] = state.DeckOrder[state.CardIndex];
    NameBoard(*this);
    DrawCardInHand();
    // The same path as the player's clicks, so the undo history, the names
    // and the focus are what they were.
    resuming_ = true;
    for (const int square : kept.Squares) {
        PlaceNextCard(static_cast<GridPosition>(square));
    }
    resuming_ = false;
    return true;
}

void frmQuadix::SavePlayerData() {
    if (playerDataFolder_.empty()) {
        return;
    }
    if (uncountedStarts_ > 0) {
        ChangeStatistics([](GameStatistics&) {}, true);
    }
    const GameState& state = program_.State;
    SavedGame game;
    game.GameNumber = state.GameNumber;
    for (int k = 1; k <= state.MoveCount && state.CardIndex < kSquares; ++k) {
        game.Squares.push_back(state.MoveLog[k].Position);
    }
    if (!IsResumable(game)) {
        DiscardKeptGame();
        return;
    }
    if (keptGameLocked_) {
        return;
    }
    const SavedGameFile file(playerDataFolder_);
    if (const FileOutcome written = file.Write(game); !written) {
        qCWarning(lcPlayerData, "%s could not be written: %s", file.Path().c_str(),
                  written.Reason.c_str());
    }
}

void frmQuadix::DiscardKeptGame() {
    if (playerDataFolder_.empty() || keptGameLocked_) {
        return;
    }
    const SavedGameFile file(playerDataFolder_);
    if (const FileOutcome removed = file.Discard(); !removed) {
        qCWarning(lcPlayerData, "%s could not be removed: %s", file.Path().c_str(),
                  removed.Reason.c_str());
    }
}

void frmQuadix::CountFinishedGame(int total) {
    if (finishedGameCounted_) {
        return;
    }
    finishedGameCounted_ = true;
    DiscardKeptGame();
    FinishedGame game;
    game.PlayerTotal = std::clamp(total, 0, kHighestTotal);
    game.ComputerTotal = std::clamp<int>(program_.ComputerBestScore(), 0, kHighestTotal);
    game.Strength = std::clamp<int>(program_.Prefs.ComputerStrength, 0, kStrengthLevels - 1);
    if (const auto best = program_.BestPossible.ResultFor(program_.State.GameNumber);
        best && best->Total >= game.PlayerTotal && best->Total <= kHighestTotal) {
        game.BestPossible = best->Total;
    }
    ChangeStatistics([&](GameStatistics& statistics) { CountFinished(statistics, game); });
}

void frmQuadix::NoteBestPossible() {
    const GameState& state = program_.State;
    if (!finishedGameCounted_ || state.CardIndex < kSquares) {
        return;
    }
    const auto best = program_.BestPossible.ResultFor(state.GameNumber);
    if (!best || statistics_.Figures().Recent.empty() ||
        statistics_.Figures().Recent.back().BestPossible >= 0) {
        return;
    }
    ChangeStatistics(
        [&](GameStatistics& statistics) { SetLatestBestPossible(statistics, best->Total); });
}

void frmQuadix::ChangeStatistics(const std::function<void(GameStatistics&)>& change, bool quietly) {
    GameStatistics& figures = statistics_.Figures();
    figures.Started += std::exchange(uncountedStarts_, 0);
    change(figures);
    statistics_.Save();
    if (const std::string problem = statistics_.TakeProblem(); !problem.empty()) {
        if (quietly) {
            qCWarning(lcPlayerData, "%s", problem.c_str());
        } else {
            TellPlayer(this, QMessageBox::Warning, kStatisticsProblemTitle,
                       QString::fromStdString(problem));
        }
    }
    if (statisticsWindow_) {
        statisticsWindow_->Refresh();
    }
}

void frmQuadix::OnStatistics() {
    ChangeStatistics([](GameStatistics&) {});
    if (!statisticsWindow_) {
        statisticsWindow_ = new frmStatistics(statistics_, this);
    }
    statisticsWindow_->Refresh();
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

}  // namespace gridwell
