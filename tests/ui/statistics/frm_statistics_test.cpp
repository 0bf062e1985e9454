// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics window: what each figure says, the names a screen reader
// reads, the chart's two lines, and the note over a file it may not write.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <string>

#include "tests/support/application.h"
#include "tests/support/temp_folder.h"
#include "ui/statistics/frm_statistics.h"
#include "ui/statistics/statistics_figures.h"

namespace gridwell {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

struct FigureCase {
    const char* name;
    std::vector<FinishedGame> games;
    std::vector<std::string> values;  // in StatisticsFigures' order
};

class StatisticsFigureText : public ::testing::TestWithParam<FigureCase> {};

TEST_P(StatisticsFigureText, SaysWhatTheGamesGave) {
    GameStatistics statistics;
    for (const FinishedGame& game : GetParam().games) {
        CountStarted(statistics);
        CountFinished(statistics, game);
    }
    const std::vector<StatisticsFigure> figures = StatisticsFigures(statistics);
    ASSERT_EQ(figures.size(), GetParam().values.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(figures[i].Value, GetParam().values[i]) << figures[i].Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Statistics, StatisticsFigureText,
                         ::testing::Values(FigureCase{"NoGame", {}, {"0", "0", "-", "-", "-", "-"}},
                                           FigureCase{"Two",
                                                      {{40, 30, 0, 80}, {21, 30, 0, -1}},
                                                      {"2", "2", "30.5", "40", "21", "50.0%"}}),
                         [](const auto& info) { return std::string(info.param.name); });

int PixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

TEST(StatisticsChart, DrawsThePlayersLineAndTheComputers) {
    StatisticsChart chart;
    chart.resize(400, 200);
    const QRect plot(40, 10, 340, 140);  // within the legend's and scale's margins
    const QImage empty = chart.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(plot);
    EXPECT_EQ(PixelsOf(empty, kPlayerLineColour), 0);
    chart.SetGames({{40, 10, 0, -1}, {50, 20, 0, -1}, {30, 60, 0, -1}});
    const QImage drawn = chart.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(plot);
    EXPECT_GT(PixelsOf(drawn, kPlayerLineColour), 20);
    EXPECT_GT(PixelsOf(drawn, kComputerLineColour), 20);
}

TEST(StatisticsWindow, EveryFigureCarriesItsNameForAScreenReader) {
    StatisticsFile file("");
    file.Apply([](GameStatistics& figures) { CountFinished(figures, {30, 20, 1, -1}); });
    frmStatistics window(file, nullptr);
    for (const StatisticsFigure& figure : StatisticsFigures(file.Figures())) {
        QLabel* label = window.FigureLabel(figure.Name);
        ASSERT_NE(label, nullptr) << figure.Name;
        EXPECT_EQ(label->accessibleName().toStdString(), figure.Name);
        EXPECT_EQ(label->text().toStdString(), figure.Value);
    }
    EXPECT_EQ(window.ResultsLabel(1)->accessibleName(), "Intermediate");
    EXPECT_EQ(window.ResultsLabel(1)->text(), "1 won, 0 tied, 0 lost");
}

TEST(StatisticsWindow, SaysWhenANewerVersionKeepsTheFile) {
    TempFolder folder;
    WriteFile(folder.File(kStatisticsFileName), "gridwell-statistics 9\nlater\n");
    StatisticsFile file(folder.Path());
    frmStatistics window(file, nullptr);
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
