// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing layer's C interface: what the card library and the windows
// rely on when they copy, stretch, invert and read pixels through handles.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace gridwell {
namespace {

// Drives the handle-based drawing calls and checks return values, resulting pixels and the number
// of live handles. Most tests draw through a Canvas, which pairs a device context with a selected
// bitmap, and read results back one pixel at a time. Refusal is 0 for calls that return a handle
// or a success flag, but all ones for pixel calls, since 0 is a valid colour there (black).
// GdiCalls compares the live handle count before and after a test, while the stale-handle cases do
// the same inside their body. Two tables feed parameterised tests: one of bad handles, one of
// rectangles to clip.
constexpr uint32_t kNoPixel = 0xFFFFFFFFu;

// A memory device context with a bitmap of its own selected, released (and
// checked to be releasable) at the end.
class Canvas {
  public:
    // The members are built in declaration order, so dc_ already exists when the bitmap is created
    // for it.
    Canvas(int width, int height)
        : dc_(gdiCreateCompatibleDC(0)), bitmap_(gdiCreateCompatibleBitmap(dc_, width, height)) {
        // Selecting returns the bitmap it displaces, here the 1 x 1 one the context was born with.
        // It is kept because the destructor needs something to select in place of bitmap_.
        stock_ = gdiSelectObject(dc_, bitmap_);
    }
    // The order matters: a bitmap still selected cannot be deleted, so the stock one goes back
    // first. Getting bitmap_ back from that call also proves that the test left it selected.
    ~Canvas() {
        EXPECT_EQ(gdiSelectObject(dc_, stock_), bitmap_);
        EXPECT_EQ(gdiDeleteObject(bitmap_), 1);
        EXPECT_EQ(gdiDeleteDC(dc_), 1);
    }
    uint32_t dc() const { return dc_; }
    uint32_t bitmap() const { return bitmap_; }
    // Takes the size from the surface's own image, so it covers whatever bitmap is currently
    // selected rather than the size given to the constructor.
    void Fill(uint32_t colour) {
        const QImage image = gdi::SurfaceImage(dc_);
        gdi::FillRect(dc_, image.rect(), colour);
    }

  private:
    // Must stay ahead of bitmap_, whose initialiser reads it.
    uint32_t dc_;
    uint32_t bitmap_;
    uint32_t stock_;
};

// Every pixel of a canvas, row by row, as 0x00BBGGRR.
std::vector<uint32_t> Pixels(uint32_t dc, int width, int height) {
    // The result is indexed as y * width + x. A size larger than the surface would put kNoPixel
    // entries among the colours.
    std::vector<uint32_t> out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out.push_back(gdiGetPixel(dc, x, y));
        }
    }
    return out;
}

// The count in TearDown runs after the test body has returned, so any Canvas local to the body has
// already released its handles. A handle the body creates by hand must be released by hand, or the
// test fails here.
class GdiCalls : public ::testing::Test {
  protected:
    void SetUp() override { baseline_ = gdi::LiveHandleCount(); }
    void TearDown() override { EXPECT_EQ(gdi::LiveHandleCount(), baseline_) << "handles leaked"; }

  private:
    size_t baseline_ = 0;
};

// Six zeros stand for the 3 x 2 bitmap. The loop at the end probes coordinates just past each edge
// and far beyond, where reading and writing must both answer kNoPixel.
TEST_F(GdiCalls, FreshBitmapIsBlackAndPixelsKeepTheirBgrPacking) {
    Canvas canvas(3, 2);
    EXPECT_NE(canvas.dc(), 0u);
    EXPECT_NE(canvas.bitmap(), 0u);
    EXPECT_NE(canvas.dc(), canvas.bitmap());
    EXPECT_EQ(Pixels(canvas.dc(), 3, 2), std::vector<uint32_t>(6, 0u));

    EXPECT_EQ(gdiSetPixel(canvas.dc(), 2, 1, 0x00123456u), 0x00123456u);
    // The returned colour is the stored one, not the argument: 0xFF808000 comes back as
    // 0x00808000.
    EXPECT_EQ(gdiSetPixel(canvas.dc(), 0, 0, 0xFF808000u), 0x00808000u) << "top byte ignored";
    EXPECT_EQ(gdiGetPixel(canvas.dc(), 2, 1), 0x00123456u);
    EXPECT_EQ(gdiGetPixel(canvas.dc(), 0, 0), 0x00808000u);
    // The image underneath holds the same colour as red, green, blue.
    EXPECT_EQ(gdi::SurfaceImage(canvas.dc()).pixel(2, 1), qRgb(0x56, 0x34, 0x12));

    // Far outside too: a pixel well left of the surface once wrote past its rows.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {-30, 1}, {1, -30}, {40, 1}}) {
        EXPECT_EQ(gdiGetPixel(canvas.dc(), x, y), kNoPixel) << x << "," << y;
        EXPECT_EQ(gdiSetPixel(canvas.dc(), x, y, 0x0000FF), kNoPixel) << x << "," << y;
    }
}

// A context with nothing selected into it is still drawable. Column 0 reads black and column 1
// does not exist, so its surface is one pixel wide.
TEST_F(GdiCalls, NewDeviceContextHoldsABlackPixelOfItsOwn) {
    const uint32_t dc = gdiCreateCompatibleDC(0);
    const uint32_t child = gdiCreateCompatibleDC(dc);
    EXPECT_NE(child, 0u);
    EXPECT_EQ(gdiGetPixel(dc, 0, 0), 0u);
    EXPECT_EQ(gdiGetPixel(dc, 1, 0), kNoPixel);
    EXPECT_EQ(gdiDeleteDC(child), 1);
    EXPECT_EQ(gdiDeleteDC(dc), 1);
}

// 16385 is refused on either axis even when the other side is 1, so the limit applies to a side
// and not just to the area. A refused call must not leave a handle behind either, which the
// fixture's count would show.
TEST_F(GdiCalls, BitmapSizesOutOfRangeAreRefused) {
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 5}, {16385, 1}, {1, 16385}}) {
        EXPECT_EQ(gdiCreateCompatibleBitmap(0, w, h), 0u) << w << "x" << h;
    }
}

// Each call below is given a handle that is not (or no longer) a live
// object of the kind it expects, and must refuse without touching anything.
struct StaleCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Every case receives all four handles and uses those it needs. Integer results are converted
    // to uint32_t so that one comparison serves handles, flags and colours.
    std::function<uint32_t(uint32_t staleDc, uint32_t staleBitmap, uint32_t liveDc,
                           uint32_t liveBitmap)>
        call;
    // 0 for handles and flags, kNoPixel for the pixel calls.
    uint32_t refusal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StaleCase.
void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.name;
}

// Does not derive from GdiCalls, so the test body takes its own handle count.
class StaleHandles : public ::testing::TestWithParam<StaleCase> {};

// Makes two handles stale by creating and deleting them, then passes them to one call beside live
// ones. Afterwards the live surface must still hold its fill colour in all 16 pixels, and the
// spare bitmap must still be deletable.
TEST_P(StaleHandles, AreRefusedAndChangeNothing) {
    const size_t before = gdi::LiveHandleCount();
    const uint32_t staleDc = gdiCreateCompatibleDC(0);
    const uint32_t staleBitmap = gdiCreateCompatibleBitmap(0, 4, 4);
    // Fatal checks, because the cases mean nothing if these handles are still live.
    ASSERT_EQ(gdiDeleteDC(staleDc), 1);
    ASSERT_EQ(gdiDeleteObject(staleBitmap), 1);
    {
        // Created after the deletions, so the test relies on new objects not being given the two
        // numbers just freed. The inner scope ends before the final count so that this canvas is
        // gone by then.
        Canvas live(4, 4);
        live.Fill(0x00345678);
        // Selected nowhere, so a refused selection is due to the other handle and not to the
        // bitmap being in use.
        const uint32_t spare = gdiCreateCompatibleBitmap(0, 4, 4);
        EXPECT_EQ(GetParam().call(staleDc, staleBitmap, live.dc(), spare), GetParam().refusal);
        EXPECT_EQ(Pixels(live.dc(), 4, 4), std::vector<uint32_t>(16, 0x00345678u));
        EXPECT_EQ(gdiDeleteObject(spare), 1);
    }
    EXPECT_EQ(gdi::LiveHandleCount(), before);
}

// The lambda parameters follow the order of StaleCase::call: stale context, stale bitmap, live
// context, live bitmap. Those a case ignores are left unnamed.
const StaleCase kStaleCases[] = {
    {"CreateDcFromStaleDc", [](auto sd, auto, auto, auto) { return gdiCreateCompatibleDC(sd); }, 0},
    {"CreateBitmapForStaleDc",
     [](auto sd, auto, auto, auto) { return gdiCreateCompatibleBitmap(sd, 2, 2); }, 0},
    {"SelectIntoStaleDc", [](auto sd, auto, auto, auto lb) { return gdiSelectObject(sd, lb); }, 0},
    {"SelectStaleBitmap", [](auto, auto sb, auto ld, auto) { return gdiSelectObject(ld, sb); }, 0},
    {"SelectDcAsBitmap", [](auto, auto, auto ld, auto) { return gdiSelectObject(ld, ld); }, 0},
    {"DeleteStaleDc", [](auto sd, auto, auto, auto) { return uint32_t(gdiDeleteDC(sd)); }, 0},
    {"DeleteBitmapAsDc", [](auto, auto, auto, auto lb) { return uint32_t(gdiDeleteDC(lb)); }, 0},
    {"DeleteStaleBitmap", [](auto, auto sb, auto, auto) { return uint32_t(gdiDeleteObject(sb)); },
     0},
    {"DeleteDcAsBitmap", [](auto, auto, auto ld, auto) { return uint32_t(gdiDeleteObject(ld)); },
     0},
    {"DeleteZero", [](auto, auto, auto, auto) { return uint32_t(gdiDeleteObject(0)); }, 0},
    {"BitBltFromStale",
     [](auto sd, auto, auto ld, auto) { return uint32_t(gdiBitBlt(ld, 0, 0, 4, 4, sd, 0, 0)); }, 0},
    {"BitBltToStale",
     [](auto sd, auto, auto ld, auto) { return uint32_t(gdiBitBlt(sd, 0, 0, 4, 4, ld, 0, 0)); }, 0},
    {"StretchFromStale",
     [](auto sd, auto, auto ld, auto) {
         // Sizes and offsets are valid for the live surface, which leaves the stale source as the
         // reason to refuse.
         return uint32_t(gdiStretchBlt(ld, 0, 0, 4, 4, sd, 0, 0, 1, 1));
     },
     0},
    {"StretchFromBitmapHandle",
     [](auto, auto, auto ld, auto lb) {
         // The bitmap is live but is not a device context, so the kind of handle has to be checked
         // as well as its existence.
         return uint32_t(gdiStretchBlt(ld, 0, 0, 4, 4, lb, 0, 0, 1, 1));
     },
     0},
    {"InvertStale",
     [](auto sd, auto, auto, auto) { return uint32_t(gdiInvertRect(sd, 0, 0, 4, 4)); }, 0},
    {"SetPixelStale", [](auto sd, auto, auto, auto) { return gdiSetPixel(sd, 0, 0, 0xFF); },
     kNoPixel},
    {"GetPixelStale", [](auto sd, auto, auto, auto) { return gdiGetPixel(sd, 0, 0); }, kNoPixel},
    {"GetPixelUnknown", [](auto, auto, auto, auto) { return gdiGetPixel(0xDEADBEEF, 0, 0); },
     kNoPixel},
    {"GetPixelOfBitmapHandle", [](auto, auto, auto, auto lb) { return gdiGetPixel(lb, 0, 0); },
     kNoPixel},
};

INSTANTIATE_TEST_SUITE_P(Calls, StaleHandles, ::testing::ValuesIn(kStaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows ownership through three contexts: a bitmap selected in one is refused by another, and a
// context's own bitmap can be neither deleted nor lent, even while it is not selected.
TEST_F(GdiCalls, BitmapBelongsToOneDeviceContextAtATime) {
    Canvas first(2, 2);
    const uint32_t second = gdiCreateCompatibleDC(0);
    EXPECT_EQ(gdiSelectObject(second, first.bitmap()), 0u) << "already selected elsewhere";
    EXPECT_EQ(gdiDeleteObject(first.bitmap()), 0) << "a selected bitmap cannot be deleted";
    EXPECT_EQ(gdiSelectObject(first.dc(), first.bitmap()), first.bitmap()) << "reselecting is fine";

    // The 1 x 1 bitmap a device context is born with is its own.
    const uint32_t own = gdiSelectObject(second, gdiCreateCompatibleBitmap(0, 1, 1));
    ASSERT_NE(own, 0u);
    EXPECT_EQ(gdiDeleteObject(own), 0);
    const uint32_t third = gdiCreateCompatibleDC(0);
    EXPECT_EQ(gdiSelectObject(third, own), 0u);
    // Puts the context's own bitmap back, which frees the replacement so that it can be deleted.
    const uint32_t borrowed = gdiSelectObject(second, own);
    EXPECT_EQ(gdiDeleteObject(borrowed), 1);
    EXPECT_EQ(gdiDeleteDC(third), 1);
    EXPECT_EQ(gdiDeleteDC(second), 1);
}

// The context is deleted with the bitmap still selected, which must free the bitmap without
// destroying it. A second context then selects it and finds the pixel drawn through the first.
TEST_F(GdiCalls, DeletingADeviceContextReleasesItsBitmapForOthers) {
    const uint32_t dc = gdiCreateCompatibleDC(0);
    const uint32_t bitmap = gdiCreateCompatibleBitmap(dc, 2, 2);
    gdiSelectObject(dc, bitmap);
    gdiSetPixel(dc, 1, 1, 0x00ABCDEF);
    EXPECT_EQ(gdiDeleteDC(dc), 1);

    const uint32_t other = gdiCreateCompatibleDC(0);
    const uint32_t stock = gdiSelectObject(other, bitmap);
    EXPECT_NE(stock, 0u);
    EXPECT_EQ(gdiGetPixel(other, 1, 1), 0x00ABCDEFu) << "the bitmap kept its pixels";
    gdiSelectObject(other, stock);
    EXPECT_EQ(gdiDeleteObject(bitmap), 1);
    EXPECT_EQ(gdiDeleteDC(other), 1);
}

// 4 x 4 source with a distinct colour in every pixel: 0x00000100 * (y*4+x) + 1.
void PaintGradient(uint32_t dc, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            gdiSetPixel(dc, x, y, 0x00000100u * static_cast<uint32_t>(y * width + x) + 1u);
        }
    }
}
// Must use the same formula as PaintGradient, and width is that of the painted source, not of the
// destination. In a 4-wide source, (2, 1) is pixel 6 and reads 0x00000601.
uint32_t GradientAt(int x, int y, int width) {
    return 0x00000100u * static_cast<uint32_t>(y * width + x) + 1u;
}

struct BlitCase {
    const char* name;
    // Destination corner, size and source corner, in the order gdiBitBlt takes them.
    int x, y, w, h, sx, sy;
};

void PrintTo(const BlitCase& c, std::ostream* os) {
    *os << c.name;
}

class BitBltClipping : public ::testing::TestWithParam<BlitCase> {};

// Copies from a 4 x 4 source into a 5 x 3 destination: whatever part of the
// rectangle lies on both surfaces is copied, nothing else is touched.
TEST_P(BitBltClipping, CopiesExactlyTheOverlapOfBothSurfaces) {
    const BlitCase c = GetParam();
    Canvas src(4, 4);
    Canvas dst(5, 3);
    PaintGradient(src.dc(), 4, 4);
    dst.Fill(0x00EEEEEE);
    // The call answers 1 even when clipping leaves nothing to copy, as in EntirelyOutside and
    // EmptyAndNegativeSize.
    EXPECT_EQ(gdiBitBlt(dst.dc(), c.x, c.y, c.w, c.h, src.dc(), c.sx, c.sy), 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Works backwards from a destination pixel to its source. With NegativeDestination
            // (-2, -1), pixel (0, 0) comes from source (2, 1).
            const int fromX = x - c.x + c.sx;
            const int fromY = y - c.y + c.sy;
            // HugeSize starts at 0 so that c.x + c.w stays within int in this expression. A larger
            // start with that size would overflow in the test itself.
            const bool copied = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h &&
                                fromX >= 0 && fromX < 4 && fromY >= 0 && fromY < 4;
            EXPECT_EQ(gdiGetPixel(dst.dc(), x, y),
                      copied ? GradientAt(fromX, fromY, 4) : 0x00EEEEEEu)
                << "at " << x << "," << y;
        }
    }
}

// The destination is 5 x 3, so the copy at (3, 1) keeps columns 3 and 4 and rows 1 and 2.
// SourcePastItsEdge has just source columns and rows 2 and 3 to give, which fill a 2 x 2 corner.
const BlitCase kBlitCases[] = {
    {"Inside", 1, 1, 2, 2, 1, 1},
    {"PastDestinationRightAndBottom", 3, 1, 4, 4, 0, 0},
    {"NegativeDestination", -2, -1, 4, 4, 0, 0},
    {"NegativeSource", 0, 0, 4, 3, -2, -1},
    {"SourcePastItsEdge", 0, 0, 5, 3, 2, 2},
    {"EntirelyOutside", 7, 0, 2, 2, 0, 0},
    {"EmptyAndNegativeSize", 0, 0, -3, 2, 0, 0},
    {"HugeSize", 0, 0, 2147483647, 2147483647, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Rectangles, BitBltClipping, ::testing::ValuesIn(kBlitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain in-place copy from the top left would overwrite (1, 1) before it is read for (2, 2).
// That pixel must become the old (1, 1), which is 0x00000501, and not the 0x00000001 just written
// there.
TEST_F(GdiCalls, OverlappingCopyWithinOneSurfaceReadsTheOldPixels) {
    Canvas canvas(4, 4);
    PaintGradient(canvas.dc(), 4, 4);
    EXPECT_EQ(gdiBitBlt(canvas.dc(), 1, 1, 3, 3, canvas.dc(), 0, 0), 1);
    for (int y = 1; y < 4; ++y) {
        for (int x = 1; x < 4; ++x) {
            EXPECT_EQ(gdiGetPixel(canvas.dc(), x, y), GradientAt(x - 1, y - 1, 4));
        }
    }
}

TEST_F(GdiCalls, StretchTakesTheNearestSourcePixel) {
    Canvas src(4, 4);
    PaintGradient(src.dc(), 4, 4);
    // Enlarged: each source pixel becomes a 2 x 2 block.
    {
        Canvas big(8, 8);
        EXPECT_EQ(gdiStretchBlt(big.dc(), 0, 0, 8, 8, src.dc(), 0, 0, 4, 4), 1);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(gdiGetPixel(big.dc(), x, y), GradientAt(x / 2, y / 2, 4));
            }
        }
    }
    // Shrunk 4 -> 2: destination pixel centres 0.5 and 1.5 map to 1 and 3.
    {
        Canvas small(2, 2);
        EXPECT_EQ(gdiStretchBlt(small.dc(), 0, 0, 2, 2, src.dc(), 0, 0, 4, 4), 1);
        EXPECT_EQ(gdiGetPixel(small.dc(), 0, 0), GradientAt(1, 1, 4));
        EXPECT_EQ(gdiGetPixel(small.dc(), 1, 1), GradientAt(3, 3, 4));
    }
    // Partly outside the destination, and a source rectangle past its edge:
    // only pixels with a source on both sides are written.
    {
        Canvas dst(3, 3);
        dst.Fill(0x00EEEEEE);
        // The scale is 1 to 1, shifted by 3 columns and 2 rows. Destination (0, 0) is column 1 of
        // the rectangle and so reads source (3, 2), while destination column 1 would need source
        // column 4.
        EXPECT_EQ(gdiStretchBlt(dst.dc(), -1, 0, 4, 4, src.dc(), 2, 2, 4, 4), 1);
        EXPECT_EQ(gdiGetPixel(dst.dc(), 0, 0), GradientAt(3, 2, 4));
        EXPECT_EQ(gdiGetPixel(dst.dc(), 0, 1), GradientAt(3, 3, 4));
        EXPECT_EQ(gdiGetPixel(dst.dc(), 1, 0), 0x00EEEEEEu) << "source column 4 does not exist";
        EXPECT_EQ(gdiGetPixel(dst.dc(), 0, 2), 0x00EEEEEEu) << "source row 4 does not exist";
    }
}

TEST_F(GdiCalls, ShrinkingACardCropKeepsBothOutlineColumns) {
    // The thinking window shrinks a 71 x 94 crop to 50 x 66; the outline
    // columns 0 and 70 and the top row must survive.
    Canvas card(71, 94);
    card.Fill(0x00FFFFFF);
    for (int y = 0; y < 94; ++y) {
        gdiSetPixel(card.dc(), 0, y, 0);
        gdiSetPixel(card.dc(), 70, y, 0);
    }
    for (int x = 0; x < 71; ++x) {
        gdiSetPixel(card.dc(), x, 0, 0);
    }
    Canvas cell(50, 66);
    // Sampling at pixel centres gives source column 0 for column 0 (0.5 * 71 / 50 = 0.71) and 70
    // for column 49 (49.5 * 71 / 50 = 70.29). Truncating 49 * 71 / 50 instead would give 69 and
    // lose the right outline.
    gdiStretchBlt(cell.dc(), 0, 0, 50, 66, card.dc(), 0, 0, 71, 94);
    EXPECT_EQ(gdiGetPixel(cell.dc(), 0, 33), 0u);
    EXPECT_EQ(gdiGetPixel(cell.dc(), 49, 33), 0u);
    EXPECT_EQ(gdiGetPixel(cell.dc(), 25, 0), 0u);
    EXPECT_EQ(gdiGetPixel(cell.dc(), 25, 33), 0x00FFFFFFu);
}

TEST_F(GdiCalls, InversionFlipsEveryChannelInsideTheClippedRectangle) {
    Canvas canvas(3, 3);
    canvas.Fill(0x00102030);
    EXPECT_EQ(gdiInvertRect(canvas.dc(), -20, 0, 5, 3), 1);  // wholly left of it
    // Rows -5 to 1 and columns 1 to 10 clip to rows 0 to 1 and columns 1 to 2. There 0x00102030
    // becomes 0x00EFDFCF, with the top byte left at 0.
    EXPECT_EQ(gdiInvertRect(canvas.dc(), 1, -5, 10, 7), 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool inside = x >= 1 && y <= 1;
            EXPECT_EQ(gdiGetPixel(canvas.dc(), x, y), inside ? 0x00EFDFCFu : 0x00102030u);
        }
    }
    gdiInvertRect(canvas.dc(), 0, 0, 3, 3);
    gdiInvertRect(canvas.dc(), 0, 0, 3, 3);
    EXPECT_EQ(gdiGetPixel(canvas.dc(), 2, 0), 0x00EFDFCFu) << "twice is the identity";
}

// Two threads create, draw on and release their own objects at the same time, so what they share
// is the handle bookkeeping behind the calls.
TEST_F(GdiCalls, HandlesStayConsistentUnderConcurrentUse) {
    auto churn = [] {
        for (int i = 0; i < 500; ++i) {
            const uint32_t dc = gdiCreateCompatibleDC(0);
            const uint32_t bitmap = gdiCreateCompatibleBitmap(dc, 8, 8);
            const uint32_t stock = gdiSelectObject(dc, bitmap);
            gdiSetPixel(dc, 3, 3, 0x00FF00FF);
            if (gdiGetPixel(dc, 3, 3) != 0x00FF00FFu || stock == 0) {
                ADD_FAILURE() << "another thread's drawing showed through";
                // Leaves without releasing this round's objects, so the fixture's leak check can
                // fail too.
                return;
            }
            gdiSelectObject(dc, stock);
            gdiDeleteObject(bitmap);
            gdiDeleteDC(dc);
        }
    };
    std::thread a(churn);
    std::thread b(churn);
    // Both threads must finish before the body returns, or TearDown would count handles still in
    // use.
    a.join();
    b.join();
}

}  // namespace
}  // namespace gridwell
