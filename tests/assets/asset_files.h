// Where the tests find the files the build put beside the program.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace gridwell {

// GRIDWELL_BIN_DIR + "/" + name; the test runner sets the variable.
inline std::string ProgramFile(const std::string& name) {
    const char* folder = std::getenv("GRIDWELL_BIN_DIR");
    return std::string(folder ? folder : ".") + "/" + name;
}

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace gridwell
