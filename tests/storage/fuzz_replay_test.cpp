// SPDX-License-Identifier: GPL-3.0-or-later
// The storage fuzz target's entry point, run by the ordinary test build under
// its sanitizers: every seed input, then a fixed sequence of mutations of
// them, so `make test` repeats the same short fuzz run every time. Longer,
// coverage-guided runs are `make fuzz`. GRIDWELL_FUZZ_RUNS sets the number of
// mutated inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace gridwell {
namespace {

int RunTarget(const std::string& input) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(GRIDWELL_FUZZ_CORPUS)) {
        seeds.push_back(testing_support::ReadFile(entry.path().string()));
    }
    return seeds;
}

const char* const kTokens[] = {"[Preferences]",
                               "Sounds=",
                               "History=",
                               "Computer Strength=",
                               "\r\n",
                               "\n",
                               "=",
                               ",",
                               "-1",
                               "1.5",
                               "[",
                               "]",
                               ";",
                               "\x01",
                               "\xEF\xBB\xBF",
                               "99999999999"};

class Mutator {
  public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    std::string Mutate(std::string input) {
        const int steps = Below(8) + 1;
        for (int step = 0; step < steps; ++step) {
            const size_t at = Below(input.size() + 1);
            switch (Below(6)) {
                case 0:
                    if (!input.empty()) {
                        input[Below(input.size())] = static_cast<char>(Below(256));
                    }
                    break;
                case 1:
                    input.insert(at, 1, static_cast<char>(Below(256)));
                    break;
                case 2:
                    input.insert(at, kTokens[Below(std::size(kTokens))]);
                    break;
                case 3:
                    input.erase(at, Below(16));
                    break;
                case 4:
                    input.insert(at, input.substr(Below(input.size() + 1), Below(32)));
                    break;
                default:
                    input.resize(Below(input.size() + 1));
                    break;
            }
        }
        return input;
    }

    size_t Below(size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
    }

  private:
    std::mt19937 random_;
};

TEST(StorageFuzzReplay, SeedsAndTheirMutationsKeepEveryRule) {
    const std::vector<std::string> seeds = Seeds();
    ASSERT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        EXPECT_EQ(RunTarget(seed), 0);
    }
    const char* runsText = std::getenv("GRIDWELL_FUZZ_RUNS");
    const long runs = runsText != nullptr ? std::atol(runsText) : 50000;
    Mutator mutator(20261216);
    for (long i = 0; i < runs; ++i) {
        std::string input = mutator.Mutate(seeds[i % seeds.size()]);
        if (i % 10 == 0) {  // now and then a byte string unlike any seed
            input.resize(mutator.Below(300));
            for (char& c : input) {
                c = static_cast<char>(mutator.Below(256));
            }
        }
        RunTarget(input);  // a broken rule or a sanitizer report ends the process
    }
}

}  // namespace
}  // namespace gridwell
