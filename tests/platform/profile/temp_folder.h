// Test helpers: a private temporary folder, and an environment variable set
// for the length of a test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace gridwell::testing_support {

// Gives a test its own folder on disk and its own environment values, both undone by destructors
// when the scope ends. Tests put files in with WriteFile and check results with ReadFile, byte for
// byte.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp overwrites the X's in place, so this must be a writable string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gridwell-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder under the original.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing "/", the way the program names folders.
    std::string Path() const { return path_ + "/"; }

  private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the semicolon, so the bytes are readable on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    // A missing file reads as "".
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = ::getenv(name)) {
            // Copied before Apply, since setenv may invalidate getenv's pointer.
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void Apply(const std::optional<std::string>& value) {
        // nullopt unsets the variable; "" sets it empty.
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Not copied, so the name must outlive this object.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace gridwell::testing_support
