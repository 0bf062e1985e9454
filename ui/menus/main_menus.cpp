// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/main_menus.h"

namespace gridwell {
namespace {

// Builds the whole menu bar in one pass and later slots history items into it. The helpers append
// to the end of a menu or bar, so the order of the calls in BuildMainMenus is the order players
// see. The returned struct holds plain pointers to objects owned by the bar and its menus, so it
// is good only while the bar lives. History actions are made up front but left out of the menu;
// ShowHistoryItem inserts them later, using HistoryEnd as its anchor, so it needs a struct that
// BuildMainMenus has filled.
QAction* Item(QMenu& menu, const char* name, const char* caption,
              const QKeySequence& shortcut = {}) {
    QAction* item = menu.addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    return item;
}

QAction* Separator(QMenu& menu, const char* name) {
    QAction* separator = menu.addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

QMenu* Menu(QMenuBar& bar, const char* name, const char* caption) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    // A menu's entry on the bar is a QAction of its own, apart from the QMenu, so both get the
    // name and a lookup by either type finds it.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void SetCheckMark(QAction& item, bool checked) {
    // Only a checked item shows the box.
    item.setCheckable(checked);
    // Checkable has to come first, as Qt shows no mark on an action that is not. Qt also flips a
    // checkable item itself when it is triggered, so a mark that must follow the model has to be
    // set again after the command.
    item.setChecked(checked);
}

MainMenus BuildMainMenus(QMenuBar& bar) {
    using K = QKeySequence;
    MainMenus menus;

    menus.Game = Menu(bar, "mnuGame", "&Game");
    QMenu& game = *menus.Game;
    menus.NewGame = Item(game, "mnuNewGame", "&New Game", K(Qt::CTRL | Qt::Key_N));
    menus.SelectGame = Item(game, "mnuGameSelect", "&Select Game...");
    menus.Replay = Item(game, "mnuReplay", "&Replay Game", K(Qt::CTRL | Qt::Key_R));
    // With the other game commands, so that Exit stays the menu's last item.
    menus.Statistics = Item(game, "mnuStatistics", "S&tatistics...", K(Qt::CTRL | Qt::Key_T));
    Separator(game, "mnuGameHyphen2");
    // The reference lets the loop store each new action in the array. The menu as parent deletes
    // the actions but does not list them; only insertAction does that. Until then the separators
    // on either side are neighbours, which QMenu draws as one by default.
    for (QAction*& item : menus.History) {
        item = new QAction(&game);
        item->setObjectName(QStringLiteral("mnuGameHistory"));
    }
    menus.HistoryEnd = Separator(game, "mnuGameHyphen1");
    menus.Exit = Item(game, "mnuExit", "E&xit", K(Qt::CTRL | Qt::Key_Q));

    menus.Options = Menu(bar, "mnuOptions", "&Options");
    QMenu& options = *menus.Options;
    menus.Undo = Item(options, "mnuUndo", "&Undo Last Move", K(Qt::CTRL | Qt::Key_Z));
    menus.Redo = Item(options, "mnuRedo", "&Redo Move");
    // The first of the two sequences is the one the menu displays; both trigger the item.
    menus.Redo->setShortcuts({K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)});
    menus.MoveList = Item(options, "frmOptionsMoveList", "&Move List...", K(Qt::CTRL | Qt::Key_M));
    Separator(options, "mnuhyphen2");
    menus.ComputerStrength = options.addMenu(QStringLiteral("&Computer Strength"));
    menus.ComputerStrength->setObjectName(QStringLiteral("mnuOptionsComputerStrength"));
    menus.ComputerStrength->menuAction()->setObjectName(
        QStringLiteral("mnuOptionsComputerStrength"));
    for (int i = 0; i < kStrengthLevels; ++i) {
        // The levels share one object name, so they are told apart by their index in Strength. The
        // temporary string lives until Item has copied it.
        menus.Strength[i] = Item(*menus.ComputerStrength, "mnuComputerStrength",
                                 (std::string("&") + kStrengthNames[i]).c_str());
    }
    menus.ShowComputerThinking =
        Item(options, "mnuOptionsShowComputerThinking", "Show Computer &Thinking");
    Separator(options, "mnuOptionsHyphen1");
    menus.Sounds = Item(options, "mnuSounds", "&Sounds");
    menus.HighScores = Item(options, "mnuScores", "&High Scores", K(Qt::CTRL | Qt::Key_S));
    menus.CardBack = Item(options, "mnuCardBack", "Card &Back...");
    Separator(options, "mnuOptionsHyphen3");
    // A bare letter, with no modifier: H runs this from anywhere in the window unless the focused
    // widget claims the key, and A does the same for Analysis.
    menus.Hint = Item(options, "mnuHint", "H&int", K(Qt::Key_H));
    menus.Analysis = Item(options, "mnuAnalysis", "&Analysis...", K(Qt::Key_A));

    menus.Cheats = Menu(bar, "mnuCheats", "&Cheats");
    menus.ShowStarterCard = Item(*menus.Cheats, "mnuCheatsShowStarter", "&Show Starter Card");
    menus.PreviewNextCard = Item(*menus.Cheats, "mnuCheatsPreviewNextCard", "Preview &Next Card");
    menus.ShowRemainingCards =
        Item(*menus.Cheats, "mnuCheatsShowRemainingCards", "Show &Remaining Cards");

    menus.Help = Menu(bar, "mnuHelp", "&Help");
    menus.HelpContents = Item(*menus.Help, "mnuHelpContents", "&Contents", K(Qt::Key_F1));
    menus.HowToPlay = Item(*menus.Help, "mnuHelpPlay", "How to &Play", K(Qt::Key_F2));
    menus.ScoringRules =
        Item(*menus.Help, "mnuCribScore", "Cribbage Scoring &Rules", K(Qt::Key_F3));
    Separator(*menus.Help, "mnuhyphen5");
    menus.About = Item(*menus.Help, "mnuHelpAbout", "&About Gridwell...");
    return menus;
}

// The index is not checked. For an item already in the menu only the caption changes.
void ShowHistoryItem(MainMenus& menus, int index, const std::string& caption) {
    QAction* item = menus.History[index];
    item->setText(QString::fromStdString(caption));
    if (menus.Game->actions().contains(item)) {
        return;
    }
    // Before the next item already there, or the separator that ends them.
    QAction* before = menus.HistoryEnd;
    // Keeps array order whatever the order of calls. With items 0 and 3 shown, index 1 finds 2
    // absent and 3 present, so it goes in before 3. The last index skips the loop and lands before
    // the separator.
    for (int later = index + 1; later < kHistoryLength; ++later) {
        if (menus.Game->actions().contains(menus.History[later])) {
            before = menus.History[later];
            break;
        }
    }
    menus.Game->insertAction(before, item);
}

}  // namespace gridwell
