// SPDX-License-Identifier: GPL-3.0-or-later
// What the game model asks of the rest of the program: the computer's
// search, the finder of the best arrangement, the fair computer, the hint's
// advisor, the reviewer of a finished game, and the player's files. Each is an interface so that
// the model stays free of threads, windows and disks, and a test can hand it fakes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/best_arrangement.h"
#include "engine/fair_player.h"
#include "engine/game_review.h"
#include "game/game_state.h"
#include "model/game_listener.h"
#include "model/game_options.h"
#include "storage/game_history.h"
#include "storage/game_statistics.h"
#include "storage/high_scores.h"
#include "storage/saved_game.h"

namespace gridwell {

// The computer's best arrangement of a deal so far.
struct ComputerBest {
    Solution Arrangement{};  // entry k (1..16): the square of Deal[k - 1]
    int16_t Total = 0;
    Deck Deal{};
};

// The computer plays each deal beside the player.
class ComputerOpponent {
  public:
    virtual ~ComputerOpponent() = default;
    // Stops any running search and starts one for the deal of `gameNumber`
    // at `strength`, which it keeps for its whole run.
    virtual void StartSearch(int32_t gameNumber, int16_t strength) = 0;
    // Stops the running search; what it found stays as it is until the next
    // start.
    virtual void StopSearch() = 0;
    // The best so far of the latest search, once it has found one.
    virtual std::optional<ComputerBest> BestSoFar() const = 0;
};

// An answer about a whole deal, worked out beside the game as it starts.
template <class Answer>
class DealAnswers {
  public:
    virtual ~DealAnswers() = default;
    // Asks for the answer for the deal of `gameNumber`; it comes later.
    virtual void Request(int32_t gameNumber, const Deck& deck) = 0;
    // The answer for `gameNumber`, once there.
    virtual std::optional<Answer> ResultFor(int32_t gameNumber) const = 0;
    // Works the answer out now if it is not there yet: the end of a game
    // shows it with the other results.
    virtual void FinishNow(int32_t gameNumber, const Deck& deck) = 0;
};

// The best arrangement any player could make of a deal (a few milliseconds).
using BestPossibleFinder = DealAnswers<BestResult>;

// The computer at the Fair strength: its game of the deal, played card by
// card knowing only the cards shown so far (PlayFairOpponent), so that it
// may be played through as soon as the game starts; the model shows no more
// of it than the player has seen.
using FairComputer = DealAnswers<FairGame>;

// Weighs where the card in hand should go knowing only what the player
// knows (the board and the card in hand, never the cards to come), for the
// Hint command.
class HintAdvisor {
  public:
    virtual ~HintAdvisor() = default;
    // Starts weighing `inHand` on `board` (kOpenSquare on open squares); the
    // answer comes later, through GameModel::HintFound with `move`, the
    // placements made when asked. A new request replaces one still running.
    virtual void Request(int move, const SeenBoard& board, CardCode inHand) = 0;
    // Drops the running request, if any: its answer never comes.
    virtual void Cancel() = 0;
};

// Looks at a finished game again with the fair player, for the Analysis
// window (engine/game_review.h).
class GameReviewer {
  public:
    virtual ~GameReviewer() = default;
    // Starts reviewing `played` (entries 1..16: the square of deck[k - 1]);
    // the answer comes later, through GameModel::ReviewFound. A new request
    // replaces one still running.
    virtual void Request(const Deck& deck, const Solution& played) = 0;
    // Drops the running request, if any: its answer never comes.
    virtual void Cancel() = 0;
};

// The player's options and history as the preferences file keeps them.
struct KeptOptions {
    GameOptions Options;
    GameHistoryList History{};
};

// The player's files: preferences and history, the unfinished game, the
// statistics and the high-score table. What goes wrong is kept as notices
// the model hands to the windows once each.
class GameRecord {
  public:
    virtual ~GameRecord() = default;

    // Start-up: the options and history kept from earlier runs (the
    // defaults when nothing was kept).
    virtual KeptOptions ReadOptions() = 0;
    // Right after the player changed `which` (now as in `options`).
    virtual void OptionChanged(GameOption which, const GameOptions& options) = 0;
    // After every fresh deal: the history with `gameNumber` in front. The
    // record may know of games another copy added meanwhile; `history` is
    // what this copy holds.
    virtual GameHistoryList AddToHistory(int32_t gameNumber, const GameHistoryList& history) = 0;

    // The game left unfinished by an earlier run, taken over by this one; none
    // when nothing was kept or it belongs to another copy running now.
    virtual std::optional<SavedGame> TakeKeptGame() = 0;
    // A game was dealt or dealt again (counts as started; forgets the
    // unfinished game kept on disk).
    virtual void GameStarted(int32_t gameNumber) = 0;
    // The unfinished game as it stands after a placement, an undo, a redo or
    // a hint (`squares` in placement order; empty when nothing is placed).
    virtual void MovesChanged(int32_t gameNumber, const std::vector<GridPosition>& squares,
                              bool hintTaken) = 0;
    // The game was finished, once per game.
    virtual void GameFinished(const FinishedGame& game) = 0;
    // The best possible total of the game finished last, found after it.
    virtual void BestPossibleFound(int total) = 0;

    // Whether `total` earns a place in the high-score table (see
    // CheckHighScore in storage/high_scores.h).
    virtual HighScoreCheck CheckHighScore(HighScoreState& state, int16_t total) = 0;

    // Problems to tell the player, each once; empty when there are none.
    virtual std::vector<PlayerNotice> TakeNotices() = 0;
};

struct GameServices {
    // Null: no computer plays (its result stays unknown).
    ComputerOpponent* Computer = nullptr;
    // Null: the best possible stays unknown.
    BestPossibleFinder* BestPossible = nullptr;
    // Null: nothing is read or kept.
    GameRecord* Record = nullptr;
    // Null: no hints.
    HintAdvisor* Hint = nullptr;
    // Null: the computer plays nothing at the Fair strength.
    FairComputer* Fair = nullptr;
    // Null: no review of a finished game.
    GameReviewer* Reviewer = nullptr;
};

}  // namespace gridwell
