// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dynlib/dynamic_library.h"

#include <dlfcn.h>
#include <link.h>

#include <optional>

namespace gridwell {

namespace {

std::string LastDlError(const char* fallback) {
    const char* error = dlerror();
    return error != nullptr ? std::string(error) : std::string(fallback);
}

std::string_view FileNameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

struct PathSearch {
    std::string_view fileName;
    std::optional<std::string> path;
};

int MatchLoadedObject(dl_phdr_info* info, size_t /*size*/, void* data) {
    auto* search = static_cast<PathSearch*>(data);
    if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') {
        return 0;  // the program itself
    }
    if (FileNameOf(info->dlpi_name) != search->fileName) {
        return 0;
    }
    search->path = info->dlpi_name;
    return 1;
}

// The path under which a library of that file name was loaded, if one was.
// The loader's lock is held during the walk, so nothing is opened inside it.
std::optional<std::string> LoadedPathOf(std::string_view fileName) {
    PathSearch search{fileName, std::nullopt};
    dl_iterate_phdr(&MatchLoadedObject, &search);
    return search.path;
}

}  // namespace

LibraryLoad LoadLibraryFile(const std::string& fullPath) {
    // Without a slash the system would search its own folders, and an empty
    // name would give the program itself: neither is the file asked for.
    if (fullPath.find('/') == std::string::npos) {
        return {LibraryHandle(), "not a path to a library file: \"" + fullPath + "\""};
    }
    dlerror();
    void* native = dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (native == nullptr) {
        return {LibraryHandle(), LastDlError("the library could not be loaded")};
    }
    return {LibraryHandle(native), {}};
}

ExportLookup FindExport(LibraryHandle library, const char* name) {
    if (!library) {
        return {nullptr, "no library"};
    }
    dlerror();
    void* address = dlsym(library.Native(), name);
    if (address == nullptr) {
        return {nullptr, LastDlError("the export is null")};
    }
    return {address, {}};
}

LibraryHandle FindLoadedLibrary(std::string_view fileNameOrPath) {
    std::string path(fileNameOrPath);
    if (fileNameOrPath.find('/') == std::string_view::npos) {
        std::optional<std::string> loaded = LoadedPathOf(fileNameOrPath);
        if (!loaded) {
            return {};
        }
        path = *loaded;
    }
    // Asking with RTLD_NOLOAD never loads anything, but a successful answer
    // counts as a reference, which is given back at once: the handle stays
    // valid because the library's own references keep it loaded.
    void* native = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (native == nullptr) {
        return {};
    }
    dlclose(native);
    return LibraryHandle(native);
}

bool IsLibraryLoaded(std::string_view fileNameOrPath) {
    return static_cast<bool>(FindLoadedLibrary(fileNameOrPath));
}

bool ReleaseLibrary(LibraryHandle library) {
    if (!library) {
        return false;
    }
    return dlclose(library.Native()) == 0;
}

bool ReleaseLibraryUntilUnloaded(std::string_view fileNameOrPath) {
    // A library that pinned itself (unique symbols, or linked "nodelete")
    // accepts every release and stays; no program holds this many references.
    constexpr int kMostReleases = 1024;
    for (int i = 0; i < kMostReleases; ++i) {
        LibraryHandle library = FindLoadedLibrary(fileNameOrPath);
        if (!library) {
            return true;
        }
        if (!ReleaseLibrary(library)) {
            return false;
        }
    }
    return !IsLibraryLoaded(fileNameOrPath);
}

std::string LibraryLoadFailureMessage(std::string_view fileName) {
    return "Error loading DLL - " + std::string(fileName);
}

}  // namespace gridwell
