// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the game model alone: placing, undo and redo, the end
// of a game and its three results, starting games of each kind, resuming,
// the options, and what reaches the listeners and the player's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "model/game_model.h"

namespace gridwell {
namespace {

// Plays scripted games through one GameModel whose six services are fakes that note what they are
// asked and hand back what a test has put in them. Answers that come later follow one path: a test
// fills a fake's field and calls BestPossibleChanged or ComputerResultChanged, or passes the
// answer straight to HintFound or ReviewFound. Options, a kept game and the outcome of the high
// score check must be set before the StartUp or the last placement that reads them. Boards are
// checked against a GameState that Reference plays through the same squares, and Recorder notes
// what a listener hears.
class FakeComputer final : public ComputerOpponent {
  public:
    // Clears the last best, so a result set for one deal cannot pass for the next one's. A test
    // must therefore assign best after the start, not before.
    void StartSearch(int32_t gameNumber, int16_t strength) override {
        starts.push_back({gameNumber, strength});
        running = true;
        best.reset();
    }
    // Leaves best as it is, so BestSoFar gives the same answer before and after the stop.
    void StopSearch() override {
        ++stops;
        running = false;
    }
    std::optional<ComputerBest> BestSoFar() const override { return best; }

    struct Start {
        int32_t gameNumber;
        int16_t strength;
    };
    std::vector<Start> starts;
    int stops = 0;
    bool running = false;
    std::optional<ComputerBest> best;
};

class FakeFair final : public FairComputer {
  public:
    void Request(int32_t gameNumber, const Deck&) override { requests.push_back(gameNumber); }
    // Answers for one game number at a time. The initial 0 matches no game the tests start, so
    // there is no result until a test or FinishNow sets answered.
    std::optional<FairGame> ResultFor(int32_t gameNumber) const override {
        return answered == gameNumber ? game : std::nullopt;
    }
    // Makes the answer ready at once, and counts the call so that a test can tell it came exactly
    // once.
    void FinishNow(int32_t gameNumber, const Deck&) override {
        ++finishes;
        answered = gameNumber;
    }

    std::vector<int32_t> requests;
    int finishes = 0;
    int32_t answered = 0;
    // Enough for a test that only needs some total; one that looks at squares assigns its own
    // game.
    std::optional<FairGame> game = FairGame{{}, 41};
};

class FakeBestPossible final : public BestPossibleFinder {
  public:
    void Request(int32_t gameNumber, const Deck&) override { requests.push_back(gameNumber); }
    // Looks the deal up by number, so an answer stays available when the same deal is played
    // again.
    std::optional<BestResult> ResultFor(int32_t gameNumber) const override {
        const auto found = answers.find(gameNumber);
        return found == answers.end() ? std::nullopt : std::optional(found->second);
    }
    // With finishing empty the map stays untouched and ResultFor goes on saying nothing, which is
    // how a test plays a search that found no answer by the end of the game.
    void FinishNow(int32_t gameNumber, const Deck&) override {
        if (finishing) {
            answers[gameNumber] = *finishing;
        }
    }

    std::vector<int32_t> requests;
    // What FinishNow finds, when it finds anything.
    std::optional<BestResult> finishing;
    std::map<int32_t, BestResult> answers;
};

// Keeps each report in a vector in order of arrival, so the tests can check how often and in what
// order the model wrote, not just the last value.
class FakeRecord final : public GameRecord {
  public:
    KeptOptions ReadOptions() override { return kept; }
    // The two vectors grow together: written[i] holds the options as they stood after the change
    // named in changed[i].
    void OptionChanged(GameOption which, const GameOptions& options) override {
        changed.push_back(which);
        written.push_back(options);
    }
    // The list returned is the one the model shows from then on. With {9, 8, 0, 0, 0} and game 482
    // it is {482, 9, 8, 0, 0}.
    GameHistoryList AddToHistory(int32_t gameNumber, const GameHistoryList& history) override {
        const GameHistoryList added = WithGameInFront(history, gameNumber);
        histories.push_back(added);
        return added;
    }
    // The exchange leaves an empty optional behind, so a kept game is given out once. Moving from
    // the optional alone would leave it still holding a value.
    std::optional<SavedGame> TakeKeptGame() override { return std::exchange(keptGame, {}); }
    void GameStarted(int32_t gameNumber) override { started.push_back(gameNumber); }
    // Both vectors get one entry for each call, so movesHinted[i] is the mark that was kept with
    // moves[i].
    void MovesChanged(int32_t, const std::vector<GridPosition>& squares, bool hinted) override {
        moves.push_back(squares);
        movesHinted.push_back(hinted);
    }
    void GameFinished(const FinishedGame& game) override { finished.push_back(game); }
    void BestPossibleFound(int total) override { bestFound.push_back(total); }
    // The state passed in is not touched, so a rank the tests later read from HighScores() was put
    // there by the model, from the Place returned here.
    HighScoreCheck CheckHighScore(HighScoreState&, int16_t total) override {
        checkedTotals.push_back(total);
        return highScore;
    }
    // Hands the notices over and leaves the list empty, so the same ones do not come back on the
    // next call.
    std::vector<PlayerNotice> TakeNotices() override { return std::exchange(notices, {}); }

    KeptOptions kept;
    std::optional<SavedGame> keptGame;
    std::vector<GameOption> changed;
    std::vector<GameOptions> written;
    std::vector<GameHistoryList> histories;
    std::vector<int32_t> started;
    std::vector<std::vector<GridPosition>> moves;
    std::vector<bool> movesHinted;
    std::vector<FinishedGame> finished;
    std::vector<int> bestFound;
    std::vector<int16_t> checkedTotals;
    HighScoreCheck highScore;
    std::vector<PlayerNotice> notices;
};

// Never answers by itself. A test plays the answer by calling HintFound on the model, which lets
// it arrive late, twice or for the wrong card.
class FakeAdvisor final : public HintAdvisor {
  public:
    void Request(int move, const SeenBoard& board, CardCode inHand) override {
        requests.push_back({move, board, inHand});
    }
    void Cancel() override { ++cancels; }

    struct Asked {
        int move;
        SeenBoard board;
        CardCode inHand;
    };
    std::vector<Asked> requests;
    int cancels = 0;
};

// Like the advisor, only notes the question; the review comes when a test calls ReviewFound.
class FakeReviewer final : public GameReviewer {
  public:
    void Request(const Deck& deck, const Solution& played) override {
        requests.push_back({deck, played});
    }
    void Cancel() override { ++cancels; }

    struct Asked {
        Deck deck;
        Solution played;
    };
    std::vector<Asked> requests;
    int cancels = 0;
};

class Recorder final : public GameListener {
  public:
    // The parameter hides the member of the same name, hence the this->.
    void GameChanged(Changes changes) override { this->changes.push_back(changes); }
    void PlaySound(SoundEffect effect) override { sounds.push_back(effect); }
    void HighScoreEarned(int place) override { places.push_back(place); }
    void TellPlayer(const PlayerNotice& notice) override { told.push_back(notice.Text); }

    // Counts calls of GameChanged that carry the given change. One call can carry several changes
    // and then counts once for each of them that is asked about.
    int Count(Change change) const {
        return static_cast<int>(std::count_if(changes.begin(), changes.end(),
                                              [&](Changes c) { return c.Has(change); }));
    }

    std::vector<Changes> changes;
    std::vector<SoundEffect> sounds;
    std::vector<int> places;
    std::vector<std::string> told;
};

// One fixed deal, so that the model and Reference hold the same cards and their boards can be
// compared.
constexpr int32_t kGame = 482;

class GameModelTest : public ::testing::Test {
  protected:
    // Registers before StartUp, so the listener also hears the first deal. All members are built
    // by the time this body runs, so the address of heard is good although it is declared after
    // the model.
    GameModelTest() { model.AddListener(&heard); }

    // Starts kGame and places its cards on `squares` in order.
    void PlayOn(const std::vector<GridPosition>& squares) {
        // Options, kept data and fake answers meant for the first deal must be in place before
        // this call.
        model.StartUp(kGame);
        for (const GridPosition square : squares) {
            // A failed ASSERT returns from PlayOn only; the calling test goes on with the shorter
            // game. The macro also needs the function to return void.
            ASSERT_TRUE(model.Place(square)) << "square " << square;
        }
    }

    // Card k, counted from 1, goes on square k - 1, which makes expected arrangements easy to
    // state.
    static std::vector<GridPosition> ReadingOrder() {
        std::vector<GridPosition> squares(kSquares);
        for (GridPosition p = 0; p < kSquares; ++p) {
            squares[p] = p;
        }
        return squares;
    }

    FakeComputer computer;
    FakeBestPossible bestPossible;
    FakeRecord record;
    FakeAdvisor advisor;
    FakeFair fair;
    FakeReviewer reviewer;
    // The fakes are declared above the model, so they exist when it takes their addresses and
    // outlive it. The pointers are matched by position, so their order must follow the fields of
    // GameServices.
    GameModel model{GameServices{&computer, &bestPossible, &record, &advisor, &fair, &reviewer}};
    Recorder heard;
};

// The board as GameState alone would hold it after the same placements.
GameState Reference(const std::vector<GridPosition>& squares) {
    GameState state;
    // The number and its flag go in before ResetGame, so that it deals kGame and not some other
    // game.
    state.GameNumberChosen = true;
    state.ChosenGameNumber = kGame;
    state.ResetGame(true);
    for (const GridPosition square : squares) {
        // Takes the next card of the deal, so the order of squares matters as much as the squares
        // themselves.
        state.PlaceCardFromSolution(square);
    }
    return state;
}

// A take-back leaves the card's old entries behind until they are written
// over, so only what the counts say is in use is compared.
void ExpectSameBoard(const GameState& actual, const GameState& expected) {
    EXPECT_EQ(actual.MoveCount, expected.MoveCount);
    EXPECT_EQ(actual.CardIndex, expected.CardIndex);
    // The card in hand depends on how many cards have been dealt, so this catches an undo that
    // puts back the square but not the card.
    EXPECT_EQ(actual.Board[kHandSquare], expected.Board[kHandSquare]);
    // The log counts from 1. After {6, 1, 11} and two undos MoveCount is 1, so only move 1 and
    // square 6 are compared, and what is left of moves 2 and 3 is passed over.
    for (int k = 1; k <= expected.MoveCount; ++k) {
        const GridPosition square = expected.MoveLog[k].Position;
        EXPECT_EQ(actual.MoveLog[k], expected.MoveLog[k]) << "move " << k;
        EXPECT_EQ(actual.Board[square], expected.Board[square]) << "square " << square;
    }
    // The tallies are compared whole, not up to a count, so an undo has to take a card out of them
    // exactly.
    EXPECT_EQ(actual.RowTally, expected.RowTally);
    EXPECT_EQ(actual.ColumnTally, expected.ColumnTally);
    EXPECT_EQ(actual.RowCardCount, expected.RowCardCount);
    EXPECT_EQ(actual.ColumnCardCount, expected.ColumnCardCount);
    // Hands and slots count from 1 too, and slots past a hand's count may hold a card that was
    // taken back.
    for (int hand = 1; hand <= kHands; ++hand) {
        for (int slot = 1; slot <= expected.RowCardCount[hand]; ++slot) {
            EXPECT_EQ(actual.RowHandCards[hand][slot], expected.RowHandCards[hand][slot]);
        }
        for (int slot = 1; slot <= expected.ColumnCardCount[hand]; ++slot) {
            EXPECT_EQ(actual.ColumnHandCards[hand][slot], expected.ColumnHandCards[hand][slot]);
        }
    }
}

TEST_F(GameModelTest, AWholeGameScoresItsHandsAndEndsOnce) {
    const std::vector<GridPosition> squares = {5, 0, 15, 3, 12, 9,  1,  2,
                                               4, 6, 7,  8, 10, 11, 13, 14};
    PlayOn(squares);

    const GameState expected = Reference(squares);
    ASSERT_TRUE(model.IsFinished());
    ExpectSameBoard(model.State(), expected);
    // A starter of rank 11 brings 2 points that belong to no row or column; with another starter
    // the total is just the sum of the hands.
    int total = expected.StarterRank == 11 ? 2 : 0;
    for (int16_t hand = 1; hand <= kHands; ++hand) {
        // ScoreHand numbers hands from 1 and the score lists from 0, so hand 1 is Rows[0].
        EXPECT_EQ(model.Scores().Rows[hand - 1], ScoreHand(expected, HandKind::Row, hand));
        EXPECT_EQ(model.Scores().Columns[hand - 1], ScoreHand(expected, HandKind::Column, hand));
        total +=
            ScoreHand(expected, HandKind::Row, hand) + ScoreHand(expected, HandKind::Column, hand);
    }
    const std::optional<GameResult> mine = model.Result(ResultKind::Player);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Total, total);
    for (int k = 1; k <= kMoves; ++k) {
        // Arrangement is indexed by card from 1: the first card went on square 5, so
        // Arrangement[1] is 5.
        EXPECT_EQ(mine->Arrangement[k], squares[k - 1]);
    }
    EXPECT_EQ(heard.Count(Change::Finished), 1);
    ASSERT_EQ(record.finished.size(), 1u);
    EXPECT_EQ(record.finished[0].PlayerTotal, total);
    // Also shows that the high score check ran once, with the same total the player is given.
    EXPECT_EQ(record.checkedTotals, std::vector<int16_t>{static_cast<int16_t>(total)});
    // Nothing is left to keep once the game is over.
    EXPECT_EQ(record.moves.size(), 15u);

    // Over: no more cards, no undo.
    EXPECT_FALSE(model.Place(0));
    EXPECT_FALSE(model.Undo());
    EXPECT_FALSE(model.Redo());
}

TEST_F(GameModelTest, RefusesWhatIsNotAllowed) {
    model.StartUp(kGame);
    EXPECT_FALSE(model.Undo());
    EXPECT_FALSE(model.Redo());
    // Squares run from 0 to kSquares - 1, so this call and the next try the first value outside at
    // either end.
    EXPECT_FALSE(model.Place(-1));
    EXPECT_FALSE(model.Place(kSquares));
    ASSERT_TRUE(model.Place(7));
    EXPECT_FALSE(model.Place(7));
    // One card is placed, and UndoTo needs a target below the current count, so 1 would take back
    // nothing and is refused.
    EXPECT_FALSE(model.UndoTo(1));
    EXPECT_FALSE(model.UndoTo(-1));
    // Only a finished game has results to lay out or to read.
    EXPECT_FALSE(model.LayOut(ResultKind::Player));
    EXPECT_FALSE(model.Result(ResultKind::Player));
    EXPECT_FALSE(model.Start(GameKind::SelectGame, 0));
    EXPECT_FALSE(model.Start(GameKind::SelectGame, kHighestGameNumber + 1));
    EXPECT_FALSE(model.Start(GameKind::HistoryEntry, 1));  // only item 0 shows a game
    EXPECT_FALSE(model.SetCardBack(kLastCardBack + 1));
    // Nothing refused changed the game.
    ExpectSameBoard(model.State(), Reference({7}));
}

// A hint is asked for the card in hand on the board as the player sees it,
// shows once its answer comes, and belongs to that card alone: a placement,
// an undo or a new game drops it, and a late answer for an earlier card is
// not shown.
TEST_F(GameModelTest, AHintBelongsToTheCardInHand) {
    PlayOn({6, 1});
    EXPECT_FALSE(model.HintTaken());
    ASSERT_TRUE(model.AskHint());
    EXPECT_FALSE(model.AskHint()) << "one answer is coming already";
    ASSERT_EQ(advisor.requests.size(), 1u);
    const FakeAdvisor::Asked& asked = advisor.requests[0];
    // The move is the number of cards already placed, so 2 means the third card is in hand.
    // HintFound must bring the same number for its answer to be taken.
    EXPECT_EQ(asked.move, 2);
    EXPECT_EQ(asked.inHand, model.CardInHand());
    for (GridPosition p = 0; p < kSquares; ++p) {
        // Squares 6 and 1 show their cards and the other squares read as open, so the advisor
        // learns nothing about cards still to come.
        EXPECT_EQ(asked.board[p], p == 6 || p == 1 ? model.CardOn(p) : kOpenSquare) << p;
    }
    EXPECT_TRUE(model.HintTaken());

    // Turning this answer down does not end the waiting: the next one for the same move is still
    // accepted.
    model.HintFound(2, 6, 60.0);  // a filled square is no answer
    EXPECT_FALSE(model.CurrentHint());
    model.HintFound(2, 9, 61.5);
    ASSERT_TRUE(model.CurrentHint());
    EXPECT_EQ(model.CurrentHint()->Square, 9);
    EXPECT_DOUBLE_EQ(model.CurrentHint()->ExpectedTotal, 61.5);
    // The refused answer told the listeners nothing; only the one for square 9 did.
    EXPECT_EQ(heard.Count(Change::Hint), 1);
    EXPECT_FALSE(model.AskHint()) << "the answer for this card is shown";

    ASSERT_TRUE(model.Place(9));
    EXPECT_FALSE(model.CurrentHint());
    ASSERT_TRUE(model.AskHint());
    // The hint for move 2 had already arrived when its card was placed, so there was nothing to
    // cancel then. This undo leaves move 3 unanswered, and that makes the one cancel.
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(advisor.cancels, 1) << "the answer no one waits for is dropped";
    // Back at two cards the model expects move 2, so an answer for move 3 no longer fits.
    model.HintFound(3, 4, 59.0);
    EXPECT_FALSE(model.CurrentHint()) << "an answer for a card taken back";

    // Starting over clears the mark even though the deal is the same.
    ASSERT_TRUE(model.Start(GameKind::Replay));
    EXPECT_FALSE(model.HintTaken());
}

// A game in which a hint was taken is marked in the statistics, and the
// unfinished game keeps the mark from the moment the hint is asked for.
TEST_F(GameModelTest, AHintMarksTheGameToTheEnd) {
    PlayOn({6, 1});
    EXPECT_EQ(record.movesHinted.back(), false);
    ASSERT_TRUE(model.AskHint());
    // Asking writes the same two squares once more, this time with the mark, so a game left before
    // the next placement is still kept as hinted.
    EXPECT_EQ(record.moves.back(), (std::vector<GridPosition>{6, 1}));
    EXPECT_EQ(record.movesHinted.back(), true) << "kept with the mark at once";
    // These fourteen squares and the two already used make sixteen cards, which ends the game.
    for (const GridPosition square : {0, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        ASSERT_TRUE(model.Place(square));
    }
    ASSERT_EQ(record.finished.size(), 1u);
    EXPECT_TRUE(record.finished[0].HintTaken);

    ASSERT_TRUE(model.Start(GameKind::NewGame));
    for (const GridPosition square : ReadingOrder()) {
        ASSERT_TRUE(model.Place(square));
    }
    EXPECT_FALSE(record.finished.at(1).HintTaken);

    // A second model on the same fakes, with the last two services left out. The kept game is read
    // by StartUp, so it can still be set after the model is built.
    GameModel resumed{GameServices{&computer, &bestPossible, &record, &advisor}};
    record.keptGame = SavedGame{1234, {4, 9, 0}, true};
    resumed.StartUp();
    EXPECT_TRUE(resumed.HintTaken()) << "resuming keeps the mark";
}

TEST_F(GameModelTest, AFinishedGameIsReviewedOnceAndTheReviewGoesWithIt) {
    const std::vector<GridPosition> squares = {5, 0, 15, 3, 12, 9,  1,  2,
                                               4, 6, 7,  8, 10, 11, 13, 14};
    PlayOn({5, 0});
    // A review needs all sixteen placements, so it is refused after two.
    EXPECT_FALSE(model.AskReview()) << "the game is not over";
    // Starts at 2 because PlayOn has already placed the first two squares of the list.
    for (size_t k = 2; k < squares.size(); ++k) {
        ASSERT_TRUE(model.Place(squares[k]));
    }
    ASSERT_TRUE(model.AskReview());
    EXPECT_FALSE(model.AskReview()) << "one review is coming already";
    ASSERT_EQ(reviewer.requests.size(), 1u);
    EXPECT_EQ(reviewer.requests[0].deck, model.State().DeckOrder);
    for (int k = 1; k <= kMoves; ++k) {
        EXPECT_EQ(reviewer.requests[0].played[k], squares[k - 1]) << k;
    }
    // Moves count from 1 and DeckOrder from 0: before the third card the board holds deck card 0
    // on square 5 and deck card 1 on square 0, and nothing else.
    const SeenBoard before = model.PositionBefore(3);
    for (GridPosition p = 0; p < kSquares; ++p) {
        const CardCode expected = p == 5   ? model.State().DeckOrder[0]
                                  : p == 0 ? model.State().DeckOrder[1]
                                           : kOpenSquare;
        EXPECT_EQ(before[p], expected) << p;
    }

    GameReview review;
    review.TotalLoss = 3.5;
    // Accepted because a review was asked for and none has come yet.
    model.ReviewFound(review);
    ASSERT_TRUE(model.Review());
    EXPECT_EQ(model.Review()->TotalLoss, 3.5);
    EXPECT_EQ(heard.Count(Change::Review), 1);
    EXPECT_FALSE(model.AskReview()) << "the review is there";

    ASSERT_TRUE(model.LayOut(ResultKind::Player));
    EXPECT_TRUE(model.Review()) << "laying a result out keeps it";
    // Drops the review at once, even though the same deal is played again.
    ASSERT_TRUE(model.Start(GameKind::Replay));
    EXPECT_FALSE(model.Review());
    for (const GridPosition square : squares) {
        ASSERT_TRUE(model.Place(square));
    }
    ASSERT_TRUE(model.AskReview());
    // This start finds a review still on its way, unlike the replay above, whose review had
    // arrived. That is why the count of cancels below is 1 and not 2.
    ASSERT_TRUE(model.Start(GameKind::NewGame));
    EXPECT_EQ(reviewer.cancels, 1) << "the review no one waits for is dropped";
    // The game it was made for is gone, so a late review is ignored rather than shown with the new
    // one.
    model.ReviewFound(review);
    EXPECT_FALSE(model.Review());
}

TEST_F(GameModelTest, NoHintOnceTheGameIsOverOrWithoutAnAdvisor) {
    PlayOn(ReadingOrder());
    EXPECT_FALSE(model.AskHint());
    // A model without services has no advisor to ask, so AskHint must refuse instead of waiting
    // for an answer that cannot come.
    GameModel alone{GameServices{}};
    alone.StartUp(kGame);
    EXPECT_FALSE(alone.AskHint());
    EXPECT_TRUE(advisor.requests.empty());
}

TEST_F(GameModelTest, UndoThenRedoGivesBackTheSameBoard) {
    PlayOn({6, 1, 11});
    ASSERT_TRUE(model.Undo());
    ASSERT_TRUE(model.Undo());
    ExpectSameBoard(model.State(), Reference({6}));
    EXPECT_TRUE(model.IsSquareFilled(6));
    EXPECT_FALSE(model.IsSquareFilled(1));
    // The list is in playing order, next card first: 11 was taken back first and 1 after it, so 1
    // comes back first.
    EXPECT_EQ(model.RedoSquares(), (std::vector<GridPosition>{1, 11}));

    ASSERT_TRUE(model.Redo());
    ASSERT_TRUE(model.Redo());
    EXPECT_FALSE(model.Redo());
    ExpectSameBoard(model.State(), Reference({6, 1, 11}));
    EXPECT_EQ(model.OpenSquaresNow()[11], false);

    // What the record keeps follows every step.
    EXPECT_EQ(record.moves.back(), (std::vector<GridPosition>{6, 1, 11}));
    // Three placements, two undos and two redos make seven entries. The third from the end, index
    // 4, is the board after the second undo, when only square 6 was filled.
    EXPECT_EQ(record.moves[record.moves.size() - 3], (std::vector<GridPosition>{6}));
}

TEST_F(GameModelTest, ANewPlacementAfterAnUndoDropsTheRedoList) {
    PlayOn({0, 1, 2});
    // The argument is the number of cards to keep: going from three to one takes back the cards on
    // 2 and 1.
    ASSERT_TRUE(model.UndoTo(1));
    EXPECT_EQ(model.RedoSquares(), (std::vector<GridPosition>{1, 2}));
    // Square 9 now belongs to the second card, so the old squares 1 and 2 no longer continue this
    // game.
    ASSERT_TRUE(model.Place(9));
    EXPECT_FALSE(model.CanRedo());
    ExpectSameBoard(model.State(), Reference({0, 9}));
}

TEST_F(GameModelTest, RedoOfTheLastCardEndsTheGame) {
    std::vector<GridPosition> squares = ReadingOrder();
    // Leaves out the last square, so fifteen cards are down and undo is still allowed.
    PlayOn(std::vector<GridPosition>(squares.begin(), squares.end() - 1));
    ASSERT_TRUE(model.Undo());
    ASSERT_TRUE(model.Redo());
    // The redo gave back the fifteenth card; this is the sixteenth, and it is the one that ends
    // the game.
    ASSERT_TRUE(model.Place(15));
    EXPECT_TRUE(model.IsFinished());
    EXPECT_EQ(heard.Count(Change::Finished), 1);
}

TEST_F(GameModelTest, SoundsFollowTheOptionAndEachUndoIsHeard) {
    PlayOn({0, 1, 2});
    // One call, three cards taken back, and one Undo sound for each of them.
    ASSERT_TRUE(model.UndoTo(0));
    EXPECT_EQ(heard.sounds, (std::vector<SoundEffect>{SoundEffect::PutCard, SoundEffect::PutCard,
                                                      SoundEffect::PutCard, SoundEffect::Undo,
                                                      SoundEffect::Undo, SoundEffect::Undo}));
    model.SetSounds(false);
    heard.sounds.clear();
    ASSERT_TRUE(model.Place(4));
    ASSERT_TRUE(model.Undo());
    EXPECT_TRUE(heard.sounds.empty());
}

TEST_F(GameModelTest, TheComputersResultIsTheOneItHadAtTheSixteenthCard) {
    model.StartUp(kGame);
    ASSERT_EQ(computer.starts.size(), 1u);
    EXPECT_EQ(computer.starts[0].gameNumber, model.GameNumber());
    EXPECT_EQ(computer.starts[0].strength, kExpert);
    EXPECT_EQ(bestPossible.requests, std::vector<int32_t>{model.GameNumber()});

    ComputerBest best;
    for (int k = 1; k <= kMoves; ++k) {
        // Fills the squares backwards, from Arrangement[1] = 15 to Arrangement[16] = 0, so this
        // board cannot be mistaken for the player's reading order.
        best.Arrangement[k] = static_cast<GridPosition>(kSquares - k);
    }
    best.Total = 33;
    // Has to follow StartUp, because starting a search clears the fake's best.
    computer.best = best;
    for (const GridPosition square : ReadingOrder()) {
        ASSERT_TRUE(model.Place(square));
    }
    // The sixteenth card stopped the search.
    EXPECT_FALSE(computer.running);
    computer.best->Total = 99;  // a search that went on would not count

    const std::optional<GameResult> computers = model.Result(ResultKind::Computer);
    ASSERT_TRUE(computers);
    EXPECT_EQ(computers->Total, 33);
    EXPECT_EQ(record.finished.at(0).ComputerTotal, 33);

    ASSERT_TRUE(model.LayOut(ResultKind::Computer));
    EXPECT_EQ(model.LaidOut(), ResultKind::Computer);
    // Slot 0 of an arrangement belongs to no card, so the squares are taken from slot 1 on.
    ExpectSameBoard(model.State(), Reference(std::vector<GridPosition>(best.Arrangement.begin() + 1,
                                                                       best.Arrangement.end())));
    // Laying out another result does not lose the player's own; it can be put back afterwards.
    ASSERT_TRUE(model.LayOut(ResultKind::Player));
    ExpectSameBoard(model.State(), Reference(ReadingOrder()));
}

TEST_F(GameModelTest, TheBestPossibleCountsOnceItIsFound) {
    PlayOn(ReadingOrder());
    EXPECT_FALSE(model.Result(ResultKind::BestPossible));
    EXPECT_FALSE(model.LayOut(ResultKind::BestPossible));
    EXPECT_FALSE(model.LayOut(ResultKind::Computer));  // the fake found nothing
    // -1 stands for a best possible that was not known when the game was counted.
    EXPECT_EQ(record.finished.at(0).BestPossible, -1);

    BestResult best;
    best.Total = 200;
    for (int k = 1; k <= kMoves; ++k) {
        best.Arrangement[k] = static_cast<GridPosition>(k - 1);
    }
    // The notice below carries no result; the model looks it up under the game's number, so the
    // answer must be stored first.
    bestPossible.answers[model.GameNumber()] = best;
    const int resultsBefore = heard.Count(Change::Results);
    model.BestPossibleChanged();
    EXPECT_EQ(heard.Count(Change::Results), resultsBefore + 1);
    // The finished game was already counted with -1, so the total found later reaches the record
    // in a report of its own.
    EXPECT_EQ(record.bestFound, std::vector<int>{200});
    ASSERT_TRUE(model.LayOut(ResultKind::BestPossible));
    EXPECT_EQ(model.LaidOut(), ResultKind::BestPossible);
}

TEST_F(GameModelTest, TheEndOfAGameAsksForTheBestPossibleNotYetFound) {
    BestResult best;
    best.Total = 90;
    // Set before play, because the model asks for a last finish when the sixteenth card goes down.
    // No BestPossibleChanged is needed here.
    bestPossible.finishing = best;
    PlayOn(ReadingOrder());
    const std::optional<GameResult> found = model.Result(ResultKind::BestPossible);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Total, 90);
    EXPECT_EQ(record.finished.at(0).BestPossible, 90) << "counted with the game";
}

TEST_F(GameModelTest, EachKindOfStart) {
    model.StartUp(kGame);
    EXPECT_EQ(model.TitleNumber(), kGame);
    EXPECT_EQ(model.History()[0], kGame);
    ASSERT_TRUE(model.Place(3));

    ASSERT_TRUE(model.Start(GameKind::SelectGame, 77));
    EXPECT_EQ(model.GameNumber(), 77);
    EXPECT_EQ(model.MovesMade(), 0);
    EXPECT_EQ(model.HistoryItems()[0], 77);
    EXPECT_EQ(model.HistoryItems()[1], kGame);

    ASSERT_TRUE(model.Place(3));
    ASSERT_TRUE(model.Start(GameKind::Replay));
    EXPECT_EQ(model.GameNumber(), 77);
    EXPECT_EQ(model.MovesMade(), 0);
    EXPECT_FALSE(model.IsSquareFilled(3));
    EXPECT_EQ(model.History()[0], 77);  // a replay is not a new game in the history

    // The history holds 77 and then 482, so item 1 starts 482 again and moves it back to the
    // front.
    ASSERT_TRUE(model.Start(GameKind::HistoryEntry, 1));
    EXPECT_EQ(model.GameNumber(), kGame);
    EXPECT_EQ(model.History()[0], kGame);

    ASSERT_TRUE(model.Start(GameKind::NewGame));
    EXPECT_GE(model.GameNumber(), 1);
    // The bound for a new game is one above the highest number that SelectGame accepts.
    EXPECT_LE(model.GameNumber(), kHighestGameNumber + 1);

    // Every start is counted, and the computer plays every deal.
    EXPECT_EQ(record.started.size(), 5u);
    // The five are the start-up, game 77, its replay, the history entry and the new game. A replay
    // counts here although it leaves the history alone.
    EXPECT_EQ(computer.starts.size(), 5u);
    EXPECT_EQ(bestPossible.requests.size(), 5u);
    EXPECT_EQ(computer.starts.back().gameNumber, model.GameNumber());
}

TEST_F(GameModelTest, AStrengthChangeWaitsForTheNextSearch) {
    model.StartUp(kGame);
    model.SetComputerStrength(kBeginner);
    // The search already running keeps its strength; the choice is stored and used by the next
    // start.
    EXPECT_EQ(computer.starts.back().strength, kExpert);
    ASSERT_TRUE(model.Start(GameKind::Replay));
    EXPECT_EQ(computer.starts.back().strength, kBeginner);
    EXPECT_EQ(model.Options().CheckedStrength, kBeginner);

    // The game counts at the strength the computer played it at.
    model.SetComputerStrength(kAdvanced);
    for (const GridPosition square : ReadingOrder()) {
        ASSERT_TRUE(model.Place(square));
    }
    // The option says kAdvanced by now, but the search for this game began at kBeginner, and that
    // is what gets counted.
    EXPECT_EQ(record.finished.at(0).Strength, kBeginner);
}

// At Fair no search runs: the fair computer plays the deal, and shows no more
// of its board than the player has placed.
TEST_F(GameModelTest, TheFairComputerKeepsPaceWithThePlayer) {
    // The model is already built at this point; the kept options take effect when StartUp reads
    // them.
    record.kept.Options.ComputerStrength = kFair;
    model.StartUp(kGame);
    EXPECT_TRUE(computer.starts.empty());
    EXPECT_EQ(fair.requests, std::vector<int32_t>{kGame});
    EXPECT_EQ(model.ComputerStrengthNow(), kFair);
    EXPECT_FALSE(model.FairBoardSoFar()) << "not played yet";

    FairGame played{{}, 52};
    for (int k = 1; k <= kMoves; ++k) {
        played.Arrangement[k] = static_cast<GridPosition>(kSquares - k);
    }
    fair.game = played;
    // The fake must have its answer before the notice below, since the model fetches the game
    // itself.
    fair.answered = kGame;
    model.ComputerResultChanged();
    EXPECT_EQ(heard.Count(Change::ComputerProgress), 1);
    for (const GridPosition square : {3, 7, 1}) {
        ASSERT_TRUE(model.Place(square));
    }
    ASSERT_TRUE(model.Undo());
    std::optional<FairBoard> board = model.FairBoardSoFar();
    ASSERT_TRUE(board);
    // Three cards placed and one taken back leave two, so the fair board shrinks with an undo as
    // well.
    EXPECT_EQ(board->Placed, 2);
    // Card 2 lies on square 14 and may be seen; card 3, on square 13, stays hidden although the
    // whole game is known.
    EXPECT_EQ(board->Arrangement[2], played.Arrangement[2]);
    EXPECT_EQ(board->Arrangement[3], kNoSquare) << "a card the player has not placed";
    // The total would give away the rest of the board, so it is held back until the player has
    // finished.
    EXPECT_FALSE(board->Total);

    for (const GridPosition square : {1, 0, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}) {
        ASSERT_TRUE(model.Place(square));
    }
    // The end of the game asks for a finish once, even with the answer already in.
    EXPECT_EQ(fair.finishes, 1);
    ASSERT_TRUE(model.Result(ResultKind::Computer));
    EXPECT_EQ(model.Result(ResultKind::Computer)->Total, 52);
    EXPECT_EQ(record.finished.at(0).Strength, kFair);
    EXPECT_EQ(record.finished.at(0).ComputerTotal, 52);
    board = model.FairBoardSoFar();
    ASSERT_TRUE(board && board->Total);
    EXPECT_EQ(*board->Total, 52);
    EXPECT_EQ(board->Arrangement, played.Arrangement);

    // Takes effect at the replay. No search ran at kFair, so the one started then is the first.
    model.SetComputerStrength(kExpert);
    ASSERT_TRUE(model.Start(GameKind::Replay));
    EXPECT_EQ(computer.starts.size(), 1u) << "the next game searches again";
    EXPECT_FALSE(model.FairBoardSoFar());
}

TEST_F(GameModelTest, TheKeptGameIsPickedUpSilentlyAndNotCountedAgain) {
    record.keptGame = SavedGame{1234, {4, 9, 0}};
    // Without a number StartUp looks for a kept game first; the three squares are placed again in
    // their saved order.
    model.StartUp();

    EXPECT_EQ(model.GameNumber(), 1234);
    EXPECT_EQ(model.TitleNumber(), 1234);
    EXPECT_EQ(model.MovesMade(), 3);
    EXPECT_TRUE(model.IsSquareFilled(9));
    EXPECT_TRUE(heard.sounds.empty());
    // The game was counted when it was first started, so picking it up must not count it twice.
    // Its moves are not written back either, as nothing has changed.
    EXPECT_TRUE(record.started.empty());
    EXPECT_TRUE(record.moves.empty());
    EXPECT_EQ(model.History()[0], 1234);
    // It can be taken back as the player's own moves could.
    ASSERT_TRUE(model.Undo());
    // The last saved square, 0, is the one taken back, and from here on the record follows the
    // game as usual.
    EXPECT_EQ(record.moves.back(), (std::vector<GridPosition>{4, 9}));
}

TEST_F(GameModelTest, WithNothingKeptTheFirstGameCountsAsStarted) {
    model.StartUp();
    EXPECT_EQ(record.started, std::vector<int32_t>{model.GameNumber()});
}

TEST_F(GameModelTest, OptionsAndHistoryAreKeptAsTheyChange) {
    record.kept.Options.Sounds = false;
    record.kept.Options.CardBack = 60;
    // Zeros fill the places with no game yet. Adding one puts it in front and drops the last
    // entry, here a zero.
    record.kept.History = {9, 8, 0, 0, 0};
    model.StartUp(kGame);
    EXPECT_FALSE(model.Options().Sounds);
    EXPECT_EQ(model.Options().CardBack, 60);
    ASSERT_EQ(record.histories.size(), 1u);
    EXPECT_EQ(record.histories.back(), (GameHistoryList{kGame, 9, 8, 0, 0}));
    EXPECT_EQ(model.History(), record.histories.back());

    model.SetSounds(true);
    ASSERT_TRUE(model.SetCardBack(55));
    model.SetShowStarterCard(true);
    model.SetPreviewNextCard(true);
    model.SetShowComputerThinking(false);
    model.SetComputerStrength(kAdvanced);
    // One entry for each setter, in the order of the calls, so no setter reports a change twice or
    // under another option.
    EXPECT_EQ(record.changed, (std::vector<GameOption>{
                                  GameOption::Sounds, GameOption::CardBack,
                                  GameOption::ShowStarterCard, GameOption::PreviewNextCard,
                                  GameOption::ShowComputerThinking, GameOption::ComputerStrength}));
    const GameOptions& kept = record.written.back();
    EXPECT_TRUE(kept.Sounds);
    EXPECT_EQ(kept.CardBack, 55);
    EXPECT_TRUE(kept.ShowStarterCard && kept.PreviewNextCard);
    EXPECT_FALSE(kept.ShowComputerThinking);
    EXPECT_EQ(kept, model.Options());
    // The same value again is no change.
    model.SetSounds(true);
    // Seven setter calls with a new or old value, but six entries: setting Sounds to true again
    // wrote nothing.
    EXPECT_EQ(record.changed.size(), 6u);
    // A replay is no new game in the history; another deal is.
    ASSERT_TRUE(model.Start(GameKind::Replay));
    EXPECT_EQ(record.histories.size(), 1u);
    ASSERT_TRUE(model.Start(GameKind::SelectGame, 5));
    EXPECT_EQ(record.histories.back(), (GameHistoryList{5, kGame, 9, 8, 0}));
}

TEST_F(GameModelTest, AScoreThatEntersTheTableIsHeardAndAProblemIsToldOnce) {
    // Place is where the score enters the table; 0 means it did not.
    record.highScore.Place = 2;
    PlayOn(ReadingOrder());
    EXPECT_EQ(heard.places, std::vector<int>{2});
    EXPECT_EQ(model.HighScores().HighScoreRank, 2);
    // The high score sound comes last, after the sound of the sixteenth card.
    EXPECT_EQ(heard.sounds.back(), SoundEffect::HighScore);
    // Looking at another arrangement keeps the entry waiting for its name.
    ASSERT_TRUE(model.LayOut(ResultKind::Player));
    EXPECT_EQ(model.HighScores().HighScoreRank, 2);

    // The text is a problem met during the check. Both games below run into it, and only the first
    // tells the player.
    record.highScore = {0, "the disk is on fire"};
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(model.Start(GameKind::Replay));
        // A new start clears the rank left by the game before.
        EXPECT_EQ(model.HighScores().HighScoreRank, 0);
        for (const GridPosition square : ReadingOrder()) {
            ASSERT_TRUE(model.Place(square));
        }
    }
    ASSERT_EQ(heard.told.size(), 1u);
    // Looks for the text inside the message, since the model may put words of its own around it.
    EXPECT_NE(heard.told[0].find("the disk is on fire"), std::string::npos);
}

TEST_F(GameModelTest, WithoutServicesAGameStillPlaysToTheEnd) {
    GameModel alone{GameServices{}};
    alone.StartUp(kGame);
    for (const GridPosition square : ReadingOrder()) {
        ASSERT_TRUE(alone.Place(square));
    }
    EXPECT_TRUE(alone.Result(ResultKind::Player));
    // With nobody to play or search, the other two results stay empty while the player's own is
    // complete.
    EXPECT_FALSE(alone.Result(ResultKind::Computer));
    EXPECT_FALSE(alone.Result(ResultKind::BestPossible));
}

}  // namespace
}  // namespace gridwell
