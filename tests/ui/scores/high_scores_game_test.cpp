// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table at the end of games played on the main window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <string>

#include "storage/high_score_file.h"
#include "tests/support/message_boxes.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/board/table_accessible.h"
#include "ui/board/table_names.h"
#include "ui/scores/high_scores_dialog.h"

namespace gridwell {
namespace {

class HighScoresAtTheEnd : public MainWindowTest {
  protected:
    std::string TablePath() const { return program_.HighScoreTableFolder() + kHighScoreFileName; }

    // The window opens once the last placement has shown its results.
    void PlayWholeGame() {
        PlaceInReadingOrder();
        QCoreApplication::processEvents();
    }

    // What the table offers a screen reader for the player's result, empty
    // while it is not on the table.
    std::string PlayerResultName() {
        const TableItem mine{TableItemKind::Result, static_cast<int>(ResultKind::Player)};
        if (!ItemShown(Game(), Table().Breakdown(), mine)) {
            return {};
        }
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
        return table->child(AccessibleChildOf(Table(), mine))
            ->text(QAccessible::Name)
            .toStdString();
    }

    QPointer<HighScoresDialog> ScoresWindow() {
        return FindChildWindow<HighScoresDialog>(Window());
    }

    testing_support::MessageBoxAnswers told_;
};

// A table that exists but cannot be read used to count as empty: every game
// asked for a name that OK could never save, and the reason was dropped.
TEST_F(HighScoresAtTheEnd, AnUnreadableTableTakesNoEntryAndIsReportedOnceARun) {
    Open();
    const std::string table = TablePath();
    std::filesystem::create_directory(table);
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE(game);
        if (game > 1) {
            Window().StartGame(GameKind::NewGame);
        }
        PlayWholeGame();
        ASSERT_TRUE(Game().IsFinished());
        EXPECT_EQ(PlayerResultName().rfind("Your Score = ", 0), 0u) << "the game ended";
        EXPECT_EQ(Game().HighScores().HighScoreRank, 0);
        EXPECT_EQ(ScoresWindow(), nullptr);
    }
    ASSERT_EQ(told_.Asked.size(), 1u);
    const MessageBoxRequest& told = told_.Asked[0];
    EXPECT_TRUE(told.Text.startsWith("The high-score table could not be read.\n\n"))
        << told.Text.toStdString();
    EXPECT_TRUE(told.Text.contains(QString::fromStdString(table))) << "the reason names the file";
    EXPECT_EQ(told.Title, "High Scores");
    EXPECT_EQ(told.Icon, QMessageBox::Warning);
    EXPECT_EQ(told.Parent, &Window());
    EXPECT_TRUE(std::filesystem::is_directory(table));
}

// A first game into an empty table: the window asks for a name, and turning
// to the board used to close it, so that the next game dropped the entry
// and left quadix.dat empty. It now stays, modal, until the player answers:
// neither a click on the board nor Ctrl+N gets past it.
TEST_F(HighScoresAtTheEnd, TheFirstScoreWaitsForItsNameWhileThePlayerLooksAtTheBoard) {
    std::filesystem::remove(TablePath());
    Open();
    PlayWholeGame();
    QPointer<HighScoresDialog> scores = ScoresWindow();
    ASSERT_TRUE(scores && scores->isVisible());
    EXPECT_EQ(scores->EntryRow(), 1);
    const std::string result = PlayerResultName();
    // It takes the keyboard from the result the last card focused, so it
    // tells the results itself, with the name box a screen reader lands on.
    ASSERT_NE(scores->focusWidget(), nullptr);
    const std::string note = scores->focusWidget()->accessibleDescription().toStdString();
    EXPECT_EQ(note, ResultsText(Game()) + ".");
    EXPECT_EQ(note.rfind("Your Score = ", 0), 0u) << note;

    Window().activateWindow();
    QCoreApplication::processEvents();
    Click(Table().rect().center());
    Key(Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(scores && scores->isVisible()) << "the window stays";
    EXPECT_EQ(QApplication::activeModalWidget(), scores.data()) << "and the board waits for it";
    EXPECT_TRUE(Game().IsFinished()) << "no new game began";
    EXPECT_EQ(PlayerResultName(), result);

    QTest::keyClick(scores->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(scores && scores->isVisible());
    EXPECT_EQ(Game().HighScores().HighScoreRank, 0);
    EXPECT_EQ(testing_support::ReadFile(TablePath()).size(), kHighScoreRecordLength);
    EXPECT_TRUE(told_.Asked.empty());
}

}  // namespace
}  // namespace gridwell
