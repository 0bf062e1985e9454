// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stored_game_record.h"

#include <iostream>
#include <utility>

#include "storage/high_score_file.h"

namespace gridwell {
namespace {

constexpr const char* kStatisticsProblemTitle = "Gridwell - Statistics";

}  // namespace

StoredGameRecord::StoredGameRecord(RecordPlaces places)
    : places_(std::move(places)), statistics_(places_.DataFolder) {}

void StoredGameRecord::UseDataFolder(const std::string& folder) {
    places_.DataFolder = folder;
    statistics_ = StatisticsFile(folder);
}

void StoredGameRecord::Tell(std::string title, std::string text) {
    notices_.push_back({std::move(title), std::move(text)});
}

std::vector<PlayerNotice> StoredGameRecord::TakeNotices() {
    return std::exchange(notices_, {});
}

KeptOptions StoredGameRecord::ReadOptions() {
    Preferences preferences;
    PreferenceMenuState menus;
    const FileOutcome read = ReadPreferences(preferences, menus, places_.PreferencesFile);
    if (!read && !preferencesProblemTold_) {
        preferencesProblemTold_ = true;
        Tell(kPreferencesProblemTitle, std::string(kPreferencesNotRead) + "\n\n" + read.Reason);
    }
    KeptOptions kept;
    kept.Options.Sounds = menus.Sounds;
    kept.Options.ComputerStrength = preferences.ComputerStrength;
    kept.Options.CheckedStrength = kNoStrengthChecked;
    for (int i = 0; i < kStrengthLevels; ++i) {
        if (menus.StrengthChecked[i]) {
            kept.Options.CheckedStrength = static_cast<int16_t>(i);
        }
    }
    kept.Options.CardBack = preferences.CardBack;
    kept.History = preferences.GameHistory;
    return kept;
}

void StoredGameRecord::WriteOptions(const KeptOptions& kept) {
    Preferences preferences;
    preferences.GameHistory = kept.History;
    preferences.ComputerStrength = kept.Options.ComputerStrength;
    preferences.CardBack = kept.Options.CardBack;
    PreferenceMenuState menus;
    menus.Sounds = kept.Options.Sounds;
    const FileOutcome written = WritePreferences(preferences, menus, places_.PreferencesFile);
    if (!written && !preferencesProblemTold_) {
        preferencesProblemTold_ = true;
        Tell(kPreferencesProblemTitle, std::string(kPreferencesNotSaved) + "\n\n" + written.Reason);
    }
}

std::optional<SavedGame> StoredGameRecord::TakeKeptGame() {
    if (places_.DataFolder.empty()) {
        return std::nullopt;
    }
    SavedGame kept;
    const KeptFileRead read = SavedGameFile(places_.DataFolder).Read(kept);
    keptGameLocked_ = !MayWriteKeptFile(read.Status);
    if (!read.Problem.empty()) {
        std::cerr << read.Problem << '\n';
    }
    if (read.Status != KeptFileStatus::Read) {
        return std::nullopt;
    }
    return kept;
}

void StoredGameRecord::DiscardKeptGame() {
    if (places_.DataFolder.empty() || keptGameLocked_) {
        return;
    }
    const SavedGameFile file(places_.DataFolder);
    if (const FileOutcome removed = file.Discard(); !removed) {
        std::cerr << file.Path() << " could not be removed: " << removed.Reason << '\n';
    }
}

void StoredGameRecord::GameStarted(int32_t) {
    DiscardKeptGame();
    ++uncountedStarts_;
}

void StoredGameRecord::MovesChanged(int32_t gameNumber, const std::vector<GridPosition>& squares) {
    if (places_.DataFolder.empty()) {
        return;
    }
    SavedGame game;
    game.GameNumber = gameNumber;
    game.Squares.assign(squares.begin(), squares.end());
    if (!IsResumable(game)) {
        DiscardKeptGame();
        return;
    }
    if (keptGameLocked_) {
        return;
    }
    const SavedGameFile file(places_.DataFolder);
    if (const FileOutcome written = file.Write(game); !written) {
        std::cerr << file.Path() << " could not be written: " << written.Reason << '\n';
    }
}

void StoredGameRecord::GameFinished(const FinishedGame& game) {
    DiscardKeptGame();
    ChangeStatistics([&](GameStatistics& statistics) { CountFinished(statistics, game); });
}

void StoredGameRecord::BestPossibleFound(int total) {
    if (places_.DataFolder.empty() || statistics_.Figures().Recent.empty() ||
        statistics_.Figures().Recent.back().BestPossible >= 0) {
        return;
    }
    ChangeStatistics(
        [&](GameStatistics& statistics) { SetLatestBestPossible(statistics, total); });
}

void StoredGameRecord::ChangeStatistics(const std::function<void(GameStatistics&)>& change,
                                        bool quietly) {
    GameStatistics& figures = statistics_.Figures();
    figures.Started += std::exchange(uncountedStarts_, 0);
    change(figures);
    statistics_.Save();
    if (const std::string problem = statistics_.TakeProblem(); !problem.empty()) {
        if (quietly) {
            std::cerr << problem << '\n';
        } else {
            Tell(kStatisticsProblemTitle, problem);
        }
    }
}

void StoredGameRecord::Flush() {
    if (!places_.DataFolder.empty() && uncountedStarts_ > 0) {
        ChangeStatistics([](GameStatistics&) {}, true);
    }
}

HighScoreCheck StoredGameRecord::CheckHighScore(HighScoreState& state, int16_t total) {
    if (!places_.HighScoreFolder) {
        return {};
    }
    HighScoreFile file(places_.HighScoreFolder());
    return gridwell::CheckHighScore(state, file, total);
}

}  // namespace gridwell
