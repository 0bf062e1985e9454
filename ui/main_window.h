// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the table, the menus, and the commands that turn what the
// player asks for into calls on the game model. It listens to the model and
// shows what it says (the title, the menus' marks and states, the table);
// the small windows open from here and answer through return values and
// signals.
#pragma once

#include <QCursor>
#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

#include "model/game_model.h"
#include "ui/board/table_view.h"
#include "ui/menus/main_menus.h"

namespace gridwell {

struct Program;
class frmStatistics;

inline constexpr const char* kProductName = "Gridwell";

// "Gridwell - [Game #482]".
std::string TitleFor(int32_t gameNumber);

class MainWindow final : public QMainWindow, private GameListener {
    Q_OBJECT

  public:
    // The program must outlive the window.
    explicit MainWindow(Program& program);
    ~MainWindow() override;

    Program& Owner() { return program_; }
    GameModel& Game();
    TableView& Table() { return *table_; }
    const MainMenus& Menus() const { return menus_; }

    // ---- Play ----

    // The card in hand to `position`; the keyboard follows to the next open
    // square, after the last card to the player's result.
    void Place(GridPosition position);
    void UndoLastMove();
    void RedoMove();
    // New Game deals at random, Select Game and a history item deal a
    // number, Replay the same deal from its first card.
    void StartGame(GameKind kind, int32_t number = 0);
    void LayOut(ResultKind kind);
    void ShowBreakdown(HandKind kind, int index);

    // ---- Menu commands ----

    void OnSelectGame();
    void OnStatistics();
    void OnMoveList();
    void OnComputerStrength(int index);
    void OnShowComputerThinking();
    void OnSounds();
    void OnHighScores();
    void OnCardBack();
    // Asks where the card in hand should go; the answer marks its square and
    // takes the keyboard there, which a screen reader says.
    void OnHint();
    void OnAnalysis();
    void OnShowStarterCard();
    void OnPreviewNextCard();
    void OnShowRemainingCards();
    void OnHelpTopic(int32_t context);
    void OnAbout();

    // Leaving: the windows go, the search ends, the libraries are released.
    // Safe to call more than once; the close box and Exit come here.
    void Shutdown();
    bool IsShuttingDown() const { return shuttingDown_; }

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void GameChanged(Changes changes) override;
    void PlaySound(SoundEffect effect) override;
    void HighScoreEarned(int place) override;
    void TellPlayer(const PlayerNotice& notice) override;

    void ShowThinkingWindow();
    void HideThinkingWindow();
    void CloseThinkingWindow();
    void FollowMinimised(bool minimised);
    void ConnectMenus();
    void ConnectTable();
    void ShowOptions();
    void ShowHistory();
    void ShowUndoRedo();
    void ShowHint();

    Program& program_;
    TableView* table_ = nullptr;
    MainMenus menus_;
    // The pointing hand over what can be clicked: squares, lines, links.
    QCursor handPointer_;
    bool shuttingDown_ = false;
    bool firstShowDone_ = false;
    // Made on first use; a child of this window, which deletes it.
    frmStatistics* statisticsWindow_ = nullptr;
};

}  // namespace gridwell
