// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/player_record.h"

#include <chrono>
#include <utility>

namespace gridwell {

// Keeps the player's statistics and unfinished game in one folder while the program runs. Open
// comes first and sets up both; Resume then reads the kept game, CardsPlaced rewrites it, and
// starting or finishing a game removes it and updates the statistics. finished_ holds the game
// last counted, so that it counts once and BestPossibleKnown can complete it later. Troubles
// gather as news or notes until the Take methods hand them over and empty them.
void PlayerRecord::Open(const std::string& folder) {
    folder_ = folder;
    if (folder_.empty()) {
        Tell(kNoHomeFolder);
        return;
    }
    statistics_ = StatisticsFile(folder_);
    keepsGame_ = true;
    if (const FileOutcome made = CreateFolders(folder_); !made) {
        notes_.push_back(made.Reason);
        return;
    }
    // Never waits: a copy that has the kept game holds it for its whole run.
    keptGameLock_ = FileLock::Take(folder_ + kSavedGameFileName, std::chrono::milliseconds(0));
    // Only a busy lock stops this copy from keeping the game; a lock that fails otherwise just
    // leaves a note.
    if (keptGameLock_.Busy()) {
        keepsGame_ = false;
        Tell(kKeptGameElsewhere);
    } else if (!keptGameLock_.Held()) {
        notes_.push_back(keptGameLock_.Problem());
    }
}

std::optional<SavedGame> PlayerRecord::Resume() {
    if (!KeepsGame()) {
        return std::nullopt;
    }
    SavedGame kept;
    const KeptFileRead read = SavedGameFile(folder_).Read(kept);
    // Unlike keptGameLock_, this flag concerns the file itself: a newer or stuck one must not be
    // overwritten.
    keptGameLocked_ = !MayWriteKeptFile(read.Status);
    if (!read.Problem.empty()) {
        notes_.push_back(read.Problem);
    }
    if (read.Status != KeptFileStatus::Read) {
        return std::nullopt;
    }
    // Without this, GameFinished would return early and the resumed game would not be counted.
    finished_.reset();
    return kept;
}

void PlayerRecord::GameStarted() {
    finished_.reset();
    ForgetKeptGame();
    statistics_.Apply(CountStarted);
}

void PlayerRecord::CardsPlaced(int32_t gameNumber, const std::vector<int>& squares,
                               bool hintTaken) {
    if (!MayWriteKeptGame()) {
        return;
    }
    const SavedGame game{gameNumber, squares, hintTaken};
    // A position not worth resuming removes the file, so an older position is not left to come
    // back.
    if (!IsResumable(game)) {
        ForgetKeptGame();
        return;
    }
    const SavedGameFile file(folder_);
    // Only the first failed write is told, though later calls still try to write.
    if (const FileOutcome written = file.Write(game); !written && !keptGameFailureTold_) {
        keptGameFailureTold_ = true;
        Tell(std::string(kKeptGameNotSaved) + "\n\n" + file.Path() + ": " + written.Reason);
    }
}

void PlayerRecord::ForgetKeptGame() {
    if (!MayWriteKeptGame()) {
        return;
    }
    const SavedGameFile file(folder_);
    if (const FileOutcome removed = file.Discard(); !removed) {
        notes_.push_back(file.Path() + " could not be removed: " + removed.Reason);
    }
}

void PlayerRecord::GameFinished(const FinishedGame& game) {
    if (finished_) {
        return;
    }
    finished_ = game;
    ForgetKeptGame();
    statistics_.Apply([game](GameStatistics& figures) { CountFinished(figures, game); });
}

void PlayerRecord::BestPossibleKnown(int bestPossible) {
    // A negative BestPossible means not yet known. A best below the player's own total is ignored:
    // 90 against a total of 100, say.
    if (!finished_ || finished_->BestPossible >= 0 || bestPossible < finished_->PlayerTotal ||
        bestPossible > kHighestTotal) {
        return;
    }
    // Copied before finished_ changes, because the lambda compares it with the entry recorded
    // while the best was unknown.
    const FinishedGame ours = *finished_;
    finished_->BestPossible = bestPossible;
    statistics_.Apply([ours, bestPossible](GameStatistics& figures) {
        // Another copy may have finished a game since: the best belongs to
        // this copy's game only.
        if (!figures.Recent.empty() && figures.Recent.back() == ours) {
            SetLatestBestPossible(figures, bestPossible);
        }
    });
}

// finished_ stays set, so a game already counted is not counted again after the reset.
void PlayerRecord::ResetStatistics() {
    statistics_.Apply([](GameStatistics& figures) { figures = GameStatistics{}; });
}

void PlayerRecord::Tell(const std::string& news) {
    news_ += (news_.empty() ? "" : "\n\n") + news;
}

std::string PlayerRecord::TakeGameNews() {
    return std::exchange(news_, std::string());
}

std::vector<std::string> PlayerRecord::TakeNotes() {
    return std::exchange(notes_, {});
}

}  // namespace gridwell
