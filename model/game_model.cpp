// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/game_model.h"

#include <algorithm>
#include <cassert>

#include "game/game_number.h"
#include "storage/game_statistics.h"

namespace gridwell {

// Runs a game for the windows: it checks what the player asks, changes the game state, passes the
// outcome to the optional services and tells the listeners. Each game goes through ClearGame, then
// StartComputer, then placements until the sixteenth card leads to FinishGame. The model's own map
// of filled squares must follow each placement and undo, because the board cannot show whether a
// square is empty. Answers from the hint and review services are taken only while a request is
// pending, and clearing a game drops those requests.
GameModel::GameModel(const GameServices& services) : services_(services) {}

void GameModel::AddListener(GameListener* listener) {
    assert(listener != nullptr);
    listeners_.push_back(listener);
}

void GameModel::RemoveListener(GameListener* listener) {
    std::erase(listeners_, listener);
}

void GameModel::Notify(Changes changes) {
    // A listener may add or remove listeners while it is told.
    const std::vector<GameListener*> listeners = listeners_;
    // A listener removed during the round is still in the copy and is still called, so it must
    // stay alive until the round ends.
    for (GameListener* listener : listeners) {
        listener->GameChanged(changes);
    }
}

void GameModel::Sound(SoundEffect effect) {
    // Moves replayed from a kept game are not the player's, so they make no sound.
    if (!options_.Sounds || resuming_) {
        return;
    }
    const std::vector<GameListener*> listeners = listeners_;
    for (GameListener* listener : listeners) {
        listener->PlaySound(effect);
    }
}

// Run after calls to the record, so that a problem met there reaches the player at once. Each
// notice goes to every listener before the next one.
void GameModel::PassOnNotices() {
    if (services_.Record == nullptr) {
        return;
    }
    for (const PlayerNotice& notice : services_.Record->TakeNotices()) {
        const std::vector<GameListener*> listeners = listeners_;
        for (GameListener* listener : listeners) {
            listener->TellPlayer(notice);
        }
    }
}

// ---- The game ----

bool GameModel::IsSquareFilled(GridPosition position) const {
    assert(position >= 0 && position < kSquares);
    return filled_[position];
}

OpenSquares GameModel::OpenSquaresNow() const {
    OpenSquares open{};
    for (GridPosition p = 0; p < kSquares; ++p) {
        open[p] = !filled_[p];
    }
    return open;
}

CardCode GameModel::CardOn(GridPosition position) const {
    // Board reads 0 for an empty square as well as for the ace of clubs, so ask IsSquareFilled
    // first.
    assert(IsSquareFilled(position));
    return state_.Board[position];
}

CardCode GameModel::CardInHand() const {
    assert(!IsFinished());
    return state_.DeckOrder[state_.CardIndex];
}

CardCode GameModel::NextCard() const {
    assert(!IsFinished());
    // With the sixteenth card in hand this is DeckOrder[16], the starter.
    return state_.DeckOrder[state_.CardIndex + 1];
}

HandBreakdown GameModel::BreakdownOf(HandKind kind, int index) const {
    assert(IsFinished() && index >= 0 && index < kHands);
    return BreakDownHand(state_, kind, static_cast<int16_t>(index + 1));
}

// ---- Play ----

bool GameModel::Place(GridPosition position) {
    if (IsFinished() || position < 0 || position >= kSquares || filled_[position]) {
        return false;
    }
    // A fresh move makes the squares taken back earlier meaningless. Redo calls PlaceCard directly
    // and so keeps the rest of its list.
    redo_.clear();
    PlaceCard(position);
    return true;
}

// The common path of Place, Redo and ResumeKeptGame. It does not test the square, so callers must
// pass an open one while the game runs.
void GameModel::PlaceCard(GridPosition position) {
    DropHint();
    Sound(SoundEffect::PutCard);
    filled_[position] = true;
    // The sixteenth card skips KeepMoves and this Notify; FinishGame records and announces it
    // instead.
    if (!state_.PlaceCard(position)) {
        KeepMoves();
        Notify(Change::Board | Change::UndoRedo);
        return;
    }
    FinishGame();
}

bool GameModel::CanUndo() const {
    return !IsFinished() && state_.MoveCount > 0;
}

bool GameModel::CanRedo() const {
    return !IsFinished() && !redo_.empty();
}

bool GameModel::Undo() {
    if (!CanUndo()) {
        return false;
    }
    TakeBackLast();
    return true;
}

void GameModel::TakeBackLast() {
    DropHint();
    const MoveRecord move = state_.TakeBackLastCard();
    filled_[move.Position] = false;
    // Putting each square in front keeps the list in playing order. Moves 5, 9, 2 taken back one
    // by one give {2}, {9, 2}, {5, 9, 2}, so Redo starts with 5.
    redo_.insert(redo_.begin(), move.Position);
    Sound(SoundEffect::Undo);
    KeepMoves();
    Notify(Change::Board | Change::UndoRedo);
}

bool GameModel::Redo() {
    if (!CanRedo()) {
        return false;
    }
    const GridPosition square = redo_.front();
    redo_.erase(redo_.begin());
    PlaceCard(square);
    return true;
}

bool GameModel::UndoTo(int moves) {
    // The current move count is refused too, as there would be nothing to take back. With 7 moves
    // made, 0..6 are accepted.
    if (IsFinished() || moves < 0 || moves >= state_.MoveCount) {
        return false;
    }
    while (state_.MoveCount > moves) {
        TakeBackLast();
    }
    return true;
}

void GameModel::KeepMoves() {
    // While a kept game is replayed, each step would report a shorter list of moves than the one
    // being restored.
    if (services_.Record == nullptr || resuming_ || IsFinished()) {
        return;
    }
    std::vector<GridPosition> squares;
    for (int k = 1; k <= state_.MoveCount; ++k) {
        squares.push_back(state_.MoveLog[k].Position);
    }
    services_.Record->MovesChanged(state_.GameNumber, squares, hintTaken_);
    PassOnNotices();
}

void GameModel::ScoreLaidOut() {
    // Hands are numbered from 1 in the state but from 0 in scores_.
    for (int16_t hand = 1; hand <= kHands; ++hand) {
        scores_.Rows[hand - 1] = ScoreHand(state_, HandKind::Row, hand);
        scores_.Columns[hand - 1] = ScoreHand(state_, HandKind::Column, hand);
    }
}

// Ends the game in a fixed order: the starter is turned, the hands are scored, the computer's
// answer is settled, the result is recorded, and only then are the listeners told. The high-score
// check comes last, so the finished board is announced before any place or problem.
void GameModel::FinishGame() {
    state_.TurnStarter();
    ScoreLaidOut();
    int total = 0;
    for (int i = 0; i < kHands; ++i) {
        total += scores_.Rows[i] + scores_.Columns[i];
    }
    if (HeelsScored()) {
        total += kHeelsPoints;
    }
    playerTotal_ = total;
    // Copied now because LayOut replays another arrangement through the same MoveLog and would
    // overwrite the player's moves.
    for (int k = 1; k <= kMoves; ++k) {
        state_.PlayerSolution[k] = state_.MoveLog[k].Position;
    }
    laidOut_ = ResultKind::Player;

    if (services_.BestPossible != nullptr) {
        services_.BestPossible->FinishNow(state_.GameNumber, state_.DeckOrder);
    }
    // The computer's answer is the one it had at the sixteenth card.
    computerResult_.reset();
    if (computerStrength_ == kFair) {
        if (services_.Fair != nullptr) {
            services_.Fair->FinishNow(state_.GameNumber, state_.DeckOrder);
            if (const std::optional<FairGame> fair = services_.Fair->ResultFor(state_.GameNumber)) {
                computerResult_ = GameResult{fair->Total, fair->Arrangement};
            }
        }
    } else if (services_.Computer != nullptr) {
        // The search is stopped before its best is read, so that the result kept is the one it
        // ended with.
        services_.Computer->StopSearch();
        if (const std::optional<ComputerBest> best = services_.Computer->BestSoFar()) {
            computerResult_ = GameResult{best->Total, best->Arrangement};
        }
    }

    if (services_.Record != nullptr && !resuming_) {
        FinishedGame game;
        // The record gets totals within 0..kHighestTotal, and 0 for the computer when it has no
        // result.
        game.PlayerTotal = std::clamp(total, 0, kHighestTotal);
        game.ComputerTotal =
            computerResult_ ? std::clamp(computerResult_->Total, 0, kHighestTotal) : 0;
        // The strength the computer played this game at, which the result
        // belongs to, whatever the menu says now.
        game.Strength = std::clamp<int>(computerStrength_, 0, kStrengthLevels - 1);
        game.HintTaken = hintTaken_;
        // A best below the player's total cannot be the best possible: with 60 for the player, an
        // answer of 58 is left out. The unclamped answer must also fit the highest total.
        if (const std::optional<GameResult> best = Result(ResultKind::BestPossible);
            best && best->Total >= game.PlayerTotal && best->Total <= kHighestTotal) {
            game.BestPossible = best->Total;
        }
        services_.Record->GameFinished(game);
    }
    Notify(Change::Board | Change::Finished | Change::Results | Change::UndoRedo);
    PassOnNotices();

    if (services_.Record == nullptr || resuming_) {
        return;
    }
    const HighScoreCheck check =
        services_.Record->CheckHighScore(highScores_, static_cast<int16_t>(total));
    if (check.Place != 0) {
        // Set before the listeners are told, since they look for the waiting entry in the model's
        // high-score state. Place 0 means the total earned none.
        highScores_.HighScoreRank = check.Place;
        Sound(SoundEffect::HighScore);
        const std::vector<GameListener*> listeners = listeners_;
        for (GameListener* listener : listeners) {
            listener->HighScoreEarned(check.Place);
        }
    }
    // ClearGame leaves this flag alone, so the problem is not told again after each later game.
    if (!check.Problem.empty() && !highScoreProblemTold_) {
        highScoreProblemTold_ = true;
        const PlayerNotice notice{kHighScoresCaption,
                                  std::string(kHighScoresNotRead) + "\n\n" + check.Problem};
        const std::vector<GameListener*> listeners = listeners_;
        for (GameListener* listener : listeners) {
            listener->TellPlayer(notice);
        }
    }
}

// ---- Starting games ----

void GameModel::StartUp(int32_t gameNumber) {
    if (services_.Record != nullptr) {
        // Needed before the rest: StartComputer takes the strength from these options, and
        // AddToHistory builds on this history.
        const KeptOptions kept = services_.Record->ReadOptions();
        options_ = kept.Options;
        history_ = kept.History;
        PassOnNotices();
    }
    // Zero means that no game was asked for, so the deal is random and may then give way to a kept
    // game.
    state_.GameNumberChosen = gameNumber != 0;
    state_.ChosenGameNumber = gameNumber;
    ClearGame(true);
    // A number asked for skips ResumeKeptGame altogether. A resumed game is not reported as
    // started, since it goes on from its kept moves.
    if (gameNumber != 0 || !ResumeKeptGame()) {
        if (services_.Record != nullptr) {
            services_.Record->GameStarted(state_.GameNumber);
            PassOnNotices();
        }
    }
    AddToHistory();
    Notify(Change::Board | Change::Results | Change::UndoRedo | Change::Title | Change::History |
           Change::Options);
    StartComputer();
}

bool GameModel::ResumeKeptGame() {
    if (services_.Record == nullptr) {
        return false;
    }
    const std::optional<SavedGame> kept = services_.Record->TakeKeptGame();
    PassOnNotices();
    // The loop below places squares without testing them, so a game that fails IsResumable must
    // not get that far.
    if (!kept || !IsResumable(*kept)) {
        return false;
    }
    state_.GameNumberChosen = true;
    state_.ChosenGameNumber = kept->GameNumber;
    ClearGame(true);
    // Must follow ClearGame, which resets the mark.
    hintTaken_ = kept->HintTaken;
    // Set around the replay only: it silences sounds and keeps the moves from being written back
    // one by one. Listeners still hear of each placement.
    resuming_ = true;
    for (const int square : kept->Squares) {
        PlaceCard(static_cast<GridPosition>(square));
    }
    resuming_ = false;
    return true;
}

bool GameModel::Start(GameKind kind, int32_t number) {
    int32_t chosen = 0;
    switch (kind) {
        case GameKind::SelectGame:
            // The number 500,001 is refused here, though a random deal can give it and its history
            // item can start it again.
            if (number < 1 || number > kHighestGameNumber) {
                return false;
            }
            chosen = number;
            break;
        case GameKind::HistoryEntry:
            // An item of 0 is empty and starts nothing.
            if (number < 0 || number >= kHistoryLength || historyItems_[number] == 0) {
                return false;
            }
            chosen = historyItems_[number];
            break;
        case GameKind::NewGame:
        case GameKind::Replay:
            break;
    }
    // A history item starts its game without stopping the search first: the
    // new search replaces the old one all the same.
    if (kind != GameKind::HistoryEntry && services_.Computer != nullptr) {
        services_.Computer->StopSearch();
    }
    // Without a chosen number DealCards draws a new one. Replay does not deal, so it keeps its
    // number and deck whatever this flag says.
    state_.GameNumberChosen = kind == GameKind::SelectGame || kind == GameKind::HistoryEntry;
    if (state_.GameNumberChosen) {
        state_.ChosenGameNumber = chosen;
    }
    ClearGame(kind != GameKind::Replay);
    if (services_.Record != nullptr) {
        services_.Record->GameStarted(state_.GameNumber);
        PassOnNotices();
    }
    Changes changes = Change::Board | Change::Results | Change::UndoRedo;
    // A replay has the same number as before, so neither the title nor the history changes.
    if (kind != GameKind::Replay) {
        AddToHistory();
        changes |= Change::Title | Change::History;
    }
    Notify(changes);
    StartComputer();
    return true;
}

void GameModel::ClearGame(bool newDeal) {
    DropHint();
    hintTaken_ = false;
    // The reviewer is only told to cancel while its answer is outstanding; a review that has
    // arrived is simply dropped below.
    if (reviewAsked_ && services_.Reviewer != nullptr) {
        services_.Reviewer->Cancel();
    }
    reviewAsked_ = false;
    review_.reset();
    state_.ResetGame(newDeal);
    // ResetGame zeroes the hand square, and PlaceCard fills it only after a placement, so the
    // first card has to be put there here.
    state_.Board[kHandSquare] = state_.DeckOrder[state_.CardIndex];
    filled_.fill(false);
    redo_.clear();
    scores_ = {};
    playerTotal_ = 0;
    laidOut_ = ResultKind::Player;
    computerResult_.reset();
    ResetHighScoreState(highScores_);
}

void GameModel::StartComputer() {
    // Every game has its best arrangement sought beside it.
    if (services_.BestPossible != nullptr) {
        services_.BestPossible->Request(state_.GameNumber, state_.DeckOrder);
    }
    // Fixed for the whole game, so a change of the strength option in mid-game takes effect at the
    // next start and cannot mix two kinds of opponent.
    computerStrength_ = options_.ComputerStrength;
    if (computerStrength_ == kFair) {
        // A history item's game does not stop the search first.
        if (services_.Computer != nullptr) {
            services_.Computer->StopSearch();
        }
        if (services_.Fair != nullptr) {
            services_.Fair->Request(state_.GameNumber, state_.DeckOrder);
        }
    } else if (services_.Computer != nullptr) {
        services_.Computer->StartSearch(state_.GameNumber, computerStrength_);
    }
}

void GameModel::AddToHistory() {
    history_ = services_.Record != nullptr
                   ? services_.Record->AddToHistory(state_.GameNumber, history_)
                   : WithGameInFront(history_, state_.GameNumber);
    PassOnNotices();
    for (int i = 0; i < kHistoryLength; ++i) {
        // A zero in the history leaves the item as it was, so an item once filled never becomes
        // empty again here.
        if (history_[i] != 0) {
            historyItems_[i] = history_[i];
        }
    }
}

// ---- Results ----

std::optional<GameResult> GameModel::Result(ResultKind kind) const {
    // The searches may have answers earlier, but none is given out while the player is still
    // placing cards.
    if (!IsFinished()) {
        return std::nullopt;
    }
    switch (kind) {
        case ResultKind::Player:
            return GameResult{playerTotal_, state_.PlayerSolution};
        case ResultKind::Computer:
            return computerResult_;
        case ResultKind::BestPossible:
            // Looked up afresh on each call, unlike the computer's stored result, so an answer
            // found after the game ended still shows.
            if (services_.BestPossible != nullptr) {
                if (const std::optional<BestResult> best =
                        services_.BestPossible->ResultFor(state_.GameNumber)) {
                    return GameResult{best->Total, best->Arrangement};
                }
            }
            return std::nullopt;
    }
    return std::nullopt;
}

bool GameModel::LayOut(ResultKind kind) {
    const std::optional<GameResult> result = Result(kind);
    if (!result) {
        return false;
    }
    // The same deal from its first card, without clearing what the game
    // earned (a high-score entry still waits for its name).
    state_.ResetGame(false);
    for (int k = 1; k <= kMoves; ++k) {
        // Entry k belongs to DeckOrder[k - 1], which ResetGame(false) has kept. The sixteenth call
        // also turns the starter, so the scoring below sees complete hands.
        state_.PlaceCardFromSolution(result->Arrangement[k]);
    }
    filled_.fill(true);
    // Only the hand scores follow the arrangement shown; playerTotal_ stays what the player
    // earned.
    ScoreLaidOut();
    laidOut_ = kind;
    Notify(Change::Board | Change::Results);
    return true;
}

std::optional<FairBoard> GameModel::FairBoardSoFar() const {
    if (computerStrength_ != kFair || services_.Fair == nullptr) {
        return std::nullopt;
    }
    const std::optional<FairGame> fair = services_.Fair->ResultFor(state_.GameNumber);
    if (!fair) {
        return std::nullopt;
    }
    FairBoard board;
    board.Placed = MovesMade();
    board.Arrangement = fair->Arrangement;
    // Shows no more of the computer's cards than the player has placed. With 3 moves made, entries
    // 1..3 stay and 4..16 become kNoSquare; with 16 nothing is hidden.
    std::fill(board.Arrangement.begin() + 1 + board.Placed, board.Arrangement.end(), kNoSquare);
    // The total would give away the outcome of the squares still hidden, so it is set only at the
    // end.
    if (IsFinished()) {
        board.Total = fair->Total;
    }
    return board;
}

void GameModel::ComputerResultChanged() {
    Notify(Change::ComputerProgress);
}

void GameModel::BestPossibleChanged() {
    // Covers an answer that arrives after FinishGame has made its report, under the same rule that
    // it may not be below the player's total.
    if (IsFinished() && services_.Record != nullptr) {
        if (const std::optional<GameResult> best = Result(ResultKind::BestPossible);
            best && best->Total >= playerTotal_) {
            services_.Record->BestPossibleFound(best->Total);
            PassOnNotices();
        }
    }
    Notify(Change::Results);
}

// ---- Options ----

void GameModel::OptionChanged(GameOption which) {
    // The record is given the change before the listeners hear of it, and its notices go out in
    // between.
    if (services_.Record != nullptr) {
        services_.Record->OptionChanged(which, options_);
        PassOnNotices();
    }
    Notify(Change::Options);
}

void GameModel::SetOption(GameOption which, bool GameOptions::*option, bool on) {
    // Setting the value it already has neither reaches the record nor tells the listeners.
    if (options_.*option == on) {
        return;
    }
    options_.*option = on;
    OptionChanged(which);
}

void GameModel::SetSounds(bool on) {
    SetOption(GameOption::Sounds, &GameOptions::Sounds, on);
}

void GameModel::SetShowComputerThinking(bool on) {
    SetOption(GameOption::ShowComputerThinking, &GameOptions::ShowComputerThinking, on);
}

void GameModel::SetShowStarterCard(bool on) {
    SetOption(GameOption::ShowStarterCard, &GameOptions::ShowStarterCard, on);
}

void GameModel::SetPreviewNextCard(bool on) {
    SetOption(GameOption::PreviewNextCard, &GameOptions::PreviewNextCard, on);
}

void GameModel::SetComputerStrength(int16_t strength) {
    assert(strength >= 0 && strength < kStrengthLevels);
    // The game in progress keeps computerStrength_; StartComputer picks this value up for the next
    // one.
    options_.ComputerStrength = strength;
    options_.CheckedStrength = strength;
    OptionChanged(GameOption::ComputerStrength);
}

bool GameModel::SetCardBack(int16_t back) {
    if (back < kFirstCardBack || back > kLastCardBack) {
        return false;
    }
    options_.CardBack = back;
    OptionChanged(GameOption::CardBack);
    return true;
}

bool GameModel::AskHint() {
    // One request for each card in hand: a pending or arrived hint blocks another until DropHint
    // clears it on a placement, an undo or a new game.
    if (services_.Hint == nullptr || IsFinished() || hint_.has_value() || hintAsked_) {
        return false;
    }
    SeenBoard board;
    for (GridPosition p = 0; p < kSquares; ++p) {
        // After an undo Board still holds the card taken back, so filled_ decides what counts as
        // open.
        board[p] = filled_[p] ? CardOn(p) : kOpenSquare;
    }
    // Set before the request, as HintFound ignores an answer that comes while this is false, even
    // from within the call.
    hintAsked_ = true;
    services_.Hint->Request(MovesMade(), board, CardInHand());
    if (!hintTaken_) {
        // The mark stays through undo and redo and is reset only by ClearGame, so one hint marks
        // the whole game.
        hintTaken_ = true;
        KeepMoves();  // the unfinished game keeps the mark
    }
    return true;
}

void GameModel::HintFound(int move, GridPosition square, double expectedTotal) {
    // A pending flag alone is not enough. If a hint is asked after 5 moves, the player undoes one
    // and asks again, a late answer for move 5 finds the flag set but MovesMade() at 4, and is
    // dropped.
    if (!hintAsked_ || move != MovesMade() || IsFinished() || square < 0 || square >= kSquares ||
        filled_[square]) {
        return;
    }
    hintAsked_ = false;
    hint_ = Hint{square, expectedTotal};
    Notify(Change::Hint);
}

bool GameModel::AskReview() {
    if (!IsFinished() || services_.Reviewer == nullptr || reviewAsked_ || review_) {
        return false;
    }
    reviewAsked_ = true;
    // Takes the player's own arrangement, whichever one is laid out on the board at the moment.
    services_.Reviewer->Request(state_.DeckOrder, state_.PlayerSolution);
    return true;
}

void GameModel::ReviewFound(const GameReview& review) {
    // Starting a game clears reviewAsked_, so a review of the previous game that still arrives is
    // ignored.
    if (!reviewAsked_ || !IsFinished()) {
        return;
    }
    reviewAsked_ = false;
    review_ = review;
    Notify(Change::Review);
}

SeenBoard GameModel::PositionBefore(int move) const {
    assert(IsFinished() && move >= 1 && move <= kMoves);
    SeenBoard board;
    board.fill(kOpenSquare);
    // Rebuilt from the player's solution, because the board may show another arrangement. Move 1
    // gives an open board; move 4 gives the first three cards, DeckOrder[0..2].
    for (int k = 1; k < move; ++k) {
        board[state_.PlayerSolution[k]] = state_.DeckOrder[k - 1];
    }
    return board;
}

// Forgets both a pending and an arrived hint, as either fits only the present card and board.
// hintTaken_ is left alone.
void GameModel::DropHint() {
    if (hintAsked_ && services_.Hint != nullptr) {
        services_.Hint->Cancel();
    }
    hintAsked_ = false;
    hint_.reset();
}

}  // namespace gridwell
