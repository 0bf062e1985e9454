// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Analysis: its lines and total as a player reads and hears them,
// a game that followed every hint giving nothing away, and the position of
// the chosen line drawn beside the list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include "tests/support/modal_answer.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/analysis/analysis_window.h"
#include "ui/scores/high_scores_dialog.h"

namespace gridwell {
namespace {

// Checks the review of a finished game at two levels. The plain test feeds hand-made placements,
// built by this helper, to the functions that word a line, mark the largest mistakes and state the
// total. The window tests play a whole game, clear the high scores away and open the analysis from
// the menu. The menu call returns only once that window has closed, so the checks are handed over
// beforehand and end by pressing Escape.
PlacementReview Placement(CardCode card, GridPosition played, GridPosition advised, double loss,
                          double noise) {
    PlacementReview placement;
    placement.Card = card;
    placement.Played = played;
    placement.Advised = advised;
    placement.Loss = loss;
    placement.Noise = noise;
    return placement;
}

TEST(AnalysisText, SaysEachPlacementAndMarksTheLargestMistakes) {
    const CardCode sevenOfHearts = CardOf(7, kHearts);
    EXPECT_EQ(ReviewLine(3, Placement(sevenOfHearts, 1, 1, 0, 0), false),
              "3. Seven of hearts: row 1, column 2, as advised.");
    // Squares count from 0 along rows of four, so the row is p / 4 + 1 and the column p % 4 + 1:
    // square 7 reads as row 2, column 4. The loss is worded to one decimal, 1.24 as 1.2.
    EXPECT_EQ(ReviewLine(4, Placement(sevenOfHearts, 1, 7, 1.24, 0.1), false),
              "4. Seven of hearts: row 1, column 2; advised row 2, column 4; 1.2 points given "
              "away.");
    EXPECT_EQ(ReviewLine(12, Placement(sevenOfHearts, 0, 15, 0.9, 0.0), true),
              "12. Seven of hearts: row 1, column 1; advised row 4, column 4; 0.9 points given "
              "away. One of the largest mistakes.");
    EXPECT_EQ(ReviewLine(5, Placement(sevenOfHearts, 0, 15, 0.3, 0.4), false),
              "5. Seven of hearts: row 1, column 1; advised row 4, column 4; 0 points given "
              "away.")
        << "a loss within its noise is a tie";

    // Four losses exceed their noise: 4.0, 2.0, 1.0 and 0.5. Three are marked, so placement 14
    // with 0.5 is left out, and placement 9 drops out because 0.3 is less than its noise of 0.4.
    GameReview review;
    review.Placements[2] = Placement(0, 1, 2, 4.0, 0.5);
    review.Placements[9] = Placement(1, 1, 2, 0.3, 0.4);  // within its noise
    review.Placements[10] = Placement(2, 1, 2, 1.0, 0.1);
    review.Placements[11] = Placement(3, 1, 2, 2.0, 0.1);
    review.Placements[14] = Placement(4, 1, 2, 0.5, 0.0);
    review.TotalLoss = 7.8;
    review.TotalNoise = 0.52;
    std::array<bool, kMoves> expected{};
    expected[2] = expected[10] = expected[11] = true;
    EXPECT_EQ(LargestMistakes(review), expected);
    // The total is worded in whole points, 7.8 as 8, unlike the lines with their one decimal.
    EXPECT_EQ(ReviewTotalText(review), "Given away in all: about 8 points.");
    EXPECT_EQ(LargestMistakes(GameReview{}), (std::array<bool, kMoves>{}));
}

class AnalysisWindowTest : public MainWindowTest {
  protected:
    // Once the game is over: the total earns the first place of an empty
    // table, and that window is not what these tests are about.
    void CloseTheHighScores() {
        // Runs what is still queued, so that a high scores window about to open exists before the
        // search for it.
        QCoreApplication::processEvents();
        // A copy, because deleting a child takes it out of the parent's own list during the loop.
        const QObjectList children = Window().children();
        for (QObject* child : children) {
            // The cast gives null for every other kind of child, and deleting null does nothing.
            delete dynamic_cast<HighScoresDialog*>(child);
        }
    }
};

// The must-show: a game that took every hint lists sixteen lines, each as
// advised, and gives nothing away in all.
TEST_F(AnalysisWindowTest, AGameThatFollowedEveryHintGaveNothingAway) {
    Open();
    EXPECT_FALSE(Window().Menus().Analysis->isEnabled()) << "only once the game is over";
    for (int move = 1; move <= kMoves; ++move) {
        ASSERT_TRUE(Game().AskHint());
        // The hint arrives while events are processed, so the wait must succeed before the next
        // line dereferences it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Game().CurrentHint().has_value(); }, 60000));
        Window().Place(Game().CurrentHint()->Square);
    }
    ASSERT_TRUE(Game().IsFinished());
    ASSERT_TRUE(Window().Menus().Analysis->isEnabled());
    CloseTheHighScores();

    // A failed ASSERT inside the lambda leaves only the lambda. This flag is set after the last
    // check, so the test also fails if the checks stopped early.
    bool checked = false;
    testing_support::ModalAnswer answer([&](QWidget& dialog) {
        auto* analysis = dynamic_cast<AnalysisWindow*>(&dialog);
        ASSERT_NE(analysis, nullptr);
        EXPECT_EQ(analysis->windowTitle(), kAnalysisTitle);
        ASSERT_TRUE(QTest::qWaitFor([&] { return analysis->Lines().count() == kMoves; }, 120000));
        for (int row = 0; row < kMoves; ++row) {
            const std::string line = analysis->Lines().item(row)->text().toStdString();
            EXPECT_NE(line.find("as advised"), std::string::npos) << line;
        }
        // Compared exactly: the rounded wording would also hide a small loss, which a game played
        // as advised must not have.
        EXPECT_EQ(Game().Review()->TotalLoss, 0.0);
        EXPECT_EQ(analysis->Lines().currentRow(), 0);
        // Kept as an image by value, to compare with the drawing after End has moved the choice to
        // the last line.
        const QImage first = analysis->Position();
        QTest::keyClick(&analysis->Lines(), Qt::Key_End);
        EXPECT_EQ(analysis->Lines().currentRow(), kMoves - 1);
        EXPECT_NE(analysis->Position(), first) << "the fifteen cards before the last";
        checked = true;
        QTest::keyClick(&analysis->Lines(), Qt::Key_Escape);
    });
    Window().Menus().Analysis->trigger();
    EXPECT_TRUE(answer.Shown());
    EXPECT_TRUE(checked);
}

// Lines that give points away are long; on a screen too narrow for them
// beside the position they wrap, and the window stays on the screen.
TEST_F(AnalysisWindowTest, LongLinesWrapToKeepTheWindowOnItsScreen) {
    Open();
    // Filling the squares in order ignores the advice, which is what brings out the long lines.
    for (GridPosition square = 0; square < kSquares; ++square) {
        Window().Place(square);
    }
    ASSERT_TRUE(Game().IsFinished());
    CloseTheHighScores();

    bool checked = false;
    testing_support::ModalAnswer answer([&](QWidget& dialog) {
        auto* analysis = dynamic_cast<AnalysisWindow*>(&dialog);
        ASSERT_NE(analysis, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return analysis->Lines().count() == kMoves; }, 120000));
        // Lets layout work still pending after the last line finish before sizes are measured.
        QCoreApplication::processEvents();
        const QRect screen = analysis->screen()->availableGeometry();
        EXPECT_LE(analysis->width(), screen.width());
        EXPECT_TRUE(screen.contains(analysis->frameGeometry()))
            << "placed while narrow, it must not have grown off the screen";
        QListWidget& lines = analysis->Lines();
        int widest = 0;
        for (int row = 0; row < kMoves; ++row) {
            QListWidgetItem* item = lines.item(row);
            const QRect shown = lines.visualItemRect(item);
            widest = std::max(widest, QFontMetrics(item->font()).horizontalAdvance(item->text()));
            // The height the text needs when wrapped at the width the row really has; a row shown
            // lower than that would cut words off. The 1000 is only generous room downwards.
            const QRect needed =
                QFontMetrics(item->font())
                    .boundingRect(QRect(0, 0, shown.width(), 1000), Qt::TextWordWrap, item->text());
            EXPECT_LE(needed.height(), shown.height()) << item->text().toStdString();
        }
        // Guards the test's premise: if the longest line fitted unwrapped, the height checks above
        // would pass without any wrapping having been tried.
        EXPECT_GT(widest, lines.viewport()->width())
            << "this screen should be too narrow for the longest line";
        checked = true;
        QTest::keyClick(&lines, Qt::Key_Escape);
    });
    Window().Menus().Analysis->trigger();
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace gridwell
