// SPDX-License-Identifier: GPL-3.0-or-later
// The built "Tallyx.dll", loaded the way the program loads it.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/tallyx_library.h"

namespace gridwell {

inline const TallyxFunctions& BenchTallyx() {
    static const TallyxLoad load = [] {
        TallyxLoad result = LoadTallyx(GRIDWELL_TALLYX_FOLDER);
        if (!result.Ok()) {
            std::fprintf(stderr, "%s: %s\n", result.Error.c_str(), result.Detail.c_str());
            std::exit(1);
        }
        return result;
    }();
    return load.Functions;
}

}  // namespace gridwell
