// SPDX-License-Identifier: GPL-3.0-or-later
// The window pictures must load at the exact sizes the layout expects, the
// felt must be the table colour wherever a card lies (card corners are
// painted in that colour), and the cursor's hotspot must touch the hand.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"

namespace gridwell {
namespace {

using testing_support::ProgramFile;

// A missing or unreadable file gives a null image rather than an error, so each test asserts
// `isNull()` is false before it looks at pixels.
QImage Load(const char* name) {
    return QImage(QString::fromStdString(ProgramFile(name)));
}

struct PictureCase {
    const char* fileName;
    int width;
    int height;
    // When set, the picture must have an alpha channel and its bottom right pixel must be fully
    // transparent.
    bool transparent;
};

// Lets GoogleTest show the file name for a failing parameter in place of the raw bytes of the
// struct.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.fileName;
}

class Pictures : public testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, LoadAtTheirSize) {
    const PictureCase& c = GetParam();
    const QImage image = Load(c.fileName);
    ASSERT_FALSE(image.isNull()) << c.fileName << " is missing or unreadable";
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    if (c.transparent) {
        // Checked first because a picture without an alpha channel reports every pixel as opaque,
        // which would make the next failure hard to read.
        ASSERT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(c.width - 1, c.height - 1)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Pictures,
                         testing::Values(PictureCase{"background.png", 660, 480, false},
                                         PictureCase{"emptyplace.png", 73, 97, false},
                                         PictureCase{"rowbox.png", 30, 97, false},
                                         PictureCase{"colbox.png", 73, 30, false},
                                         PictureCase{"helpbox.png", 30, 30, false},
                                         PictureCase{"pin.png", 32, 32, true},
                                         PictureCase{"cursor.png", 32, 32, true},
                                         PictureCase{"splash.png", 300, 240, false},
                                         PictureCase{"icon64.png", 64, 64, true},
                                         PictureCase{"icon256.png", 256, 256, true}),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             const std::string name = info.param.fileName;
                             // Test names may not contain a dot, so the extension is cut off:
                             // "pin.png" runs as "pin". Two pictures that differ only in extension
                             // would clash.
                             return name.substr(0, name.find('.'));
                         });

TEST(Background, TableColourUnderEveryCardCorner) {
    const QImage felt = Load("background.png");
    ASSERT_FALSE(felt.isNull());
    std::vector<QRect> cards;
    for (int p = 0; p < 16; ++p) {
        // Four columns 73 pixels apart and four rows 97 apart, starting at (8, 8). Place 5 is
        // column 1, row 1, so its card starts at (81, 105).
        cards.emplace_back(8 + 73 * (p % 4), 8 + 97 * (p / 4), 71, 96);
    }
    cards.emplace_back(390, 300, 71, 96);  // the card in hand
    for (int i = 0; i < 3; ++i) {
        // Three cards, each shifted two pixels right and down from the one before, so their
        // corners fall on different felt pixels.
        cards.emplace_back(500 + 2 * i, 300 + 2 * i, 71, 96);  // the deck and the starter
    }
    cards.emplace_back(576, 300, 50, 66);  // the starter preview
    const QRgb table = qRgb(0, 128, 128);
    for (const QRect& card : cards) {
        // QRect's right and bottom are the last pixels inside the rectangle, so the card at (8, 8)
        // is tested at (78, 103), not one pixel beyond it.
        for (const QPoint corner :
             {card.topLeft(), card.topRight(), card.bottomLeft(), card.bottomRight()}) {
            EXPECT_EQ(felt.pixel(corner), table) << "at " << corner.x() << ", " << corner.y();
        }
    }
}

TEST(Cursor, HotspotIsStoredAndOnTheHand) {
    const QImage cursor = Load("cursor.png");
    ASSERT_FALSE(cursor.isNull());
    bool okX = false;
    bool okY = false;
    // A missing text entry is an empty string, which `toInt` reports through the flag. Without the
    // flags it would pass for coordinate 0.
    const int x = cursor.text("HotspotX").toInt(&okX);
    const int y = cursor.text("HotspotY").toInt(&okY);
    ASSERT_TRUE(okX && okY) << "the hotspot is not recorded in the picture";
    // Stops the test here if the hotspot lies outside, since the pixel read below needs a valid
    // position.
    ASSERT_TRUE(cursor.rect().contains(x, y));
    EXPECT_GT(qAlpha(cursor.pixel(x, y)), 128) << "the hotspot is off the pointing finger";
}

}  // namespace
}  // namespace gridwell
