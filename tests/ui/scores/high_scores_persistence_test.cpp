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
#include <memory>
#include <string>

#include "platform/window/events.h"
#include "tests/support/application.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/designed_window.h"
#include "ui/frm_quadix.h"
#include "ui/preference_menus.h"
#include "ui/program.h"
#include "ui/scores/high_scores_dialog.h"

namespace gridwell {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

constexpr int32_t kGame = 482;

class QuadixWindow : public DesignedWindowTest {};

struct HistoryItem {
    bool visible;
    std::string caption;
};

struct PreferencesCase {
    const char* name;
    const char* file;  // nullptr: no file
    bool sounds;
    std::array<bool, 4> strengthChecked;
    int16_t strength;
    // The Game menu's history items after the first game, number 9.
    std::array<HistoryItem, 5> history;
};

void PrintTo(const PreferencesCase& c, std::ostream* out) {
    *out << c.name;
}

const HistoryItem kHidden{false, ""};

const PreferencesCase kPreferencesCases[] = {
    {"FirstRunWithoutFile",
     nullptr,
     true,
     {false, false, false, true},
     3,
     {HistoryItem{true, "&1 Game #9"}, kHidden, kHidden, kHidden, kHidden}},
    {"SoundsOneHistoryWithGaps",
     "[Preferences]\nSounds=1\nHistory=5,0,7,0,0\nComputer Strength=1\n",
     false,
     {false, true, false, false},
     1,
     {HistoryItem{true, "&1 Game #9"}, HistoryItem{true, "&2 Game #5"}, kHidden,
      HistoryItem{true, "&4 Game #7"}, kHidden}},
    {"StrengthOutOfRange",
     "[preferences]\nsounds=-1\ncomputer strength=7\n",
     true,
     {false, false, false, false},
     0,
     {HistoryItem{true, "&1 Game #9"}, kHidden, kHidden, kHidden, kHidden}},
};

class QuadixPreferences : public QuadixWindow,
                          public ::testing::WithParamInterface<PreferencesCase> {
  protected:
    std::string IniPath() const { return temp_.Path() + kPreferencesFileName; }
    TempFolder temp_;
};

TEST_P(QuadixPreferences, ReadingSetsTheMenusAndTheFirstGameShowsInTheHistory) {
    const PreferencesCase& c = GetParam();
    if (c.file != nullptr) {
        WriteFile(IniPath(), c.file);
    }
    QuadixPreferenceMenus menus(Window());
    ReadPreferences(program_.Prefs, menus, IniPath());
    AddCurrentGameToHistoryArrayAndMenu(9, program_.Prefs, menus);

    EXPECT_EQ(Window().mnuSounds->Checked(), c.sounds);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Window().mnuComputerStrength[i]->Checked(), c.strengthChecked[i]) << i;
    }
    EXPECT_EQ(program_.Prefs.ComputerStrength, c.strength);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Window().mnuGameHistory[k]->Visible(), c.history[k].visible);
        EXPECT_EQ(Window().mnuGameHistory[k]->Caption(), c.history[k].caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, QuadixPreferences, ::testing::ValuesIn(kPreferencesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuadixWindow, WritingTakesTheSoundsMarkFromTheMenu) {
    TempFolder temp;
    const std::string ini = temp.Path() + kPreferencesFileName;
    WriteFile(ini, "[Preferences]\nSounds=-1\nHistory=5,0,7,0,0\nComputer Strength=1\n");
    QuadixPreferenceMenus menus(Window());
    ReadPreferences(program_.Prefs, menus, ini);
    AddCurrentGameToHistoryArrayAndMenu(9, program_.Prefs, menus);
    Window().mnuSounds->SetChecked(false);  // as the Sounds command leaves it
    ASSERT_TRUE(WritePreferences(program_.Prefs, menus, ini));
    EXPECT_EQ(ReadFile(ini), "[Preferences]\nSounds=0\nHistory=9,5,0,7,0\nComputer Strength=1\n");
}

TEST_F(QuadixWindow, HighScoresFromTheMenuOffersAPendingEntryUntilItIsSaved) {
    Window().Show();
    Window().BuildGrid();
    win::LetWaitingEventsRun();
    TempFolder temp;
    program_.State.ChosenGameNumber = kGame;
    program_.AppFolder = temp.Path();
    HighScoreFile file(temp.Path());
    program_.HighScores.HighScoreRank = CheckHighScore(program_.HighScores, file, 57).Place;
    ASSERT_EQ(program_.HighScores.HighScoreRank, 1);

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(Window().mnuScores->Choose());
        QPointer<HighScoresDialog> window = Window().findChild<HighScoresDialog*>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->EntryRow(), 1);
        EXPECT_EQ(window->findChild<QLineEdit*>("txtName1")->text().toStdString(),
                  "Enter Name - #" + std::to_string(kGame));
        EXPECT_EQ(window->findChild<QLabel*>("lblScore1")->text(), "57");
        // Back to the board: the window stays until answered. Escape: the
        // window goes, the entry stays.
        Window().activateWindow();
        win::LetWaitingEventsRun();
        ASSERT_TRUE(window && window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window && window->isVisible());
        EXPECT_EQ(ReadFile(temp.Path() + kHighScoreFileName), "");
    }

    ASSERT_TRUE(Window().mnuScores->Choose());
    auto* window = Window().findChild<HighScoresDialog*>();
    ASSERT_NE(window, nullptr);
    window->findChild<QPushButton*>("cmdOK")->click();
    win::LetWaitingEventsRun();
    EXPECT_EQ(program_.HighScores.HighScoreRank, 0);
    EXPECT_EQ(ReadFile(temp.Path() + kHighScoreFileName).size(), kHighScoreRecordLength);
    ASSERT_TRUE(Window().mnuScores->Choose());
    window = Window().findChild<HighScoresDialog*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->EntryRow(), 0);
    EXPECT_EQ(window->findChild<QLabel*>("lblName1")->text().toStdString(),
              "Enter Name - #" + std::to_string(kGame));
    EXPECT_TRUE(window->findChild<QPushButton*>("cmdClear")->isEnabled());
}

}  // namespace
}  // namespace gridwell
