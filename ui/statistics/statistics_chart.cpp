// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/statistics_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "platform/accessibility/accessibility.h"
#include "ui/statistics/statistics_figures.h"

namespace gridwell {
namespace {

// The least room left of the plot; wider when the scale's labels need it.
constexpr int kMargin = 28;
constexpr int kLabelGap = 4;
constexpr int kLegendHeight = 18;
constexpr int kGridSteps = 4;

}  // namespace

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 160);
    setAccessibleName("Chart of the last games");
    SetAccessibleRole(*this, QAccessible::Chart);
    // A screen reader says the description of what has the keys.
    setFocusPolicy(Qt::TabFocus);
    // games_ is still empty here, so until the first SetGames the description says that no game is
    // finished.
    setAccessibleDescription(QString::fromStdString(ChartSummary(games_)));
}

// Keeps a copy, as painting happens later, and renews the description from the same list so that
// the words and the picture agree.
void StatisticsChart::SetGames(const std::deque<FinishedGame>& games) {
    games_ = games;
    setAccessibleDescription(QString::fromStdString(ChartSummary(games_)));
    update();
}

void StatisticsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const int step = ChartScaleStep(games_);
    // The step is at least 1, so `top`, by which point() divides, is never 0. A highest total of
    // 130 gives a step of 35 and a scale from 0 to 140.
    const int top = step * kGridSteps;
    const int labelWidth = painter.fontMetrics().horizontalAdvance(QString::number(top));
    // The top label is measured because it has the most digits. If it is 30 pixels wide, the plot
    // starts at 30 + 2 * 4 = 38 instead of 28.
    const int left = std::max(kMargin, labelWidth + 2 * kLabelGap);
    const QRect plot = rect().adjusted(left, 8, -8, -kMargin - kLegendHeight);

    for (int k = 0; k <= kGridSteps; ++k) {
        // Multiplied before divided: in whole numbers k / kGridSteps would be 0 for every line but
        // the last.
        const int y = plot.bottom() - plot.height() * k / kGridSteps;
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::darkGray);
        painter.drawText(QRect(0, y - 8, left - kLabelGap, 16),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                         QString::number(step * k));
    }

    // Oldest on the left, latest on the right; one game alone in the middle.
    const auto point = [&](size_t index, int total) {
        // The first of five games lies at 0, the third at 2 / 4 = 0.5 and the last at 1. A single
        // game would divide 0 by 0, hence its fixed place in the middle.
        const double across =
            games_.size() < 2 ? 0.5
                              : static_cast<double>(index) / static_cast<double>(games_.size() - 1);
        return QPointF(plot.left() + plot.width() * across,
                       plot.bottom() - plot.height() * static_cast<double>(total) / top);
    };
    // A game in which the player took a hint shows as a ring on their line.
    const auto drawLine = [&](QRgb colour, int FinishedGame::*total, bool markHints) {
        QPainterPath path;
        for (size_t i = 0; i < games_.size(); ++i) {
            const QPointF at = point(i, games_[i].*total);
            i == 0 ? path.moveTo(at) : path.lineTo(at);
            if (markHints && games_[i].HintTaken) {
                painter.setBrush(Qt::white);
                painter.setPen(QPen(QColor(colour), 1.5));
                painter.drawEllipse(at, 4.0, 4.0);
            } else {
                painter.setBrush(QColor(colour));
                painter.setPen(Qt::NoPen);
                painter.drawEllipse(at, 2.5, 2.5);
            }
        }
        // The markers leave their brush set, and drawPath would fill the area under the line with
        // it. The line is drawn after the markers and so passes over them.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(colour), 2));
        painter.drawPath(path);
    };
    // The computer's line goes first, so that the player's lies on top where the two meet.
    drawLine(kComputerLineColour, &FinishedGame::ComputerTotal, false);
    drawLine(kPlayerLineColour, &FinishedGame::PlayerTotal, true);

    const int legendY = height() - kLegendHeight;
    const auto legend = [&](int x, QRgb colour, const char* text) {
        painter.setPen(QPen(QColor(colour), 3));
        painter.drawLine(x, legendY + 9, x + 20, legendY + 9);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 26, legendY, 120, kLegendHeight), Qt::AlignVCenter, text);
    };
    legend(kMargin, kPlayerLineColour, "You");
    legend(kMargin + 100, kComputerLineColour, "Computer");
    // Without games the loops above draw no line, but the grid and its scale from 0 to 20 are
    // there behind this text.
    if (games_.empty()) {
        painter.setPen(Qt::darkGray);
        painter.drawText(plot, Qt::AlignCenter, "No finished game yet");
    }
    // Drawn last, over everything else. A one-pixel pen reaches one pixel beyond the rectangle on
    // the right and below, so -2 there matches the 1 at the left and top.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

}  // namespace gridwell
