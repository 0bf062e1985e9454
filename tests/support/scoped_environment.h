// SPDX-License-Identifier: GPL-3.0-or-later
// An environment variable set, or unset, for one scope. Plain C++, for the
// Qt-free build too.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace gridwell::testing_support {

class ScopedEnvironment {
  public:
    // Sets `name` to `value`, or unsets it when `value` is nullopt; the old
    // value comes back (or the variable goes again) when the object goes.
    ScopedEnvironment(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) {
            old_ = old;
        }
        if (Apply(value) != 0) {
            throw std::runtime_error("cannot set " + name_ + ": " + std::strerror(errno));
        }
    }
    // Nothing is left to fail a test with here; putting back a value that was
    // there before can only fail when memory runs out.
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    int Apply(const std::optional<std::string>& value) const {
        return value ? ::setenv(name_.c_str(), value->c_str(), 1) : ::unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace gridwell::testing_support
