// SPDX-License-Identifier: GPL-3.0-or-later
// The process's scheduling priority, named by the classic priority classes.
#pragma once

#include <cstdint>

namespace gridwell {

inline constexpr int32_t kIdlePriorityClass = 0x40;
inline constexpr int32_t kBelowNormalPriorityClass = 0x4000;
inline constexpr int32_t kNormalPriorityClass = 0x20;
inline constexpr int32_t kAboveNormalPriorityClass = 0x8000;
inline constexpr int32_t kHighPriorityClass = 0x80;
inline constexpr int32_t kRealtimePriorityClass = 0x100;

// The class whose niceness is nearest the calling thread's; 0 when it cannot
// be read.
int32_t CurrentPriorityClass();

// Moves every thread of the process to priorityClass when the process is not
// already in it. The idle class is the lowest niceness, 19, so the computer's
// search takes no processor time that other programs want. True when the
// class was changed; false when it already matched, the class is not one of
// the six, or the system refused (raising needs privileges).
bool ChangePriority(int32_t priorityClass);

}  // namespace gridwell
