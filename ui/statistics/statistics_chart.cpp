// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/statistics_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace gridwell {
namespace {

constexpr int kMargin = 28;
constexpr int kLegendHeight = 18;

// The top of the scale: a round number above every total shown.
int ScaleTop(const std::deque<FinishedGame>& games) {
    int highest = 10;
    for (const FinishedGame& game : games) {
        highest = std::max({highest, game.PlayerTotal, game.ComputerTotal});
    }
    return (highest + 9) / 10 * 10;
}

}  // namespace

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 160);
    setAccessibleName("Chart of the last games");
}

void StatisticsChart::SetGames(const std::deque<FinishedGame>& games) {
    games_ = games;
    setAccessibleDescription(
        QString("The totals of the last %1 games, yours and the computer's").arg(games.size()));
    update();
}

void StatisticsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QRect plot = rect().adjusted(kMargin, 8, -8, -kMargin - kLegendHeight);
    const int top = ScaleTop(games_);

    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    for (int step = 0; step <= 4; ++step) {
        const int y = plot.bottom() - plot.height() * step / 4;
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::darkGray);
        painter.drawText(QRect(0, y - 8, kMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(top * step / 4));
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    }

    const auto point = [&](size_t index, int total) {
        const double span = std::max<size_t>(kChartedGames - 1, 1);
        return QPointF(plot.left() + plot.width() * static_cast<double>(index) / span,
                       plot.bottom() - plot.height() * static_cast<double>(total) / top);
    };
    const auto drawLine = [&](QRgb colour, int FinishedGame::*total) {
        QPainterPath path;
        for (size_t i = 0; i < games_.size(); ++i) {
            const QPointF at = point(i, games_[i].*total);
            i == 0 ? path.moveTo(at) : path.lineTo(at);
            painter.setBrush(QColor(colour));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(at, 2.5, 2.5);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(colour), 2));
        painter.drawPath(path);
    };
    drawLine(kComputerLineColour, &FinishedGame::ComputerTotal);
    drawLine(kPlayerLineColour, &FinishedGame::PlayerTotal);

    const int legendY = height() - kLegendHeight;
    const auto legend = [&](int x, QRgb colour, const char* text) {
        painter.setPen(QPen(QColor(colour), 3));
        painter.drawLine(x, legendY + 9, x + 20, legendY + 9);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 26, legendY, 120, kLegendHeight), Qt::AlignVCenter, text);
    };
    legend(kMargin, kPlayerLineColour, "You");
    legend(kMargin + 100, kComputerLineColour, "Computer");
    if (games_.empty()) {
        painter.setPen(Qt::darkGray);
        painter.drawText(plot, Qt::AlignCenter, "No finished game yet");
    }
}

}  // namespace gridwell
