// SPDX-License-Identifier: GPL-3.0-or-later
// frmQuadix, the main window: the table with the sixteen squares, the deck
// and the card in hand, the nine score boxes, the hints, the two result
// buttons, the breakdown panel and the menu bar; and what the mouse does on
// it.
//
// Construction gives the window as designed (every control with its place,
// size, font, colour, tooltip and design state; every menu item with its
// caption, shortcut, check mark and state). Start-up then shows it and lays
// the grid out with BuildGrid.
//
// Every menu command and control event goes to a named handler below. Those
// whose work belongs to other parts of the game (starting games, the
// computer's window, high scores, sounds, help, the move list, the cheats,
// the breakdown panel) are filled in where that work lives.
#pragma once

#include <QCursor>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "deckpix/deckpix_binding.h"
#include "game/game_state.h"
#include "game/square_navigation.h"
#include "platform/window/canvas.h"
#include "platform/window/control_array.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "platform/window/menu.h"
#include "scoring/hand_scorer.h"
#include "storage/player_record.h"
#include "ui/program.h"

namespace gridwell {

class frmStatistics;

// The client area: the designed layout plus a margin below the column boxes.
inline constexpr int kQuadixClientWidth = 635;
inline constexpr int kQuadixClientHeight = 436;
inline constexpr uint32_t kPaleYellow = win::RgbColour(255, 255, 224);
inline constexpr const char* kProductName = "Gridwell";

enum class GameKind { NewGame, SelectGame, HistoryEntry, Replay };

class frmQuadix final : public win::Form {
  public:
    explicit frmQuadix(Program& program);
    ~frmQuadix() override;

    // Controls.
    win::ControlArray<win::CommandButton> cmdGrid{"cmdGrid"};
    win::Image* imgDrag = nullptr;
    // Over the drawn deck, for assistive technology only: the mouse passes.
    win::Image* imgDeck = nullptr;
    win::ControlArray<win::PictureBox> pctRow{"pctRow"};
    win::ControlArray<win::PictureBox> pctCol{"pctCol"};
    win::PictureBox* pctScoreHelp = nullptr;
    win::Label* lblGameHelp = nullptr;
    win::Label* lblClickForScore = nullptr;
    win::ControlArray<win::OptionButton> optShowSolution{"optShowSolution"};
    win::PictureBox* pctScoreBreakdown = nullptr;
    win::ControlArray<win::Image> imgPin{"imgPin"};
    win::PictureBox* pctRowPicture = nullptr;
    win::PictureBox* pctColPicture = nullptr;
    win::PictureBox* pctSmallButtonPicture = nullptr;
    win::CommandButton* cmdDefault = nullptr;

    // Menus.
    win::MenuItem* mnuGame = nullptr;
    win::MenuItem* mnuNewGame = nullptr;
    win::MenuItem* mnuGameSelect = nullptr;
    win::MenuItem* mnuReplay = nullptr;
    win::MenuItem* mnuGameHyphen2 = nullptr;
    std::array<win::MenuItem*, 5> mnuGameHistory{};
    win::MenuItem* mnuGameHyphen1 = nullptr;
    win::MenuItem* mnuExit = nullptr;
    win::MenuItem* mnuStatistics = nullptr;
    win::MenuItem* mnuOptions = nullptr;
    win::MenuItem* mnuUndo = nullptr;
    win::MenuItem* frmOptionsMoveList = nullptr;
    win::MenuItem* mnuhyphen2 = nullptr;
    win::MenuItem* mnuOptionsComputerStrength = nullptr;
    std::array<win::MenuItem*, 4> mnuComputerStrength{};
    win::MenuItem* mnuOptionsShowComputerThinking = nullptr;
    win::MenuItem* mnuOptionsHyphen1 = nullptr;
    win::MenuItem* mnuSounds = nullptr;
    win::MenuItem* mnuScores = nullptr;
    win::MenuItem* mnuCardBack = nullptr;
    win::MenuItem* mnuCheats = nullptr;
    win::MenuItem* mnuCheatsShowStarter = nullptr;
    win::MenuItem* mnuCheatsPreviewNextCard = nullptr;
    win::MenuItem* mnuCheatsShowRemainingCards = nullptr;
    win::MenuItem* mnuHelp = nullptr;
    win::MenuItem* mnuHelpContents = nullptr;
    win::MenuItem* mnuHelpPlay = nullptr;
    win::MenuItem* mnuCribScore = nullptr;
    win::MenuItem* mnuhyphen5 = nullptr;
    win::MenuItem* mnuHelpAbout = nullptr;

    // Where BuildGrid put each square's button.
    std::array<int16_t, kSquares> SquareLeft{};
    std::array<int16_t, kSquares> SquareTop{};
    bool HeelsNoteShown = false;
    bool WindowUnloading = false;
    bool FirstActivationDone = false;

    Program& Owner() { return program_; }

    // Shows cmdGrid(0), makes cmdGrid(1..15) from it row by row, records
    // SquareLeft/SquareTop and gives the focus to cmdDefault.
    void BuildGrid();

    // The game flow: placing the card in hand, ending the game after the
    // sixteenth card, taking the last placement back, starting a game.
    void PlaceNextCard(GridPosition position);
    void UndoLastMove();
    void FinishGame();
    // New Game deals a random number, Select Game and a history entry deal
    // `chosenGameNumber`, Replay the same deal again from its first card.
    void StartGame(GameKind kind, int32_t chosenGameNumber = 0);
    // "Gridwell - [Game #482]" with ChosenGameNumber.
    void UpdateTitle();
    // Draws the card in hand (the deal's next card) at its place.
    void DrawCardInHand();

    // What start-up, the game flow and shutdown ask of the other parts of the
    // game: the help file, the preferences and the history menu, the
    // computer's search and its window, the High Scores window.
    void SetHelpFile();
    void LoadPreferences();
    // Writes the history with this game in front, as the file has it now.
    void AddGameToHistory();
    // Writes the setting the player has just changed.
    void SavePreferenceChange(PreferenceChange change);
    void StartSearch();
    void StopSearch();
    void ShowThinkingWindow();
    void HideThinkingWindow();
    void CloseThinkingWindow();
    void OpenHighScores();
    // Says once a run that the high-score table cannot be read, and why; the
    // end of every game finds the same trouble again.
    void ReportUnreadableHighScores(const std::string& reason);
    void CloseHelpViewer();

    // The player's own record, in the data folder. Start-up of the program
    // (not of a chosen test game) hands over that folder: the game left
    // unfinished there is dealt again and its cards placed as clicks place
    // them; without one, the game just dealt counts as started.
    void StartWithPlayerData(const std::string& folder);
    // Leaving, or the session ending: the record was written as the game
    // went; this writes the game on the board once more, in case a write
    // failed before. Safe to call more than once.
    void SavePlayerData();
    PlayerRecord& Record() { return record_; }
    StatisticsFile& Statistics() { return record_.Statistics(); }
    // The open Statistics window, if any.
    frmStatistics* StatisticsWindow() const { return statisticsWindow_; }

    // Menu commands.
    void OnNewGame();
    void OnSelectGame();
    void OnReplay();
    void OnGameHistory(int index);
    void OnExit();
    void OnStatistics();
    void OnMoveList();
    void OnComputerStrength(int index);
    void OnShowComputerThinking();
    void OnSounds();
    void OnHighScores();
    // Lets the player pick the deck's back; the deck shows it at once.
    void OnCardBack();
    void OnShowStarterCard();
    void OnPreviewNextCard();
    void OnShowRemainingCards();
    void OnHelpContents();
    void OnHowToPlay();
    void OnCribbageScoringRules();
    void OnAbout();

    // Score boxes and the breakdown panel.
    void OnScoreBoxClick(HandKind kind, int index);
    void OnScoreBoxMouseMove(HandKind kind, int index);
    void OnScoreHelpClick();
    void OnScoreHelpMouseMove();
    void OnBreakdownPanelPaint();
    // The result buttons at the end of a game: the computer's one offers its
    // arrangement only when its search found one, and says so otherwise.
    void CaptionComputerResult();
    // The third one offers the best arrangement of the deal once it is
    // found; until then it says it is being found and does nothing.
    void CaptionBestResult();
    void OnResultButtonMouseUp(int index);

    // The keyboard: the cursor over the open squares is the focus. Arrows
    // and Home move it over open squares, Enter and Space place the card in
    // hand there; after a placement it goes to the next open square in
    // reading order, after the last one to the player's result button.
    OpenSquares OpenSquaresNow() const;
    // Nothing for kNoSquare.
    void FocusSquare(GridPosition position);
    void FocusAfterPlacement(GridPosition placed);
    void OnSquareKey(int index, win::KeyArgs& args);
    // Enter and Space as the click of a result button or a score box; Escape
    // on the window closes the breakdown panel.
    void OnResultButtonKey(int index, win::KeyArgs& args);
    void OnScoreBoxKey(HandKind kind, int index, win::KeyArgs& args);
    void OnWindowKey(win::KeyArgs& args);
    // Tab after a game: the two result buttons, the row boxes, the column
    // boxes, the "?" box.
    void SetAfterGameTabOrder();
    // Tells assistive technology both totals once a game ends, through the
    // name of the card area (which shows the starter then).
    void AnnounceTotals();

    // Window events.
    void OnActivateWindow();
    void OnMinimiseOrRestore();
    void OnUnloadWindow();

    // What the board painting reads and draws on: the client area, which
    // squares are open and where they lie (as BuildGrid recorded them), the
    // score boxes, the result buttons (0 the player's, 1 the computer's, 2 the
    // best possible), the
    // breakdown panel, the two cheat check marks, the window's flags, its
    // pointer picture, the card library and the game.
    win::Canvas& Surface() { return Client(); }
    bool IsWindowVisible() const { return isVisible(); }
    bool IsUnloading() const { return WindowUnloading; }
    bool IsHeelsNoteShown() const { return HeelsNoteShown; }
    bool IsSquareOpen(GridPosition position) const;
    int16_t SquareLeftOf(GridPosition position) const { return SquareLeft[position]; }
    int16_t SquareTopOf(GridPosition position) const { return SquareTop[position]; }
    win::PictureBox& RowBox(int index) { return pctRow(index); }
    win::PictureBox& ColumnBox(int index) { return pctCol(index); }
    win::PictureBox& ScoreHelpBox() { return *pctScoreHelp; }
    win::PictureBox& BreakdownPanel() { return *pctScoreBreakdown; }
    win::OptionButton& ResultButton(int index) { return optShowSolution(index); }
    bool IsShowStarterChecked() const;
    bool IsPreviewNextCardChecked() const;
    const QCursor& WindowMouseIcon() const { return MouseIcon(); }
    GameState& Game() { return program_.State; }
    const DeckpixBinding& Deckpix() const { return program_.Deckpix; }
    int16_t CardBack() const { return program_.Prefs.CardBack; }
    const Solution& ComputerSolution() const { return program_.ComputerSolution(); }
    const Solution& BestSolution() const { return bestSolution_; }

  private:
    void DesignControls();
    void DesignScoreBoxes();
    void DesignResultControls();
    void DesignMenus();
    void RouteControlEvents();
    void RouteMenuCommands();
    // The right button's shortcut for Undo, wherever it is pressed.
    void UndoOnRightButton(const win::MouseArgs& args);
    std::string ProgramFile(const char* name) const { return program_.AppFolder + name; }

    // What the game tells the player's record (frm_quadix_record.cpp).
    bool ResumeKeptGame();
    void NoteGameStarted();
    // After every placement and take-back.
    void NoteCardsPlaced();
    // Counts the game just ended once, with the computer's total as it
    // stands at the sixteenth card.
    void CountFinishedGame(int total);
    void NoteBestPossible();
    // Shows what the record has to say about the statistics, and refreshes
    // an open Statistics window.
    void StatisticsChanged();
    // Shows what the record has to tell the player now; its notes go to
    // standard error.
    void TellRecordNews();

    Program& program_;
    bool unreadableHighScoresReported_ = false;
    // Nothing on disk until start-up hands over the data folder.
    PlayerRecord record_;
    // Placing the kept game's cards again: no sounds.
    bool resuming_ = false;
    // Made on first use; a child of this window, which deletes it.
    frmStatistics* statisticsWindow_ = nullptr;
    // The arrangement the third result button lays out, kept with its caption.
    Solution bestSolution_{};
};

}  // namespace gridwell
