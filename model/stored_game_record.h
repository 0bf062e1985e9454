// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files behind the game model: the preferences file with the
// history, and in the player's data folder the statistics and the game left
// unfinished; the high-score table where the program keeps it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/game_services.h"
#include "storage/statistics_file.h"

namespace gridwell {

struct RecordPlaces {
    // The preferences file: a bare name lives in the player's configuration
    // folder.
    std::string PreferencesFile = kPreferencesFileName;
    // The player's data folder, ending in "/"; empty keeps neither the
    // statistics nor an unfinished game.
    std::string DataFolder;
    // The folder of the high-score table, asked afresh for every game (it
    // follows the program folder's permissions); empty: no table.
    std::function<std::string()> HighScoreFolder;
};

class StoredGameRecord final : public GameRecord {
  public:
    explicit StoredGameRecord(RecordPlaces places);

    // Keeps the statistics and the unfinished game in `folder` (ending in
    // "/"), from now on.
    void UseDataFolder(const std::string& folder);

    KeptOptions ReadOptions() override;
    void WriteOptions(const KeptOptions& kept) override;
    std::optional<SavedGame> TakeKeptGame() override;
    void GameStarted(int32_t gameNumber) override;
    void MovesChanged(int32_t gameNumber, const std::vector<GridPosition>& squares) override;
    void GameFinished(const FinishedGame& game) override;
    void BestPossibleFound(int total) override;
    HighScoreCheck CheckHighScore(HighScoreState& state, int16_t total) override;
    std::vector<PlayerNotice> TakeNotices() override;

    // The statistics as kept, for the Statistics window (read on first use).
    StatisticsFile& Statistics() { return statistics_; }
    // Applies `change` to the statistics and writes them; a problem becomes
    // a notice (on standard error only while `quietly`).
    void ChangeStatistics(const std::function<void(GameStatistics&)>& change,
                          bool quietly = false);
    // Writes what is not yet on disk (starts not counted yet); safe to call
    // more than once.
    void Flush();

  private:
    void Tell(std::string title, std::string text);
    void DiscardKeptGame();

    RecordPlaces places_;
    StatisticsFile statistics_;
    std::vector<PlayerNotice> notices_;
    bool preferencesProblemTold_ = false;
    // Games started before the statistics were first needed.
    int uncountedStarts_ = 0;
    // The kept game's file belongs to a newer version or is in the way.
    bool keptGameLocked_ = false;
};

}  // namespace gridwell
