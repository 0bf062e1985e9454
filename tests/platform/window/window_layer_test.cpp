// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer: repainting as the classic desktop does it, control
// arrays, dragging a control, mouse events that stay where they happen,
// and menus that keep their own check marks.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/window/control_array.h"
#include "platform/window/controls.h"
#include "platform/window/events.h"
#include "platform/window/form.h"
#include "platform/window/menu.h"
#include "platform/window/units.h"
#include "tests/support/application.h"

namespace gridwell::win {
namespace {

// In the painting tests a pixel's colour tells who wrote it last. Teal is the form's own
// background, red is laid down by a test beforehand, and blue comes from a paint handler.
constexpr uint32_t kTeal = RgbColour(0, 128, 128);
constexpr uint32_t kRed = RgbColour(255, 0, 0);
constexpr uint32_t kBlue = RgbColour(0, 0, 255);

// The client area of 100 by 80 pixels is what the pixel coordinates in the tests below count on.
// The name matters to tests that look a form up with FindForm.
FormDesign SmallDesign(const char* name = "frmTest") {
    FormDesign design;
    design.Name = name;
    design.Caption = "Test";
    design.ClientSize = QSize(100, 80);
    design.BackColor = kTeal;
    return design;
}

class WindowLayerForm : public ::testing::Test {
  protected:
    void SetUp() override {
        // Showing the form queues events of its own. They are run off here, so a handler that a
        // test installs later counts only the paints the test itself causes.
        form_.Show();
        LetWaitingEventsRun();
    }

    uint32_t Pixel(int x, int y) { return gdiGetPixel(form_.hDC(), x, y); }

    Form form_{SmallDesign()};
};

TEST_F(WindowLayerForm, RepaintRectRestoresTheBackgroundAndKeepsThePaintInsideTheRectangle) {
    // This fill goes straight to the surface, not through OnPaint. Teal can then reappear only
    // where a repaint has restored the background.
    gdi::FillRect(form_.hDC(), QRect(0, 0, 100, 80), kRed);
    bool paintsBlue = true;
    form_.Client().OnPaint = [&] {
        // The handler always tries to fill the whole client area. Red pixels that survive outside
        // the rectangle therefore show that the repaint clips it, not that the handler was
        // careful.
        if (paintsBlue) {
            gdi::FillRect(form_.hDC(), QRect(0, 0, 100, 80), kBlue);
        }
    };

    // The rectangle covers x 10 to 29 and y 20 to 39. The probes sit on its first and last pixels,
    // and one step beyond it on the right, below and on the left, so an edge that is off by one
    // fails.
    RepaintRect(form_, 10, 20, 30, 40);  // right and bottom exclusive
    EXPECT_EQ(Pixel(10, 20), kBlue);
    EXPECT_EQ(Pixel(29, 39), kBlue);
    EXPECT_EQ(Pixel(30, 39), kRed);
    EXPECT_EQ(Pixel(29, 40), kRed);
    EXPECT_EQ(Pixel(9, 20), kRed);

    // What the handler no longer draws disappears from the rectangle.
    paintsBlue = false;
    // The blue from the previous repaint is still on the surface at this point. It gives way to
    // teal only if the background is restored as part of the repaint, even when the handler draws
    // nothing.
    RepaintRect(form_, 10, 20, 30, 40);
    EXPECT_EQ(Pixel(15, 25), kTeal);
    EXPECT_EQ(Pixel(50, 50), kRed);
}

// A window repaints the pieces of a region one by one; each piece must show
// the surface's pixels from its own place, inverted or not.
TEST_F(WindowLayerForm, APaintOfSeveralPiecesShowsEachFromItsOwnPlace) {
    // Every pixel gets a colour of its own: x * 2 reaches 198 and y * 3 reaches 237, so neither
    // overflows its byte. A piece copied from the wrong place is therefore noticed; (60, 40) holds
    // 120, 120, 90 while (0, 0) holds 0, 0, 90.
    QImage picture(100, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            picture.setPixel(x, y, qRgb(x * 2, y * 3, 90));
        }
    }
    gdi::PaintWith(form_.hDC(), [&](QPainter& p) { p.drawImage(0, 0, picture); });
    // The two pieces lie apart inside a bounding rectangle that runs from (5, 5) to (79, 54). The
    // gap between them belongs to neither and has to stay unpainted.
    const QRegion pieces = QRegion(5, 5, 10, 10) + QRegion(60, 40, 20, 15);
    form_.Client().setFocus();
    for (const bool inverted : {false, true}) {
        form_.Client().SetFocusInverted(inverted);
        QImage want = picture;
        if (inverted) {
            want.invertPixels();
        }
        QImage shown(100, 80, QImage::Format_RGB32);
        // Green marks what render() left alone. The picture can't contain it, because its blue
        // part is 90, or 165 when inverted, and never 0.
        shown.fill(Qt::green);
        // render() puts the region's top left corner at the offset given.
        form_.Client().render(&shown, pieces.boundingRect().topLeft(), pieces,
                              QWidget::RenderFlags());
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 100; ++x) {
                const QRgb expected =
                    pieces.contains(QPoint(x, y)) ? want.pixel(x, y) : qRgb(0, 255, 0);
                ASSERT_EQ(shown.pixel(x, y), expected)
                    << "at " << x << "," << y << (inverted ? " inverted" : "");
            }
        }
    }
}

TEST_F(WindowLayerForm, HidingAControlRepaintsTheUncoveredAreaAtTheNextTurnOfTheEventLoop) {
    CommandButton button(&form_.Client());
    button.Move(20, 20, 30, 30);
    button.SetVisible(true);
    LetWaitingEventsRun();
    // One entry is added for each run of the handler. The rectangles are empty and only their
    // number is used.
    std::vector<QRect> painted;
    form_.Client().OnPaint = [&] {
        painted.push_back(QRect());
        gdi::FillRect(form_.hDC(), QRect(0, 0, 100, 80), kBlue);
    };

    // Hiding the button only marks the area it uncovers. Until the event loop turns, the handler
    // must not run and the surface must keep its old pixels, so code that hides several controls
    // in a row is not interrupted by paints.
    button.SetVisible(false);
    EXPECT_TRUE(painted.empty()) << "painted before the commands in progress finished";
    EXPECT_EQ(Pixel(25, 25), kTeal);
    LetWaitingEventsRun();
    EXPECT_EQ(painted.size(), 1u);
    // The button covered pixels 20 to 49 in both directions. The handler fills everything, yet
    // (50, 50) stays teal, so the delayed paint is clipped to the uncovered area.
    EXPECT_EQ(Pixel(20, 20), kBlue);
    EXPECT_EQ(Pixel(49, 49), kBlue);
    EXPECT_EQ(Pixel(50, 50), kTeal);
}

TEST_F(WindowLayerForm, APaintThatLetsEventsRunIsNotEnteredTwice) {
    CommandButton button(&form_.Client());
    button.Move(0, 0, 10, 10);
    button.SetVisible(true);
    LetWaitingEventsRun();
    int depth = 0;
    int deepest = 0;
    int runs = 0;
    // The depth rises on entry and falls on exit, so a paint started from inside another would
    // raise the deepest value to 2. Only the first run hides the button; otherwise each run could
    // ask for another.
    form_.Client().OnPaint = [&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        if (runs == 1) {
            button.SetVisible(false);  // marks more while painting
            LetWaitingEventsRun();
        }
        --depth;
    };
    // The first run marks the button's area and turns the event loop while it is still painting.
    // That mark must neither start a nested paint nor get lost: it has to come out as a second run
    // after the first has ended, hence a depth of 1 and two runs.
    form_.Client().Refresh();
    LetWaitingEventsRun();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(runs, 2);
}

// Qt tells a hidden widget of its new size only when it is shown; drawing
// into a hidden picture box must already reach all of it.
TEST(WindowLayerPictureBox, AHiddenBoxCanBeDrawnIntoAtItsNewSize) {
    // No event loop turn follows the Move, so the surface has to take its new size within the call
    // itself. The point (140, 110) is near the far corner of the 150 by 120 box, and 0xFFFFFFFF is
    // what the classic SetPixel returns when it fails.
    Form form(SmallDesign());
    PictureBox box(&form.Client());
    box.SetVisible(false);
    box.Move(0, 0, 150, 120);
    EXPECT_EQ(gdi::SurfaceImage(box.hDC()).size(), QSize(150, 120));
    EXPECT_NE(gdiSetPixel(box.hDC(), 140, 110, kRed), 0xFFFFFFFFu);
    box.SetForeColor(kBlue);
    // Printing moves the current position down by a line. A value above 100 afterwards shows that
    // the text was processed although the box is hidden.
    box.SetCurrentY(100);
    box.Print("0");
    EXPECT_GT(box.CurrentY(), 100.0);
}

TEST(WindowLayerControlArray, LoadedElementCopiesTheFirstAndStartsHidden) {
    Form form(SmallDesign());
    ControlArray<CommandButton> buttons("cmdGrid");
    CommandButton& first = buttons.Add(0, &form.Client());
    first.Move(8, 8, 73, 97);
    first.SetStyle(ButtonStyle::Graphical);
    first.SetBackColor(RgbColour(192, 192, 192));
    first.SetToolTipText("Press here");
    std::vector<int> clicked;
    first.OnClick = [&](int index) { clicked.push_back(index); };

    // Indexes need not be consecutive: 5 is loaded while 1 to 4 don't exist. The copy is given no
    // handler here, so the clicks recorded below also show that it shares the first element's
    // handler, which tells the elements apart by the index it receives.
    CommandButton& copy = buttons.Load(5);
    EXPECT_EQ(copy.Index, 5);
    EXPECT_EQ(copy.Name, "cmdGrid");
    EXPECT_EQ(copy.Width(), 73);
    EXPECT_EQ(copy.Height(), 97);
    EXPECT_EQ(copy.Style(), ButtonStyle::Graphical);
    EXPECT_EQ(copy.BackColor(), RgbColour(192, 192, 192));
    EXPECT_EQ(copy.ToolTipText(), "Press here");
    EXPECT_FALSE(copy.Visible());
    copy.click();
    first.click();
    EXPECT_EQ(clicked, (std::vector<int>{5, 0}));
}

// The controls are members of the derived class and children of the form's client area. They are
// destroyed before the form in the base class, so each leaves its parent before the parent would
// delete its remaining children.
class WindowLayerDrag : public WindowLayerForm {
  protected:
    void SetUp() override {
        source_.Move(10, 10, 20, 25);
        source_.SetDragMode(DragMode::Automatic);
        target_.Move(60, 40, 30, 30);
        source_.OnMouseDown = [&](int, const MouseArgs& a) { sourceDowns_.push_back(a.Button); };
        target_.OnDragDrop = [&](int, const DropArgs& d) {
            drops_.push_back({"target", d.Source, QPoint(d.X, d.Y)});
        };
        form_.Client().OnDragDrop = [&](int, const DropArgs& d) {
            drops_.push_back({"background", d.Source, QPoint(d.X, d.Y)});
        };
        // The base SetUp comes last, so the controls are placed and their handlers attached before
        // the form is shown and its waiting events run.
        WindowLayerForm::SetUp();
    }

    struct Drop {
        const char* where;
        ControlBase* source;
        QPoint at;
    };

    // Press on the source, move and release with `to` given in client pixels.
    void DragTo(QPoint to) {
        const QPoint grab(5, 5);
        QTest::mousePress(&source_, Qt::LeftButton, {}, grab);
        // Mouse positions are given relative to the widget that receives them, and the source gets
        // the move and the release even when the pointer is over something else. With the source
        // at (10, 10), client point (70, 45) is sent as (60, 35).
        QTest::mouseMove(&source_, to - source_.pos());
        // The outline is read between the move and the release because the release ends the drag.
        outlineWhileDragging_ = form_.Client().DragOutline();
        QTest::mouseRelease(&source_, Qt::LeftButton, {}, to - source_.pos());
    }

    Image source_{&form_.Client()};
    PictureBox target_{&form_.Client()};
    std::vector<int> sourceDowns_;
    std::vector<Drop> drops_;
    QRect outlineWhileDragging_;
};

TEST_F(WindowLayerDrag, TheOutlineFollowsThePointerAndTheDropGoesToTheControlUnderIt) {
    DragTo(QPoint(70, 45));
    // The outline keeps the source's size and the distance at which it was grabbed: (70, 45) less
    // the grab point (5, 5) gives (65, 40).
    EXPECT_EQ(outlineWhileDragging_, QRect(65, 40, 20, 25));
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_STREQ(drops_[0].where, "target");
    EXPECT_EQ(drops_[0].source, &source_);
    // The drop position is in the receiver's coordinates: (70, 45) less the target's corner (60,
    // 40) is (10, 5).
    EXPECT_EQ(drops_[0].at, QPoint(10, 5));
    EXPECT_FALSE(form_.Client().Dragging());
    EXPECT_TRUE(sourceDowns_.empty()) << "a left press that drags raises no MouseDown";
}

TEST_F(WindowLayerDrag, ADropOnTheBackgroundGoesToTheWindowAndAnotherButtonStillPresses) {
    DragTo(QPoint(50, 5));
    ASSERT_EQ(drops_.size(), 1u);
    EXPECT_STREQ(drops_[0].where, "background");
    // The point lies outside both controls, so the window receives the drop, and its coordinates
    // are the client pixels unchanged.
    EXPECT_EQ(drops_[0].at, QPoint(50, 5));

    QTest::mousePress(&source_, Qt::RightButton, {}, QPoint(3, 3));
    // The list is compared as a whole, so it also shows that the left press made by DragTo left no
    // entry.
    EXPECT_EQ(sourceDowns_, (std::vector<int>{kRightButton}));
    EXPECT_FALSE(form_.Client().Dragging());
}

TEST_F(WindowLayerForm, AControlsMouseEventsDoNotReachTheWindowBehindIt) {
    CommandButton button(&form_.Client());
    button.Move(10, 10, 30, 30);
    button.SetVisible(true);
    int buttonDowns = 0;
    int backgroundDowns = 0;
    button.OnMouseDown = [&](int, const MouseArgs& a) {
        EXPECT_EQ(a.Button, kRightButton);
        ++buttonDowns;
    };
    form_.Client().OnMouseDown = [&](int, const MouseArgs&) { ++backgroundDowns; };

    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(buttonDowns, 1);
    EXPECT_EQ(backgroundDowns, 0);
    // A press beside the button does reach the window's handler. Without this check the zero above
    // could also come from a handler that is never called.
    QTest::mousePress(&form_.Client(), Qt::RightButton, {}, QPoint(80, 70));
    EXPECT_EQ(backgroundDowns, 1);
}

TEST(WindowLayerMenu, ChoosingAnItemLeavesItsCheckMarkToTheHandlerAndDisabledItemsDoNotRun) {
    Form form(SmallDesign());
    MenuBar& menus = form.Menus();
    MenuItem& game = menus.AddMenu("mnuGame", "&Game");
    MenuItem& sounds = menus.AddItem(game, "mnuSounds", "&Sounds", QKeySequence(Qt::Key_F5));
    MenuItem& line = menus.AddItem(game, "mnuHyphen", "-");
    sounds.SetChecked(true);
    int runs = 0;
    sounds.OnClick = [&](int) { ++runs; };

    // A checkable QAction flips its mark when triggered. The handler here doesn't touch the mark,
    // so both the item and its action must still show it as set.
    sounds.Action().trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(sounds.Checked());
    EXPECT_TRUE(sounds.Action().isChecked());
    sounds.SetEnabled(false);
    EXPECT_FALSE(sounds.Choose());
    sounds.Action().trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(line.IsSeparator());
    EXPECT_TRUE(line.Action().isSeparator());
    EXPECT_EQ(menus.Find("mnuSounds"), &sounds);
    EXPECT_EQ(sounds.Shortcut(), QKeySequence(Qt::Key_F5));
}

TEST_F(WindowLayerForm, AKeyGoesToKeyDownFirstAndOnToTheWindowWhenLeftAlone) {
    CommandButton button(&form_.Client());
    button.Move(10, 10, 30, 30);
    button.SetVisible(true);
    button.SetTabStop(true);
    std::vector<int> keys;
    button.OnKeyDown = [&](int, KeyArgs& a) {
        keys.push_back(a.KeyCode);
        // Only Left is marked as handled. Home goes on to the window because the button has no use
        // for it, and Space goes on to the button's own key handling, which turns it into a click.
        a.Handled = a.KeyCode == kKeyLeft;
    };
    int windowKeys = 0;
    form_.Client().OnKeyDown = [&](int, KeyArgs& a) {
        windowKeys += a.KeyCode == kKeyHome ? 1 : 0;
    };
    int clicks = 0;
    button.OnClick = [&](int) { ++clicks; };
    QTest::keyClick(&button, Qt::Key_Left);
    QTest::keyClick(&button, Qt::Key_Home);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(keys, (std::vector<int>{kKeyLeft, kKeyHome, kKeySpace}));
    EXPECT_EQ(windowKeys, 1) << "a key KeyDown left alone reaches the window";
    EXPECT_EQ(clicks, 1) << "and the widget still has its own keys";
}

struct EscapeCase {
    bool escapeCloses;
    int unloads;
};

class WindowLayerEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(WindowLayerEscape, ClosesTheWindowAsItsCloseBoxOnlyWhereAsked) {
    Form form(SmallDesign("frmEscape"));
    form.SetEscapeCloses(GetParam().escapeCloses);
    TextBox box(&form.Client());
    box.SetVisible(true);
    int unloads = 0;
    form.OnUnload = [&] { ++unloads; };
    form.Show();
    box.SetFocus();
    LetWaitingEventsRun();
    // The key goes to the text box, not to the form, so Escape has to work while a control inside
    // the window has the focus.
    QTest::keyClick(&box, Qt::Key_Escape);
    LetWaitingEventsRun();
    EXPECT_EQ(unloads, GetParam().unloads);
    EXPECT_EQ(form.Loaded(), GetParam().unloads == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowLayerEscape,
                         ::testing::Values(EscapeCase{true, 1}, EscapeCase{false, 0}));

TEST(WindowLayerForms, UnloadRunsItsEventEndsAModalShowingAndLeavesTheLoadedWindows) {
    Form form(SmallDesign("frmMoveList"));
    EXPECT_EQ(FindForm("frmMoveList"), &form);
    int unloads = 0;
    form.OnUnload = [&] { ++unloads; };
    // The timer must be set before ShowModal, which returns only once the form is unloaded. It
    // then fires inside the modal showing; set afterwards, it would never be reached.
    QTimer::singleShot(0, &form, [&] { form.Unload(); });
    form.ShowModal();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.isVisible());
    // Unloading removes the form from the lookup by name although the object itself still exists.
    EXPECT_EQ(FindForm("frmMoveList"), nullptr);
}

TEST(WindowLayerUnits, TwipsBecomeWholePixels) {
    // There are 15 twips to a pixel, so 9615 is exactly 641. The inexact cases fix the rounding:
    // -0.53 must become -1, where cutting off the fraction would give 0.
    EXPECT_EQ(TwipsToPixels(9615), 641);
    EXPECT_EQ(TwipsToPixels(7110), 474);
    EXPECT_EQ(TwipsToPixels(4080), 272);
    EXPECT_EQ(TwipsToPixels(5675), 378);  // 378.33
    EXPECT_EQ(TwipsToPixels(-8), -1);     // -0.53
    // Red is in the lowest byte, as in a classic colour value: green 128 gives 0x008000 and blue
    // 128 gives 0x800000.
    EXPECT_EQ(RgbColour(0, 128, 128), 0x808000u);
}

}  // namespace
}  // namespace gridwell::win
