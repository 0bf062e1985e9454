// SPDX-License-Identifier: GPL-3.0-or-later
// The running game, whole: the one owner of every fact a window shows and
// every rule of what a player may do next. The windows draw what it says
// and call its commands; it never sees a window.
//
// What lives where:
// - here (the game): the deal and its GameState, which squares are filled,
//   the eight hands' scores, the starter and his heels, the three results
//   and which arrangement is laid out, the options, the game history, undo
//   and redo, the pending high-score entry;
// - in a window (the interface): which square or box has the keyboard, the
//   breakdown panel's hand and whether it shows, the pointer, tooltips;
// - in a drawing: pictures of cards and boxes, and where they lie.
//
// The computer's search, the finder of the best arrangement, the hint's
// advisor and the files are services it drives through small interfaces
// (model/game_services.h), so a test drives whole games with fakes, and the
// program with the real ones. Every command checks its own preconditions and
// refuses (returns false, changes nothing) what is not allowed now.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/strength.h"
#include "game/game_state.h"
#include "game/square_navigation.h"
#include "model/game_listener.h"
#include "model/game_options.h"
#include "model/game_services.h"
#include "scoring/hand_breakdown.h"
#include "scoring/hand_scorer.h"
#include "storage/high_scores.h"

namespace gridwell {

enum class GameKind { NewGame, SelectGame, HistoryEntry, Replay };

// The three results of a finished game, as the buttons beside the board
// offer them.
enum class ResultKind : int { Player = 0, Computer = 1, BestPossible = 2 };
inline constexpr int kResultKinds = 3;

// Where the fair player would put the card in hand, and the final total it
// expects if the player follows it from here.
struct Hint {
    GridPosition Square = 0;
    double ExpectedTotal = 0;
};

// A finished game's result: the total and the arrangement that makes it.
struct GameResult {
    int Total = 0;
    Solution Arrangement{};
};

// The fair computer's board as far as the player has got: its squares for
// the cards the player has placed, kNoSquare for the others, and its total
// once the game is over.
struct FairBoard {
    Solution Arrangement{};
    int Placed = 0;
    std::optional<int> Total;
};

// What a hand shows in its box once the game is over.
struct HandScores {
    std::array<int16_t, kHands> Rows{};
    std::array<int16_t, kHands> Columns{};
};

class GameModel {
  public:
    // Every service must outlive the model. `clock` reseeds the deal's
    // generator for a random game number.
    explicit GameModel(const GameServices& services);
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // Listeners are told of every change, in the order they were added; each
    // must outlive the model or be removed first.
    void AddListener(GameListener* listener);
    void RemoveListener(GameListener* listener);

    // ---- The game ----

    const GameState& State() const { return state_; }
    int32_t GameNumber() const { return state_.GameNumber; }
    // The number the title shows: the one chosen or dealt at random.
    int32_t TitleNumber() const { return state_.ChosenGameNumber; }
    // True from the sixteenth placement until the next game starts.
    bool IsFinished() const { return state_.CardIndex == kSquares; }
    // Placements made, 0..16.
    int MovesMade() const { return state_.MoveCount; }
    bool IsSquareFilled(GridPosition position) const;
    OpenSquares OpenSquaresNow() const;
    // What lies on a filled square.
    CardCode CardOn(GridPosition position) const;
    // The card to place next. Precondition: !IsFinished().
    CardCode CardInHand() const;
    // The card after the one in hand (the Preview Next Card cheat). Precondition:
    // !IsFinished().
    CardCode NextCard() const;
    // The seventeenth card of the deal, turned once the game is over.
    CardCode Starter() const { return state_.DeckOrder[kSquares]; }
    // The starter is a jack: two points for the board, once.
    bool HeelsScored() const { return IsFinished() && state_.StarterRank == kJack; }
    // The eight hands of the arrangement laid out. Precondition: IsFinished().
    const HandScores& Scores() const { return scores_; }
    // The count of row or column `index` (0..3) as data. Precondition:
    // IsFinished().
    HandBreakdown BreakdownOf(HandKind kind, int index) const;

    // ---- Commands of play ----

    // Places the card in hand on an open square; the sixteenth ends the game
    // (results, statistics, high-score check). Drops the redo list.
    bool Place(GridPosition position);
    // Takes the last placement back, while the game runs.
    bool Undo();
    // Places again the card last taken back, on the square it was taken from.
    bool Redo();
    // Undoes until `moves` placements remain (the move list), one at a time,
    // each as Undo does it. Refused unless 0 <= moves < MovesMade() and the
    // game runs.
    bool UndoTo(int moves);
    bool CanUndo() const;
    bool CanRedo() const;
    // Squares of the placements that Redo would make again, next first.
    const std::vector<GridPosition>& RedoSquares() const { return redo_; }

    // The program's first game: reads the options and history the record
    // kept, deals `gameNumber` (0: at random, or the game the player left
    // unfinished, which is picked up with its cards placed again, silently),
    // puts it in the history and starts the computer on it.
    void StartUp(int32_t gameNumber = 0);

    // Starts a game: a new deal at random, the deal of `number` (SelectGame;
    // 1..500,000), the game of history item `number` (0..4, an item that
    // shows a game), or the same deal from its first card. Refused for a
    // number or an item that deals nothing.
    bool Start(GameKind kind, int32_t number = 0);

    // ---- Hints ----

    // Asks the advisor where the card in hand should go; the answer shows
    // as CurrentHint. Refused when the game is over, with no advisor, or
    // while the answer for this card is shown or coming. The game counts as
    // one in which a hint was taken.
    bool AskHint();
    // The advisor's answer, on the model's thread. Dropped unless `move` is
    // still the placements made and the game runs, or when the square is not
    // open.
    void HintFound(int move, GridPosition square, double expectedTotal);
    // The hint for the card in hand, until a card is placed or taken back
    // or another game starts.
    const std::optional<Hint>& CurrentHint() const { return hint_; }
    // A hint was asked for in this game (since its first card).
    bool HintTaken() const { return hintTaken_; }

    // ---- The review of a finished game ----

    // Asks the reviewer to look at the player's game again. Refused before
    // the game is over, with no reviewer, or once the review is there or
    // coming.
    bool AskReview();
    // The reviewer's answer, on the model's thread; the game it was asked
    // for is still the one on the table (a new game cancels the request).
    void ReviewFound(const GameReview& review);
    // The player's game looked at again, once it has come.
    const std::optional<GameReview>& Review() const { return review_; }
    // The position the player faced before placement `move` (1..16): the
    // cards placed before it, on the squares the player chose.
    // Precondition: IsFinished().
    SeenBoard PositionBefore(int move) const;

    // ---- Results ----

    // The result of `kind` once the game is over and it is known: the
    // player's always, the computer's once its search found an arrangement,
    // the best possible once found.
    std::optional<GameResult> Result(ResultKind kind) const;
    // The arrangement on the board after the game: the player's until another
    // is laid out.
    ResultKind LaidOut() const { return laidOut_; }
    // Lays the result's arrangement out and scores it. Refused before the
    // game is over or while that result is not known.
    bool LayOut(ResultKind kind);

    // The strength the computer plays the game in progress at: the option's
    // when the game started.
    int16_t ComputerStrengthNow() const { return computerStrength_; }
    // At the Fair strength, the computer's board no further than the
    // player's, once it has played the deal; nothing at other strengths.
    std::optional<FairBoard> FairBoardSoFar() const;

    // The computer (its search or the fair computer) or the best-arrangement
    // finder has news: the window layer calls these on the model's thread
    // when the services say so.
    void ComputerResultChanged();
    void BestPossibleChanged();

    // ---- Options ----

    const GameOptions& Options() const { return options_; }
    const GameHistoryList& History() const { return history_; }
    // The game each of the Game menu's history items names, 0 for an item
    // not shown yet. Once shown, an item never hides; it is renamed when the
    // history moves.
    const std::array<int32_t, kHistoryLength>& HistoryItems() const { return historyItems_; }
    void SetSounds(bool on);
    // The game in progress keeps the strength it started with. Precondition:
    // 0 <= strength < kStrengthLevels.
    void SetComputerStrength(int16_t strength);
    void SetShowComputerThinking(bool on);
    void SetShowStarterCard(bool on);
    void SetPreviewNextCard(bool on);
    // Refused for a back the card library does not hold.
    bool SetCardBack(int16_t back);

    // ---- High scores ----

    // The entry a finished game earned, until it is saved or dropped.
    HighScoreState& HighScores() { return highScores_; }

  private:
    void Notify(Changes changes);
    void Sound(SoundEffect effect);
    void PassOnNotices();
    void PlaceCard(GridPosition position);
    void TakeBackLast();
    void FinishGame();
    void ScoreLaidOut();
    void KeepMoves();
    void OptionChanged(GameOption which);
    void SetOption(GameOption which, bool GameOptions::*option, bool on);
    void AddToHistory();
    // A fresh deal or the same one again: nothing placed, nothing scored, no
    // result, no pending high-score entry.
    void ClearGame(bool newDeal);
    bool ResumeKeptGame();
    void StartComputer();
    // The hint shown or asked for belongs to the card in hand: it goes with
    // every change of the board.
    void DropHint();

    const GameServices services_;
    std::vector<GameListener*> listeners_;
    GameState state_;
    GameOptions options_;
    GameHistoryList history_{};
    std::array<int32_t, kHistoryLength> historyItems_{};
    std::array<bool, kSquares> filled_{};
    std::vector<GridPosition> redo_;
    HandScores scores_{};
    int playerTotal_ = 0;
    ResultKind laidOut_ = ResultKind::Player;
    std::optional<GameResult> computerResult_;
    int16_t computerStrength_ = kExpert;
    HighScoreState highScores_;
    std::optional<Hint> hint_;
    bool hintAsked_ = false;  // an answer for the card in hand is coming
    bool hintTaken_ = false;
    std::optional<GameReview> review_;
    bool reviewAsked_ = false;
    // Placing a kept game's cards again: no sounds, nothing written.
    bool resuming_ = false;
    // An unreadable high-score table is told once a run: every game finds it
    // again.
    bool highScoreProblemTold_ = false;
};

}  // namespace gridwell
