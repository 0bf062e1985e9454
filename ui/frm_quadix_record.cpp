// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the player's record (storage/player_record.h):
// it tells the record what happens in the game, and shows what the record
// has to tell the player. Every decision about the files is the record's.
#include <QLoggingCategory>

#include <algorithm>
#include <vector>

#include "platform/window/dialogs.h"
#include "ui/board/board_names.h"
#include "ui/frm_quadix.h"
#include "ui/statistics/frm_statistics.h"

namespace gridwell {
namespace {

// A kept game that could not be resumed is no reason for a box at start-up:
// one line on standard error says where it went.
Q_LOGGING_CATEGORY(lcPlayerData, "gridwell.playerdata")

constexpr const char* kStatisticsProblemTitle = "Gridwell - Statistics";

// The squares of the cards on the board, in the order placed; none once the
// game is over.
std::vector<int> PlacedSquares(const GameState& state) {
    std::vector<int> squares;
    for (int k = 1; k <= state.MoveCount && state.CardIndex < kSquares; ++k) {
        squares.push_back(state.MoveLog[k].Position);
    }
    return squares;
}

}  // namespace

void frmQuadix::StartWithPlayerData(const std::string& folder) {
    record_.Open(folder);
    if (!ResumeKeptGame()) {
        record_.GameStarted();
    }
    TellRecordNews();
}

bool frmQuadix::ResumeKeptGame() {
    const std::optional<SavedGame> kept = record_.Resume();
    if (!kept) {
        return false;
    }
    GameState& state = program_.State;
    state.GameNumberChosen = true;
    state.ChosenGameNumber = kept->GameNumber;
    state.ResetGame(true);
    state.Board[kHandSquare] = state.DeckOrder[state.CardIndex];
    NameBoard(*this);
    DrawCardInHand();
    // The same path as the player's clicks, so the undo history, the names
    // and the focus are what they were.
    resuming_ = true;
    for (const int square : kept->Squares) {
        PlaceNextCard(static_cast<GridPosition>(square));
    }
    resuming_ = false;
    return true;
}

void frmQuadix::NoteGameStarted() {
    record_.GameStarted();
    TellRecordNews();
}

void frmQuadix::NoteCardsPlaced() {
    if (resuming_) {
        return;  // the kept file holds these cards already
    }
    record_.CardsPlaced(program_.State.GameNumber, PlacedSquares(program_.State));
    TellRecordNews();
}

void frmQuadix::SavePlayerData() {
    // Everything was written as it happened; this only tries again what a
    // failure may have left unwritten. The program is ending, so what went
    // wrong goes to standard error rather than into a box.
    record_.CardsPlaced(program_.State.GameNumber, PlacedSquares(program_.State));
    for (const std::string& note : record_.TakeNotes()) {
        qCWarning(lcPlayerData, "%s", note.c_str());
    }
    if (const std::string news = record_.TakeGameNews(); !news.empty()) {
        qCWarning(lcPlayerData, "%s", news.c_str());
    }
}

void frmQuadix::CountFinishedGame(int total) {
    FinishedGame game;
    game.PlayerTotal = std::clamp(total, 0, kHighestTotal);
    game.ComputerTotal = std::clamp<int>(program_.ComputerBestScore(), 0, kHighestTotal);
    game.Strength = std::clamp<int>(program_.Prefs.ComputerStrength, 0, kStrengthLevels - 1);
    if (const auto best = program_.BestPossible.ResultFor(program_.State.GameNumber);
        best && best->Total >= game.PlayerTotal && best->Total <= kHighestTotal) {
        game.BestPossible = best->Total;
    }
    record_.GameFinished(game);
    StatisticsChanged();
}

void frmQuadix::NoteBestPossible() {
    const GameState& state = program_.State;
    if (state.CardIndex < kSquares) {
        return;
    }
    if (const auto best = program_.BestPossible.ResultFor(state.GameNumber)) {
        record_.BestPossibleKnown(best->Total);
        StatisticsChanged();
    }
}

void frmQuadix::StatisticsChanged() {
    TellRecordNews();
    if (const std::string problem = record_.TakeStatisticsNews(); !problem.empty()) {
        win::MsgBox(problem, win::MsgBoxButtons::Ok, win::MsgBoxIcon::Exclamation,
                    kStatisticsProblemTitle);
    }
    if (statisticsWindow_) {
        statisticsWindow_->Refresh();
    }
}

void frmQuadix::TellRecordNews() {
    for (const std::string& note : record_.TakeNotes()) {
        qCWarning(lcPlayerData, "%s", note.c_str());
    }
    if (const std::string news = record_.TakeGameNews(); !news.empty()) {
        win::MsgBox(news, win::MsgBoxButtons::Ok, win::MsgBoxIcon::Exclamation, kProductName);
    }
}

void frmQuadix::OnStatistics() {
    // Other copies of the game may have added their games meanwhile.
    record_.Statistics().Refresh();
    StatisticsChanged();
    if (!statisticsWindow_) {
        statisticsWindow_ = new frmStatistics(record_.Statistics(), this);
    }
    statisticsWindow_->Refresh();
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

}  // namespace gridwell
