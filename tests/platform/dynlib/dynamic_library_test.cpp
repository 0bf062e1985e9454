// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, binding and releasing libraries, and every way that can fail.
#include "platform/dynlib/dynamic_library.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/temp_folder.h"

namespace gridwell {
namespace {

using testing_support::TempFolder;

// Loads real library files, whose paths the build passes in as macros, and checks binding,
// reference counts, release and failure. A test loads by path, then asks by name or path whether
// the process holds the library. That state is shared by the whole process, so each test that
// loads the answer library also drops every reference it took.
const std::string kAnswerPath = GRIDWELL_ANSWER_LIBRARY;

TEST(DynamicLibrary, LoadsBindsCallsAndLeavesTheProcessWhenReleased) {
    ASSERT_FALSE(IsLibraryLoaded("Answer.dll"));
    const LibraryLoad load = LoadLibraryFile(kAnswerPath);
    ASSERT_TRUE(load.Ok()) << load.Error;

    // The type given here must match the function in the library, as an address found by name
    // carries no type. The pointer is good only until the library is released.
    auto answer = BindExport<int32_t (*)()>(load.Library, "FixtureAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_TRUE(IsLibraryLoaded("Answer.dll"));
    EXPECT_TRUE(IsLibraryLoaded(kAnswerPath));
    EXPECT_EQ(FindLoadedLibrary("Answer.dll"), load.Library);

    EXPECT_TRUE(ReleaseLibrary(load.Library));
    // Built like the program's own libraries, it must really be gone.
    EXPECT_FALSE(IsLibraryLoaded("Answer.dll"));
    EXPECT_FALSE(IsLibraryLoaded(kAnswerPath));
}

TEST(DynamicLibrary, EveryLoadIsOneReferenceAndReleasingByNameDropsThemAll) {
    const LibraryLoad first = LoadLibraryFile(kAnswerPath);
    const LibraryLoad second = LoadLibraryFile(kAnswerPath);
    ASSERT_TRUE(first.Ok() && second.Ok());
    // Loading the same file twice gives one handle and two references.
    EXPECT_EQ(first.Library, second.Library);

    EXPECT_TRUE(ReleaseLibrary(first.Library));
    // Two loads less one release leave one reference, so the library stays.
    EXPECT_TRUE(IsLibraryLoaded("Answer.dll"));

    // Brings the count back to two, so the release by name has more than one reference to drop.
    ASSERT_TRUE(LoadLibraryFile(kAnswerPath).Ok());
    EXPECT_TRUE(ReleaseLibraryUntilUnloaded("Answer.dll"));
    EXPECT_FALSE(IsLibraryLoaded("Answer.dll"));
    // Nothing left to release: asking again is harmless.
    EXPECT_TRUE(ReleaseLibraryUntilUnloaded("Answer.dll"));
}

TEST(DynamicLibrary, ReleasingALibraryThatPinnedItselfStopsInsteadOfLoopingForever) {
    const LibraryLoad load = LoadLibraryFile(GRIDWELL_PINNED_LIBRARY);
    ASSERT_TRUE(load.Ok()) << load.Error;
    // Releases cannot unload a pinned library, so the call has to give up and return false. It
    // stays loaded after this test.
    EXPECT_FALSE(ReleaseLibraryUntilUnloaded("Pinned.dll"));
    EXPECT_TRUE(IsLibraryLoaded("Pinned.dll"));
}

TEST(DynamicLibrary, LoadFailuresComeBackAsValues) {
    TempFolder folder;
    folder.Write("Text.dll", "not a library at all\n");
    folder.Write("Empty.dll", "");
    // Each path fails in its own way, yet all must come back as a load that is not Ok and has an
    // error text.
    const std::string paths[] = {
        folder.Path() + "Missing.dll",
        folder.Path() + "Text.dll",
        folder.Path() + "Empty.dll",
        folder.Path(),  // a folder
        "",             // would be the program itself
        "Answer.dll",   // would be looked up in the system's folders
    };
    for (const std::string& path : paths) {
        const LibraryLoad load = LoadLibraryFile(path);
        EXPECT_FALSE(load.Ok()) << path;
        EXPECT_FALSE(load.Error.empty()) << path;
    }
    EXPECT_FALSE(IsLibraryLoaded("Text.dll"));
}

TEST(DynamicLibrary, MissingExportsAndEmptyHandlesAreReportedNotFollowed) {
    const LibraryLoad load = LoadLibraryFile(kAnswerPath);
    ASSERT_TRUE(load.Ok());
    const ExportLookup missing = FindExport(load.Library, "IncrementCount");
    EXPECT_EQ(missing.Address, nullptr);
    EXPECT_FALSE(missing.Error.empty());
    // An empty handle finds nothing, even for a name that the loaded library does export.
    EXPECT_EQ(FindExport(LibraryHandle(), "FixtureAnswer").Address, nullptr);
    EXPECT_FALSE(ReleaseLibrary(LibraryHandle()));
    // The failed lookups and the empty release took nothing from the count, so the one reference
    // is still here to give back.
    EXPECT_TRUE(ReleaseLibrary(load.Library));
}

TEST(DynamicLibrary, FailureMessageNamesTheFile) {
    EXPECT_EQ(LibraryLoadFailureMessage("Tallyx.dll"), "Error loading DLL - Tallyx.dll");
    EXPECT_EQ(LibraryLoadFailureMessage("Deckpix.dll"), "Error loading DLL - Deckpix.dll");
}

}  // namespace
}  // namespace gridwell
