// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the game's libraries at run time: load by full path, bind an export
// by name, ask whether a library of a given file name is in the process, and
// release references one at a time.
//
// The system counts references: every successful load adds one and every
// release drops one; the library leaves the process when none is left. A
// LibraryHandle does not own a reference: it is a plain name for a loaded
// library, valid for as long as that library stays loaded. Every failure comes
// back as a value; nothing here throws or ends the process.
#pragma once

#include <string>
#include <string_view>

namespace gridwell {

class LibraryHandle {
  public:
    LibraryHandle() = default;
    explicit LibraryHandle(void* native) : native_(native) {}

    explicit operator bool() const { return native_ != nullptr; }
    void* Native() const { return native_; }
    bool operator==(const LibraryHandle&) const = default;

  private:
    void* native_ = nullptr;
};

struct LibraryLoad {
    LibraryHandle Library;  // empty when loading failed
    std::string Error;      // the system's reason when it failed

    bool Ok() const { return static_cast<bool>(Library); }
};

// Loads the library at fullPath (all its symbols resolved now, none of them
// made visible to other libraries) and adds one reference to it. A name
// without a folder is refused, never looked up in the system's folders.
LibraryLoad LoadLibraryFile(const std::string& fullPath);

struct ExportLookup {
    void* Address = nullptr;  // null when the library has no such export
    std::string Error;
};

ExportLookup FindExport(LibraryHandle library, const char* name);

// The export `name` as a function of type Function (a function pointer type),
// or null. The caller vouches for the type: the library's header is its word.
template <typename Function>
Function BindExport(LibraryHandle library, const char* name) {
    return reinterpret_cast<Function>(FindExport(library, name).Address);
}

// The loaded library whose path is fileNameOrPath or whose file name (the
// last component of its path) is fileNameOrPath; empty when none is loaded.
// Adds no reference.
LibraryHandle FindLoadedLibrary(std::string_view fileNameOrPath);
bool IsLibraryLoaded(std::string_view fileNameOrPath);

// Drops one reference. False when the system refuses, for example because
// every reference is already gone.
bool ReleaseLibrary(LibraryHandle library);

// Releases the library of that name until it is no longer loaded. True when
// it is gone. Gives up, false, when the system refuses a release or after
// 1024 releases: the system accepts any number of releases of a library that
// pinned itself into the process, so waiting for it to leave never ends.
bool ReleaseLibraryUntilUnloaded(std::string_view fileNameOrPath);

// The text the program shows when one of its libraries cannot be loaded:
// "Error loading DLL - " followed by the file name.
std::string LibraryLoadFailureMessage(std::string_view fileName);

}  // namespace gridwell
