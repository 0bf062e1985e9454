// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tallyx_library.h"

namespace gridwell {

// Loads the scoring library and binds its exports all or nothing: the result holds either the
// library with both functions, or only an error and its detail. On success the library reference
// passes to the caller, who ends it with ReleaseTallyx.
TallyxLoad LoadTallyx(const std::string& appFolder) {
    TallyxLoad result;
    const std::string path = appFolder + std::string(kTallyxFileName);
    const LibraryLoad load = LoadLibraryFile(path);
    if (!load.Ok()) {
        result.Error = LibraryLoadFailureMessage(kTallyxFileName);
        result.Detail = load.Error;
        return result;
    }
    const ExportLookup increment = FindExport(load.Library, "IncrementCount");
    const ExportLookup total = FindExport(load.Library, "GetPreNibsTotal");
    if (increment.Address == nullptr || total.Address == nullptr) {
        ReleaseLibrary(load.Library);
        result.Error = LibraryLoadFailureMessage(kTallyxFileName);
        // When both exports are missing, the detail is the one for IncrementCount.
        result.Detail = increment.Address == nullptr ? increment.Error : total.Error;
        return result;
    }
    result.Library = load.Library;
    result.Functions.IncrementCount = reinterpret_cast<IncrementCountFunction>(increment.Address);
    result.Functions.GetPreNibsTotal = reinterpret_cast<GetPreNibsTotalFunction>(total.Address);
    return result;
}

void ReleaseTallyx(TallyxLoad& load) {
    ReleaseLibraryUntilUnloaded(kTallyxFileName);
    // The function pointers become null again, which makes Ok() false.
    load = {};
}

}  // namespace gridwell
