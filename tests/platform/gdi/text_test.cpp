// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the game's fonts: mapped to fonts we install, crisp, measurable.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <cctype>
#include <set>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/text.h"

namespace gridwell {
namespace {

// Text needs the application's font database; these tests run offscreen.
class Application : public ::testing::Environment {
  public:
    void SetUp() override {
        // QGuiApplication keeps references to argc and argv for as long as it lives, so they are
        // static rather than locals of SetUp.
        static int argc = 1;
        static char name[] = "gdi_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    // Runs after the last test, so no font or metrics object of a test outlives the application.
    void TearDown() override { delete app_; }

  private:
    QGuiApplication* app_ = nullptr;
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment, so nothing here deletes it.
[[maybe_unused]] const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new Application);

struct FontCase {
    const char* windowsName;
    const char* family;
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.windowsName;
}

class FontNames : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontNames, MapToAnInstalledFamily) {
    EXPECT_EQ(gdi::FamilyFor(GetParam().windowsName), GetParam().family);
    // QFontInfo describes the font that was actually matched, not the one requested, so a missing
    // family shows up as a different name.
    const QFontInfo info(gdi::ToQFont({GetParam().windowsName, 13, true, false}));
    EXPECT_EQ(info.family(), GetParam().family) << "is the font installed?";
    EXPECT_EQ(info.pixelSize(), 13);
    EXPECT_TRUE(info.bold());
}

// "ms serif" checks that the lookup ignores case. "Wingdings" is expected to end up in the same
// family as Arial.
INSTANTIATE_TEST_SUITE_P(Game, FontNames,
                         ::testing::Values(FontCase{"MS Serif", "Liberation Serif"},
                                           FontCase{"MS Sans Serif", "Liberation Sans"},
                                           FontCase{"Courier New", "Liberation Mono"},
                                           FontCase{"Arial", "Liberation Sans"},
                                           FontCase{"Symbol", "DejaVu Sans"},
                                           FontCase{"ms serif", "Liberation Serif"},
                                           FontCase{"Wingdings", "Liberation Sans"}),
                         [](const auto& info) {
                             std::string name = info.param.windowsName;
                             for (char& c : name) {
                                 // Test names cannot contain spaces, so "MS Serif" becomes
                                 // "MS_Serif_0". The cast matters because isalnum is undefined for
                                 // negative char values.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             // The index keeps names apart that would otherwise be equal after the
                             // replacement.
                             return name + "_" + std::to_string(info.index);
                         });

// The expected order is club, diamond, heart, spade.
TEST(Text, SymbolCharacters167To170AreTheSuitSigns) {
    const gdi::Font symbol{"Symbol", 13};
    const QString signs = QStringLiteral(u"\u2663\u2666\u2665\u2660");
    // 0xA7 to 0xAA are continuation bytes with no lead byte, so this is not valid UTF-8 and has to
    // be read byte by byte. The next check passes the same characters as two bytes each.
    EXPECT_EQ(gdi::DecodeText("\xA7\xA8\xA9\xAA", symbol), signs) << "raw bytes";
    EXPECT_EQ(gdi::DecodeText("\u00A7\u00A8\u00A9\u00AA", symbol), signs) << "UTF-8";
    EXPECT_EQ(gdi::DecodeText("5\xA7", symbol), QStringLiteral(u"5\u2663"));
    EXPECT_EQ(gdi::DecodeText("\u00A7", {"Arial", 13}), QStringLiteral(u"\u00A7"))
        << "other fonts keep the character";
    const QFontMetrics metrics(gdi::ToQFont(symbol));
    for (QChar sign : signs) {
        // Decoding to the right character is not enough if the mapped font has no glyph for it.
        EXPECT_TRUE(metrics.inFont(sign))
            << "glyph missing for U+" << std::hex << int(sign.unicode());
    }
}

// At 96 dots per inch a point is 4/3 pixel: 9.75 gives 13 and 8.25 gives 11 exactly, while 8 gives
// 10.67 and is rounded to 11.
TEST(Text, PointSizesOfTheWindowDesignsBecomePixels) {
    EXPECT_EQ(gdi::PointsToPixels(9.75), 13);
    EXPECT_EQ(gdi::PointsToPixels(8.25), 11);
    EXPECT_EQ(gdi::PointsToPixels(8), 11);
}

class TextOnSurface : public ::testing::Test {
  protected:
    void SetUp() override { surface_ = gdi::CreateWindowSurface(120, 40, kPaper); }
    void TearDown() override { gdiDeleteDC(surface_); }

    // QRect's right() and bottom() are the last columns and rows inside it, hence the <= in both
    // loops. A rectangle reaching past the surface would add 0xFFFFFFFF to the set.
    std::set<uint32_t> ColoursIn(const QRect& r) const {
        std::set<uint32_t> colours;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                colours.insert(gdiGetPixel(surface_, x, y));
            }
        }
        return colours;
    }

    static constexpr uint32_t kPaper = 0x00E0FFFF;
    uint32_t surface_ = 0;
};

TEST_F(TextOnSurface, TransparentTextIsDrawnInItsColourOnlyWithoutAntialiasing) {
    gdi::TextStyle style{{"MS Serif", 13, true, false}, 0x000000C0};
    ASSERT_TRUE(gdi::TextOut(surface_, 4, 5, "Score 29", style));
    const QSize extent = gdi::TextExtent("Score 29", style.font);
    EXPECT_GT(extent.width(), 30);
    EXPECT_GE(extent.height(), 13);
    // Exactly two colours may appear in the cell; smoothed edges would add shades between them.
    EXPECT_EQ(ColoursIn(QRect(QPoint(4, 5), extent)), (std::set<uint32_t>{kPaper, 0x000000C0}));
    // Nothing outside the text's cell.
    EXPECT_EQ(ColoursIn(QRect(0, 0, 120, 5)), std::set<uint32_t>{kPaper});
    // Begins at the first column after the measured width, so it also checks that TextExtent is
    // not too narrow for what was drawn.
    EXPECT_EQ(ColoursIn(QRect(4 + extent.width(), 0, 120 - 4 - extent.width(), 40)),
              std::set<uint32_t>{kPaper});
}

TEST_F(TextOnSurface, OpaqueTextFillsItsCell) {
    gdi::TextStyle style{{"MS Sans Serif", 11, false, true}, 0x00000000, true, 0x00FF0000};
    ASSERT_TRUE(gdi::TextOut(surface_, 0, 0, "i", style));
    const QSize extent = gdi::TextExtent("i", style.font);
    // The paper colour must be missing from the set, which shows that the background covers the
    // whole measured cell.
    EXPECT_EQ(ColoursIn(QRect(QPoint(0, 0), extent)), (std::set<uint32_t>{0x00FF0000, 0}));
    EXPECT_EQ(gdiGetPixel(surface_, extent.width(), 0), kPaper);
}

TEST_F(TextOnSurface, EachSuitSignDrawsItsOwnShape) {
    const gdi::TextStyle style{{"Symbol", 13}, 0};
    std::set<QByteArray> shapes;
    for (const char* sign : {"\xA7", "\xA8", "\xA9", "\xAA"}) {
        // Clears the previous sign, whose pixels would otherwise make the next shape look
        // different.
        gdi::FillRect(surface_, QRect(0, 0, 20, 20), kPaper);
        ASSERT_TRUE(gdi::TextOut(surface_, 0, 0, sign, style));
        const QImage cell = gdi::SurfaceImage(surface_).copy(0, 0, 20, 20);
        // The set compares raw pixel bytes, so two signs drawn with the same fallback glyph would
        // collapse into one entry.
        shapes.insert(
            QByteArray(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes()));
        EXPECT_GT(ColoursIn(QRect(0, 0, 20, 20)).count(0), 0u) << "no ink for " << sign;
    }
    EXPECT_EQ(shapes.size(), 4u);
}

TEST_F(TextOnSurface, WiderTextMeasuresWiderAndStaleSurfacesDrawNothing) {
    const gdi::Font font{"Courier New", 12};
    // Holds because the mapped font is monospaced, with no extra space added between or after the
    // letters.
    EXPECT_EQ(gdi::TextExtent("WW", font).width(), 2 * gdi::TextExtent("W", font).width());
    EXPECT_EQ(gdi::TextExtent("", font).width(), 0);
    EXPECT_FALSE(gdi::TextOut(0xDEADBEEF, 0, 0, "x", {}));
}

}  // namespace
}  // namespace gridwell
