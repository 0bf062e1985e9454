// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics window: what each figure says, what a screen reader reads
// of the figures and the chart, the chart's two lines, the keys that close
// it and the question before Reset, and the note over a file it may not
// write.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <deque>
#include <string>

#include "tests/support/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_answer.h"
#include "tests/support/temp_folder.h"
#include "ui/statistics/frm_statistics.h"
#include "ui/statistics/statistics_chart.h"
#include "ui/statistics/statistics_figures.h"

namespace gridwell {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

// Hands small hand-written records of games to the counting functions, the chart and the window,
// and compares the text, pixels and focus that come out with values worked out beforehand. The
// figure, scale and summary checks run once per row of a case table, and the row's name becomes
// part of the test's name. The window checks change the record through StatisticsFile::Apply and
// call Refresh when the window was built before the change. A game's braces start with the
// player's total, the computer's total and the index of the strength it counts under; a closing
// true marks a game with a hint.
struct FigureCase {
    const char* name;
    std::vector<FinishedGame> games;
    // Compared by position, so a figure added or moved in StatisticsFigures shifts the strings
    // after it in every case.
    std::vector<std::string> values;  // in StatisticsFigures' order
};

class StatisticsFigureText : public ::testing::TestWithParam<FigureCase> {};

TEST_P(StatisticsFigureText, SaysWhatTheGamesGave) {
    GameStatistics statistics;
    for (const FinishedGame& game : GetParam().games) {
        // Each game is counted as started and as finished, which is why the first two values agree
        // in all the cases.
        CountStarted(statistics);
        CountFinished(statistics, game);
    }
    const std::vector<StatisticsFigure> figures = StatisticsFigures(statistics);
    // Stops the test on a mismatch, because the loop below indexes the expected values by the
    // number of figures.
    ASSERT_EQ(figures.size(), GetParam().values.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(figures[i].Value, GetParam().values[i]) << figures[i].Name;
    }
}

// In "Two" the average is (40 + 21) / 2 = 30.5, and one win in two games gives 50.0%. The two
// values after the average are 40 and 21 there, but 50 and 50 for totals of 40 and then 50, so the
// second of them follows the latest game and is not the lowest total. Without a game these figures
// are dashes, not zeros.
INSTANTIATE_TEST_SUITE_P(
    Statistics, StatisticsFigureText,
    ::testing::Values(FigureCase{"NoGame", {}, {"0", "0", "-", "-", "-", "-", "0"}},
                      FigureCase{"Two",
                                 {{40, 30, 0, 80}, {21, 30, 0, -1}},
                                 {"2", "2", "30.5", "40", "21", "50.0%", "0"}},
                      FigureCase{"OneWithAHint",
                                 {{40, 30, 0, 80}, {50, 55, 4, -1, true}},
                                 {"2", "2", "45.0", "50", "50", "50.0%", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts exact matches only: a pixel that smoothing has blended with the background is left out,
// so callers ask for a modest minimum and not for a line's full length. The colour must be opaque,
// as an RGB32 image reports full alpha.
int PixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

// Grabbing paints the widget without showing it. The area is cut in image pixels, which equal
// widget coordinates at a device pixel ratio of 1.
QImage Drawn(StatisticsChart& chart, const QRect& area) {
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(area);
}

TEST(StatisticsChart, DrawsThePlayersLineAndTheComputers) {
    StatisticsChart chart;
    chart.resize(400, 200);
    const QRect plot(40, 10, 340, 140);  // within the legend's and scale's margins
    // Zero before any game shows that nothing else in the plot uses the player's colour, so the
    // pixels counted later belong to the line.
    EXPECT_EQ(PixelsOf(Drawn(chart, plot), kPlayerLineColour), 0);
    chart.SetGames({{40, 10, 0, -1}, {50, 20, 0, -1}, {30, 60, 0, -1}});
    const QImage drawn = Drawn(chart, plot);
    EXPECT_GT(PixelsOf(drawn, kPlayerLineColour), 20);
    EXPECT_GT(PixelsOf(drawn, kComputerLineColour), 20);
}

// Three games used to sit in the leftmost twentieth of the chart, at the
// places of the first three of fifty.
TEST(StatisticsChart, SpreadsTheGamesItHasAcrossItsWidth) {
    StatisticsChart chart;
    chart.resize(400, 200);
    chart.SetGames({{40, 10, 0, -1}, {50, 20, 0, -1}, {30, 60, 0, -1}});
    // Covers x from 300 to 399. With three games spread over the width, the stretch from the
    // second to the third has to pass through it.
    const QRect rightQuarter(300, 0, 100, 150);
    EXPECT_GT(PixelsOf(Drawn(chart, rightQuarter), kPlayerLineColour), 20);
    EXPECT_GT(PixelsOf(Drawn(chart, rightQuarter), kComputerLineColour), 20);
}

// The scale's labels were a quarter of the top cut to a whole number: 7 for
// 7.5, 17 for 17.5.
struct ScaleCase {
    const char* name;
    std::deque<FinishedGame> games;
    int step;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScaleCase. Without it a failure would print the parameter's raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class ChartScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ChartScale, HasFourWholeStepsOverTheHighestTotal) {
    const std::deque<FinishedGame>& games = GetParam().games;
    const int step = ChartScaleStep(games);
    EXPECT_EQ(step, GetParam().step);
    for (const FinishedGame& game : games) {
        // The top of the scale is four steps, so a line can't leave the chart: for totals of 7 and
        // 9 the step is 3 and the top 12.
        EXPECT_LE(std::max(game.PlayerTotal, game.ComputerTotal), 4 * step);
    }
}

// The step isn't simply the next whole number. A quarter of 30 is 7.5 and 8 would cover it, yet 10
// is expected; a quarter of 74 is 18.5 and gives 20. In "Nine" the computer's total is the higher
// one and decides. An empty record still gets a step of 5, so the scale is never zero high.
INSTANTIATE_TEST_SUITE_P(
    Statistics, ChartScale,
    ::testing::Values(ScaleCase{"NoGame", {}, 5}, ScaleCase{"Nine", {{7, 9, 0, 12}}, 3},
                      ScaleCase{"Thirty", {{30, 12, 0, -1}}, 10},
                      ScaleCase{"SeventyFour", {{74, 70, 0, -1}, {48, 61, 1, -1}}, 20},
                      ScaleCase{"Highest", {{kHighestTotal, 0, 0, -1}}, 250}),
    [](const auto& info) { return std::string(info.param.name); });

// The chart said "The totals of the last 1 games", and no total at all.
struct SummaryCase {
    const char* name;
    std::deque<FinishedGame> games;
    std::string said;
};

void PrintTo(const SummaryCase& c, std::ostream* out) {
    *out << c.name;
}

class ChartSummaryText : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(ChartSummaryText, GivesEveryTotalOldestFirst) {
    StatisticsChart chart;
    chart.SetGames(GetParam().games);
    // Qt keeps and owns the interface it returns, so the test doesn't delete it.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&chart);
    EXPECT_EQ(read->role(), QAccessible::Chart);
    EXPECT_EQ(read->text(QAccessible::Name), "Chart of the last games");
    EXPECT_EQ(read->text(QAccessible::Description).toStdString(), GetParam().said);
    EXPECT_TRUE(read->state().focusable) << "Tab reaches it, so its figures are read";
}

// No game, one game and several games each have their own wording. The hint is mentioned beside
// the player's total alone, and a tie such as 35 to 35 gets no remark.
INSTANTIATE_TEST_SUITE_P(
    Statistics, ChartSummaryText,
    ::testing::Values(
        SummaryCase{"NoGame", {}, "No finished game yet."},
        SummaryCase{"One", {{7, 9, 0, 12}}, "Your total of the last game: 7; the computer's: 9."},
        SummaryCase{"Three",
                    {{48, 52, 3, 60}, {61, 44, 3, -1, true}, {35, 35, 2, 40}},
                    "Your totals of the last 3 games, oldest first: 48, 61 with a hint, 35; "
                    "the computer's: 52, 44, 35."}),
    [](const auto& info) { return std::string(info.param.name); });

// Each value's accessible name was its caption alone: a screen reader said
// "Games finished" and never the number.
TEST(StatisticsWindow, EveryFigureIsReadWithItsCaptionAndItsValue) {
    StatisticsFile file("");
    file.Apply([](GameStatistics& figures) { CountFinished(figures, {30, 20, 1, -1}); });
    frmStatistics window(file, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Dialog);
    const auto read = [](QLabel* label) {
        return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).toStdString();
    };
    // The figure's name is both the key that finds its label and the caption expected in front of
    // the value. The visible text must stay the bare value, since only the accessible name carries
    // the caption.
    for (const StatisticsFigure& figure : StatisticsFigures(file.Figures())) {
        QLabel* label = window.FigureLabel(figure.Name);
        ASSERT_NE(label, nullptr) << figure.Name;
        EXPECT_EQ(read(label), figure.Name + ": " + figure.Value);
        EXPECT_EQ(label->text().toStdString(), figure.Value);
    }
    EXPECT_EQ(read(window.ResultsLabel(1)), "Intermediate: 1 won, 0 tied, 0 lost");
    EXPECT_EQ(window.ResultsLabel(1)->text(), "1 won, 0 tied, 0 lost");

    // A loss of 10 to 20 under the same strength turns "0 lost" into "1 lost". Refresh has to
    // renew the accessible names and the chart's description along with the visible text.
    file.Apply([](GameStatistics& figures) { CountFinished(figures, {10, 20, 1, -1}); });
    window.Refresh();
    EXPECT_EQ(read(window.FigureLabel("Games finished")), "Games finished: 2");
    EXPECT_EQ(read(window.ResultsLabel(1)), "Intermediate: 1 won, 0 tied, 1 lost");
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.Chart());
    EXPECT_EQ(chart->text(QAccessible::Description).toStdString(),
              "Your totals of the last 2 games, oldest first: 30, 10; the computer's: 20, 20.");
}

// Ctrl+T, Enter, Enter erased every figure: the window opened with the keys
// on Reset, and the question's default was Yes.
class StatisticsKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        file_.Apply([](GameStatistics& figures) {
            CountStarted(figures);
            CountFinished(figures, {30, 20, 1, -1});
        });
        // The window was built with the fixture, before the game above was counted.
        window_.Refresh();
        window_.show();
        // Keyboard focus exists only in an active window, and the tests ask the application where
        // it is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // Declared before the window, which is constructed from it and is destroyed first.
    StatisticsFile file_{""};
    frmStatistics window_{file_, nullptr};
};

TEST_F(StatisticsKeys, OpenOnCloseAndEnterClosesWithoutAQuestion) {
    EXPECT_EQ(window_.focusWidget(), window_.cmdClose);
    EXPECT_TRUE(window_.cmdClose->isDefault());
    // The first pass uses the opening made in SetUp, the second the one made at the end of the
    // first pass, after Reset had the focus.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        testing_support::MessageBoxAnswers answers;
        // Sent to whatever holds the focus and not to Close by name, so the test follows a real
        // key press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(window_.isVisible());
        EXPECT_TRUE(answers.Asked.empty());
        EXPECT_EQ(file_.Figures().Finished, 1);
        // Opened again, Tab having put the keys on Reset before.
        window_.cmdReset->setFocus();
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        EXPECT_EQ(window_.focusWidget(), window_.cmdClose);
    }
}

TEST_F(StatisticsKeys, ResetIsNeverTheDefaultButton) {
    EXPECT_FALSE(window_.cmdReset->isDefault());
    // In a dialog a focused button with autoDefault takes over Enter, so clearing the default flag
    // alone wouldn't be enough.
    EXPECT_FALSE(window_.cmdReset->autoDefault());
    window_.cmdReset->setFocus();
    testing_support::MessageBoxAnswers answers;
    QTest::keyClick(window_.cmdReset, Qt::Key_Return);
    EXPECT_TRUE(answers.Asked.empty()) << "Enter on Reset means Close";
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(StatisticsKeys, TheResetQuestionDefaultsToNo) {
    {
        // Confined to this block, so that it is gone before the second half opens the box itself.
        testing_support::MessageBoxAnswers answers;
        answers.Answer = QMessageBox::No;
        window_.cmdReset->click();
        ASSERT_EQ(answers.Asked.size(), 1u);
        const MessageBoxRequest& asked = answers.Asked[0];
        EXPECT_EQ(asked.Text, kResetStatisticsPrompt);
        EXPECT_EQ(asked.Buttons, (QMessageBox::Yes | QMessageBox::No));
        EXPECT_EQ(asked.DefaultButton, QMessageBox::No);
        EXPECT_EQ(asked.Parent, &window_);
    }
    // The real box, answered by Space on Reset and Enter, as a player would.
    testing_support::ModalAnswer enter([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    // The click runs inside this call and the modal box holds it up, so the answer has to be
    // prepared beforehand.
    QTest::keyClick(window_.cmdReset, Qt::Key_Space);
    EXPECT_TRUE(enter.Shown());
    EXPECT_EQ(file_.Figures().Finished, 1);
    EXPECT_EQ(window_.FigureLabel("Games finished")->text(), "1");
}

TEST(StatisticsWindow, SaysWhenANewerVersionKeepsTheFile) {
    TempFolder folder;
    // Written before StatisticsFile is constructed on the folder, so the unfamiliar header is
    // there when the file is opened.
    WriteFile(folder.File(kStatisticsFileName), "gridwell-statistics 9\nlater\n");
    StatisticsFile file(folder.Path());
    frmStatistics window(file, nullptr);
    // A child widget counts as visible only once its window is shown.
    window.show();
    EXPECT_TRUE(window.NoteLabel()->isVisible());
    EXPECT_NE(window.NoteLabel()->text().indexOf("this run only"), -1);
}

TEST(StatisticsWindow, EscapeCloses) {
    StatisticsFile file("");
    frmStatistics window(file, nullptr);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace gridwell
