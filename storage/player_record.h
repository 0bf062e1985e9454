// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record in the data folder: the statistics of the games played
// and the game left unfinished, both written as they change, so that a crash,
// a kill or a lost display loses nothing that had happened.
//
// Copies of the game running at the same time share the folder:
// - the statistics are changed by read-modify-write under their file's lock
//   (StatisticsFile), so each copy adds its games to the others';
// - the unfinished game belongs to one copy: the first to open the folder
//   takes the lock of the kept game's file and holds it for its whole run.
//   Any other copy starts a new game, tells the player why, and never
//   writes or removes the kept game (nor keeps its own).
//
// Nothing here stops the game. A file that cannot be read or written leaves
// the figures in memory; the reason waits, once a run, for the window to show
// it: TakeGameNews at once, TakeStatisticsNews when the player has a result
// or the statistics in front of them, TakeNotes on standard error only.
//
// A game model calls, in a run's order: Open (the program's start, not a
// chosen test game), Resume, then for every game GameStarted (a fresh deal
// or a replay, not a resumed game), CardsPlaced after each placement and
// each take-back, GameFinished after the sixteenth card, and
// BestPossibleKnown when the deal's best arrives after that.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/profile/file_lock.h"
#include "platform/profile/user_folders.h"
#include "storage/game_statistics.h"
#include "storage/saved_game.h"
#include "storage/statistics_file.h"

namespace gridwell {

// Told once a run, each in a message box: the copy's kept game is another's,
// and a kept game that could not be written.
inline constexpr const char* kKeptGameElsewhere =
    "Another copy of Gridwell is running and keeps the unfinished game, so this copy starts a "
    "new game, and will not keep it if you leave it unfinished.";
inline constexpr const char* kKeptGameNotSaved =
    "Your unfinished game could not be saved, so it will not be there at the next start.";

class PlayerRecord {
  public:
    // Keeps everything in memory until Open.
    PlayerRecord() = default;
    PlayerRecord(const PlayerRecord&) = delete;
    PlayerRecord& operator=(const PlayerRecord&) = delete;

    // The program's start with the player's data folder (ending in "/"),
    // called at most once. Takes this copy's hold on the kept game when no
    // other running copy has it (see KeepsGame). An empty folder means
    // there is no home: nothing is written, and kNoHomeFolder is news.
    void Open(const std::string& folder);

    const std::string& Folder() const { return folder_; }
    // This copy keeps the unfinished game: no other running copy holds the
    // kept game's lock. (A folder where no lock can be made, read-only say,
    // has no other copy writing there either.)
    bool KeepsGame() const { return !folder_.empty() && keepsGame_; }

    // The kept game to deal again and replay, when this copy holds it and it
    // can be replayed; the game then counts as neither started nor finished
    // again. A kept file that cannot be replayed is moved aside (a note), a
    // newer version's is left alone and never written.
    std::optional<SavedGame> Resume();

    // A game dealt (a replay too): counts it as started, and forgets the kept
    // game.
    void GameStarted();
    // The cards of game `gameNumber` on the board now, by square in the order
    // placed; after every placement and every take-back. With 1..15 of them
    // the game is kept (see IsResumable), else the kept game goes. A game in
    // which a hint was taken is kept with that mark.
    void CardsPlaced(int32_t gameNumber, const std::vector<int>& squares, bool hintTaken = false);
    // The sixteenth card: counts `game` once (a second call for the same game
    // does nothing) and forgets the kept game. Precondition as CountFinished.
    void GameFinished(const FinishedGame& game);
    // The deal's best possible total, found after the game ended: given to
    // that game when it is still the latest in the file and has none yet.
    void BestPossibleKnown(int bestPossible);
    // Clears every figure (the Statistics window's Reset after its question).
    void ResetStatistics();
    // The statistics, for the window that shows them and for Reset.
    StatisticsFile& Statistics() { return statistics_; }

    // What to tell the player, each reason once a run, several joined by a
    // blank line; empty when there is nothing new.
    // About the folder and the kept game: tell it now.
    std::string TakeGameNews();
    // About the statistics file: tell it with a game's result or the
    // Statistics window.
    std::string TakeStatisticsNews() { return statistics_.TakeProblem(); }
    // Worth a line on standard error only (a kept game moved aside).
    std::vector<std::string> TakeNotes();

  private:
    void Tell(const std::string& news);
    void ForgetKeptGame();
    bool MayWriteKeptGame() const { return KeepsGame() && !keptGameLocked_; }

    std::string folder_;
    StatisticsFile statistics_{""};
    FileLock keptGameLock_;
    bool keepsGame_ = false;
    // The kept game's file belongs to a newer version, or is in the way.
    bool keptGameLocked_ = false;
    bool keptGameFailureTold_ = false;
    // The game in play once it is counted as finished.
    std::optional<FinishedGame> finished_;
    std::string news_;
    std::vector<std::string> notes_;
};

}  // namespace gridwell
