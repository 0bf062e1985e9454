// SPDX-License-Identifier: GPL-3.0-or-later
// What the card library draws, and when it refuses: the library is loaded
// afresh for every test, so each starts uninitialised with back 54.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "tests/deckpix/deckpix_library.h"

namespace gridwell {
namespace {

using testing::BackCell;
using testing::DeckpixLibrary;
using testing::FaceCell;

// Colours passed to the library are 0x00BBGGRR, so this is red 0, green 128, blue 128, the same
// colour as `qRgb(0, 128, 128)`.
constexpr uint32_t kTable = 0x00808000;
// Byte order matters here too: as a Qt colour it is `qRgb(0x56, 0x34, 0x12)`, which the fixture's
// checks spell out. Change them together.
constexpr uint32_t kMarker = 0x00123456;  // what the surface holds before a call
// Unequal offsets, so that swapped coordinates show up. The card covers x 13 to 83 and y 7 to 102,
// which leaves a margin on all four sides for stray drawing to be seen in.
constexpr int kX = 13;
constexpr int kY = 7;
constexpr int kSurfaceWidth = 100;
constexpr int kSurfaceHeight = 120;

// Works on its own copy, so the caller's image stays as it was. Only the colours are inverted, not
// the alpha.
QImage Inverted(QImage image) {
    image.invertPixels();
    return image;
}

// The 71 x 96 rectangle of `image` at (x, y).
QImage CellAt(const QImage& image, int x, int y) {
    return image.copy(x, y, 71, 96);
}

// Compares a drawn card with its expected image: every pixel equal but the
// four corners, which must hold `corners` (0x00BBGGRR) when given.
::testing::AssertionResult SameCard(const QImage& drawn, const QImage& expected,
                                    std::optional<uint32_t> corners) {
    // Swaps red and blue and sets full alpha to get Qt's 0xAARRGGBB: 0x00808000 becomes
    // 0xFF008080.
    const QRgb corner = corners ? 0xFF000000u | ((*corners & 0xFF) << 16) | (*corners & 0xFF00) |
                                      ((*corners >> 16) & 0xFF)
                                : 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 71; ++x) {
            const bool isCorner = (x == 0 || x == 70) && (y == 0 || y == 95);
            // With no colour given, the corners are compared with the expected image like any
            // other pixel. A given colour of 0 is different: it demands black.
            const QRgb want = isCorner && corners ? corner : expected.pixel(x, y);
            if (drawn.pixel(x, y) != want) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << drawn.pixel(x, y)
                       << ", expected " << want;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A surface filled with the marker colour, larger than a card.
class CardDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failure here skips the test body, but `TearDown` still runs, with `surface_` at its
        // initial 0.
        ASSERT_TRUE(deckpix_.Loaded());
        surface_ = gdi::CreateWindowSurface(kSurfaceWidth, kSurfaceHeight, kMarker);
    }
    void TearDown() override { gdiDeleteDC(surface_); }

    QImage Drawn() const { return gdi::SurfaceImage(surface_); }
    bool Untouched() const {
        // Image equality also takes in size and format, so the blank has to be built in the format
        // the surface image comes in.
        QImage blank(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
        blank.fill(qRgb(0x56, 0x34, 0x12));
        return Drawn() == blank;
    }
    // Nothing outside the card's rectangle at (kX, kY) was touched.
    bool OnlyCardRectangleTouched() const {
        // Taken once before the loops, so the surface is not turned into an image again for each
        // pixel.
        QImage image = Drawn();
        for (int y = 0; y < kSurfaceHeight; ++y) {
            for (int x = 0; x < kSurfaceWidth; ++x) {
                // The right and bottom limits are exclusive: column 84 and row 103 must still hold
                // the marker.
                const bool inside = x >= kX && x < kX + 71 && y >= kY && y < kY + 96;
                if (!inside && image.pixel(x, y) != qRgb(0x56, 0x34, 0x12)) {
                    return false;
                }
            }
        }
        return true;
    }

    // GoogleTest builds a new fixture object for each test, so no initialisation or default back
    // carries over from one test to the next.
    DeckpixLibrary deckpix_;
    uint32_t surface_ = 0;
};

// ----- The cases of the library's contract, one row each -----

enum class Shows { Nothing, Face, Back, InvertedFace };

// One row of the table: `before` sets the library's state, `call` draws on the surface, and the
// rest says what must come back and be seen.
struct DrawCase {
    const char* name;
    std::function<void(DeckpixLibrary&)> before;  // the calls that set the scene
    std::function<int32_t(DeckpixLibrary&, uint32_t dc)> call;
    int32_t result;
    Shows shows;
    // Not looked at when `shows` is Nothing. It may differ from the number passed in, as where
    // card 60 shows face 51.
    int item;                         // card code or back number shown
    // An empty value and 0 are not the same: empty takes the corners from the expected image, 0
    // requires them to be black.
    std::optional<uint32_t> corners;  // the corner pixels' colour; none: as in the image
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

const auto kNeverInitialised = [](DeckpixLibrary&) {};
const auto kInitialised = [](DeckpixLibrary& d) { d.ckCardInit(); };
// Initialises first, so that these rows test the state after an end and not one that never began.
const auto kTerminated = [](DeckpixLibrary& d) {
    d.ckCardInit();
    d.ckCardTerm();
};

// Builds the drawing call for later; the arguments are copied into it, so the table can hold it.
// In the rows below, mode 0 shows the face, 1 a back and 2 the inverted face.
auto Face(int card, int mode, uint32_t colour) {
    return [=](DeckpixLibrary& d, uint32_t dc) {
        return d.ckCardDraw(dc, kX, kY, card, mode, colour);
    };
}
// The same for the library's separate back call, which takes no mode.
auto BackOf(int back, uint32_t colour) {
    return [=](DeckpixLibrary& d, uint32_t dc) { return d.ckBackDraw(dc, kX, kY, back, colour); };
}

// The rows pin down out-of-range input as well. Card codes are held to 0..51, so 60 shows 51 and
// -3 shows 0; a back number outside 53..68 shows the default, 54; an unknown mode draws the face.
// A colour of 0 leaves the corners uncoloured.
const DrawCase kDrawCases[] = {
    {"FaceBeforeInit", kNeverInitialised, Face(5, 0, kTable), 0, Shows::Nothing, 0, {}},
    {"BackModeBeforeInit", kNeverInitialised, Face(64, 1, kTable), 0, Shows::Nothing, 0, {}},
    {"InvertedBeforeInit", kNeverInitialised, Face(5, 2, kTable), 0, Shows::Nothing, 0, {}},
    {"BackDrawBeforeInit", kNeverInitialised, BackOf(64, kTable), 0, Shows::Nothing, 0, {}},
    {"FaceAfterTerm", kTerminated, Face(5, 0, kTable), 0, Shows::Nothing, 0, {}},
    {"BackModeAfterTerm", kTerminated, Face(64, 1, 0), 0, Shows::Nothing, 0, {}},
    {"BackDrawAfterTerm", kTerminated, BackOf(64, 0), 0, Shows::Nothing, 0, {}},
    {"InitAgainAfterTerm",
     [](DeckpixLibrary& d) {
         kTerminated(d);
         d.ckCardInit();
     },
     Face(5, 0, 0),
     1,
     Shows::Face,
     5,
     {}},
    {"FaceWithColourZeroKeepsBlackCorners", kInitialised, Face(5, 0, 0), 1, Shows::Face, 5,
     0x00000000},
    {"FaceOnTheTableTakesItsColourAtTheCorners", kInitialised, Face(5, 0, kTable), 1, Shows::Face,
     5, kTable},
    {"ColourTopByteIsCleared", kInitialised, Face(5, 0, 0xFF000000u | kTable), 1, Shows::Face, 5,
     kTable},
    {"Card60IsTheKingOfSpades", kInitialised, Face(60, 0, kTable), 1, Shows::Face, 51, kTable},
    {"NegativeCardIsTheAceOfClubs", kInitialised, Face(-3, 0, kTable), 1, Shows::Face, 0, kTable},
    {"UnknownModeDrawsTheFace", kInitialised, Face(50, 7, 0), 1, Shows::Face, 50, {}},
    {"Mode1Card10IsTheDefaultBack", kInitialised, Face(10, 1, kTable), 1, Shows::Back, 54, kTable},
    {"Mode1Card64IsBack64", kInitialised, Face(64, 1, kTable), 1, Shows::Back, 64, kTable},
    {"BackDraw53", kInitialised, BackOf(53, 0), 1, Shows::Back, 53, {}},
    {"BackDraw68", kInitialised, BackOf(68, 0), 1, Shows::Back, 68, {}},
    {"BackDraw52IsTheDefault", kInitialised, BackOf(52, 0), 1, Shows::Back, 54, {}},
    {"BackDraw69IsTheDefault", kInitialised, BackOf(69, 0), 1, Shows::Back, 54, {}},
    {"SetDefBackBeforeInitChangesNothing",
     [](DeckpixLibrary& d) {
         // The refused call must leave no trace: after the initialisation, card 10 in mode 1 still
         // shows back 54 and not 60.
         EXPECT_EQ(d.ckSetDefBack(60), 0);
         d.ckCardInit();
     },
     Face(10, 1, 0),
     1,
     Shows::Back,
     54,
     {}},
    // Inversion covers the black corners too; colouring comes after it.
    {"InvertedWithColourZeroHasWhiteCorners", kInitialised, Face(5, 2, 0), 1, Shows::InvertedFace,
     5, 0x00FFFFFF},
    {"InvertedOnTheTableTakesItsColourAtTheCorners", kInitialised, Face(5, 2, kTable), 1,
     Shows::InvertedFace, 5, kTable},
};

// The fixture is a plain test class, so the parameter comes in through `WithParamInterface` as a
// second base.
class DrawCases : public CardDrawing, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawCases, ReturnAndPixels) {
    const DrawCase& c = GetParam();
    c.before(deckpix_);
    // The return value is checked for every row, also where nothing may be drawn, so a refusal
    // must both return 0 and leave the surface alone.
    EXPECT_EQ(c.call(deckpix_, surface_), c.result);
    // Ends here because there is no card image to compare with; the whole surface must still be
    // the marker colour.
    if (c.shows == Shows::Nothing) {
        EXPECT_TRUE(Untouched());
        return;
    }
    // Face and inverted face start from the same reference cell. The corner colour is not applied
    // to it here; `SameCard` puts it in while comparing.
    const QImage expected = c.shows == Shows::Back           ? BackCell(c.item)
                            : c.shows == Shows::InvertedFace ? Inverted(FaceCell(c.item))
                                                             : FaceCell(c.item);
    EXPECT_TRUE(SameCard(CellAt(Drawn(), kX, kY), expected, c.corners));
    EXPECT_TRUE(OnlyCardRectangleTouched());
}

INSTANTIATE_TEST_SUITE_P(Library, DrawCases, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

// `defaultAfter` is the back that a draw with the default must show once `back` has been offered:
// a refused number leaves 54 in place.
struct DefaultBackCase {
    int32_t back;
    int32_t result;
    int32_t defaultAfter;
};

class DefaultBack : public CardDrawing, public ::testing::WithParamInterface<DefaultBackCase> {};

TEST_P(DefaultBack, OnlyBacks53To68AreAccepted) {
    deckpix_.ckCardInit();
    EXPECT_EQ(deckpix_.ckSetDefBack(GetParam().back), GetParam().result);
    // The default cannot be read directly, so it is made visible: 10 is not a back number, and
    // mode 1 then falls back on the default. Colour 0 leaves the corners as in the image.
    EXPECT_EQ(deckpix_.ckCardDraw(surface_, kX, kY, 10, 1, 0), 1);
    EXPECT_TRUE(SameCard(CellAt(Drawn(), kX, kY), BackCell(GetParam().defaultAfter), {}));
}

// The two ends of the accepted range and the number just outside each.
INSTANTIATE_TEST_SUITE_P(Library, DefaultBack,
                         ::testing::Values(DefaultBackCase{52, 0, 54}, DefaultBackCase{53, 1, 53},
                                           DefaultBackCase{68, 1, 68}, DefaultBackCase{69, 0, 54}),
                         [](const auto& info) { return "Back" + std::to_string(info.param.back); });

TEST_F(CardDrawing, SizeIsReportedOnlyWhileInitialised) {
    // A value the library would not report, so that a refused call that wrote to its outputs would
    // be noticed.
    int32_t width = -7;
    int32_t height = -7;
    EXPECT_EQ(deckpix_.ckCardSize(&width, &height), 0);
    EXPECT_EQ(width, -7);
    EXPECT_EQ(height, -7);
    EXPECT_EQ(deckpix_.ckCardInit(), 1);
    EXPECT_EQ(deckpix_.ckCardSize(&width, &height), 1);
    EXPECT_EQ(width, 71);
    EXPECT_EQ(height, 96);
    EXPECT_EQ(deckpix_.ckCardTerm(), 1);
    // Set back because the successful call above left 71 and 96 here, which would hide whether the
    // next call wrote anything.
    width = height = -7;
    EXPECT_EQ(deckpix_.ckCardSize(&width, &height), 0);
    EXPECT_EQ(width, -7);
}

TEST_F(CardDrawing, EveryFaceAndBackMatchesItsCellPixelForPixel) {
    deckpix_.ckCardInit();
    for (int card = 0; card < 52; ++card) {
        // Repaints the whole surface so that the card before cannot stand in for one that was not
        // drawn, and the margin check starts from the marker colour again.
        gdi::FillRect(surface_, QRect(0, 0, kSurfaceWidth, kSurfaceHeight), kMarker);
        // A refused draw ends the test at once, while a wrong picture is reported and the loop
        // goes on to the other cards.
        ASSERT_EQ(deckpix_.ckCardDraw(surface_, kX, kY, card, 0, kTable), 1);
        EXPECT_TRUE(SameCard(CellAt(Drawn(), kX, kY), FaceCell(card), kTable)) << "card " << card;
        EXPECT_TRUE(OnlyCardRectangleTouched()) << "card " << card;
    }
    for (int back = 53; back <= 68; ++back) {
        gdi::FillRect(surface_, QRect(0, 0, kSurfaceWidth, kSurfaceHeight), kMarker);
        ASSERT_EQ(deckpix_.ckBackDraw(surface_, kX, kY, back, kTable), 1);
        EXPECT_TRUE(SameCard(CellAt(Drawn(), kX, kY), BackCell(back), kTable)) << "back " << back;
        EXPECT_TRUE(OnlyCardRectangleTouched()) << "back " << back;
    }
}

TEST_F(CardDrawing, CardsPartlyOffTheSurfaceAreClippedNotRefused) {
    deckpix_.ckCardInit();
    // With x at -30 and y at 60, a surface pixel (x, y) shows card pixel (x + 30, y - 60). Only
    // card columns 30 to 70 and rows 0 to 59 are on the surface.
    EXPECT_EQ(deckpix_.ckCardDraw(surface_, -30, 60, 12, 0, kTable), 1);
    const QImage drawn = Drawn();
    const QImage face = FaceCell(12);
    EXPECT_EQ(drawn.pixel(0, 60), face.pixel(30, 0));
    EXPECT_EQ(drawn.pixel(40, 119), face.pixel(70, 59));
    // This is card pixel (70, 0), the top right corner. The two left corners lie at x -30 and the
    // bottom ones at y 155, all off the surface.
    EXPECT_EQ(drawn.pixel(40, 60), qRgb(0, 128, 128)) << "the one corner on the surface";
}

TEST_F(CardDrawing, DrawingIntoAStaleDeviceContextStillReturnsOne) {
    deckpix_.ckCardInit();
    // A handle that was valid once and is deleted before use, so the draw has a number but no
    // device context behind it.
    const uint32_t stale = gdiCreateCompatibleDC(0);
    gdiDeleteDC(stale);
    // Counted after the deletion, so the stale handle is not in the number and the comparison sees
    // only what the two draws leave behind.
    const size_t before = gdi::LiveHandleCount();
    EXPECT_EQ(deckpix_.ckCardDraw(stale, 0, 0, 3, 0, kTable), 1);
    EXPECT_EQ(deckpix_.ckBackDraw(stale, 0, 0, 64, kTable), 1);
    EXPECT_EQ(gdi::LiveHandleCount(), before) << "the memory device context was released";
}

}  // namespace
}  // namespace gridwell
