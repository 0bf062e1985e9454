// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own state: one instance for the whole run, made by main()
// (or by a test), which every window of the game refers to. Nothing of it is
// global, so each test starts from a fresh one.
#pragma once

#include <QCoreApplication>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "deckpix/deckpix_binding.h"
#include "engine/tallyx_library.h"
#include "game/game_state.h"
#include "scoring/breakdown.h"
#include "storage/high_scores.h"
#include "storage/preferences.h"
#include "ui/services/help_viewer.h"
#include "ui/services/sound_effects.h"
#include "ui/thinking/best_arrangement_qt.h"
#include "ui/thinking/computer_search_qt.h"
#include "ui/thinking/computer_thinking.h"
#include "ui/thinking/thinking_feed.h"

namespace gridwell {

struct Program {
    Program() {
        ClearBreakdownWithEachGame(Breakdown, State);
        State.OnResetGame.Add([this] { ResetHighScoreState(HighScores); });
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program's folder, ending in "/": every file shipped beside the
    // program is AppFolder + its name.
    std::string AppFolder;
    // The running game.
    GameState State;
    // The lines that explain the count of one hand.
    BreakdownBuffer Breakdown;
    // "Deckpix.dll", loaded for the whole run.
    DeckpixBinding Deckpix;
    // The game history and the computer's strength, read at start-up and
    // written as they change, as the sound setting is.
    Preferences Prefs;
    // Whether the player was told that the preferences file failed: once a
    // run is enough, since a file that cannot be read is not written either.
    bool PreferencesProblemShown = false;
    // The high-score entry that a finished game may have earned.
    HighScoreState HighScores;
    // "Tallyx.dll" and the computer's search, which alone calls it.
    TallyxLoad Tallyx;
    std::unique_ptr<ComputerSearchQt> Search;
    // The best arrangement of each deal, asked for as its search starts.
    BestArrangementQt BestPossible;
    // The last step of shutdown: ends the program's event loop with code 0, so
    // main() returns. A test that shuts a window down puts its own here.
    std::function<void()> EndProgram = [] { QCoreApplication::exit(0); };
    // The player of the game's sounds, made on first use (tests put a
    // recorder here).
    std::unique_ptr<SoundPlayer> Sounds;
    // The help file, set by start-up, and its viewer once a topic was opened.
    std::string HelpFilePath;
    std::unique_ptr<HelpViewer> Help;
    // The computer's thinking window and ShowThinking, fed from the search.
    ProgramThinkingFeed ThinkingFeed{*this};
    ComputerThinking Thinking{ThinkingFeed};

    // The computer's best arrangement of this deal so far and its score, as
    // its search holds them; none (all 0) before the search exists.
    // ComputerSolution is an arrangement of this deal only while
    // HasComputerSolution: a search that has not yet reported a trial has none.
    bool HasComputerSolution() const;
    const Solution& ComputerSolution() const;
    int16_t ComputerBestScore() const;
    // The folder of "quadix.dat": the program folder while it can be written,
    // else the player's data folder (an installed program's folder is not the
    // player's to write). Asked afresh each time, so it follows the folder.
    std::string HighScoreTableFolder() const;
};

// `folder` with a "/" at its end (one is added when missing).
std::string AsAppFolder(std::string folder);

}  // namespace gridwell
