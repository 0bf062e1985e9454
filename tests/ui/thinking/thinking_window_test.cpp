// SPDX-License-Identifier: GPL-3.0-or-later
// The thinking window: the grid it draws from a Solution, and how it follows
// the search and its own close box.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "deckpix/card_picture.h"
#include "game/deal.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/window/events.h"
#include "platform/window/menu.h"
#include "tests/support/application.h"
#include "tests/support/program_folder.h"
#include "ui/thinking/computer_search_qt.h"
#include "ui/thinking/computer_thinking.h"

namespace gridwell {
namespace {

class FixedSource final : public ThinkingSource {
  public:
    const DeckpixBinding& Deckpix() const override { return deckpix; }
    const Solution& ComputerSolution() const override { return solution; }
    int32_t ComputerBestScore() const override { return score; }
    const Deck& EngineDeck() const override { return deck; }
    ComputerSearchQt* Search() const override { return search.get(); }

    DeckpixBinding deckpix;
    Solution solution{};
    int32_t score = 0;
    Deck deck{};
    std::unique_ptr<ComputerSearchQt> search;
};

class ThinkingWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(source_.deckpix.Load(testing_support::ProgramFolder(), &error)) << error;
        source_.deckpix.ckCardInit();
        Random random;
        source_.deck = DeckFromGameNumber(482, random);
    }

    void TearDown() override {
        thinking_.reset();
        source_.deckpix.ckCardTerm();
        source_.deckpix.Release();
    }

    ComputerThinking& Thinking() {
        if (!thinking_) {
            thinking_ = std::make_unique<ComputerThinking>(source_);
        }
        return *thinking_;
    }

    // The card as the library draws it, 71 by 94 with its bottom two rows
    // left off.
    QImage WholeCard(int card) const {
        return CardPicture(source_.deckpix, card, kFaceMode, {kCardWidth, kCardHeight - 2});
    }

    // That card shrunk into a 50 by 66 cell, each pixel the average of the
    // area it covers.
    QImage ShrunkCard(int card) const {
        return WholeCard(card)
            .scaled(50, 66, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    }

    static QImage Cell(const frmShowComputerThinking& window, int column, int row) {
        return gdi::SurfaceImage(window.hDC()).copy(column * 50, row * 66, 50, 66);
    }

    FixedSource source_;
    std::unique_ptr<ComputerThinking> thinking_;
};

TEST_F(ThinkingWindowTest, DrawsEachCardShrunkIntoItsSquaresCellAndReleasesEveryObject) {
    Thinking().Open();
    frmShowComputerThinking& window = *Thinking().Window();
    ASSERT_EQ(window.Client().size(), QSize(200, 264));
    // Card k - 1 of the deal on square 15 - (k - 1): the grid reversed.
    Solution solution{};
    for (int k = 1; k <= kMoves; ++k) {
        solution[k] = static_cast<GridPosition>(kSquares - k);
    }
    const size_t handlesBefore = gdi::LiveHandleCount();
    DrawSolution(solution);
    EXPECT_EQ(gdi::LiveHandleCount(), handlesBefore);
    for (int k = 1; k <= kMoves; ++k) {
        const int square = kSquares - k;
        EXPECT_EQ(Cell(window, square % 4, square / 4), ShrunkCard(source_.deck[k - 1]))
            << "square " << square;
    }
}

// Picking one pixel in three made the sixes, eights and nines alike: a
// shrunk card shows shades between its colours, which picking never does.
TEST_F(ThinkingWindowTest, ShrunkCardsAverageTheirPixelsRatherThanPickThem) {
    Thinking().Open();
    frmShowComputerThinking& window = *Thinking().Window();
    Solution solution{};
    for (int k = 1; k <= kMoves; ++k) {
        solution[k] = static_cast<GridPosition>(k - 1);
    }
    DrawSolution(solution);
    for (int k = 1; k <= kMoves; ++k) {
        const QImage whole = WholeCard(source_.deck[k - 1]).convertToFormat(QImage::Format_RGB32);
        std::set<QRgb> own;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                own.insert(whole.pixel(x, y));
            }
        }
        const QImage cell = Cell(window, (k - 1) % 4, (k - 1) / 4);
        int between = 0;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                between += own.count(cell.pixel(x, y)) == 0 ? 1 : 0;
            }
        }
        EXPECT_GT(between, 0) << "card " << k;
    }
}

TEST_F(ThinkingWindowTest, ASolutionOfZerosStacksEveryCardInTheTopLeftCellTheLastOnTop) {
    Thinking().Open();
    frmShowComputerThinking& window = *Thinking().Window();
    const QImage before = gdi::SurfaceImage(window.hDC()).copy();
    DrawSolution(Solution{});
    EXPECT_EQ(Cell(window, 0, 0), ShrunkCard(source_.deck[kMoves - 1]));
    EXPECT_NE(Cell(window, 0, 0), ShrunkCard(source_.deck[0]));
    // The rest of the board bitmap is black: it was never drawn on.
    const QImage after = gdi::SurfaceImage(window.hDC());
    EXPECT_EQ(after.pixelColor(199, 263), QColor(Qt::black));
    EXPECT_EQ(after.pixelColor(50, 0), QColor(Qt::black));
    EXPECT_NE(before.pixelColor(50, 0), QColor(Qt::black));
}

TEST_F(ThinkingWindowTest, OpensBesideTheMainWindowAndPaintsTheCurrentBestWithItsScore) {
    win::FormDesign design;
    design.Name = "frmQuadix";
    win::Form main(design);
    main.MoveTo(100, 40);
    source_.solution = Solution{};
    source_.score = 17;
    Thinking().Open();
    frmShowComputerThinking& window = *Thinking().Window();
    EXPECT_EQ(window.pos(), QPoint(100 + 378, 40 + 50));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    win::LetWaitingEventsRun();
    EXPECT_EQ(window.Caption(), "Best Solution So Far: 17");
    EXPECT_EQ(Cell(window, 0, 0), ShrunkCard(source_.deck[kMoves - 1]));
}

// A search that the window can hear from; it never runs here.
class ThinkingFollowsSearch : public ThinkingWindowTest {
  protected:
    void SetUp() override {
        ThinkingWindowTest::SetUp();
        source_.search = std::make_unique<ComputerSearchQt>(TallyxFunctions{});
        design_.Name = "frmQuadix";
        main_ = std::make_unique<win::Form>(design_);
        showItem_ =
            &main_->Menus().AddItem(main_->Menus().AddMenu("mnuOptions", "&Options"),
                                    "mnuOptionsShowComputerThinking", "Show Computer &Thinking");
        showItem_->SetChecked(true);
        Thinking().Open();
        Thinking().ShowThinking = true;
    }

    void NewBest(int32_t score) {
        source_.score = score;
        emit source_.search->BestSolutionChanged();
    }

    win::FormDesign design_;
    std::unique_ptr<win::Form> main_;
    win::MenuItem* showItem_ = nullptr;
};

TEST_F(ThinkingFollowsSearch, ANewBestPutsTheScoreInTheCaptionAndRedraws) {
    frmShowComputerThinking& window = *Thinking().Window();
    gdi::FillRect(window.hDC(), QRect(0, 0, 200, 264), 0x0000FF);
    NewBest(23);
    EXPECT_EQ(window.Caption(), "Best Solution So Far: 23");
    EXPECT_EQ(Cell(window, 0, 0), ShrunkCard(source_.deck[kMoves - 1]));
}

TEST_F(ThinkingFollowsSearch, ItsCloseBoxTakesTheCheckMarkOffAndTheSearchNoLongerDraws) {
    frmShowComputerThinking* window = Thinking().Window();
    window->close();
    EXPECT_FALSE(Thinking().Loaded());
    EXPECT_FALSE(ThinkingWindowVisible());
    EXPECT_FALSE(Thinking().ShowThinking);
    EXPECT_FALSE(showItem_->Checked());

    gdi::FillRect(window->hDC(), QRect(0, 0, 200, 264), 0x0000FF);
    const QImage marked = gdi::SurfaceImage(window->hDC()).copy();
    NewBest(31);
    EXPECT_EQ(gdi::SurfaceImage(window->hDC()), marked);
    EXPECT_NE(window->Caption(), "Best Solution So Far: 31");
    EXPECT_FALSE(Thinking().Loaded());
}

TEST_F(ThinkingFollowsSearch, WithShowThinkingClearTheNextBestClosesTheWindow) {
    Thinking().ShowThinking = false;
    NewBest(12);
    EXPECT_FALSE(Thinking().Loaded());
}

}  // namespace
}  // namespace gridwell
