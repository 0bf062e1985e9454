// SPDX-License-Identifier: GPL-3.0-or-later
// The C++ side the windows use: their surfaces, change notices, and bitmaps
// made from pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace gridwell {
namespace {

// Checks the C++ functions behind a window: its surface, change notices, clipping, and bitmaps
// made from images. WindowSurface creates a 40 x 30 teal surface for each test and records the
// rectangles its listener hears, so tests can compare both pixels and notices. ClippedDrawing
// builds on it and runs each drawing call on a clipped and an unclipped surface. The picture tests
// stand apart from the fixture and count live handles themselves. Colours passed to the drawing
// calls are 0x00BBGGRR, while QImage pixels are written with qRgb, so this teal is qRgb(0, 128,
// 128) there.
constexpr uint32_t kTeal = 0x00808000;

class WindowSurface : public ::testing::Test {
  protected:
    void SetUp() override {
        baseline_ = gdi::LiveHandleCount();
        surface_ = gdi::CreateWindowSurface(40, 30, kTeal);
        ASSERT_NE(surface_, 0u);
        // Attached after creation, so changes_ starts empty and holds what the test itself draws.
        // The lambda keeps a pointer to the fixture, which outlives the surface because TearDown
        // deletes that first.
        gdi::SetChangeListener(surface_, [this](const QRect& r) { changes_.push_back(r); });
    }
    void TearDown() override {
        // A window's surface is released like any other device context, and its image must go with
        // it for the count to match.
        EXPECT_EQ(gdiDeleteDC(surface_), 1);
        EXPECT_EQ(gdi::LiveHandleCount(), baseline_);
    }

    uint32_t surface_ = 0;
    // In the order the notices arrived; some tests look at back() for the latest.
    std::vector<QRect> changes_;

  private:
    size_t baseline_ = 0;
};

// A memory context accepts another bitmap, but a window's surface refuses with 0. The refused
// bitmap stays unselected and can be deleted straight away.
TEST_F(WindowSurface, StartsInItsColourAndKeepsItsImageSelected) {
    EXPECT_EQ(gdiGetPixel(surface_, 0, 0), kTeal);
    EXPECT_EQ(gdiGetPixel(surface_, 39, 29), kTeal);
    EXPECT_EQ(gdiGetPixel(surface_, 40, 0), 0xFFFFFFFFu);
    const uint32_t bitmap = gdiCreateCompatibleBitmap(surface_, 5, 5);
    EXPECT_EQ(gdiSelectObject(surface_, bitmap), 0u);
    EXPECT_EQ(gdiDeleteObject(bitmap), 1);
}

TEST_F(WindowSurface, ListenerHearsTheClippedRectangleOfEachChange) {
    const uint32_t memory = gdiCreateCompatibleDC(surface_);
    const uint32_t bitmap = gdiCreateCompatibleBitmap(surface_, 10, 10);
    const uint32_t stock = gdiSelectObject(memory, bitmap);

    // Ten pixels from (35, 25) run past the 40 x 30 surface, so the notice is cut to 5 x 5.
    gdiBitBlt(surface_, 35, 25, 10, 10, memory, 0, 0);
    gdiSetPixel(surface_, 3, 4, 0);
    gdiBitBlt(surface_, 50, 50, 10, 10, memory, 0, 0);  // wholly outside: no notice
    gdiSetPixel(memory, 1, 1, 0);                       // another device context
    // Covers -5 to 4 on both axes, which clips to 5 x 5 at the origin.
    gdiInvertRect(surface_, -5, -5, 10, 10);
    gdi::FillRect(surface_, QRect(2, 2, 3, 3), 0x00FFFFFF);
    EXPECT_EQ(changes_, (std::vector<QRect>{QRect(35, 25, 5, 5), QRect(3, 4, 1, 1),
                                            QRect(0, 0, 5, 5), QRect(2, 2, 3, 3)}));

    gdiSelectObject(memory, stock);
    gdiDeleteObject(bitmap);
    gdiDeleteDC(memory);
}

// The image must not share memory with later drawing, or before would turn red at (1, 1) as well.
TEST_F(WindowSurface, ImageHandedOutIsUnchangedByLaterDrawing) {
    const QImage before = gdi::SurfaceImage(surface_);
    gdiSetPixel(surface_, 1, 1, 0x000000FF);
    EXPECT_EQ(before.pixel(1, 1), qRgb(0, 128, 128));
    EXPECT_EQ(gdi::SurfaceImage(surface_).pixel(1, 1), qRgb(255, 0, 0));
}

// Grows the width from 40 to 60 and cuts the height from 30 to 20, so one call shows both kept and
// newly filled areas. The notice covers the whole new surface, not just the added part.
TEST_F(WindowSurface, ResizeKeepsWhatOverlapsAndFillsTheRest) {
    gdiSetPixel(surface_, 39, 29, 0x000000FF);
    ASSERT_TRUE(gdi::ResizeWindowSurface(surface_, 60, 20, 0x00FFFFFF));
    EXPECT_EQ(gdi::SurfaceImage(surface_).size(), QSize(60, 20));
    EXPECT_EQ(gdiGetPixel(surface_, 39, 19), kTeal);
    EXPECT_EQ(gdiGetPixel(surface_, 40, 0), 0x00FFFFFFu);
    EXPECT_EQ(changes_.back(), QRect(0, 0, 60, 20));

    const uint32_t memory = gdiCreateCompatibleDC(0);
    EXPECT_FALSE(gdi::ResizeWindowSurface(memory, 5, 5, 0)) << "only a window's surface resizes";
    EXPECT_FALSE(gdi::ResizeWindowSurface(surface_, 0, 5, 0));
    gdiDeleteDC(memory);
}

TEST_F(WindowSurface, PaintWithDrawsThroughAPainter) {
    EXPECT_TRUE(gdi::PaintWith(surface_, [](QPainter& p) { p.fillRect(5, 6, 2, 2, Qt::red); }));
    EXPECT_EQ(gdiGetPixel(surface_, 6, 7), 0x000000FFu);
    EXPECT_EQ(gdiGetPixel(surface_, 7, 7), kTeal);
    // The painter filled 2 x 2 pixels, but the notice names the whole surface.
    EXPECT_EQ(changes_.back(), QRect(0, 0, 40, 30));
    // The callback must not run at all when there is no surface to paint on.
    EXPECT_FALSE(gdi::PaintWith(0xDEADBEEF, [](QPainter&) { FAIL(); }));
}

// Each drawing call, made once on a clipped surface and once on a plain one:
// inside the clip the two must match pixel for pixel (so each part is drawn
// where it belongs, not at the part's own corner), outside it nothing moves.
struct ClipCase {
    const char* name;
    // A plain function pointer, so the case lambdas cannot capture. Cases that need no source
    // picture ignore the second argument.
    void (*draw)(uint32_t dc, uint32_t source);
};

// At 40 x 30 the channels reach 39 * 6 = 234 and 29 * 8 = 232, so nothing wraps and no two pixels
// are alike. The constant blue of 200 keeps them apart from the teal background.
QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 6, y * 8, 200));
        }
    }
    return image;
}

// WindowSurface already derives from ::testing::Test, so just the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ClippedDrawing : public WindowSurface, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClippedDrawing, ReachesOnlyTheClipAndLandsWhereItWouldUnclipped) {
    const uint32_t source = gdiCreateCompatibleDC(0);
    const uint32_t picture = gdi::CreateBitmapFromImage(Gradient(40, 30));
    const uint32_t stock = gdiSelectObject(source, picture);
    const uint32_t plain = gdi::CreateWindowSurface(40, 30, kTeal);
    GetParam().draw(plain, source);

    // Two separate parts, columns 2 to 6 by rows 3 to 6 and columns 21 to 32 by rows 11 to 16. A
    // single rectangle would not show a call that restarts its drawing for each part.
    const QRegion clip = QRegion(2, 3, 5, 4) + QRegion(21, 11, 12, 6);
    ASSERT_TRUE(gdi::SetClip(surface_, clip));
    GetParam().draw(surface_, source);
    const QImage clipped = gdi::SurfaceImage(surface_);
    const QImage expected = gdi::SurfaceImage(plain);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const QRgb want =
                clip.contains(QPoint(x, y)) ? expected.pixel(x, y) : qRgb(0, 128, 128);
            ASSERT_EQ(clipped.pixel(x, y), want) << "at " << x << "," << y;
        }
    }
    // Without this check the loop below would pass when no notice came at all.
    ASSERT_FALSE(changes_.empty());
    for (const QRect& changed : changes_) {
        // Compared with the box around both parts, so a notice may span the gap between them.
        EXPECT_TRUE(clip.boundingRect().contains(changed)) << "heard of drawing outside the clip";
    }

    ASSERT_TRUE(gdi::RemoveClip(surface_));
    // Back to plain teal first, because InvertRect depends on what is already there.
    gdi::FillRect(surface_, QRect(0, 0, 40, 30), kTeal);
    GetParam().draw(surface_, source);
    EXPECT_EQ(gdi::SurfaceImage(surface_), expected) << "the clip outlived RemoveClip";

    gdiDeleteDC(plain);
    gdiSelectObject(source, stock);
    gdiDeleteObject(picture);
    gdiDeleteDC(source);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ClippedDrawing,
    ::testing::Values(
        ClipCase{"BitBlt",
                 [](uint32_t dc, uint32_t src) { gdiBitBlt(dc, 1, 1, 40, 30, src, 0, 0); }},
        ClipCase{
            "StretchBlt",
            [](uint32_t dc, uint32_t src) { gdiStretchBlt(dc, 0, 0, 40, 30, src, 3, 2, 17, 13); }},
        ClipCase{"InvertRect", [](uint32_t dc, uint32_t) { gdiInvertRect(dc, 0, 5, 30, 20); }},
        ClipCase{"FillRect",
                 [](uint32_t dc, uint32_t) { gdi::FillRect(dc, QRect(4, 0, 30, 14), 0x000000FF); }},
        ClipCase{"PaintWith",
                 [](uint32_t dc, uint32_t) {
                     gdi::PaintWith(dc, [](QPainter& p) {
                         p.drawImage(2, 1, Gradient(40, 30));
                         p.setPen(Qt::red);
                         // This diagonal crosses both parts of the clip, for instance at (4, 3)
                         // and near (21, 16).
                         p.drawLine(0, 0, 39, 29);
                     });
                 }},
        ClipCase{"SetPixels",
                 [](uint32_t dc, uint32_t) {
                     for (int i = 0; i < 30; ++i) {
                         // Three of these pixels, (4, 3), (5, 4) and (6, 5), lie inside the clip;
                         // the other 27 must be dropped.
                         gdiSetPixel(dc, i + 1, i, 0x0000FF00);
                     }
                 }}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// An empty region is a clip that blocks everything, which differs from having no clip. It limits
// writing and not reading, so gdiGetPixel still returns the teal.
TEST_F(WindowSurface, AnEmptyClipLetsNothingThroughAndADeadHandleTakesNone) {
    ASSERT_TRUE(gdi::SetClip(surface_, QRegion()));
    gdi::FillRect(surface_, QRect(0, 0, 40, 30), 0);
    EXPECT_EQ(gdiSetPixel(surface_, 1, 1, 0), 0xFFFFFFFFu) << "a pixel outside the clip is not set";
    EXPECT_EQ(gdiGetPixel(surface_, 1, 1), kTeal);
    EXPECT_TRUE(changes_.empty());
    EXPECT_FALSE(gdi::SetClip(0xDEADBEEF, QRegion(0, 0, 1, 1)));
    EXPECT_FALSE(gdi::RemoveClip(0xDEADBEEF));
}

// The two pixels every picture below holds, as the bitmap must read them.
void ExpectPicturePixels(uint32_t bitmap) {
    // Returns from this helper alone; the calling test carries on after the failure.
    ASSERT_NE(bitmap, 0u);
    const uint32_t dc = gdiCreateCompatibleDC(0);
    const uint32_t stock = gdiSelectObject(dc, bitmap);
    // qRgb(10, 20, 30) is 0A, 14, 1E in hexadecimal, and blue comes first in the bitmap's value.
    EXPECT_EQ(gdiGetPixel(dc, 0, 0), 0x001E140Au);
    EXPECT_EQ(gdiGetPixel(dc, 2, 1), 0x003264C8u);
    EXPECT_EQ(gdiGetPixel(dc, 3, 0), 0xFFFFFFFFu);
    gdiSelectObject(dc, stock);
    gdiDeleteDC(dc);
    // The helper deletes the bitmap it is given, so callers must not use the handle afterwards.
    EXPECT_EQ(gdiDeleteObject(bitmap), 1);
}

QImage Picture() {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    // The odd pixel sits in the bottom right corner, so a picture decoded upside down or mirrored
    // would fail.
    picture.setPixel(2, 1, qRgb(200, 100, 50));
    return picture;
}

class PictureFiles : public ::testing::TestWithParam<const char*> {};

// Encodes the picture in memory as a complete file of the given format, then loads it from those
// bytes.
TEST_P(PictureFiles, DecodeIntoABitmap) {
    const size_t before = gdi::LiveHandleCount();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Picture().save(&buffer, GetParam()));
    ExpectPicturePixels(gdi::LoadBitmapResource(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                static_cast<size_t>(bytes.size())));
    EXPECT_EQ(gdi::LiveHandleCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, PictureFiles, ::testing::Values("BMP", "PNG"));

TEST(Bitmaps, ImageIsCopiedAndWhatDoesNotDecodeIsRefused) {
    const size_t before = gdi::LiveHandleCount();
    QImage picture = Picture();
    const uint32_t copy = gdi::CreateBitmapFromImage(picture);
    // Painting the original black after the bitmap is made shows that the bitmap has pixels of its
    // own.
    picture.fill(Qt::black);
    ExpectPicturePixels(copy);

    const uint8_t garbage[] = {1, 2, 3, 4};
    // Begins with the BMP signature but stops after four bytes, so recognising the format is not
    // enough to accept it.
    const uint8_t truncated[] = {'B', 'M', 0x46, 0};
    EXPECT_EQ(gdi::LoadBitmapResource(garbage, sizeof garbage), 0u);
    EXPECT_EQ(gdi::LoadBitmapResource(truncated, sizeof truncated), 0u);
    EXPECT_EQ(gdi::LoadBitmapResource(nullptr, 0), 0u);
    EXPECT_EQ(gdi::CreateBitmapFromImage(QImage()), 0u);
    EXPECT_EQ(gdi::LiveHandleCount(), before);
}

}  // namespace
}  // namespace gridwell
