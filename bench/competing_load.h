// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's work on every core, for the benchmarks that time the
// game on a busy machine.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace gridwell {

// One busy thread per core at the priority this program started with, from
// construction until destruction.
class CompetingLoad {
  public:
    CompetingLoad() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            threads_.emplace_back([this] {
                volatile uint64_t sink = 0;
                while (!stop_.load(std::memory_order_relaxed)) {
                    sink = sink * 6364136223846793005ULL + 1;
                }
            });
        }
    }
    ~CompetingLoad() {
        stop_ = true;
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }
    CompetingLoad(const CompetingLoad&) = delete;
    CompetingLoad& operator=(const CompetingLoad&) = delete;

  private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

}  // namespace gridwell
