// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar as designed, item by item, and the controls'
// design states that start-up relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/support/application.h"
#include "tests/ui/quadix_fixture.h"

namespace gridwell {
namespace {

struct MenuRow {
    const char* parent;
    const char* name;
    int index;
    const char* caption;
    const char* shortcut;  // portable text, "" for none
    bool checked;
    bool visible;
};

void PrintTo(const MenuRow& row, std::ostream* os) {
    *os << row.name << "(" << row.index << ")";
}

// In menu order; every item enabled at design.
const MenuRow kMenus[] = {
    {"", "mnuGame", -1, "&Game", "", false, true},
    {"mnuGame", "mnuNewGame", -1, "&New Game", "Ctrl+N", false, true},
    {"mnuGame", "mnuGameSelect", -1, "&Select Game...", "", false, true},
    {"mnuGame", "mnuReplay", -1, "&Replay Game", "Ctrl+R", false, true},
    {"mnuGame", "mnuStatistics", -1, "S&tatistics...", "Ctrl+T", false, true},
    {"mnuGame", "mnuGameHyphen2", -1, "-", "", false, true},
    {"mnuGame", "mnuGameHistory", 0, "", "", false, false},
    {"mnuGame", "mnuGameHistory", 1, "", "", false, false},
    {"mnuGame", "mnuGameHistory", 2, "", "", false, false},
    {"mnuGame", "mnuGameHistory", 3, "", "", false, false},
    {"mnuGame", "mnuGameHistory", 4, "", "", false, false},
    {"mnuGame", "mnuGameHyphen1", -1, "-", "", false, true},
    {"mnuGame", "mnuExit", -1, "E&xit", "Ctrl+Q", false, true},
    {"", "mnuOptions", -1, "&Options", "", false, true},
    {"mnuOptions", "mnuUndo", -1, "&Undo Last Move", "Ctrl+Z", false, true},
    {"mnuOptions", "frmOptionsMoveList", -1, "&Move List...", "Ctrl+M", false, true},
    {"mnuOptions", "mnuhyphen2", -1, "-", "", false, true},
    {"mnuOptions", "mnuOptionsComputerStrength", -1, "&Computer Strength", "", false, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 0, "&Beginner", "", false, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 1, "&Intermediate", "", false, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 2, "&Advanced", "", false, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 3, "&Expert", "", true, true},
    {"mnuOptions", "mnuOptionsShowComputerThinking", -1, "Show Computer &Thinking", "", true, true},
    {"mnuOptions", "mnuOptionsHyphen1", -1, "-", "", false, true},
    {"mnuOptions", "mnuSounds", -1, "&Sounds", "", true, true},
    {"mnuOptions", "mnuScores", -1, "&High Scores", "Ctrl+S", false, true},
    {"mnuOptions", "mnuCardBack", -1, "Card &Back...", "", false, true},
    {"", "mnuCheats", -1, "&Cheats", "", false, true},
    {"mnuCheats", "mnuCheatsShowStarter", -1, "&Show Starter Card", "", false, true},
    {"mnuCheats", "mnuCheatsPreviewNextCard", -1, "Preview &Next Card", "", false, true},
    {"mnuCheats", "mnuCheatsShowRemainingCards", -1, "Show &Remaining Cards", "", false, true},
    {"", "mnuHelp", -1, "&Help", "", false, true},
    {"mnuHelp", "mnuHelpContents", -1, "&Contents", "F1", false, true},
    {"mnuHelp", "mnuHelpPlay", -1, "How to &Play", "F2", false, true},
    {"mnuHelp", "mnuCribScore", -1, "Cribbage Scoring &Rules", "F3", false, true},
    {"mnuHelp", "mnuhyphen5", -1, "-", "", false, true},
    {"mnuHelp", "mnuHelpAbout", -1, "&About Gridwell...", "", false, true},
};

class QuadixMenuAtDesign : public QuadixWindow, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(QuadixMenuAtDesign, ItemHasItsCaptionShortcutMarkAndState) {
    const MenuRow& row = GetParam();
    win::MenuItem* item = Window().Menus().Find(row.name, row.index);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), row.caption);
    EXPECT_EQ(item->Shortcut().toString(QKeySequence::PortableText).toStdString(), row.shortcut);
    EXPECT_EQ(item->Checked(), row.checked);
    EXPECT_EQ(item->Action().isChecked(), row.checked);
    EXPECT_TRUE(item->Enabled());
    EXPECT_EQ(item->Visible(), row.visible);
    EXPECT_EQ(item->IsSeparator(), std::string(row.caption) == "-");
    const std::string parent = item->Parent() != nullptr ? item->Parent()->Name() : "";
    EXPECT_EQ(parent, row.parent);
}

INSTANTIATE_TEST_SUITE_P(Quadix, QuadixMenuAtDesign, ::testing::ValuesIn(kMenus));

TEST_F(QuadixWindow, TheMenusComeInTheirDesignedOrderAndNothingElseIsThere) {
    const std::vector<win::MenuItem*> items = Window().Menus().Items();
    ASSERT_EQ(items.size(), std::size(kMenus));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Name(), kMenus[i].name) << i;
        EXPECT_EQ(items[i]->Index(), kMenus[i].index) << i;
    }
    // The same order on the screen.
    const QList<QAction*> bar = Window().Menus().Bar().actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[3]->text(), "&Help");
    // Exit stays the Game menu's last item, whatever joins the menu.
    EXPECT_EQ(bar[0]->menu<QMenu*>()->actions().back()->text(), "E&xit");
}

TEST_F(QuadixWindow, TheWindowAndItsControlsStartAsDesigned) {
    frmQuadix& w = Window();
    EXPECT_EQ(w.Caption(), "Gridwell");
    EXPECT_EQ(w.Client().size(), QSize(kQuadixClientWidth, kQuadixClientHeight));
    EXPECT_EQ(w.Client().BackColor(), 0x808000u);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.cmdGrid.Count(), 1);
    EXPECT_EQ(w.cmdGrid(0).geometry(), QRect(8, 8, 73, 97));
    EXPECT_EQ(w.cmdGrid(0).BackColor(), win::RgbColour(192, 192, 192));
    EXPECT_EQ(w.imgDrag->geometry(), QRect(388, 299, 73, 98));
    EXPECT_EQ(w.imgDrag->Drag(), win::DragMode::Automatic);
    for (int i = 0; i < kHands; ++i) {
        EXPECT_EQ(w.pctRow(i).geometry(), QRect(300, 8 + 96 * i, 30, 97));
        EXPECT_EQ(w.pctCol(i).geometry(), QRect(8 + 72 * i, 396, 73, 30));
        EXPECT_EQ(w.pctRow(i).Font().name, "MS Serif");
        EXPECT_TRUE(w.pctRow(i).Font().bold);
    }
    EXPECT_EQ(w.pctScoreHelp->geometry(), QRect(300, 396, 30, 30));
    EXPECT_EQ(w.pctScoreHelp->ToolTipText(), "Press for Cribbage Scoring help");
    EXPECT_EQ(w.lblGameHelp->geometry(), QRect(8, 404, 291, 29));
    EXPECT_FALSE(w.lblGameHelp->Visible());
    EXPECT_EQ(w.lblClickForScore->Caption(),
              "Click on a Column or Row score to see how the hand was counted. ");
    EXPECT_EQ(w.lblClickForScore->geometry(), QRect(392, 100, 185, 100));
    EXPECT_EQ(w.optShowSolution(0).geometry(), QRect(336, 342, 153, 25));
    EXPECT_EQ(w.optShowSolution(1).geometry(), QRect(336, 372, 153, 25));
    EXPECT_EQ(w.optShowSolution(1).Caption(), "Computer Score = ");
    EXPECT_TRUE(w.optShowSolution(0).Value());
    EXPECT_FALSE(w.optShowSolution(0).Visible());
    EXPECT_EQ(w.optShowSolution(0).BackColor(), win::RgbColour(255, 255, 224));
    EXPECT_EQ(w.pctScoreBreakdown->geometry(), QRect(350, 12, 241, 279));
    EXPECT_EQ(w.imgPin(1).geometry(), QRect(216, 0, 32, 32));
    EXPECT_FALSE(w.pctScoreBreakdown->Visible());
    EXPECT_EQ(w.DefaultButton(), w.cmdDefault);
    EXPECT_EQ(w.MouseIcon().shape(), Qt::BitmapCursor) << "the cursor picture loaded";
}

// One column of a picture, top to bottom.
std::vector<QRgb> Column(const QImage& image, int x) {
    std::vector<QRgb> column;
    for (int y = 0; y < image.height(); ++y) {
        column.push_back(image.pixel(x, y));
    }
    return column;
}

bool Uniform(const std::vector<QRgb>& column) {
    return std::all_of(column.begin(), column.end(), [&](QRgb p) { return p == column.front(); });
}

// The first column of a separator's row that is neither plain background
// nor the same as the line in the middle of the row; -1 when there is none.
int FirstColumnOffTheLine(const QImage& row) {
    const std::vector<QRgb> line = Column(row, row.width() / 2);
    for (int x = 0; x < row.width(); ++x) {
        const std::vector<QRgb> column = Column(row, x);
        if (column != line && !Uniform(column)) {
            return x;
        }
    }
    return -1;
}

struct SeparatorMenu {
    const char* name;
    int separators;
};

void PrintTo(const SeparatorMenu& menu, std::ostream* os) {
    *os << menu.name;
}

class QuadixMenuSeparators : public QuadixWindow,
                             public ::testing::WithParamInterface<SeparatorMenu> {};

// Regression: every separator was drawn with a stray "-" at its left end,
// because its action kept the caption as text and the style drew it.
TEST_P(QuadixMenuSeparators, AreDrawnAsLinesOnlyWithoutAStrayHyphen) {
    Open();  // the Game menu shows the running game between its two lines
    win::MenuItem* item = Window().Menus().Find(GetParam().name);
    ASSERT_NE(item, nullptr);
    QMenu& menu = item->Submenu();
    menu.popup(Window().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QImage shown = menu.grab().toImage();
    menu.hide();

    int separators = 0;
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() || !action->isVisible()) {
            continue;
        }
        ++separators;
        EXPECT_TRUE(action->text().isEmpty()) << action->text().toStdString();
        const QImage row = shown.copy(menu.actionGeometry(action));
        EXPECT_FALSE(Uniform(Column(row, row.width() / 2))) << "the line is drawn";
        EXPECT_EQ(FirstColumnOffTheLine(row), -1) << "separator " << separators;
    }
    EXPECT_EQ(separators, GetParam().separators);
}

INSTANTIATE_TEST_SUITE_P(Quadix, QuadixMenuSeparators,
                         ::testing::Values(SeparatorMenu{"mnuGame", 2},
                                           SeparatorMenu{"mnuOptions", 2},
                                           SeparatorMenu{"mnuHelp", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
