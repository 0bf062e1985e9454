// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/frm_statistics.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/services/message_box.h"
#include "ui/statistics/statistics_figures.h"

namespace gridwell {
namespace {

// A name beside its value. The value, which Tab reaches, is named after
// both (ShowFigure), so a screen reader says the number with its caption.
QLabel* AddFigureRow(QGridLayout& grid, int row, const std::string& name) {
    auto* caption = new QLabel(QString::fromStdString(name + ":"));
    auto* value = new QLabel;
    // Both labels start without a parent; the grid hands them to the group box that it lays out.
    // The object name set here is what FigureLabel searches for and what ShowFigure speaks as the
    // caption, without the colon.
    value->setObjectName(QString::fromStdString(name));
    value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    caption->setBuddy(value);
    grid.addWidget(caption, row, 0);
    grid.addWidget(value, row, 1, Qt::AlignRight);
    return value;
}

void ShowFigure(QLabel& label, const std::string& value) {
    label.setText(QString::fromStdString(value));
    label.setAccessibleName(
        QString::fromStdString(FigureSpeech(label.objectName().toStdString(), value)));
}

}  // namespace

frmStatistics::frmStatistics(StatisticsFile& file, QWidget* mainWindow)
    : QDialog(mainWindow), file_(file) {
    setObjectName(kStatisticsFormName);
    setWindowTitle(kStatisticsCaption);
    setSizeGripEnabled(false);

    auto* figures = new QGroupBox("Your games");
    auto* figureGrid = new QGridLayout(figures);
    int row = 0;
    // Empty statistics serve to get the names alone; Refresh fills in the values. It pairs labels
    // and figures by position, so StatisticsFigures must return the same figures in the same order
    // whatever the statistics hold.
    for (const StatisticsFigure& figure : StatisticsFigures(GameStatistics{})) {
        figures_.push_back(AddFigureRow(*figureGrid, row++, figure.Name));
    }

    auto* against = new QGroupBox("Against the computer");
    auto* againstGrid = new QGridLayout(against);
    // Row and array index are both the strength, which is also the index Refresh uses into
    // AgainstComputer.
    for (int s = 0; s < kStrengthLevels; ++s) {
        results_[s] = AddFigureRow(*againstGrid, s, kStrengthNames[s]);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(figures);
    top->addWidget(against);

    chart_ = new StatisticsChart;
    note_ = new QLabel;
    note_->setWordWrap(true);

    cmdReset = new QPushButton("&Reset...");
    cmdReset->setObjectName("cmdReset");
    // Enter never erases: with the keys on Reset it means Close, as
    // everywhere else in the window.
    cmdReset->setAutoDefault(false);
    cmdClose = new QPushButton("Close");
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(
        QString("Your last %1 totals and the computer's:").arg(static_cast<int>(kChartedGames))));
    // The stretch of 1 gives the chart the height gained when the window is made taller.
    layout->addWidget(chart_, 1);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    connect(cmdReset, &QPushButton::clicked, this, [this] { OnReset(); });
    // Closing only hides the dialog, since nothing here sets it to be deleted on close; the same
    // labels are there to refresh at the next opening.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // Comes last because Refresh writes to every label, the chart and the note, all of which must
    // exist by now.
    Refresh();
}

void frmStatistics::Refresh() {
    const GameStatistics& statistics = file_.Figures();
    const std::vector<StatisticsFigure> lines = StatisticsFigures(statistics);
    // One label was made for each figure in the constructor, so the index stays within figures_ as
    // long as the number of figures does not depend on the statistics.
    for (size_t i = 0; i < lines.size(); ++i) {
        ShowFigure(*figures_[i], lines[i].Value);
    }
    for (int s = 0; s < kStrengthLevels; ++s) {
        ShowFigure(*results_[s], ResultsText(statistics.AgainstComputer[s]));
    }
    chart_->SetGames(statistics.Recent);
    // The note appears only when there is a path and the file is not writable. With an empty path
    // there is no file to name, so the note stays hidden even though nothing is writable.
    const bool kept = file_.Writable() || file_.Path().empty();
    note_->setVisible(!kept);
    note_->setText(kept ? QString()
                        : QString::fromStdString(file_.Path() +
                                                 " is not changed by this version of the game: "
                                                 "these figures are of this run only."));
}

// Searches the figures only, by object name; the rows of results against the computer are reached
// through ResultsLabel.
QLabel* frmStatistics::FigureLabel(const std::string& name) const {
    for (QLabel* label : figures_) {
        if (label->objectName().toStdString() == name) {
            return label;
        }
    }
    return nullptr;
}

void frmStatistics::showEvent(QShowEvent* event) {
    // Each opening starts on Close, whatever had the keys when it was hidden.
    cmdClose->setFocus();
    QDialog::showEvent(event);
}

void frmStatistics::OnReset() {
    if (!ConfirmDestructive(this, kStatisticsCaption, kResetStatisticsPrompt)) {
        return;
    }
    // Assigning a fresh GameStatistics clears everything at once: the counts, the results at each
    // strength and the chart's recent games.
    file_.Apply([](GameStatistics& statistics) { statistics = GameStatistics{}; });
    // Any problem is told before the refresh, and the refresh follows either way, so the window
    // ends up showing what file_ holds then and not the figures from before the question.
    if (const std::string problem = file_.TakeProblem(); !problem.empty()) {
        TellPlayer(this, QMessageBox::Warning, kStatisticsCaption, QString::fromStdString(problem));
    }
    Refresh();
}

}  // namespace gridwell
