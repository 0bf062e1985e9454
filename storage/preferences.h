// SPDX-License-Identifier: GPL-3.0-or-later
// The settings that survive from one run to the next: sounds on or off, the
// computer's strength, the five most recent games and the back of the deck.
//
// They live in the profile file "quadix.ini", section "Preferences", keys
// "Sounds", "History", "Computer Strength" and "Card Back". The file is read
// once at start-up and written as each setting changes and each game is
// dealt, so that a crash or a kill loses nothing. Each write changes only its
// own key of the file as it is at that moment, under the file's lock, so two
// copies of the game running at once keep each other's changes. In between
// the sound setting is the check mark of the Sounds menu item, and the others
// are held by Preferences, of which the program keeps one instance.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "deckpix/card_numbers.h"
#include "engine/strength.h"
#include "platform/profile/file_io.h"
#include "platform/profile/profile_document.h"
#include "storage/game_history.h"

namespace gridwell {

inline constexpr const char* kPreferencesFileName = "quadix.ini";
inline constexpr const char* kPreferencesSection = "Preferences";
// What the window says, before the reason, when the file fails a run.
inline constexpr const char* kPreferencesProblemTitle = "Preferences";
inline constexpr const char* kPreferencesNotRead =
    "The settings could not be read, so this game starts with the usual ones and "
    "cannot save its own.";
inline constexpr const char* kPreferencesNotSaved = "The settings could not be saved.";

// The back the deck shows until the player picks another of the card
// library's (kFirstCardBack..kLastCardBack).
inline constexpr int16_t kDefaultCardBack = 64;

// `back` when it is one of the library's backs, else kDefaultCardBack.
int16_t KnownCardBack(int32_t back);

// The game's own copy of what the file holds besides the sound setting.
struct Preferences {
    GameHistoryList GameHistory{};
    // 0 Beginner .. 3 Expert, 4 Fair. The strength menu sets it; the computer's search
    // reads it when a search starts.
    int16_t ComputerStrength = 0;
    // kFirstCardBack..kLastCardBack; the deck and every back drawn in play.
    int16_t CardBack = kDefaultCardBack;
};

// The menu items that show the preferences. The main window implements this
// over its real menu items (mnuSounds, mnuComputerStrength(0..4),
// mnuGameHistory(0..4)), so the check mark stays the one place the sound
// setting is kept.
class PreferenceMenus {
  public:
    virtual ~PreferenceMenus() = default;
    virtual bool SoundsChecked() const = 0;
    virtual void SetSoundsChecked(bool checked) = 0;
    // index 0..kStrengthLevels - 1
    virtual void SetStrengthChecked(int index, bool checked) = 0;
    // Sets the caption of history item `index` (0..4) and makes it visible.
    virtual void ShowGameHistoryItem(int index, const std::string& caption) = 0;
};

// The same menu items as plain values, starting as the menus are designed:
// Sounds checked, Expert checked, every history item hidden without caption.
struct PreferenceMenuState final : PreferenceMenus {
    struct HistoryItem {
        std::string Caption;
        bool Visible = false;
    };

    bool Sounds = true;
    std::array<bool, kStrengthLevels> StrengthChecked{false, false, false, true, false};
    std::array<HistoryItem, kHistoryLength> GameHistoryItems{};

    bool SoundsChecked() const override { return Sounds; }
    void SetSoundsChecked(bool checked) override { Sounds = checked; }
    void SetStrengthChecked(int index, bool checked) override { StrengthChecked[index] = checked; }
    void ShowGameHistoryItem(int index, const std::string& caption) override {
        GameHistoryItems[index] = {caption, true};
    }
};

// Start-up: reads the file (never creates it) and sets the Sounds check mark,
// GameHistory, ComputerStrength, the strength check marks and CardBack. A
// missing file, a missing key or an unreadable file (one over
// kMaxProfileFileBytes too, which is then never written) gives the defaults:
// sounds on, an empty history, Expert, back 64. A strength outside 0..4
// leaves ComputerStrength as it is and no strength item checked; a card back
// the library does not hold reads as back 64. The history items are not touched:
// AddCurrentGameToHistoryArrayAndMenu does that right after. The result is a
// failure, with the reason, only when the file exists but could not be read
// whole; a missing file is no failure.
FileOutcome ReadPreferences(Preferences& preferences, PreferenceMenus& menus,
                            std::string_view fileName = kPreferencesFileName);

// Writes "Sounds", "History" and "Computer Strength" in that order,
// then "Card Back" when the file holds it already or the back is not the
// default (a player who never picked one finds the file as before); each in
// place when its key exists, creating the file and the section when missing,
// every other line kept. The result says whether the file could be
// written, and if not why: the window tells the player (kPreferencesNotSaved).
// The program itself writes one setting at a time (SavePreferenceChange):
// writing all of them would put back what another copy has changed since.
// With no home folder nothing is written, and the result is a success: the
// player's record (player_record.h) tells the player once.
FileOutcome WritePreferences(const Preferences& preferences, const PreferenceMenus& menus,
                             std::string_view fileName = kPreferencesFileName);

// The setting the player has just changed.
enum class PreferenceChange { Sounds, ComputerStrength, CardBack };

// Right after the player changes `change` (the Sounds check mark, or
// ComputerStrength or CardBack of `preferences`): writes that one key into
// the file as it is now, under its lock (UpdateProfile), every other line as
// the file has it. The result as WritePreferences'.
FileOutcome SavePreferenceChange(PreferenceChange change, const Preferences& preferences,
                                 const PreferenceMenus& menus,
                                 std::string_view fileName = kPreferencesFileName);

// After every fresh deal (not after a replay): puts `gameNumber` at the front
// of the history the file holds now (another copy may have added its games
// since this one read it), writes it, and takes it as GameHistory, showing a
// history item for every entry that is not 0 as
// AddCurrentGameToHistoryArrayAndMenu does. When the file cannot be read or
// written, the game goes in front of GameHistory as it was, and the result
// says why.
FileOutcome AddGameToHistory(int32_t gameNumber, Preferences& preferences, PreferenceMenus& menus,
                             std::string_view fileName = kPreferencesFileName);

// The same two steps on a file's text already in memory.
void ReadPreferencesFrom(const ProfileDocument& document, Preferences& preferences,
                         PreferenceMenus& menus);
void WritePreferencesTo(ProfileDocument& document, const Preferences& preferences,
                        const PreferenceMenus& menus);

// The same in memory only: puts `gameNumber` at the front of GameHistory and
// shows a history item, captioned with its position and
// number, for every entry that is not 0. Items of empty entries are left as
// they are: once shown, an item never hides again.
void AddCurrentGameToHistoryArrayAndMenu(int32_t gameNumber, Preferences& preferences,
                                         PreferenceMenus& menus);

}  // namespace gridwell
