// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of persistence: the preferences read into and
// written from its real menu items, and High Scores from its Options menu.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>
#include <filesystem>
#include <string>

#include "storage/high_score_file.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/scores/high_scores_dialog.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

// Checks both directions between quadix.ini and the main window's menus, and then the High Scores
// window opened from its menu. The preference tests put the file in place before Open, because it
// is read at start-up, and start game 9 so that the history gains a known number. The high-score
// test works through HighScoreRank instead: a rank above 0 means an entry still waits for its
// name, and it must survive closing the window until OK saves it.
struct HistoryItem {
    bool shown;
    std::string caption;
};

// One file and what the menus must show after reading it. The marks and the strength are given
// separately because they can disagree: a strength of 7 leaves no item marked while the option
// becomes 0.
struct PreferencesCase {
    const char* name;
    const char* file;  // nullptr: no file
    bool sounds;
    std::array<bool, kStrengthLevels> strengthChecked;
    int16_t strength;
    // The Game menu's history items after the first game, number 9.
    std::array<HistoryItem, 5> history;
};

// GoogleTest finds this overload by the argument's type and uses it to print the case by name
// instead of as raw bytes.
void PrintTo(const PreferencesCase& c, std::ostream* out) {
    *out << c.name;
}

// The caption is not compared for an item that is not shown. This must stand above the cases,
// which copy it while the file's globals are initialised in order.
const HistoryItem kHidden{false, ""};

// Only -1 or a missing key gives sounds here; Sounds=1 reads as off. Game 9 pushes the history
// along, so 5,0,7,0,0 becomes 9,5,0,7,0: a zero hides its item but keeps its place, and game 7
// stays number 4 in the menu. A missing strength gives 3, and keys in small letters are read as
// well.
const PreferencesCase kPreferencesCases[] = {
    {"FirstRunWithoutFile",
     nullptr,
     true,
     {false, false, false, true, false},
     3,
     {HistoryItem{true, "&1 Game #9"}, kHidden, kHidden, kHidden, kHidden}},
    {"SoundsOneHistoryWithGaps",
     "[Preferences]\nSounds=1\nHistory=5,0,7,0,0\nComputer Strength=1\n",
     false,
     {false, true, false, false, false},
     1,
     {HistoryItem{true, "&1 Game #9"}, HistoryItem{true, "&2 Game #5"}, kHidden,
      HistoryItem{true, "&4 Game #7"}, kHidden}},
    {"StrengthOutOfRange",
     "[preferences]\nsounds=-1\ncomputer strength=7\n",
     true,
     {false, false, false, false, false},
     0,
     {HistoryItem{true, "&1 Game #9"}, kHidden, kHidden, kHidden, kHidden}},
    {"Fair",
     "[Preferences]\nComputer Strength=4\n",
     true,
     {false, false, false, false, true},
     4,
     {HistoryItem{true, "&1 Game #9"}, kHidden, kHidden, kHidden, kHidden}},
};

class PreferencesOnTheMenus : public MainWindowTest {
  protected:
    // The file the main window reads at start-up, in the test's own
    // configuration folder.
    std::string IniPath() const { return folder_.File("config") + "/gridwell/quadix.ini"; }
    // Removing the old file first makes nullptr mean that there is no file at all; remove does not
    // fail when there was none.
    void PutIni(const char* text) {
        std::filesystem::remove(IniPath());
        if (text != nullptr) {
            WriteFile(IniPath(), text);
        }
    }
    // A hidden history item is one taken out of the Game menu, so membership is tested and not the
    // action's visible flag.
    bool InGameMenu(const QAction* item) { return Window().Menus().Game->actions().contains(item); }
};

class MenusFromPreferences : public PreferencesOnTheMenus,
                             public ::testing::WithParamInterface<PreferencesCase> {};

TEST_P(MenusFromPreferences, ReadingSetsTheMenusAndTheFirstGameShowsInTheHistory) {
    const PreferencesCase& c = GetParam();
    PutIni(c.file);
    Open(9);
    const MainMenus& menus = Window().Menus();

    EXPECT_EQ(menus.Sounds->isChecked(), c.sounds);
    // The mark and the option are separate values that must agree after reading.
    EXPECT_EQ(Game().Options().Sounds, c.sounds);
    for (int i = 0; i < kStrengthLevels; ++i) {
        EXPECT_EQ(menus.Strength[i]->isChecked(), c.strengthChecked[i]) << i;
    }
    EXPECT_EQ(Game().Options().ComputerStrength, c.strength);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(InGameMenu(menus.History[k]), c.history[k].shown);
        if (c.history[k].shown) {
            EXPECT_EQ(menus.History[k]->text().toStdString(), c.history[k].caption);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MenusFromPreferences, ::testing::ValuesIn(kPreferencesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesOnTheMenus, WritingTakesTheSoundsMarkFromTheMenu) {
    PutIni("[Preferences]\nSounds=-1\nHistory=5,0,7,0,0\nComputer Strength=1\n");
    Open(9);
    ASSERT_TRUE(Window().Menus().Sounds->isChecked());
    Window().Menus().Sounds->trigger();
    EXPECT_FALSE(Window().Menus().Sounds->isChecked());
    // The file is read while the window is still open, so the change must be written at once. The
    // whole text is compared: the strength stays, and game 9 enters in front while the last zero
    // drops off.
    EXPECT_EQ(ReadFile(IniPath()),
              "[Preferences]\nSounds=0\nHistory=9,5,0,7,0\nComputer Strength=1\n");
}

// The High Scores window the menu opened, while it shows.
QPointer<HighScoresDialog> ScoresWindow(MainWindow& window) {
    // findChild gives null when no such window exists, and the QPointer turns null if the window
    // is destroyed later, so callers can test it after closing.
    return window.findChild<HighScoresDialog*>();
}

TEST_F(PreferencesOnTheMenus, HighScoresFromTheMenuOffersAPendingEntryUntilItIsSaved) {
    Open();
    const std::string table = program_.HighScoreTableFolder() + kHighScoreFileName;
    HighScoreFile file(program_.HighScoreTableFolder());
    // With no saved scores, 57 takes place 1; storing that place is what makes the entry pending.
    Game().HighScores().HighScoreRank = CheckHighScore(Game().HighScores(), file, 57).Place;
    ASSERT_EQ(Game().HighScores().HighScoreRank, 1);
    const std::string offered = "Enter Name - #" + std::to_string(kGame);

    // The second round shows that Escape in the first one neither saved nor dropped the entry.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Window().Menus().HighScores->trigger();
        QPointer<HighScoresDialog> window = ScoresWindow(Window());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->EntryRow(), 1);
        EXPECT_EQ(window->findChild<QLineEdit*>("txtName1")->text().toStdString(), offered);
        EXPECT_EQ(window->findChild<QLabel*>("lblScore1")->text(), "57");
        // Back to the board: the window stays until answered. Escape: the
        // window goes, the entry stays.
        Window().activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window && window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        // Holds whether the window was destroyed or merely hidden.
        EXPECT_FALSE(window && window->isVisible());
        EXPECT_EQ(ReadFile(table), "");
        EXPECT_EQ(Game().HighScores().HighScoreRank, 1);
    }

    Window().Menus().HighScores->trigger();
    QPointer<HighScoresDialog> window = ScoresWindow(Window());
    ASSERT_NE(window, nullptr);
    window->findChild<QPushButton*>("cmdOK")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window && window->isVisible());
    // Saving clears the rank, so the same result cannot be offered a second time.
    EXPECT_EQ(Game().HighScores().HighScoreRank, 0);
    // The length of exactly one record shows that the two dismissed openings added nothing.
    EXPECT_EQ(ReadFile(table).size(), kHighScoreRecordLength);

    Window().Menus().HighScores->trigger();
    window = ScoresWindow(Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->EntryRow(), 0);
    // With nothing pending, the name stands in a label and not in an edit box, and it is the
    // offered text because OK was pressed without typing.
    EXPECT_EQ(window->findChild<QLabel*>("lblName1")->text().toStdString(), offered);
    EXPECT_TRUE(window->findChild<QPushButton*>("cmdClear")->isEnabled());
}

}  // namespace
}  // namespace gridwell
