// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include "platform/shipped/pictures.h"
#include "ui/analysis/analysis_window.h"
#include "ui/backs/card_back_dialog.h"
#include "ui/board/table_layout.h"
#include "ui/board/table_names.h"
#include "ui/cheats/remaining_cards_window.h"
#include "ui/moves/move_list_dialog.h"
#include "ui/program.h"
#include "ui/scores/high_scores_dialog.h"
#include "ui/select_game/select_game_dialog.h"
#include "ui/services/about_box.h"
#include "ui/services/message_box.h"
#include "ui/statistics/frm_statistics.h"
#include "ui/thinking/window_sight.h"

namespace gridwell {
namespace {

constexpr const char* kBelowExpertNote =
    "The computer does its deepest thinking in the Expert strength level.\n"
    "There may not be much to watch at this lower strength level.";

// The folder is joined to the file names as it stands, so it must already end in a separator.
TablePictures LoadTablePictures(const std::string& folder) {
    TablePictures pictures;
    pictures.Background = LoadPicture(folder + "background.png");
    pictures.EmptyPlace = LoadPicture(folder + "emptyplace.png");
    pictures.RowBox = LoadPicture(folder + "rowbox.png");
    pictures.ColumnBox = LoadPicture(folder + "colbox.png");
    pictures.HelpBox = LoadPicture(folder + "helpbox.png");
    pictures.Pin = LoadPicture(folder + "pin.png");
    return pictures;
}

// Takes the text before the title, the reverse of TellPlayer. Two literals passed the wrong way
// round would still compile.
void Inform(QWidget* window, const std::string& text, const char* title) {
    TellPlayer(window, QMessageBox::Information, title, QString::fromStdString(text));
}

}  // namespace

// Game 12 gives the product name followed by " - [Game #12]".
std::string TitleFor(int32_t gameNumber) {
    return std::string(kProductName) + " - [Game #" + std::to_string(gameNumber) + "]";
}

// The order matters: the menus and the table are built first, then connected, and only then does
// the window listen to the model, because GameChanged uses both without testing them.
MainWindow::MainWindow(Program& program) : program_(program) {
    setObjectName(QStringLiteral("frmQuadix"));
    setWindowTitle(QString::fromLatin1(kProductName));
    setWindowIcon(QIcon(QPixmap::fromImage(LoadPicture(program_.AppFolder + "icon64.png"))));
    // CustomizeWindowHint switches off the default title bar buttons, so only those named here
    // appear; there is no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    menus_ = BuildMainMenus(*menuBar());
    handPointer_ = LoadCursorPicture(program_.AppFolder + "cursor.png");
    table_ = new TableView(program_.Game, program_.Deckpix, LoadTablePictures(program_.AppFolder),
                           handPointer_, this);
    setCentralWidget(table_);
    // The thinking window opens beside this one; however it closes, Show
    // Computer Thinking is no longer checked.
    program_.Thinking.SetMainWindow(this);
    connect(&program_.Thinking, &ComputerThinking::WindowClosed, this, [this] {
        // Shutdown closes the thinking window too. Without this test that would switch the
        // player's option off as if they had closed it themselves.
        if (!shuttingDown_) {
            Game().SetShowComputerThinking(false);
        }
    });
    ConnectMenus();
    ConnectTable();
    // Nobody watches the computer think while the window is out of sight.
    new WindowSight(*this, [this](bool seen) {
        // Tested at each call, since there may be no search to pause or resume.
        if (program_.Search) {
            seen ? program_.Search->Resume() : program_.Search->Pause();
        }
    });
    program_.Game.AddListener(this);
    // Changes made before the window became a listener were not reported to it, so the menus are
    // brought in line with the model once by hand.
    ShowOptions();
    ShowUndoRedo();
}

MainWindow::~MainWindow() {
    // The model belongs to Program, which outlives the window in main; left on the list, this
    // window would be called after its end.
    program_.Game.RemoveListener(this);
}

GameModel& MainWindow::Game() {
    return program_.Game;
}

void MainWindow::ConnectMenus() {
    // The commands take no argument, so the checked state that triggered carries is dropped. The
    // option commands work out the new value from the model instead.
    auto on = [this](QAction* item, auto&& command) {
        connect(item, &QAction::triggered, this, std::forward<decltype(command)>(command));
    };
    on(menus_.NewGame, [this] { StartGame(GameKind::NewGame); });
    on(menus_.SelectGame, [this] { OnSelectGame(); });
    on(menus_.Replay, [this] { StartGame(GameKind::Replay); });
    on(menus_.Statistics, [this] { OnStatistics(); });
    for (int i = 0; i < kHistoryLength; ++i) {
        // The index is captured by value, as the loop variable is gone when the item is chosen. It
        // counts from 0: the third item passes 2, though its caption says 3.
        on(menus_.History[i], [this, i] { StartGame(GameKind::HistoryEntry, i); });
    }
    on(menus_.Exit, [this] { close(); });
    on(menus_.Undo, [this] { UndoLastMove(); });
    on(menus_.Redo, [this] { RedoMove(); });
    on(menus_.MoveList, [this] { OnMoveList(); });
    for (int i = 0; i < kStrengthLevels; ++i) {
        on(menus_.Strength[i], [this, i] { OnComputerStrength(i); });
    }
    on(menus_.ShowComputerThinking, [this] { OnShowComputerThinking(); });
    on(menus_.Sounds, [this] { OnSounds(); });
    on(menus_.HighScores, [this] { OnHighScores(); });
    on(menus_.CardBack, [this] { OnCardBack(); });
    on(menus_.Hint, [this] { OnHint(); });
    on(menus_.Analysis, [this] { OnAnalysis(); });
    on(menus_.ShowStarterCard, [this] { OnShowStarterCard(); });
    on(menus_.PreviewNextCard, [this] { OnPreviewNextCard(); });
    on(menus_.ShowRemainingCards, [this] { OnShowRemainingCards(); });
    on(menus_.HelpContents, [this] { OnHelpTopic(kHelpContents); });
    on(menus_.HowToPlay, [this] { OnHelpTopic(kHelpHowToPlay); });
    on(menus_.ScoringRules, [this] { OnHelpTopic(kHelpScoringRules); });
    on(menus_.About, [this] { OnAbout(); });
}

void MainWindow::ConnectTable() {
    connect(table_, &TableView::SquareChosen, this, &MainWindow::Place);
    connect(table_, &TableView::ResultChosen, this, &MainWindow::LayOut);
    connect(table_, &TableView::ScoreBoxChosen, this, &MainWindow::ShowBreakdown);
    connect(table_, &TableView::ScoreHelpChosen, this, [this] { OnHelpTopic(kHelpScoringRules); });
    // Undo asked for at the table takes the same path as the menu item, with the same test and the
    // same move of the focus.
    connect(table_, &TableView::UndoAsked, this, &MainWindow::UndoLastMove);
}

// ---- What the model says ----

void MainWindow::GameChanged(Changes changes) {
    // One call can carry several changes, so these are separate tests and not alternatives.
    if (changes.Has(Change::Title)) {
        setWindowTitle(QString::fromStdString(TitleFor(Game().TitleNumber())));
    }
    if (changes.Has(Change::Options)) {
        ShowOptions();
    }
    if (changes.Has(Change::History)) {
        ShowHistory();
    }
    if (changes.Has(Change::UndoRedo) || changes.Has(Change::Board)) {
        // A board change counts here as well, because the last card ends the game, which turns
        // Hint off and Analysis on.
        ShowUndoRedo();
    }
    if (changes.Has(Change::Hint)) {
        ShowHint();
    }
    // The fair computer moves as the player does: its board follows the
    // player's, not a search.
    if (Game().ComputerStrengthNow() == kFair &&
        (changes.Has(Change::Board) || changes.Has(Change::ComputerProgress)) &&
        program_.Thinking.Loaded()) {
        program_.Thinking.OnNewBest();
    }
    // A finished game and a best possible found after it count in the
    // statistics.
    if (statisticsWindow_ != nullptr &&
        (changes.Has(Change::Finished) || changes.Has(Change::Results))) {
        statisticsWindow_->Refresh();
    }
    // The table gets the whole set unfiltered, whatever the window itself made use of.
    table_->GameChanged(changes);
}

void MainWindow::ShowOptions() {
    const GameOptions& options = Game().Options();
    SetCheckMark(*menus_.Sounds, options.Sounds);
    SetCheckMark(*menus_.ShowComputerThinking, options.ShowComputerThinking);
    SetCheckMark(*menus_.ShowStarterCard, options.ShowStarterCard);
    SetCheckMark(*menus_.PreviewNextCard, options.PreviewNextCard);
    for (int i = 0; i < kStrengthLevels; ++i) {
        // At most one strength is marked, as one index at most can equal CheckedStrength; a value
        // outside the range leaves them all unmarked.
        SetCheckMark(*menus_.Strength[i], options.CheckedStrength == i);
    }
}

void MainWindow::ShowHistory() {
    for (int i = 0; i < kHistoryLength; ++i) {
        // Zero marks a slot with no game; its menu item is left as it was. Slot 0 is captioned as
        // number 1.
        if (const int32_t number = Game().HistoryItems()[i]; number != 0) {
            ShowHistoryItem(menus_, i, GameHistoryCaption(i + 1, number));
        }
    }
}

void MainWindow::ShowUndoRedo() {
    menus_.Undo->setEnabled(Game().CanUndo());
    menus_.Redo->setEnabled(Game().CanRedo());
    menus_.Hint->setEnabled(!Game().IsFinished());
    menus_.Analysis->setEnabled(Game().IsFinished());
}

void MainWindow::OnAnalysis() {
    // Repeats the condition that enables the menu item, so the window cannot open on a game in
    // progress by another route.
    if (!Game().IsFinished()) {
        return;
    }
    AnalysisWindow analysis(Game(), program_.Deckpix, this);
    analysis.exec();
}

void MainWindow::OnHint() {
    // Asked again for the card it is for, the hint is said again.
    if (!Game().AskHint() && Game().CurrentHint()) {
        ShowHint();
    }
}

void MainWindow::ShowHint() {
    // Tests whether there is a hint, not what it says. When the model reports that a hint has
    // gone, nothing happens here and the focus stays where it is.
    if (const std::optional<Hint>& hint = Game().CurrentHint()) {
        table_->FocusSquareAnew(hint->Square, HintNote(Game()));
    }
}

void MainWindow::PlaySound(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::PutCard:
            PlaySoundEffect(program_, WaveFile::PutCard);
            return;
        case SoundEffect::HighScore:
            PlaySoundEffect(program_, WaveFile::HiScore);
            return;
        case SoundEffect::Undo:
            PlayUndoSound(program_);
            return;
    }
}

void MainWindow::HighScoreEarned(int) {
    // After the placement that earned it has shown its results.
    QTimer::singleShot(0, this, [this] {
        // The rank is read when the timer fires, not taken from the argument, so a rank back at
        // zero by then opens no window. Shutdown may also have begun in between.
        if (Game().HighScores().HighScoreRank != 0 && !shuttingDown_) {
            // The window takes the keyboard from the result the last card
            // focused: it says the results itself.
            OpenHighScoresWindow(Game().HighScores(), program_.AppFolder, Game().TitleNumber(),
                                 this, program_.HighScoreTableFolder(),
                                 QString::fromStdString(ResultsText(Game()) + "."));
        }
    });
}

void MainWindow::TellPlayer(const PlayerNotice& notice) {
    // The notice is copied into the lambda because the caller's object may be gone when the box
    // opens. Waiting for the event loop also lets the model finish its own step before a box holds
    // things up.
    QTimer::singleShot(0, this, [this, notice] {
        if (!shuttingDown_) {
            // The namespace is needed: inside the class the plain name finds this method and hides
            // the free function.
            gridwell::TellPlayer(this, QMessageBox::Warning, QString::fromStdString(notice.Title),
                                 QString::fromStdString(notice.Text));
        }
    });
}

// ---- Play ----

void MainWindow::Place(GridPosition position) {
    // A refused square changes nothing: no note, no move of the focus.
    if (!Game().Place(position)) {
        return;
    }
    // Comes after the model has taken the card, since the note and the next open square are read
    // from the new state.
    table_->FocusAfterPlacement(position, PlacementNote(Game(), position));
    if (Game().IsFinished()) {
        HideThinkingWindow();
    }
}

void MainWindow::UndoLastMove() {
    if (!Game().CanUndo()) {
        return;
    }
    // Read before Undo, which lowers the count. The log is indexed by the move's number, so with
    // three moves made the last one is entry 3.
    const GridPosition reopened = Game().State().MoveLog[Game().MovesMade()].Position;
    Game().Undo();
    table_->FocusSquare(reopened, TakeBackNote(Game(), reopened));
}

void MainWindow::RedoMove() {
    if (!Game().CanRedo()) {
        return;
    }
    // Copied out before Redo, which may change the list it stands in. The front entry is the next
    // move to be played again.
    const GridPosition square = Game().RedoSquares().front();
    Game().Redo();
    table_->FocusAfterPlacement(square, PlacementNote(Game(), square));
    if (Game().IsFinished()) {
        HideThinkingWindow();
    }
}

// What number means depends on the kind: the game number for SelectGame, the slot counted from 0
// for HistoryEntry. NewGame and Replay are started without one.
void MainWindow::StartGame(GameKind kind, int32_t number) {
    table_->HideBreakdown();
    // When the model refuses to start, the breakdown is already hidden but the focus and the
    // thinking window are left alone.
    if (!Game().Start(kind, number)) {
        return;
    }
    table_->FocusSquare(FirstOpenSquare(Game().OpenSquaresNow()), CardToPlaceText(Game()));
    if (kind != GameKind::HistoryEntry && Game().Options().ShowComputerThinking) {
        ShowThinkingWindow();
    }
}

void MainWindow::LayOut(ResultKind kind) {
    table_->HideBreakdown();
    Game().LayOut(kind);
}

void MainWindow::ShowBreakdown(HandKind kind, int index) {
    // The thinking window would cover the note.
    HideThinkingWindow();
    table_->ShowBreakdown(kind, index);
    // The focus can go to the note only once it is showing, hence the order.
    table_->FocusItem(TableItem{TableItemKind::Breakdown, 0});
}

// ---- Window events ----

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A compositor need not activate a new window: the first showing opens
    // the thinking window.
    if (!firstShowDone_) {
        // Show events come again whenever the window is shown after being hidden. The flag is set
        // before the thinking window opens, so a show event during that step cannot open it twice.
        firstShowDone_ = true;
        if (Game().Options().ShowComputerThinking) {
            ShowThinkingWindow();
        }
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // The same event type reports minimising and restoring, so the present state is passed on
        // rather than a fixed true.
        FollowMinimised(isMinimized());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The Exit item and the termination watch in main both call close(), so they end here as the
    // close button does. The close is accepted without asking the player.
    Shutdown();
    event->accept();
}

void MainWindow::Shutdown() {
    // A second close finds the flag set and returns, so the releases below run once.
    if (shuttingDown_) {
        return;
    }
    // Set before any other step: closing the thinking window below, and boxes still waiting on a
    // timer, look at this flag.
    shuttingDown_ = true;
    program_.Deckpix.ckCardTerm();
    // The search's workers call into "Tallyx.dll": every one of them must have
    // ended before the library goes. At the lowest priority, on a machine
    // whose cores other programs keep busy, they may take most of a second
    // to come round to ending; the windows go first, so that the player does
    // not watch the wait.
    HideThinkingWindow();
    hide();
    if (program_.Search) {
        program_.Search->StopComputerSearch();
        program_.Search->Shutdown();
    }
    CloseThinkingWindow();
    program_.Opponent.Attach(nullptr);
    ReleaseTallyx(program_.Tallyx);
    program_.Deckpix.Release();
    CloseHelp(program_);
    // Comes last because it ends the program. Main has switched off quitting with the last window,
    // so hiding the windows above does not end the event loop.
    if (program_.EndProgram) {
        program_.EndProgram();
    }
}

// ---- Menu commands ----

void MainWindow::OnSelectGame() {
    // With no number returned, nothing happens and the current game goes on.
    if (const std::optional<int32_t> number = AskGameNumber(this)) {
        StartGame(GameKind::SelectGame, *number);
    }
}

void MainWindow::OnStatistics() {
    // Other copies of the game may have added their games meanwhile.
    program_.Record.Player().Statistics().Refresh();
    program_.Record.TakeStatisticsNews();
    for (const PlayerNotice& notice : program_.Record.TakeNotices()) {
        // This only queues the box, so the statistics window below is opened first and the boxes
        // follow from the event loop.
        TellPlayer(notice);
    }
    // Made at the first request and then reused, which is why GameChanged tests the pointer. As a
    // child of this window it is deleted with it.
    if (statisticsWindow_ == nullptr) {
        statisticsWindow_ = new frmStatistics(program_.Record.Player().Statistics(), this);
    }
    statisticsWindow_->Refresh();
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

void MainWindow::OnMoveList() {
    if (Game().MovesMade() == 0) {
        Inform(this, "No moves have been made yet.", "Move List");
        return;
    }
    if (Game().IsFinished()) {
        Inform(this, "The game is over.  Undo is not allowed at this point in the game.",
               "Move List");
        return;
    }
    const int16_t choice = ShowMoveList(Game().State(), *this, handPointer_);
    // Zero means that no move was chosen.
    if (choice == 0) {
        return;
    }
    // Each undo takes back one card with all its effects (and its sound).
    while (Game().MovesMade() > choice) {
        // The choice is the number of moves to keep: with five made and 3 chosen, moves 5 and 4
        // are taken back. The loop relies on each call lowering MovesMade.
        UndoLastMove();
    }
}

void MainWindow::OnComputerStrength(int index) {
    Game().SetComputerStrength(static_cast<int16_t>(index));
    // The running search keeps the budget it started with.
    if (!Game().IsFinished()) {
        Inform(this, "This change will take effect next game.", "Change in Computer Strength");
    }
}

void MainWindow::OnShowComputerThinking() {
    // The new value comes from the model, not from the menu item's mark, which ShowOptions sets
    // when the model reports a change of options.
    const bool on = !Game().Options().ShowComputerThinking;
    Game().SetShowComputerThinking(on);
    if (on) {
        // The fair computer's board is there to watch as it plays.
        if (Game().Options().ComputerStrength < kExpert) {
            Inform(this, kBelowExpertNote, "Show Computer Thinking");
        }
        // A window that is already loaded is not opened again, but ShowThinking is set in either
        // case.
        if (!program_.Thinking.Loaded()) {
            program_.Thinking.Open();
        }
        program_.Thinking.ShowThinking = true;
    } else {
        program_.Thinking.ShowThinking = false;
        // Closing sends WindowClosed, whose handler sets the option to false again; it already is,
        // so the value does not change.
        program_.Thinking.Close();
    }
}

void MainWindow::OnSounds() {
    Game().SetSounds(!Game().Options().Sounds);
}

void MainWindow::OnHighScores() {
    OpenHighScoresWindow(Game().HighScores(), program_.AppFolder, Game().TitleNumber(), this,
                         program_.HighScoreTableFolder());
}

void MainWindow::OnCardBack() {
    const int16_t chosen = ShowCardBackChoice(program_.Deckpix, Game().Options().CardBack, *this);
    // Zero means that no back was chosen, and the present one stays.
    if (chosen != 0) {
        Game().SetCardBack(chosen);
    }
}

void MainWindow::OnShowStarterCard() {
    Game().SetShowStarterCard(!Game().Options().ShowStarterCard);
}

void MainWindow::OnPreviewNextCard() {
    const bool on = !Game().Options().PreviewNextCard;
    Game().SetPreviewNextCard(on);
    // The option is stored even after the last card; the box only explains why nothing changes on
    // the table. Switching it off needs no explanation.
    if (on && Game().IsFinished()) {
        Inform(this,
               "The game is over. This feature will take effect at the start of the next game.",
               "Preview Next Card");
    }
}

void MainWindow::OnShowRemainingCards() {
    if (Game().IsFinished()) {
        gridwell::TellPlayer(this, QMessageBox::Warning, "Show Remaining Cards",
                             "All the cards have been played.");
        return;
    }
    OpenRemainingCards(Game().State(), program_.Deckpix, *this);
}

void MainWindow::OnHelpTopic(int32_t context) {
    ShowHelpTopic(program_, context);
}

void MainWindow::OnAbout() {
    // A topmost window would stand over the modal box: put it away while
    // the box is up, and bring it back (with its usual note below Expert).
    if (program_.Thinking.Visible()) {
        // This command is a toggle, so calling it before and after the box brings the option back:
        // on, off, box, on. It relies on the option being on while the window is visible.
        OnShowComputerThinking();
        ShowAboutBox(program_.AppFolder, *this, handPointer_);
        OnShowComputerThinking();
    } else {
        ShowAboutBox(program_.AppFolder, *this, handPointer_);
    }
}

// ---- The thinking window ----

void MainWindow::ShowThinkingWindow() {
    // Does not look at the option: StartGame and showEvent test it before they call.
    program_.Thinking.Open();
    program_.Thinking.ShowThinking = true;
}

void MainWindow::HideThinkingWindow() {
    if (program_.Thinking.Visible()) {
        // The option is left as it is, so StartGame can bring the window back for the next game.
        program_.Thinking.Hide();
    }
}

void MainWindow::CloseThinkingWindow() {
    program_.Thinking.Close();
}

void MainWindow::FollowMinimised(bool minimised) {
    // Called with false on restoring, so the thinking window is told of the return as well.
    program_.Thinking.FollowMainWindow(minimised);
}

}  // namespace gridwell
