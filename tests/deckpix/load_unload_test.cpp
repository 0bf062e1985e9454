// SPDX-License-Identifier: GPL-3.0-or-later
// The game loads the library at start-up and releases it at shutdown; its
// images must live exactly as long as it is loaded, and release must really
// unload it. Run under the sanitizers, a leak per cycle shows at exit.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "tests/deckpix/deckpix_library.h"

namespace gridwell {
namespace {

TEST(DeckpixLifetime, LoadingUsingAndUnloading100TimesLeavesNothingBehind) {
    ASSERT_FALSE(testing::DeckpixIsLoaded());
    const uint32_t surface = gdi::CreateWindowSurface(80, 100, 0x00808000);
    const size_t baseline = gdi::LiveHandleCount();
    for (int cycle = 0; cycle < 100; ++cycle) {
        {
            testing::DeckpixLibrary deckpix;
            ASSERT_TRUE(deckpix.Loaded());
            ASSERT_TRUE(testing::DeckpixIsLoaded());
            EXPECT_EQ(gdi::LiveHandleCount(), baseline + 2) << "faces and backs, loaded";
            EXPECT_EQ(deckpix.ckCardDraw(surface, 0, 0, 7, 0, 0), 0) << "each load starts off";
            deckpix.ckCardInit();
            EXPECT_EQ(deckpix.ckCardDraw(surface, 2, 2, cycle % 52, cycle % 3, 0x00808000), 1);
            EXPECT_EQ(deckpix.ckBackDraw(surface, 4, 3, 53 + cycle % 16, 0), 1);
            deckpix.ckCardTerm();
        }
        ASSERT_FALSE(testing::DeckpixIsLoaded()) << "cycle " << cycle;
        ASSERT_EQ(gdi::LiveHandleCount(), baseline) << "cycle " << cycle;
    }
    gdiDeleteDC(surface);
}

}  // namespace
}  // namespace gridwell
