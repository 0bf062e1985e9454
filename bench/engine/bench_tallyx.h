// SPDX-License-Identifier: GPL-3.0-or-later
// The built "Tallyx.dll", loaded the way the program loads it.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/tallyx_library.h"

namespace gridwell {

// The "Tallyx.dll" in `folder`; a benchmark without it has nothing to
// measure, so the process ends with the loader's reason.
inline TallyxLoad LoadTallyxOrExit(const char* folder) {
    TallyxLoad result = LoadTallyx(folder);
    if (!result.Ok()) {
        std::fprintf(stderr, "%s: %s\n", result.Error.c_str(), result.Detail.c_str());
        std::exit(1);
    }
    return result;
}

inline const TallyxFunctions& BenchTallyx() {
    static const TallyxLoad load = LoadTallyxOrExit(GRIDWELL_TALLYX_FOLDER);
    return load.Functions;
}

}  // namespace gridwell
