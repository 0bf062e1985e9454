// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/high_score_file.h"

namespace gridwell {

// Keeps the table in a real file by passing each step to the platform's file helpers. Reading and
// replacing take no lock themselves; the caller holds it around both.
HighScoreFileContents HighScoreFile::OpenHighScoreFile() {
    FileContents contents = ReadWholeFile(path_, kMaxHighScoreFileBytes);
    HighScoreFileContents result;
    result.Complete = static_cast<bool>(contents.Outcome);
    result.Problem = contents.Outcome.Reason;
    result.Bytes = std::move(contents.Bytes);
    return result;
}

FileOutcome HighScoreFile::LockHighScoreFile() {
    // Kept in the member so that the lock outlasts this call, until UnlockHighScoreFile releases
    // it.
    lock_ = FileLock::Take(path_, kSharedFilePatience);
    return lock_.Held() ? FileOutcome::Success() : FileOutcome::Failure(lock_.Problem());
}

FileOutcome HighScoreFile::ReplaceHighScoreFile(std::string_view bytes) {
    return ReplaceFileAtomically(path_, bytes);
}

FileOutcome HighScoreFile::DeleteHighScoreFile() {
    return DeleteFile(path_);
}

}  // namespace gridwell
