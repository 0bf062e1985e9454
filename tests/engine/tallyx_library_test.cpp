// SPDX-License-Identifier: GPL-3.0-or-later
// Loading "Tallyx.dll": every way it can be wrong gives the message the
// program shows, and leaves nothing loaded.
#include "engine/tallyx_library.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::TempFolder;

TEST(LoadTallyx, BindsBothExportsOfTheBuiltLibrary) {
    const TallyxLoad load = LoadTallyx(GRIDWELL_TALLYX_FOLDER);
    ASSERT_TRUE(load.Ok()) << load.Detail;
    EXPECT_TRUE(load.Error.empty());
    char tally[] = "000000000000000000";
    int16_t ace = 1;
    load.Functions.IncrementCount(tally, &ace);
    EXPECT_STREQ(tally, "100000000000000000");
    // Only this load's own reference: other tests in the program may hold the
    // library too, and their bound functions must stay callable.
    EXPECT_TRUE(ReleaseLibrary(load.Library));
}

enum class Broken { Missing, NotALibrary, WithoutTheExports };

class BrokenTallyx : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenTallyx, FailsWithTheProgramsMessageAndLeavesNothingLoaded) {
    // The built library may be held by other tests in this program; a failed
    // load must neither add a reference nor take one away.
    const bool builtLibraryWasLoaded = IsLibraryLoaded("Tallyx.dll");
    TempFolder folder;
    switch (GetParam()) {
        case Broken::Missing:
            break;
        case Broken::NotALibrary:
            folder.Write("Tallyx.dll", "MZ this was never a library");
            break;
        case Broken::WithoutTheExports:
            folder.CopyIn(GRIDWELL_ANSWER_LIBRARY, "Tallyx.dll");
            break;
    }
    const TallyxLoad load = LoadTallyx(folder.Path());
    EXPECT_FALSE(load.Ok());
    EXPECT_EQ(load.Error, "Error loading DLL - Tallyx.dll");
    EXPECT_FALSE(load.Detail.empty());
    EXPECT_FALSE(load.Functions.Complete());
    EXPECT_FALSE(IsLibraryLoaded(folder.Path() + "Tallyx.dll"));
    EXPECT_EQ(IsLibraryLoaded("Tallyx.dll"), builtLibraryWasLoaded);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenTallyx,
                         ::testing::Values(Broken::Missing, Broken::NotALibrary,
                                           Broken::WithoutTheExports));

}  // namespace
}  // namespace gridwell
