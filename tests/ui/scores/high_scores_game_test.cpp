// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table at the end of games played on the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/high_score_file.h"
#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/quadix_fixture.h"
#include "ui/scores/high_scores_dialog.h"

namespace gridwell {
namespace {

class QuadixHighScores : public QuadixWindow {
  protected:
    void PlayWholeGame() {
        for (int p = 0; p < kSquares; ++p) {
            Window().PlaceNextCard(static_cast<GridPosition>(p));
        }
    }

    std::vector<MessageBoxRequest> told_;
    ScopedMessageBoxAnswer answers_{[this](const MessageBoxRequest& request) {
        told_.push_back(request);
        return QMessageBox::Ok;
    }};
};

// A table that exists but cannot be read used to count as empty: every game
// asked for a name that OK could never save, and the reason was dropped.
TEST_F(QuadixHighScores, AnUnreadableTableTakesNoEntryAndIsReportedOnceARun) {
    const std::string table = program_.AppFolder + kHighScoreFileName;
    std::filesystem::create_directory(table);
    Open();
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE(game);
        if (game > 1) {
            Window().StartGame(GameKind::NewGame);
        }
        PlayWholeGame();
        EXPECT_TRUE(Window().optShowSolution(0).Visible()) << "the game ended";
        EXPECT_EQ(program_.HighScores.HighScoreRank, 0);
        EXPECT_EQ(Window().findChild<HighScoresDialog*>(), nullptr);
    }
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_TRUE(told_[0].Text.startsWith("The high-score table could not be read.\n\n"))
        << told_[0].Text.toStdString();
    EXPECT_TRUE(told_[0].Text.contains(QString::fromStdString(table)))
        << "the reason names the file";
    EXPECT_EQ(told_[0].Title, "High Scores");
    EXPECT_EQ(told_[0].Icon, QMessageBox::Warning);
    EXPECT_EQ(told_[0].Parent, &Window());
    EXPECT_TRUE(std::filesystem::is_directory(table));
}

// A first game into an empty table: the window asks for a name, and turning
// to the board used to close it, so that the next game dropped the entry
// and left quadix.dat empty. It now stays, modal, until the player answers.
TEST_F(QuadixHighScores, TheFirstScoreWaitsForItsNameWhileThePlayerLooksAtTheBoard) {
    const std::string table = program_.AppFolder + kHighScoreFileName;
    std::filesystem::remove(table);
    Open();
    PlayWholeGame();
    QPointer<HighScoresDialog> scores = Window().findChild<HighScoresDialog*>();
    ASSERT_TRUE(scores && scores->isVisible());
    EXPECT_EQ(scores->EntryRow(), 1);
    Window().activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(scores && scores->isVisible()) << "the window stays";
    EXPECT_EQ(QApplication::activeModalWidget(), scores.data()) << "and the board waits for it";
    QTest::keyClick(scores->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(scores && scores->isVisible());
    EXPECT_EQ(program_.HighScores.HighScoreRank, 0);
    EXPECT_EQ(testing_support::ReadFile(table).size(), kHighScoreRecordLength);
    EXPECT_TRUE(told_.empty());
}

}  // namespace
}  // namespace gridwell
