// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar as designed, item by item, and the window and
// its table as they start.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/support/application.h"
#include "tests/ui/main_window_fixture.h"

namespace gridwell {
namespace {

// Holds the main window to a written design: the menu table gives the expected bar row by row,
// Walk flattens the real bar in the same depth-first order, and the first test compares the two
// index by index. Adding, removing or moving a menu item therefore means editing the table at the
// same position. Further tests start a game to see where history items land, compare item
// rectangles with fixed pixels, and grab popped-up menus to look at how separators are painted.
// Tests that need a running game call Open() first; the others look at the window as constructed.
struct MenuRow {
    const char* parent;
    const char* name;
    int index;
    const char* caption;
    const char* shortcut;  // portable text, "" for none
    bool checked;
    bool enabled;
};

// In menu order, as the window is made (before start-up): the history items
// join the Game menu only once they name a game, and nothing is to be undone
// or redone yet.
const MenuRow kMenus[] = {
    {"", "mnuGame", -1, "&Game", "", false, true},
    {"mnuGame", "mnuNewGame", -1, "&New Game", "Ctrl+N", false, true},
    {"mnuGame", "mnuGameSelect", -1, "&Select Game...", "", false, true},
    {"mnuGame", "mnuReplay", -1, "&Replay Game", "Ctrl+R", false, true},
    {"mnuGame", "mnuStatistics", -1, "S&tatistics...", "Ctrl+T", false, true},
    {"mnuGame", "mnuGameHyphen2", -1, "-", "", false, true},
    {"mnuGame", "mnuGameHyphen1", -1, "-", "", false, true},
    {"mnuGame", "mnuExit", -1, "E&xit", "Ctrl+Q", false, true},
    {"", "mnuOptions", -1, "&Options", "", false, true},
    {"mnuOptions", "mnuUndo", -1, "&Undo Last Move", "Ctrl+Z", false, false},
    {"mnuOptions", "mnuRedo", -1, "&Redo Move", "Ctrl+Shift+Z; Ctrl+Y", false, false},
    {"mnuOptions", "frmOptionsMoveList", -1, "&Move List...", "Ctrl+M", false, true},
    {"mnuOptions", "mnuhyphen2", -1, "-", "", false, true},
    {"mnuOptions", "mnuOptionsComputerStrength", -1, "&Computer Strength", "", false, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 0, "&Beginner", "", false, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 1, "&Intermediate", "", false, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 2, "&Advanced", "", false, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 3, "&Expert", "", true, true},
    {"mnuOptionsComputerStrength", "mnuComputerStrength", 4, "&Fair", "", false, true},
    {"mnuOptions", "mnuOptionsShowComputerThinking", -1, "Show Computer &Thinking", "", true, true},
    {"mnuOptions", "mnuOptionsHyphen1", -1, "-", "", false, true},
    {"mnuOptions", "mnuSounds", -1, "&Sounds", "", true, true},
    {"mnuOptions", "mnuScores", -1, "&High Scores", "Ctrl+S", false, true},
    {"mnuOptions", "mnuCardBack", -1, "Card &Back...", "", false, true},
    {"mnuOptions", "mnuOptionsHyphen3", -1, "-", "", false, true},
    {"mnuOptions", "mnuHint", -1, "H&int", "H", false, true},
    {"mnuOptions", "mnuAnalysis", -1, "&Analysis...", "A", false, false},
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

// Every item of the bar, depth first, with the menu it is in ("" for the
// bar's own).
struct ShownItem {
    std::string parent;
    // Borrowed from the window, so the list is good only while the window lives and its menus stay
    // as they are.
    QAction* item;
};
// Takes a QWidget because the menu bar and the menus both list their items through actions(). An
// item is pushed before its submenu is entered, which gives the table's order:
// mnuOptionsComputerStrength comes out under mnuOptions, then its five strengths under
// mnuOptionsComputerStrength, then mnuOptionsShowComputerThinking back under mnuOptions.
void Walk(const QWidget& menu, const std::string& parent, std::vector<ShownItem>& items) {
    for (QAction* action : menu.actions()) {
        items.push_back({parent, action});
        if (QMenu* submenu = action->menu<QMenu*>()) {
            Walk(*submenu, submenu->objectName().toStdString(), items);
        }
    }
}

class MainWindowMenus : public MainWindowTest {
  protected:
    std::vector<ShownItem> Items() {
        std::vector<ShownItem> items;
        // The bar's own items get "" as parent, matching the top-level rows of the table.
        Walk(*Window().menuBar(), "", items);
        return items;
    }
};

TEST_F(MainWindowMenus, EveryItemHasItsPlaceCaptionShortcutMarkAndState) {
    const std::vector<ShownItem> items = Items();
    // Must stop the test on a mismatch: the loop below uses one index for both lists, and a longer
    // bar would read past the end of the table.
    ASSERT_EQ(items.size(), std::size(kMenus));
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuRow& row = kMenus[i];
        const QAction& item = *items[i].item;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(items[i].parent, row.parent);
        EXPECT_EQ(item.objectName().toStdString(), row.name);
        // The table marks a separator with the caption "-", but the action itself has to have an
        // empty text, since a style may draw whatever text it finds.
        const bool separator = std::string(row.caption) == "-";
        EXPECT_EQ(item.isSeparator(), separator);
        EXPECT_EQ(item.text().toStdString(), separator ? "" : row.caption);
        // Portable text does not change with language or platform. Several shortcuts are joined
        // with "; ", so Redo must have both of its keys, in that order, to give "Ctrl+Shift+Z;
        // Ctrl+Y".
        EXPECT_EQ(
            QKeySequence::listToString(item.shortcuts(), QKeySequence::PortableText).toStdString(),
            row.shortcut);
        EXPECT_EQ(item.isChecked(), row.checked);
        // An unchecked item must not even be checkable. Of the five strengths only Expert is
        // checkable here, so an item has to become checkable when it is checked and stop being so
        // when it is cleared.
        EXPECT_EQ(item.isCheckable(), row.checked) << "only a checked item shows its box";
        EXPECT_EQ(item.isEnabled(), row.enabled);
    }
    // Exit stays the Game menu's last item, whatever joins the menu.
    EXPECT_EQ(Window().Menus().Game->actions().back()->text(), "E&xit");
}

TEST_F(MainWindowMenus, HistoryItemsJoinTheGameMenuAboveExitInTheirOrder) {
    Open();
    Window().StartGame(GameKind::SelectGame, 7);
    // A copy of the list as it is now, so it has to be taken after StartGame has put game 7 into
    // the menu.
    const QList<QAction*> game = Window().Menus().Game->actions();
    // Gives the position of a caption in the copied list, or -1 when no item has it.
    const auto at = [&](const char* caption) {
        for (int i = 0; i < game.size(); ++i) {
            if (game[i]->text() == caption) {
                return i;
            }
        }
        return -1;
    };
    // Without this stop, a missing first entry would make the next lines index the list at -2.
    ASSERT_GE(at("&1 Game #7"), 0);
    EXPECT_EQ(at("&2 Game #482"), at("&1 Game #7") + 1);
    // The expected run is mnuGameHyphen2, game 7, game 482, mnuGameHyphen1: the newest game comes
    // first and a separator stands on either side of the history.
    EXPECT_EQ(game[at("&1 Game #7") - 1]->objectName(), "mnuGameHyphen2");
    EXPECT_EQ(game[at("&2 Game #482") + 1]->objectName(), "mnuGameHyphen1");
}

// Where everything lies on the table, in its pixels: what players have
// always found where.
struct PlaceCase {
    const char* name;
    TableItem item;
    QRect rect;
};

// Rectangles are x, y, width, height. Squares lie 72 by 96 pixels apart but are one pixel larger,
// so neighbours share an edge. The fourth row box is at y = 8 + 96 * 3 = 296 and the fourth column
// box at x = 8 + 72 * 3 = 224. The score boxes begin 4 pixels beyond the grid: 8 + 72 * 4 + 4 =
// 300 across and 8 + 96 * 4 + 4 = 396 down.
const PlaceCase kPlaces[] = {
    {"first square", {TableItemKind::Square, 0}, {8, 8, 73, 97}},
    {"card in hand", {TableItemKind::CardInHand, 0}, {388, 299, 73, 98}},
    {"row box 1", {TableItemKind::RowScore, 0}, {300, 8, 30, 97}},
    {"row box 4", {TableItemKind::RowScore, 3}, {300, 8 + 96 * 3, 30, 97}},
    {"column box 1", {TableItemKind::ColumnScore, 0}, {8, 396, 73, 30}},
    {"column box 4", {TableItemKind::ColumnScore, 3}, {8 + 72 * 3, 396, 73, 30}},
    {"score help", {TableItemKind::ScoreHelp, 0}, {300, 396, 30, 30}},
    {"game help", {TableItemKind::GameHelp, 0}, {8, 404, 291, 29}},
    {"click for score", {TableItemKind::ClickForScore, 0}, {392, 100, 185, 100}},
    {"your score", {TableItemKind::Result, 0}, {336, 342, 153, 25}},
    {"computer score", {TableItemKind::Result, 1}, {336, 372, 153, 25}},
    {"breakdown", {TableItemKind::Breakdown, 0}, {350, 12, 241, 279}},
};

TEST_F(MainWindowMenus, TheWindowAndItsTableStartAsDesigned) {
    EXPECT_EQ(Window().windowTitle(), "Gridwell");
    EXPECT_EQ(Table().size(), QSize(kTableWidth, kTableHeight));
    EXPECT_TRUE(Window().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Window().windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const PlaceCase& place : kPlaces) {
        // Expects rather than asserts, so one run names every item that has moved.
        EXPECT_EQ(ItemRect(place.item), place.rect) << place.name;
    }
}

// One column of a picture, top to bottom.
std::vector<QRgb> Column(const QImage& image, int x) {
    std::vector<QRgb> column;
    for (int y = 0; y < image.height(); ++y) {
        // pixel() gives a QRgb whatever format the image is stored in, so columns can be compared
        // directly.
        column.push_back(image.pixel(x, y));
    }
    return column;
}

// Compares with the column's own first pixel, so one solid colour of any kind counts as plain. An
// empty column is uniform too: all_of then never calls the lambda, and front() is not reached.
bool Uniform(const std::vector<QRgb>& column) {
    return std::all_of(column.begin(), column.end(), [&](QRgb p) { return p == column.front(); });
}

// The first column of a separator's row that is neither plain background
// nor the same as the line in the middle of the row; -1 when there is none.
int FirstColumnOffTheLine(const QImage& row) {
    // The middle of the row stands for the line, as it is far from anything drawn at the left end.
    const std::vector<QRgb> line = Column(row, row.width() / 2);
    for (int x = 0; x < row.width(); ++x) {
        const std::vector<QRgb> column = Column(row, x);
        // Plain margins beside the line are allowed. A column through a hyphen has both ink and
        // background and differs from the line's column, so its x is returned.
        if (column != line && !Uniform(column)) {
            return x;
        }
    }
    return -1;
}

struct SeparatorMenu {
    const char* name;
    // Counts visible separators only, as the test skips hidden ones.
    int separators;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SeparatorMenu. Failures then show the menu's name and not the bytes of the struct.
void PrintTo(const SeparatorMenu& menu, std::ostream* os) {
    *os << menu.name;
}

class MainWindowMenuSeparators : public MainWindowMenus,
                                 public ::testing::WithParamInterface<SeparatorMenu> {};

// Regression: every separator was drawn with a stray "-" at its left end,
// because its action kept the caption as text and the style drew it.
TEST_P(MainWindowMenuSeparators, AreDrawnAsLinesOnlyWithoutAStrayHyphen) {
    Open();  // the Game menu shows the running game between its two lines
    auto* found = Window().findChild<QMenu*>(GetParam().name);
    ASSERT_NE(found, nullptr);
    QMenu& menu = *found;
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu.popup(Window().mapToGlobal(QPoint(0, 0)));
    // The menu has to be laid out and on screen before it is grabbed, or the picture and the item
    // rectangles could not be relied on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QImage shown = menu.grab().toImage();
    menu.hide();

    int separators = 0;
    for (QAction* action : menu.actions()) {
        // A hidden separator has no row in the picture to look at.
        if (!action->isSeparator() || !action->isVisible()) {
            continue;
        }
        ++separators;
        EXPECT_TRUE(action->text().isEmpty()) << action->text().toStdString();
        // Cuts the separator's row out of the picture; the item's rectangle is in the menu's own
        // coordinates, as the grab is.
        const QImage row = shown.copy(menu.actionGeometry(action));
        // Needed beside the next check: if nothing were drawn at all, every column would be
        // uniform and FirstColumnOffTheLine would return -1 as well.
        EXPECT_FALSE(Uniform(Column(row, row.width() / 2))) << "the line is drawn";
        EXPECT_EQ(FirstColumnOffTheLine(row), -1) << "separator " << separators;
    }
    // Keeps the loop from passing without having looked at anything.
    EXPECT_EQ(separators, GetParam().separators);
}

// The menu names double as test name suffixes, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowMenuSeparators,
                         ::testing::Values(SeparatorMenu{"mnuGame", 2},
                                           SeparatorMenu{"mnuOptions", 3},
                                           SeparatorMenu{"mnuHelp", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
