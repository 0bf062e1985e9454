// SPDX-License-Identifier: GPL-3.0-or-later
// The thinking window: the grid it draws from a Solution, and how it follows
// the search, its close box and Escape.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>

#include "deckpix/card_picture.h"
#include "game/deal.h"
#include "platform/gdi/surface.h"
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

Solution InDealingOrder() {
    Solution solution{};
    for (int k = 1; k <= kMoves; ++k) {
        solution[k] = static_cast<GridPosition>(k - 1);
    }
    return solution;
}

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

    // What the window shows: its whole client area as it paints it.
    static QImage Shown(ThinkingWindow& window) {
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static QImage Cell(ThinkingWindow& window, int column, int row) {
        return Shown(window).copy(column * 50, row * 66, 50, 66);
    }

    FixedSource source_;
    std::unique_ptr<ComputerThinking> thinking_;
};

TEST_F(ThinkingWindowTest, DrawsEachCardShrunkIntoItsSquaresCellAndReleasesEveryObject) {
    Thinking().Open();
    ThinkingWindow& window = *Thinking().Window();
    ASSERT_EQ(window.size(), QSize(200, 264));
    // Card k - 1 of the deal on square 15 - (k - 1): the grid reversed.
    Solution solution{};
    for (int k = 1; k <= kMoves; ++k) {
        solution[k] = static_cast<GridPosition>(kSquares - k);
    }
    const size_t handlesBefore = gdi::LiveHandleCount();
    window.Draw(solution);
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
    ThinkingWindow& window = *Thinking().Window();
    window.Draw(InDealingOrder());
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
    ThinkingWindow& window = *Thinking().Window();
    window.Draw(InDealingOrder());
    const QImage before = Shown(window);
    window.Draw(Solution{});
    EXPECT_EQ(Cell(window, 0, 0), ShrunkCard(source_.deck[kMoves - 1]));
    EXPECT_NE(Cell(window, 0, 0), ShrunkCard(source_.deck[0]));
    // Every other cell is black: nothing of the last drawing stays.
    const QImage after = Shown(window);
    EXPECT_EQ(after.pixelColor(199, 263), QColor(Qt::black));
    EXPECT_EQ(after.pixelColor(50, 0), QColor(Qt::black));
    EXPECT_NE(before.pixelColor(50, 0), QColor(Qt::black));
    EXPECT_EQ(window.Picture().convertToFormat(QImage::Format_RGB32), after);
}

TEST_F(ThinkingWindowTest, OpensBesideTheMainWindowAndShowsTheCurrentBestWithItsScore) {
    QWidget main;
    main.move(100, 40);
    source_.solution = Solution{};
    source_.score = 17;
    Thinking().SetMainWindow(&main);
    Thinking().Open();
    ThinkingWindow& window = *Thinking().Window();
    EXPECT_EQ(window.pos(), QPoint(100 + 378, 40 + 50));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_EQ(window.windowTitle().toStdString(), "Best Solution So Far: 17");
    EXPECT_EQ(Cell(window, 0, 0), ShrunkCard(source_.deck[kMoves - 1]));
}

// A window shown again after it was hidden shows what the search holds now,
// not what it showed when it was hidden.
TEST_F(ThinkingWindowTest, ShownAgainItShowsTheSearchsBestOfNow) {
    source_.score = 5;
    Thinking().Open();
    ThinkingWindow& window = *Thinking().Window();
    Thinking().Hide();
    source_.solution = InDealingOrder();
    source_.score = 29;
    Thinking().Open();
    EXPECT_EQ(&window, Thinking().Window()) << "the same window";
    EXPECT_EQ(window.windowTitle().toStdString(), "Best Solution So Far: 29");
    EXPECT_EQ(Cell(window, 1, 0), ShrunkCard(source_.deck[1]));
}

// What a screen reader finds: a window named by its caption, holding a
// picture named by the caption whose description lists the cards by row.
TEST_F(ThinkingWindowTest, IsAWindowWhosePictureNamesTheScoreAndTheCards) {
    source_.solution = InDealingOrder();
    source_.score = 44;
    Thinking().Open();
    ThinkingWindow& window = *Thinking().Window();
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->role(), QAccessible::Window);
    EXPECT_EQ(top->text(QAccessible::Name).toStdString(), "Best Solution So Far: 44");
    ASSERT_EQ(top->childCount(), 1);
    QAccessibleInterface* picture = top->child(0);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), "Best Solution So Far: 44");
    const std::string cards = picture->text(QAccessible::Description).toStdString();
    EXPECT_EQ(cards.rfind("Row 1: " + CardName(source_.deck[0]) + ", ", 0), 0u) << cards;
    EXPECT_NE(cards.find(". Row 4: "), std::string::npos) << cards;
}

// A search that the window can hear from; it never runs here.
class ThinkingFollowsSearch : public ThinkingWindowTest {
  protected:
    void SetUp() override {
        ThinkingWindowTest::SetUp();
        source_.search = std::make_unique<ComputerSearchQt>(TallyxFunctions{});
        Thinking().Open();
        Thinking().ShowThinking = true;
    }

    void NewBest(int32_t score) {
        source_.score = score;
        emit source_.search->BestSolutionChanged();
    }
};

TEST_F(ThinkingFollowsSearch, ANewBestPutsTheScoreInTheCaptionAndRedraws) {
    ThinkingWindow& window = *Thinking().Window();
    window.Draw(InDealingOrder());
    NewBest(23);
    EXPECT_EQ(window.windowTitle().toStdString(), "Best Solution So Far: 23");
    EXPECT_EQ(Cell(window, 0, 0), ShrunkCard(source_.deck[kMoves - 1]));
}

struct ClosingCase {
    const char* name;
    void (*close)(ThinkingWindow&);
};

class ThinkingClosedByThePlayer : public ThinkingFollowsSearch,
                                  public ::testing::WithParamInterface<ClosingCase> {};

// The window used to find the main window's menu item by name to take its
// check mark off; now it tells its owner, which tells the main window.
TEST_P(ThinkingClosedByThePlayer, TellsItsOwnerClearsShowThinkingAndNoLongerDraws) {
    ThinkingWindow* window = Thinking().Window();
    QSignalSpy closed(&Thinking(), &ComputerThinking::WindowClosed);
    GetParam().close(*window);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Thinking().Loaded());
    EXPECT_FALSE(Thinking().Visible());
    EXPECT_FALSE(Thinking().ShowThinking);

    window->Draw(InDealingOrder());
    const QImage marked = window->Picture().copy();
    NewBest(31);
    EXPECT_EQ(window->Picture(), marked);
    EXPECT_NE(window->windowTitle().toStdString(), "Best Solution So Far: 31");
    EXPECT_FALSE(Thinking().Loaded());
    Thinking().Close();
    EXPECT_EQ(closed.count(), 1) << "told once";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ThinkingClosedByThePlayer,
    ::testing::Values(ClosingCase{"CloseBox", [](ThinkingWindow& w) { w.close(); }},
                      ClosingCase{"Escape",
                                  [](ThinkingWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThinkingFollowsSearch, WithShowThinkingClearTheNextBestClosesTheWindow) {
    QSignalSpy closed(&Thinking(), &ComputerThinking::WindowClosed);
    Thinking().ShowThinking = false;
    NewBest(12);
    EXPECT_FALSE(Thinking().Loaded());
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace gridwell
