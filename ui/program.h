// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own state: one instance for the whole run, made by main()
// (or by a test), which every window of the game refers to. Nothing of it is
// global, so each test starts from a fresh one.
//
// It puts the game together: the card library, the scoring library and the
// computer's search over it, the finder of the best arrangement, the
// player's files, and the game model that drives them.
#pragma once

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <string>

#include "deckpix/deckpix_binding.h"
#include "engine/tallyx_library.h"
#include "model/game_model.h"
#include "model/stored_game_record.h"
#include "ui/services/help_viewer.h"
#include "ui/services/sound_effects.h"
#include "ui/thinking/computer_search_qt.h"
#include "ui/thinking/computer_thinking.h"
#include "ui/thinking/deal_worker_qt.h"
#include "ui/thinking/fair_game_reviewer.h"
#include "ui/thinking/fair_hint_advisor.h"
#include "ui/thinking/model_services.h"
#include "ui/thinking/thinking_feed.h"

namespace gridwell {

struct Program {
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program's folder, ending in "/": every file shipped beside the
    // program is AppFolder + its name.
    std::string AppFolder;
    // "Deckpix.dll", loaded for the whole run.
    DeckpixBinding Deckpix;
    // "Tallyx.dll" and the computer's search, which alone calls it (made at
    // start-up, once the library is loaded).
    TallyxLoad Tallyx;
    std::unique_ptr<ComputerSearchQt> Search;
    // The best arrangement of each deal, sought as its game starts.
    BestArrangementQt BestPossible;
    // The computer's game of each deal at the Fair strength.
    FairOpponentQt FairOpponent;
    // The player's files.
    StoredGameRecord Record;
    // The running game.
    SearchOpponent Opponent;
    BestPossibleService BestPossibleFinder{BestPossible};
    FairOpponentService FairComputer{FairOpponent};
    // Where the card in hand should go, for the Hint command.
    FairHintAdvisor Hints{[this](int move, GridPosition square, double expectedTotal) {
        Game.HintFound(move, square, expectedTotal);
    }};
    // The finished game looked at again, for the Analysis window.
    FairGameReviewer Reviewer{[this](const GameReview& review) { Game.ReviewFound(review); }};
    GameModel Game{
        GameServices{&Opponent, &BestPossibleFinder, &Record, &Hints, &FairComputer, &Reviewer}};

    // Loads the scoring library's search into the game; null before.
    void AttachSearch(std::unique_ptr<ComputerSearchQt> search);

    // The last step of shutdown: ends the program's event loop with code 0, so
    // main() returns. A test that shuts a window down puts its own here.
    std::function<void()> EndProgram = [] { QCoreApplication::exit(0); };
    // The player of the game's sounds, made on first use (tests put a
    // recorder here).
    std::unique_ptr<SoundPlayer> Sounds;
    // The help file, set by start-up, and its viewer once a topic was opened.
    std::string HelpFilePath;
    std::unique_ptr<HelpViewer> Help;
    // The computer's thinking window, fed from the search.
    ProgramThinkingFeed ThinkingFeed{*this};
    ComputerThinking Thinking{ThinkingFeed};

    // The folder of "quadix.dat": the program folder while it can be written,
    // else the player's data folder (an installed program's folder is not the
    // player's to write). Asked afresh each time, so it follows the folder.
    std::string HighScoreTableFolder() const;
};

// `folder` with a "/" at its end (one is added when missing).
std::string AsAppFolder(std::string folder);

}  // namespace gridwell
