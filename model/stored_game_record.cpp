// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stored_game_record.h"

#include <iostream>
#include <utility>

#include "storage/high_score_file.h"

namespace gridwell {
namespace {

// Carries the game model's record calls to the preferences file, the high-score file and the store
// behind `player_`, and queues news for the player. Preferences calls go through a FileForm and
// hand their outcome straight to TellPreferencesProblem; calls on `player_` leave news behind,
// which the same method collects before it returns. Both paths end in `notices_`, which fills
// until TakeNotices empties it.
constexpr const char* kStatisticsProblemTitle = "Gridwell - Statistics";
constexpr const char* kRecordProblemTitle = "Gridwell";

// The preferences as the files' functions take them.
struct FileForm {
    Preferences preferences;
    PreferenceMenuState menus;
};

// CheckedStrength and the three options that last for one run are not carried over; fields not set
// here keep FileForm's defaults.
FileForm ToFileForm(const GameOptions& options, const GameHistoryList& history) {
    FileForm form;
    form.preferences.GameHistory = history;
    form.preferences.ComputerStrength = options.ComputerStrength;
    form.preferences.CardBack = options.CardBack;
    form.menus.Sounds = options.Sounds;
    return form;
}

}  // namespace

StoredGameRecord::StoredGameRecord(RecordPlaces places) : places_(std::move(places)) {}

void StoredGameRecord::OpenDataFolder(const std::string& folder) {
    player_.Open(folder);
    TakeGameNews();
}

void StoredGameRecord::Tell(std::string title, std::string text) {
    notices_.push_back({std::move(title), std::move(text)});
}

std::vector<PlayerNotice> StoredGameRecord::TakeNotices() {
    // The exchange leaves an empty queue behind, so a notice is handed out once, in the order it
    // was told.
    return std::exchange(notices_, {});
}

// One flag covers reading and saving: after a failed read has been told, a failed save adds no
// second notice. A successful outcome leaves the flag alone.
void StoredGameRecord::TellPreferencesProblem(const FileOutcome& outcome, const char* what) {
    if (outcome || preferencesProblemTold_) {
        return;
    }
    preferencesProblemTold_ = true;
    Tell(kPreferencesProblemTitle, std::string(what) + "\n\n" + outcome.Reason);
}

void StoredGameRecord::TakeGameNews() {
    // Notes go to the `Note` callback, or to standard error when none is set; they never join the
    // player's notices.
    for (const std::string& note : player_.TakeNotes()) {
        if (places_.Note) {
            places_.Note(note);
        } else {
            std::cerr << note << '\n';
        }
    }
    if (std::string news = player_.TakeGameNews(); !news.empty()) {
        Tell(kRecordProblemTitle, std::move(news));
    }
}

void StoredGameRecord::TakeStatisticsNews() {
    // Game news is taken first, so it stands before the statistics news in the queue.
    TakeGameNews();
    if (std::string news = player_.TakeStatisticsNews(); !news.empty()) {
        Tell(kStatisticsProblemTitle, std::move(news));
    }
}

KeptOptions StoredGameRecord::ReadOptions() {
    FileForm form;
    // A failed read only adds a notice; the options are then built from whatever `form` holds.
    TellPreferencesProblem(ReadPreferences(form.preferences, form.menus, places_.PreferencesFile),
                           kPreferencesNotRead);
    KeptOptions kept;
    kept.Options.Sounds = form.menus.Sounds;
    kept.Options.ComputerStrength = form.preferences.ComputerStrength;
    kept.Options.CheckedStrength = kNoStrengthChecked;
    // The last checked item wins: with items 1 and 3 checked the result is 3, with none it stays
    // kNoStrengthChecked.
    for (int i = 0; i < kStrengthLevels; ++i) {
        if (form.menus.StrengthChecked[i]) {
            kept.Options.CheckedStrength = static_cast<int16_t>(i);
        }
    }
    kept.Options.CardBack = form.preferences.CardBack;
    kept.History = form.preferences.GameHistory;
    return kept;
}

void StoredGameRecord::OptionChanged(GameOption which, const GameOptions& options) {
    PreferenceChange change{};
    switch (which) {
        case GameOption::Sounds:
            change = PreferenceChange::Sounds;
            break;
        case GameOption::ComputerStrength:
            change = PreferenceChange::ComputerStrength;
            break;
        case GameOption::CardBack:
            change = PreferenceChange::CardBack;
            break;
        case GameOption::ShowComputerThinking:
        case GameOption::ShowStarterCard:
        case GameOption::PreviewNextCard:
            return;  // check marks of this run only
    }
    // The history goes in empty; `change` names the one preference this save is about.
    const FileForm form = ToFileForm(options, {});
    TellPreferencesProblem(
        SavePreferenceChange(change, form.preferences, form.menus, places_.PreferencesFile),
        kPreferencesNotSaved);
}

GameHistoryList StoredGameRecord::AddToHistory(int32_t gameNumber, const GameHistoryList& history) {
    FileForm form = ToFileForm({}, history);
    TellPreferencesProblem(gridwell::AddGameToHistory(gameNumber, form.preferences, form.menus,
                                                      places_.PreferencesFile),
                           kPreferencesNotSaved);
    // The call works on `form` in place, so the history is returned from there, even when the
    // outcome was a failure.
    return form.preferences.GameHistory;
}

std::optional<SavedGame> StoredGameRecord::TakeKeptGame() {
    std::optional<SavedGame> kept = player_.Resume();
    TakeGameNews();
    return kept;
}

void StoredGameRecord::GameStarted(int32_t) {
    player_.GameStarted();
    TakeGameNews();
}

void StoredGameRecord::MovesChanged(int32_t gameNumber, const std::vector<GridPosition>& squares,
                                    bool hintTaken) {
    // The copy widens the squares to int and keeps placement order; an empty list is passed on
    // too, as after the last undo.
    player_.CardsPlaced(gameNumber, std::vector<int>(squares.begin(), squares.end()), hintTaken);
    TakeGameNews();
}

void StoredGameRecord::GameFinished(const FinishedGame& game) {
    player_.GameFinished(game);
    TakeStatisticsNews();
}

void StoredGameRecord::BestPossibleFound(int total) {
    player_.BestPossibleKnown(total);
    TakeStatisticsNews();
}

HighScoreCheck StoredGameRecord::CheckHighScore(HighScoreState& state, int16_t total) {
    // Without a folder callback no file is touched and the default HighScoreCheck is the answer.
    if (!places_.HighScoreFolder) {
        return {};
    }
    // The folder is asked for anew at each check, and the file object lives only for this call.
    HighScoreFile file(places_.HighScoreFolder());
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // namespace's function.
    return gridwell::CheckHighScore(state, file, total);
}

}  // namespace gridwell
