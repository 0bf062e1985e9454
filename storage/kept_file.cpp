// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/kept_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace gridwell {
namespace {

// Reads and writes small text files whose first line carries a kind and a version. ReadKeptFile
// checks that line, then hands the rest to the caller's parser; failed reads and refused text go
// to MoveAside, while a newer version stays in place. The returned status tells the caller whether
// WriteKeptFile may follow, since WriteKeptFile does not check it. The splitting and number
// helpers return views or plain values, so the text they were given must outlive the views.
bool PathExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a dangling symbolic link still counts as a taken name.
    return ::lstat(path.c_str(), &info) == 0;
}

std::string FolderOf(const std::string& path) {
    // The slash stays on: "a/b.txt" gives "a/", and a bare "b.txt" gives an empty folder.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A free name beside `path`; empty when a hundred are taken.
std::string AsideName(const std::string& path) {
    for (int n = 1; n <= 100; ++n) {
        std::string name = path + ".unreadable";
        if (n > 1) {
            name += "-" + std::to_string(n);
        }
        if (!PathExists(name)) {
            return name;
        }
    }
    return {};
}

KeptFileRead MoveAside(const std::string& path, const std::string& why) {
    KeptFileRead result;
    const std::string aside = AsideName(path);
    if (!aside.empty() && std::rename(path.c_str(), aside.c_str()) == 0) {
        result.Status = KeptFileStatus::MovedAside;
        result.MovedTo = aside;
        result.Problem = path + " could not be read (" + why + "); it was moved to " + aside;
        return result;
    }
    result.Status = KeptFileStatus::Stuck;
    result.Problem = path + " could not be read (" + why + ") nor moved aside (" +
                     (aside.empty() ? std::string("no free name") : std::strerror(errno)) +
                     "); it is left as it is and not written";
    return result;
}

}  // namespace

std::string KeptFileHeader(std::string_view kind, int version) {
    return std::string(kind) + " " + std::to_string(version) + "\n";
}

KeptFileRead ReadKeptFile(const std::string& path, std::string_view kind, int knownVersion,
                          const KeptFileParser& parse) {
    FileContents contents = ReadWholeFile(path, kMaxKeptFileBytes);
    // Only a clean "not there" is Absent. A read that failed goes on to MoveAside, even when
    // Exists is false.
    if (!contents.Exists && contents.Outcome) {
        return {};
    }
    if (!contents.Outcome) {
        return MoveAside(path, contents.Outcome.Reason);
    }
    const std::string_view text = contents.Bytes;
    const size_t lineEnd = text.find('\n');
    std::string_view header = text.substr(0, lineEnd);
    if (!header.empty() && header.back() == '\r') {
        header.remove_suffix(1);
    }
    long long version = 0;
    // The size test must come before header[kind.size()] is read. The blank after the kind keeps
    // "game" from accepting "games 1". A text without a line end fails here, before lineEnd + 1 is
    // used below.
    const bool ours = lineEnd != std::string_view::npos && header.size() > kind.size() &&
                      header.substr(0, kind.size()) == kind && header[kind.size()] == ' ' &&
                      ReadKeptNumber(header.substr(kind.size() + 1), 1, 1000000, version);
    if (!ours) {
        return MoveAside(path, "not a " + std::string(kind) + " file");
    }
    // Tested before the parser runs, so a later format is neither misread nor renamed.
    if (version > knownVersion) {
        KeptFileRead newer;
        newer.Status = KeptFileStatus::Newer;
        newer.Problem = path + " was written by a newer version of the game; it is left as it is";
        return newer;
    }
    if (const std::string refused = parse(text.substr(lineEnd + 1), static_cast<int>(version));
        !refused.empty()) {
        return MoveAside(path, refused);
    }
    KeptFileRead read;
    read.Status = KeptFileStatus::Read;
    return read;
}

FileOutcome WriteKeptFile(const std::string& path, std::string_view text) {
    if (FileOutcome made = CreateFolders(FolderOf(path)); !made) {
        return made;
    }
    return ReplaceFileAtomically(path, text);
}

// On false, `lines` still holds the complete lines found before the cut: "a\nb" leaves "a". An
// empty body is valid and gives no lines.
bool SplitKeptLines(std::string_view body, std::vector<std::string_view>& lines) {
    lines.clear();
    while (!body.empty()) {
        const size_t end = body.find('\n');
        if (end == std::string_view::npos) {
            return false;
        }
        std::string_view line = body.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        body.remove_prefix(end + 1);
    }
    return true;
}

// `value` changes only on success. Nineteen characters are enough for the largest long long; "007"
// and "+7" are refused here, and "7x" by the test that the parse reached the end.
bool ReadKeptNumber(std::string_view text, long long low, long long high, long long& value) {
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0') || text[0] == '+') {
        return false;
    }
    long long read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || read < low || read > high) {
        return false;
    }
    value = read;
    return true;
}

std::vector<std::string_view> KeptFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // The <= lets a trailing blank yield a last empty field: "a " gives "a" and "". An empty line
    // gives one empty field, so ReadKeptFieldLine can read fields[0] unchecked.
    while (start <= line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

bool ReadKeptFieldLine(std::string_view line, std::string_view key,
                       std::vector<std::string_view>& values) {
    std::vector<std::string_view> fields = KeptFields(line);
    if (fields[0] != key) {
        return false;
    }
    values.assign(fields.begin() + 1, fields.end());
    return true;
}

}  // namespace gridwell
