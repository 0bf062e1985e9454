// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files behind the game model: the preferences file with the
// history, the player's record in the data folder (the statistics and the
// game left unfinished, storage/player_record.h) and the high-score table
// where the program keeps it. Everything is written as it changes, under
// each file's lock, so another copy of the game and a crash lose nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/game_services.h"
#include "storage/player_record.h"

namespace gridwell {

struct RecordPlaces {
    // The preferences file: a bare name lives in the player's configuration
    // folder.
    std::string PreferencesFile = kPreferencesFileName;
    // The folder of the high-score table, asked afresh for every game (it
    // follows the program folder's permissions); empty function: no table.
    std::function<std::string()> HighScoreFolder;
    // Where a line about the player's files goes that is no reason to stop
    // the player (a kept game that did not replay, moved aside): standard
    // error unless the program routes it into its log.
    std::function<void(const std::string& line)> Note;
};

class StoredGameRecord final : public GameRecord {
  public:
    explicit StoredGameRecord(RecordPlaces places);

    // The program's own start (not a chosen test game): keeps the statistics
    // and the unfinished game in the player's data folder `folder` (ending in
    // "/"; empty when there is no home) from now on.
    void OpenDataFolder(const std::string& folder);

    KeptOptions ReadOptions() override;
    void OptionChanged(GameOption which, const GameOptions& options) override;
    GameHistoryList AddToHistory(int32_t gameNumber, const GameHistoryList& history) override;
    std::optional<SavedGame> TakeKeptGame() override;
    void GameStarted(int32_t gameNumber) override;
    void MovesChanged(int32_t gameNumber, const std::vector<GridPosition>& squares,
                      bool hintTaken) override;
    void GameFinished(const FinishedGame& game) override;
    void BestPossibleFound(int total) override;
    HighScoreCheck CheckHighScore(HighScoreState& state, int16_t total) override;
    std::vector<PlayerNotice> TakeNotices() override;

    // The statistics as kept, for the Statistics window.
    PlayerRecord& Player() { return player_; }
    // What the statistics file had to say, for the window that shows them.
    void TakeStatisticsNews();

  private:
    void Tell(std::string title, std::string text);
    void TellPreferencesProblem(const FileOutcome& outcome, const char* what);
    void TakeGameNews();

    RecordPlaces places_;
    PlayerRecord player_;
    std::vector<PlayerNotice> notices_;
    // Whether the player was told that the preferences file failed: once a
    // run is enough, since a file that cannot be read is not written either.
    bool preferencesProblemTold_ = false;
};

}  // namespace gridwell
