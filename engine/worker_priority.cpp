// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worker_priority.h"

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#endif

namespace gridwell {

void LowerThisThreadToBackground() {
#ifdef __linux__
    sched_param param{};
    param.sched_priority = 0;
    // Both calls act on the calling thread alone on Linux.
    if (sched_setscheduler(0, SCHED_IDLE, &param) != 0) {
        setpriority(PRIO_PROCESS, 0, 19);
    }
#endif
}

}  // namespace gridwell
