// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_quadix.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cmath>
#include <string>

#include "engine/strength.h"
#include "game/cards.h"
#include "platform/window/accessibility.h"
#include "platform/window/pictures.h"
#include "ui/board/board_painting.h"

namespace gridwell {
namespace {

using win::DesignFont;

// Builds the main window and connects it to the rest of the program. The constructor creates the
// controls and menus first and routes their events afterwards, because routing dereferences the
// pointers that the design steps fill in. The handlers are short lambdas that pass an index, and
// where needed a hand kind, to the window's methods, which work on the shared program_ state. Only
// square 0 exists after construction; BuildGrid loads the others from it and must run before they
// are used. Several settings and the open squares have no separate flag here: menu check marks and
// button visibility hold them.
win::FormDesign QuadixDesign() {
    win::FormDesign design;
    // UpdateTitle finds the window by this name. If only one of the two is changed, the lookup
    // returns null and the title silently stops following the game number.
    design.Name = "frmQuadix";
    design.Caption = kProductName;
    // The controls sit at fixed pixel positions and nothing lays them out again for another size;
    // the resize event only tells the thinking window about minimising. Hence a fixed border and
    // no maximise button.
    design.Border = win::BorderStyle::FixedSingle;
    design.MinButton = true;
    design.MaxButton = false;
    design.ClientSize = QSize(kQuadixClientWidth, kQuadixClientHeight);
    design.BackColor = kTableColour;
    design.Position = win::StartUpPosition::CenterScreen;
    return design;
}

constexpr const char* kSquareTip = "Press to position card here";
constexpr const char* kScoreHelpTip = "Press for Cribbage Scoring help";
constexpr const char* kGameHelpText = "Click in the grid above to position the card";
constexpr const char* kClickForScoreText =
    "Click on a Column or Row score to see how the hand was counted. ";
constexpr uint32_t kLightGrey = win::RgbColour(192, 192, 192);

}  // namespace

// The form is made from the design before the body runs, so Client() and Menus() are ready for the
// design steps. Callbacks from the program's services are hooked up last, when the controls and
// menu items they touch exist.
frmQuadix::frmQuadix(Program& program) : win::Form(QuadixDesign()), program_(program) {
    win::Canvas& client = Client();
    client.SetPicture(win::LoadPicture(ProgramFile("background.png")));
    client.SetForeColor(win::kBlack);
    client.SetFont(DesignFont("MS Sans Serif", 8.25, true));
    SetMouseIcon(win::LoadCursorPicture(ProgramFile("cursor.png")));
    SetIcon(win::LoadPicture(ProgramFile("icon64.png")));
    DesignControls();
    DesignMenus();
    RouteControlEvents();
    RouteMenuCommands();
    // The callback captures this window, while BestPossible belongs to the program and lives on;
    // the destructor therefore has to clear it. CaptionBestResult asks for the current game
    // number, so an answer to an earlier deal does not enable the button.
    program_.BestPossible.Ready = [this] {
        CaptionBestResult();
        NoteBestPossible();
    };
    // The thinking window opens beside this one; however it closes, Show
    // Computer Thinking is no longer checked.
    program_.Thinking.SetMainWindow(this);
    // OnShowComputerThinking clears the mark itself before it closes the window; this connection
    // covers the other ways of closing. Passing this as the context object makes Qt drop the
    // connection when the main window is destroyed.
    connect(&program_.Thinking, &ComputerThinking::WindowClosed, this,
            [this] { mnuOptionsShowComputerThinking->SetChecked(false); });
    // The session may end without the window being closed.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { SavePlayerData(); });
        // OnUnloadWindow sets WindowUnloading and then saves the player data, so after a normal
        // close this must not save a second time.
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (!WindowUnloading) {
                SavePlayerData();
            }
        });
    }
}

// The program outlives its windows: no answer may reach this one once gone.
frmQuadix::~frmQuadix() {
    program_.BestPossible.Ready = nullptr;
}

// Creates the controls with the client area, or the breakdown panel for the pins, as parent. The
// positions are pixels within that parent.
void frmQuadix::DesignControls() {
    win::Canvas& client = Client();

    // The model for the whole grid. BuildGrid sets only place and visibility on the squares it
    // loads, so the look, size, tooltip and handlers of those come from what is set on this one.
    win::CommandButton& square = cmdGrid.Add(0, &client);
    square.Move(8, 8, 73, 97);
    square.SetStyle(win::ButtonStyle::Graphical);
    square.SetBackColor(kLightGrey);
    square.SetPicture(win::LoadPicture(ProgramFile("emptyplace.png")));
    square.SetToolTipText(kSquareTip);
    square.SetTabStop(true);
    square.SetFocusFrame(kSquareFocusColour, kSquareFocusWidth, kSquareFocusInset);

    imgDrag = new win::Image(&client);
    imgDrag->Name = "imgDrag";
    imgDrag->Move(388, 299, 73, 98);
    // Dragging starts without a handler of its own; the drop arrives at a square's OnDragDrop,
    // which places the card.
    imgDrag->SetDragMode(win::DragMode::Automatic);
    win::SetAccessibleRole(*imgDrag, QAccessible::Graphic);

    imgDeck = new win::Image(&client);
    imgDeck->Name = "imgDeck";
    imgDeck->Move(kDeckLeft, kDeckTop, kDeckWidth, kDeckHeight);
    // Mouse events pass through to what lies beneath, so a right press over the deck can still
    // undo and the pointer is still updated there.
    imgDeck->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgDeck->SetAccessibleName("Deck");
    win::SetAccessibleRole(*imgDeck, QAccessible::Graphic);

    DesignScoreBoxes();
    DesignResultControls();

    // The pictures start-up hands to the score boxes.
    auto holder = [&](win::PictureBox*& box, const char* name, const char* file) {
        // `box` is a reference to the member pointer, so this assignment fills in the member
        // itself. The control stays hidden and only carries its picture, which makes its 8 by 8
        // size immaterial.
        box = new win::PictureBox(&client);
        box->Name = name;
        box->Move(0, 0, 8, 8);
        box->SetAutoRedraw(true);
        box->SetPicture(win::LoadPicture(ProgramFile(file)));
        box->SetVisible(false);
    };
    holder(pctRowPicture, "pctRowPicture", "rowbox.png");
    holder(pctColPicture, "pctColPicture", "colbox.png");
    holder(pctSmallButtonPicture, "pctSmallButtonPicture", "helpbox.png");

    // Outside the client area: it holds the focus, so no square shows a
    // focus frame and Enter does nothing.
    cmdDefault = new win::CommandButton(&client);
    cmdDefault->Name = "cmdDefault";
    cmdDefault->Move(-40, -40, 6, 13);
    // It holds the focus while a card is placed; Tab never stops on it.
    cmdDefault->SetTabStop(false);
    // As the default button it receives Enter, and RouteControlEvents gives it no handler. Adding
    // one would make Enter act whenever no other control takes the key.
    SetDefaultButton(cmdDefault);
}

// Row boxes stand at x = 300, right of the grid, and column boxes at y = 396, below it. The steps
// of 96 and 72 are one less than the box height and width, so neighbours overlap by one pixel: row
// box 0 covers y 8 to 104 and row box 1 starts at 104.
void frmQuadix::DesignScoreBoxes() {
    win::Canvas& client = Client();
    auto scoreBox = [&](win::PictureBox& box, QRect place) {
        box.Move(place.x(), place.y(), place.width(), place.height());
        box.SetFont(DesignFont("MS Serif", 9.75, true));
        box.SetForeColor(win::kBlack);
    };
    for (int i = 0; i < kHands; ++i) {
        scoreBox(pctRow.Add(i, &client), QRect(300, 8 + 96 * i, 30, 97));
        scoreBox(pctCol.Add(i, &client), QRect(8 + 72 * i, 396, 73, 30));
    }
    // Has to follow the loop, where scoreBox sets every box to black.
    pctRow(0).SetForeColor(win::kWindowTextColour);
    pctScoreHelp = new win::PictureBox(&client);
    pctScoreHelp->Name = "pctScoreHelp";
    // The corner where the line of row boxes meets the line of column boxes.
    scoreBox(*pctScoreHelp, QRect(300, 396, 30, 30));
    pctScoreHelp->SetToolTipText(kScoreHelpTip);
    pctScoreHelp->SetAccessibleName("Cribbage scoring help");

    lblGameHelp = new win::Label(&client);
    lblGameHelp->Name = "lblGameHelp";
    lblGameHelp->Move(8, 404, 291, 29);
    lblGameHelp->SetCaption(kGameHelpText);
    lblGameHelp->SetAlignment(win::TextAlignment::Center);
    lblGameHelp->SetBackColor(kTableColour);
    lblGameHelp->SetFont(DesignFont("MS Serif", 9.75, true));
    // The label lies over the strip of the column boxes, so the two are not meant to be seen
    // together; it starts hidden.
    lblGameHelp->SetVisible(false);
}

// Prepares what a finished game shows. The hint label lies within the area of the breakdown panel,
// and both start hidden along with the result buttons.
void frmQuadix::DesignResultControls() {
    win::Canvas& client = Client();
    lblClickForScore = new win::Label(&client);
    lblClickForScore->Name = "lblClickForScore";
    lblClickForScore->Move(392, 100, 185, 100);
    lblClickForScore->SetCaption(kClickForScoreText);
    lblClickForScore->SetAlignment(win::TextAlignment::Center);
    lblClickForScore->SetBackStyle(win::BackStyle::Transparent);
    lblClickForScore->SetFont(DesignFont("MS Serif", 9.75, true));
    lblClickForScore->SetVisible(false);

    // The third, the best possible, goes under the two of the design, in the
    // free space beside the column boxes.
    const std::array<const char*, 3> captions = {
        "Your Score = ", "Computer Score = ", "Best Possible = "};
    for (int i = 0; i < 3; ++i) {
        win::OptionButton& option = optShowSolution.Add(i, &client);
        // Tops at 342, 372 and 402; each button is 25 high, which leaves a gap of 5.
        option.Move(336, 342 + 30 * i, 153, 25);
        option.SetCaption(captions[i]);
        option.SetFont(DesignFont("MS Serif", 9.75));
        option.SetBackColor(kPaleYellow);
        option.SetVisible(false);
    }
    optShowSolution(0).SetValue(true);

    pctScoreBreakdown = new win::PictureBox(&client);
    pctScoreBreakdown->Name = "pctScoreBreakdown";
    pctScoreBreakdown->Move(350, 12, 241, 279);
    pctScoreBreakdown->SetBackColor(kPaleYellow);
    pctScoreBreakdown->SetFont(DesignFont("MS Sans Serif", 8.25));
    const QImage pin = win::LoadPicture(ProgramFile("pin.png"));
    for (int i = 0; i < 2; ++i) {
        // The panel is the parent, so the pins are placed relative to it and appear and disappear
        // with it.
        win::Image& image = imgPin.Add(i, pctScoreBreakdown);
        image.Move(i == 0 ? 0 : 216, 0, 32, 32);
        image.SetPicture(pin);
    }
    pctScoreBreakdown->SetAccessibleDescription("Score breakdown");
    // OnScoreBoxClick depends on this state: for a hidden panel it only makes it visible and
    // leaves the drawing to the paint event, for a visible one it paints directly.
    pctScoreBreakdown->SetVisible(false);
}

// Creates the menus from left to right and their items from top to bottom. An ampersand marks the
// access key of a caption. Nothing reacts to a choice until RouteMenuCommands has run.
void frmQuadix::DesignMenus() {
    win::MenuBar& menus = Menus();
    using K = QKeySequence;

    mnuGame = &menus.AddMenu("mnuGame", "&Game");
    mnuNewGame = &menus.AddItem(*mnuGame, "mnuNewGame", "&New Game", K(Qt::CTRL | Qt::Key_N));
    mnuGameSelect = &menus.AddItem(*mnuGame, "mnuGameSelect", "&Select Game...");
    mnuReplay = &menus.AddItem(*mnuGame, "mnuReplay", "&Replay Game", K(Qt::CTRL | Qt::Key_R));
    // With the other game commands, so that Exit stays the menu's last item.
    mnuStatistics =
        &menus.AddItem(*mnuGame, "mnuStatistics", "S&tatistics...", K(Qt::CTRL | Qt::Key_T));
    mnuGameHyphen2 = &menus.AddItem(*mnuGame, "mnuGameHyphen2", "-");
    // The five entries share one name and are told apart by the index given last. They stay hidden
    // while they have no caption, since OnGameHistory reads the game number back out of the
    // caption.
    for (int i = 0; i < 5; ++i) {
        mnuGameHistory[i] = &menus.AddItem(*mnuGame, "mnuGameHistory", "", K(), i);
        mnuGameHistory[i]->SetVisible(false);
    }
    mnuGameHyphen1 = &menus.AddItem(*mnuGame, "mnuGameHyphen1", "-");
    mnuExit = &menus.AddItem(*mnuGame, "mnuExit", "E&xit", K(Qt::CTRL | Qt::Key_Q));

    mnuOptions = &menus.AddMenu("mnuOptions", "&Options");
    mnuUndo = &menus.AddItem(*mnuOptions, "mnuUndo", "&Undo Last Move", K(Qt::CTRL | Qt::Key_Z));
    frmOptionsMoveList =
        &menus.AddItem(*mnuOptions, "frmOptionsMoveList", "&Move List...", K(Qt::CTRL | Qt::Key_M));
    mnuhyphen2 = &menus.AddItem(*mnuOptions, "mnuhyphen2", "-");
    mnuOptionsComputerStrength =
        &menus.AddItem(*mnuOptions, "mnuOptionsComputerStrength", "&Computer Strength");
    // The index passed here is the value OnComputerStrength stores as the preference, so the order
    // of kStrengthNames must match the strength levels.
    for (int i = 0; i < kStrengthLevels; ++i) {
        mnuComputerStrength[i] = &menus.AddItem(*mnuOptionsComputerStrength, "mnuComputerStrength",
                                                std::string("&") + kStrengthNames[i], K(), i);
    }
    // Sets the mark only; the strength in Prefs is not written here, so whoever loads another
    // level has to move the mark as well.
    mnuComputerStrength[3]->SetChecked(true);
    mnuOptionsShowComputerThinking =
        &menus.AddItem(*mnuOptions, "mnuOptionsShowComputerThinking", "Show Computer &Thinking");
    // Agrees with OnActivateWindow, which opens the thinking window on the first activation
    // without looking at this mark.
    mnuOptionsShowComputerThinking->SetChecked(true);
    mnuOptionsHyphen1 = &menus.AddItem(*mnuOptions, "mnuOptionsHyphen1", "-");
    mnuSounds = &menus.AddItem(*mnuOptions, "mnuSounds", "&Sounds");
    mnuSounds->SetChecked(true);
    mnuScores = &menus.AddItem(*mnuOptions, "mnuScores", "&High Scores", K(Qt::CTRL | Qt::Key_S));
    mnuCardBack = &menus.AddItem(*mnuOptions, "mnuCardBack", "Card &Back...");

    mnuCheats = &menus.AddMenu("mnuCheats", "&Cheats");
    // The marks of this item and the next are the state of these two cheats: the handlers toggle
    // them, and IsShowStarterChecked and IsPreviewNextCardChecked read them.
    mnuCheatsShowStarter = &menus.AddItem(*mnuCheats, "mnuCheatsShowStarter", "&Show Starter Card");
    mnuCheatsPreviewNextCard =
        &menus.AddItem(*mnuCheats, "mnuCheatsPreviewNextCard", "Preview &Next Card");
    mnuCheatsShowRemainingCards =
        &menus.AddItem(*mnuCheats, "mnuCheatsShowRemainingCards", "Show &Remaining Cards");

    mnuHelp = &menus.AddMenu("mnuHelp", "&Help");
    mnuHelpContents = &menus.AddItem(*mnuHelp, "mnuHelpContents", "&Contents", K(Qt::Key_F1));
    mnuHelpPlay = &menus.AddItem(*mnuHelp, "mnuHelpPlay", "How to &Play", K(Qt::Key_F2));
    mnuCribScore =
        &menus.AddItem(*mnuHelp, "mnuCribScore", "Cribbage Scoring &Rules", K(Qt::Key_F3));
    mnuhyphen5 = &menus.AddItem(*mnuHelp, "mnuhyphen5", "-");
    mnuHelpAbout = &menus.AddItem(*mnuHelp, "mnuHelpAbout", "&About Gridwell...");
}

// Connects mouse, keyboard, paint and window events. The lambdas capture this, and the index they
// receive says which member of a control array was meant.
void frmQuadix::RouteControlEvents() {
    Client().OnPaint = [this] { PaintBoard(*this); };
    Client().OnMouseDown = [this](int, const win::MouseArgs& args) { UndoOnRightButton(args); };
    // Moving over the bare table puts the arrow back; the squares and score boxes set the
    // hand-made pointer on themselves.
    Client().OnMouseMove = [this](int, const win::MouseArgs&) {
        SetMousePointer(win::MousePointer::Arrow);
    };

    win::CommandButton& square = cmdGrid(0);
    // Only square 0 is routed, before BuildGrid loads the others. The index is the grid position,
    // so one handler can serve all sixteen.
    square.OnClick = [this](int index) { PlaceNextCard(static_cast<GridPosition>(index)); };
    square.OnDragDrop = [this](int index, const win::DropArgs&) {
        // A square is open as long as its button is visible; a drop on one that is taken does
        // nothing.
        if (cmdGrid(index).Visible()) {
            PlaceNextCard(static_cast<GridPosition>(index));
        }
    };
    square.OnMouseDown = [this](int, const win::MouseArgs& args) { UndoOnRightButton(args); };
    square.OnKeyDown = [this](int index, win::KeyArgs& args) { OnSquareKey(index, args); };
    square.OnMouseMove = [this](int index, const win::MouseArgs&) {
        win::CommandButton& button = cmdGrid(index);
        if (button.Visible()) {
            button.SetMouseIcon(MouseIcon());
            button.SetMousePointer(win::MousePointer::Custom);
        }
    };
    imgDrag->OnMouseDown = [this](int, const win::MouseArgs& args) { UndoOnRightButton(args); };

    for (int i = 0; i < kHands; ++i) {
        // The index alone does not tell row 2 from column 2, so each handler adds the kind of
        // hand.
        pctRow(i).OnClick = [this](int index) { OnScoreBoxClick(HandKind::Row, index); };
        pctRow(i).OnKeyDown = [this](int index, win::KeyArgs& args) {
            OnScoreBoxKey(HandKind::Row, index, args);
        };
        pctCol(i).OnKeyDown = [this](int index, win::KeyArgs& args) {
            OnScoreBoxKey(HandKind::Column, index, args);
        };
        pctRow(i).SetTabStop(true);
        pctCol(i).SetTabStop(true);
        pctRow(i).OnMouseMove = [this](int index, const win::MouseArgs&) {
            OnScoreBoxMouseMove(HandKind::Row, index);
        };
        pctCol(i).OnClick = [this](int index) { OnScoreBoxClick(HandKind::Column, index); };
        pctCol(i).OnMouseMove = [this](int index, const win::MouseArgs&) {
            OnScoreBoxMouseMove(HandKind::Column, index);
        };
    }
    pctScoreHelp->OnClick = [this](int) { OnScoreHelpClick(); };
    pctScoreHelp->SetTabStop(true);
    pctScoreHelp->OnKeyDown = [this](int, win::KeyArgs& args) {
        // Only the plain keys count. Handled marks the key as used; with a modifier held it stays
        // unhandled and can go on to other handlers.
        if (args.Shift == 0 &&
            (args.KeyCode == win::kKeyReturn || args.KeyCode == win::kKeySpace)) {
            args.Handled = true;
            OnScoreHelpClick();
        }
    };
    Client().OnKeyDown = [this](int, win::KeyArgs& args) { OnWindowKey(args); };
    pctScoreHelp->OnMouseMove = [this](int, const win::MouseArgs&) { OnScoreHelpMouseMove(); };
    pctScoreBreakdown->OnPaint = [this] { OnBreakdownPanelPaint(); };
    for (int i = 0; i < 3; ++i) {
        // A release goes through OnResultButtonMouseUp, which ignores a button whose arrangement
        // is not available, so that nothing meaningless is laid out.
        optShowSolution(i).OnMouseUp = [this](int index, const win::MouseArgs&) {
            OnResultButtonMouseUp(index);
        };
        optShowSolution(i).OnKeyDown = [this](int index, win::KeyArgs& args) {
            OnResultButtonKey(index, args);
        };
        optShowSolution(i).OnMouseMove = [this](int index, const win::MouseArgs&) {
            ShowSolutionMouseMove(*this, index);
        };
    }

    SetAfterGameTabOrder();
    // Activation comes each time the window is brought forward, but OnActivateWindow acts once
    // only. Unloading is guarded in a similar way by WindowUnloading.
    OnActivate = [this] { OnActivateWindow(); };
    OnResize = [this] { OnMinimiseOrRestore(); };
    OnUnload = [this] { OnUnloadWindow(); };
}

// Single items ignore the index; the history and strength items need it to tell which entry was
// chosen. The Computer Strength item itself gets no handler, as it only holds its submenu.
void frmQuadix::RouteMenuCommands() {
    mnuNewGame->OnClick = [this](int) { OnNewGame(); };
    mnuGameSelect->OnClick = [this](int) { OnSelectGame(); };
    mnuReplay->OnClick = [this](int) { OnReplay(); };
    for (win::MenuItem* item : mnuGameHistory) {
        item->OnClick = [this](int index) { OnGameHistory(index); };
    }
    mnuExit->OnClick = [this](int) { OnExit(); };
    mnuStatistics->OnClick = [this](int) { OnStatistics(); };
    // The same call as a right press on the board, so both ways of undoing have the same effect.
    mnuUndo->OnClick = [this](int) { UndoLastMove(); };
    frmOptionsMoveList->OnClick = [this](int) { OnMoveList(); };
    for (win::MenuItem* item : mnuComputerStrength) {
        item->OnClick = [this](int index) { OnComputerStrength(index); };
    }
    mnuOptionsShowComputerThinking->OnClick = [this](int) { OnShowComputerThinking(); };
    mnuSounds->OnClick = [this](int) { OnSounds(); };
    mnuScores->OnClick = [this](int) { OnHighScores(); };
    mnuCardBack->OnClick = [this](int) { OnCardBack(); };
    mnuCheatsShowStarter->OnClick = [this](int) { OnShowStarterCard(); };
    mnuCheatsPreviewNextCard->OnClick = [this](int) { OnPreviewNextCard(); };
    mnuCheatsShowRemainingCards->OnClick = [this](int) { OnShowRemainingCards(); };
    mnuHelpContents->OnClick = [this](int) { OnHelpContents(); };
    mnuHelpPlay->OnClick = [this](int) { OnHowToPlay(); };
    mnuCribScore->OnClick = [this](int) { OnCribbageScoringRules(); };
    mnuHelpAbout->OnClick = [this](int) { OnAbout(); };
}

// Shared by the table, the squares and the card being dragged. The menu item's enabled state is
// the one rule for whether undo is allowed, so a right press cannot undo when the menu would not.
void frmQuadix::UndoOnRightButton(const win::MouseArgs& args) {
    if (BitIsSet(args.Button, 1) && mnuUndo->Enabled()) {
        UndoLastMove();
    }
}

// Shows all squares again, loading each one only the first time, so it can run for every new game.
// Squares are numbered along the rows and each is placed from the one before it, which means that
// moving or resizing square 0 moves the grid.
void frmQuadix::BuildGrid() {
    win::CommandButton& first = cmdGrid(0);
    first.SetVisible(true);
    SquareLeft[0] = static_cast<int16_t>(first.Left());
    SquareTop[0] = static_cast<int16_t>(first.Top());
    for (int i = 1; i < kSquares; ++i) {
        win::CommandButton& button = cmdGrid.Exists(i) ? cmdGrid(i) : cmdGrid.Load(i);
        const win::CommandButton& before = cmdGrid(i - 1);
        // With squares of 73 by 97 starting at (8, 8), square 3 is at (227, 8). Square 4 starts a
        // row: left edge back to 8, top 8 + 97 = 105. The grid ends at x = 300 and y = 396, where
        // the score boxes begin.
        if (i % 4 != 0) {
            button.Move(before.Left() + before.Width(), before.Top());
        } else {
            button.Move(first.Left(), before.Top() + button.Height());
        }
        // Recorded from the button after the move, so the arrays hold where the square really is,
        // for use while the button is hidden too.
        SquareLeft[i] = static_cast<int16_t>(button.Left());
        SquareTop[i] = static_cast<int16_t>(button.Top());
        button.SetVisible(true);
    }
    cmdDefault->SetFocus();
}

// Visibility is the record of an open square. Before BuildGrid only square 0 has been added, so
// ask about the others only after it has run.
bool frmQuadix::IsSquareOpen(GridPosition position) const {
    return cmdGrid(position).Visible();
}

bool frmQuadix::IsShowStarterChecked() const {
    return mnuCheatsShowStarter->Checked();
}

bool frmQuadix::IsPreviewNextCardChecked() const {
    return mnuCheatsPreviewNextCard->Checked();
}

// CardIndex counts the cards already placed and so points at the next one: after three moves,
// DeckOrder[3] is the fourth card. Meant for a game in progress, as at kSquares the game is over
// and no card is left to place.
void frmQuadix::DrawCardInHand() {
    const GameState& state = program_.State;
    program_.Deckpix.ckCardDraw(hDC(), kHandCardX, kHandCardY, state.DeckOrder[state.CardIndex],
                                kFaceMode, kTableColour);
}

}  // namespace gridwell
