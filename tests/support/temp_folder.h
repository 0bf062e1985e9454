// SPDX-License-Identifier: GPL-3.0-or-later
// A private temporary folder for one test, removed with everything in it when
// the object goes, and whole files read and written in one call. Plain C++,
// for the Qt-free build too.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace gridwell::testing_support {

class TempFolder {
  public:
    // Made under the system's temporary folder. Throws when it cannot be
    // made, which fails the test: a test must never go on in "" or "/",
    // whose files it would write into and then remove.
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gridwell-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder " + pattern + ": " +
                                     std::strerror(errno));
        }
        path_ = pattern + "/";
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing "/", the way the program names folders.
    const std::string& Path() const { return path_; }

    // `name` inside the folder.
    std::string File(const std::string& name) const { return path_ + name; }

    // Writes `bytes` as the file `name` inside the folder.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    // Copies the file `source` into the folder as `name`.
    void CopyIn(const std::string& source, const std::string& name) const {
        std::filesystem::copy_file(source, File(name));
    }

  private:
    std::string path_;
};

// Replaces the file at `path` with `bytes`.
inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace gridwell::testing_support
