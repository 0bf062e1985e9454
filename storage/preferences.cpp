// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/preferences.h"

#include <limits>

#include "platform/profile/profile_file.h"

namespace gridwell {

namespace {

constexpr const char* kSoundsKey = "Sounds";
constexpr const char* kHistoryKey = "History";
constexpr const char* kStrengthKey = "Computer Strength";
constexpr const char* kCardBackKey = "Card Back";
constexpr int32_t kSoundsOn = -1;
constexpr size_t kHistoryMaxLength = 254;

// The settings are 16-bit numbers; one that does not fit reads as 0.
int16_t As16Bits(int32_t value) {
    if (value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        return 0;
    }
    return static_cast<int16_t>(value);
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
    menus.SetSoundsChecked(sounds == kSoundsOn);

    preferences.GameHistory = GameHistoryFromText(GetProfileString(
        document, kPreferencesSection, kHistoryKey, "0,0,0,0,0", kHistoryMaxLength));

    const int16_t strength =
        As16Bits(GetProfileInt(document, kPreferencesSection, kStrengthKey, kExpert));
    if (strength >= 0 && strength < kStrengthLevels) {
        preferences.ComputerStrength = strength;
    }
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
    if (preferences.CardBack != kDefaultCardBack ||
        document.Find(kPreferencesSection, kCardBackKey)) {
        document.Set(kPreferencesSection, kCardBackKey, std::to_string(preferences.CardBack));
    }
}

FileOutcome ReadPreferences(Preferences& preferences, PreferenceMenus& menus,
                            std::string_view fileName) {
    // An unreadable file reads as an empty one: the defaults.
    LoadedProfile loaded = LoadProfile(fileName);
    ReadPreferencesFrom(loaded.Document, preferences, menus);
    return loaded.Outcome;
}

FileOutcome WritePreferences(const Preferences& preferences, const PreferenceMenus& menus,
                             std::string_view fileName) {
    LoadedProfile loaded = LoadProfile(fileName);
    if (!loaded.Outcome) {
        return loaded.Outcome;  // rewriting would lose the lines that could not be read
    }
    WritePreferencesTo(loaded.Document, preferences, menus);
    return SaveProfile(loaded.Document, fileName);
}

void AddCurrentGameToHistoryArrayAndMenu(int32_t gameNumber, Preferences& preferences,
                                         PreferenceMenus& menus) {
    preferences.GameHistory = WithGameInFront(preferences.GameHistory, gameNumber);
    for (int index = 0; index < kHistoryLength; ++index) {
        const int32_t entry = preferences.GameHistory[index];
        if (entry != 0) {
            menus.ShowGameHistoryItem(index, GameHistoryCaption(index + 1, entry));
        }
    }
}

}  // namespace gridwell
