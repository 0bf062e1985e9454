// A private temporary folder for tests that put files where a library is
// looked for, removed with everything in it at the end of the test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gridwell::testing_support {

class LibraryFolder {
  public:
    LibraryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gridwell-dynlib-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~LibraryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    LibraryFolder(const LibraryFolder&) = delete;
    LibraryFolder& operator=(const LibraryFolder&) = delete;

    // The folder with a trailing "/", the way the program names its folder.
    std::string Path() const { return path_ + "/"; }

    void Write(const std::string& fileName, const std::string& bytes) const {
        std::ofstream(Path() + fileName, std::ios::binary) << bytes;
    }
    void CopyIn(const std::string& source, const std::string& fileName) const {
        std::filesystem::copy_file(source, Path() + fileName);
    }

  private:
    std::string path_;
};

}  // namespace gridwell::testing_support
