// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file read at start-up and written as the settings change,
// and the history items of the Game menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/profile/profile_file.h"
#include "storage/preferences.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Checks how an ini file becomes settings and menu state, and how these go back into it. The
// fixture points XDG_CONFIG_HOME at a temporary folder, so reading and writing work on a file that
// the test can prepare and inspect as plain text. Tables hold the stored text with the values
// expected after reading and, where it matters, after writing; the parameterised tests take each
// row through the same steps. The later tests save one change at a time, with two sets of settings
// sharing one file, to show which keys a save may touch.
constexpr int kNoStrength = -1;

class PreferencesTest : public ::testing::Test {
  protected:
    std::string IniPath() const { return temp_.Path() + "config/gridwell/quadix.ini"; }
    // Makes the folder first, as the fixture itself creates nothing below the temporary folder; a
    // folder that already exists is no error.
    void PutIni(const std::string& text) {
        std::filesystem::create_directories(temp_.Path() + "config/gridwell");
        WriteFile(IniPath(), text);
    }

    TempFolder temp_;
    // Depends on temp_ being declared above it. Members are destroyed in reverse, so the
    // variable's scope ends before the folder's does.
    ScopedEnvironment config_{"XDG_CONFIG_HOME", temp_.Path() + "config"};
    Preferences preferences_;
    PreferenceMenuState menus_;
};

struct ReadCase {
    const char* label;
    std::optional<std::string> file;  // nothing: no file at all
    bool sounds;
    int strengthChecked;  // the one checked item, or kNoStrength
    // Kept apart from strengthChecked because the two can differ: a stored 7 is read as strength 0
    // with no item checked, while text that is no number gives 0 with item 0 checked.
    int16_t strength;
    GameHistoryList history;
    // The three values as the next shutdown writes them.
    const char* soundsWritten;
    const char* historyWritten;
    const char* strengthWritten;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase; without it a failing row would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.label;
}

// Sounds are stored as -1 for on and 0 for off, so a 1 reads as off and is written back as 0. In
// History a sixth number is dropped and missing ones become 0, yet a value of a single character
// is ignored altogether: "5,6" gives 5,6,0,0,0 but "7" gives five zeros. Halves round to the even
// neighbour, so 1.5 and 2.5 both become 2. Section and key names match in any letter case.
const ReadCase kReadCases[] = {
    {"no file", std::nullopt, true, 3, 3, {}, "-1", "0,0,0,0,0", "3"},
    {"empty section", "[Preferences]\n", true, 3, 3, {}, "-1", "0,0,0,0,0", "3"},
    {"sounds 1 is off", "[Preferences]\nSounds=1\n", false, 3, 3, {}, "0", "0,0,0,0,0", "3"},
    {"six numbers",
     "[Preferences]\nHistory=12,34,56,78,90,99\n",
     true,
     3,
     3,
     {12, 34, 56, 78, 90},
     "-1",
     "12,34,56,78,90",
     "3"},
    {"ties to even",
     "[Preferences]\nHistory=1.5,2.5,0,0,0\n",
     true,
     3,
     3,
     {2, 2, 0, 0, 0},
     "-1",
     "2,2,0,0,0",
     "3"},
    {"strength 7",
     "[Preferences]\nComputer Strength=7\n",
     true,
     kNoStrength,
     0,
     {},
     "-1",
     "0,0,0,0,0",
     "0"},
    {"strength 1", "[preferences]\ncomputer strength=1\n", true, 1, 1, {}, "-1", "0,0,0,0,0", "1"},
    {"strength 4 is Fair",
     "[Preferences]\nComputer Strength=4\n",
     true,
     4,
     4,
     {},
     "-1",
     "0,0,0,0,0",
     "4"},
    {"two fields",
     "[Preferences]\nHistory=5,6\n",
     true,
     3,
     3,
     {5, 6, 0, 0, 0},
     "-1",
     "5,6,0,0,0",
     "3"},
    {"one character", "[Preferences]\nHistory=7\n", true, 3, 3, {}, "-1", "0,0,0,0,0", "3"},
    // Numbers too wide for their setting read as 0: 65535 would be -1 (on)
    // and 65539 would be 3 (Expert) if they were cut to 16 bits.
    {"too wide",
     "[Preferences]\nSounds=65535\nComputer Strength=65539\nHistory=3000000000,4\n",
     false,
     0,
     0,
     {0, 4, 0, 0, 0},
     "0",
     "0,4,0,0,0",
     "0"},
    {"not numbers",
     "[Preferences]\nSounds=on\nComputer Strength=x\nHistory=x,y\n",
     false,
     0,
     0,
     {},
     "0",
     "0,0,0,0,0",
     "0"},
};

class ReadPreferencesTest : public PreferencesTest,
                            public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadPreferencesTest, ReadsThenWritesBack) {
    const ReadCase& c = GetParam();
    if (c.file) {
        PutIni(*c.file);
    }
    ReadPreferences(preferences_, menus_);
    EXPECT_EQ(menus_.Sounds, c.sounds);
    for (int index = 0; index < kStrengthLevels; ++index) {
        // With kNoStrength, -1 equals no index, so the loop then requires every item to be
        // unchecked.
        EXPECT_EQ(menus_.StrengthChecked[index], index == c.strengthChecked) << index;
    }
    EXPECT_EQ(preferences_.ComputerStrength, c.strength);
    EXPECT_EQ(preferences_.GameHistory, c.history);
    EXPECT_EQ(std::filesystem::exists(IniPath()), c.file.has_value());  // reading creates nothing

    ASSERT_TRUE(WritePreferences(preferences_, menus_));
    // Looks the values up instead of comparing the text, because the rows differ in which keys
    // they hold and how these are spelled.
    const ProfileDocument written = LoadProfile(IniPath()).Document;
    EXPECT_EQ(GetProfileString(written, "Preferences", "Sounds", "", 254), c.soundsWritten);
    EXPECT_EQ(GetProfileString(written, "Preferences", "History", "", 254), c.historyWritten);
    EXPECT_EQ(GetProfileString(written, "Preferences", "Computer Strength", "", 254),
              c.strengthWritten);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadPreferencesTest, ::testing::ValuesIn(kReadCases));

TEST_F(PreferencesTest, FirstRunShowsOneHistoryItemAndCreatesTheFileInKeyOrder) {
    ReadPreferences(preferences_, menus_);
    AddCurrentGameToHistoryArrayAndMenu(482, preferences_, menus_);
    EXPECT_EQ(menus_.GameHistoryItems[0].Caption, "&1 Game #482");
    EXPECT_TRUE(menus_.GameHistoryItems[0].Visible);
    // The other four entries are still 0, which stands for no game, so their items stay hidden.
    for (int index = 1; index < kHistoryLength; ++index) {
        EXPECT_FALSE(menus_.GameHistoryItems[index].Visible) << index;
    }
    ASSERT_TRUE(WritePreferences(preferences_, menus_));
    EXPECT_EQ(ReadFile(IniPath()),
              "[Preferences]\nSounds=-1\nHistory=482,0,0,0,0\nComputer Strength=3\n");
}

TEST_F(PreferencesTest, WriteChangesOnlyTheThreeValues) {
    // The same key names appear under [Window] and [Other] to catch a write into the wrong
    // section. The right section uses other letter case, spaces around one equals sign, a comment
    // and a key unknown to the game.
    PutIni(
        "; Gridwell\r\n"
        "[Window]\r\n"
        "Sounds=keep\r\n"
        "\r\n"
        "[PREFERENCES]\r\n"
        "SOUNDS = 1\r\n"
        "; recent games\r\n"
        "history=12,34,56,78,90,99\r\n"
        "Colour=green\r\n"
        "\r\n"
        "[Other]\r\n"
        "Computer Strength=1\r\n");
    ReadPreferences(preferences_, menus_);
    ASSERT_TRUE(WritePreferences(preferences_, menus_));
    // Existing keys keep their spelling, spacing and place: "SOUNDS = 1" becomes "SOUNDS = 0", and
    // the history loses its sixth number. The missing strength goes after the section's last line,
    // before the blank line that parts it from [Other], and the line ends stay CRLF.
    EXPECT_EQ(ReadFile(IniPath()),
              "; Gridwell\r\n"
              "[Window]\r\n"
              "Sounds=keep\r\n"
              "\r\n"
              "[PREFERENCES]\r\n"
              "SOUNDS = 0\r\n"
              "; recent games\r\n"
              "history=12,34,56,78,90\r\n"
              "Colour=green\r\n"
              "Computer Strength=3\r\n"
              "\r\n"
              "[Other]\r\n"
              "Computer Strength=1\r\n");
}

TEST_F(PreferencesTest, UnwritableConfigFolderKeepsTheGameGoing) {
    WriteFile(temp_.Path() + "plain", "x");
    // Overrides the fixture's variable for this test. The configuration folder is now a plain
    // file, so no folder can be made beneath it.
    ScopedEnvironment config("XDG_CONFIG_HOME", temp_.Path() + "plain");
    ReadPreferences(preferences_, menus_);
    EXPECT_EQ(preferences_.ComputerStrength, kExpert);
    const FileOutcome outcome = WritePreferences(preferences_, menus_);
    EXPECT_FALSE(outcome);
    // A failed outcome has to carry a reason, not just test as false.
    EXPECT_FALSE(outcome.Reason.empty());
}

TEST_F(PreferencesTest, UnreadableFileGivesDefaultsAndIsNotReplaced) {
    std::filesystem::create_directories(IniPath());  // a folder where the file should be
    // Starts from the opposite of the default, so the true expected below can come from nothing
    // but ReadPreferences.
    menus_.Sounds = false;
    ReadPreferences(preferences_, menus_);
    EXPECT_TRUE(menus_.Sounds);
    EXPECT_FALSE(WritePreferences(preferences_, menus_));
    EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
}

struct HistoryCase {
    const char* label;
    const char* stored;  // the "History" value read at start-up
    // Added one after another, as each addition reorders the list that the next one finds.
    std::vector<int32_t> games;
    GameHistoryList history;
    std::array<const char*, kHistoryLength> captions;  // nullptr: hidden
};

void PrintTo(const HistoryCase& c, std::ostream* os) {
    *os << c.label;
}

// A new game goes to the front, and a listed one moves there instead of appearing twice. From
// 1,2,3,4,5, adding 6 pushes out the 5 and gives 6,1,2,3,4; adding 3 then gives 3,6,1,2,4. Zeros
// shift along like games, so 5,0,7,0,0 with 9 added becomes 9,5,0,7,0. In the last row, 8 moves
// the 3 to third place and shows that item; adding 3 empties the place, but the item stays.
const HistoryCase kHistoryCases[] = {
    {"7 8 7",
     "0,0,0,0,0",
     {7, 8, 7},
     {7, 8, 0, 0, 0},
     {"&1 Game #7", "&2 Game #8", nullptr, nullptr, nullptr}},
    {"full then new then listed",
     "1,2,3,4,5",
     {6, 3},
     {3, 6, 1, 2, 4},
     {"&1 Game #3", "&2 Game #6", "&3 Game #1", "&4 Game #2", "&5 Game #4"}},
    {"gaps stay hidden",
     "5,0,7,0,0",
     {9},
     {9, 5, 0, 7, 0},
     {"&1 Game #9", "&2 Game #5", nullptr, "&4 Game #7", nullptr}},
    // An item once shown is never hidden again and keeps its old caption.
    {"emptied entry keeps its item",
     "0,3,0,0,0",
     {8, 3},
     {3, 8, 0, 0, 0},
     {"&1 Game #3", "&2 Game #8", "&3 Game #3", nullptr, nullptr}},
};

class HistoryMenuTest : public PreferencesTest,
                        public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryMenuTest, ItemsFollowTheHistory) {
    const HistoryCase& c = GetParam();
    PutIni(std::string("[Preferences]\nHistory=") + c.stored + "\n");
    ReadPreferences(preferences_, menus_);
    for (const int32_t game : c.games) {
        AddCurrentGameToHistoryArrayAndMenu(game, preferences_, menus_);
    }
    EXPECT_EQ(preferences_.GameHistory, c.history);
    for (int index = 0; index < kHistoryLength; ++index) {
        const auto& item = menus_.GameHistoryItems[index];
        EXPECT_EQ(item.Visible, c.captions[index] != nullptr) << index;
        // An item that was never shown must have an empty caption as well as being hidden.
        EXPECT_EQ(item.Caption, c.captions[index] ? c.captions[index] : "") << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryMenuTest, ::testing::ValuesIn(kHistoryCases));

// The card back: what start-up reads, then the file after a shutdown that
// chose `chosen` (0: the back read is kept), every line but its own as it was.
struct CardBackCase {
    const char* label;
    const char* file;
    int16_t read;
    int16_t chosen;
    const char* written;
};

void PrintTo(const CardBackCase& c, std::ostream* os) {
    *os << c.label;
}

// The Card Back under [Other] is a decoy: the game's own section has none, so reading must give 64
// and not 60.
constexpr const char* kOtherLines =
    "; mine\r\n[Preferences]\r\nSounds=-1\r\nHistory=482,0,0,0,0\r\n"
    "Computer Strength=3\r\n\r\n[Other]\r\nCard Back=60\r\n";

// Values outside the known backs, such as 51 or 69, read as the default 64. The default is left
// unwritten while the key is missing, but a key already in the file is updated: after 55, choosing
// 64 has to be written or the next start would read 55 again. For the same reason an unknown value
// is replaced by 64 even when nothing was chosen.
const CardBackCase kCardBackCases[] = {
    {"missing is 64 and stays unwritten", kOtherLines, 64, 0, kOtherLines},
    {"a choice is added to its section", kOtherLines, 64, 53,
     "; mine\r\n[Preferences]\r\nSounds=-1\r\nHistory=482,0,0,0,0\r\n"
     "Computer Strength=3\r\nCard Back=53\r\n\r\n[Other]\r\nCard Back=60\r\n"},
    {"kept in place", "[Preferences]\nCard Back = 68\nSounds=-1\n", 68, 0,
     "[Preferences]\nCard Back = 68\nSounds=-1\nHistory=0,0,0,0,0\nComputer Strength=3\n"},
    {"back to 64 is written", "[Preferences]\nCard Back=55\n", 55, 64,
     "[Preferences]\nCard Back=64\nSounds=-1\nHistory=0,0,0,0,0\nComputer Strength=3\n"},
    {"a face is unknown", "[Preferences]\nCard Back=51\n", 64, 0,
     "[Preferences]\nCard Back=64\nSounds=-1\nHistory=0,0,0,0,0\nComputer Strength=3\n"},
    {"past the last back", "[Preferences]\nCard Back=69\n", 64, 0,
     "[Preferences]\nCard Back=64\nSounds=-1\nHistory=0,0,0,0,0\nComputer Strength=3\n"},
    {"not a number", "[Preferences]\nCard Back=blue\n", 64, 0,
     "[Preferences]\nCard Back=64\nSounds=-1\nHistory=0,0,0,0,0\nComputer Strength=3\n"},
};

class CardBackTest : public PreferencesTest, public ::testing::WithParamInterface<CardBackCase> {};

TEST_P(CardBackTest, ReadsUnknownAsDefaultAndWritesOnlyItsOwnLine) {
    const CardBackCase& c = GetParam();
    PutIni(c.file);
    ReadPreferences(preferences_, menus_);
    EXPECT_EQ(preferences_.CardBack, c.read);
    // A zero leaves the back as it was read, so those rows show what a plain read and write does
    // to the file.
    if (c.chosen != 0) {
        preferences_.CardBack = c.chosen;
    }
    ASSERT_TRUE(WritePreferences(preferences_, menus_));
    EXPECT_EQ(ReadFile(IniPath()), c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardBackTest, ::testing::ValuesIn(kCardBackCases));

TEST_F(PreferencesTest, ChosenCardBackSurvivesARestart) {
    // The default comes last on purpose. By then the file holds another back, so leaving the key
    // untouched would bring that one back; tried first, the default would pass even if it were
    // never written.
    for (const int16_t back : {kFirstCardBack, kLastCardBack, kDefaultCardBack}) {
        preferences_.CardBack = back;
        ASSERT_TRUE(WritePreferences(preferences_, menus_));
        // Fresh objects stand for the new run, so the back can reach them through the file alone.
        Preferences restarted;
        PreferenceMenuState menus;
        ReadPreferences(restarted, menus);
        EXPECT_EQ(restarted.CardBack, back);
    }
}

// Two copies of the game, each with the settings it read at its start. Each
// wrote all of them at its end, so the copy that quit last put back what the
// other had changed: one copy's settings and games were lost. Each change
// now writes only its own key into the file as it is.
TEST_F(PreferencesTest, TwoCopiesKeepEachOthersChanges) {
    PutIni("; mine\n[Preferences]\nSounds=-1\nHistory=7,0,0,0,0\nComputer Strength=3\n");
    Preferences first;
    PreferenceMenuState firstMenus;
    Preferences second;
    PreferenceMenuState secondMenus;
    // Both copies read before either changes anything, so from here on each holds values that the
    // other's saves make stale.
    ReadPreferences(first, firstMenus);
    ReadPreferences(second, secondMenus);

    ASSERT_TRUE(AddGameToHistory(11, first, firstMenus));
    ASSERT_TRUE(AddGameToHistory(22, second, secondMenus));
    // The second copy had read just the 7, so the 11 must come from the file: adding a game starts
    // from the stored list, not from the copy's own.
    EXPECT_EQ(second.GameHistory, (GameHistoryList{22, 11, 7, 0, 0})) << "the other's game too";
    EXPECT_EQ(secondMenus.GameHistoryItems[1].Caption, "&2 Game #11");
    firstMenus.Sounds = false;
    // The second copy still has sounds on in its menu state. Its two saves below must leave this 0
    // alone.
    ASSERT_TRUE(SavePreferenceChange(PreferenceChange::Sounds, first, firstMenus));
    second.ComputerStrength = 1;
    ASSERT_TRUE(SavePreferenceChange(PreferenceChange::ComputerStrength, second, secondMenus));
    second.CardBack = 60;
    ASSERT_TRUE(SavePreferenceChange(PreferenceChange::CardBack, second, secondMenus));
    // The first copy last knew 11,7 and strength 3. The stored list makes the result 33,22,11,7,0,
    // and the strength stays at the second copy's 1.
    ASSERT_TRUE(AddGameToHistory(33, first, firstMenus));

    EXPECT_EQ(ReadFile(IniPath()),
              "; mine\n[Preferences]\nSounds=0\nHistory=33,22,11,7,0\nComputer Strength=1\n"
              "Card Back=60\n");
}

// The file a new player's first game makes holds the three keys in their
// order, as it did when they were all written at the end of a run; a change
// adds no key that the file holds already.
TEST_F(PreferencesTest, TheFirstWriteMakesTheWholeFile) {
    ReadPreferences(preferences_, menus_);  // no file: the defaults
    ASSERT_TRUE(AddGameToHistory(11, preferences_, menus_));
    EXPECT_EQ(ReadFile(IniPath()),
              "[Preferences]\nSounds=-1\nHistory=11,0,0,0,0\nComputer Strength=3\n");

    // Replaces the file behind the settings in memory, which still hold the game 11 and strength
    // 3.
    PutIni("[Preferences]\nComputer Strength=1\n");
    menus_.Sounds = false;
    ASSERT_TRUE(SavePreferenceChange(PreferenceChange::Sounds, preferences_, menus_));
    // Saving the sounds also adds the missing history, taken from memory, after the line already
    // there. The stored strength of 1 stays although memory says 3, because that key was present
    // and was not the one changed.
    EXPECT_EQ(ReadFile(IniPath()),
              "[Preferences]\nComputer Strength=1\nSounds=0\nHistory=11,0,0,0,0\n");
}

TEST_F(PreferencesTest, AHistoryThatCannotBeWrittenStillShowsTheGame) {
    std::filesystem::create_directories(IniPath());  // a folder where the file belongs
    const FileOutcome written = AddGameToHistory(11, preferences_, menus_);
    EXPECT_FALSE(written);
    // The list and the menu are updated even though the outcome reports a failure, so the player
    // can still pick the game during this run.
    EXPECT_EQ(preferences_.GameHistory, (GameHistoryList{11, 0, 0, 0, 0}));
    EXPECT_TRUE(menus_.GameHistoryItems[0].Visible);
    EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
}

}  // namespace
}  // namespace gridwell
