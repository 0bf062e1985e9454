// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/change_priority.h"

#include <dirent.h>
#include <errno.h>
#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace gridwell {

namespace {

// Maps priority classes to Linux niceness values and back. ChangePriority looks up the target
// niceness, compares the class nearest the calling thread's niceness with the one asked for, then
// sets each listed thread in turn.
struct ClassNiceness {
    int32_t priorityClass;
    int niceness;
};

constexpr std::array<ClassNiceness, 6> kClasses = {{
    {kIdlePriorityClass, 19},
    {kBelowNormalPriorityClass, 10},
    {kNormalPriorityClass, 0},
    {kAboveNormalPriorityClass, -5},
    {kHighPriorityClass, -10},
    {kRealtimePriorityClass, -20},
}};

std::optional<int> NicenessOf(int32_t priorityClass) {
    for (const ClassNiceness& entry : kClasses) {
        if (entry.priorityClass == priorityClass) {
            return entry.niceness;
        }
    }
    return std::nullopt;
}

// The ids of the process's threads, from the system's list of them.
std::optional<std::vector<id_t>> ThreadIds() {
    DIR* folder = opendir("/proc/self/task");
    if (folder == nullptr) {
        return std::nullopt;
    }
    std::vector<id_t> ids;
    while (const dirent* entry = readdir(folder)) {
        char* end = nullptr;
        const long id = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", where no digits are read and end stays at the start of the name.
        if (end != entry->d_name && *end == '\0' && id > 0) {
            ids.push_back(static_cast<id_t>(id));
        }
    }
    closedir(folder);
    return ids;
}

}  // namespace

int32_t CurrentPriorityClass() {
    // A niceness of -1 is also a valid result, so only errno, cleared first, tells it from a
    // failure.
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, 0);
    if (niceness == -1 && errno != 0) {
        return 0;
    }
    const ClassNiceness* nearest = &kClasses[0];
    for (const ClassNiceness& entry : kClasses) {
        // A tie keeps the earlier entry: niceness 5 is 5 away from both 10 and 0, and gives the
        // below-normal class.
        if (std::abs(entry.niceness - niceness) < std::abs(nearest->niceness - niceness)) {
            nearest = &entry;
        }
    }
    return nearest->priorityClass;
}

bool ChangePriority(int32_t priorityClass) {
    const std::optional<int> niceness = NicenessOf(priorityClass);
    const int32_t current = CurrentPriorityClass();
    // The match is by nearest class, so a thread at niceness 5 asked for below-normal stays at 5.
    if (!niceness || current == 0 || current == priorityClass) {
        return false;
    }
    // Linux keeps a niceness per thread; a class is the whole process's.
    const std::optional<std::vector<id_t>> threads = ThreadIds();
    if (!threads || threads->empty()) {
        return false;
    }
    bool allChanged = true;
    for (id_t thread : *threads) {
        // A refusal does not end the loop, so false can come back with some threads already moved.
        if (setpriority(PRIO_PROCESS, thread, *niceness) != 0 && errno != ESRCH) {
            allChanged = false;  // a thread that ended meanwhile needs nothing
        }
    }
    return allChanged;
}

}  // namespace gridwell
