// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/profile_file.h"

#include "platform/profile/config_folder.h"
#include "platform/profile/file_lock.h"

namespace gridwell {

// Loads a profile file into a document and carries out locked changes to it. UpdateProfile calls
// LoadProfile again once it has the lock, so the edit starts from the text now on disk. A missing
// file or home loads as an empty document with a successful outcome; a failed read also leaves the
// document empty, dropping any partial bytes, but its outcome stops UpdateProfile before it
// writes.
LoadedProfile LoadProfile(std::string_view fileName) {
    const std::string path = ProfileFilePath(fileName);
    if (path.empty()) {
        return {};  // no home: nothing to read
    }
    FileContents contents = ReadWholeFile(path, kMaxProfileFileBytes);
    LoadedProfile loaded;
    loaded.Outcome = std::move(contents.Outcome);
    if (loaded.Outcome) {
        loaded.Document = ProfileDocument(std::move(contents.Bytes));
    }
    return loaded;
}

FileOutcome UpdateProfile(std::string_view fileName,
                          const std::function<bool(ProfileDocument&)>& change,
                          std::string_view refusal) {
    const std::string path = ProfileFilePath(fileName);
    if (path.empty()) {
        return FileOutcome::Failure(kNoHomeFolder);
    }
    // This must come before the lock, whose file is made in the same folder. A path that names its
    // own folder gets no folder made for it.
    if (IsBareFileName(fileName)) {
        if (FileOutcome made = CreateFolders(UserConfigFolder()); !made) {
            return made;
        }
    }
    // Held until the function returns, so it covers the read, the change and the replacement
    // together.
    const FileLock lock = FileLock::Take(path, kSharedFilePatience);
    if (!lock.Held()) {
        return FileOutcome::Failure(lock.Problem());
    }
    LoadedProfile loaded = LoadProfile(fileName);
    if (!loaded.Outcome) {
        return loaded.Outcome;  // rewriting would lose the lines that could not be read
    }
    // Only the copy in memory has been edited so far, so returning here leaves the file as it was.
    if (!change(loaded.Document)) {
        return FileOutcome::Failure(std::string(refusal));
    }
    return ReplaceFileAtomically(path, loaded.Document.Text());
}

}  // namespace gridwell
