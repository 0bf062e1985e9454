// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: every item with its caption, access key,
// shortcut and place, as players have always found them, and Redo beside
// Undo. The window connects the items to its commands and sets their check
// marks and states from the game model.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <string>

#include "engine/strength.h"
#include "storage/game_history.h"

namespace gridwell {

struct MainMenus {
    QMenu* Game = nullptr;
    QAction* NewGame = nullptr;
    QAction* SelectGame = nullptr;
    QAction* Replay = nullptr;
    QAction* Statistics = nullptr;
    // Not in the menu until they first name a game (see ShowHistoryItem).
    std::array<QAction*, kHistoryLength> History{};
    QAction* Exit = nullptr;

    QMenu* Options = nullptr;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* MoveList = nullptr;
    QMenu* ComputerStrength = nullptr;
    std::array<QAction*, kStrengthLevels> Strength{};
    QAction* ShowComputerThinking = nullptr;
    QAction* Sounds = nullptr;
    QAction* HighScores = nullptr;
    QAction* CardBack = nullptr;
    // After every item players know, so that theirs keep their places.
    QAction* Hint = nullptr;
    QAction* Analysis = nullptr;

    QMenu* Cheats = nullptr;
    QAction* ShowStarterCard = nullptr;
    QAction* PreviewNextCard = nullptr;
    QAction* ShowRemainingCards = nullptr;

    QMenu* Help = nullptr;
    QAction* HelpContents = nullptr;
    QAction* HowToPlay = nullptr;
    QAction* ScoringRules = nullptr;
    QAction* About = nullptr;

    // The separator after the history items: they go in above it.
    QAction* HistoryEnd = nullptr;
};

// Fills `bar` with the game's menus. Each item's object name is its name in
// the game's design (mnuNewGame, mnuUndo, ...); the history items are all
// mnuGameHistory.
MainMenus BuildMainMenus(QMenuBar& bar);

// Shows a check mark, or no box at all, as the game's menus always have.
void SetCheckMark(QAction& item, bool checked);

// Puts history item `index` (0..4) in the menu, in its place, if it is not
// there yet, and captions it ("&1 Game #482").
void ShowHistoryItem(MainMenus& menus, int index, const std::string& caption);

}  // namespace gridwell
