// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program.h"

#include <QLoggingCategory>

#include "platform/profile/user_folders.h"
#include "storage/high_score_folder.h"

namespace gridwell {
namespace {

// What went wrong with the player's files that the player need not stop
// for; QT_LOGGING_RULES can silence it.
Q_LOGGING_CATEGORY(lcPlayerData, "gridwell.playerdata")

}  // namespace

// Routes finished results from BestPossible and FairOpponent to Game. The lambdas keep this, which
// stays valid because a Program cannot be copied.
Program::Program()
    : Record(RecordPlaces{
          kPreferencesFileName, [this] { return HighScoreTableFolder(); },
          [](const std::string& line) { qCWarning(lcPlayerData, "%s", line.c_str()); }}) {
    BestPossible.Ready = [this] { Game.BestPossibleChanged(); };
    FairOpponent.Ready = [this] { Game.ComputerResultChanged(); };
}

// Members are destroyed in reverse order, so Game goes before BestPossible and FairOpponent;
// clearing their callbacks first keeps a late result from reaching a destroyed Game.
Program::~Program() {
    BestPossible.Ready = nullptr;
    FairOpponent.Ready = nullptr;
    Opponent.Attach(nullptr);
}

void Program::AttachSearch(std::unique_ptr<ComputerSearchQt> search) {
    Search = std::move(search);
    // Search keeps ownership and Opponent gets only the plain pointer, null included.
    Opponent.Attach(Search.get());
    if (Search) {
        // With the search as context object too, the connection ends when the search is destroyed.
        QObject::connect(Search.get(), &ComputerSearchQt::BestSolutionChanged, Search.get(),
                         [this] { Game.ComputerResultChanged(); });
    }
}

std::string Program::HighScoreTableFolder() const {
    return HighScoreFolder(AppFolder);
}

std::string AsAppFolder(std::string folder) {
    return WithTrailingSlash(std::move(folder));
}

}  // namespace gridwell
