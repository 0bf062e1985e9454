// SPDX-License-Identifier: GPL-3.0-or-later
// Loading "Tallyx.dll" from the program's folder and binding its two exports.
#pragma once

#include <string>
#include <string_view>

#include "engine/tallyx_functions.h"
#include "platform/dynlib/dynamic_library.h"

namespace gridwell {

inline constexpr std::string_view kTallyxFileName = "Tallyx.dll";

struct TallyxLoad {
    LibraryHandle Library;      // holds one reference when Ok()
    TallyxFunctions Functions;  // both bound when Ok()
    std::string Error;          // "Error loading DLL - Tallyx.dll" when not Ok()
    std::string Detail;         // the system's reason, for a developer

    bool Ok() const { return static_cast<bool>(Library) && Functions.Complete(); }
};

// Loads appFolder + "Tallyx.dll" (appFolder ends with "/") and binds
// IncrementCount and GetPreNibsTotal. A file that is missing, is not a
// library, or lacks either export is a failure; a library loaded but lacking
// an export is released again before returning. The functions stay callable
// until the library is released: stop every search first.
TallyxLoad LoadTallyx(const std::string& appFolder);

// Releases "Tallyx.dll" until it is no longer loaded and forgets the bound
// functions. Every search must have stopped.
void ReleaseTallyx(TallyxLoad& load);

}  // namespace gridwell
