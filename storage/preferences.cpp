// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/preferences.h"

#include <limits>

#include "platform/profile/config_folder.h"
#include "platform/profile/profile_file.h"

namespace gridwell {

namespace {

// Moves the player's settings between a profile document and the running program, where the sound
// setting sits in the menu's check mark and the rest in Preferences. Start-up goes through
// ReadPreferencesFrom, which fills both from the document. Later changes go through UpdateProfile,
// whose callback sets keys in the document it is given. SavePreferenceChange and AddGameToHistory
// fill in missing keys before they set the one that changed. ShowGameHistory copies the list to
// the menu, so it runs after GameHistory has changed.
constexpr const char* kSoundsKey = "Sounds";
constexpr const char* kHistoryKey = "History";
constexpr const char* kStrengthKey = "Computer Strength";
constexpr const char* kCardBackKey = "Card Back";
constexpr int32_t kSoundsOn = -1;
constexpr size_t kHistoryMaxLength = 254;

// The settings are 16-bit numbers; one that does not fit reads as 0.
int16_t As16Bits(int32_t value) {
    // The range is checked before the cast, because a cast alone would wrap: 65535 would turn into
    // -1, the value for sounds on. Here it gives 0, so the Sounds item ends up unchecked.
    if (value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        return 0;
    }
    return static_cast<int16_t>(value);
}

void ShowGameHistory(const Preferences& preferences, PreferenceMenus& menus) {
    for (int index = 0; index < kHistoryLength; ++index) {
        const int32_t entry = preferences.GameHistory[index];
        // An entry of 0 is an empty place and is passed over. The caption counts from 1, so 482 at
        // index 2 is captioned as position 3.
        if (entry != 0) {
            menus.ShowGameHistoryItem(index, GameHistoryCaption(index + 1, entry));
        }
    }
}

}  // namespace

int16_t KnownCardBack(int32_t back) {
    return back >= kFirstCardBack && back <= kLastCardBack ? static_cast<int16_t>(back)
                                                           : kDefaultCardBack;
}

void ReadPreferencesFrom(const ProfileDocument& document, Preferences& preferences,
                         PreferenceMenus& menus) {
    const int16_t sounds =
        As16Bits(GetProfileInt(document, kPreferencesSection, kSoundsKey, kSoundsOn));
    // Exactly -1 checks the item; 0 or 1 in the file unchecks it. A missing key falls back to
    // kSoundsOn and so checks it.
    menus.SetSoundsChecked(sounds == kSoundsOn);

    preferences.GameHistory = GameHistoryFromText(GetProfileString(
        document, kPreferencesSection, kHistoryKey, "0,0,0,0,0", kHistoryMaxLength));

    const int16_t strength =
        As16Bits(GetProfileInt(document, kPreferencesSection, kStrengthKey, kExpert));
    if (strength >= 0 && strength < kStrengthLevels) {
        preferences.ComputerStrength = strength;
    }
    // Compares with the number from the file, not with ComputerStrength, which may have kept its
    // old value. With 1 in the file, item 1 is checked and the other four are cleared; with 7, all
    // five are cleared.
    for (int index = 0; index < kStrengthLevels; ++index) {
        menus.SetStrengthChecked(index, index == strength);
    }

    preferences.CardBack =
        KnownCardBack(GetProfileInt(document, kPreferencesSection, kCardBackKey, kDefaultCardBack));
}

void WritePreferencesTo(ProfileDocument& document, const Preferences& preferences,
                        const PreferenceMenus& menus) {
    document.Set(kPreferencesSection, kSoundsKey, menus.SoundsChecked() ? "-1" : "0");
    document.Set(kPreferencesSection, kHistoryKey, GameHistoryText(preferences.GameHistory));
    document.Set(kPreferencesSection, kStrengthKey, std::to_string(preferences.ComputerStrength));
    // Once the key is in the file, the default must be written too. A player who returns to back
    // 64 would otherwise find the earlier choice again at the next start.
    if (preferences.CardBack != kDefaultCardBack ||
        document.Find(kPreferencesSection, kCardBackKey)) {
        document.Set(kPreferencesSection, kCardBackKey, std::to_string(preferences.CardBack));
    }
}

namespace {

// A file the program made holds its three keys in their order from the
// first write on. Keys already there are left as they are: another copy of
// the game may have written them.
void AddMissingKeys(ProfileDocument& document, const Preferences& preferences,
                    const PreferenceMenus& menus) {
    if (!document.Find(kPreferencesSection, kSoundsKey)) {
        document.Set(kPreferencesSection, kSoundsKey, menus.SoundsChecked() ? "-1" : "0");
    }
    if (!document.Find(kPreferencesSection, kHistoryKey)) {
        document.Set(kPreferencesSection, kHistoryKey, GameHistoryText(preferences.GameHistory));
    }
    if (!document.Find(kPreferencesSection, kStrengthKey)) {
        document.Set(kPreferencesSection, kStrengthKey,
                     std::to_string(preferences.ComputerStrength));
    }
}

}  // namespace

FileOutcome ReadPreferences(Preferences& preferences, PreferenceMenus& menus,
                            std::string_view fileName) {
    // An unreadable file reads as an empty one: the defaults.
    LoadedProfile loaded = LoadProfile(fileName);
    ReadPreferencesFrom(loaded.Document, preferences, menus);
    return loaded.Outcome;
}

FileOutcome WritePreferences(const Preferences& preferences, const PreferenceMenus& menus,
                             std::string_view fileName) {
    if (ProfileFilePath(fileName).empty()) {
        return FileOutcome::Success();  // no home: the player's record says so
    }
    return UpdateProfile(fileName, [&](ProfileDocument& document) {
        WritePreferencesTo(document, preferences, menus);
        return true;
    });
}

FileOutcome SavePreferenceChange(PreferenceChange change, const Preferences& preferences,
                                 const PreferenceMenus& menus, std::string_view fileName) {
    if (ProfileFilePath(fileName).empty()) {
        return FileOutcome::Success();
    }
    return UpdateProfile(fileName, [&](ProfileDocument& document) {
        // Runs before the switch so that a new file gets its keys in the usual order. If a
        // strength change were set first, Computer Strength would stand ahead of Sounds and
        // History.
        AddMissingKeys(document, preferences, menus);
        switch (change) {
            case PreferenceChange::Sounds:
                document.Set(kPreferencesSection, kSoundsKey, menus.SoundsChecked() ? "-1" : "0");
                break;
            case PreferenceChange::ComputerStrength:
                document.Set(kPreferencesSection, kStrengthKey,
                             std::to_string(preferences.ComputerStrength));
                break;
            // AddMissingKeys leaves this key out, so this case is what adds it, and it writes even
            // the default back.
            case PreferenceChange::CardBack:
                document.Set(kPreferencesSection, kCardBackKey,
                             std::to_string(preferences.CardBack));
                break;
        }
        return true;
    });
}

FileOutcome AddGameToHistory(int32_t gameNumber, Preferences& preferences, PreferenceMenus& menus,
                             std::string_view fileName) {
    FileOutcome written = FileOutcome::Success();
    if (!ProfileFilePath(fileName).empty()) {
        written = UpdateProfile(fileName, [&](ProfileDocument& document) {
            // The history as the file has it now: another copy of the game
            // may have added its own games since this one read it.
            preferences.GameHistory = GameHistoryFromText(GetProfileString(
                document, kPreferencesSection, kHistoryKey, "0,0,0,0,0", kHistoryMaxLength));
            // With 3,0,0,0,0 in memory and 7,3,0,0,0 in the file, game 9 gives 9,7,3,0,0, so the
            // other copy's game 7 is kept.
            preferences.GameHistory = WithGameInFront(preferences.GameHistory, gameNumber);
            AddMissingKeys(document, preferences, menus);
            document.Set(kPreferencesSection, kHistoryKey,
                         GameHistoryText(preferences.GameHistory));
            return true;
        });
    }
    if (!written) {
        preferences.GameHistory = WithGameInFront(preferences.GameHistory, gameNumber);
    }
    ShowGameHistory(preferences, menus);
    return written;
}

void AddCurrentGameToHistoryArrayAndMenu(int32_t gameNumber, Preferences& preferences,
                                         PreferenceMenus& menus) {
    // The list changes first because the menu is filled from it. With an empty history, game 482
    // becomes entry 0 and shows as position 1, and the other items are not touched.
    preferences.GameHistory = WithGameInFront(preferences.GameHistory, gameNumber);
    ShowGameHistory(preferences, menus);
}

}  // namespace gridwell
