// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/high_score_file.h"

namespace gridwell {

HighScoreFileContents HighScoreFile::OpenHighScoreFile() {
    FileContents contents = ReadWholeFile(path_, kMaxHighScoreFileBytes);
    HighScoreFileContents result;
    result.Complete = static_cast<bool>(contents.Outcome);
    result.Problem = contents.Outcome.Reason;
    if (!contents.Exists) {
        // Only a convenience for the next open: a folder that cannot take the
        // file still lets the game read an empty table.
        if (FileOutcome created = CreateFileIfAbsent(path_); !created) {
            result.Problem = created.Reason;
        }
    } else {
        result.Bytes = std::move(contents.Bytes);
    }
    return result;
}

FileOutcome HighScoreFile::ReplaceHighScoreFile(std::string_view bytes) {
    return ReplaceFileAtomically(path_, bytes);
}

FileOutcome HighScoreFile::DeleteHighScoreFile() {
    return DeleteFile(path_);
}

}  // namespace gridwell
