// SPDX-License-Identifier: GPL-3.0-or-later
// The C++ side the windows use: their surfaces, change notices, and bitmaps
// made from pictures.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace gridwell {
namespace {

constexpr uint32_t kTeal = 0x00808000;

class WindowSurface : public ::testing::Test {
  protected:
    void SetUp() override {
        baseline_ = gdi::LiveHandleCount();
        surface_ = gdi::CreateWindowSurface(40, 30, kTeal);
        ASSERT_NE(surface_, 0u);
        gdi::SetChangeListener(surface_, [this](const QRect& r) { changes_.push_back(r); });
    }
    void TearDown() override {
        EXPECT_EQ(gdiDeleteDC(surface_), 1);
        EXPECT_EQ(gdi::LiveHandleCount(), baseline_);
    }

    uint32_t surface_ = 0;
    std::vector<QRect> changes_;

  private:
    size_t baseline_ = 0;
};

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

    gdiBitBlt(surface_, 35, 25, 10, 10, memory, 0, 0);
    gdiSetPixel(surface_, 3, 4, 0);
    gdiBitBlt(surface_, 50, 50, 10, 10, memory, 0, 0);  // wholly outside: no notice
    gdiSetPixel(memory, 1, 1, 0);                       // another device context
    gdiInvertRect(surface_, -5, -5, 10, 10);
    gdi::FillRect(surface_, QRect(2, 2, 3, 3), 0x00FFFFFF);
    EXPECT_EQ(changes_, (std::vector<QRect>{QRect(35, 25, 5, 5), QRect(3, 4, 1, 1),
                                            QRect(0, 0, 5, 5), QRect(2, 2, 3, 3)}));

    gdiSelectObject(memory, stock);
    gdiDeleteObject(bitmap);
    gdiDeleteDC(memory);
}

TEST_F(WindowSurface, ImageHandedOutIsUnchangedByLaterDrawing) {
    const QImage before = gdi::SurfaceImage(surface_);
    gdiSetPixel(surface_, 1, 1, 0x000000FF);
    EXPECT_EQ(before.pixel(1, 1), qRgb(0, 128, 128));
    EXPECT_EQ(gdi::SurfaceImage(surface_).pixel(1, 1), qRgb(255, 0, 0));
}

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
    EXPECT_EQ(changes_.back(), QRect(0, 0, 40, 30));
    EXPECT_FALSE(gdi::PaintWith(0xDEADBEEF, [](QPainter&) { FAIL(); }));
}

// The two pixels every picture below holds, as the bitmap must read them.
void ExpectPicturePixels(uint32_t bitmap) {
    ASSERT_NE(bitmap, 0u);
    const uint32_t dc = gdiCreateCompatibleDC(0);
    const uint32_t stock = gdiSelectObject(dc, bitmap);
    EXPECT_EQ(gdiGetPixel(dc, 0, 0), 0x001E140Au);
    EXPECT_EQ(gdiGetPixel(dc, 2, 1), 0x003264C8u);
    EXPECT_EQ(gdiGetPixel(dc, 3, 0), 0xFFFFFFFFu);
    gdiSelectObject(dc, stock);
    gdiDeleteDC(dc);
    EXPECT_EQ(gdiDeleteObject(bitmap), 1);
}

QImage Picture() {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    picture.setPixel(2, 1, qRgb(200, 100, 50));
    return picture;
}

class PictureFiles : public ::testing::TestWithParam<const char*> {};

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
    picture.fill(Qt::black);
    ExpectPicturePixels(copy);

    const uint8_t garbage[] = {1, 2, 3, 4};
    const uint8_t truncated[] = {'B', 'M', 0x46, 0};
    EXPECT_EQ(gdi::LoadBitmapResource(garbage, sizeof garbage), 0u);
    EXPECT_EQ(gdi::LoadBitmapResource(truncated, sizeof truncated), 0u);
    EXPECT_EQ(gdi::LoadBitmapResource(nullptr, 0), 0u);
    EXPECT_EQ(gdi::CreateBitmapFromImage(QImage()), 0u);
    EXPECT_EQ(gdi::LiveHandleCount(), before);
}

}  // namespace
}  // namespace gridwell
